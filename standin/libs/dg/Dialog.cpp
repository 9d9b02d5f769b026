// DG's dialogs over the stand-in's dialog store: dialogs made from the module's dialog resources, the
// modal loop that asks the user for actions, and the sizes, positions and titles of dialogs.

#include "host/dg/Dialog.h"

#include "standin/libs/DialogActions.h"
#include "standin/libs/DialogResource.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/User.h"
#include "standin/libs/io/HostPath.h"

#include <optional>
#include <string>

namespace {

using standin::DialogKind;
using standin::DialogRect;
using standin::HostDialog;

constexpr int16_t kMonitorWidth = 1920;
constexpr int16_t kMonitorHeight = 1080;
// The frame around a dialog's content: its sides and bottom, and the title bar above.
constexpr int16_t kFrameSide = 8;
constexpr int16_t kTitleBar = 30;
constexpr int16_t kFrameWidth = 2 * kFrameSide;
// There is no title bar at the bottom, so the height adds 30 + 8 = 38 while the width adds 16: a
// content of 400 by 300 has a frame of 416 by 338.
constexpr int16_t kFrameHeight = kTitleBar + kFrameSide;

standin::DialogStore& Store() { return standin::GetDialogStore(); }

std::string Pair(int32_t a, int32_t b) { return std::to_string(a) + " " + std::to_string(b); }

// The dialog, with the call logged; null when there is none of that id.
HostDialog* Reach(const char* name, int16_t dialogId, const std::string& detail = {})
{
    HostDialog* found = Store().FindDialog(dialogId);
    // A call with an unknown id is logged too, marked as not found, before the caller turns back.
    Store().Log(name, dialogId, 0, detail, found != nullptr);
    return found;
}

// The text goes to the call logged last, so it has to be given before anything else that may log a
// call, such as a message to the module's callback.
void Answer(const std::string& answer) { Store().AnswerLastCall(answer); }

// Showing, hiding and activating check this, so those calls leave a modal dialog as it is.
bool IsModeless(const HostDialog& dialog)
{
    return dialog.kind == DialogKind::Modeless || dialog.kind == DialogKind::Palette;
}

// Takes a 32-bit value, so that a sum outside the 16-bit range stops at the nearest limit instead
// of wrapping round to the other side.
int16_t Clamp(int32_t value) { return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value); }

// A new dialog of the resource, with its items, at the host's first place: centred on the monitor.
HostDialog& Make(const standin::DialogResource& resource, DialogKind kind, DGDialogCallback callback,
                 DGUserData userData)
{
    HostDialog& dialog = Store().CreateDialog(resource.id, resource.title);
    dialog.kind = kind;
    dialog.opening = true;
    dialog.callback = callback;
    dialog.userData = userData;
    // A content of 400 by 300 lands at (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390. The
    // frame is not counted, and a content wider than the monitor gets a negative left.
    dialog.rect = DialogRect{static_cast<int16_t>((kMonitorWidth - resource.width) / 2),
                             static_cast<int16_t>((kMonitorHeight - resource.height) / 2), resource.width,
                             resource.height};
    // Answers for the kept rectangle as long as the store has none for this resource.
    dialog.firstRect = dialog.rect;
    dialog.minWidth = resource.minWidth;
    dialog.minHeight = resource.minHeight;
    dialog.growType = resource.growType;
    int16_t number = 0;
    for (const standin::DialogResourceItem& item : resource.items) {
        standin::DialogItem state;
        state.kind = item.kind;
        state.rect = item.rect;
        state.value = item.value;
        state.text = standin::FromUtf8(item.text);
        state.help = item.help;
        // The number is raised before use, so the first item of the resource becomes item 1, as
        // the module numbers them.
        dialog.items[++number] = state;
    }
    return dialog;
}

void NoteOpened(int16_t dialogId)
{
    // Callers send the init message first, so the note shows the items as the callback left them.
    // The dialog is looked up afresh because that callback may have closed it.
    if (HostDialog* dialog = Store().FindDialog(dialogId); dialog != nullptr)
        Store().Note(*dialog, std::string("opens (") + standin::DialogKindName(dialog->kind) + ") \"" +
                                  dialog->title + "\": " + standin::DescribeItems(*dialog));
}

