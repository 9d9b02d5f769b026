#include "standin/zexhost/Session.h"

#include "standin/libs/CodePages.h"
#include "standin/libs/SessionWords.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/zexhost/Player.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Environment.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace zexhost {
namespace {

struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The word as a message shows it: a zero byte as \0, which would otherwise end the message there, and a
// byte-order mark, which shows as nothing at all, by its name.
std::string Shown(const std::string& word)
{
    std::string shown;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '\0') {
            shown += "\\0";
        } else if (word.compare(i, kByteOrderMark.size(), kByteOrderMark) == 0) {
            shown += "<byte-order mark>";
            i += kByteOrderMark.size() - 1;
        } else {
            shown += word[i];
        }
    }
    return shown;
}

// The words of a line, as every line a person writes for the stand-in is read (standin/libs/SessionWords.h).
// `quoted` tells, for each word, whether it held a quoted text.
std::vector<std::string> Words(const std::string& line, std::vector<bool>& quoted)
{
    std::vector<std::string> words;
    std::string error;
    if (!standin::SplitSessionWords(line, words, error, &quoted))
        throw SyntaxError(error);
    return words;
}

// "0x..." or "0X...", after a sign if there is one.
bool IsHexadecimal(const std::string& word)
{
    const size_t sign = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
    return word.compare(sign, 2, "0x") == 0 || word.compare(sign, 2, "0X") == 0;
}

// The conversion stopped at the word's end: a zero byte inside a word ends its C text, and "12\0x" must
// not read as 12.
bool ReadsWhole(const std::string& word, const char* end) { return !word.empty() && end == word.c_str() + word.size(); }

// A whole number in decimals, or in hexadecimals after "0x": a leading zero makes no octal number, so
// "010" is ten.
int32_t Integer(const std::string& word)
{
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, IsHexadecimal(word) ? 16 : 10);
    if (!ReadsWhole(word, end) || value < INT32_MIN || value > INT32_MAX)
        throw SyntaxError("\"" + Shown(word) + "\" is no whole number");
    return static_cast<int32_t>(value);
}

// A finite number: "nan", "inf" and a number too large for a double ("1e400") would put elements and
// scales nowhere.
double Real(const std::string& word)
{
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (!ReadsWhole(word, end) || !std::isfinite(value))
        throw SyntaxError("\"" + Shown(word) + "\" is no number");
    return value;
}

uint32_t FourCharacters(const std::string& word)
{
    if (word.size() != 4)
        throw SyntaxError("\"" + Shown(word) + "\" is no four-character code");
    uint32_t code = 0;
    for (char c : word)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

// A line that is none of its step's forms: its parser throws this, and the reader tells the step's usage.
struct WrongForm {};

// NAME=VALUE, both as written.
std::pair<std::string, std::string> NamedValue(const std::string& word)
{
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        throw WrongForm{};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// NAME=VALUE: a whole number, a real (with a point or an exponent), 'ABCD' (a four-character code, as a
// whole number) or a text in double quotes.
CommandParameter Parameter(const std::string& word, bool quoted)
{
    size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        throw SyntaxError("\"" + Shown(word) + "\" is no NAME=VALUE");
    CommandParameter parameter;
    parameter.name = word.substr(0, equals);
    std::string value = word.substr(equals + 1);
    if (quoted)
        parameter.value = value;
    else if (value.size() == 6 && value.front() == '\'' && value.back() == '\'')
        parameter.value = static_cast<int32_t>(FourCharacters(value.substr(1, 4)));
    else if (value.find_first_of(".eE") != std::string::npos && !IsHexadecimal(value))
        parameter.value = Real(value);
    else
        parameter.value = Integer(value);
    return parameter;
}

standin::PointInput::Kind InputKind(const std::string& word)
{
    if (word == "point")
        return standin::PointInput::Kind::Point;
    if (word == "line")
        return standin::PointInput::Kind::Line;
    if (word == "arc")
        return standin::PointInput::Kind::Arc;
    if (word == "polygon")
        return standin::PointInput::Kind::Polygon;
    throw SyntaxError("\"" + Shown(word) + "\" is no input kind (point, line, arc, polygon)");
}

// A dialog item's number: the host numbers a dialog's items from 1, in 16 bits, so a larger number would
// name another item.
int16_t ItemNumber(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < 1 || value > INT16_MAX)
        throw SyntaxError("\"" + Shown(word) + "\" is no item of a dialog (1 to 32767)");
    return static_cast<int16_t>(value);
}

// A menu's number: the module's menus are its string lists, numbered in 16 bits from 1, so a larger
// number would name another menu.
int32_t MenuNumber(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < 1 || value > INT16_MAX)
        throw SyntaxError("\"" + Shown(word) + "\" is no menu (1 to 32767)");
    return value;
}

