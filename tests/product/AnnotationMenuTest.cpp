// The menu "ZEX Annotation" as the host builds it from the product's lists, each entry's choice turned
// into the command of its tool, and the About box the last entry opens.
#include "product/AnnotationMenu.h"

#include "tests/product/ProductTesting.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/MenuEvent.h"
#include "framework/runtime/Subscriber.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/Menus.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Menus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace annotationmenutest {
namespace {

using acapi::FourCC;
using zexlink::AnnotationMenu;

using Menu = producttest::StartedProduct;

// Start brings the product up first. The test then reads what the host itself holds: the menu's
// own fields, the number of registration calls, and each entry in turn.
TEST_F(Menu, TheHostBuildsTheMenuWithItsEntriesAndPrompts)
{
    Start();
    const sim::Menu* menu = host_.Menus().Find(zexlink::kMenuStrings);
    // This check has to end the test, because the pointer is dereferenced straight after it.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, "ZEX Annotation");
    EXPECT_EQ(menu->promptId, 32510);
    EXPECT_EQ(menu->position, 17);
    EXPECT_EQ(menu->flags, 0);
    // Separators count as items: eleven commands and three separators make 14.
    EXPECT_EQ(menu->itemCount, 14);
    EXPECT_NE(menu->handler, nullptr) << "the menu handler is installed at Initialize";
    EXPECT_EQ(host_.CountCalls(sim::Family::Registration, acapi::kRegisterMenu), 1u);
    EXPECT_EQ(host_.CountCalls(sim::Family::Registration, acapi::kInstallMenuHandler), 1u);

    struct Row {
        int32_t item;
        const char* text;  // "-" for a separator
        const char* icon;
        const char* prompt;
    };
    // The separators at 4, 9 and 13 use up item numbers, so the command after the first one is 5.
    // These are the numbers a menu event carries, so moving a row shifts every entry after it.
    const Row rows[] = {
        {1, "Select Specification...", "32509", "Select the ZEX specification to be applied to this project"},
        {2, "Label Element...", "32503",
         "Add annotation from the specification (optionally linked to one or more selected ArchiCAD elements) "
         "using a standard label"},
        {3, "Place Annotation...", "32506", "Add annotation from the specification as a simple text block"},
        {4, "-", "", ""},
        {5, "Review Annotation...", "32508",
         "Compare annotation placed in this project with the latest specification text"},
        {6, "Find Annotation...", "32501", "Find annotation placed in this project"},
        {7, "Update Annotation...", "32510",
         "Update annotation placed in this project with the latest specification text"},
        {8, "Restore Ignored Clauses...", "32507", "Restored ignored clauses so they can be found and updated again"},
        {9, "-", "", ""},
        {10, "View Clause...", "32511", "View the full specification clause for the selected annotation"},
        {11, "Guidance Notes...", "32502", "View the ZEX Guidance Notes"},
        {12, "Manufacturer Info...", "32504", "View the ZEX Manufacturer Information"},
        {13, "-", "", ""},
        {14, "About ZEX Rara...", "32505", "About the ZEX Rara add-on"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const sim::MenuItem* item = host_.Menus().FindItem(zexlink::kMenuStrings, row.item);
        ASSERT_NE(item, nullptr);
        const bool separator = std::string(row.text) == "-";
        EXPECT_EQ(item->separator, separator);
        // A separator's empty icon and prompt in the table only fill the row and are never
        // compared.
        if (separator)
            continue;
        EXPECT_EQ(item->text, row.text);
        // The windows in which the command is enabled, then its icon.
        const std::string windows = "E3^ED^ES^EE^EL^EI^EW^ET^";
        // substr stops at the end of a shorter string, so a control text that is too short fails
        // the comparison instead of throwing.
        EXPECT_EQ(item->control.substr(0, windows.size()), windows);
        // The icon is whatever follows the last '^': a control text ending in "ET^32509" gives
        // "32509". With no '^' at all, npos + 1 wraps to 0 and the whole text is compared.
        EXPECT_EQ(item->control.substr(item->control.rfind('^') + 1), row.icon);
        EXPECT_EQ(item->prompt, row.prompt);
    }
    // Every icon the entries name is a bitmap of the module.
    EXPECT_TRUE(host_.Menus().GetProblems().empty()) << ::testing::PrintToString(host_.Menus().GetProblems());
}

// Takes the product's commands of its list and declines the others; records every command offered.
class CommandRecorder : public morvaine::Subscriber {
public:
    explicit CommandRecorder(std::set<uint32_t> taken) : taken_(std::move(taken)) { SetPriority(1); }
    // All the commands are subscribed to, not only those in taken_, so that a command the recorder
    // declines is still recorded.
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override
    {
        for (uint32_t command : kCommands)
            keys.emplace_back(zexlink::kProductFamily, command);
    }
    // The command is noted before the decision, so offered also holds the declined ones. The key's
    // second part is the command, as GetEventKeys built it, and the menu is expected to publish
    // without a source.
    bool Receive(morvaine::Event& event) override
    {
        offered.push_back(event.GetKey().GetSecond());
        EXPECT_EQ(event.GetSource(), nullptr);
        return taken_.count(event.GetKey().GetSecond()) != 0;
    }

    static constexpr uint32_t kCommands[] = {
        FourCC("SELS"), FourCC("LABE"), FourCC("PLCA"), FourCC("RVWA"), FourCC("FNDL"), FourCC("UPTL"),
        FourCC("RSIG"), FourCC("VWCL"), FourCC("GDNC"), FourCC("MANU"), FourCC("ABDL"),
    };
    // In order of arrival, repeats included. It grows until the test clears it.
    std::vector<uint32_t> offered;

private:
    std::set<uint32_t> taken_;
};

TEST_F(Menu, EachEntryPublishesItsToolsCommandOnce)
{
    Start();
    // Ahead of the tools, whose work it keeps from starting by taking their commands; it declines only
    // commands no tool takes either.
    CommandRecorder recorder({FourCC("SELS"), FourCC("LABE"), FourCC("PLCA"), FourCC("RVWA"), FourCC("FNDL"), FourCC("UPTL"),
                              FourCC("RSIG"), FourCC("VWCL"), FourCC("GDNC"), FourCC("MANU"), FourCC("ABDL")});
    // The add-on is handed the address of a local object, so the recorder must be unsubscribed
    // before the test returns. The checks from here on are EXPECT for that reason: a failing
    // ASSERT would return past the Unsubscribe.
    Addon().Subscribe(&recorder);
    AnnotationMenu menu;

    struct Row {
        uint32_t item;
        uint32_t command;  // 0: nothing is published
        bool taken;
    };
    // Items 0 and 15 lie just outside the valid range of 1 to 14. Like the separators, they must
    // publish nothing and leave the event unhandled.
    const Row rows[] = {
        {0, 0, false},
        {1, FourCC("SELS"), true},
        {2, FourCC("LABE"), true},
        {3, FourCC("PLCA"), true},
        {4, 0, false},
        {5, FourCC("RVWA"), true},
        {6, FourCC("FNDL"), true},
        {7, FourCC("UPTL"), true},
        {8, FourCC("RSIG"), true},
        {9, 0, false},
        {10, FourCC("VWCL"), true},
        {11, FourCC("GDNC"), true},
        {12, FourCC("MANU"), true},
        {13, 0, false},
        {14, FourCC("ABDL"), true},
        {15, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        recorder.offered.clear();
        morvaine::MenuEvent event(zexlink::kMenuStrings, row.item);
        EXPECT_EQ(menu.Handle(event), row.taken);
        // The whole vector is compared, so a command published twice fails as well as a wrong one:
        // item 1 must leave exactly one SELS.
        EXPECT_EQ(recorder.offered, row.command == 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{row.command});
    }
    // Another menu's entry is not the product's.
    recorder.offered.clear();
    // Item 1 would publish SELS in the product's own menu, so here only the menu id can be the
    // reason for declining it.
    morvaine::MenuEvent other(32501, 1);
    EXPECT_FALSE(menu.Handle(other));
    EXPECT_TRUE(recorder.offered.empty());
    Addon().Unsubscribe(&recorder);
}

// The notes of the About box's openings: its items as the user saw them.
std::vector<std::string> AboutOpenings()
{
    std::vector<std::string> openings;
    // rfind with start position 0 can match only at the beginning, so this keeps the About box's
    // notes that start with "opens". The order of the notes is kept.
    for (const standin::DialogNote& note : standin::GetDialogStore().GetNotes())
        if (note.resourceId == zexlink::kAboutDialog && note.text.rfind("opens", 0) == 0)
            openings.push_back(note.text);
    return openings;
}

// The entry is chosen through the host, so the installed handler runs, unlike the test above,
// which calls Handle directly.
TEST_F(Menu, AboutShowsTheVersionEachTimeItOpens)
{
    Start();
    standin::MenuChoice about;
    about.menuId = zexlink::kMenuStrings;
    about.item = 14;
    for (int opening = 0; opening < 2; ++opening) {
        // The click that answers the box is queued before the choice that opens it, one for each
        // opening.
        User().Add(standin::DialogAction::ClickItem(1));
        EXPECT_EQ(host_.Menus().Choose(about), acapi::kNoError);
    }
    const std::vector<std::string> openings = AboutOpenings();
    // The last check indexes both openings, so a wrong count must end the test here.
    ASSERT_EQ(openings.size(), 2u);
    for (const std::string& opening : openings) {
        // The quotes are part of the text searched for, so an item must match whole: "Version
        // 1.14" would not be found in "Version 1.140".
        EXPECT_NE(opening.find("\"About ZEX Rara\""), std::string::npos) << opening;
        EXPECT_NE(opening.find("\"ZEX Rara Add-On\""), std::string::npos) << opening;
        EXPECT_NE(opening.find("\"Version 1.14\""), std::string::npos) << opening;
    }
    // Comparing the full notes shows that the first opening left nothing behind that changes the
    // second, such as a text added twice.
    EXPECT_EQ(openings[0], openings[1]);
}

}  // namespace
}  // namespace annotationmenutest