// The dialog's rectangle of a size or position kind: the content, the frame around it, or what the
// host kept of the resource's last dialog.
DialogRect RectOfKind(const HostDialog& dialog, int16_t kind)
{
    // Grows the content by the frame on each side: a content at (760, 390) of 400 by 300 gives a
    // frame at (752, 360) of 416 by 338.
    if (kind == DG::kFrameRect)
        return DialogRect{static_cast<int16_t>(dialog.rect.left - kFrameSide),
                          static_cast<int16_t>(dialog.rect.top - kTitleBar),
                          static_cast<int16_t>(dialog.rect.width + kFrameWidth),
                          static_cast<int16_t>(dialog.rect.height + kFrameHeight)};
    if (kind == DG::kKeptRect) {
        // Kept rectangles go by resource id, not dialog id, since they outlast the dialog they
        // came from and serve the next one made of the same resource.
        const DialogRect* kept = Store().FindKeptRect(dialog.resourceId);
        return kept != nullptr ? *kept : dialog.firstRect;
    }
    return dialog.rect;
}

// The content's new size, not below the minimum, placed so that the fix point stays where it was.
DialogRect Resized(const DialogRect& rect, int16_t width, int16_t height, int16_t minWidth, int16_t minHeight,
                   int16_t fixPoint)
{
    DialogRect result = rect;
    result.width = width < minWidth ? minWidth : width;
    result.height = height < minHeight ? minHeight : height;
    int32_t column = 0;
    int32_t row = 0;
    // The fix points run row by row from 1 at the top left to 9 at the bottom right, so 6 gives
    // column 2 and row 1. A number outside 1 to 9 leaves both at 0, which holds the top left
    // corner.
    if (fixPoint >= 1 && fixPoint <= 9) {
        column = (fixPoint - 1) % 3;
        row = (fixPoint - 1) / 3;
    }
    // Column 0 keeps the left edge, 1 the middle and 2 the right edge. Growing from 400 to 500 at
    // left 760 gives 760, 710 or 660; in the last case the right edge stays at 1160. The size used
    // is the one already raised to the minimum, so the fix point holds even when the request was
    // too small.
    result.left = Clamp(rect.left + (rect.width - result.width) * column / 2);
    result.top = Clamp(rect.top + (rect.height - result.height) * row / 2);
    return result;
}

}  // namespace

int16_t DGModalDialog(HMODULE dialogModule, int16_t resourceId, HMODULE, DGDialogCallback callback,
                      DGUserData userData)
{
    std::optional<standin::DialogResource> resource = standin::ReadDialogResource(dialogModule, resourceId);
    Store().Log("DGModalDialog", 0, 0, std::to_string(resourceId), resource.has_value());
    // Nothing has been created yet, so a missing resource or callback needs no clean-up. The
    // failed read is already in the log.
    if (!resource || callback == nullptr)
        return 0;
    HostDialog& made = Make(*resource, DialogKind::Modal, callback, userData);
    // From here on the dialog is reached through its id: each message runs the module's code,
    // which may delete the dialog and leave the reference dangling.
    const int16_t id = made.id;
    made.visible = true;
    // The dialog is visible and active before the init message, so a callback that asks for the
    // active window during init gets this one.
    Store().SetActiveDialog(id);
    Store().SendMessage(id, kDGMsgInit, 0);
    NoteOpened(id);
    int16_t result = 0;
    // Every round takes one of the user's actions; an action the host cannot carry out, and every
    // interaction the user has no step for, ends in the close box, which always ends the dialog.
    for (;;) {
        // The action of the round before may have removed the dialog. Then there is nothing left
        // to close or keep, and the call answers 0 without a close message.
        HostDialog* dialog = Store().FindDialog(id);
        if (dialog == nullptr)
            return 0;
        standin::DialogRequest request;
        // The user's steps name dialogs by resource id, so the request carries that and not the id
        // the store gave out.
        request.dialogId = dialog->resourceId;
        request.title = dialog->title;
        request.modal = true;
        standin::DialogAction action = standin::GetUser().ActInDialog(request);
        standin::ActionOutcome outcome = standin::ActInDialog(id, action);
        if (!outcome.carriedOut)
            outcome = standin::ActInDialog(id, standin::DialogAction::Close(resourceId));
        if (outcome.ends) {
            result = outcome.answer;
            break;
        }
    }
    if (HostDialog* dialog = Store().FindDialog(id); dialog != nullptr) {
        // Marked as closing before the message goes out, so the mark is already set while the
        // callback handles the close. The result is settled by now and the message cannot change
        // it.
        dialog->closing = true;
        Store().SendMessage(id, kDGMsgClose, 0);
    }
    // Looked up again, since the close callback may have deleted the dialog. The rectangle is kept
    // and the note written before DeleteDialog, as both read the dialog.
    if (HostDialog* dialog = Store().FindDialog(id); dialog != nullptr) {
        Store().KeepRect(dialog->resourceId, dialog->rect);
        Store().Note(*dialog, "closes: " + std::to_string(result));
        Store().DeleteDialog(id);
    }
    return result;
}