// The element type of a tool of the host: any other number names nothing the user can place.
int32_t ToolType(const std::string& word)
{
    const int32_t value = Integer(word);
    if (!sim::HasTool(value))
        throw SyntaxError("\"" + Shown(word) + "\" is no element type the host has a tool for");
    return value;
}

// A dialog's width or height: a positive number of pixels.
int16_t ShortSize(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < 1 || value > INT16_MAX)
        throw SyntaxError("\"" + Shown(word) + "\" is no size of a dialog");
    return static_cast<int16_t>(value);
}

// ---- Steps of another module and of the user ---------------------------------------------------------

StepAction CommandLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    CommandStep command;
    command.command = FourCharacters(words[1]);
    command.version = Integer(words[2]);
    for (size_t i = 3; i < words.size(); ++i) {
        if (line.Is(i, "no-result"))
            command.withResult = false;
        else
            command.parameters.push_back(Parameter(words[i], line.quoted[i]));
    }
    return command;
}

StepAction FreeLine(const StepWords&) { return FreeStep{}; }

StepAction MenuLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    standin::MenuChoice choice;
    if (words.size() == 3) {
        choice.menuId = MenuNumber(words[1]);
        choice.item = Integer(words[2]);
    } else {
        choice.text = words[1];
    }
    return standin::Step(choice);
}

// The numbers are the last words, the elements the words between.
StepAction EditLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    standin::ElementEdit edit;
    size_t numbers = 0;
    if (line.Is(1, "move")) {
        edit.kind = standin::ElementEdit::Kind::Move;
        numbers = 2;
    } else if (line.Is(1, "rotate")) {
        edit.kind = standin::ElementEdit::Kind::Rotate;
        numbers = 3;
    } else if (line.Is(1, "mirror")) {
        edit.kind = standin::ElementEdit::Kind::Mirror;
        numbers = 4;
    } else if (line.Is(1, "delete")) {
        edit.kind = standin::ElementEdit::Kind::Delete;
    } else if (line.Is(1, "text") && words.size() == 4) {
        edit.kind = standin::ElementEdit::Kind::Text;
        edit.guid = words[2];
        edit.text = words[3];
        return standin::Step(edit);
    } else {
        throw WrongForm{};
    }
    if (words.size() < 3 + numbers)
        throw WrongForm{};
    const size_t last = words.size() - numbers;  // the first number
    edit.guid = words[2];
    edit.others.assign(words.begin() + 3, words.begin() + static_cast<std::ptrdiff_t>(last));
    std::vector<double> values;
    for (size_t i = last; i < words.size(); ++i)
        values.push_back(Real(words[i]));
    if (edit.kind == standin::ElementEdit::Kind::Move) {
        edit.offset = standin::Coord{values[0], values[1], 0.0};
    } else if (edit.kind == standin::ElementEdit::Kind::Rotate) {
        edit.offset = standin::Coord{values[0], values[1], 0.0};
        edit.angle = values[2];
    } else if (edit.kind == standin::ElementEdit::Kind::Mirror) {
        edit.offset = standin::Coord{values[0], values[1], 0.0};
        edit.axisEnd = standin::Coord{values[2], values[3], 0.0};
        if (values[0] == values[2] && values[1] == values[3])
            throw SyntaxError("a mirror needs two different points of its axis");
    }
    return standin::Step(edit);
}

// ---- The outside world -------------------------------------------------------------------------------

StepAction AnnotatorLine(const StepWords& line)
{
    std::string error;
    std::optional<std::vector<annotator::Answer>> answers =
        annotator::ParseAnswers(std::vector<std::string>(line.words.begin() + 1, line.words.end()), error);
    if (!answers)
        throw SyntaxError(error);
    return AnnotatorStep{std::move(*answers)};
}

StepAction CopyLine(const StepWords& line) { return CopyStep{line.words[1], line.words[2]}; }

// ---- The project's life ----------------------------------------------------------------------------

