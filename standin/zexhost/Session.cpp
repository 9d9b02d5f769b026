#include "standin/zexhost/Session.h"

#include "standin/libs/SessionWords.h"
#include "standin/sim/Databases.h"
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

// The word as a message shows it: a zero byte as \0, which would otherwise end the message there.
std::string Shown(const std::string& word)
{
    std::string shown;
    for (char c : word) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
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
        throw SyntaxError("\"" + word + "\" is no four-character code");
    uint32_t code = 0;
    for (char c : word)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

// NAME=VALUE, both as written; the line's form is what a word of no such shape is told.
std::pair<std::string, std::string> NamedValue(const std::string& word, const char* form)
{
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        throw SyntaxError(std::string("expected: ") + form);
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// NAME=VALUE: a whole number, a real (with a point or an exponent), 'ABCD' (a four-character code, as a
// whole number) or a text in double quotes.
CommandParameter Parameter(const std::string& word, bool quoted)
{
    size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        throw SyntaxError("\"" + word + "\" is no NAME=VALUE");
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

void Expect(const std::vector<std::string>& words, size_t least, size_t most, const char* form)
{
    if (words.size() < least || words.size() > most)
        throw SyntaxError(std::string("expected: ") + form);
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
    throw SyntaxError("\"" + word + "\" is no input kind (point, line, arc, polygon)");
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

// A dialog's width or height: a positive number of pixels.
int16_t ShortSize(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < 1 || value > INT16_MAX)
        throw SyntaxError("\"" + word + "\" is no size of a dialog");
    return static_cast<int16_t>(value);
}

standin::Step DialogStep(const std::vector<std::string>& words)
{
    Expect(words, 2, 64, "dialog click ITEM | dialog text ITEM \"TEXT\" | dialog rows ITEM ROW... | dialog close");
    const std::string& what = words[1];
    int32_t dialog = 0;
    std::vector<std::string> rest(words.begin() + 2, words.end());
    // "in DIALOG" at the end names the dialog meant.
    if (rest.size() >= 2 && rest[rest.size() - 2] == "in") {
        dialog = Integer(rest.back());
        rest.resize(rest.size() - 2);
    }
    if (what == "close" && rest.empty())
        return standin::DialogAction::Close(dialog);
    if (what == "click" && rest.size() == 1)
        return standin::DialogAction::ClickItem(ItemNumber(rest[0]), dialog);
    if (what == "text" && rest.size() == 2)
        return standin::DialogAction::SetItemText(ItemNumber(rest[0]), rest[1], dialog);
    if (what == "rows" && !rest.empty()) {
        std::vector<int32_t> rows;
        for (size_t i = 1; i < rest.size(); ++i)
            rows.push_back(Integer(rest[i]));
        return standin::DialogAction::SelectListRows(ItemNumber(rest[0]), rows, dialog);
    }
    if (what == "resize" && rest.size() == 2)
        return standin::DialogAction::Resize(ShortSize(rest[0]), ShortSize(rest[1]), dialog);
    if (what == "tree" && !rest.empty()) {
        std::vector<std::string> items(rest.begin() + 1, rest.end());
        return standin::DialogAction::SelectTreeItems(ItemNumber(rest[0]), items, dialog);
    }
    throw SyntaxError("expected: dialog click ITEM | dialog text ITEM \"TEXT\" | dialog rows ITEM ROW... | "
                      "dialog tree ITEM \"TEXT\"|\"PARENT/TEXT\"... | dialog resize WIDTH HEIGHT | "
                      "dialog close [in DIALOG]");
}

// ---- Interactive input ---------------------------------------------------------------------------

// input KIND cancel
// input KIND X Y [X Y | back ...] [passing X Y ...]
// The points given, in pairs (z 0); in a polygon, "back" takes the last vertex clicked back. The
// positions after "passing" are where the cursor goes first, before the first click.
standin::Step InputStep(const std::vector<std::string>& words)
{
    Expect(words, 3, 400, "input KIND cancel | input KIND X Y [X Y | back ...] [passing X Y ...]");
    const standin::PointInput::Kind kind = InputKind(words[1]);
    if (words[2] == "cancel" && words.size() == 3)
        return standin::PointInput::Cancel(kind);
    standin::PointInput input = standin::PointInput::Give(kind, {});
    std::vector<standin::Coord>* positions = &input.points;
    for (size_t i = 2; i < words.size();) {
        if (words[i] == "back" && positions == &input.points) {
            if (kind != standin::PointInput::Kind::Polygon)
                throw SyntaxError("only a polygon's vertices are taken back");
            input.takeBacks.push_back(static_cast<uint32_t>(input.points.size()));
            ++i;
        } else if (words[i] == "passing" && positions == &input.points) {
            positions = &input.rubberBand;
            ++i;
        } else if (i + 1 < words.size() && words[i + 1] != "back" && words[i + 1] != "passing") {
            positions->push_back(standin::Coord{Real(words[i]), Real(words[i + 1]), 0.0});
            i += 2;
        } else {
            throw SyntaxError("the co-ordinates of an input come in pairs: X Y");
        }
    }
    if (input.points.empty())
        throw SyntaxError("an input gives at least one point");
    return input;
}

// ---- The project's set-up --------------------------------------------------------------------------
// layer "NAME" [hidden] [locked] [outside] | storey INDEX "NAME" LEVEL HEIGHT [id FLOORID] |
// storey go INDEX | tool TYPE layer "NAME" | combination "NAME" [current] ["LAYER" hidden|locked|shown ...] |
// lock GUID | unlock GUID | library PATH [embedded] | part TYPE "PATH" [ID [PARENT]]; nullopt for another
// verb.
int16_t ShortInteger(const std::string& word)
{
    const int32_t value = Integer(word);
    if (value < INT16_MIN || value > INT16_MAX)
        throw SyntaxError("\"" + word + "\" is out of range");
    return static_cast<int16_t>(value);
}

// combination "NAME" [current] ["LAYER" hidden|locked|shown ...]: a quoted word names a layer, the
// plain words after it give its flags.
SetupStep CombinationLine(const std::vector<std::string>& words, const std::vector<bool>& quoted)
{
    static const char* const kForm = "combination \"NAME\" [current] [\"LAYER\" hidden|locked|shown ...]";
    Expect(words, 2, 400, kForm);
    SetupStep step;
    step.kind = SetupStep::Kind::Combination;
    step.name = words[1];
    size_t next = 2;
    if (next < words.size() && !quoted[next] && words[next] == "current") {
        step.current = true;
        ++next;
    }
    for (; next < words.size(); ++next) {
        if (quoted[next]) {
            step.layers.push_back(SetupStep::CombinationLayer{words[next], 0});
            continue;
        }
        if (step.layers.empty())
            throw SyntaxError(std::string("expected: ") + kForm);
        if (words[next] == "hidden")
            step.layers.back().flags |= acapi::kLayerHidden;
        else if (words[next] == "locked")
            step.layers.back().flags |= acapi::kLayerLocked;
        else if (words[next] != "shown")
            throw SyntaxError("\"" + words[next] + "\" is no layer state (hidden, locked, shown)");
    }
    return step;
}

std::optional<SetupStep> SetupLine(const std::vector<std::string>& words, const std::vector<bool>& quoted)
{
    const std::string& verb = words[0];
    SetupStep step;
    if (verb == "layer") {
        Expect(words, 2, 5, "layer \"NAME\" [hidden] [locked] [outside]");
        step.kind = SetupStep::Kind::Layer;
        step.name = words[1];
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "hidden")
                step.flags |= acapi::kLayerHidden;
            else if (words[i] == "locked")
                step.flags |= acapi::kLayerLocked;
            else if (words[i] == "outside")
                step.flags |= acapi::kLayerOutsideWorkspace;
            else
                throw SyntaxError("\"" + words[i] + "\" is no layer flag (hidden, locked, outside)");
        }
    } else if (verb == "storey" && words.size() == 3 && words[1] == "go") {
        step.kind = SetupStep::Kind::GoToStorey;
        step.index = ShortInteger(words[2]);
    } else if (verb == "storey") {
        static const char* const kForm = "storey INDEX \"NAME\" LEVEL HEIGHT [id FLOORID] | storey go INDEX";
        Expect(words, 5, 7, kForm);
        step.kind = SetupStep::Kind::Storey;
        step.index = ShortInteger(words[1]);
        step.name = words[2];
        step.level = Real(words[3]);
        step.height = Real(words[4]);
        if (words.size() == 7 && words[5] == "id")
            step.floorId = ShortInteger(words[6]);
        else if (words.size() != 5)
            throw SyntaxError(std::string("expected: ") + kForm);
    } else if (verb == "combination") {
        step = CombinationLine(words, quoted);
    } else if (verb == "lock" || verb == "unlock") {
        Expect(words, 2, 2, verb == "lock" ? "lock GUID" : "unlock GUID");
        step.kind = verb == "lock" ? SetupStep::Kind::Lock : SetupStep::Kind::Unlock;
        step.guid = words[1];
    } else if (verb == "tool") {
        Expect(words, 4, 4, "tool TYPE layer \"NAME\"");
        if (words[2] != "layer")
            throw SyntaxError("expected: tool TYPE layer \"NAME\"");
        step.kind = SetupStep::Kind::ToolLayer;
        step.type = Integer(words[1]);
        step.name = words[3];
    } else if (verb == "library") {
        Expect(words, 2, 3, "library PATH [embedded]");
        step.kind = SetupStep::Kind::Library;
        step.name = words[1];
        if (words.size() == 3 && words[2] != "embedded")
            throw SyntaxError("expected: library PATH [embedded]");
        step.embedded = words.size() == 3;
    } else if (verb == "part") {
        Expect(words, 3, 5, "part TYPE \"PATH\" [ID [PARENT]]");
        step.kind = SetupStep::Kind::Part;
        step.type = Integer(words[1]);
        step.name = words[2];
        step.ownId = words.size() > 3 ? words[3] : std::string();
        step.parentId = words.size() > 4 ? words[4] : std::string();
    } else {
        return std::nullopt;
    }
    return step;
}

// ---- The project's life ----------------------------------------------------------------------------
// The kind of a view the user makes: any but the floor plan and the 3D window.
int32_t ViewKind(const std::string& word)
{
    const int32_t type = sim::DatabaseKindOf(word);
    if (type == 0 || type == acapi::kDatabaseFloorPlan || type == acapi::kDatabase3D)
        throw SyntaxError("\"" + word + "\" is no kind of view: section, detail, elevation, interior-elevation, "
                          "worksheet, layout, master-layout or 3d-document");
    return type;
}

// new | open PATH | save [PATH] | close | send | receive [MODE] "DATA" | libraries |
// place TYPE [GUID] [for GUID] [box X1 Y1 Z1 X2 Y2 Z2] [FIELD=VALUE ...] | place text X Y "CONTENT" |
// place marker section|elevation "NAME" X1 Y1 X2 Y2 ... [levels BASE TOP] | view KIND "NAME" [GUID] |
// window plan|3d|KIND ["NAME"] |
// select GUID... [marquee] | select none | scale N | notes name|city "TEXT" | list | quit; nullopt for
// another verb.
std::optional<ProjectStep> ProjectLine(const std::vector<std::string>& words)
{
    const std::string& verb = words[0];
    ProjectStep step;
    if (verb == "new") {
        Expect(words, 1, 1, "new");
        step.kind = ProjectStep::Kind::New;
    } else if (verb == "open") {
        Expect(words, 2, 2, "open PATH");
        step.kind = ProjectStep::Kind::Open;
        step.path = words[1];
    } else if (verb == "save") {
        Expect(words, 1, 2, "save [PATH]");
        step.kind = ProjectStep::Kind::Save;
        step.path = words.size() == 2 ? words[1] : std::string();
    } else if (verb == "close") {
        Expect(words, 1, 1, "close");
        step.kind = ProjectStep::Kind::Close;
    } else if (verb == "send") {
        Expect(words, 1, 1, "send");
        step.kind = ProjectStep::Kind::Send;
    } else if (verb == "receive") {
        Expect(words, 2, 3, "receive [MODE] \"MODULE DATA\"");
        step.kind = ProjectStep::Kind::Receive;
        if (words.size() == 3)
            step.mode = Integer(words[1]);
        step.data = words.back();
    } else if (verb == "libraries") {
        Expect(words, 1, 1, "libraries");
        step.kind = ProjectStep::Kind::Libraries;
    } else if (verb == "place" && words.size() > 1 && words[1] == "text") {
        Expect(words, 5, 5, "place text X Y \"CONTENT\"");
        step.kind = ProjectStep::Kind::PlaceText;
        step.location = {Real(words[2]), Real(words[3])};
        step.data = words[4];
    } else if (verb == "place" && words.size() > 1 && words[1] == "marker") {
        static const char* const kForm = "place marker section|elevation \"NAME\" X1 Y1 X2 Y2 ... [levels BASE TOP]";
        Expect(words, 8, 64, kForm);
        step.kind = ProjectStep::Kind::PlaceMarker;
        step.type = sim::DatabaseKindOf(words[2]);
        if (step.type != acapi::kDatabaseSection && step.type != acapi::kDatabaseElevation)
            throw SyntaxError(std::string("expected: ") + kForm);
        step.name = words[3];
        size_t end = words.size();
        if (words[end - 3] == "levels") {
            step.levels = {Real(words[end - 2]), Real(words[end - 1])};
            end -= 3;
        }
        if (end < 8 || (end - 4) % 2 != 0)
            throw SyntaxError(std::string("expected: ") + kForm);
        for (size_t i = 4; i < end; i += 2)
            step.line.push_back({Real(words[i]), Real(words[i + 1])});
    } else if (verb == "place") {
        static const char* const kForm = "place TYPE [GUID] [for GUID] [box X1 Y1 Z1 X2 Y2 Z2] [FIELD=VALUE ...]";
        Expect(words, 2, 128, kForm);
        step.kind = ProjectStep::Kind::Place;
        step.type = Integer(words[1]);
        size_t next = 2;
        if (next < words.size() && words[next] != "for" && words[next] != "box" &&
            words[next].find('=') == std::string::npos)
            step.guid = words[next++];
        if (next < words.size() && words[next] == "for") {
            if (next + 1 == words.size())
                throw SyntaxError(std::string("expected: ") + kForm);
            step.parent = words[next + 1];
            next += 2;
        }
        if (next < words.size() && words[next] == "box") {
            if (next + 7 > words.size())
                throw SyntaxError(std::string("expected: ") + kForm);
            std::array<double, 6> box{};
            for (size_t i = 0; i < box.size(); ++i)
                box[i] = Real(words[next + 1 + i]);
            step.box = box;
            next += 7;
        }
        for (; next < words.size(); ++next)
            step.fields.push_back(NamedValue(words[next], kForm));
    } else if (verb == "view") {
        Expect(words, 3, 4, "view KIND \"NAME\" [GUID]");
        step.kind = ProjectStep::Kind::View;
        step.type = ViewKind(words[1]);
        step.name = words[2];
        step.guid = words.size() == 4 ? words[3] : std::string();
    } else if (verb == "window") {
        Expect(words, 2, 3, "window plan | window 3d | window KIND \"NAME\"");
        step.kind = ProjectStep::Kind::Window;
        step.type = sim::DatabaseKindOf(words[1]);
        const bool single = step.type == acapi::kDatabaseFloorPlan || step.type == acapi::kDatabase3D;
        if (step.type == 0 || single != (words.size() == 2))
            throw SyntaxError("expected: window plan | window 3d | window KIND \"NAME\"");
        step.name = words.size() == 3 ? words[2] : std::string();
    } else if (verb == "select") {
        Expect(words, 2, 400, "select GUID... [marquee] | select none");
        step.kind = ProjectStep::Kind::Select;
        if (words[1] != "none" || words.size() != 2) {
            step.guids.assign(words.begin() + 1, words.end());
            if (step.guids.back() == "marquee") {
                step.guids.pop_back();
                step.marquee = true;
            }
            if (step.guids.empty())
                throw SyntaxError("expected: select GUID... [marquee] | select none");
        }
    } else if (verb == "scale") {
        Expect(words, 2, 2, "scale N");
        step.kind = ProjectStep::Kind::Scale;
        step.scale = Real(words[1]);
        if (!(step.scale > 0.0))
            throw SyntaxError("a drawing scale is a positive number");
    } else if (verb == "notes") {
        Expect(words, 3, 3, "notes name|city \"TEXT\"");
        step.kind = ProjectStep::Kind::Notes;
        if (words[1] == "name")
            step.note = acapi::kProjectNoteName;
        else if (words[1] == "city")
            step.note = acapi::kProjectNoteCity;
        else
            throw SyntaxError("expected: notes name|city \"TEXT\"");
        step.name = words[2];
    } else if (verb == "list") {
        Expect(words, 1, 1, "list");
        step.kind = ProjectStep::Kind::List;
    } else if (verb == "quit") {
        Expect(words, 1, 1, "quit");
        step.kind = ProjectStep::Kind::Quit;
    } else {
        return std::nullopt;
    }
    return step;
}

// edit move GUID... DX DY | edit rotate GUID... CX CY ANGLE | edit mirror GUID... X1 Y1 X2 Y2 |
// edit delete GUID... | edit text GUID "TEXT": the numbers are the last words, the elements the words
// between.
standin::ElementEdit EditStep(const std::vector<std::string>& words)
{
    static const char* const kForm = "edit move GUID... DX DY | edit rotate GUID... CX CY ANGLE | "
                                     "edit mirror GUID... X1 Y1 X2 Y2 | edit delete GUID... | edit text GUID \"TEXT\"";
    if (words.size() < 3)
        throw SyntaxError(std::string("expected: ") + kForm);
    standin::ElementEdit edit;
    size_t numbers = 0;
    if (words[1] == "move") {
        edit.kind = standin::ElementEdit::Kind::Move;
        numbers = 2;
    } else if (words[1] == "rotate") {
        edit.kind = standin::ElementEdit::Kind::Rotate;
        numbers = 3;
    } else if (words[1] == "mirror") {
        edit.kind = standin::ElementEdit::Kind::Mirror;
        numbers = 4;
    } else if (words[1] == "delete") {
        edit.kind = standin::ElementEdit::Kind::Delete;
    } else if (words[1] == "text" && words.size() == 4) {
        edit.kind = standin::ElementEdit::Kind::Text;
        edit.guid = words[2];
        edit.text = words[3];
        return edit;
    } else {
        throw SyntaxError(std::string("expected: ") + kForm);
    }
    if (words.size() < 3 + numbers)
        throw SyntaxError(std::string("expected: ") + kForm);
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
    return edit;
}

// Where the line's first byte that is no part of a well-formed UTF-8 character stands (npos: none): an
// overlong form, a surrogate and a code beyond U+10FFFF are none.
size_t FirstNonUtf8Byte(const std::string& line)
{
    size_t i = 0;
    while (i < line.size()) {
        const auto lead = static_cast<unsigned char>(line[i]);
        size_t length = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return i;
        }
        if (i + length > line.size())
            return i;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3Fu);
        }
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string::npos;
}

