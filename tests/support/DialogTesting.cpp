#include "tests/support/DialogTesting.h"

namespace testsupport {

void DialogFixture::SetUp()
{
    RuntimeFixture::SetUp();
    morvaine::InitializeDialogEvents();
    standin::HostDialog& dialog = Store().CreateDialog(32600, "Test");
    // AddItem files items under dialogId_, so the id is kept before the first item is added.
    dialogId_ = dialog.id;
    AddItem(1, standin::ItemKind::Button, standin::ItemRect{10, 20, 90, 40});
    AddItem(2, standin::ItemKind::CheckBox, standin::ItemRect{10, 50, 200, 70});
    AddItem(3, standin::ItemKind::TextEdit, standin::ItemRect{10, 80, 200, 100});
}

void DialogFixture::TearDown()
{
    morvaine::TerminateDialogEvents();
    RuntimeFixture::TearDown();
}

void DialogFixture::AddItem(int16_t item, standin::ItemKind kind, const standin::ItemRect& rect)
{
    standin::DialogItem state;
    state.kind = kind;
    state.rect = rect;
    Store().SetItem(dialogId_, item, state);
}

void DialogFixture::Open(morvaine::InterfacePanel& panel)
{
    panel.SetDialogId(static_cast<uint16_t>(dialogId_));
    standin::HostDialog& dialog = *Store().FindDialog(dialogId_);
    dialog.callback = &morvaine::DialogCallback;
    // The user data carries the panel's serial, not its address.
    dialog.userData = panel.GetSerial();
}

}  // namespace testsupport
