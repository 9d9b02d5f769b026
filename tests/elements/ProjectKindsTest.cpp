// A project of the stand-in that holds every kind of this layer's model part: a wall with two windows and
// a door in it, a skylight, a slab, an object, a lamp, a section element in a section, and the markers of a section and an
// elevation on the floor plan. Started as the module starts, the framework wraps each host element in
// its class; each is changed through its setters, stored, and the host's record holds the change.
#include "tests/elements/StartedElements.h"
#include "tests/elements/WallTesting.h"
#include "framework/elements/Door.h"
#include "framework/elements/ElementClasses.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/Object.h"
#include "framework/elements/ReferenceMarkers.h"
#include "framework/elements/Skylight.h"
#include "framework/elements/Slab.h"
#include "framework/elements/Wall.h"
#include "framework/elements/Window.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/ProxyElem.h"
#include "framework/project/Section.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <typeinfo>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace projectkindstest {
namespace {

using morvaine::Element;
using morvaine::ElementVuve;
using morvaine::Guid;

// Builds the whole project anew for each test and keeps nothing but guids. Tests read elements
// through the framework with Read, change and store them through their drawing, and look at the
// outcome with HostRecord, which goes straight to the simulated host.
class ProjectKinds : public elementstest::StartedElements {
protected:
    void SetUp() override
    {
        // Has to come first, as everything below adds to the host the base class prepares. The
        // wall follows, because the openings and the section element are made from its guid.
        StartedElements::SetUp();
        wall_ = Add(walltest::WallRecord({0.0, 0.0}, {6.0, 0.0}));
        // The openings sit at 1.5, 2.8 and 4.0 along a wall 6.0 long. The windows leave the type
        // to OpeningRecord's default, while the door passes its own.
        windows_[0] = Add(walltest::OpeningRecord(wall_, 1.5));
        windows_[1] = Add(walltest::OpeningRecord(wall_, 4.0));
        door_ = Add(walltest::OpeningRecord(wall_, 2.8, 0.9, 0.0, acapi::kDoorType));
        skylight_ = Add(Record(acapi::kSkylightType));
        slab_ = Add(Record(acapi::kSlabType));
        object_ = Add(Record(acapi::kObjectType));
        lamp_ = Add(Record(acapi::kLampType));
        API_Element marker = Record(acapi::kSectionMarkerType);
        // The section marker's test counts from this level: a relative value of 3.0 over a base of
        // -1.0 must give a top level of 2.0, which differs from the 5.0 set here.
        marker.cutPlane.baseLevel = -1.0;
        marker.cutPlane.topLevel = 5.0;
        sectionMarker_ = Add(marker);
        // The same record serves for the second marker with only its type changed, so both start
        // with the same levels.
        marker.header.typeID = acapi::kElevationMarkerType;
        elevationMarker_ = Add(marker);
        // An element the host holds but the framework has no class for; reading it must give null.
        other_ = Add(Record(26));

        const sim::Database* view = host_.Databases().Make(acapi::kDatabaseSection, "Section A", GS::Guid());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // section that was not made.
        ASSERT_NE(view, nullptr);
        section_ = Guid(view->guid);
        sim::Element standing = sim::Element::SectionElementFor(acapi::kWallType, wall_.GetHostGuid());
        // Places the element in the section's database, which is why the view is made before it.
        // DrawingOf has to look for it there and not on the plan.
        standing.database = section_.GetHostGuid();
        const sim::Element* added = host_.Elements().Add(standing);
        ASSERT_NE(added, nullptr);
        sectionElement_ = Guid(added->GetHead().guid);
    }

