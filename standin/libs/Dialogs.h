// The host's dialogs, headless: every open dialog keyed by its id, every item of a dialog keyed by its
// number, with the state the item functions (host/dg/Items.h) and item objects (host/dg/Panel.h) read
// and change, and a log of every such call. The dialogs of the stand-in are made here (by the host's
// dialog functions, or by a test), and the host sends its messages to their callbacks from here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/dg/Image.h"
#include "host/dg/Messages.h"
#include "host/gs/UniString.h"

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
    int32_t value = 0;  // the whole-number value (a check box: 0 or 1)
    DG::Image image;
    int32_t redraws = 0;  // how often the item was asked to redraw
    int32_t hostObjects = 0;  // the item objects (DG::Button ...) made for the item and not yet deleted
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
};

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
    // Forgets every dialog and the log; ids start again from 1.
    void Reset();

    // A new dialog without items under a new id (never 0, never reused until Reset).
    HostDialog& CreateDialog(int32_t resourceId = 0, const std::string& title = {});
    // Null when there is none of that id.
    HostDialog* FindDialog(int16_t dialogId);
    DialogItem* FindItem(int16_t dialogId, int16_t item);
    // Adds or replaces the item; false when there is no such dialog.
    bool SetItem(int16_t dialogId, int16_t item, const DialogItem& state);
    // The dialog is gone: its id and items answer nothing from now on.
    void DeleteDialog(int16_t dialogId);
    // The ids of the dialogs there are, ascending.
    std::vector<int16_t> GetDialogIds() const;

    // Sends the message to the dialog's callback and answers the callback's answer; 0 when the dialog
    // or its callback is missing. Logged as "message".
    int16_t SendMessage(int16_t dialogId, int16_t message, int16_t item, DGMessageData data = nullptr);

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
    int16_t lastId_ = 0;
};

// The one store of the host's dialogs.
DialogStore& GetDialogStore();

}  // namespace standin