int16_t DGModelessInit(HMODULE dialogModule, int16_t resourceId, HMODULE, DGDialogCallback callback,
                       DGUserData userData, int16_t flags)
{
    std::optional<standin::DialogResource> resource = standin::ReadDialogResource(dialogModule, resourceId);
    Store().Log("DGModelessInit", 0, 0, Pair(resourceId, flags), resource.has_value());
    if (!resource)
        return 0;
    const int16_t id = Make(*resource, DialogKind::Modeless, callback, userData).id;
    // Given before the init message: calls the callback makes would be logged after this one, and
    // the answer would then land on the wrong entry.
    Answer(std::to_string(id));
    Store().SendMessage(id, kDGMsgInit, 0);
    // The dialog is not marked visible here; that is left to DGShowModelessDialog, which the
    // callback may already have called during init.
    NoteOpened(id);
    return id;
}

int16_t DGCreateDockablePalette(HMODULE dialogModule, int16_t resourceId, HMODULE, DGDialogCallback callback,
                                DGUserData userData, const GS::Guid& guid)
{
    std::optional<standin::DialogResource> resource = standin::ReadDialogResource(dialogModule, resourceId);
    // One more than the text length, for the closing zero.
    char text[GS::Guid::kTextLength + 1] = {};
    guid.ConvertToString(text);
    Store().Log("DGCreateDockablePalette", 0, 0, std::to_string(resourceId) + " " + text, resource.has_value());
    if (!resource)
        return 0;
    HostDialog& palette = Make(*resource, DialogKind::Palette, callback, userData);
    palette.paletteGuid = guid;
    // Unlike DGModelessInit, this sends no init message. The palette waits with its id given out
    // until DGBeginProcessEvents is called for it.
    palette.processing = false;
    Answer(std::to_string(palette.id));
    return palette.id;
}

void DGBeginProcessEvents(int16_t dialogId)
{
    HostDialog* dialog = Reach("DGBeginProcessEvents", dialogId);
    // Lets the init message through once; a further call for the same palette is only logged.
    if (dialog == nullptr || dialog->processing)
        return;
    // Set before the message, so that a callback that calls DGBeginProcessEvents again while
    // handling init returns at the check above instead of starting a second init.
    dialog->processing = true;
    Store().SendMessage(dialogId, kDGMsgInit, 0);
    NoteOpened(dialogId);
}

void DGModelessClose(int16_t dialogId)
{
    // Called for the log entry alone; the closing itself works from the id.
    Reach("DGModelessClose", dialogId);
    standin::CloseModelessDialog(dialogId);
}

void DGShowModelessDialog(int16_t dialogId, uint16_t position)
{
    HostDialog* dialog = Reach("DGShowModelessDialog", dialogId, std::to_string(position));
    // A dialog already shown gets no second "shown" note, and the position asked for appears only
    // in the log.
    if (dialog == nullptr || !IsModeless(*dialog) || dialog->visible)
        return;
    dialog->visible = true;
    Store().Note(*dialog, "shown");
}

void DGHideModelessDialog(int16_t dialogId)
{
    HostDialog* dialog = Reach("DGHideModelessDialog", dialogId);
    if (dialog == nullptr || !IsModeless(*dialog) || !dialog->visible)
        return;
    dialog->visible = false;
    Store().Note(*dialog, "hidden");
    // The dialog is marked hidden before this, or the store could still count it as shown when it
    // picks the next active one. Hiding a dialog that is not active leaves the active one alone.
    if (Store().GetActiveDialog() == dialogId)
        Store().ActivateLatestShown();
}

