/*
 * Builds the steps of a scripted user, puts them into words, and holds the user whom the host
 * asks. The factory functions each start from a default-made step and set only the fields their
 * kind needs; Describe relies on this when it prints a field only if it is filled. StepKindName
 * and Describe both dispatch on the type a Step holds, and Describe begins with the name the
 * former gives. GetUser falls back to one shared user without a script while none is installed.
 */
#include "standin/libs/User.h"

#include "standin/libs/ScriptedUser.h"

#include <sstream>
#include <utility>

namespace standin {
namespace {

User* gInstalled = nullptr;

// Answers every interaction the cautious way and keeps a log of them.
ScriptedUser& CautiousUser()
{
    // Not strict, so an interaction without an answer is logged but does not become a problem. The
    // static pointer is set at the first call and the object is left alive, so code that runs
    // during the program's exit can still ask it.
    static ScriptedUser* user = new ScriptedUser(false);  // never destroyed: asked until the end
    return *user;
}

// Joins several lambdas into one callable for std::visit: the using declaration brings every
// operator() into one overload set, and the type held picks among them. std::visit needs a match
// for each alternative, so a new kind of step does not compile until both visits below handle it.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets the compiler work out the lambda types from the braces, which C++17 cannot do for an
// aggregate without this guide.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

const char* InputKindName(PointInput::Kind kind)
{
    switch (kind) {
    case PointInput::Kind::Point:
        return "point";
    case PointInput::Kind::Line:
        return "line";
    case PointInput::Kind::Arc:
        return "arc";
    case PointInput::Kind::Polygon:
        return "polygon";
    }
    // Reached only by a value outside the listed kinds; without a default case the compiler can
    // warn of a kind left out of the switch.
    return "?";
}

const char* DialogActionName(DialogAction::Kind kind)
{
    switch (kind) {
    case DialogAction::Kind::SetItemText:
        return "set text of item";
    case DialogAction::Kind::ClickItem:
        return "click item";
    case DialogAction::Kind::SelectListRows:
        return "select rows of item";
    case DialogAction::Kind::SelectTreeItems:
        return "select tree items of item";
    case DialogAction::Kind::Resize:
        return "resize to";
    case DialogAction::Kind::Close:
        return "close";
    }
    return "?";
}

}  // namespace

FileChoice FileChoice::Choose(std::string path, int32_t filter)
{
    FileChoice choice;
    choice.path = std::move(path);
    choice.filter = filter;
    return choice;
}

// Leaves path and filter at their defaults; Describe prints " cancel" in place of the path.
FileChoice FileChoice::Cancel()
{
    FileChoice choice;
    choice.cancel = true;
    return choice;
}

// A dialogId of 0 names no particular dialog, and Describe then leaves out the " in dialog" part.
// The same holds for the other dialog actions.
DialogAction DialogAction::SetItemText(int16_t item, std::string text, int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::SetItemText;
    action.item = item;
    action.text = std::move(text);
    action.dialogId = dialogId;
    return action;
}

DialogAction DialogAction::ClickItem(int16_t item, int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::ClickItem;
    action.item = item;
    action.dialogId = dialogId;
    return action;
}

DialogAction DialogAction::SelectListRows(int16_t item, std::vector<int32_t> rows, int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::SelectListRows;
    action.item = item;
    action.rows = std::move(rows);
    action.dialogId = dialogId;
    return action;
}

DialogAction DialogAction::SelectTreeItems(int16_t item, std::vector<std::string> texts, int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::SelectTreeItems;
    action.item = item;
    action.treeItems = std::move(texts);
    action.dialogId = dialogId;
    return action;
}

// Uses width and height and leaves item unset, which is why Describe prints "resize to 400 x 300"
// without an item number.
DialogAction DialogAction::Resize(int16_t width, int16_t height, int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::Resize;
    action.width = width;
    action.height = height;
    action.dialogId = dialogId;
    return action;
}

DialogAction DialogAction::Close(int32_t dialogId)
{
    DialogAction action;
    action.kind = Kind::Close;
    action.dialogId = dialogId;
    return action;
}

PointInput PointInput::Give(Kind kind, std::vector<Coord> points, std::vector<Coord> rubberBand)
{
    PointInput input;
    input.kind = kind;
    input.points = std::move(points);
    input.rubberBand = std::move(rubberBand);
    return input;
}

// Keeps the kind though no points are given, so a cancelled line input still reads "input line
// cancel".
PointInput PointInput::Cancel(Kind kind)
{
    PointInput input;
    input.kind = kind;
    input.cancel = true;
    return input;
}

// The edit's own guid comes first, then the others in their order: A with others B and C gives A,
// B, C. The result has at least one entry, even when guid is empty.
std::vector<std::string> ElementEdit::GetGuids() const
{
    std::vector<std::string> guids{guid};
    guids.insert(guids.end(), others.begin(), others.end());
    return guids;
}

// Setting layer is what tells this step from Close: an empty name still counts as a chosen layer,
// because Describe tests whether layer is set and not whether its text is empty.
ToolSettings ToolSettings::ChooseLayer(std::string name)
{
    ToolSettings settings;
    settings.layer = std::move(name);
    return settings;
}

ToolSettings ToolSettings::Close() { return ToolSettings{}; }

ObjectSettings ObjectSettings::Accept(Values fields, Values parameters)
{
    ObjectSettings settings;
    // Must be cleared here, since a default-made ObjectSettings is already a cancel, as Cancel
    // below shows.
    settings.cancel = false;
    settings.fields = std::move(fields);
    settings.parameters = std::move(parameters);
    return settings;
}

ObjectSettings ObjectSettings::Cancel() { return ObjectSettings{}; }

const char* StepKindName(const Step& step)
{
    return std::visit(Overloaded{
                          [](const FileChoice&) { return "file choice"; },
                          [](const AlertAnswer&) { return "alert answer"; },
                          [](const DialogAction&) { return "dialog action"; },
                          [](const MenuChoice&) { return "menu choice"; },
                          [](const PointInput&) { return "input"; },
                          [](const ProgressCancel&) { return "progress cancel"; },
                          [](const ElementEdit&) { return "element edit"; },
                          [](const ToolSettings&) { return "tool settings"; },
                          [](const ObjectSettings&) { return "object settings"; },
                      },
                      step);
}

// The result is one run of text that starts with the kind, such as "alert answer button 2" or
// "progress cancel after 1 query". Texts go in as they are, without escapes, and floating-point
// values have the stream's default six significant digits, so it is meant for reading and not for
// getting exact values back.
std::string Describe(const Step& step)
{
    std::ostringstream out;
    out << StepKindName(step);
    std::visit(Overloaded{
                   [&out](const FileChoice& choice) {
                       if (choice.cancel)
                           out << " cancel";
                       else
                           out << ' ' << choice.path;
                       if (choice.filter != FileChoice::kKeepFilter)
                           out << " (filter " << choice.filter << ')';
                   },
                   [&out](const AlertAnswer& answer) { out << " button " << answer.button; },
                   [&out](const DialogAction& action) {
                       // The verb ends where its object follows: "set text of item 5", "resize to
                       // 400 x 300". Close has no object, so neither branch below prints a number
                       // for it.
                       out << ' ' << DialogActionName(action.kind);
                       if (action.kind == DialogAction::Kind::Resize)
                           out << ' ' << action.width << " x " << action.height;
                       else if (action.kind != DialogAction::Kind::Close)
                           out << ' ' << action.item;
                       if (action.kind == DialogAction::Kind::SetItemText)
                           out << " \"" << action.text << '"';
                       // No test of the kind is needed for rows and treeItems: the factories fill
                       // each for one kind of action only, and an empty list prints nothing.
                       for (int32_t row : action.rows)
                           out << ' ' << row;
                       for (const std::string& text : action.treeItems)
                           out << " \"" << text << '"';
                       if (action.dialogId != 0)
                           out << " in dialog " << action.dialogId;
                   },
                   [&out](const MenuChoice& choice) {
                       // A menu choice is told by its text when it has one, and by its menu and
                       // item numbers otherwise.
                       if (choice.text.empty())
                           out << " menu " << choice.menuId << " item " << choice.item;
                       else
                           out << " \"" << choice.text << '"';
                   },
                   [&out](const PointInput& input) {
                       out << ' ' << InputKindName(input.kind);
                       if (input.cancel)
                           out << " cancel";
                       // An entry of takeBacks is the number of points given before the user steps
                       // back. With points P, Q and takeBacks 1, 1 the text is P, back, back, Q. A
                       // single index walks the list alongside the points, so the entries must be
                       // in ascending order.
                       size_t takeBack = 0;
                       // Runs one past the last point, so that a step back after all the points is
                       // shown too; the test before printing a point keeps that extra round from
                       // reading beyond the end.
                       for (size_t i = 0; i <= input.points.size(); ++i) {
                           for (; takeBack < input.takeBacks.size() && input.takeBacks[takeBack] == i; ++takeBack)
                               out << " back";
                           if (i < input.points.size())
                               out << " (" << input.points[i].x << ", " << input.points[i].y << ", "
                                   << input.points[i].z << ')';
                       }
                       if (!input.rubberBand.empty())
                           out << " passing";
                       for (const Coord& point : input.rubberBand)
                           out << " (" << point.x << ", " << point.y << ", " << point.z << ')';
                   },
                   [&out](const ProgressCancel& cancel) {
                       out << " after " << cancel.afterQueries << (cancel.afterQueries == 1 ? " query" : " queries");
                   },
                   [&out](const ElementEdit& edit) {
                       // The last arm stands for the Text kind, so a new kind of edit needs an arm
                       // of its own here or it would read as " text of ".
                       out << (edit.kind == ElementEdit::Kind::Move     ? " move "
                               : edit.kind == ElementEdit::Kind::Delete ? " delete "
                               : edit.kind == ElementEdit::Kind::Rotate ? " rotate "
                               : edit.kind == ElementEdit::Kind::Mirror ? " mirror "
                                                                        : " text of ")
                           << edit.guid;
                       for (const std::string& other : edit.others)
                           out << ' ' << other;
                       // The same offset field serves three kinds: the displacement of a move, the
                       // centre of a rotation and the first point of a mirror axis. Only a move
                       // prints z; the other two are told in the plane, as in "rotate A about (1,
                       // 2) by 90 degrees".
                       if (edit.kind == ElementEdit::Kind::Move)
                           out << " by (" << edit.offset.x << ", " << edit.offset.y << ", " << edit.offset.z << ')';
                       if (edit.kind == ElementEdit::Kind::Rotate)
                           out << " about (" << edit.offset.x << ", " << edit.offset.y << ") by " << edit.angle
                               << " degrees";
                       if (edit.kind == ElementEdit::Kind::Mirror)
                           out << " about (" << edit.offset.x << ", " << edit.offset.y << ") to (" << edit.axisEnd.x
                               << ", " << edit.axisEnd.y << ')';
                       if (edit.kind == ElementEdit::Kind::Text)
                           out << " to \"" << edit.text << '"';
                   },
                   [&out](const ToolSettings& settings) {
                       if (settings.layer)
                           out << " layer \"" << *settings.layer << '"';
                       else
                           out << " close";
                   },
                   [&out](const ObjectSettings& settings) {
                       if (settings.cancel) {
                           out << " cancel";
                           // Leaves only this lambda; the text gathered so far is still returned
                           // below.
                           return;
                       }
                       out << " accept";
                       for (const auto& [name, value] : settings.fields)
                           out << ' ' << name << '=' << value;
                       // The heading separates the two lists, whose entries look alike: "accept
                       // a=1 parameters b=2".
                       if (!settings.parameters.empty())
                           out << " parameters";
                       for (const auto& [name, value] : settings.parameters)
                           out << ' ' << name << '=' << value;
                   },
               },
               step);
    return out.str();
}

User& GetUser() { return gInstalled != nullptr ? *gInstalled : CautiousUser(); }

// Answers null when none was installed, and passing that null back brings the cautious user in
// again. A caller that installs a user for a while should hand the answer back afterwards, so that
// nested installations unwind in order. The pointer is only kept, never deleted, so the user must
// outlive its installation.
User* InstallUser(User* user)
{
    User* previous = gInstalled;
    gInstalled = user;
    return previous;
}

}  // namespace standin
