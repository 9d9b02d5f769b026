#include "tests/support/RuntimeTesting.h"
#include "framework/runtime/ConfirmAlert.h"
#include "framework/runtime/CustomAlert.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/WarnAlert.h"
#include "standin/libs/Alerts.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Alert;
using morvaine::String;
using Buttons = std::vector<std::string>;

class Alerts : public testsupport::RuntimeFixture {
protected:
    // Refers to the newest alert, so it is called again after each one shown; at least one must
    // have been shown.
    const standin::ShownAlert& Last()
    {
        EXPECT_FALSE(standin::GetShownAlerts().empty());
        return standin::GetShownAlerts().back();
    }
};

TEST_F(Alerts, EachKindShowsItsKindAndDefaultTitleUnlessGivenOne)
{
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so each row can build
        // its own class behind the common Alert.
        std::unique_ptr<Alert> (*make)(const String& title);
        int16_t kind;
        const char* defaultTitle;
    };
    const Case cases[] = {
        {"notify", [](const String& t) -> std::unique_ptr<Alert> { return std::make_unique<morvaine::NotifyAlert>(t); },
         -3, "Notification"},
        {"warn", [](const String& t) -> std::unique_ptr<Alert> { return std::make_unique<morvaine::WarnAlert>(t); },
         -2, "Warning"},
        {"error", [](const String& t) -> std::unique_ptr<Alert> { return std::make_unique<morvaine::ErrorAlert>(t); },
         -1, "Error"},
        {"confirm", [](const String& t) -> std::unique_ptr<Alert> { return std::make_unique<morvaine::ConfirmAlert>(t); },
         -2, "Confirmation"},
        {"custom",
         [](const String& t) -> std::unique_ptr<Alert> { return std::make_unique<morvaine::CustomAlert>(t, ""); }, -2,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two answers, because each round shows two alerts: one with the default title and one
        // with its own.
        User().Add(standin::AlertAnswer{1}).Add(standin::AlertAnswer{1});
        EXPECT_EQ(c.make("")->Show("Something happened."), 0);
        EXPECT_EQ(Last().request.kind, c.kind);
        EXPECT_EQ(Last().request.title, c.defaultTitle);
        EXPECT_EQ(Last().request.message, "Something happened.");
        EXPECT_EQ(Last().request.buttons, Buttons({"OK"}));
        c.make("Own title")->Show("Again.");
        EXPECT_EQ(Last().request.title, "Own title");
    }
}

TEST_F(Alerts, ConfirmAsksWithTheTranslatedButtonsAndAnswersThePressedOne)
{
    // The answers are used in the order they were added: 2 for the first question, 1 for the
    // second.
    User().Add(standin::AlertAnswer{2}).Add(standin::AlertAnswer{1});
    morvaine::ConfirmAlert confirm;
    EXPECT_EQ(confirm.Ask("Delete the preset?"), 2);
    EXPECT_EQ(Last().request.buttons, Buttons({"OK", "Cancel"}));
    EXPECT_EQ(confirm.Ask("Delete the preset?", "Delete", "Keep"), 1);
    EXPECT_EQ(Last().request.buttons, Buttons({"Delete", "Keep"}));
}

TEST_F(Alerts, ATranslatedStringListChangesTheAskingButtonsButNotShow)
{
    testsupport::TestResources resources;
    // Position decides the use: the fourth text is the title of the confirmation, the fifth and
    // sixth are its two buttons.
    resources.Add(acapi::FourCC("STR#"), 32700,
                  testsupport::TestResources::StringList({"Hinweis", "Warnung", "Fehler", "Best\xC3\xA4tigung",
                                                          "Annehmen", "Abbrechen"}));
    resources.Register();
    User().Add(standin::AlertAnswer{1}).Add(standin::AlertAnswer{1});
    morvaine::ConfirmAlert confirm;
    confirm.Ask("Weiter?");
    EXPECT_EQ(Last().request.title, "Best\xC3\xA4tigung");
    EXPECT_EQ(Last().request.buttons, Buttons({"Annehmen", "Abbrechen"}));
    confirm.Show("Fertig.");
    EXPECT_EQ(Last().request.buttons, Buttons({"OK"}));
}

TEST_F(Alerts, CustomShowsOnlyTheButtonsItHasAndAnswersTheirNumber)
{
    User().Add(standin::AlertAnswer{2}).Add(standin::AlertAnswer{1});
    // The empty second text gets no button but keeps its number, so pressing button 2 is answered
    // with 3.
    morvaine::CustomAlert skipping("Editing", "Choose Layer", "", "Unlock Layer");
    // The second button shown is the third text.
    EXPECT_EQ(skipping.Ask("The layer is locked.", "Small print"), 3);
    EXPECT_EQ(Last().request.buttons, Buttons({"Choose Layer", "Unlock Layer"}));
    EXPECT_EQ(Last().request.detail, "Small print");
    // Without any button text the alert falls back to a single OK, and pressing it is answered
    // with 1.
    morvaine::CustomAlert plain("", "");
    EXPECT_EQ(plain.Ask("Done."), 1);
    EXPECT_EQ(Last().request.buttons, Buttons({"OK"}));
    EXPECT_EQ(Last().request.title, "");
}

TEST_F(Alerts, ShowAnswersZeroWhicheverButtonThePersonPresses)
{
    User().Add(standin::AlertAnswer{1});
    morvaine::ErrorAlert error;
    EXPECT_EQ(error.Show("It failed."), 0);
    EXPECT_EQ(Last().answer, 1);
}

}  // namespace
