// The person in front of the stand-in host. Everything a user would do (pick a file, answer an alert,
// act in a dialog, choose a menu item, give points, cancel a progress window, edit an element) reaches
// the host through the one User installed here. A test installs a ScriptedUser (standin/libs/
// ScriptedUser.h) fed with steps; zexhost feeds one from a session file; with none installed, the
// cautious user answers every interaction the cautious way.
//
// Texts are UTF-8. Paths are Windows paths ("C:\Users\User\report.xml"); a bare name is taken in the
// folder the dialog shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace standin {

// ---- Steps: what the user does ----------------------------------------------------------------------

// In a file dialog (DG::FileDialog, the host's 'SLPD' request): pick a file, or cancel.
struct FileChoice {
    static constexpr int32_t kKeepFilter = -1;

    bool cancel = false;
    std::string path;
    int32_t filter = kKeepFilter;  // the filter picked, 0-based in the order the dialog added them

    static FileChoice Choose(std::string path, int32_t filter = kKeepFilter);
    static FileChoice Cancel();
};

// At an alert: press button n (1-based, in the order the alert shows them).
struct AlertAnswer {
    int32_t button = 1;
};

// In a dialog or palette. A modal dialog asks for its actions while it runs; actions on a modeless
// dialog or palette are top-level steps (User::NextAction) played when the host is idle.
struct DialogAction {
    enum class Kind : uint8_t { SetItemText, ClickItem, SelectListRows, SelectTreeItems, Resize, Close };

    Kind kind = Kind::Close;
    int32_t dialogId = 0;  // the resource id of the dialog meant; 0: whichever dialog asks
    int16_t item = 0;  // the dialog item (1-based, as the host numbers items)
    std::string text;  // SetItemText: the new text
    // SelectListRows: the host rows (1-based) that end up selected; of a pop-up, the one item chosen
    std::vector<int32_t> rows;
    // SelectTreeItems: the tree items selected, each by its text, or by the texts of its parents and its
    // own joined by "/" ("House.pln/Brick wall (Changed)")
    std::vector<std::string> treeItems;
    int16_t width = 0;  // Resize: the size the user drags the dialog's content to
    int16_t height = 0;

    static DialogAction SetItemText(int16_t item, std::string text, int32_t dialogId = 0);
    static DialogAction ClickItem(int16_t item, int32_t dialogId = 0);
    static DialogAction SelectListRows(int16_t item, std::vector<int32_t> rows, int32_t dialogId = 0);
    static DialogAction SelectTreeItems(int16_t item, std::vector<std::string> texts, int32_t dialogId = 0);
    // Drags the dialog's frame so that its content becomes width by height.
    static DialogAction Resize(int16_t width, int16_t height, int32_t dialogId = 0);
    // Closes the dialog through its close box, which a modal dialog takes as Cancel.
    static DialogAction Close(int32_t dialogId = 0);
};

// In the menus the module registered: item n (1-based, separators counted) of the menu built from
// string list menuId; or, when a text is given, the entry of any registered menu that shows that text.
struct MenuChoice {
    int32_t menuId = 0;
    int32_t item = 1;
    std::string text;  // UTF-8, without the entry's "^" control string
};

// A position in model co-ordinates.
struct Coord {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// At an input prompt: give a point (one position), a line (start, end), an arc (centre, start, end)
// or a polygon (its vertices), or cancel. The module gives the start of a line, arc or polygon (and the
// arc's centre) itself: a line or an arc may name just its end, and a polygon names the vertices clicked
// after its start. The rubber-band callback sees the rubber-band positions first, in order (for a
// polygon, before its first click), and then each position clicked: a click lands where the callback
// left the cursor.
struct PointInput {
    enum class Kind : uint8_t { Point, Line, Arc, Polygon };

    Kind kind = Kind::Point;
    bool cancel = false;
    std::vector<Coord> points;
    std::vector<Coord> rubberBand;
    // Polygon: after the first n points are given, the user takes back the last vertex clicked, once for
    // each n listed (ascending; an n may repeat).
    std::vector<uint32_t> takeBacks;

    static PointInput Give(Kind kind, std::vector<Coord> points, std::vector<Coord> rubberBand = {});
    static PointInput Cancel(Kind kind);
};

// While a progress window is open: press its Cancel button once the host has been asked `afterQueries`
// times whether the user cancelled ('CANC'); the query after that many answers "cancelled".
struct ProgressCancel {
    int32_t afterQueries = 0;
};

// In the project: move elements by an offset, turn them about a point, mirror them about a line,
// delete them, or write other characters into a text (its style runs kept), so that the module's
// notifications fire. A move, a turn, a mirror or a deletion takes the element `guid` and the `others`
// together, as one operation of the user.
struct ElementEdit {
    enum class Kind : uint8_t { Move, Delete, Text, Rotate, Mirror };

    Kind kind = Kind::Move;
    std::string guid;  // the element's identifier in its text form
    Coord offset;  // Move: the offset; Rotate: the centre (x, y); Mirror: a point of the axis (x, y)
    std::string text{};  // Text only: the new characters (UTF-8)
    std::vector<std::string> others{};  // the further elements of the operation, in order
    double angle = 0.0;  // Rotate: degrees, counter-clockwise
    Coord axisEnd{};  // Mirror: the axis's other point (x, y)