bool DGIsModelessDialogVisible(int16_t dialogId)
{
    HostDialog* dialog = Reach("DGIsModelessDialogVisible", dialogId);
    // An unknown id and a modal dialog both answer false, even while the modal dialog is on
    // screen.
    bool visible = dialog != nullptr && IsModeless(*dialog) && dialog->visible;
    Answer(visible ? "true" : "false");
    return visible;
}

void DGActivateModelessDialog(int16_t dialogId)
{
    HostDialog* dialog = Reach("DGActivateModelessDialog", dialogId);
    // A hidden window cannot come to the front.
    if (dialog != nullptr && IsModeless(*dialog) && dialog->visible)
        Store().SetActiveDialog(dialogId);
}

bool DGGetDialogSize(HMODULE dialogModule, int16_t dialogId, int16_t sizeKind, int16_t* width, int16_t* height)
{
    HostDialog* dialog = Reach("DGGetDialogSize", dialogId, std::to_string(sizeKind));
    DialogRect rect;
    bool found = true;
    if (dialog != nullptr) {
        // An open dialog with this id comes first; otherwise the same number is read as a resource
        // id, so the module can ask for a size before it makes the dialog.
        rect = RectOfKind(*dialog, sizeKind);
    } else if (auto resource = standin::ReadDialogResource(dialogModule, dialogId); resource.has_value()) {
        // No dialog means no rectangle to take the frame from, so it is added here: 400 by 300
        // becomes 416 by 338. Any other kind gets the size written in the resource.
        rect.width = static_cast<int16_t>(resource->width + (sizeKind == DG::kFrameRect ? kFrameWidth : 0));
        rect.height = static_cast<int16_t>(resource->height + (sizeKind == DG::kFrameRect ? kFrameHeight : 0));
    } else {
        found = false;
    }
    Answer(Pair(rect.width, rect.height));
    if (width != nullptr)
        *width = rect.width;
    if (height != nullptr)
        *height = rect.height;
    return found;
}

bool DGGetDialogMinSize(HMODULE dialogModule, int16_t dialogId, int16_t sizeKind, int16_t* width, int16_t* height)
{
    HostDialog* dialog = Reach("DGGetDialogMinSize", dialogId, std::to_string(sizeKind));
    int16_t w = 0;
    int16_t h = 0;
    bool found = true;
    if (dialog != nullptr) {
        w = dialog->minWidth;
        h = dialog->minHeight;
    } else if (auto resource = standin::ReadDialogResource(dialogModule, dialogId); resource.has_value()) {
        w = resource->minWidth;
        h = resource->minHeight;
    } else {
        found = false;
    }
    // The minimum is stored for the content, so the frame is added on the way out: 200 by 100
    // reads as 216 by 138. When neither dialog nor resource is found, the answer stays 0 by 0.
    if (found && sizeKind == DG::kFrameRect) {
        w = static_cast<int16_t>(w + kFrameWidth);
        h = static_cast<int16_t>(h + kFrameHeight);
    }
    Answer(Pair(w, h));
    if (width != nullptr)
        *width = w;
    if (height != nullptr)
        *height = h;
    return found;
}

void DGSetDialogSize(int16_t dialogId, int16_t sizeKind, int16_t width, int16_t height, int16_t fixPoint, bool redraw)
{
    HostDialog* dialog = Reach("DGSetDialogSize", dialogId,
                               std::to_string(sizeKind) + " " + Pair(width, height) + " " + Pair(fixPoint, redraw));
    if (dialog == nullptr)
        return;
    if (sizeKind == DG::kKeptRect) {
        // Starts from the dialog's first rectangle when none is kept yet. Only the stored
        // rectangle changes; the open dialog keeps its size and no redraw is counted.
        DialogRect kept = RectOfKind(*dialog, DG::kKeptRect);
        Store().KeepRect(dialog->resourceId,
                         Resized(kept, width, height, dialog->minWidth, dialog->minHeight, fixPoint));
        return;
    }
    // Taken off before Resized compares with the minimum, which is a content size: a frame of 416
    // by 338 asks for a content of 400 by 300.
    if (sizeKind == DG::kFrameRect) {
        width = static_cast<int16_t>(width - kFrameWidth);
        height = static_cast<int16_t>(height - kFrameHeight);
    }
    dialog->rect = Resized(dialog->rect, width, height, dialog->minWidth, dialog->minHeight, fixPoint);
    if (redraw)
        ++dialog->redraws;
}

