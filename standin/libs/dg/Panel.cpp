// DG's item objects over the stand-in's dialog store: each call acts on the item as the item functions
// do and is logged under the object's own name.

#include "host/dg/Panel.h"

#include "standin/libs/Dialogs.h"
#include "standin/libs/io/HostPath.h"

#include <string>

namespace DG {
namespace {

// Looks the item up afresh by its numbers and logs the call whether or not it was found. The item
// objects hold no pointer into the store, so a call on an item that is gone gives null here and is
// still logged.
standin::DialogItem* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    standin::DialogStore& store = standin::GetDialogStore();
    standin::DialogItem* found = store.FindItem(dialogId, item);
    store.Log(name, dialogId, item, detail, found != nullptr);
    return found;
}

// Completes the log entry that Reach has just made. Call it after Reach with no other logged call
// in between, or the answer lands on the wrong entry.
void Answer(const std::string& answer) { standin::GetDialogStore().AnswerLastCall(answer); }

// Counts the item objects made for an item, so that a test can see which items have one.
void CountObject(const char* name, int16_t dialogId, int16_t item, int32_t change)
{
    // With the item missing, the call is logged and no count changes, so an object destroyed after
    // its item has gone takes nothing from another item.
    if (standin::DialogItem* found = Reach(name, dialogId, item); found != nullptr)
        found->hostObjects += change;
}

}  // namespace

// Takes only the id from the panel; later calls use the stored numbers and never go back to the
// panel. The base class logs nothing: the derived constructors do that under their own names.
Item::Item(const Panel& panel, int16_t item) : dialogId_(panel.GetId()), item_(item) {}

Item::~Item() = default;

void Item::Show()
{
    if (standin::DialogItem* found = Reach("DG::Item::Show", dialogId_, item_); found != nullptr)
        found->visible = true;
}

void Item::Hide()
{
    if (standin::DialogItem* found = Reach("DG::Item::Hide", dialogId_, item_); found != nullptr)
        found->visible = false;
}

bool Item::IsVisible() const
{
    standin::DialogItem* found = Reach("DG::Item::IsVisible", dialogId_, item_);
    // A missing item reads as hidden, and the log shows that same answer.
    bool visible = found != nullptr && found->visible;
    Answer(visible ? "true" : "false");
    return visible;
}

void Item::Enable()
{
    // Unlike the visible flag, which Show and Hide write directly, the enabled state is changed
    // through the store's SetEnabled. Keep to that route, so that there is one place where the
    // change is made.
    if (standin::DialogItem* found = Reach("DG::Item::Enable", dialogId_, item_); found != nullptr)
        standin::GetDialogStore().SetEnabled(dialogId_, item_, *found, true);
}

void Item::Disable()
{
    if (standin::DialogItem* found = Reach("DG::Item::Disable", dialogId_, item_); found != nullptr)
        standin::GetDialogStore().SetEnabled(dialogId_, item_, *found, false);
}

bool Item::IsEnabled() const
{
    standin::DialogItem* found = Reach("DG::Item::IsEnabled", dialogId_, item_);
    // As with IsVisible, a missing item gives false, so a caller cannot tell it from a disabled
    // one.
    bool enabled = found != nullptr && found->enabled;
    Answer(enabled ? "true" : "false");
    return enabled;
}

void Item::SetFocus()
{
    // FindDialog is used unchecked because Reach has just found an item in that same dialog. Focus
    // is kept once per dialog, as an item number, so setting it here takes it from the item that
    // had it.
    if (Reach("DG::Item::SetFocus", dialogId_, item_) != nullptr)
        standin::GetDialogStore().FindDialog(dialogId_)->focus = item_;
}

void Item::Redraw()
{
    // Nothing is drawn; the request is only counted on the item.
    if (standin::DialogItem* found = Reach("DG::Item::Redraw", dialogId_, item_); found != nullptr)
        ++found->redraws;
}

// Adds one to the item's object count and the destructor takes it off again, so an item whose
// objects are all destroyed is back where it began.
Button::Button(const Panel& panel, int16_t item) : Item(panel, item)
{
    CountObject("DG::Button::Button", dialogId_, item_, 1);
}

Button::~Button() { CountObject("DG::Button::~Button", dialogId_, item_, -1); }

GS::UniString Button::GetText() const
{
    standin::DialogItem* found = Reach("DG::Button::GetText", dialogId_, item_);
    // The text is copied once, so the logged answer and the returned value are the same; a missing
    // item gives an empty text.
    GS::UniString text = found != nullptr ? found->text : GS::UniString();
    Answer('"' + standin::ToUtf8(text) + '"');
    return text;
}

void Button::SetText(const GS::UniString& text)
{
    // The new text goes into the log in quotes before the item is checked, so an attempt on a
    // missing item can still be read there.
    if (standin::DialogItem* found = Reach("DG::Button::SetText", dialogId_, item_, '"' + standin::ToUtf8(text) + '"');
        found != nullptr)
        found->text = text;
}

CheckBox::CheckBox(const Panel& panel, int16_t item) : Item(panel, item)
{
    CountObject("DG::CheckBox::CheckBox", dialogId_, item_, 1);
}

CheckBox::~CheckBox() { CountObject("DG::CheckBox::~CheckBox", dialogId_, item_, -1); }

bool CheckBox::IsChecked() const
{
    standin::DialogItem* found = Reach("DG::CheckBox::IsChecked", dialogId_, item_);
    // Any value other than 0 counts as checked, although Check itself writes 1.
    bool checked = found != nullptr && found->value != 0;
    Answer(checked ? "true" : "false");
    return checked;
}

void CheckBox::Check()
{
    // Sets the value alone; no change message is sent from here.
    if (standin::DialogItem* found = Reach("DG::CheckBox::Check", dialogId_, item_); found != nullptr)
        found->value = 1;
}

void CheckBox::Uncheck()
{
    if (standin::DialogItem* found = Reach("DG::CheckBox::Uncheck", dialogId_, item_); found != nullptr)
        found->value = 0;
}

// Counted in the same way as Button: one up here, one down in the destructor.
TextEdit::TextEdit(const Panel& panel, int16_t item) : Item(panel, item)
{
    CountObject("DG::TextEdit::TextEdit", dialogId_, item_, 1);
}

TextEdit::~TextEdit() { CountObject("DG::TextEdit::~TextEdit", dialogId_, item_, -1); }

GS::UniString TextEdit::GetText() const
{
    standin::DialogItem* found = Reach("DG::TextEdit::GetText", dialogId_, item_);
    GS::UniString text = found != nullptr ? found->text : GS::UniString();
    Answer('"' + standin::ToUtf8(text) + '"');
    return text;
}

void TextEdit::SetText(const GS::UniString& text)
{
    // Replaces the stored text whole and sends no message from here, so a caller that relies on a
    // change handler must run it itself.
    if (standin::DialogItem* found =
            Reach("DG::TextEdit::SetText", dialogId_, item_, '"' + standin::ToUtf8(text) + '"');
        found != nullptr)
        found->text = text;
}

}  // namespace DG
