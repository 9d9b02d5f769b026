// The host's interactive input: how it runs each kind of input and records it, as standin/sim/Input.h
// describes. Of arc input the host knows one kind, about a centre from a start the module gives
// (startGiven 1); any other answers kErrBadParameter.

#include "standin/sim/Input.h"

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

namespace sim {
namespace {

using standin::Coord;
using Kind = standin::PointInput::Kind;

// How far a start or centre the user names may lie from the module's in plan and still be the same
// place: far below a click's precision, far above the rounding of a computed position.
constexpr double kSamePlace = 1e-6;

// The tolerance holds for x and y separately, and z is left out: (1, 2, 0) and (1, 2, 3) count as
// the same place. The checks of a given start or centre, the whole-circle test and the log all
// rest on this.
bool SamePlace(const Coord& a, const Coord& b)
{
    return std::fabs(a.x - b.x) <= kSamePlace && std::fabs(a.y - b.y) <= kSamePlace;
}

Coord ToCoord(const API_Coord3D& point) { return Coord{point.x, point.y, point.z}; }

API_Coord3D ToRecord(const Coord& point) { return API_Coord3D{point.x, point.y, point.z}; }

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Point:
        return "point";
    case Kind::Line:
        return "line";
    case Kind::Arc:
        return "arc";
    case Kind::Polygon:
        return "polygon";
    }
    // Reached for a kind that none of the cases names; without it the function would run off its
    // end with no value, which is undefined behaviour.
    return "?";
}

// One input as the host runs it: what the module asked, the user's answer, the cursor's stops, and the
// line the call log gets. The prompt is reached through its index: a callback may make the host record
// further prompts meanwhile.
class InputRun {
public:
    // The prompt is recorded before the user is asked, so an input that is then cancelled still
    // leaves its entry. The arrays come by reference to keep their sizes in the type, which sizeof
    // and std::end below depend on.
    InputRun(Host& host, Kind kind, const char (&prompt)[256], uint8_t cursorSetGiven,
             const uint32_t (&cursors)[acapi::kCursorSetSize], acapi::RubberBandFunction callback)
        : host_(host), callback_(callback)
    {
        InputPrompt entry;
        entry.kind = kind;
        // A prompt that fills all 256 bytes has no terminator, so strnlen bounds the read and the
        // temporary string supplies the terminator the conversion needs.
        entry.prompt = SystemToUtf8(std::string(prompt, strnlen(prompt, sizeof prompt)).c_str());
        if (cursorSetGiven != 0) {
            // Without a set the optional stays empty, which is how Log knows to leave out "with
            // cursors".
            entry.cursors.emplace();
            std::copy(std::begin(cursors), std::end(cursors), entry.cursors->begin());
        }
        entry.rubberBand = callback != nullptr;
        index_ = host.Input().AddPrompt(std::move(entry));
    }

    // The reference holds only until another prompt is added, since the vector may then move its
    // entries. Call this again after each callback instead of keeping the result.
    InputPrompt& Entry() { return host_.Input().GetPrompt(index_); }

    // What the user gives; nullopt when they cancel or give what the input cannot take (checked with
    // `fits`, which answers what is wrong, empty when nothing is).
    template <typename Check>
    std::optional<standin::PointInput> Ask(Check fits)
    {
        standin::PointInput input = standin::GetUser().GiveInput(standin::InputRequest{Entry().kind, Entry().prompt});
        // An answer of another kind ends the input just as a cancel does, without a misstep; only
        // a complaint from `fits` is reported. The check therefore runs on answers of the right
        // kind alone.
        if (input.cancel || input.kind != Entry().kind)
            return std::nullopt;
        if (std::string wrong = fits(input); !wrong.empty()) {
            standin::GetUser().Misstep(std::string("the ") + KindName(Entry().kind) + " input \"" + Entry().prompt +
                                       "\" cannot take that answer: " + wrong);
            return std::nullopt;
        }
        return input;
    }

    // Moves the cursor over each position, stopping at the rubber-band callback.
    void Pass(const std::vector<Coord>& positions)
    {
        // Where the callback takes the cursor on these stops goes into the prompt's record but not
        // into the answer; only clicks contribute to that.
        for (const Coord& position : positions)
            Stop(position, false);
    }
    // The cursor goes to the position and the user clicks where it then is.
    Coord Click(const Coord& position) { return Stop(position, true); }

