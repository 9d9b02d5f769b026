// Finding and walking the elements of the project's drawings: filters on user data, kind and selection
// over the plan, a section and a worksheet, forward and in reverse; links whose elements went away;
// section elements judged by what they stand for; counting; writing elements back; a progress monitor
// as the walk's observer; and a selection in a section view naming what the view shows.
#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/Detail.h"
#include "framework/project/Document3D.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Elevation.h"
#include "framework/project/InteriorElevation.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/SelectionEditor.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/ProgressMonitor.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drawingwalktest {

using morvaine::Drawing;
using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::ElementVuveList;
using morvaine::Guid;

class CountingMonitor : public morvaine::ProgressMonitor {
public:
    void Step() override { ++steps; }
    int steps = 0;
};

// Refuses the elements of one Guid.
class RefusingFilter : public Drawing::Filter {
public:
    RefusingFilter(const Guid& refused) : Filter(false, false), refused_(refused) {}
    Filter* Clone() const override { return new RefusingFilter(*this); }
    bool Accept(Element& element) override { return element.GetGuid() != refused_; }

private:
    Guid refused_;
};

class DrawingWalks : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        projecttest::PolygonElement::Register({1, 15, 16});
        // On the plan: a text and a label with user data, a text without, a wall.
        textA_ = Place(15, Guid(), true);
        labelB_ = Place(16, Guid(), true);
        textC_ = Place(15, Guid(), false);
        wall_ = Place(1, Guid(), false);
        // In a section: a text with user data, and the section element that shows the wall.
        sectionGuid_ = MakeView(acapi::kDatabaseSection, "Section");
        textD_ = Place(15, sectionGuid_, true);
        sim::Element stand = sim::Element::SectionElementFor(1, wall_.GetHostGuid());
        stand.database = sectionGuid_.GetHostGuid();
        stand_ = Guid(morvaine::String(host_.Elements().Add(stand)->guid.c_str()));
        // In a worksheet: a label with user data and a text without.
        sheetGuid_ = MakeView(acapi::kDatabaseWorksheet, "Sheet");
        labelE_ = Place(16, sheetGuid_, true);
        textF_ = Place(15, sheetGuid_, false);
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        ProjectFixture::TearDown();
    }

    Guid Place(int32_t type, const Guid& database, bool userData)
    {
        const Guid guid = AddElement(type, database);
        if (userData)
            HostElement(guid).userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, {'x'}}, 0);
        return guid;
    }
    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    morvaine::Section& TheSection() { return *TheProject().FindSection(sectionGuid_); }
    morvaine::Worksheet& TheSheet() { return *TheProject().FindWorksheet(sheetGuid_); }

    // Every view database of the project but the 3D window (which shows the plan's elements).
    std::vector<Drawing*> Views()
    {
        morvaine::Project& project = TheProject();
        std::vector<Drawing*> views{&Plan()};
        for (int32_t i = 0; i < project.GetSectionCount(); ++i)
            views.push_back(project.GetSection(i));
        for (int32_t i = 0; i < project.GetDetailCount(); ++i)
            views.push_back(project.GetDetail(i));
        for (int32_t i = 0; i < project.GetElevationCount(); ++i)
            views.push_back(project.GetElevation(i));
        for (int32_t i = 0; i < project.GetInteriorElevationCount(); ++i)
            views.push_back(project.GetInteriorElevation(i));
        for (int32_t i = 0; i < project.GetWorksheetCount(); ++i)
            views.push_back(project.GetWorksheet(i));
        for (int32_t i = 0; i < project.GetLayoutCount(); ++i)
            views.push_back(project.GetLayout(i));
        for (int32_t i = 0; i < project.GetDocument3DCount(); ++i)
            views.push_back(project.GetDocument3D(i));
        return views;
    }
    static std::vector<Guid> Walk(Drawing& drawing, const Drawing::Filter& filter)
    {
        std::vector<Guid> found;
        Drawing::iterator element;
        drawing.GetElements(element, false, filter);
        for (; element != Drawing::iterator(); ++element)
            found.push_back(element->GetGuid());
        return found;
    }
    static std::vector<Guid> WalkBack(Drawing& drawing, const Drawing::Filter& filter)
    {
        std::vector<Guid> found;
        Drawing::reverse_iterator element;
        drawing.GetElementsReverse(element, false, filter);
        for (; !element.IsEnd(); ++element)
            found.push_back(element->GetGuid());
        return found;
    }
    std::vector<Guid> WalkAll(const Drawing::Filter& filter)
    {
        std::vector<Guid> found;
        for (Drawing* view : Views())
            for (const Guid& guid : Walk(*view, filter))
                found.push_back(guid);
        return found;
    }
    void SelectIn(Drawing& drawing, const std::vector<Guid>& guids)
    {
        ASSERT_TRUE(TheProject().ChangeWindow(&drawing));
        std::vector<GS::Guid> host;
        for (const Guid& guid : guids)
            host.push_back(guid.GetHostGuid());
        ASSERT_EQ(host_.Selection().Select(host, false), acapi::kNoError);
    }
    // The drawings read the selection once an event.
    void NextEvent() { TheProject().Reset(); }

    Guid textA_, labelB_, textC_, wall_, textD_, stand_, labelE_, textF_;
    Guid sectionGuid_, sheetGuid_;
};

