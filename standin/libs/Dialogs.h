// The host's dialogs, headless: every open dialog keyed by its id, every item of a dialog keyed by its
// number, with the state the item functions (host/dg/Items.h) and item objects (host/dg/Panel.h) read
// and change, and a log of every such call. The dialogs of the stand-in are made here (by the host's
// dialog functions, or by a test), and the host sends its messages to their callbacks from here.
#pragma once

#include "standin/libs/ListBoxes.h"
#include "host/dg/Image.h"
#include "host/dg/Messages.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin {

enum class ItemKind : uint8_t {
    Button,
    CheckBox,
    RadioButton,
    StaticText,
    TextEdit,
    Picture,
    ListBox,
    PopUp,
    TreeView,
    UserControl,
    Separator,
};

// "button", "check box", ...
const char* ItemKindName(ItemKind kind);

struct ItemRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;

    friend bool operator==(const ItemRect&, const ItemRect&) = default;
};

struct DialogItem {
    ItemKind kind = ItemKind::StaticText;
    ItemRect rect;
    bool visible = true;
    bool enabled = true;
    int16_t font = 0;
    GS::UniString text;
    std::string help;  // the help text the dialog's resources give the item (UTF-8), empty when none
    int32_t value = 0;  // the whole-number value (a check box: 0 or 1)
    DG::Image image;
    int32_t redraws = 0;  // how often the item was asked to redraw
    int32_t hostObjects = 0;  // the item objects (DG::Button ...) made for the item and not yet deleted
    ListBoxState listBox;  // a list box's rows, columns and header
};

// How a dialog was made: by a test (Plain), or by the host's dialog functions (host/dg/Dialog.h).
enum class DialogKind : uint8_t { Plain, Modal, Modeless, Palette };

// "dialog", "modal", "modeless", "palette"
const char* DialogKindName(DialogKind kind);

// A dialog's content on the screen: its top left corner and its size.
struct DialogRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;

    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct HostDialog {
    int16_t id = 0;
    int32_t resourceId = 0;  // the dialog resource it was made from, 0 when none
    std::string title;  // UTF-8
    std::map<int16_t, DialogItem> items;  // by item number, from 1
    int16_t focus = 0;  // the item with the keyboard focus, 0 when none
    int32_t moveGrowDepth = 0;  // open DGBeginMoveGrowItems brackets
    DGDialogCallback callback = nullptr;
    DGUserData userData = 0;

    DialogKind kind = DialogKind::Plain;
    bool visible = false;  // a modeless dialog or palette is shown (a modal one always is)
    bool processing = true;  // messages reach the callback (a palette only after DGBeginProcessEvents)
    bool closing = false;  // message 3 has been sent or is being sent
    // Made by the host's dialog functions and not yet told as open (its first note): what its lists and
    // trees are filled with meanwhile is told after that note.
    bool opening = false;
    DialogRect rect;  // the content on the screen
    DialogRect firstRect;  // where and how large the host first showed it
    int16_t minWidth = 0;
    int16_t minHeight = 0;
    int16_t growType = 0;
    GS::Guid paletteGuid;  // the palette's identifier, null for other kinds
    std::set<std::pair<int16_t, int16_t>> enabledMessages;  // (item, message) asked for by DGEnableMessage
    int32_t redraws = 0;  // how often the whole dialog was redrawn
    uint64_t madeOrder = 0;  // later dialogs have larger numbers
};

// What the user saw of a dialog, in the one order of what the host showed (alerts included, see
// TakeShownSequence): it opened, it was shown or hidden, the user acted in it, it closed.
struct DialogNote {
    uint64_t sequence = 0;
    int16_t dialogId = 0;
    int32_t resourceId = 0;
    std::string text;  // UTF-8, e.g. "opens (modal)", "click item 1: answered 0"
};

// The next number in the one order of what happens in the host: dialogs' notes and alerts take one
// each, and so do the simulated host's log of the module's calls and its notices, so that a transcript
// tells each where it happened.
uint64_t TakeShownSequence();

// A text as the user's dialog steps write it: in double quotes, with \", \\ and \n for a quote, a
// backslash and a line break.
std::string TypedText(const std::string& text);

// One call of the item functions or an item object, in the order made.
struct DialogCall {
    std::string name;  // "DGMoveItem", "DG::CheckBox::Check", ...
    int16_t dialogId = 0;
    int16_t item = 0;  // 0 for a call about the dialog
    std::string detail;  // the other arguments, or the answer of a query
    bool found = true;  // the dialog and the item were there
};

class DialogStore {
public:
    // Forgets every dialog, the log, the notes, the active dialog and what was kept of closed dialogs;
    // ids start again from 1.
    void Reset();

