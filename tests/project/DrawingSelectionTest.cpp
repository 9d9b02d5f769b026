// A drawing's view of the host's selection: read once an event, sorted with the host's first kept, and
// changed by selecting, adding and removing links.
#include "tests/project/ProjectTesting.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using morvaine::ElementVuve;
using morvaine::ElementVuveList;
using morvaine::Guid;
using sim::Family;

class DrawingSelection : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        // The base sets up the host and the project, which AddElement needs, so it has to run
        // first. The order of adding matters too: the tests count on first_ having a lower Guid
        // than second_.
        ProjectFixture::SetUp();
        first_ = AddElement(5);
        wall_ = AddElement(1);
        second_ = AddElement(5);
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // The links of the elements in the drawing.
    ElementVuveList Links(const std::vector<Guid>& guids, morvaine::Drawing* drawing = nullptr)
    {
        // Without a drawing the links belong to the plan. Elements of a section need that section
        // passed in, as a link is looked up in the drawing it is given.
        ElementVuveList links;
        for (const Guid& guid : guids)
            links.push_back(new ElementVuve(guid, drawing != nullptr ? drawing : &Plan()));
        return links;
    }
    // The Guids of a list, in order.
    static std::vector<Guid> GuidsOf(const ElementVuveList& links)
    {
        std::vector<Guid> guids;
        for (const ElementVuve* link : links)
            guids.push_back(link->GetGuid());
        return guids;
    }
    // What the host holds selected in the database, in the order selected.
    std::vector<Guid> HostSelection(const sim::Database& database)
    {
        std::vector<Guid> guids;
        for (const sim::SelectedElement& selected : database.selection)
            guids.emplace_back(selected.guid);
        return guids;
    }
    // Selects in the host directly, behind the drawing's back, as a user would. The drawing's
    // cached selection does not learn of it until the next event.
    void UserSelects(const std::vector<Guid>& guids, bool marquee)
    {
        std::vector<GS::Guid> host;
        for (const Guid& guid : guids)
            host.push_back(guid.GetHostGuid());
        ASSERT_EQ(host_.Selection().Select(host, marquee), acapi::kNoError);
    }

    Guid first_;
    Guid wall_;
    Guid second_;
};

TEST_F(DrawingSelection, TheSelectionIsReadSortedWithTheHostsFirstKept)
{
    UserSelects({second_, wall_, first_}, false);
    ElementVuveList* selection = Plan().GetSelection();
    ASSERT_NE(selection, nullptr);
    // The host's order was second, wall, first. Type 1 comes before type 5, and the two of type 5
    // follow by Guid, giving wall, first, second.
    EXPECT_EQ(GuidsOf(*selection), (std::vector<Guid>{wall_, first_, second_})) << "by type, then by Guid";
    EXPECT_TRUE(selection->IsSorted());
    // Sorting loses which element was picked first, so it is kept apart: second_ is last in the
    // list but was first in the host.
    EXPECT_EQ(Plan().GetFirstSelected().GetGuid(), second_);
    EXPECT_FALSE(Plan().IsMarqueeSelection());
    // Links made from the host's neigs carry the kinds the host has.
    EXPECT_EQ(selection->front()->GetElementID().GetType(), 1);
    EXPECT_TRUE(selection->front()->IsFromNeig());
    EXPECT_EQ(selection->front()->GetDrawing(), &Plan());

    // Read once per event.
    UserSelects({first_}, true);
    // The host now holds one element, but the list read earlier in this event still has three.
    // Reset starts a new event, and only then is the host asked again.
    EXPECT_EQ(Plan().GetSelection()->size(), 3u);
    EXPECT_EQ(host_.CountCalls(Family::Selection, acapi::kSelectionGet), 1u);
    morvaine::HostEnvironment::Get().Reset();
    ASSERT_EQ(Plan().GetSelection()->size(), 1u);
    EXPECT_TRUE(Plan().IsMarqueeSelection());

    UserSelects({}, false);
    morvaine::HostEnvironment::Get().Reset();
    // An empty selection is a null pointer and not an empty list, so callers must test it before
    // use.
    EXPECT_EQ(Plan().GetSelection(), nullptr);
    EXPECT_FALSE(Plan().LoadSelection());
}