TEST_F(DrawingWalks, EveryElementWithUserDataOfTheProjectIsFoundForwardAndInReverse)
{
    const Drawing::Filter userData(false, true);
    const std::vector<Guid> forward = WalkAll(userData);
    EXPECT_EQ(forward, (std::vector<Guid>{textA_, labelB_, textD_, labelE_}));

    std::vector<Guid> backward;
    const std::vector<Drawing*> views = Views();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        for (const Guid& guid : WalkBack(**view, userData))
            backward.push_back(guid);
    EXPECT_EQ(backward, (std::vector<Guid>(forward.rbegin(), forward.rend())));

    // Of one kind: the texts with user data.
    EXPECT_EQ(WalkAll(Drawing::Filter(element_id(15, 0), false, true, true)), (std::vector<Guid>{textA_, textD_}));
    // No kind, no flags, no user data asked: every element of the database, in the host's order.
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(0, element_id(), false, true, false)),
              (std::vector<Guid>{textA_, labelB_, textC_, wall_}));
    // A filter of its own kind refuses elements once they are made.
    EXPECT_EQ(Walk(Plan(), RefusingFilter(labelB_)), (std::vector<Guid>{textA_, textC_, wall_}));
}

// A walk over the elements with user data reads each element's data once: the element it makes answers
// them (bytes, version, platform) without asking the host again, and asks the host from then on, so that
// a later read sees a change; a change of the element's own data, and a copy, ask the host as well.
TEST_F(DrawingWalks, AUserDataWalkReadsEachElementsDataOnceAndTheElementAnswersThem)
{
    HostElement(textA_).userData = sim::ElementUserData(sim::ModuleDataRecord{3, 0x4D4D, {'a', 'b'}}, 0);
    const auto bytesOf = [](const morvaine::MemoryBlock* block) {
        if (block == nullptr || block->GetHandle() == nullptr)
            return std::string();
        return std::string(*block->GetHandle(), static_cast<size_t>(block->GetSize()));
    };
    const auto reads = [this] { return host_.CountCalls(sim::Family::Element, acapi::kElementGetUserData); };
    host_.ClearLog();
    Drawing::iterator element;
    Plan().GetElements(element, false, Drawing::Filter(false, true));
    ASSERT_FALSE(element.IsEnd());
    ASSERT_EQ(element->GetGuid(), textA_);
    // The walk has asked for the data of the first element it took, and of no other yet.
    EXPECT_EQ(reads(), 1u);
    int16_t version = 0;
    int32_t platformKind = 0;
    EXPECT_EQ(bytesOf(element->GetUserData(&version, &platformKind).get()), "ab");
    EXPECT_EQ(version, 3);
    EXPECT_EQ(platformKind, 1);
    EXPECT_EQ(reads(), 1u);
    // Read once: the next read is the host's, as it is now.
    HostElement(textA_).userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, {'c'}}, 0);
    EXPECT_EQ(bytesOf(element->GetUserData(&version, &platformKind).get()), "c");
    EXPECT_EQ(platformKind, 2);
    EXPECT_EQ(reads(), 2u);
    // Every element tried is asked for once: the label with data, the text and the wall without.
    ++element;
    ASSERT_FALSE(element.IsEnd());
    EXPECT_EQ(element->GetGuid(), labelB_);
    ++element;
    EXPECT_TRUE(element.IsEnd());
    EXPECT_EQ(reads(), 5u);

    // An element whose data changed through it, or a copy of one, reads the host's.
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "a copy" : "data written");
        Plan().GetElements(element, false, Drawing::Filter(false, true));
        ASSERT_FALSE(element.IsEnd());
        std::unique_ptr<Element> copied(element->Clone());
        if (!copy)
            ASSERT_TRUE(element->SetUserData(morvaine::MemoryBlock("de", 2), false, false, 0));
        else
            HostElement(textA_).userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, {'d', 'e'}}, 0);
        EXPECT_EQ(bytesOf((copy ? *copied : *element).GetUserData().get()), "de");
    }
}