    GSErrCode Cancel()
    {
        // The input methods call this before they write any result, so the module's record keeps
        // the values it came with.
        Entry().cancelled = true;
        Entry().answer.clear();
        Log();
        return acapi::kErrCancel;
    }
    GSErrCode Answer(std::vector<Coord> answer)
    {
        // The answer has to be stored before Log runs, because Log reads it from the entry.
        Entry().answer = std::move(answer);
        Log();
        return acapi::kNoError;
    }

private:
    Coord Stop(const Coord& position, bool click)
    {
        // With no callback nothing can move the cursor: the click lands exactly on the position
        // given, and no stop is recorded or logged.
        if (callback_ == nullptr)
            return position;
        acapi::RubberBandRecord record{};
        record.cursor = ToRecord(position);
        // The comparison is exact, includes z, and is made with the position the user last moved
        // to, not with where the callback left the cursor. The first stop always counts as
        // changed: (1, 0, 0), (1, 0, 0), (2, 0, 0) give 1, 0, 1.
        record.changed = (!last_ || last_->x != position.x || last_->y != position.y || last_->z != position.z) ? 1 : 0;
        last_ = position;
        callback_(&record);
        // The callback answers by changing the cursor in the record, so it is read back only after
        // the call.
        const Coord taken = ToCoord(record.cursor);
        // The entry is looked up after the callback, which may have started another input and so
        // moved the prompts in memory.
        Entry().cursor.push_back(CursorStop{position, taken, click});
        return taken;
    }

    // kind "prompt" [from S] [about C]: [the cursor passed P (taken to Q), ...;] gave A ... | cancelled
    void Log()
    {
        // For example: point "Pick": the cursor passed (1, 0, 0), (2, 0, 0) (taken to (2, 1, 0));
        // given (2, 1, 0). Holding the reference works here because nothing in this method adds a
        // prompt.
        const InputPrompt& entry = Entry();
        std::ostringstream text;
        if (entry.hostPolygon)
            text << (entry.closed ? "closed " : "open ");
        text << KindName(entry.kind) << " \"" << entry.prompt << '"';
        if (entry.centre)
            text << " about " << CoordText(*entry.centre);
        if (entry.start)
            text << " from " << CoordText(*entry.start);
        if (entry.cursors)
            text << " with cursors";
        text << ':';
        // The separator also serves as a flag: it changes to ", " once a stop has been written,
        // and the test of its first character after the loop tells whether the list needs its
        // closing semicolon.
        const char* separator = " the cursor passed ";
        for (const CursorStop& stop : entry.cursor) {
            // Clicked positions are left out of this list, since the places they led to follow as
            // the answer.
            if (stop.click)
                continue;
            text << separator << CoordText(stop.passed);
            if (!SamePlace(stop.passed, stop.taken))
                text << " (taken to " << CoordText(stop.taken) << ')';
            separator = ", ";
        }
        if (separator[0] == ',')
            text << ';';
        if (entry.cancelled) {
            text << " cancelled";
        } else {
            text << " given";
            // A polygon whose vertices were all taken back has an empty answer without being
            // cancelled, and its line ends at "given".
            for (size_t i = 0; i < entry.answer.size(); ++i)
                text << (i == 0 ? " " : ", ") << CoordText(entry.answer[i]);
        }
        host_.LogDetail(text.str());
    }

    Host& host_;
    acapi::RubberBandFunction callback_;
    size_t index_ = 0;
    std::optional<Coord> last_;
};

// The polygon's coordinates as the host answers them: pair 0 unused, the start, the vertices, and for
// a closed polygon the start again.
GSHandle PolygonCoordinates(const Coord& start, const std::vector<Coord>& vertices, bool closed, int32_t& count)
{
    // With start (0, 0) and vertices (4, 0) and (4, 3), a closed polygon makes five pairs and a
    // count of 4, an open one four pairs and a count of 3.
    std::vector<API_Coord> pairs{API_Coord{0.0, 0.0}, API_Coord{start.x, start.y}};
    for (const Coord& vertex : vertices)
        pairs.push_back(API_Coord{vertex.x, vertex.y});
    if (closed)
        pairs.push_back(API_Coord{start.x, start.y});
    // The count leaves out the unused pair 0, so it is also the index of the last pair.
    count = static_cast<int32_t>(pairs.size()) - 1;
    const auto size = static_cast<GSSize>(pairs.size() * sizeof(API_Coord));
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (handle == nullptr)
        return nullptr;
    // There are at least two pairs, the unused one and the start, so the size copied is never
    // zero. The handle passes to the caller and is not freed here.
    std::memcpy(*handle, pairs.data(), static_cast<size_t>(size));
    return handle;
}

}  // namespace

