// The layer check before an element is made: the layer the tool's defaults give a new element must
// exist, be shown, unlocked and in the user's workspace; otherwise the user is asked to choose another
// layer in the tool's settings, to cancel, or to show or unlock the layer.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementVuve.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/ToolDefaults.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Buttons = std::vector<std::string>;

// The text tool's element type.
constexpr uint8_t kTextType = 15;
// Index of the layer the tool's defaults point to. SetUp does not create it; each test puts it
// there in the state it needs.
constexpr int16_t kNotes = 5;

class LayerCheck : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        // The shown alerts are kept outside the fixture, so they are emptied before each test
        // counts its own.
        standin::ClearShownAlerts();
        // A usable layer beside the one under test, for the user to switch to.
        PutAttribute(acapi::kAttrLayer, 2, "Shown");
        host_.ToolDefaults().SetLayer(kTextType, 0, kNotes);
    }

    // A new text, as the tool would make it.
    static morvaine::ElementVuve Text(uint32_t variation = 0)
    {
        // The variation goes both into the element id, cut to one byte, and into the link itself.
        return morvaine::ElementVuve(morvaine::element_id(kTextType, static_cast<uint8_t>(variation)), variation);
    }
    bool Check(bool silent = false) { return TheProject().CheckElementLayer(Text(), silent); }
    // The check reads the defaults once per round, so this count tells whether it started over
    // after an answer.
    size_t DefaultsRead() const { return host_.CountCalls(sim::Family::Element, acapi::kElementGetDefaults); }
    // The layer must exist, as the attribute is dereferenced without a test.
    uint16_t NotesFlags() { return HostAttribute(acapi::kAttrLayer, kNotes)->header.flags; }
    static const std::vector<standin::ShownAlert>& Alerts() { return standin::GetShownAlerts(); }
};

TEST_F(LayerCheck, AHiddenLayerShownByTheThirdButtonPassesTheCheck)
{
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerHidden | acapi::kLayerFlag10);
    // Answers are queued before the check, because the alert is answered while the check runs.
    // Buttons count from 1, so 3 is "Show Layer".
    User().Add(standin::AlertAnswer{3});
    EXPECT_TRUE(Check());
    ASSERT_EQ(Alerts().size(), 1u);
    const standin::AlertRequest& alert = Alerts()[0].request;
    EXPECT_EQ(alert.title, "Editing");
    EXPECT_EQ(alert.buttons, Buttons({"Choose Layer", "Cancel", "Show Layer"}));
    EXPECT_EQ(alert.message,
              "The layer named \"Notes\" is hidden. Please show it or choose another layer for this tool.");
    EXPECT_EQ(alert.detail, "");
    EXPECT_EQ(NotesFlags(), acapi::kLayerFlag10) << "shown and unlocked, the other flags kept";
    // Showing the layer settles the matter without reading the defaults again, unlike choosing
    // another layer, which takes a second read.
    EXPECT_EQ(DefaultsRead(), 1u);
}

TEST_F(LayerCheck, EachUnusableLayerIsToldWithWhatCanBeDoneAboutIt)
{
    const std::string hidden =
        "The layer named \"Notes\" is hidden. Please show it or choose another layer for this tool.";
    const std::string locked =
        "The layer named \"Notes\" is locked. Please unlock it or choose another layer for this tool.";
    const std::string outside =
        "The layer named \"Notes\" is not in your workspace. Please choose another layer for this tool.";
    const std::string missing =
        "The layer previously selected for this tool is missing. Please choose another layer for this tool.";
    // One alert gives one reason even if several flags are set: outside the workspace comes before
    // locked, and locked before hidden. Only a hidden or locked layer gets a third button. The
    // missing case deletes the layer an earlier case put there, so it cannot come first.
    const struct {
        const char* name;
        uint16_t flags;
        bool exists;
        std::string message;
        Buttons buttons;
    } cases[] = {
        {"hidden", acapi::kLayerHidden, true, hidden, {"Choose Layer", "Cancel", "Show Layer"}},
        {"locked", acapi::kLayerLocked, true, locked, {"Choose Layer", "Cancel", "Unlock Layer"}},
        {"locked and hidden", acapi::kLayerLocked | acapi::kLayerHidden, true, locked,
         {"Choose Layer", "Cancel", "Unlock Layer"}},
        {"outside the workspace and locked", acapi::kLayerOutsideWorkspace | acapi::kLayerLocked, true, outside,
         {"Choose Layer", "Cancel"}},
        {"missing", 0, false, missing, {"Choose Layer", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exists)
            PutAttribute(acapi::kAttrLayer, kNotes, "Notes", c.flags);
        else
            ASSERT_EQ(host_.Attributes().Delete(acapi::kAttrLayer, {kNotes}), acapi::kNoError);
        // Emptied per case, so that the count of one and the index 0 below refer to this case's
        // alert.
        standin::ClearShownAlerts();
        User().Add(standin::AlertAnswer{2});
        EXPECT_FALSE(Check());
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(Alerts()[0].request.message, c.message);
        EXPECT_EQ(Alerts()[0].request.buttons, c.buttons);
        // A missing layer has no flags to read.
        if (c.exists) {
            EXPECT_EQ(NotesFlags(), c.flags) << "cancelled: the layer is left as it was";
        }
    }
}

TEST_F(LayerCheck, AUsableLayerPassesAndASilentCheckNeverAsks)
{
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerFlag10);
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Check(true));
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerHidden);
    // The same false as a cancelled alert, but reached without asking; the caller is not told the
    // reason.
    EXPECT_FALSE(Check(true));
    EXPECT_TRUE(Alerts().empty());

    // The defaults of the tool's variation decide, with the link's type and variation.
    host_.ToolDefaults().SetLayer(kTextType, 3, 2);
    // The checks above read the defaults too. Clearing the log makes the count of one and the
    // first entry belong to the next check.
    host_.ClearLog();
    // The defaults of variation 0 still point to the hidden layer, so this passes only if those of
    // variation 3, with layer 2, are used.
    EXPECT_TRUE(TheProject().CheckElementLayer(Text(3), true));
    ASSERT_EQ(DefaultsRead(), 1u);
    const std::string& asked = host_.GetLog()[0].detail;
    EXPECT_NE(asked.find("type 15 variation 3"), std::string::npos) << asked;
    EXPECT_NE(asked.find("layer 2"), std::string::npos) << asked;

    // This check is not silent, so the missing alert below comes from the failed read and not from
    // the silent flag.
    host_.FailCall(sim::Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(Alerts().empty()) << "without the defaults there is nothing to ask about";
}