    // A new dialog without items under a new id (never 0, never reused until Reset).
    HostDialog& CreateDialog(int32_t resourceId = 0, const std::string& title = {});
    // Null when there is none of that id.
    HostDialog* FindDialog(int16_t dialogId);
    DialogItem* FindItem(int16_t dialogId, int16_t item);
    // Adds or replaces the item; false when there is no such dialog.
    bool SetItem(int16_t dialogId, int16_t item, const DialogItem& state);
    // The dialog is gone: its id and items answer nothing from now on. When it was the active dialog,
    // the dialog made last of those left that are shown becomes active (none: 0).
    void DeleteDialog(int16_t dialogId);
    // The ids of the dialogs there are, ascending.
    std::vector<int16_t> GetDialogIds() const;

    // Sends the message to the dialog's callback and answers the callback's answer; 0 when the dialog
    // or its callback is missing, when it takes no messages yet (a palette before
    // DGBeginProcessEvents), or when it is closing and the message is not the close message. Logged as
    // "message".
    int16_t SendMessage(int16_t dialogId, int16_t message, int16_t item, DGMessageData data = nullptr);

    // The dialog in front (DGGetActiveWindow), 0 when none.
    int16_t GetActiveDialog() const { return active_; }
    void SetActiveDialog(int16_t dialogId) { active_ = dialogId; }
    // The dialog made last of those shown (a modal dialog always is) comes to the front; none: 0.
    void ActivateLatestShown();

    // The content's place and size of the last closed dialog of the resource; null when none closed.
    const DialogRect* FindKeptRect(int32_t resourceId) const;
    void KeepRect(int32_t resourceId, const DialogRect& rect) { kept_[resourceId] = rect; }

    // What the user saw of the dialogs, in order.
    const std::vector<DialogNote>& GetNotes() const { return notes_; }
    // Adds a note (taking the next shown sequence) and answers its index in the notes. What the lists
    // and trees marked as filled hold is noted first (NoteFilledItems): the user sees it before this;
    // after the first note of a dialog, what its own lists and trees hold.
    size_t Note(const HostDialog& dialog, const std::string& text);
    // Adds to the text of a note made before.
    void AddToNote(size_t index, const std::string& text);

    // The module changed what a list box or a tree view holds (its rows or tree items, or their texts):
    // the next NoteFilledItems tells what it then holds.
    void MarkFilled(int16_t dialogId, int16_t item);
    // The module enables or disables an item: the next NoteFilledItems tells its new state when it
    // differs from the one it had before ("item 2 "View" now enabled"). A dialog that is opening tells
    // the states in its first note instead.
    void SetEnabled(int16_t dialogId, int16_t item, DialogItem& found, bool enabled);
    // The module changed the colour of a tree item (its components before given): the next
    // NoteFilledItems tells the colour it then has when that differs from the one before ("tree items
    // of item 7 now grey: ...").
    void MarkRecoloured(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t red, uint16_t green, uint16_t blue);
    // Notes what each list box and tree view marked since the last call holds now, in the order first
    // marked (the rows of a list box, "rows of item 3: ..."; the items of a tree view indented by depth,
    // "tree items of item 7: ..."), each text as the user's steps name it; one of a dialog gone is passed
    // over, and one of a dialog that is opening waits for the dialog's first note.
    // The host calls it whenever the module hands control back, before it shows the user anything and
    // when a step of the user is over, so that a fill is told once, as a whole, where it happened.
    void NoteFilledItems();

    const std::vector<DialogCall>& GetLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The calls of that name, in order.
    std::vector<DialogCall> GetCalls(const std::string& name) const;
    // For the item functions: records a call.
    void Log(const std::string& name, int16_t dialogId, int16_t item, const std::string& detail, bool found);
    // For the queries: the answer becomes the detail of the call logged last.
    void AnswerLastCall(const std::string& answer);

private:
    std::map<int16_t, HostDialog> dialogs_;
    std::vector<DialogCall> log_;
    std::vector<DialogNote> notes_;
    // The items marked as filled and not yet noted: the dialog's id and the order it was made in (an id
    // is used again after a Reset), and the item.
    struct Filled {
        int16_t dialogId;
        uint64_t madeOrder;
        int16_t item;
    };
    std::vector<Filled> filled_;
    // The items enabled or disabled and the tree items recoloured since the last NoteFilledItems, each
    // with its state before the first change (treeItem 0: an item's enabling).
    struct Changed {
        int16_t dialogId;
        uint64_t madeOrder;
        int16_t item;
        uint32_t treeItem;
        bool wasEnabled;
        uint16_t red;
        uint16_t green;
        uint16_t blue;
    };
    std::vector<Changed> changed_;
    // Marks the change unless its item (or tree item) is marked already.
    void MarkChanged(const Changed& change);
    void NoteChangedStates();
    std::map<int32_t, DialogRect> kept_;
    int16_t lastId_ = 0;
    int16_t active_ = 0;
    uint64_t madeCount_ = 0;
};

// The one store of the host's dialogs.
DialogStore& GetDialogStore();

}  // namespace standin