std::string CoordText(const Coord& point)
{
    // The stream's default format keeps six significant digits and drops trailing zeros: 1.0 reads
    // "1" and 1234567.0 reads "1.23457e+06". The text is for reading, not for recovering exact
    // coordinates.
    std::ostringstream text;
    text << '(' << point.x << ", " << point.y << ", " << point.z << ')';
    return text.str();
}

Input::Input(Host& host) : host_(host) { SetHandlers(host); }

size_t Input::AddPrompt(InputPrompt prompt)
{
    // Prompts are only appended, so an index stays right while nested inputs add more, until Clear
    // empties the list.
    prompts_.push_back(std::move(prompt));
    return prompts_.size() - 1;
}

void Input::SetHandlers(Host& host)
{
    host.On(Family::Interface, acapi::kInputPoint, *this, &Input::InputPoint);
    host.On(Family::Interface, acapi::kInputLine, *this, &Input::InputLine);
    host.On(Family::Interface, acapi::kInputArc, *this, &Input::InputArc);
    host.On(Family::Interface, acapi::kInputPolygon, *this, &Input::InputPolygon);
    host.On(Family::Interface, acapi::kDrawRubberLine, *this, &Input::DrawRubberLine);
}

GSErrCode Input::InputPoint(acapi::PointInputRecord& record, acapi::RubberBandFunction callback)
{
    InputRun run(host_, Kind::Point, record.prompt, record.cursorSetGiven, record.cursors, callback);
    std::optional<standin::PointInput> input = run.Ask([](const standin::PointInput& given) {
        return given.points.size() == 1 ? std::string() : "a point input takes one point";
    });
    if (!input)
        return run.Cancel();
    // The cursor's path comes before the click, so the callback sees the moves in the order a user
    // would make them.
    run.Pass(input->rubberBand);
    const Coord point = run.Click(input->points[0]);
    record.point = ToRecord(point);
    // Clears whatever the module had left in this field.
    record.neig = API_Neig{};
    return run.Answer({point});
}

GSErrCode Input::InputLine(acapi::LineInputRecord& record, acapi::RubberBandFunction callback)
{
    InputRun run(host_, Kind::Line, record.prompt, record.cursorSetGiven, record.cursors, callback);
    const Coord start = ToCoord(record.start);
    // Set before asking, so that the log line of a cancelled input names the start too.
    run.Entry().start = start;
    std::optional<standin::PointInput> input = run.Ask([&start](const standin::PointInput& given) -> std::string {
        if (given.points.empty() || given.points.size() > 2)
            return "a line input takes its end, or its start and end";
        if (given.points.size() == 2 && !SamePlace(given.points[0], start))
            return "the line starts at " + CoordText(start);
        return {};
    });
    if (!input)
        return run.Cancel();
    run.Pass(input->rubberBand);
    // The end is the last point in both accepted forms. A start the user repeats is only checked,
    // never clicked, so the callback does not see it.
    const Coord end = run.Click(input->points.back());
    record.end = ToRecord(end);
    return run.Answer({end});
}

GSErrCode Input::InputArc(acapi::ArcInputRecord& record, acapi::RubberBandFunction callback)
{
    // Refused before the run is created, so such a call leaves no prompt and no log line.
    if (record.startGiven != 1)
        return acapi::kErrBadParameter;
    InputRun run(host_, Kind::Arc, record.prompt, record.cursorSetGiven, record.cursors, callback);
    const Coord centre = ToCoord(record.centre);
    const Coord start = ToCoord(record.start);
    run.Entry().centre = centre;
    run.Entry().start = start;
    std::optional<standin::PointInput> input = run.Ask([&](const standin::PointInput& given) -> std::string {
        // Three points come in the order centre, start, end. Two are refused, as they would not
        // tell which of the centre and the start was left out.
        if (given.points.size() != 1 && given.points.size() != 3)
            return "an arc input takes its end, or its centre, start and end";
        if (given.points.size() == 3 && !SamePlace(given.points[0], centre))
            return "the arc turns about " + CoordText(centre);
        if (given.points.size() == 3 && !SamePlace(given.points[1], start))
            return "the arc starts at " + CoordText(start);
        return {};
    });
    if (!input)
        return run.Cancel();
    run.Pass(input->rubberBand);
    const Coord end = run.Click(input->points.back());
    record.end = ToRecord(end);
    // The end compared is the one the callback left. With start (5, 0), an end of (5, 0.0000005)
    // makes a whole circle and (5, 0.001) does not.
    record.wholeCircle = SamePlace(end, start) ? 1 : 0;
    return run.Answer({end});
}