    static API_Element Record(int32_t type)
    {
        API_Element record;
        record.header.typeID = type;
        return record;
    }
    // Gives the guid under which the host filed the element. A refused element is reported and
    // yields a default Guid; the check is not a fatal one because gtest allows those only in
    // functions returning void.
    Guid Add(const API_Element& record)
    {
        sim::Element element;
        element.SetRecord(record);
        const sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return added != nullptr ? Guid(added->GetHead().guid) : Guid();
    }
    morvaine::Project& TheProject()
    {
        // Casting to a reference makes a project of another class throw std::bad_cast, where a
        // pointer cast would give a null to be checked.
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    // The section element is looked up in the section and any other guid in the floor plan.
    // Reading and storing both go through here, so an element is stored in the drawing it was read
    // from.
    morvaine::Drawing& DrawingOf(const Guid& guid)
    {
        if (guid == sectionElement_)
            return *TheProject().FindSection(section_);
        return *TheProject().GetPlan();
    }
    // The caller owns the element. It is null when the framework has no class for the host's type,
    // so tests check it before use.
    std::unique_ptr<Element> Read(const Guid& guid)
    {
        morvaine::Drawing& drawing = DrawingOf(guid);
        return drawing.GetElement(ElementVuve(guid, &drawing));
    }
    // Fetches a fresh copy from the simulated host at each call, so a change held only in the
    // framework's object does not show. The guid has to be one the host knows, as the result of
    // Find is used at once.
    API_Element HostRecord(const Guid& guid)
    {
        API_Element record;
        host_.Elements().Find(guid.GetHostGuid())->GetRecord(record);
        return record;
    }

    Guid wall_;
    Guid windows_[2];
    Guid door_;
    Guid skylight_;
    Guid slab_;
    Guid object_;
    Guid lamp_;
    Guid sectionMarker_;
    Guid elevationMarker_;
    Guid other_;
    Guid section_;
    Guid sectionElement_;
};

TEST_F(ProjectKinds, EachElementComesBackAsItsClassAndStoresItsChange)
{
    // One row takes an element through the whole round: isKind tests the class it was wrapped in,
    // change uses a setter, and changed looks for the effect in the host's record. The new value
    // must differ from what SetUp stored, because changed is also expected to be false beforehand.
    struct Row {
        const char* name;
        Guid guid;
        std::function<bool(Element&)> isKind;
        std::function<void(Element&)> change;
        std::function<bool(const API_Element&)> changed;
    };
    // Values stored as given are compared exactly. The object's angle is not: -pi/2 is expected
    // back as 3pi/2, about 4.712, so it gets a tolerance. Its class is tested with typeid, since a
    // cast would also accept a class derived from Object. The lamp's one pen call must reach two
    // fields, pen and cutFillBackgroundPen.
    const Row rows[] = {
        {"wall", wall_, [](Element& e) { return dynamic_cast<morvaine::Wall*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::Wall&>(e).SetThickness(0.45); },
         [](const API_Element& r) { return r.wall.thickness == 0.45; }},
        {"window", windows_[1], [](Element& e) { return dynamic_cast<morvaine::Window*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::Joinery&>(e).SetWallPosition(4.5); },
         [](const API_Element& r) { return r.window.wallPosition == 4.5; }},
        {"door", door_, [](Element& e) { return dynamic_cast<morvaine::Door*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::Joinery&>(e).SetWallElevation(0.1); },
         [](const API_Element& r) { return r.door.wallElevation == 0.1; }},
        {"skylight", skylight_, [](Element& e) { return dynamic_cast<morvaine::Skylight*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::Skylight&>(e).SetSkylightPoint(morvaine::MorPoint(1.0, 2.0, 3.5)); },
         [](const API_Element& r) { return r.skylight.anchor.y == 2.0 && r.skylight.anchor.z == 3.5; }},
        {"slab", slab_, [](Element& e) { return dynamic_cast<morvaine::Slab*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::Slab&>(e).SetThickness(0.25); },
         [](const API_Element& r) { return r.slab.thickness == 0.25; }},
        {"object", object_,
         [](Element& e) { return typeid(e) == typeid(morvaine::Object); },
         [](Element& e) { dynamic_cast<morvaine::Object&>(e).SetAngle(-std::numbers::pi / 2); },
         [](const API_Element& r) { return std::abs(r.object.angle - 4.71238898038469) < 1e-12; }},
        {"lamp", lamp_, [](Element& e) { return dynamic_cast<morvaine::Lamp*>(&e) != nullptr; },
         [](Element& e) { e.SetPen(morvaine::PenOfIndex(7), 0); },
         [](const API_Element& r) { return r.lamp.pen == 7 && r.lamp.cutFillBackgroundPen == 7; }},
        {"section element", sectionElement_,
         [](Element& e) { return dynamic_cast<morvaine::ProxyElem*>(&e) != nullptr; },
         [](Element& e) { e.SetDrawIndex(3); }, [](const API_Element& r) { return r.header.drawIndex == 3; }},
        {"section marker", sectionMarker_,
         [](Element& e) { return dynamic_cast<morvaine::SectionReference*>(&e) != nullptr; },
         [](Element& e) { dynamic_cast<morvaine::SectionReference&>(e).SetRelativeValue(3.0); },
         [](const API_Element& r) { return r.cutPlane.topLevel == 2.0; }},
        {"elevation marker", elevationMarker_,
         [](Element& e) { return dynamic_cast<morvaine::ElevationReference*>(&e) != nullptr; },
         [](Element& e) { e.SetPen(morvaine::PenOfIndex(9), 1); },
         [](const API_Element& r) { return r.cutPlane.pen == 9; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Element> element = Read(row.guid);
        // Fatal, since the element is dereferenced next; a failure here also ends the rows that
        // follow. The EXPECT checks let the loop go on.
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(row.isKind(*element));
        // Without this check a row whose value was already in the record would pass even if the
        // setter or the store did nothing.
        EXPECT_FALSE(row.changed(HostRecord(row.guid)));
        row.change(*element);
        ASSERT_TRUE(DrawingOf(row.guid).StoreElement(*element, false, false));
        EXPECT_TRUE(row.changed(HostRecord(row.guid)));
        EXPECT_EQ(HostRecord(row.guid).header.typeID, element->GetElementID().GetType());
    }
    EXPECT_EQ(Read(other_), nullptr) << "no kind of type 26";
}

TEST_F(ProjectKinds, TheWallListsItsOpeningsAndTheSectionElementLeadsToIt)
{
    std::unique_ptr<Element> read = Read(wall_);
    // Borrowed from read, which has to stay alive for as long as wall is used.
    auto* wall = dynamic_cast<morvaine::Wall*>(read.get());
    ASSERT_NE(wall, nullptr);
    morvaine::ElementVuveList windows;
    wall->GetWindows(windows);
    ASSERT_EQ(windows.size(), 2u);
    // Contains leaves the order of the list open. The count of two before it rules out the door
    // having been listed among the windows.
    EXPECT_TRUE(windows.Contains(ElementVuve(windows_[0], TheProject().GetPlan())));
    EXPECT_TRUE(windows.Contains(ElementVuve(windows_[1], TheProject().GetPlan())));
    morvaine::ElementVuveList doors;
    wall->GetDoors(doors);
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->GetGuid(), door_);

    std::unique_ptr<Element> standing = Read(sectionElement_);
    auto* proxy = dynamic_cast<morvaine::ProxyElem*>(standing.get());
    ASSERT_NE(proxy, nullptr);
    // Leads from the section back to the wall on the plan, by the guid the section element was
    // made with in SetUp. The guid checked at the end has to be the wall's and not the section
    // element's own.
    std::unique_ptr<Element> source = proxy->GetSourceElement();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(dynamic_cast<morvaine::Wall*>(source.get()), nullptr);
    EXPECT_EQ(source->GetGuid(), wall_);
}

}  // namespace
}  // namespace projectkindstest