SessionStep ParseLine(const std::string& line)
{
    std::vector<bool> quoted;
    const std::vector<std::string> words = Words(line, quoted);
    const std::string& verb = words[0];
    SessionStep step;
    if (verb == "command") {
        Expect(words, 3, 64, "command ID VERSION [NAME=VALUE ...] [no-result]");
        CommandStep command;
        command.command = FourCharacters(words[1]);
        command.version = Integer(words[2]);
        for (size_t i = 3; i < words.size(); ++i) {
            if (words[i] == "no-result")
                command.withResult = false;
            else
                command.parameters.push_back(Parameter(words[i], quoted[i]));
        }
        step.action = command;
    } else if (verb == "free") {
        Expect(words, 1, 1, "free");
        step.action = FreeStep{};
    } else if (verb == "menu") {
        Expect(words, 2, 3, "menu MENU ITEM | menu \"TEXT\"");
        standin::MenuChoice choice;
        if (words.size() == 3) {
            choice.menuId = Integer(words[1]);
            choice.item = Integer(words[2]);
        } else {
            choice.text = words[1];
        }
        step.action = standin::Step(choice);
    } else if (verb == "alert") {
        Expect(words, 2, 2, "alert BUTTON");
        step.action = standin::Step(standin::AlertAnswer{Integer(words[1])});
    } else if (verb == "file") {
        Expect(words, 2, 3, "file PATH [FILTER] | file cancel");
        if (words[1] == "cancel" && words.size() == 2)
            step.action = standin::Step(standin::FileChoice::Cancel());
        else
            step.action = standin::Step(standin::FileChoice::Choose(
                words[1], words.size() == 3 ? Integer(words[2]) : standin::FileChoice::kKeepFilter));
    } else if (verb == "dialog") {
        step.action = DialogStep(words);
    } else if (verb == "input") {
        step.action = InputStep(words);
    } else if (verb == "progress-cancel") {
        Expect(words, 2, 2, "progress-cancel QUERIES");
        step.action = standin::Step(standin::ProgressCancel{Integer(words[1])});
    } else if (verb == "edit") {
        step.action = standin::Step(EditStep(words));
    } else if (verb == "settings") {
        Expect(words, 2, 3, "settings layer \"NAME\" | settings close");
        if (words[1] == "close" && words.size() == 2)
            step.action = standin::Step(standin::ToolSettings::Close());
        else if (words[1] == "layer" && words.size() == 3)
            step.action = standin::Step(standin::ToolSettings::ChooseLayer(words[2]));
        else
            throw SyntaxError("expected: settings layer \"NAME\" | settings close");
    } else if (verb == "object") {
        static const char* const kForm = "object accept [FIELD=VALUE ...] [parameters NAME=VALUE ...] | object cancel";
        Expect(words, 2, 128, kForm);
        if (words[1] == "cancel" && words.size() == 2) {
            step.action = standin::Step(standin::ObjectSettings::Cancel());
        } else if (words[1] == "accept") {
            standin::ObjectSettings::Values fields;
            standin::ObjectSettings::Values parameters;
            standin::ObjectSettings::Values* into = &fields;
            for (size_t i = 2; i < words.size(); ++i) {
                if (words[i] == "parameters" && into == &fields) {
                    into = &parameters;
                    continue;
                }
                into->push_back(NamedValue(words[i], kForm));
            }
            step.action = standin::Step(standin::ObjectSettings::Accept(std::move(fields), std::move(parameters)));
        } else {
            throw SyntaxError(std::string("expected: ") + kForm);
        }
    } else if (verb == "annotator") {
        Expect(words, 2, 400, "annotator ANSWER ...");
        std::string error;
        std::optional<std::vector<annotator::Answer>> answers =
            annotator::ParseAnswers(std::vector<std::string>(words.begin() + 1, words.end()), error);
        if (!answers)
            throw SyntaxError(error);
        step.action = AnnotatorStep{std::move(*answers)};
    } else if (verb == "copy") {
        Expect(words, 3, 3, "copy FILE \"WINDOWS-PATH\"");
        step.action = CopyStep{words[1], words[2]};
    } else if (std::optional<SetupStep> setup = SetupLine(words, quoted)) {
        step.action = *setup;
    } else if (std::optional<ProjectStep> project = ProjectLine(words)) {
        step.action = *project;
    } else {
        throw SyntaxError("unknown step \"" + verb + "\"");
    }
    return step;
}

}  // namespace

bool SessionStep::StartsBlock() const
{
    const auto* user = std::get_if<standin::Step>(&action);
    if (user == nullptr)
        return true;
    return std::holds_alternative<standin::MenuChoice>(*user) || std::holds_alternative<standin::ElementEdit>(*user);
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

std::optional<Session> ReadSession(const std::string& path, std::string& error)
{
    // A relative path is looked for in the folder zexhost runs in, which the refusal names.
    std::error_code failed;
    std::string tried = path;
    if (std::filesystem::path(path).is_relative())
        tried += " (looked for in " + std::filesystem::current_path(failed).string() + ")";
    if (std::filesystem::is_directory(path, failed)) {
        error = "cannot read " + tried + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + tried;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A read that stops part way would play the session's first lines as if they were all of it.
    if (in.bad() || text.fail()) {
        error = "cannot read " + tried + " whole";
        return std::nullopt;
    }
    return ParseSession(text.str(), error);
}

}  // namespace zexhost