// The kind of a view the user makes: any but the floor plan and the 3D window.
int32_t ViewKind(const std::string& word)
{
    const int32_t type = sim::DatabaseKindOf(word);
    if (type == 0 || type == acapi::kDatabaseFloorPlan || type == acapi::kDatabase3D)
        throw SyntaxError("\"" + Shown(word) + "\" is no kind of view: section, detail, elevation, interior-elevation, "
                          "worksheet, layout, master-layout or 3d-document");
    return type;
}

// The steps whose word is all they say.
StepAction BareProjectLine(const StepWords&) { return BareStep{}; }

StepAction PathLine(const StepWords& line)
{
    return PathStep{line.words.size() == 2 ? line.words[1] : std::string()};
}

StepAction ReceiveLine(const StepWords& line)
{
    ReceiveStep step;
    if (line.words.size() == 3)
        step.mode = Integer(line.words[1]);
    step.data = line.words.back();
    return step;
}

StepAction PlaceLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    PlaceStep step;
    step.type = ToolType(words[1]);
    size_t next = 2;
    if (next < words.size() && !line.Is(next, "for") && !line.Is(next, "box") &&
        words[next].find('=') == std::string::npos)
        step.guid = words[next++];
    if (line.Is(next, "for")) {
        if (next + 1 == words.size())
            throw WrongForm{};
        step.parent = words[next + 1];
        next += 2;
    }
    if (line.Is(next, "box")) {
        if (next + 7 > words.size())
            throw WrongForm{};
        std::array<double, 6> box{};
        for (size_t i = 0; i < box.size(); ++i)
            box[i] = Real(words[next + 1 + i]);
        step.box = box;
        next += 7;
    }
    for (; next < words.size(); ++next)
        step.fields.push_back(NamedValue(words[next]));
    return step;
}

StepAction PlaceTextLine(const StepWords& line)
{
    PlaceTextStep step;
    step.location = {Real(line.words[2]), Real(line.words[3])};
    step.content = line.words[4];
    return step;
}

StepAction PlaceMarkerLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    PlaceMarkerStep step;
    step.kind = sim::DatabaseKindOf(words[2]);
    if (step.kind != acapi::kDatabaseSection && step.kind != acapi::kDatabaseElevation)
        throw WrongForm{};
    step.name = words[3];
    size_t end = words.size();
    if (line.Is(end - 3, "levels")) {
        step.levels = {Real(words[end - 2]), Real(words[end - 1])};
        end -= 3;
    }
    if (end < 8 || (end - 4) % 2 != 0)
        throw WrongForm{};
    for (size_t i = 4; i < end; i += 2)
        step.line.push_back({Real(words[i]), Real(words[i + 1])});
    return step;
}

StepAction ViewLine(const StepWords& line)
{
    ViewStep step;
    step.kind = ViewKind(line.words[1]);
    step.name = line.words[2];
    step.guid = line.words.size() == 4 ? line.words[3] : std::string();
    return step;
}

StepAction WindowLine(const StepWords& line)
{
    WindowStep step;
    step.kind = sim::DatabaseKindOf(line.words[1]);
    const bool single = step.kind == acapi::kDatabaseFloorPlan || step.kind == acapi::kDatabase3D;
    if (step.kind == 0 || single != (line.words.size() == 2))
        throw WrongForm{};
    step.name = line.words.size() == 3 ? line.words[2] : std::string();
    return step;
}

StepAction SelectLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    SelectStep step;
    if (!line.Is(1, "none") || words.size() != 2) {
        step.guids.assign(words.begin() + 1, words.end());
        if (line.Is(words.size() - 1, "marquee")) {
            step.guids.pop_back();
            step.marquee = true;
        }
        if (step.guids.empty())
            throw WrongForm{};
    }
    return step;
}

StepAction ScaleLine(const StepWords& line)
{
    ScaleStep step;
    step.scale = Real(line.words[1]);
    if (!(step.scale > 0.0))
        throw SyntaxError("a drawing scale is a positive number");
    return step;
}

StepAction NotesLine(const StepWords& line)
{
    NotesStep step;
    if (line.Is(1, "name"))
        step.note = acapi::kProjectNoteName;
    else if (line.Is(1, "city"))
        step.note = acapi::kProjectNoteCity;
    else
        throw WrongForm{};
    step.text = line.words[2];
    return step;
}

// ---- The project's set-up --------------------------------------------------------------------------