GSErrCode Input::InputPolygon(acapi::PolygonInputRecord& record, const acapi::PolygonCallbacks* callbacks)
{
    const bool hostPolygon = record.hostPolygon != 0;
    if (hostPolygon && record.polygonKind != acapi::kClosedPolygon && record.polygonKind != acapi::kOpenPolygon)
        return acapi::kErrBadParameter;
    // Both callbacks are called without a further check below, so they must be there. The
    // rubber-band callback may be null, which Stop allows for.
    if (!hostPolygon &&
        (callbacks == nullptr || callbacks->pointAdded == nullptr || callbacks->pointRemoved == nullptr))
        return acapi::kErrBadParameter;
    // In host-polygon mode the callbacks may be null and must not be dereferenced; the run then
    // has no rubber-band callback and records no stops.
    InputRun run(host_, Kind::Polygon, record.prompt, record.cursorSetGiven, record.cursors,
                 hostPolygon ? nullptr : callbacks->rubberBand);
    const Coord start = ToCoord(record.start);
    run.Entry().start = start;
    run.Entry().hostPolygon = hostPolygon;
    run.Entry().closed = hostPolygon && record.polygonKind == acapi::kClosedPolygon;
    std::optional<standin::PointInput> input = run.Ask([](const standin::PointInput& given) -> std::string {
        size_t clicked = 0;
        size_t next = 0;
        // A rehearsal of the clicks that only counts vertices. Each take-back holds how many
        // points were given before it: three points with take-backs {2, 2} count 1, 2, 0, 1. {0}
        // fails at once, while {4} and {2, 1} leave entries unused and fail after the loop. The
        // loop includes the size itself to catch take-backs after the last point.
        for (size_t i = 0; i <= given.points.size(); ++i) {
            for (; next < given.takeBacks.size() && given.takeBacks[next] == i; ++next) {
                if (clicked == 0)
                    return "no vertex to take back";
                --clicked;
            }
            ++clicked;
        }
        if (next < given.takeBacks.size())
            return "a vertex is taken back after more points than were given, or out of order";
        return {};
    });
    if (!input)
        return run.Cancel();

    std::vector<Coord> vertices;
    size_t next = 0;
    // Replays the take-backs in the order the check counted them, so there is a vertex to remove
    // each time. The vertex goes before the module is told.
    auto takeBacks = [&](size_t given) {
        for (; next < input->takeBacks.size() && input->takeBacks[next] == given; ++next) {
            vertices.pop_back();
            if (!hostPolygon)
                callbacks->pointRemoved();
        }
    };
    // The whole rubber-band path is run before the first click, not spread between the clicks.
    run.Pass(input->rubberBand);
    for (size_t i = 0; i < input->points.size(); ++i) {
        takeBacks(i);
        const Coord vertex = run.Click(input->points[i]);
        vertices.push_back(vertex);
        if (!hostPolygon) {
            // The module gets a constant copy after the vertex is stored, so the polygon keeps the
            // place the click landed.
            const API_Coord3D point = ToRecord(vertex);
            callbacks->pointAdded(&point);
        }
    }
    // Take-backs made after the last point have no following click to trigger them, so they are
    // run here.
    takeBacks(input->points.size());

    if (hostPolygon) {
        // The start is passed separately because the vertices do not contain it.
        record.coordinates = PolygonCoordinates(start, vertices, run.Entry().closed, record.coordinateCount);
        if (record.coordinates == nullptr)
            return acapi::kErrGeneral;
        // The user clicks no arcs: every edge is straight.
        record.arcs = nullptr;
        record.arcCount = 0;
    }
    // Interactive input writes nothing to the record: the module has followed the polygon through
    // its callbacks. The vertices are moved away only now, after the coordinates were built from
    // them.
    return run.Answer(std::move(vertices));
}

GSErrCode Input::DrawRubberLine(const acapi::RubberLineRecord& record)
{
    RubberLine line{ToCoord(record.start), ToCoord(record.end), record.lineKind};
    // The line kind is stored unchecked, and the log marks only the thick kind. Lines drawn during
    // an input land in this common list, not in that input's prompt.
    rubberLines_.push_back(line);
    host_.LogDetail(CoordText(line.start) + " to " + CoordText(line.end) +
                    (line.kind == acapi::kThickRubberLine ? " thick" : ""));
    return acapi::kNoError;
}

}  // namespace sim