TEST_F(DrawingSelection, SelectingAddingAndRemovingChangeTheHostsSelection)
{
    const sim::Database& plan = host_.Databases().GetPlan();
    EXPECT_TRUE(Plan().SelectElements(Links({first_, wall_})));
    EXPECT_EQ(HostSelection(plan), (std::vector<Guid>{first_, wall_}));
    // The host keeps the order in which the links were given, while the drawing's own list is
    // sorted by type, so the same two elements appear in opposite orders.
    EXPECT_EQ(GuidsOf(*Plan().GetSelection()), (std::vector<Guid>{wall_, first_}));
    EXPECT_EQ(host_.CountCalls(Family::Selection, acapi::kSelectionGet), 0u) << "what was selected is known";

    EXPECT_TRUE(Plan().AddVuveToSelection(ElementVuve(second_, &Plan())));
    EXPECT_EQ(HostSelection(plan), (std::vector<Guid>{first_, wall_, second_}));
    EXPECT_EQ(Plan().GetSelection()->size(), 3u);

    EXPECT_TRUE(Plan().RemoveVuveFromSelection(ElementVuve(first_, &Plan())));
    EXPECT_EQ(HostSelection(plan), (std::vector<Guid>{wall_, second_}));
    // Removing no links keeps the selection (the host's deselection of none deselects all).
    EXPECT_TRUE(Plan().RemoveFromSelection(ElementVuveList()));
    EXPECT_EQ(HostSelection(plan), (std::vector<Guid>{wall_, second_}));
    EXPECT_TRUE(Plan().RemoveFromSelection(Links({wall_})));
    EXPECT_EQ(HostSelection(plan), (std::vector<Guid>{second_}));

    EXPECT_TRUE(Plan().SelectElements(ElementVuveList()));
    EXPECT_TRUE(HostSelection(plan).empty());
    EXPECT_EQ(Plan().GetSelection(), nullptr);

    // A link the current database does not hold is refused, and the refusal kept.
    const Guid section = MakeView(acapi::kDatabaseSection, "A");
    const Guid inSection = AddElement(5, section);
    ElementVuveList foreign = Links({inSection}, TheProject().FindSection(section));
    // The plan is the current database and the element is in a section, so the host cannot select
    // it from here.
    EXPECT_FALSE(Plan().Select(foreign));
    EXPECT_NE(Plan().GetLastError(), acapi::kNoError);
}

// The drawing's own cached selection handed back to it: each call drops the cache, and must read the
// list given before it goes.
TEST_F(DrawingSelection, TheDrawingsOwnSelectionCanBeHandedBackToIt)
{
    struct Row {
        const char* name;
        std::function<bool(morvaine::Drawing&, ElementVuveList&)> call;
        // The Guids the host should hold after the call. Selecting or adding what is already
        // selected leaves both, with no duplicates, and removing it leaves none.
        std::vector<Guid> held;
    };
    const Row rows[] = {
        {"Select", [](morvaine::Drawing& drawing, ElementVuveList& own) { return drawing.Select(own); },
         {wall_, first_}},
        {"AddToSelection",
         [](morvaine::Drawing& drawing, ElementVuveList& own) { return drawing.AddToSelection(own); },
         {first_, wall_}},
        {"RemoveFromSelection",
         [](morvaine::Drawing& drawing, ElementVuveList& own) { return drawing.RemoveFromSelection(own); }, {}},
    };
    const sim::Database& plan = host_.Databases().GetPlan();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from the same two elements, because the row before may have
        // emptied the selection.
        ASSERT_TRUE(Plan().SelectElements(Links({first_, wall_})));
        ElementVuveList* own = Plan().GetSelection();
        ASSERT_NE(own, nullptr);
        // The argument is the cached list itself, not a copy. The call lets that list go, so the
        // pointer must not be used after this line and the selection is fetched again below.
        EXPECT_TRUE(row.call(Plan(), *own));
        std::vector<Guid> held = HostSelection(plan);
        // Both sides are sorted because only the elements held matter here, not the order in which
        // the host took them.
        std::sort(held.begin(), held.end());
        std::vector<Guid> expected = row.held;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(held, expected);
        // Drops what the drawing remembers, so that the size below comes from the host and not
        // from the cache the call left.
        morvaine::HostEnvironment::Get().Reset();
        ElementVuveList* read = Plan().GetSelection();
        // After the removal nothing is selected and the pointer is null, which counts as zero.
        EXPECT_EQ(read != nullptr ? read->size() : 0u, row.held.size());
    }
}

TEST_F(DrawingSelection, ADrawingSelectsInItsOwnDatabase)
{
    const Guid guid = MakeView(acapi::kDatabaseSection, "A");
    const Guid inSection = AddElement(5, guid);
    morvaine::Section* section = TheProject().FindSection(guid);
    ElementVuveList links = Links({inSection}, section);
    EXPECT_TRUE(section->Select(links));
    // Selecting leaves the section as the current database, and the plan's selection stays
    // untouched.
    EXPECT_EQ(Guid(host_.Databases().GetCurrent().guid), guid);
    EXPECT_EQ(HostSelection(HostView(guid)), (std::vector<Guid>{inSection}));
    EXPECT_TRUE(HostSelection(host_.Databases().GetPlan()).empty());

    // Adding works in the drawing's database, whichever is current.
    TheProject().SetCurrentDatabase(&Plan());
    // Clears the element selected earlier, or the check at the end would hold even if the adding
    // did nothing.
    EXPECT_TRUE(section->ClearSelection());
    EXPECT_TRUE(section->AddToSelection(Links({inSection}, section)));
    EXPECT_EQ(HostSelection(HostView(guid)), (std::vector<Guid>{inSection}));
}

}  // namespace
