// The add-on's menus: built by the host from the module's string lists, and the user's choice of an
// item reaching the menu's subscriber as one MenuEvent.
#include "host/acapi/Menus.h"

#include "tests/support/StartedAddonTesting.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/MenuEvent.h"
#include "framework/runtime/MenuSubscriber.h"
#include "standin/sim/Menus.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::TestResources;
using Choice = std::pair<uint32_t, uint32_t>;

// Records each event it handles as a pair of menu and item index, and answers with a fixed result
// so that a test can play a subscriber that declines.
class MenuTool : public morvaine::MenuSubscriber {
public:
    // The prompts are expected in the list numbered ten above the menu's, 32510 for 32500, and 17
    // is the position the host later reports.
    explicit MenuTool(int16_t menu, bool takes = true) : MenuSubscriber(menu, static_cast<int16_t>(menu + 10), 17, 0), takes_(takes) {}
    bool Handle(morvaine::MenuEvent& event) override
    {
        chosen.emplace_back(event.GetMenuResourceId(), event.GetItemIndex());
        return takes_;
    }
    std::vector<Choice> chosen;

private:
    bool takes_;
};

class Menus : public testsupport::StartedAddon {
protected:
    // The first string of a menu's list is its title and the rest are its items; what follows a
    // "^" is a control code and not part of the text. The prompt list runs in step with it, so the
    // title and the separator have empty entries there.
    void SetUp() override
    {
        StartedAddon::SetUp();
        resources_
            .Add(acapi::FourCC("STR#"), 32500,
                 TestResources::StringList({"ZEX Annotation", "Place Annotation^ES2 32501", "-", "Find^E3", "About"}))
            .Add(acapi::FourCC("STR#"), 32510,
                 TestResources::StringList({"", "Places an annotation", "", "Finds annotations", "About it"}))
            .Add(acapi::FourCC("STR#"), 32501, TestResources::StringList({"Other", "Other item"}));
    }
    // Starts the add-on with the tools subscribed; the module's lists replace its own once it is made.
    void StartWith(std::vector<MenuTool*> tools)
    {
        Start([&](testsupport::TestAddon& addon) {
            resources_.Register();
            for (MenuTool* tool : tools)
                addon.Subscribe(tool);
        });
        // Moved only after Start has run, because the callback reads the tools by reference.
        tools_ = std::move(tools);
    }
    void TearDown() override
    {
        // The tools are taken off before the base fixture ends the add-on; if there is no add-on
        // left, there is nothing to take them off.
        if (morvaine::Addon* addon = morvaine::GetAddon())
            for (MenuTool* tool : tools_)
                addon->Unsubscribe(tool);
        StartedAddon::TearDown();
    }
    // A choice by the item's text alone, with the menu and item numbers left at their defaults.
    static standin::MenuChoice ByText(const std::string& text)
    {
        standin::MenuChoice choice;
        choice.text = text;
        return choice;
    }

    TestResources resources_;
    std::vector<MenuTool*> tools_;
    // The tools outlive the add-on, which the fixture ends.
    MenuTool tool_{32500};
    MenuTool other_{32501};
    // Shares its menu with the first tool and differs only in returning false from Handle.
    MenuTool refusing_{32500, false};
};

TEST_F(Menus, TheHostBuildsTheMenuFromTheStringLists)
{
    // Five strings make four items, since the first is the title. The separator is counted, so
    // "Find" is item 3 and not 2.
    StartWith({&tool_});
    const sim::Menu* menu = host_.Menus().Find(32500);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, "ZEX Annotation");
    EXPECT_EQ(menu->promptId, 32510);
    EXPECT_EQ(menu->position, 17);
    EXPECT_EQ(menu->itemCount, 4);
    EXPECT_NE(menu->handler, nullptr);
    struct Row {
        int32_t index;
        const char* text;
        const char* control;
        const char* prompt;
        bool separator;
    };
    for (const Row& row : {Row{1, "Place Annotation", "ES2 32501", "Places an annotation", false},
                           Row{2, "-", "", "", true}, Row{3, "Find", "E3", "Finds annotations", false},
                           Row{4, "About", "", "About it", false}}) {
        SCOPED_TRACE(row.index);
        const sim::MenuItem* item = host_.Menus().FindItem(32500, row.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text, row.text);
        EXPECT_EQ(item->control, row.control);
        EXPECT_EQ(item->prompt, row.prompt);
        EXPECT_EQ(item->separator, row.separator);
    }
    // Item 4 is the last; the title does not take up a number at the end.
    EXPECT_EQ(host_.Menus().FindItem(32500, 5), nullptr);
}