TEST_F(DrawingWalks, TheSelectedElementsAreFoundWithASelectedOnlyFilter)
{
    SelectIn(Plan(), {textC_, textA_});
    SelectIn(TheSheet(), {labelE_});
    NextEvent();
    EXPECT_EQ(WalkAll(Drawing::Filter(true, true)), (std::vector<Guid>{textA_, labelE_}));
    NextEvent();
    const std::vector<Guid> selected = WalkAll(Drawing::Filter(true, false));
    // The selection is walked sorted: by kind, then Guid.
    EXPECT_EQ(selected, (std::vector<Guid>{textA_, textC_, labelE_}));
    // The count takes no user data test.
    NextEvent();
    EXPECT_EQ(Plan().CountElements(Drawing::Filter(true, true)), 2U);
    EXPECT_EQ(Plan().CountElements(Drawing::Filter(element_id(15, 0), false, true, false)), 2U);
    EXPECT_EQ(Plan().CountElements(Drawing::Filter(false, false)), 4U);

    // A walk of every element gives the selected ones the selection's neig data, whatever order the
    // host lists them in.
    NextEvent();
    Drawing::iterator element;
    Plan().GetElements(element, false, Drawing::Filter(false, false));
    std::vector<Guid> fromNeig;
    for (; !element.IsEnd(); ++element)
        if (element->GetVuve().IsFromNeig())
            fromNeig.push_back(element->GetGuid());
    EXPECT_EQ(fromNeig, (std::vector<Guid>{textA_, textC_}));

    // An element outside the selection is not made for a selected-only filter.
    Drawing::Filter selectedOnly(true, false);
    EXPECT_EQ(Plan().CreateElement(ElementVuve(labelB_, &Plan()), &selectedOnly), nullptr);
    EXPECT_NE(Plan().CreateElement(ElementVuve(textA_, &Plan()), &selectedOnly), nullptr);
}

TEST_F(DrawingWalks, ASelectedOnlyWalkOutlivesTheSelectionItStartedOver)
{
    SelectIn(Plan(), {textC_, textA_});
    NextEvent();
    Drawing::iterator element;
    Plan().GetElements(element, false, Drawing::Filter(true, false));
    ASSERT_FALSE(element.IsEnd());
    EXPECT_EQ(element->GetGuid(), textA_);
    // A new selection made during the walk takes the place of the one the walk goes over, which stays
    // whole for it; what is no longer selected is not made.
    ElementVuveList label;
    label.push_back(new ElementVuve(labelB_, &Plan()));
    ASSERT_TRUE(Plan().Select(label));
    ++element;
    EXPECT_TRUE(element.IsEnd());
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(true, false)), (std::vector<Guid>{labelB_}));
}

