// Section elements: a section element leads back to the model element it stands for on the floor plan,
// and to nothing when that element is gone; a new one takes the host's defaults without a memo, so that
// the host stores it.
#include "framework/project/ProxyElem.h"

#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Section.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace proxyelemtest {
namespace {

using morvaine::Element;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::ProxyElem;

constexpr uint8_t kWall = 1;

// A wall on the floor plan and a section that shows it through a section element.
class SectionElements : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        projecttest::PolygonElement::Register({kWall});
        wall_ = AddElement(kWall);
        section_ = MakeView(acapi::kDatabaseSection, "Section A");
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        ProjectFixture::TearDown();
    }

    // A section element in the section that stands for the element of the Guid.
    Guid AddStanding(const Guid& source)
    {
        sim::Element stand = sim::Element::SectionElementFor(kWall, source.GetHostGuid());
        stand.database = section_.GetHostGuid();
        const sim::Element* added = host_.Elements().Add(stand);
        EXPECT_NE(added, nullptr);
        return added != nullptr ? Guid(added->GetHead().guid) : Guid();
    }
    std::unique_ptr<ProxyElem> ReadProxy(const Guid& guid)
    {
        morvaine::Drawing* section = TheProject().FindSection(section_);
        std::unique_ptr<Element> element = section->GetElement(ElementVuve(guid, section));
        return std::unique_ptr<ProxyElem>(dynamic_cast<ProxyElem*>(element.release()));
    }

    Guid wall_;
    Guid section_;
};

TEST_F(SectionElements, TheSourceIsTheModelElementOnTheFloorPlan)
{
    std::unique_ptr<ProxyElem> proxy = ReadProxy(AddStanding(wall_));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetSourceGuid(), wall_);
    std::unique_ptr<Element> source = proxy->GetSourceElement();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetGuid(), wall_);
    EXPECT_EQ(source->GetElementID().GetType(), kWall);
    EXPECT_EQ(dynamic_cast<ProxyElem*>(source.get()), nullptr);
}

TEST_F(SectionElements, ASourceTheFloorPlanDoesNotKnowGivesNone)
{
    std::unique_ptr<ProxyElem> proxy = ReadProxy(AddStanding(projecttest::Nth(99)));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetSourceElement(), nullptr);
}

TEST_F(SectionElements, ANewOneTakesTheDefaultsWithoutAMemoAndIsStored)
{
    ProxyElem fresh;
    EXPECT_FALSE(fresh.GetGuid().IsValid());
    EXPECT_EQ(fresh.GetElementID().GetType(), ProxyElem::kType);
    EXPECT_EQ(fresh.GetHostRecord().header.typeID, ProxyElem::kType);
    EXPECT_FALSE(fresh.GetHostRecord().header.hasMemo);

    fresh.GetHostRecord().sectElem.parentType = kWall;
    fresh.GetHostRecord().sectElem.parentGuid = wall_.GetHostGuid();
    fresh.GetHostRecord().header.layer = 1;
    ASSERT_TRUE(TheProject().FindSection(section_)->StoreElement(fresh, true, true));
    ASSERT_TRUE(fresh.GetGuid().IsValid());
    EXPECT_EQ(Guid(HostElement(fresh.GetGuid()).GetParentGuid()), wall_);

    std::unique_ptr<Element> copy(fresh.Clone());
    auto* cloned = dynamic_cast<ProxyElem*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetSourceGuid(), wall_);
}

}  // namespace
}  // namespace proxyelemtest
