// The host's interactive input ('IPOI', 'ILIN', 'IARC', 'IPOL') and its rubber lines ('DRLI'), as
// host/acapi/Input.h declares them.
//
// At each input the user (User::GiveInput) says what they give. The host then moves its cursor over the
// rubber-band positions and to each position clicked, calling the module's rubber-band callback at
// every stop; a click lands where the callback left the cursor. In interactive polygon input each click
// reaches the point-added callback and each point taken back the point-removed callback; in host-polygon
// mode the host answers the polygon itself. An answer the host cannot use (a point count that does not
// fit the input, a start or centre other than the module's, a point taken back before any was clicked)
// is a misstep of the user, and the input ends as cancelled.
//
// The click snaps to no element: the neig record of a point input stays zero.
#pragma once

#include "standin/libs/User.h"
#include "host/acapi/Input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Host;

// A rubber line the module drew, in the order drawn.
struct RubberLine {
    standin::Coord start;
    standin::Coord end;
    int32_t kind = acapi::kThinRubberLine;
};

// A stop of the host's cursor at a rubber-band callback: where the user moved it, and where the
// module's callback left it.
struct CursorStop {
    standin::Coord passed;
    standin::Coord taken;
    bool click = false;  // the user clicked there
};

// An input the module asked for, as the host saw it.
struct InputPrompt {
    standin::PointInput::Kind kind = standin::PointInput::Kind::Point;
    std::string prompt;  // UTF-8
    std::optional<std::array<uint32_t, acapi::kCursorSetSize>> cursors;  // when the record carried a set
    std::optional<standin::Coord> start;  // line, arc and polygon input
    std::optional<standin::Coord> centre;  // arc input
    bool rubberBand = false;  // the module gave a rubber-band callback
    bool hostPolygon = false;
    bool closed = false;  // host-polygon mode: a closed polygon was asked for
    std::vector<CursorStop> cursor;
    // What the host answered: the point, the end of the line or arc, or the polygon's vertices after
    // its start; empty when the input was cancelled.
    std::vector<standin::Coord> answer;
    bool cancelled = false;
};

// What the module asked for and drew. The host keeps every rubber line: the feedback it would wipe
// between cursor moves stays here for a test to read.
class Input {
public:
    explicit Input(Host& host);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    const std::vector<InputPrompt>& GetPrompts() const { return prompts_; }
    const std::vector<RubberLine>& GetRubberLines() const { return rubberLines_; }
    void Clear()
    {
        prompts_.clear();
        rubberLines_.clear();
    }

    // The host's own record of an input as it runs, by the index AddPrompt answered (a callback may
    // make the host record further prompts meanwhile).
    size_t AddPrompt(InputPrompt prompt);
    InputPrompt& GetPrompt(size_t index) { return prompts_[index]; }

private:
    void SetHandlers(Host& host);
    GSErrCode InputPoint(acapi::PointInputRecord& record, acapi::RubberBandFunction callback);
    GSErrCode InputLine(acapi::LineInputRecord& record, acapi::RubberBandFunction callback);
    GSErrCode InputArc(acapi::ArcInputRecord& record, acapi::RubberBandFunction callback);
    GSErrCode InputPolygon(acapi::PolygonInputRecord& record, const acapi::PolygonCallbacks* callbacks);
    GSErrCode DrawRubberLine(const acapi::RubberLineRecord& record);

    Host& host_;
    std::vector<InputPrompt> prompts_;
    std::vector<RubberLine> rubberLines_;
};

// "(1, 2.5, 0)".
std::string CoordText(const standin::Coord& point);

}  // namespace sim
