// The element base over the stand-in's elements: user data written and read back (also through a saved
// project), observers, links between elements and trim relations, bounds, tool defaults, pending
// edits, the lock and the layer's say in editing, storeys, identity changes, what a base element
// answers of its attributes, and loading every memo part at once.
#include "framework/project/Element.h"

#include "tests/project/ProjectTesting.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Memo.h"
#include "framework/project/Pattern.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Storey.h"
#include "framework/runtime/EditElementSubscriber.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/Vector.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/StoryVisibility.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::Element;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::MemoryBlock;
using sim::Family;

// An element kind of the tests' own: a host record, and what a test varies of a kind.
class PlainElement : public Element {
public:
    // FillHead sets only type, variation, Guid and home storey. The other header fields keep what
    // a new record holds until a test sets them.
    explicit PlainElement(const ElementVuve& link) : Element(link) { link.FillHead(record_.header); }

    Element* Clone() const override { return new PlainElement(*this); }
    // The caller gets a copy of its own, so changing it does not touch record_.
    std::unique_ptr<API_Element> CreateHostRecord() override { return std::make_unique<API_Element>(record_); }
    // With makesMemo, a memo holding the parameters' handle ("memo"), mask 4; otherwise none.
    morvaine::ElementMemoPtr CreateHostMemo(uint32_t& mask) override
    {
        // The mask is cleared before the early return, so a caller never reads a leftover value
        // when there is no memo.
        mask = 0;
        if (!makesMemo)
            return nullptr;
        // The braces set every handle in the memo to null, so params is the only one that refers
        // to memory.
        morvaine::ElementMemoPtr memo(new API_ElementMemo{});
        memo->params = morvaine::AllocateHandle(4);
        // Exactly 4 characters are copied and no terminator, so whoever reads the handle has to
        // give the length 4 as well.
        std::memcpy(*memo->params, "memo", 4);
        mask = 4;
        return memo;
    }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }
    double GetElevation(bool) override { return elevation; }
    morvaine::StoreyVisibility GetStoreyVisibility() const override { return visibility; }
    void SetStoreyVisibility(const morvaine::StoreyVisibility& changed) override { visibility = changed; }
    // Records each load with the memo switch as it was during it; throws when asked to.
    void LoadMemo(uint32_t mask, std::unique_ptr<morvaine::MemoStore>&) override
    {
        // The load is noted before the throw, so a failing load is recorded too. The second value
        // is the global switch at that moment, which cannot be seen afterwards because
        // LoadAllMemos puts it back.
        loads.emplace_back(mask, morvaine::MemoLoadOnDemand);
        if (loadThrows)
            throw std::bad_alloc();
    }

    API_Element record_;
    bool makesMemo = false;
    double elevation = 0.0;
    morvaine::StoreyVisibility visibility = morvaine::StoreyVisibility(0, 0, false);
    bool loadThrows = false;
    std::vector<std::pair<uint32_t, bool>> loads;
};

// The size is that of the text without a terminator: "<annotation/>" gives a block of 13 bytes.
MemoryBlock Bytes(const std::string& text) { return MemoryBlock(text.data(), static_cast<GSSize>(text.size())); }

// A block without a handle has to be caught first, since a handle is a pointer to a pointer and is
// dereferenced below. The size is passed on because the bytes have no terminator.
std::string TextOf(const MemoryBlock& block)
{
    if (block.GetHandle() == nullptr)
        return std::string();
    return std::string(*block.GetHandle(), static_cast<size_t>(block.GetSize()));
}

class Elements : public projecttest::AttributeFixture {
protected:
    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // The element of the Guid as the plan's lookup links it.
    PlainElement On(const Guid& guid) { return PlainElement(ElementVuve(guid, &Plan())); }
    // Counts the calls the simulated host received for one selector. Tests compare counts before
    // and after a step to show that the host was not asked at all.
    size_t Calls(Family family, uint32_t selector) const { return host_.CountCalls(family, selector); }
};

// ---- User data ------------------------------------------------------------------------------------------------

TEST_F(Elements, UserDataAreWrittenWithVersionSignAndFlagsAndReadBack)
{
    const Guid guid = AddElement(15);
    PlainElement text = On(guid);
    // The arguments after the block say whether an empty block is allowed, whether the element is
    // to be observed afterwards, and which flags are stored with the data. Observing is off here,
    // so held.observed must stay false.
    ASSERT_TRUE(text.SetUserData(Bytes("<annotation/>"), false, false, 0x0100000C));
    const sim::Element& held = HostElement(guid);
    ASSERT_TRUE(held.userData.has_value());
    EXPECT_EQ(held.userData->version, 1);
    EXPECT_EQ(held.userData->platform, 22359);
    EXPECT_EQ(held.userData->flags, 0x0100000Cu);
    EXPECT_EQ(std::string(held.userData->bytes.begin(), held.userData->bytes.end()), "<annotation/>");
    EXPECT_FALSE(held.observed);

    // Both start at -1, a value the call is not expected to give, so a value that was not written
    // would be noticed.
    int16_t version = -1;
    int32_t platformKind = -1;
    const std::unique_ptr<MemoryBlock> read = text.GetUserData(&version, &platformKind);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetSize(), 13);
    EXPECT_EQ(TextOf(*read), "<annotation/>");
    EXPECT_EQ(version, 1);
    // The sign 22359 stored above is reported as kind 2, and the sign 19789 set further down as
    // kind 1.
    EXPECT_EQ(platformKind, 2);
    EXPECT_NE(text.GetUserData(), nullptr) << "the out values are optional";

    // Data the other platform wrote are told apart by their sign.
    HostElement(guid).userData->platform = 19789;
    ASSERT_NE(text.GetUserData(&version, &platformKind), nullptr);
    EXPECT_EQ(platformKind, 1);

    ASSERT_TRUE(text.DeleteUserData());
    EXPECT_FALSE(HostElement(guid).userData.has_value());
}

