// Static texts, edits, check boxes and buttons: their values as settings, the texts and images of their
// items, and the host's item objects they carry and their copies share or not.
#include "tests/support/DialogTesting.h"
#include "framework/runtime/Button.h"
#include "framework/runtime/CheckboxControl.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/StaticText.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/Int32Setting.h"
#include "standin/libs/io/HostPath.h"
#include "host/acapi/Module.h"
#include "host/dg/Panel.h"
#include "host/gx/PixMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using morvaine::ControlVuve;
using morvaine::Setting;
using morvaine::String;

// Item numbers on the dialog, used both to build the controls and to look up the host's side with
// Item(). SetUp adds only the static text.
constexpr uint16_t kButton = 1;
constexpr uint16_t kCheckBox = 2;
constexpr uint16_t kEdit = 3;
constexpr uint16_t kStatic = 4;

// Opens a dialog with a panel on which each test places its controls. The tests act through a
// control and check the host's item, or the other way round.
class TextControls : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the extra item is added before the panel is opened.
        DialogFixture::SetUp();
        AddItem(kStatic, standin::ItemKind::StaticText, standin::ItemRect{10, 110, 200, 130});
        Open(panel_);
    }
    void TearDown() override
    {
        // The controls go before the base fixture takes down what they refer to.
        panel_.ResetControls();
        DialogFixture::TearDown();
    }

    // Reads the host's item and not the control, so it shows what really arrived there, as UTF-8.
    std::string ItemText(uint16_t item) { return standin::ToUtf8(Item(static_cast<int16_t>(item)).text); }
    // The setting's text, or "null" for none; the setting is deleted.
    static std::string TextOf(Setting* setting)
    {
        // GetValue hands its setting over to the caller. Owning it at once frees it on both return
        // paths.
        std::unique_ptr<Setting> owned(setting);
        if (owned == nullptr)
            return "null";
        String text;
        owned->GetText(text);
        return text.GetCString();
    }

    testsupport::TestPanel panel_;
};

TEST_F(TextControls, TextItemsGiveAndTakeTheirTextAsAStringSettingInTheirOneCell)
{
    // Made with new and not deleted by the test: the control is attached to panel_ through its
    // ControlVuve. The other tests do the same.
    auto* label = new morvaine::StaticText(ControlVuve(kStatic, &panel_));
    auto* edit = new morvaine::EditText(ControlVuve(kEdit, &panel_));
    // The casts give both pointers the one type the list needs, so both controls go through
    // identical checks.
    for (morvaine::SingleText* control : {static_cast<morvaine::SingleText*>(label),
                                          static_cast<morvaine::SingleText*>(edit)}) {
        SCOPED_TRACE(control->GetItemId(0));
        const uint16_t item = control->GetItemId(0);
        // The single byte E9 becomes the two bytes C3 A9 on the host's side, and GetText turns it
        // back into E9.
        control->SetText("Caf\xE9");
        EXPECT_EQ(ItemText(item), "Caf\xC3\xA9") << "the system page's text reaches the host as Unicode";
        EXPECT_EQ(control->GetText(), "Caf\xE9");
        EXPECT_EQ(TextOf(control->GetValue(0, 0)), "Caf\xE9");
        // Only row and column 0 exist, so an index of 1 in either place gives no setting at all,
        // not an empty one.
        EXPECT_EQ(TextOf(control->GetValue(1, 0)), "null");
        EXPECT_EQ(TextOf(control->GetValue(0, 1)), "null");

        morvaine::Int32Setting number(42);
        control->SetValue(&number, 0, 0);
        EXPECT_EQ(ItemText(item), "42") << "any setting, by its text";
        morvaine::StringSetting other("other");
        control->SetValue(&other, 1, 0);
        EXPECT_EQ(ItemText(item), "42") << "no such cell";
        // The overloads with a cell are separate from those without: this one answers empty while
        // the item holds "42", and the matching SetText changes nothing.
        EXPECT_EQ(control->GetText(0, 0), "") << "the generic cell text stays the base's";
        control->SetText("ignored", 0, 0);
        EXPECT_EQ(ItemText(item), "42");
    }
}