int16_t ShortInteger(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < INT16_MIN || value > INT16_MAX)
        throw SyntaxError("\"" + Shown(word) + "\" is out of range");
    return static_cast<int16_t>(value);
}

StepAction LayerLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    LayerStep step;
    step.name = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        if (line.Is(i, "hidden"))
            step.flags |= acapi::kLayerHidden;
        else if (line.Is(i, "locked"))
            step.flags |= acapi::kLayerLocked;
        else if (line.Is(i, "outside"))
            step.flags |= acapi::kLayerOutsideWorkspace;
        else
            throw SyntaxError("\"" + Shown(words[i]) + "\" is no layer flag (hidden, locked, outside)");
    }
    return step;
}

StepAction StoreyLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    StoreyStep step;
    step.index = ShortInteger(words[1]);
    step.name = words[2];
    step.level = Real(words[3]);
    step.height = Real(words[4]);
    if (words.size() == 7 && line.Is(5, "id"))
        step.floorId = ShortInteger(words[6]);
    else if (words.size() != 5)
        throw WrongForm{};
    return step;
}

StepAction GoToStoreyLine(const StepWords& line)
{
    return GoToStoreyStep{ShortInteger(line.words[2])};
}

StepAction ToolLayerLine(const StepWords& line)
{
    if (!line.Is(2, "layer"))
        throw WrongForm{};
    return ToolLayerStep{ToolType(line.words[1]), line.words[3]};
}

// A quoted word names a layer, the plain words after it give its flags.
StepAction CombinationLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    CombinationStep step;
    step.name = words[1];
    size_t next = 2;
    if (line.Is(next, "current")) {
        step.current = true;
        ++next;
    }
    for (; next < words.size(); ++next) {
        if (line.quoted[next]) {
            step.layers.push_back(CombinationStep::Layer{words[next], 0});
            continue;
        }
        if (step.layers.empty())
            throw WrongForm{};
        if (line.Is(next, "hidden"))
            step.layers.back().flags |= acapi::kLayerHidden;
        else if (line.Is(next, "locked"))
            step.layers.back().flags |= acapi::kLayerLocked;
        else if (!line.Is(next, "shown"))
            throw SyntaxError("\"" + Shown(words[next]) + "\" is no layer state (hidden, locked, shown)");
    }
    return step;
}

StepAction LockLine(const StepWords& line)
{
    return LockStep{line.words[1]};
}

StepAction LibraryLine(const StepWords& line)
{
    if (line.words.size() == 3 && !line.Is(2, "embedded"))
        throw WrongForm{};
    return LibraryStep{line.words[1], line.words.size() == 3};
}

StepAction PartLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    PartStep step;
    step.type = Integer(words[1]);
    step.path = words[2];
    step.ownId = words.size() > 3 ? words[3] : std::string();
    step.parentId = words.size() > 4 ? words[4] : std::string();
    return step;
}

// ---- The user's answers ------------------------------------------------------------------------------

StepAction AlertLine(const StepWords& line) { return standin::Step(standin::AlertAnswer{Integer(line.words[1])}); }

StepAction FileLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    if (line.Is(1, "cancel") && words.size() == 2)
        return standin::Step(standin::FileChoice::Cancel());
    return standin::Step(standin::FileChoice::Choose(
        words[1], words.size() == 3 ? Integer(words[2]) : standin::FileChoice::kKeepFilter));
}

// Each form may end with "in DIALOG" to name the dialog meant.
StepAction DialogLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    int32_t dialog = 0;
    size_t end = words.size();
    if (end >= 4 && line.Is(end - 2, "in")) {
        dialog = Integer(words.back());
        end -= 2;
    }
    const std::vector<std::string> rest(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(end));
    const auto what = [&line](const char* action) { return line.Is(1, action); };
    if (what("close") && rest.empty())
        return standin::Step(standin::DialogAction::Close(dialog));
    if (what("click") && rest.size() == 1)
        return standin::Step(standin::DialogAction::ClickItem(ItemNumber(rest[0]), dialog));
    if (what("text") && rest.size() == 2)
        return standin::Step(standin::DialogAction::SetItemText(ItemNumber(rest[0]), rest[1], dialog));
    if (what("rows") && !rest.empty()) {
        std::vector<int32_t> rows;
        for (size_t i = 1; i < rest.size(); ++i)
            rows.push_back(Integer(rest[i]));
        return standin::Step(standin::DialogAction::SelectListRows(ItemNumber(rest[0]), rows, dialog));
    }
    if (what("resize") && rest.size() == 2)
        return standin::Step(standin::DialogAction::Resize(ShortSize(rest[0]), ShortSize(rest[1]), dialog));
    if (what("tree") && !rest.empty()) {
        std::vector<std::string> items(rest.begin() + 1, rest.end());
        return standin::Step(standin::DialogAction::SelectTreeItems(ItemNumber(rest[0]), items, dialog));
    }
    throw WrongForm{};
}