    // Every element the operation takes: `guid`, then the others.
    std::vector<std::string> GetGuids() const;
};

// In a tool's default-settings dialog: choose the tool's default layer (by its name, UTF-8), or close
// the dialog leaving the settings as they were.
struct ToolSettings {
    std::optional<std::string> layer;  // nullopt: close unchanged

    static ToolSettings ChooseLayer(std::string name);
    static ToolSettings Close();
};

// In the host's settings dialog of an object or a lamp: change fields of its record (by the names the
// host gives them, standin/sim/ModelElements.h) and values of its parameters (by name; a number or a
// text), then accept; or cancel.
struct ObjectSettings {
    using Values = std::vector<std::pair<std::string, std::string>>;  // name, value as text (UTF-8)

    bool cancel = true;
    Values fields;
    Values parameters;

    static ObjectSettings Accept(Values fields, Values parameters = {});
    static ObjectSettings Cancel();
};

using Step = std::variant<FileChoice, AlertAnswer, DialogAction, MenuChoice, PointInput, ProgressCancel, ElementEdit,
                          ToolSettings, ObjectSettings>;

// "file choice", "alert answer", ... for logs and failure messages.
const char* StepKindName(const Step& step);
// The step in one line of text, e.g. "file choice C:\a.xml (filter 1)".
std::string Describe(const Step& step);

// ---- Interactions: what the host asks -----------------------------------------------------------

struct FileRequest {
    enum class Kind : uint8_t { Open, Save };

    Kind kind = Kind::Open;
    std::string title;
    std::string folder;  // where the dialog starts, empty when anywhere
    std::vector<std::string> filters;  // the filter texts in the order added
    int32_t selectedFilter = 0;  // 0-based, as the dialog opens
};

struct AlertRequest {
    int16_t kind = 0;
    std::string title;
    std::string message;  // the large text
    std::string detail;  // the small text under it, empty when none
    std::vector<std::string> buttons;  // the texts of the buttons shown, in order
};

struct DialogRequest {
    int32_t dialogId = 0;
    std::string title;
    bool modal = true;
};

struct InputRequest {
    PointInput::Kind kind = PointInput::Kind::Point;
    std::string prompt;
};

struct ProgressRequest {
    std::string title;
};

struct ToolSettingsRequest {
    int32_t type = 0;  // the tool's element type
    uint32_t variation = 0;
};

struct ObjectSettingsRequest {
    int32_t type = 0;  // 6 for an object, 7 for a lamp
    std::string part;  // the library part's name (UTF-8); empty when the library has none of its index
};

// ---- The user ---------------------------------------------------------------------------------------

// The button an alert was left by, and whether the user pressed it (false: nobody answered, and the
// host took the cautious answer).
struct AlertReply {
    int32_t button = 1;
    bool answered = true;
};

class User {
public:
    virtual ~User() = default;

    // A file dialog is open. Cautious answer: cancel.
    virtual FileChoice ChooseFile(const FileRequest& request) = 0;
    // An alert is shown; the answer is a button number within the alert's buttons. Cautious answer: the
    // button named "Cancel" when there is one, else the last button when there are several (Cancel of a
    // confirmation), else the only one.
    virtual int32_t AnswerAlert(const AlertRequest& request) = 0;
    // The same answer, telling whether the user gave it; a user that always answers needs nothing more.
    virtual AlertReply ReplyToAlert(const AlertRequest& request) { return AlertReply{AnswerAlert(request), true}; }
    // A modal dialog runs and waits for the user's next action. Cautious answer: close (Cancel).
    virtual DialogAction ActInDialog(const DialogRequest& request) = 0;
    // An input prompt waits. Cautious answer: cancel.
    virtual PointInput GiveInput(const InputRequest& request) = 0;
    // A tool's default-settings dialog is open. Cautious answer: close it unchanged.
    virtual ToolSettings SetToolSettings(const ToolSettingsRequest& request) = 0;
    // An object's settings dialog is open. Cautious answer: cancel.
    virtual ObjectSettings EditObjectSettings(const ObjectSettingsRequest& request) = 0;
    // A progress window opens: the number of cancel queries after which the user cancels, or
    // nullopt when the user lets it run (no interaction: letting it run is no choice).
    virtual std::optional<int32_t> WatchProgress(const ProgressRequest& request) = 0;
    // The host is idle: the user's next own action (a menu choice, an action on a modeless dialog or
    // palette, an element edit), or nullopt when the user has nothing more to do.
    virtual std::optional<Step> NextAction() = 0;
    // The host could not carry out the user's answer (a file to open that does not exist, a dialog
    // item that is not there); the interaction then ends the cautious way.
    virtual void Misstep(const std::string& what) = 0;
};

// The user the host asks: the installed one, or the cautious user when none is installed.
User& GetUser();
// Installs the user the host asks from now on (not owned; it must outlive its installation); null
// puts the cautious user back. Answers the user installed before (null: the cautious one).
User* InstallUser(User* user);

}  // namespace standin