TEST_F(Menus, AChoiceReachesItsMenusSubscriberOnce)
{
    MenuTool& tool = tool_;
    MenuTool& other = other_;
    StartWith({&tool, &other});

    EXPECT_EQ(host_.Menus().Choose(ByText("Find")), acapi::kNoError);
    EXPECT_EQ(tool.chosen, (std::vector<Choice>{{32500, 3}}));  // the separator counts
    // The same menu reached by numbers in place of text, which must lead to the same subscriber.
    standin::MenuChoice first;
    first.menuId = 32500;
    first.item = 1;
    EXPECT_EQ(host_.Menus().Choose(first), acapi::kNoError);
    EXPECT_EQ(tool.chosen, (std::vector<Choice>{{32500, 3}, {32500, 1}}));
    EXPECT_TRUE(other.chosen.empty());
    EXPECT_EQ(host_.Menus().Choose(ByText("Other item")), acapi::kNoError);
    EXPECT_EQ(other.chosen, (std::vector<Choice>{{32501, 1}}));
    EXPECT_EQ(tool.chosen.size(), 2u);

    // What the user cannot choose does not reach the module.
    EXPECT_EQ(host_.Menus().Choose(ByText("-")), acapi::kErrBadParameter);
    EXPECT_EQ(host_.Menus().Choose(ByText("Nothing")), acapi::kErrBadParameter);
    // A menu number beyond 16 bits names no menu: 98036 is not 32500 wrapped round.
    standin::MenuChoice wrapped;
    wrapped.menuId = 32500 + 65536;
    wrapped.item = 1;
    EXPECT_EQ(host_.Menus().Choose(wrapped), acapi::kErrBadParameter);
    EXPECT_EQ(tool.chosen.size(), 2u);
    morvaine::HostEnvironment& environment = morvaine::HostEnvironment::Get();
    // A disabled item is refused like one that does not exist, and can be chosen again once it is
    // enabled.
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 4, false), acapi::kNoError);
    EXPECT_EQ(host_.Menus().Choose(ByText("About")), acapi::kErrBadParameter);
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 4, true), acapi::kNoError);
    // The new text is what the host now finds, but the event still carries index 4, so subscribers
    // should go by the index.
    EXPECT_EQ(environment.SetMenuItemText(32500, 4, "About ZEX Rara"), acapi::kNoError);
    EXPECT_EQ(host_.Menus().Choose(ByText("About ZEX Rara")), acapi::kNoError);
    EXPECT_EQ(tool.chosen.back(), (Choice{32500, 4}));
    EXPECT_EQ(tool.chosen.size(), 3u);
}

TEST_F(Menus, TheHostGetsZeroWhoeverTakesTheChoice)
{
    MenuTool& refusing = refusing_;
    StartWith({&refusing});
    // The subscriber returns false, yet the host is told there was no error; the result does not
    // travel back to it.
    EXPECT_EQ(host_.Menus().Choose(ByText("Find")), acapi::kNoError);
    EXPECT_EQ(refusing.chosen.size(), 1u);

    // After FreeData the host may still call the handler it was given: nothing happens.
    refusing.chosen.clear();
    // Taken off by hand before the add-on's data is freed. The host keeps the menu and its
    // handler, so the later choice still arrives and must end without an event.
    morvaine::GetAddon()->Unsubscribe(&refusing);
    FreeData();
    EXPECT_EQ(host_.Menus().Choose(ByText("Find")), acapi::kNoError);
    EXPECT_TRUE(refusing.chosen.empty());
}

TEST_F(Menus, AMenuWithoutItsListIsRefused)
{
    // No tool is subscribed here, so menu 32500 has not been registered yet and the first
    // registration below can succeed.
    Start([&](testsupport::TestAddon&) { resources_.Register(); });
    // No string list has the number 32600, so registering fails, and so does installing a handler
    // for it.
    MenuTool missing(32600);
    EXPECT_FALSE(missing.RegisterInterface());
    EXPECT_FALSE(missing.Initialize()) << "the host has no such menu to handle";
    MenuTool again(32500);
    EXPECT_TRUE(again.RegisterInterface());
    EXPECT_FALSE(again.RegisterInterface()) << "registered once";
}

// The number among an entry's control codes names the entry's icon: the host builds the menu either way,
// and reports an icon that is no bitmap of the module.
TEST_F(Menus, AnIconThatIsNoBitmapOfTheModuleIsReported)
{
    // One entry names a bitmap that is added here, one names a number without a bitmap and one
    // names none, so exactly one problem is expected.
    resources_
        .Add(acapi::FourCC("STR#"), 32520,
             TestResources::StringList({"Icons", "Drawn^E3^ED^32621", "Missing^ES^32622", "Plain^R"}))
        .Add(acapi::FourCC("GBMP"), 32621, TestResources::WithLength(1, {0}));
    Start([&](testsupport::TestAddon&) { resources_.Register(); });
    MenuTool icons(32520);
    EXPECT_TRUE(icons.RegisterInterface());
    EXPECT_EQ(host_.Menus().GetProblems(),
              (std::vector<std::string>{
                  "menu 32520 item 2 \"Missing\" names the icon 32622, which is no bitmap resource of the module"}));
    // Taking the problems hands them over and empties the host's list, while GetProblems above
    // only looked at it.
    EXPECT_EQ(host_.Menus().TakeProblems().size(), 1u);
    EXPECT_TRUE(host_.Menus().GetProblems().empty());
}

}  // namespace