TEST_F(TextControls, ACheckBoxIsABooleanSettingAndAnyNumberButZeroChecksIt)
{
    auto* box = new morvaine::CheckboxControl(ControlVuve(kCheckBox, &panel_));
    EXPECT_FALSE(box->IsSelected(0, 0));
    struct Case {
        const char* name;
        std::unique_ptr<Setting> value;
        bool checked;
    };
    // Each value flips the box from the state before it, starting from unchecked. A SetValue that
    // did nothing would therefore fail in every case.
    Case cases[] = {
        {"true", std::make_unique<morvaine::BooleanSetting>(true), true},
        {"zero", std::make_unique<morvaine::Int32Setting>(0), false},
        {"seven", std::make_unique<morvaine::Int32Setting>(7), true},
        {"false", std::make_unique<morvaine::BooleanSetting>(false), false},
        {"minus one", std::make_unique<morvaine::Int32Setting>(-1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetValue(c.value.get(), 0, 0);
        EXPECT_EQ(Item(kCheckBox).value, c.checked ? 1 : 0);
        EXPECT_EQ(box->IsSelected(0, 0), c.checked);
        std::unique_ptr<Setting> read(box->GetValue(0, 0));
        // The value read back is a BooleanSetting even when the box was set from an Int32Setting
        // such as 7, which then reads as 1.
        ASSERT_NE(dynamic_cast<morvaine::BooleanSetting*>(read.get()), nullptr);
        // Starts at a number that is neither possible answer, so a GetInt32 that wrote nothing
        // would be noticed.
        int32_t number = -5;
        read->GetInt32(number);
        EXPECT_EQ(number, c.checked ? 1 : 0);
    }
    // Checks the item on the host's side, so that the false for column 1 cannot be mistaken for
    // the real cell's state.
    Item(kCheckBox).value = 1;
    EXPECT_FALSE(box->IsSelected(0, 1));
    EXPECT_EQ(TextOf(box->GetValue(1, 0)), "null");
    morvaine::BooleanSetting off(false);
    box->SetValue(&off, 0, 1);
    EXPECT_EQ(Item(kCheckBox).value, 1) << "no such cell";
}

TEST_F(TextControls, AButtonHasATextAndAnImageButNoValue)
{
    auto* button = new morvaine::Button(ControlVuve(kButton, &panel_));
    button->SetText("Apply", 0, 0);
    EXPECT_EQ(ItemText(kButton), "Apply");
    // Unlike the text controls, a button does answer the overloads with a cell, for cell 0, 0
    // only.
    EXPECT_EQ(button->GetText(0, 0), "Apply");
    EXPECT_EQ(button->GetText(0, 1), "");
    button->SetText("Elsewhere", 1, 0);
    EXPECT_EQ(ItemText(kButton), "Apply");
    // A button gives no setting even for its own cell, and one that is set is ignored without
    // touching the text.
    EXPECT_EQ(button->GetValue(0, 0), nullptr);
    morvaine::BooleanSetting value(true);
    button->SetValue(&value, 0, 0);
    EXPECT_EQ(ItemText(kButton), "Apply");

    // The image the host should end up with: the same resource number, looked up in the add-on's
    // own resource module.
    const DG::Image icon(ACAPI_GetOwnResModule(), 32501);
    button->SetImage(morvaine::Image(32501), 0, 0);
    EXPECT_EQ(Item(kButton).image, icon);
    EXPECT_EQ(button->GetImage(0, 0).GetResourceId(), 32501);
    EXPECT_TRUE(button->GetImage(1, 0).IsEmpty());

    button->SetImage(morvaine::Image(), 0, 0);
    EXPECT_EQ(Item(kButton).image, icon) << "an empty image leaves the button's as it is";
    button->SetImage(morvaine::Image(77), 0, 1);
    EXPECT_EQ(Item(kButton).image, icon) << "no such cell";
    // This image is not empty, so it is not skipped as the earlier one was. It replaces the icon,
    // but with an empty host image.
    morvaine::Image picture(GXCreateGSPixMap(4, 4, 72, 72, kGSPixelTypeRGBA));
    ASSERT_TRUE(picture.HasPicture());
    button->SetImage(picture, 0, 0);
    EXPECT_TRUE(Item(kButton).image.IsEmpty()) << "a picture without a resource id gives the empty host image";
}

TEST_F(TextControls, CopiesOfEditsAndButtonsShareTheHostsItemObjectButACheckBoxCopyHasNone)
{
    const DG::Panel host(dialogId_);
    auto* edit = new morvaine::EditText(ControlVuve(kEdit, &panel_));
    auto* box = new morvaine::CheckboxControl(ControlVuve(kCheckBox, &panel_));
    auto* button = new morvaine::Button(ControlVuve(kButton, &panel_));
    // Constructing a control creates no host object. That happens when the panel is told to create
    // them.
    EXPECT_EQ(edit->GetHostItem(), nullptr);
    panel_.CreateHostItems(host);
    ASSERT_NE(edit->GetHostItem(), nullptr);
    ASSERT_NE(box->GetHostItem(), nullptr);
    ASSERT_NE(button->GetHostItem(), nullptr);
    EXPECT_EQ(edit->GetHostItem()->GetId(), kEdit);
    // hostObjects counts the host objects alive for an item, which lets the test follow sharing
    // and release.
    EXPECT_EQ(Item(kCheckBox).hostObjects, 1);

    std::unique_ptr<morvaine::EditText> editCopy(edit->Clone());
    std::unique_ptr<morvaine::Button> buttonCopy(button->Clone());
    std::unique_ptr<morvaine::CheckboxControl> boxCopy(box->Clone());
    // Shared means the very same pointer, so cloning an edit or a button creates no second host
    // object.
    EXPECT_EQ(editCopy->GetHostItem(), edit->GetHostItem());
    EXPECT_EQ(buttonCopy->GetHostItem(), button->GetHostItem());
    EXPECT_EQ(boxCopy->GetHostItem(), nullptr);
    // The copy of the check box gets an object of its own on request, which raises the count for
    // that item from 1 to 2.
    boxCopy->CreateHostItem(host);
    EXPECT_NE(boxCopy->GetHostItem(), box->GetHostItem());
    EXPECT_EQ(Item(kCheckBox).hostObjects, 2);

    // The panel's controls let theirs go; the copies still hold what they share.
    panel_.ReleaseHostItems();
    // The edit's count stays at 1 because its copy still holds the shared object. The check box
    // drops from 2 to 1, as only the panel's separate object goes.
    EXPECT_EQ(edit->GetHostItem(), nullptr);
    EXPECT_EQ(Item(kEdit).hostObjects, 1);
    EXPECT_EQ(Item(kCheckBox).hostObjects, 1);
    editCopy.reset();
    buttonCopy.reset();
    boxCopy.reset();
    // With the copies gone nobody holds an object any more. A count above 0 here would be a leak.
    EXPECT_EQ(Item(kEdit).hostObjects, 0);
    EXPECT_EQ(Item(kButton).hostObjects, 0);
    EXPECT_EQ(Item(kCheckBox).hostObjects, 0);
}

}  // namespace