void DGSetDialogMinSize(int16_t dialogId, int16_t sizeKind, int16_t width, int16_t height)
{
    HostDialog* dialog = Reach("DGSetDialogMinSize", dialogId, std::to_string(sizeKind) + " " + Pair(width, height));
    if (dialog == nullptr)
        return;
    // Brings a frame size down to the content size that the dialog stores, the reverse of what
    // DGGetDialogMinSize adds.
    if (sizeKind == DG::kFrameRect) {
        width = static_cast<int16_t>(width - kFrameWidth);
        height = static_cast<int16_t>(height - kFrameHeight);
    }
    // With a minimum of 500 by 200, a dialog of 400 by 300 becomes 500 by 300. One that is large
    // enough keeps its size, and the top left corner stays in place either way.
    dialog->minWidth = width;
    dialog->minHeight = height;
    // A dialog smaller than its new minimum grows to it.
    dialog->rect = Resized(dialog->rect, dialog->rect.width, dialog->rect.height, width, height, DG::kFixTopLeft);
}

void DGGetDialogPosition(int16_t dialogId, int16_t kind, int16_t relativeTo, int16_t* h, int16_t* v)
{
    HostDialog* dialog = Reach("DGGetDialogPosition", dialogId, Pair(kind, relativeTo));
    DialogRect rect;
    if (dialog != nullptr)
        rect = RectOfKind(*dialog, kind);
    Answer(Pair(rect.left, rect.top));
    // Either pointer may be null when the caller wants just one of the two; the log holds both.
    if (h != nullptr)
        *h = rect.left;
    if (v != nullptr)
        *v = rect.top;
}

void DGSetDialogPosition(int16_t dialogId, int16_t kind, int16_t relativeTo, int16_t h, int16_t v)
{
    HostDialog* dialog = Reach("DGSetDialogPosition", dialogId, Pair(kind, relativeTo) + " " + Pair(h, v));
    if (dialog == nullptr)
        return;
    if (kind == DG::kKeptRect) {
        // A copy, written back through KeepRect. Its size stays as it was, and the open dialog
        // does not move.
        DialogRect kept = RectOfKind(*dialog, DG::kKeptRect);
        kept.left = h;
        kept.top = v;
        Store().KeepRect(dialog->resourceId, kept);
        return;
    }
    // Turns the frame's corner into the content's: a frame at (752, 360) puts the content at (760,
    // 390), which DGGetDialogPosition reads back as the same frame corner.
    if (kind == DG::kFrameRect) {
        h = static_cast<int16_t>(h + kFrameSide);
        v = static_cast<int16_t>(v + kTitleBar);
    }
    dialog->rect.left = h;
    dialog->rect.top = v;
}

GS::UniString DGGetDialogTitle(int16_t dialogId)
{
    HostDialog* dialog = Reach("DGGetDialogTitle", dialogId);
    // An unknown id answers an empty title, logged as a pair of quotes.
    std::string title = dialog != nullptr ? dialog->title : std::string();
    Answer('"' + title + '"');
    return standin::FromUtf8(title);
}

void DGSetDialogTitle(int16_t dialogId, const GS::UniString& title)
{
    std::string text = standin::ToUtf8(title);
    // The store holds titles in UTF-8, so the text converted for the log is the one stored as
    // well.
    if (HostDialog* dialog = Reach("DGSetDialogTitle", dialogId, '"' + text + '"'); dialog != nullptr)
        dialog->title = text;
}

void DGSetDialogGrowType(int16_t dialogId, int16_t growType)
{
    if (HostDialog* dialog = Reach("DGSetDialogGrowType", dialogId, std::to_string(growType)); dialog != nullptr)
        dialog->growType = growType;
}

void DGRedrawDialog(int16_t dialogId)
{
    // Nothing is drawn; the redraw is only counted, in the same counter that DGSetDialogSize
    // raises.
    if (HostDialog* dialog = Reach("DGRedrawDialog", dialogId); dialog != nullptr)
        ++dialog->redraws;
}

void DGEnableMessage(int16_t dialogId, int16_t item, int16_t message, int16_t option)
{
    HostDialog* dialog = Reach("DGEnableMessage", dialogId, std::to_string(item) + " " + Pair(message, option));
    // The item and message are noted as a pair whatever the option is; the option itself goes only
    // into the log.
    if (dialog != nullptr)
        dialog->enabledMessages.insert({item, message});
}