// The points given, in pairs (z 0); in a polygon, "back" takes the last vertex clicked back. The
// positions after "passing" are where the cursor goes first, before the first click.
StepAction InputLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    const standin::PointInput::Kind kind = InputKind(words[1]);
    if (line.Is(2, "cancel") && words.size() == 3)
        return standin::Step(standin::PointInput::Cancel(kind));
    standin::PointInput input = standin::PointInput::Give(kind, {});
    std::vector<standin::Coord>* positions = &input.points;
    for (size_t i = 2; i < words.size();) {
        if (line.Is(i, "back") && positions == &input.points) {
            if (kind != standin::PointInput::Kind::Polygon)
                throw SyntaxError("only a polygon's vertices are taken back");
            input.takeBacks.push_back(static_cast<uint32_t>(input.points.size()));
            ++i;
        } else if (line.Is(i, "passing") && positions == &input.points) {
            positions = &input.rubberBand;
            ++i;
        } else if (i + 1 < words.size() && !line.Is(i + 1, "back") && !line.Is(i + 1, "passing")) {
            positions->push_back(standin::Coord{Real(words[i]), Real(words[i + 1]), 0.0});
            i += 2;
        } else {
            throw SyntaxError("the co-ordinates of an input come in pairs: X Y");
        }
    }
    if (input.points.empty())
        throw SyntaxError("an input gives at least one point");
    return standin::Step(input);
}

// A count of cancel queries, so none below 0.
StepAction ProgressCancelLine(const StepWords& line)
{
    const int32_t queries = Integer(line.words[1]);
    if (queries < 0)
        throw SyntaxError("\"" + Shown(line.words[1]) + "\" is no count of cancel queries");
    return standin::Step(standin::ProgressCancel{queries});
}

StepAction SettingsLine(const StepWords& line)
{
    if (line.Is(1, "close") && line.words.size() == 2)
        return standin::Step(standin::ToolSettings::Close());
    if (line.Is(1, "layer") && line.words.size() == 3)
        return standin::Step(standin::ToolSettings::ChooseLayer(line.words[2]));
    throw WrongForm{};
}

StepAction ObjectLine(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    if (line.Is(1, "cancel") && words.size() == 2)
        return standin::Step(standin::ObjectSettings::Cancel());
    if (!line.Is(1, "accept"))
        throw WrongForm{};
    standin::ObjectSettings::Values fields;
    standin::ObjectSettings::Values parameters;
    standin::ObjectSettings::Values* into = &fields;
    for (size_t i = 2; i < words.size(); ++i) {
        if (line.Is(i, "parameters") && into == &fields) {
            into = &parameters;
            continue;
        }
        into->push_back(NamedValue(words[i]));
    }
    return standin::Step(standin::ObjectSettings::Accept(std::move(fields), std::move(parameters)));
}

// Where the line's first byte that is no part of a well-formed UTF-8 character stands (npos: none), by
// the rule the stand-in's UTF-8 page reads characters by.
size_t FirstNonUtf8Byte(const std::string& line)
{
    for (size_t i = 0; i < line.size();) {
        const size_t length = standin::Utf8CharLength(std::string_view(line).substr(i));
        if (length == 0)
            return i;
        i += length;
    }
    return std::string::npos;
}

SessionStep ParseLine(const std::string& text)
{
    StepWords line;
    line.words = Words(text, line.quoted);
    const StepRow* row = FindStepRow(line);
    if (row == nullptr)
        throw SyntaxError("unknown step \"" + Shown(line.words.front()) + "\"" +
                          (line.quoted.front() ? " (a quoted word is a text, never a step's word)" : ""));
    if (line.words.size() < row->least || line.words.size() > row->most)
        throw SyntaxError(std::string("expected: ") + row->usage);
    SessionStep step;
    step.row = row;
    try {
        step.action = row->parse(line);
    } catch (const WrongForm&) {
        throw SyntaxError(std::string("expected: ") + row->usage);
    }
    return step;
}

}  // namespace