TEST_F(LayerCheck, ChoosingAnotherLayerInTheToolsSettingsChecksItAgain)
{
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerLocked);
    // The answers are used in the order the check asks: first button 1 on the alert, then the
    // choice in the settings it opens.
    User().Add(standin::AlertAnswer{1}).Add(standin::ToolSettings::ChooseLayer("Shown"));
    EXPECT_TRUE(Check());
    EXPECT_EQ(Alerts().size(), 1u);
    // The first read gave the locked layer 5, the second the chosen layer 2, which passes without
    // another alert.
    EXPECT_EQ(DefaultsRead(), 2u);
    EXPECT_EQ(host_.ToolDefaults().GetLayer(kTextType), 2);
    // Going to another layer does not unlock the one left behind.
    EXPECT_EQ(NotesFlags(), acapi::kLayerLocked);

    // Closed unchanged, the settings leave the layer as it was: the user is asked again.
    host_.ToolDefaults().SetLayer(kTextType, 0, kNotes);
    standin::ClearShownAlerts();
    // Button 1 opens the settings, closing them changes nothing, and the new round finds the layer
    // still locked and shows a second alert. The check would go on asking, so the last answer is
    // 2, which cancels.
    User().Add(standin::AlertAnswer{1}).Add(standin::ToolSettings::Close()).Add(standin::AlertAnswer{2});
    EXPECT_FALSE(Check());
    EXPECT_EQ(Alerts().size(), 2u);

    // Settings the host cannot open end the check.
    standin::ClearShownAlerts();
    host_.FailCall(sim::Family::Interface, acapi::kOpenToolSettings, acapi::kErrGeneral);
    // One answer is enough: when the settings fail to open, the check returns false and does not
    // start another round.
    User().Add(standin::AlertAnswer{1});
    EXPECT_FALSE(Check());
    EXPECT_EQ(Alerts().size(), 1u);
}

TEST_F(LayerCheck, ALayerThatCannotBeStoredUsableFailsTheCheck)
{
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerHidden);
    // The user agrees to show the layer, but storing the changed flags fails. The check must go by
    // that result and not by the button pressed.
    host_.FailCall(sim::Family::Attribute, acapi::kAttributeModify, acapi::kErrGeneral);
    User().Add(standin::AlertAnswer{3});
    EXPECT_FALSE(Check()) << "the element would be made on a hidden layer";
    EXPECT_EQ(NotesFlags(), acapi::kLayerHidden);
}

TEST_F(LayerCheck, AnUnansweredAlertCancelsOnce)
{
    // No answer is queued in this test. With strict off, the alert is answered with 2, the Cancel
    // button, so the check ends after one alert and the layer stays hidden.
    User().SetStrict(false);
    PutAttribute(acapi::kAttrLayer, kNotes, "Notes", acapi::kLayerHidden);
    EXPECT_FALSE(Check());
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].answer, 2);
    EXPECT_EQ(NotesFlags(), acapi::kLayerHidden);
}

}  // namespace