TEST_F(DrawingWalks, AWalkAsksForAnEmptySelectionOnce)
{
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(false, false)).size(), 4U);
    EXPECT_EQ(host_.CountCalls(sim::Family::Selection, acapi::kSelectionGet), 1U);
    // Until the next event, or a selection made through the drawing.
    SelectIn(Plan(), {textC_});
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(true, false)).size(), 0U);
    NextEvent();
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(true, false)), (std::vector<Guid>{textC_}));
    ElementVuveList none;
    ASSERT_TRUE(Plan().SelectElements(none));
    EXPECT_EQ(Walk(Plan(), Drawing::Filter(true, false)).size(), 0U);
}

TEST_F(DrawingWalks, AWalkStartsAtTheFirstLinkWhoseElementCanStillBeMade)
{
    const Drawing::Filter every(false, false);
    auto links = std::make_shared<ElementVuveList>(50);
    ASSERT_EQ(Plan().CollectElements(every, links.get()), 4U);
    // Deleted after the links were collected.
    ElementVuveList gone;
    gone.push_back(new ElementVuve(textA_, &Plan()));
    gone.push_back(new ElementVuve(labelB_, &Plan()));
    ASSERT_TRUE(Plan().DeleteElements(gone));
    CountingMonitor monitor;
    Drawing::iterator element(links, every, &monitor);
    ASSERT_FALSE(element.IsEnd());
    EXPECT_EQ(element->GetGuid(), textC_);
    EXPECT_EQ(monitor.steps, 3) << "each link tried";
    ++element;
    ASSERT_FALSE(element.IsEnd());
    EXPECT_EQ(element->GetGuid(), wall_);
    ++element;
    EXPECT_TRUE(element == Drawing::iterator());

    // None left: the walk is at its end at once.
    ElementVuveList rest;
    rest.push_back(new ElementVuve(textC_, &Plan()));
    rest.push_back(new ElementVuve(wall_, &Plan()));
    ASSERT_TRUE(Plan().DeleteElements(rest));
    EXPECT_TRUE(Drawing::iterator(links, every) == Drawing::iterator());
    EXPECT_TRUE(Drawing::reverse_iterator(links, every).IsEnd());
}

TEST_F(DrawingWalks, InASectionASectionElementIsJudgedByTheElementItStandsFor)
{
    ElementVuveList links;
    EXPECT_EQ(TheSection().CollectElements(Drawing::Filter(element_id(1, 0), false, true, false), &links), 1U);
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0]->GetGuid(), stand_) << "the list keeps the section element's link";
    EXPECT_EQ(links[0]->GetElementID().GetType(), 29);

    // The walk makes the wall, seen in the section through its section element.
    std::vector<Guid> walls = Walk(TheSection(), Drawing::Filter(element_id(1, 0), false, true, false));
    EXPECT_EQ(walls, (std::vector<Guid>{wall_}));
    Drawing::iterator element;
    TheSection().GetElements(element, false, Drawing::Filter(element_id(1, 0), false, true, false));
    ASSERT_FALSE(element.IsEnd());
    const ElementVuve& seen = element->GetVuve();
    EXPECT_EQ(seen.GetOwnerID().GetType(), 29);
    EXPECT_EQ(seen.GetOwnerGuid(), stand_);
    EXPECT_EQ(seen.GetViewDrawing(), &TheSection());
    EXPECT_EQ(seen.GetDrawing(), &Plan());

    // Links that were in the list before are judged too: the text does not pass the wall filter.
    ElementVuveList mixed;
    mixed.push_back(new ElementVuve(textD_, &TheSection()));
    EXPECT_EQ(TheSection().CollectElements(Drawing::Filter(element_id(1, 0), false, true, false), &mixed), 1U);
    ASSERT_EQ(mixed.size(), 1U);
    EXPECT_EQ(mixed[0]->GetGuid(), stand_);
    // Of every kind, the section shows its text and the wall.
    EXPECT_EQ(Walk(TheSection(), Drawing::Filter(false, false)), (std::vector<Guid>{textD_, wall_}));
}