// Each step's row: its word, the count of its line's words (its own among them) and its usage, what
// reads it and what plays it (standin/zexhost/Player.h). The answers have no player: the user gives them
// when the host asks.
const std::vector<StepRow>& GetStepTable()
{
    constexpr size_t kAny = SIZE_MAX;
    static const std::vector<StepRow> table = {
        // Steps the host plays in order
        {"command", 3, kAny, "command ID VERSION [NAME=VALUE ...] [no-result]", CommandLine, &Player::PlayCommand},
        {"free", 1, 1, "free", FreeLine, &Player::PlayFree},
        {"menu", 2, 3, "menu MENU ITEM | menu \"TEXT\"", MenuLine, &Player::PlayUserAction},
        {"edit", 3, kAny,
         "edit move GUID... DX DY | edit rotate GUID... CX CY ANGLE | edit mirror GUID... X1 Y1 X2 Y2 | "
         "edit delete GUID... | edit text GUID \"TEXT\"",
         EditLine, &Player::PlayUserAction},
        // The world outside the host
        {"annotator", 2, kAny, "annotator ANSWER ...", AnnotatorLine, &Player::PlayAnnotator},
        {"copy", 3, 3, "copy FILE \"WINDOWS-PATH\"", CopyLine, &Player::PlayCopy},
        // The project's life
        {"new", 1, 1, "new", BareProjectLine, &Player::PlayNew},
        {"open", 2, 2, "open PATH", PathLine, &Player::PlayOpen},
        {"save", 1, 2, "save [PATH]", PathLine, &Player::PlaySave},
        {"close", 1, 1, "close", BareProjectLine, &Player::PlayClose},
        {"send", 1, 1, "send", BareProjectLine, &Player::PlaySend},
        {"receive", 2, 3, "receive [MODE] \"DATA\"", ReceiveLine, &Player::PlayReceive},
        {"libraries", 1, 1, "libraries", BareProjectLine, &Player::PlayLibraries},
        {"place", 2, kAny,
         "place TYPE [GUID] [box X1 Y1 Z1 X2 Y2 Z2] [FIELD=VALUE ...] | "
         "place 29 [GUID] for GUID [box X1 Y1 Z1 X2 Y2 Z2]",
         PlaceLine, &Player::PlayPlace},
        {"place text", 5, 5, "place text X Y \"CONTENT\"", PlaceTextLine, &Player::PlayPlaceText},
        {"place marker", 8, kAny, "place marker section|elevation \"NAME\" X1 Y1 X2 Y2 ... [levels BASE TOP]",
         PlaceMarkerLine, &Player::PlayPlaceMarker},
        {"view", 3, 4, "view KIND \"NAME\" [GUID]", ViewLine, &Player::PlayView},
        {"window", 2, 3, "window plan | window 3d | window KIND \"NAME\"", WindowLine, &Player::PlayWindow},
        {"select", 2, kAny, "select GUID... [marquee] | select none", SelectLine, &Player::PlaySelect},
        {"scale", 2, 2, "scale N", ScaleLine, &Player::PlayScale},
        {"notes", 3, 3, "notes name \"TEXT\" | notes city \"TEXT\"", NotesLine, &Player::PlayNotes},
        {"list", 1, 1, "list", BareProjectLine, &Player::PlayList},
        {"quit", 1, 1, "quit", BareProjectLine, &Player::PlayQuit},
        // The project's set-up
        {"layer", 2, 5, "layer \"NAME\" [hidden] [locked] [outside]", LayerLine, &Player::PlayLayer},
        {"storey", 5, 7, "storey INDEX \"NAME\" LEVEL HEIGHT [id FLOORID]", StoreyLine,
         &Player::PlayStorey},
        {"storey go", 3, 3, "storey go INDEX", GoToStoreyLine, &Player::PlayGoToStorey},
        {"tool", 4, 4, "tool TYPE layer \"NAME\"", ToolLayerLine, &Player::PlayToolLayer},
        {"combination", 2, kAny, "combination \"NAME\" [current] [\"LAYER\" hidden|locked|shown ...]", CombinationLine,
         &Player::PlayCombination},
        {"lock", 2, 2, "lock GUID", LockLine, &Player::PlayLock},
        {"unlock", 2, 2, "unlock GUID", LockLine, &Player::PlayUnlock},
        {"library", 2, 3, "library PATH [embedded]", LibraryLine, &Player::PlayLibrary},
        {"part", 3, 5, "part TYPE \"PATH\" [ID [PARENT]]", PartLine, &Player::PlayPart},
        // The user's answers
        {"alert", 2, 2, "alert BUTTON", AlertLine, nullptr},
        {"file", 2, 3, "file PATH [FILTER] | file cancel", FileLine, nullptr},
        {"dialog", 2, kAny,
         "dialog click ITEM | dialog text ITEM \"TEXT\" | dialog rows ITEM ROW... | "
         "dialog tree ITEM \"TEXT\"... | dialog resize WIDTH HEIGHT | dialog close",
         DialogLine, nullptr},
        {"input", 3, kAny, "input KIND X Y [X Y ...] [passing X Y ...] | input KIND cancel", InputLine, nullptr},
        {"progress-cancel", 2, 2, "progress-cancel N", ProgressCancelLine, nullptr},
        {"settings", 2, 3, "settings layer \"NAME\" | settings close", SettingsLine, nullptr},
        {"object", 2, kAny, "object accept [FIELD=VALUE ...] [parameters NAME=VALUE ...] | object cancel", ObjectLine,
         nullptr},
    };
    return table;
}