TEST_F(Elements, WithoutUserDataTheBlockIsEmptyAndOnAnotherErrorThereIsNone)
{
    PlainElement bare = On(AddElement(15));
    int16_t version = -1;
    int32_t platformKind = -1;
    // Callers have to tell two results apart: a block without a handle means the element has no
    // data, a null pointer means that reading failed.
    const std::unique_ptr<MemoryBlock> none = bare.GetUserData(&version, &platformKind);
    ASSERT_NE(none, nullptr) << "no user data is an empty block, not a failure";
    EXPECT_EQ(none->GetHandle(), nullptr);
    EXPECT_EQ(none->GetSize(), 0);

    struct Case {
        const char* name;
        Guid guid;
        GSErrCode fault;
    };
    const Case cases[] = {
        {"an element the project lacks", projecttest::Nth(0x99), acapi::kNoError},
        {"a host error", bare.GetGuid(), acapi::kErrGeneral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is set right before the read it is meant for. It hits the next call of this
        // selector and is then used up.
        if (c.fault != acapi::kNoError)
            host_.FailCall(Family::Element, acapi::kElementGetUserData, c.fault);
        // The missing element is linked without a drawing, so its Guid is kept as given and the
        // host is left to find out that it does not exist.
        PlainElement element = c.fault != acapi::kNoError ? bare : PlainElement(ElementVuve(c.guid, nullptr));
        // Set back for each case, because the values expected below are 0: a failed read must
        // still write both, so that a caller is not left with old ones.
        version = -1;
        platformKind = -1;
        EXPECT_EQ(element.GetUserData(&version, &platformKind), nullptr);
        EXPECT_EQ(version, 0);
        EXPECT_EQ(platformKind, 0);
    }
}

TEST_F(Elements, AnEmptyBlockIsRefusedWithoutAskingTheHost)
{
    const Guid guid = AddElement(15);
    // Existing data are put in place first, so the test can show that a refused write neither
    // replaces nor removes them.
    HostElement(guid).userData = sim::ElementUserData(sim::ModuleDataRecord{1, 22359, {'o', 'l', 'd'}});
    PlainElement text = On(guid);
    MemoryBlock emptied = Bytes("x");
    // This block once held a byte, unlike the one that never had any, so the two cases reach the
    // refusal from different states.
    emptied.Resize(0);
    struct Case {
        const char* name;
        const MemoryBlock* block;
        bool allowEmpty;
    };
    const MemoryBlock none;
    const Case cases[] = {
        {"a block without a handle", &none, false},
        {"an empty block, empty allowed", &none, true},
        {"a block emptied", &emptied, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Allowing an empty block does not help one without a handle: the second case is refused
        // like the others. Observing is asked for each time, so the attach count of 0 below means
        // something.
        EXPECT_FALSE(text.SetUserData(*c.block, c.allowEmpty, true, 0x0100000C));
    }
    EXPECT_EQ(Calls(Family::Element, acapi::kElementSetUserData), 0u);
    EXPECT_EQ(Calls(Family::Element, acapi::kElementAttachObserver), 0u) << "nothing stored, nothing observed";
    ASSERT_TRUE(HostElement(guid).userData.has_value());
    EXPECT_EQ(HostElement(guid).userData->bytes, (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST_F(Elements, TheElementIsObservedWhateverTheHostMadeOfTheData)
{
    const Guid guid = AddElement(15);
    PlainElement text = On(guid);
    // Only the storing of the data fails. Attaching the observer is a separate host call and goes
    // through, so the result is false although the element is now observed.
    host_.FailCall(Family::Element, acapi::kElementSetUserData, acapi::kErrGeneral);
    EXPECT_FALSE(text.SetUserData(Bytes("<annotation/>"), false, true, 0x0100000C));
    EXPECT_FALSE(HostElement(guid).userData.has_value());
    EXPECT_TRUE(HostElement(guid).observed);

    // An element the project lacks takes neither.
    PlainElement lost{ElementVuve(morvaine::element_id(15, 0), 0)};
    // The element is made with kind 15 first and given the unknown Guid afterwards. SetVuve leaves
    // the kind alone, so the calls below fail for want of the element and not of a kind.
    lost.SetVuve(ElementVuve(projecttest::Nth(0x99), nullptr));
    EXPECT_FALSE(lost.SetUserData(Bytes("<annotation/>"), false, true, 0));
    EXPECT_FALSE(lost.DeleteUserData());
    EXPECT_FALSE(lost.SetObserved(true));
}

using SavedElements = projecttest::StartedProjectFixture;

TEST_F(SavedElements, UserDataComeBackWithTheSavedProject)
{
    // Start has to come first, since the project and its plan are asked for further down.
    Start();
    sim::Element placed;
    placed.type = 15;
    sim::Element* added = host_.Elements().Add(placed);
    ASSERT_NE(added, nullptr);
    const Guid guid(morvaine::String(added->guid.c_str()));
    // This reference is used again after the project was closed and opened. The plan is asked for
    // anew at that point and not kept from before.
    auto& project = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    {
        // The block ends this element's life before saving, so the text read later has to come
        // from the host's file and not from an object still in memory.
        PlainElement text{ElementVuve(guid, project.GetPlan())};
        ASSERT_TRUE(text.SetUserData(Bytes("<annotation/>"), false, false, 0x0100000C));
    }
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    host_.Project().Close();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\House.pln"), acapi::kNoError);

    // A new element is linked by the old Guid, which works only if the Guid itself came back with
    // the project.
    PlainElement text{ElementVuve(guid, project.GetPlan())};
    int16_t version = 0;
    int32_t platformKind = 0;
    const std::unique_ptr<MemoryBlock> read = text.GetUserData(&version, &platformKind);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(TextOf(*read), "<annotation/>");
    EXPECT_EQ(version, 1);
    EXPECT_EQ(platformKind, 2);
    EXPECT_EQ(host_.Elements().Find(guid.GetHostGuid())->userData->flags, 0x0100000Cu);
}

// ---- Observers --------------------------------------------------------------------------------------------

class ToldOfEdits : public morvaine::EditElementSubscriber {
public:
    // The subscription is made with an empty link, so it is not tied to a particular element. The
    // test then compares the Guids it was told.
    ToldOfEdits() : EditElementSubscriber(ElementVuve(), false) {}
    bool Notify(morvaine::ElementEditEvent& event) override
    {
        // The Guid is stored by value, so the list stays usable after the event has ended.
        edited.push_back(event.GetElement().GetGuid());
        return false;
    }
    std::vector<Guid> edited;
};

class ObservedElements : public projecttest::StartedProjectFixture {
protected:
    void TearDown() override
    {
        // The add-on was given a pointer to told_, a member of this fixture. It is withdrawn
        // before the base class tears down, so nothing can notify an object that is about to go.
        // The check covers a test that stopped before there was an add-on.
        if (morvaine::Addon* addon = morvaine::GetAddon())
            addon->Unsubscribe(&told_);
        StartedProjectFixture::TearDown();
    }
    // The move goes straight to the simulated host and not through the framework, as an edit by
    // the user would. It shifts the element by 1 in x.
    GSErrCode UserMoves(const Guid& guid)
    {
        standin::ElementEdit edit;
        edit.kind = standin::ElementEdit::Kind::Move;
        edit.guid = guid.GetString().GetCString();
        edit.offset = standin::Coord{1.0, 0.0, 0.0};
        return host_.Elements().Edit(edit);
    }

    ToldOfEdits told_;
};

TEST_F(ObservedElements, AnObservedElementThatTheUserMovesReachesTheModulesObserver)
{
    // Subscribing happens in the callback because that is where the new add-on is handed over.
    Start([&](testsupport::TestAddon& addon) { addon.Subscribe(&told_); });
    sim::Element placed;
    placed.type = 5;
    sim::Element* added = host_.Elements().Add(placed);
    ASSERT_NE(added, nullptr);
    const Guid guid(morvaine::String(added->guid.c_str()));
    morvaine::Plan* plan = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
    PlainElement object{ElementVuve(guid, plan)};

    // The same move is made three times: before observing, while observed and after it was ended.
    // The list must hold 0, then 1, then still 1 entries, so the subscription alone brings no
    // notice.
    ASSERT_EQ(UserMoves(guid), acapi::kNoError);
    EXPECT_TRUE(told_.edited.empty()) << "not observed yet";
    ASSERT_TRUE(object.SetObserved(true));
    ASSERT_EQ(UserMoves(guid), acapi::kNoError);
    EXPECT_EQ(told_.edited, std::vector<Guid>{guid});
    ASSERT_TRUE(object.SetObserved(false));
    ASSERT_EQ(UserMoves(guid), acapi::kNoError);
    EXPECT_EQ(told_.edited.size(), 1u);
}

// ---- Links between elements, trim relations -----------------------------------------------------------------

TEST_F(Elements, LinksAreMadeReadAndRemovedOnTheHost)
{
    const Guid label = AddElement(16);
    const Guid wall = AddElement(1);
    PlainElement labelElement = On(label);
    const ElementVuve wallLink(wall, &Plan());

    EXPECT_EQ(labelElement.GetVuveFlags(wallLink), 0u) << "no link yet";
    // Rara stores the link on the element it is called on, with the flags as given. GetVuveFlags
    // then returns 0x15, and 0 means that there is no link.
    ASSERT_TRUE(labelElement.Rara(wallLink, 0x15));
    EXPECT_EQ(HostElement(label).links, (std::vector<sim::ElementLink>{{wall.GetHostGuid(), 0x15}}));
    EXPECT_EQ(labelElement.GetVuveFlags(wallLink), 0x15u);
    morvaine::Vector<ElementVuve> linked;
    // The result is the number of links found. Their kind is the one the host gives for the linked
    // element, 1 for the wall.
    ASSERT_EQ(labelElement.GetLinkedElements(linked), 1u);
    EXPECT_EQ(linked[0]->GetGuid(), wall);
    EXPECT_EQ(linked[0]->GetElementID().GetType(), 1);
    // Asked from the wall's side, the flags are 0, because the link was stored only with the
    // label.
    EXPECT_EQ(On(wall).GetVuveFlags(ElementVuve(label, &Plan())), 0u) << "a link has a direction";

    ASSERT_TRUE(labelElement.Unlink(wallLink));
    EXPECT_TRUE(HostElement(label).links.empty());
    EXPECT_EQ(labelElement.GetVuveFlags(wallLink), 0u);
    // Removing a link that is not there is reported as a failure, so a caller that removes twice
    // has to expect false.
    EXPECT_FALSE(labelElement.Unlink(wallLink)) << "nothing left to remove";
    EXPECT_FALSE(labelElement.Rara(ElementVuve(projecttest::Nth(0x99), nullptr), 0));
}

TEST_F(Elements, TrimElementsAreAppendedWhenTheyResolveInTheElementsDrawing)
{
    const Guid wall = AddElement(1);
    const Guid unread = AddElement(5);
    const Guid roof = AddElement(9);
    const Guid beam = AddElement(11);
    ASSERT_TRUE(host_.Elements().AddTrimRelation(wall.GetHostGuid(), unread.GetHostGuid()));
    ASSERT_TRUE(host_.Elements().AddTrimRelation(wall.GetHostGuid(), roof.GetHostGuid()));
    // Here the wall is the second of the pair, unlike in the two relations above. The beam must
    // still be listed for the wall, so a relation counts from either side.
    ASSERT_TRUE(host_.Elements().AddTrimRelation(beam.GetHostGuid(), wall.GetHostGuid()));

    morvaine::ElementVuveList links;
    // The list starts with one entry so that appending can be told from replacing.
    links.push_back(new ElementVuve(wall, &Plan()));
    // Made before the fault is set, because linking the wall looks it up in the plan. The failing
    // header read is meant to fall on the first element the host lists.
    PlainElement wallElement = On(wall);
    // The drawing cannot read the first element the host lists: it is left out.
    host_.FailCall(Family::Element, acapi::kElementGetHeader, acapi::kErrBadParameter);
    // The result counts only the elements added: three are listed, one cannot be read, and 2 are
    // left. With the entry already there the list has 1 + 2 = 3.
    EXPECT_EQ(wallElement.GetTrimElements(links), 2u);
    ASSERT_EQ(links.size(), 3u) << "appended behind what the list held";
    EXPECT_EQ(links[0]->GetGuid(), wall);
    EXPECT_EQ(links[1]->GetGuid(), roof);
    EXPECT_EQ(links[1]->GetElementID().GetType(), 9);
    EXPECT_EQ(links[1]->GetDrawing(), &Plan());
    EXPECT_EQ(links[2]->GetGuid(), beam);
    EXPECT_EQ(links[2]->GetElementID().GetType(), 11);

    // Without a drawing nothing is asked.
    PlainElement unplaced{ElementVuve(morvaine::element_id(1, 0), 0)};
    const size_t asked = Calls(Family::Element, acapi::kElementGetTrimElements);
    EXPECT_EQ(unplaced.GetTrimElements(links), 0u);
    EXPECT_EQ(Calls(Family::Element, acapi::kElementGetTrimElements), asked);
}

// ---- Bounds -------------------------------------------------------------------------------------------------

TEST_F(Elements, TheHostsBoundsLieAtTheElementsElevation)
{
    const Guid guid = AddElement(5);
    // The two x values are given in descending order, 4 and 1, and the bounds must still run from
    // 1 to 4. The z values 0.5 and 2.5 are expected to drop out in favour of the elevation.
    HostElement(guid).box = API_Box3D{4.0, 1.0, 0.5, 1.0, 3.0, 2.5};
    struct Case {
        const char* name;
        double elevation;
    };
    const Case cases[] = {{"the base's elevation", 0.0}, {"a kind's elevation", 2.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainElement object = On(guid);
        object.elevation = c.elevation;
        const std::unique_ptr<morvaine::Cube> bounds = object.GetBounds();
        ASSERT_NE(bounds, nullptr);
        EXPECT_TRUE(bounds->GetMin().IsEqual(morvaine::MorPoint(1.0, 1.0, c.elevation), 1e-9));
        EXPECT_TRUE(bounds->GetMax().IsEqual(morvaine::MorPoint(4.0, 3.0, c.elevation), 1e-9));
        // Width is the extent in x, 4 - 1 = 3, and depth the extent in y, 3 - 1 = 2. Both corners
        // lie at the elevation, so the height is 0 however tall the host's box is.
        EXPECT_DOUBLE_EQ(object.GetWidth(), 3.0);
        EXPECT_DOUBLE_EQ(object.GetDepth(), 2.0);
        EXPECT_DOUBLE_EQ(object.GetHeight(), 0.0);
        EXPECT_DOUBLE_EQ(object.GetLength(), object.GetWidth());
        EXPECT_DOUBLE_EQ(object.GetQuantity20(), 0.0);
    }

    // An element the host knows no box of has no bounds, and no extents.
    PlainElement boxless = On(AddElement(5));
    EXPECT_EQ(boxless.GetBounds(), nullptr);
    // The extents are taken from the bounds, so they have to cope with a null result and answer 0.
    EXPECT_DOUBLE_EQ(boxless.GetWidth(), 0.0);
}

// ---- Tool defaults ---------------------------------------------------------------------------------------------

TEST_F(Elements, StoredSettingsBecomeTheToolsDefaults)
{
    // The link is given variation 3 apart from its kind. It goes through the header to the host
    // and is expected back in the defaults.
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), &Plan(), 3)};
    object.GetHostRecord().header.layer = 4;
    object.GetHostRecord().header.drawIndex = 7;
    object.makesMemo = true;
    // This flag and the memo have to agree: StoreAsDefaults gives up when the header announces a
    // memo and CreateHostMemo returns none.
    object.GetHostRecord().header.hasMemo = true;
    ASSERT_TRUE(object.StoreAsDefaults());

    API_Element defaults;
    API_ElementMemo memo{};
    // The asker's own record has neither layer 4 nor draw index 7, so these values can only come
    // from the defaults the host stored.
    PlainElement asker{ElementVuve(morvaine::element_id(5, 0), &Plan(), 3)};
    ASSERT_TRUE(asker.GetDefaults(defaults, &memo));
    EXPECT_EQ(defaults.header.typeID, 5);
    EXPECT_EQ(defaults.header.variationID, 3u);
    EXPECT_EQ(defaults.header.layer, 4);
    EXPECT_EQ(defaults.header.drawIndex, 7);
    ASSERT_NE(memo.params, nullptr);
    EXPECT_EQ(std::string(*memo.params, 4), "memo");
    // A memo passed in by the caller is filled for the caller, who must then dispose of its
    // handles.
    ACAPI_DisposeElemMemoHdls(&memo);
    // Without a memo of the caller's a temporary one is used, and given back whatever the host answers:
    // one it refuses may hold part of a memo all the same.
    const size_t disposed = Calls(Family::Element, acapi::kElementDisposeMemo);
    EXPECT_TRUE(asker.GetDefaults(defaults, nullptr));
    // The fault is set after the first successful call, so the two calls cover both outcomes. Each
    // must dispose of its temporary memo, which makes 2 more.
    host_.FailCall(Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    EXPECT_FALSE(asker.GetDefaults(defaults, nullptr));
    EXPECT_EQ(Calls(Family::Element, acapi::kElementDisposeMemo), disposed + 2);

    // A header that promises a memo the element cannot make is refused before the host hears of it.
    const size_t changes = Calls(Family::Element, acapi::kElementChangeDefaults);
    // makesMemo stays false while the header announces a memo. The unchanged number of calls shows
    // that the mismatch is found before the host's defaults could be altered.
    PlainElement promising{ElementVuve(morvaine::element_id(5, 0), &Plan(), 0)};
    promising.GetHostRecord().header.hasMemo = true;
    EXPECT_FALSE(promising.StoreAsDefaults());
    EXPECT_EQ(Calls(Family::Element, acapi::kElementChangeDefaults), changes);

    // The host refuses a tool of type 0.
    PlainElement untyped{ElementVuve()};
    // An empty link leaves type 0 in the header. Storing and reading must both pass the host's
    // refusal on as false.
    EXPECT_FALSE(untyped.StoreAsDefaults());
    EXPECT_FALSE(untyped.GetDefaults(defaults, nullptr));
}

// ---- Pending edits ----------------------------------------------------------------------------------------

TEST_F(Elements, PendingEditsComeBackNewestFirstAndTheListGoesWithTheLast)
{
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    // With nothing pending the result is null and not an error, so a caller can take edits off
    // until it gets null.
    EXPECT_EQ(object.PopTransformation(), nullptr);
    const uint32_t types[] = {acapi::kEditDrag, acapi::kEditRotate, acapi::kEditMirror};
    for (uint32_t type : types)
        object.AddTransformation(std::make_unique<morvaine::Transformation>(type, false, morvaine::MorPoint()));
    EXPECT_EQ(object.GetTransformationCount(), 3u);

    // A copy takes copies of its own.
    PlainElement copy(object);
    EXPECT_EQ(copy.GetTransformationCount(), 3u);
    // Assignment goes another way than copy construction, so it is checked on its own, on an
    // element that had no edits.
    PlainElement assigned{ElementVuve()};
    assigned = object;
    EXPECT_EQ(assigned.GetTransformationCount(), 3u);

    // The index doubles as the number of edits left. The first round has i = 2: it takes off
    // types[2], the mirror, and 2 remain.
    for (int i = 2; i >= 0; --i) {
        const std::unique_ptr<morvaine::Transformation> popped = object.PopTransformation();
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(popped->GetType(), types[i]);
        EXPECT_EQ(object.GetTransformationCount(), static_cast<uint32_t>(i));
    }
    EXPECT_EQ(object.PopTransformation(), nullptr);
    // The original is empty by now. Had the copy shared its list, these counts and the mirror
    // taken off next would be gone.
    EXPECT_EQ(copy.GetTransformationCount(), 3u) << "the copy's edits are its own";
    EXPECT_EQ(copy.PopTransformation()->GetType(), acapi::kEditMirror);
    copy.ClearTransformations();
    EXPECT_EQ(copy.GetTransformationCount(), 0u);
    EXPECT_EQ(copy.PopTransformation(), nullptr);
}

// ---- The lock and the layer ----------------------------------------------------------------------------------

TEST_F(Elements, TheLockIsTheHostsInASharedProject)
{
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    object.SetLocked(true);
    // Outside a shared project SetLocked does take effect, and a locked element is then not
    // editable.
    EXPECT_TRUE(object.IsLocked());
    EXPECT_FALSE(object.IsEditable());
    object.SetLocked(false);
    EXPECT_FALSE(object.IsLocked());

    // The project turns shared while the element exists, so the lock functions have to look at the
    // project's state on each call and not remember it.
    host_.Project().GetState().shared = true;
    object.SetLocked(true);
    EXPECT_FALSE(object.IsLocked()) << "nothing is written in a shared project";
    // Written straight into the record, past SetLocked. In a shared project any lock id other than
    // 0 is expected to count as locked, and SetLocked(false) must leave it there.
    object.GetHostRecord().header.lockId = 3;
    EXPECT_TRUE(object.IsLocked());
    object.SetLocked(false);
    EXPECT_TRUE(object.IsLocked());
    EXPECT_TRUE(object.IsEditable()) << "a shared project's lock is no hindrance here";
}

TEST_F(Elements, AnElementIsEditableAsItsLayerAllows)
{
    // Any one of the three flags is enough to stop editing. The element itself is not locked, so
    // the result depends on the layer alone.
    struct Case {
        const char* name;
        uint16_t flags;
        bool editable;
    };
    const Case cases[] = {
        {"a plain layer", 0, true},
        {"a hidden layer", acapi::kLayerHidden, false},
        {"a locked layer", acapi::kLayerLocked, false},
        {"outside the workspace", acapi::kLayerOutsideWorkspace, false},
    };
    // Each case gets a layer of its own, with indices 2 to 5, so the flags of one case cannot
    // affect the next.
    int16_t index = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutAttribute(acapi::kAttrLayer, index, c.name, c.flags);
        PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
        object.GetHostRecord().header.layer = index;
        EXPECT_EQ(object.GetLayer().GetIndex().GetIndex(), index);
        EXPECT_EQ(object.IsEditable(), c.editable);
        ++index;
    }
}

// ---- Header fields, storeys, identity ----------------------------------------------------------------------

TEST_F(Elements, TheHeadersFieldsAreReadAndWrittenThroughTheRecord)
{
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    object.SetLayer(morvaine::Layer(morvaine::AttributeVuve(int16_t{6}, morvaine::Layer::kTypeCode, nullptr)));
    object.SetPhase(morvaine::Phase::Demolished());
    // The stamp needs more than 32 bits, so storing or returning it in a narrower type would show.
    // The lock value below is negative for a like reason: its sign has to survive.
    object.SetModiStamp(0x1234567890ull);
    object.SetDrawIndex(9);
    object.SetLockValue(-4);
    // A reference and not a copy, so it also shows the group Guid that is set further down.
    const API_Elem_Head& head = object.GetHostRecord().header;
    EXPECT_EQ(head.layer, 6);
    EXPECT_EQ(head.renovationStatus, 3);
    EXPECT_EQ(head.modiStamp, 0x1234567890ull);
    EXPECT_EQ(head.drawIndex, 9);
    EXPECT_EQ(head.lockValue, -4);
    EXPECT_EQ(object.GetPhase().GetIndex().GetIndex(), 3);
    EXPECT_EQ(object.GetModiStamp(), 0x1234567890ull);
    EXPECT_EQ(object.GetDrawIndex(), 9);
    EXPECT_EQ(object.GetLockValue(), -4);

    EXPECT_FALSE(object.IsInGroupOrHotlink());
    object.SetHotlinkGuid(projecttest::Nth(4));
    EXPECT_TRUE(object.IsInGroupOrHotlink());
    EXPECT_EQ(object.GetHotlinkGuid(), projecttest::Nth(4));
    // The hotlink is cleared before the group is set. The answer below then rests on the group
    // alone, which proves that either one is enough.
    object.SetHotlinkGuid(Guid());
    object.SetGroupGuid(projecttest::Nth(5));
    EXPECT_TRUE(object.IsInGroupOrHotlink());
    EXPECT_EQ(Guid(head.groupGuid), projecttest::Nth(5));
}

TEST_F(Elements, TheStoreyIsTheHomeStoreyOrTheOneItsOffsetReaches)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().Set(2, "Roof", 6.0, 3.0), acapi::kNoError);
    const Guid guid = AddElement(5);
    HostElement(guid).floor = 1;
    PlainElement object = On(guid);
    API_StoryVisibility shown{};
    const API_StoryOffset up{1, 5, 0};
    // The visibility holds an offset of 1. The element's home is storey 1, so the storey with the
    // offset is 1 + 1 = 2.
    object.visibility = morvaine::StoreyVisibility(shown, up);

    EXPECT_EQ(object.GetStorey(false), Plan().GetStorey(1));
    EXPECT_EQ(object.GetStorey(true), Plan().GetStorey(2));
    // Only the home storey counts for this question. Storey 2, which the offset reaches, gives
    // false.
    EXPECT_TRUE(object.IsOnStorey(*Plan().GetStorey(1), 0.0));
    EXPECT_FALSE(object.IsOnStorey(*Plan().GetStorey(2), 0.0));

    // With false only the home storey moves and the offset stays: home 0, and 0 + 1 = 1 with the
    // offset.
    object.SetStorey(*Plan().GetStorey(0), false);
    EXPECT_EQ(object.GetStorey(false), Plan().GetStorey(0));
    EXPECT_EQ(object.GetStorey(true), Plan().GetStorey(1));
    // With true the given storey becomes the one reached. The home is set to 2 and the offset to
    // 0, so both questions now lead to storey 2.
    object.SetStorey(*Plan().GetStorey(2), true);
    EXPECT_EQ(object.GetStorey(true), Plan().GetStorey(2));
    EXPECT_EQ(object.visibility.GetOffset(), 0);
    EXPECT_EQ(object.visibility.GetOffsetFlag(), true) << "only the offset is cleared";

    // In a view the element has no storey.
    const Guid section = MakeView(acapi::kDatabaseSection, "A");
    PlainElement inSection{ElementVuve(AddElement(5, section), TheProject().FindSection(section))};
    // Checked first, because an element that was not found would have no storey either and the two
    // results below would prove nothing.
    ASSERT_TRUE(inSection.GetGuid().IsValid());
    EXPECT_EQ(inSection.GetStorey(false), nullptr);
    EXPECT_EQ(inSection.GetStorey(true), nullptr);
}

TEST_F(Elements, ANewLinkKeepsTheKindAndAResetLeavesANewElement)
{
    const Guid guid = AddElement(1);
    // The kind differs on purpose from that of the wall linked next, 5 against 1, so it can be
    // seen which part of the element takes over which value.
    PlainElement object{ElementVuve(morvaine::element_id(5, 2), 0)};
    object.SetVuve(ElementVuve(guid, &Plan()));
    EXPECT_EQ(object.GetElementID(), morvaine::element_id(5, 2)) << "the element keeps its kind";
    EXPECT_EQ(object.GetGuid(), guid);
    EXPECT_EQ(object.GetDrawing(), &Plan());
    EXPECT_TRUE(object.IsValid());
    // After SetVuve the element's kind is 5 while its header says 1. Code that needs the type has
    // to choose deliberately which of the two it reads.
    EXPECT_EQ(object.GetHostRecord().header.typeID, 1) << "the header takes the given link's";
    EXPECT_EQ(Guid(object.GetHostRecord().header.guid), guid);

    // This variation is kept apart from the one in the element id: the id stays (5, 2) while the
    // variation becomes 44, and both outlast the reset.
    object.SetVariation(44);
    EXPECT_EQ(object.GetVariation(), 44u);
    object.ResetIdentity();
    EXPECT_FALSE(object.GetGuid().IsValid());
    EXPECT_FALSE(object.IsValid());
    EXPECT_TRUE(object.GetVuve().GetHomeKey().IsEmpty());
    // The reset sets the in-index to 0, whereas a link made from a Guid in a drawing has 1.
    EXPECT_EQ(object.GetVuve().GetInIndex(), 0u);
    EXPECT_EQ(object.GetElementID(), morvaine::element_id(5, 2));
    EXPECT_EQ(object.GetVariation(), 44u);
    EXPECT_TRUE(object.GetOwner() == ElementVuve());
}

// ---- What a base element answers -----------------------------------------------------------------------------

TEST_F(Elements, ABaseElementAnswersDefaultAttributesAndItsSettersChangeNothing)
{
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    // Kept to compare the whole record byte by byte after the setters. A change in a field this
    // test does not name would be noticed as well.
    const API_Element before = object.GetHostRecord();
    for (int32_t part : {0, 1, 7}) {
        SCOPED_TRACE(part);
        // The values set are 3 and 2, never 0, so a setter that did work could not be mistaken for
        // the default answer.
        object.SetPen(morvaine::Pen(morvaine::AttributeVuve(int16_t{3}, morvaine::Pen::kTypeCode, nullptr)), part);
        object.SetLineStyle(morvaine::LineStyle(morvaine::AttributeIndex(2)), part);
        object.SetFinish(morvaine::Finish(morvaine::AttributeIndex(2)), part);
        object.SetTextStyle(morvaine::TextStyle(morvaine::TextStyle::kBold), part);
        object.SetArrowStyle(morvaine::ArrowStyle(2), part);
        EXPECT_EQ(object.GetPen(part).GetIndex().GetIndex(), 0);
        EXPECT_EQ(object.GetLineStyle(part).GetIndex().GetIndex(), 0);
        EXPECT_EQ(object.GetFinish(part).GetIndex().GetIndex(), 0);
        // Fill, text style and arrow style come back as pointers, null when the element has none.
        // Callers must check them, unlike the attributes above, which come back as objects with
        // index 0.
        EXPECT_EQ(object.GetFill(part), nullptr);
        EXPECT_EQ(object.GetTextStyle(part), nullptr);
        EXPECT_EQ(object.GetArrowStyle(part), nullptr);
    }
    object.SetComplexProfile(morvaine::ComplexProfile());
    object.SetStructureType(1);
    EXPECT_EQ(object.GetComplexProfile().GetIndex().GetIndex(), 0);
    EXPECT_EQ(object.GetMaterial().GetIndex().GetIndex(), 0);
    EXPECT_EQ(object.GetStructureType(), 0);
    EXPECT_EQ(std::memcmp(&before, &object.GetHostRecord(), sizeof before), 0) << "the record is untouched";

    // The base's neutral answers.
    EXPECT_DOUBLE_EQ(object.GetQuantity14(), 0.0);
    EXPECT_DOUBLE_EQ(object.GetQuantity17(), 0.0);
    EXPECT_DOUBLE_EQ(object.GetQuantity19(), 0.0);
    EXPECT_EQ(object.GetHoleCount(), 0);
    EXPECT_EQ(object.GetPolygon(), nullptr);
    EXPECT_DOUBLE_EQ(object.GetArea(), 0.0);
    EXPECT_DOUBLE_EQ(object.GetPerimeter(), 0.0);
    EXPECT_TRUE(object.GetReferencePoint().IsEqual(morvaine::MorPoint(), 0.0));
    EXPECT_TRUE(object.IsOnHomeStoreyOnly());
    EXPECT_TRUE(object.GetRecordText().IsEmpty());
    EXPECT_EQ(object.GetElement3D(), nullptr) << "no 3D model until the element layer builds them";
    morvaine::PrimitiveList primitives;
    // Without a reader the call returns false and leaves the list as it was.
    EXPECT_FALSE(object.GetShapePrimitives(primitives, false)) << "no reader installed";
    EXPECT_TRUE(primitives.empty());
}

// A reader the element layer would install: it sees the element and the flag.
bool ReadNothing(Element& element, morvaine::PrimitiveList& primitives, bool includeHatchLines)
{
    // The size of the list carries the flag back to the test: 2 with hatch lines, 1 without. The
    // result says whether the element passed in is of type 5.
    primitives.resize(includeHatchLines ? 2 : 1);
    return element.GetElementID().GetType() == 5;
}

TEST_F(Elements, ShapePrimitivesAreReadThroughTheInstalledReader)
{
    // The installed reader holds for the whole process, and installing returns the one before it.
    // It is kept so that it can be put back, since the test above relies on there being none.
    const morvaine::ShapePrimitivesReader before = morvaine::InstallShapePrimitivesReader(&ReadNothing);
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    morvaine::PrimitiveList primitives;
    EXPECT_TRUE(object.GetShapePrimitives(primitives, true));
    EXPECT_EQ(primitives.size(), 2u);
    // Puts the former reader back and checks at the same time that the one replaced was the reader
    // of this test.
    EXPECT_EQ(morvaine::InstallShapePrimitivesReader(before), &ReadNothing);
}

// ---- Memos ------------------------------------------------------------------------------------------------

TEST_F(Elements, AllMemosLoadAtOnceAndTheSwitchComesBackAlsoAfterAFailure)
{
    PlainElement object{ElementVuve(morvaine::element_id(5, 0), 0)};
    // The test starts from the switch being on. If an earlier test had left it off, the checks
    // below would say nothing about its being restored.
    ASSERT_TRUE(morvaine::MemoLoadOnDemand);
    object.LoadAllMemos();
    ASSERT_EQ(object.loads.size(), 1u);
    // The recorded false shows that the switch was off during the load, and the next check that it
    // was on again afterwards.
    EXPECT_EQ(object.loads[0], std::make_pair(uint32_t{0}, false)) << "mask 0, every part at once";
    EXPECT_TRUE(morvaine::MemoLoadOnDemand);

    object.loadThrows = true;
    // The exception must reach the caller, and the switch must be restored on that way out too.
    EXPECT_THROW(object.LoadAllMemos(), std::bad_alloc);
    EXPECT_TRUE(morvaine::MemoLoadOnDemand) << "a failed load must not leave later elements loading everything";

    // A switch that was off stays off.
    morvaine::MemoLoadOnDemand = false;
    object.loadThrows = false;
    object.LoadAllMemos();
    EXPECT_FALSE(morvaine::MemoLoadOnDemand);
    morvaine::MemoLoadOnDemand = true;
}

// A memo part of the tests: valid once its element's load has read it.
class CountedMemo : public morvaine::Memo {
public:
    // Whether the part is usable is kept apart from the loaded flag, so a test can have a load
    // that ran but gave nothing usable.
    bool IsLoaded() const override { return valid; }
    void LoadMemo(uint32_t mask, std::unique_ptr<morvaine::MemoStore>& store) override
    {
        masks.push_back(mask);
        store = std::make_unique<morvaine::MemoStore>();
        // The flag is set even when the part turns out unusable. Load therefore cannot go by the
        // flag alone: the unreadable memo below has it set and must still be read again.
        SetLoadedFlag(true);
        valid = readable;
    }
    bool WriteTo(morvaine::MemoStore&) override { return true; }
    bool ReadFrom(morvaine::MemoStore&) override { return true; }

    bool valid = false;
    bool readable = true;
    // One entry for each actual read, so its length tells how often Load came through to LoadMemo.
    std::vector<uint32_t> masks;
};

TEST_F(Elements, AMemoPartLoadsOnceAndSaysWhetherItCould)
{
    CountedMemo memo;
    EXPECT_TRUE(memo.Load(4));
    // The second call succeeds without reading, so masks holds a single 4 and not two.
    EXPECT_TRUE(memo.Load(4));
    EXPECT_EQ(memo.masks, std::vector<uint32_t>{4}) << "a loaded part is not read again";
    CountedMemo copy(memo);
    EXPECT_TRUE(copy.GetLoadedFlag()) << "a copy takes the flag";

    CountedMemo broken;
    broken.readable = false;
    // Load answers whether the part is usable after the attempt. Both calls give false, and each
    // one reads again, which makes 2 entries.
    EXPECT_FALSE(broken.Load(1));
    EXPECT_FALSE(broken.Load(1));
    EXPECT_EQ(broken.masks.size(), 2u) << "an unusable part is asked for again";
}

}  // namespace