TEST_F(DrawingWalks, SelectingTheModelElementInASectionSelectsItsSectionElement)
{
    ElementVuveList links;
    links.push_back(new ElementVuve(wall_, &Plan()));
    links.push_back(new ElementVuve(textD_, &TheSection()));
    ASSERT_TRUE(TheSection().Select(links));
    std::vector<Guid> held;
    for (const sim::SelectedElement& selected : HostView(sectionGuid_).selection)
        held.emplace_back(selected.guid);
    EXPECT_EQ(held, (std::vector<Guid>{stand_, textD_}));
    EXPECT_EQ(links[0]->GetOwnerGuid(), stand_) << "marked as seen through the section element";
    EXPECT_EQ(links[0]->GetViewDrawing(), &TheSection());

    ElementVuveList removed;
    removed.push_back(new ElementVuve(wall_, &Plan()));
    ASSERT_TRUE(TheSection().RemoveFromSelection(removed));
    ASSERT_EQ(HostView(sectionGuid_).selection.size(), 1U);
    EXPECT_EQ(Guid(HostView(sectionGuid_).selection[0].guid), textD_);
}

TEST_F(DrawingWalks, AWalkWithWriteBackStoresEachElementAsItStepsPastIt)
{
    CountingMonitor monitor;
    Drawing::iterator element;
    element.SetObserver(&monitor);
    Plan().GetElements(element, true, Drawing::Filter(element_id(15, 0), false, true, false));
    EXPECT_TRUE(element.GetWriteBack());
    int walked = 0;
    for (; !element.IsEnd(); ++element, ++walked)
        element->SetDrawIndex(5);
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(monitor.steps, 2) << "the monitor handed over before the walk was kept";
    EXPECT_EQ(HostElement(textA_).drawIndex, 5);
    EXPECT_EQ(HostElement(textC_).drawIndex, 5);
    EXPECT_EQ(HostElement(labelB_).drawIndex, 0);

    // Without write back, and an element taken by the caller, nothing is stored.
    Plan().GetElements(element, false, Drawing::Filter(element_id(15, 0), false, true, false));
    std::unique_ptr<Element> taken(element.Get());
    taken->SetDrawIndex(8);
    element.Advance(false);
    element->SetDrawIndex(8);
    ++element;
    EXPECT_TRUE(element.IsEnd());
    EXPECT_EQ(HostElement(textA_).drawIndex, 5);
    EXPECT_EQ(HostElement(textC_).drawIndex, 5);
}

TEST_F(DrawingWalks, ASelectionEditorAddsAndDropsLinksOnce)
{
    morvaine::SelectionEditor adding(true);
    EXPECT_EQ(adding.GetList(), nullptr);
    adding(ElementVuve(textA_, &Plan()));
    adding(ElementVuve(textA_, &Plan()));
    adding(ElementVuve(wall_, &Plan()));
    ASSERT_NE(adding.GetList(), nullptr);
    EXPECT_EQ(adding.GetList()->size(), 2U);
    morvaine::SelectionEditor dropping(false, adding.ReleaseList());
    dropping(ElementVuve(textA_, &Plan()));
    dropping(ElementVuve(textD_, &TheSection()));
    ASSERT_EQ(dropping.GetList()->size(), 1U);
    EXPECT_EQ(dropping.GetList()->front()->GetGuid(), wall_);
    morvaine::SelectionEditor nothing(false);
    nothing(ElementVuve(textA_, &Plan()));
    EXPECT_EQ(nothing.GetList(), nullptr);
}

}  // namespace drawingwalktest