const StepRow* FindStepRow(const StepWords& line)
{
    const std::vector<std::string>& words = line.words;
    if (words.empty() || line.quoted[0])
        return nullptr;
    // A step of two words ("place text") before the step of its first word alone.
    const bool twoWords = words.size() > 1 && !line.quoted[1];
    const std::string two = twoWords ? words[0] + " " + words[1] : std::string();
    const StepRow* found = nullptr;
    for (const StepRow& row : GetStepTable()) {
        if (!two.empty() && row.word == two)
            return &row;
        if (found == nullptr && row.word == words[0])
            found = &row;
    }
    return found;
}

const StepRow* FindStepRow(const std::vector<std::string>& words)
{
    return FindStepRow(StepWords{words, std::vector<bool>(words.size(), false)});
}

std::optional<Session> ParseSession(const std::string& text, std::string& error)
{
    Session session;
    // An editor may begin a UTF-8 file with a byte-order mark, which is no part of the first line's words.
    std::istringstream lines(text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                                 ? text.substr(kByteOrderMark.size())
                                 : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        try {
            // Every text a step names (a path, a clause, a project's notes) is taken as UTF-8, and the
            // project keeps it so: a line of another encoding would be saved as bytes no reader takes.
            if (const size_t bad = FirstNonUtf8Byte(line); bad != std::string::npos)
                throw SyntaxError("the line is no UTF-8 text (byte " + std::to_string(bad + 1) + " of the line)");
            if (standin::IsSessionNote(line))
                continue;
            const size_t first = line.find_first_not_of(" \t\r");
            SessionStep step = ParseLine(line.substr(first));
            step.line = number;
            step.text = line.substr(first);
            while (!step.text.empty() && (step.text.back() == '\r' || step.text.back() == ' '))
                step.text.pop_back();
            session.steps.push_back(std::move(step));
        } catch (const SyntaxError& problem) {
            error = "line " + std::to_string(number) + ": " + problem.what();
            return std::nullopt;
        }
    }
    return session;
}

std::optional<std::string> ReadFileWhole(const std::string& path, std::string& error)
{
    // A relative path is looked for in the folder zexhost runs in, which the refusal names.
    std::error_code failed;
    std::string tried = path;
    if (std::filesystem::path(path).is_relative())
        tried += " (looked for in " + std::filesystem::current_path(failed).string() + ")";
    // A folder opens as a file would on some systems, and reads as no bytes at all.
    if (std::filesystem::is_directory(path, failed)) {
        error = "cannot read " + tried + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + tried;
        return std::nullopt;
    }
    // The input tells whether it was read to its end: a file of no bytes is read whole, and a read that
    // stops part way would pass the file's first part for all of it.
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad() || !in.eof()) {
        error = "cannot read " + tried + " whole";
        return std::nullopt;
    }
    return bytes;
}

std::optional<Session> ReadSession(const std::string& path, std::string& error)
{
    const std::optional<std::string> text = ReadFileWhole(path, error);
    if (!text)
        return std::nullopt;
    return ParseSession(*text, error);
}

}  // namespace zexhost
