// Curtain walls and their parts: the parts as elements of their own and as the lists of a curtain
// wall's memo (read by whole records, copied deeply, written back, kept by the host when the curtain
// wall does not write them), a segment's open contour, the curtain wall's attributes by part and its
// quantities.
#include "framework/elements/CurtainWall.h"

#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/CurtainWallParts.h"
#include "framework/elements/ImageElement.h"
#include "framework/elements/PlacedDrawing.h"
#include "framework/project/Fill.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/Image.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace curtainwalltest {
namespace {

using morvaine::CurtainWall;
using morvaine::CurtainWallAccessory;
using morvaine::CurtainWallFrame;
using morvaine::CurtainWallJunction;
using morvaine::CurtainWallPanel;
using morvaine::CurtainWallSegment;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using shapetest::Index;
using shapetest::PenOf;

// An open or closed polygon of the points, the arc angle of the edge ending at each given beside it.
std::unique_ptr<MorPolygon> PolygonOf(const std::vector<std::tuple<double, double, double>>& points, bool closed)
{
    auto polygon = std::make_unique<MorPolygon>(static_cast<int32_t>(points.size()), 0, closed);
    // Each point is allocated here and passed on as a raw pointer with no delete on this side. The
    // arc belongs to the edge that ends at the point, so {2, 3, 1.0} as the third point curves the
    // edge from the second point to the third.
    for (const auto& [x, y, arc] : points)
        polygon->push_back(new PolyPoint(MorPoint(x, y, 0.0), arc, 0));
    return polygon;
}

// Builds one entry of a part list as the host would hold it. The template works for the five part
// records because each has a head with the type, a recordText and an owner.
template <typename Record>
Record PartRecord(int32_t type, const char* text, const morvaine::Guid& owner)
{
    // The braces zero the whole record, which gives defined bytes to the fields not set here and
    // provides the terminator that the copy of the text relies on.
    Record record{};
    record.head.typeID = type;
    // At most size - 1 characters are copied, so the last byte keeps the zero from the
    // initialisation and a text that is too long is cut but still terminated.
    std::strncpy(record.recordText, text, sizeof record.recordText - 1);
    // The owner is what a part of a list later reports through GetOwner, so it has to be the Guid
    // of the curtain wall whose memo will hold the record.
    record.owner = owner.GetHostGuid();
    return record;
}

std::string TextOf(const morvaine::Element& element) { return element.GetRecordText().GetCString(); }

// Fixture for the curtain wall tests. Its helpers put elements into the simulated host in two
// ways: AddFullWall and AddPicture write the record and memo bytes by hand, so reading is tested
// against data the classes did not produce, while AddPlacedDrawing and AddStoredWall go through
// StoreElement, so the host's counts and memo agree with what a store writes.
class CurtainWalls : public shapetest::ShapeFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the creators of the curtain wall kinds are then
        // added to it. Reading a host record back as its own class depends on this registration.
        ShapeFixture::SetUp();
        morvaine::RegisterCurtainWallElementCreators();
    }

    // A curtain wall of the host with two segments (the first with a frame of its own), a frame, three
    // panels with a tail of a fourth that is no whole record, a junction and an accessory; its Guid.
    morvaine::Guid AddFullWall()
    {
        // The wall goes into the host before its memo is built, because every part record needs
        // the wall's Guid as its owner and that Guid is known only once AddHost returns. The memo
        // is attached at the end.
        API_Element record = draftingtest::RecordOfType(acapi::kCurtainWallType);
        record.header.hasMemo = true;
        wall_ = AddHost(record);
        std::vector<API_CWPanelType> panels;
        for (const char* text : {"P1", "P2", "P3"}) {
            panels.push_back(PartRecord<API_CWPanelType>(acapi::kCWPanelType, text, wall_));
            // The size is taken after the push, so P1 gets 1.5, P2 gets 3.0 and P3 gets 4.5.
            // Distinct values let a test tell which record a panel was read from.
            panels.back().value1 = 1.5 * static_cast<double>(panels.size());
        }
        std::vector<uint8_t> panelBytes = draftingtest::Bytes(panels);
        // Half a record of filler follows the three whole ones, so the block is 3.5 records long.
        // A reader has to divide down to 3, and a store that leaves the panels alone has to keep
        // these bytes too.
        panelBytes.resize(panelBytes.size() + sizeof(API_CWPanelType) / 2, 0xAB);
        sim::MemoParts memo;
        memo.Set(sim::kCWSegmentsField,
                 draftingtest::Bytes(std::vector<API_CWSegmentType>{
                     PartRecord<API_CWSegmentType>(acapi::kCWSegmentType, "S1", wall_),
                     PartRecord<API_CWSegmentType>(acapi::kCWSegmentType, "S2", wall_)}));
        memo.Set(sim::kCWFramesField, draftingtest::Bytes(std::vector<API_CWFrameType>{
                                          PartRecord<API_CWFrameType>(acapi::kCWFrameType, "F1", wall_)}));
        memo.Set(sim::kCWPanelsField, panelBytes);
        memo.Set(sim::kCWJunctionsField, draftingtest::Bytes(std::vector<API_CWJunctionType>{
                                             PartRecord<API_CWJunctionType>(acapi::kCWJunctionType, "J1", wall_)}));
        memo.Set(sim::kCWAccessoriesField,
                 draftingtest::Bytes(std::vector<API_CWAccessoryType>{
                     PartRecord<API_CWAccessoryType>(acapi::kCWAccessoryType, "A1", wall_)}));
        // The memo is set on the host's element directly, without a store. It has no base polygon,
        // so a wall read from it must be given one before it can be written.
        HostElement(wall_).memo = memo;
        return wall_;
    }

    // A picture of the host whose memo holds the bytes as its image; its Guid.
    morvaine::Guid AddPicture(const std::string& bytes)
    {
        API_Element record = draftingtest::RecordOfType(31);
        // The flag in the header announces the memo that is passed to AddHost below; the two are
        // set together so that the record and its memo agree.
        record.header.hasMemo = true;
        record.picture.bounds = API_Box{1.0, 1.0, 3.0, 2.0};
        sim::MemoParts memo;
        // Field 14 is the one the tests below look at to see whether the host still holds the
        // picture's image, so the number must stay the same in both places.
        memo.Set(14, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return AddHost(record, memo);
    }

    // A placed drawing stored with a square clip and the bytes as its data; its Guid.
    morvaine::Guid AddPlacedDrawing(const std::string& data)
    {
        morvaine::PlacedDrawing drawing(API_DatabaseInfo{});
        // The clip is a square of side 4, area 16. The test of refused memos replaces it with one
        // of side 2, area 4, so the old and the new clip can be told apart by area alone.
        drawing.SetPolygon(PolygonOf({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true));
        // The block is allocated with the host memory functions and handed to the drawing, and it
        // is not released here. Its size is the exact length of the text, with no terminator,
        // since the tests compare the bytes by size.
        GSPtr block = morvaine::AllocatePtr(static_cast<GSSize>(data.size()));
        std::memcpy(block, data.data(), data.size());
        drawing.SetDrawingData(block);
        // The second argument is true because this drawing is not in the host yet; the stores of
        // elements that were read back pass false. The Guid is asked for after the store for the
        // same reason.
        EXPECT_TRUE(Plan().StoreElement(drawing, true, true));
        return drawing.GetGuid();
    }

    // The same curtain wall stored once with a base polygon, as a curtain wall is written; its Guid.
    morvaine::Guid AddStoredWall()
    {
        // AddFullWall alone is not enough for tests that store: without a base polygon
        // CreateHostMemo gives no memo. Storing once here makes the host's record and memo a state
        // that the code under test wrote itself, with segments and frames included.
        const morvaine::Guid guid = AddFullWall();
        std::unique_ptr<CurtainWall> wall = Read<CurtainWall>(guid);
        wall->SetPolygon(PolygonOf({{0, 0, 0}, {6, 0, 0}, {6, 0.2, 0}, {0, 0.2, 0}}, false));
        EXPECT_TRUE(Plan().StoreElement(*wall, false, true));
        return guid;
    }

    // Guid of the curtain wall added last by AddFullWall. It is kept as a member because the part
    // records and the memo are filled in after the wall has been added.
    morvaine::Guid wall_;
};

TEST_F(CurtainWalls, EachTypeComesBackAsItsClassAndAPartOfAListNamesItsCurtainWall)
{
    // A type number with a test of the class it must come back as. The lambdas capture nothing, so
    // they convert to plain function pointers.
    struct Row {
        int32_t type;
        bool (*isKind)(const morvaine::Element*);
    };
    using morvaine::Element;
    const Row rows[] = {
        {37, [](const Element* e) { return dynamic_cast<const CurtainWall*>(e) != nullptr; }},
        {38, [](const Element* e) { return dynamic_cast<const CurtainWallSegment*>(e) != nullptr; }},
        {39, [](const Element* e) { return dynamic_cast<const CurtainWallFrame*>(e) != nullptr; }},
        {40, [](const Element* e) { return dynamic_cast<const CurtainWallPanel*>(e) != nullptr; }},
        {41, [](const Element* e) { return dynamic_cast<const CurtainWallJunction*>(e) != nullptr; }},
        {42, [](const Element* e) { return dynamic_cast<const CurtainWallAccessory*>(e) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const std::unique_ptr<Element> made = ReadElement(AddHost(draftingtest::RecordOfType(row.type)));
        // A dynamic_cast of a null pointer gives null, so a type for which no element was made
        // fails this expectation instead of crashing the loop.
        EXPECT_TRUE(row.isKind(made.get()));
    }
    // Create checks the record's type itself: given a record of another kind it returns null and
    // does not build an element around fields that mean something else.
    EXPECT_EQ(CurtainWall::Create(draftingtest::RecordOfType(38), morvaine::ElementVuve()), nullptr);
    EXPECT_EQ(CurtainWallPanel::Create(draftingtest::RecordOfType(37), morvaine::ElementVuve()), nullptr);

    const morvaine::Guid guid = AddFullWall();
    std::unique_ptr<CurtainWall> wall = Read<CurtainWall>(guid);
    ASSERT_NE(wall, nullptr);
    // CurtainWall inherits five list memos that share the names GetAt, GetCount and GetList, so
    // each call must name its base. The pointers belong to the wall's lists, and the wall has to
    // stay alive while they are used.
    const std::vector<morvaine::Element*> parts = {
        wall->SegmentMemo::GetAt(1), wall->FrameMemo::GetAt(0), wall->PanelMemo::GetAt(2),
        wall->JunctionMemo::GetAt(0), wall->AccessoryMemo::GetAt(0)};
    for (morvaine::Element* part : parts) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(TextOf(*part));
        const morvaine::ElementVuve owner = part->GetOwner();
        // The Guid comes from the owner field that PartRecord wrote, which ties a part of a list
        // to its wall even though the part was not added to the host as an element.
        EXPECT_EQ(owner.GetGuid(), guid);
        EXPECT_EQ(owner.GetElementID().GetType(), acapi::kCurtainWallType) << "looked up in the part's drawing";
        EXPECT_EQ(owner.GetDrawing(), &Plan());
    }
}

// Walks the reading side of the lists: whole records, an index past the end, a second read and a
// wall that has no parts.
TEST_F(CurtainWalls, TheListsReadTheHostsPartsByWholeRecords)
{
    const morvaine::Guid guid = AddFullWall();
    std::unique_ptr<CurtainWall> wall = Read<CurtainWall>(guid);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->SegmentMemo::GetCount(), 2);
    EXPECT_EQ(wall->FrameMemo::GetCount(), 1);
    EXPECT_EQ(wall->PanelMemo::GetCount(), 3) << "the tail of a fourth record is none";
    EXPECT_EQ(wall->JunctionMemo::GetCount(), 1);
    EXPECT_EQ(wall->AccessoryMemo::GetCount(), 1);
    EXPECT_EQ(TextOf(*wall->SegmentMemo::GetAt(1)), "S2");
    // The third panel has value1 = 1.5 * 3 = 4.5, so this shows that the records are split at the
    // right size and keep their order.
    EXPECT_EQ(wall->PanelMemo::GetAt(2)->GetPanelValue1(), 4.5);
    EXPECT_EQ(TextOf(*wall->AccessoryMemo::GetAt(0)), "A1");
    // An index past the end of a list that has entries throws, and the text of the exception is
    // checked as well. This differs from the empty list at the end of the test, where GetAt(0)
    // returns null.
    try {
        wall->PanelMemo::GetAt(3);
        ADD_FAILURE() << "no panel 3";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }

    // Reading again replaces what the list held.
    wall->PanelMemo::GetList()->push_back(new CurtainWallPanel());
    {
        // LoadMemo fills the store for the panels' mask alone, and ReadFrom then rebuilds the list
        // from it. The inner block lets the store go before the count is checked.
        std::unique_ptr<morvaine::MemoStore> store;
        wall->LoadMemo(acapi::kMemoCWPanels, store);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(wall->PanelMemo::ReadFrom(*store));
    }
    // The list held the host's 3 panels and the one pushed above, 4 in all. If ReadFrom appended
    // to it, the count would be 7.
    EXPECT_EQ(wall->PanelMemo::GetCount(), 3);

    // A curtain wall without parts has empty lists, loaded.
    std::unique_ptr<CurtainWall> bare = Read<CurtainWall>(AddHost(draftingtest::RecordOfType(acapi::kCurtainWallType)));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->PanelMemo::GetCount(), 0);
    // The flag separates a list that was read and found empty from one that has not been read, so
    // no parts is a settled answer here and not a reason to ask again.
    EXPECT_TRUE(bare->PanelMemo::GetLoadedFlag());
    EXPECT_EQ(bare->PanelMemo::GetAt(0), nullptr);
}

TEST_F(CurtainWalls, ACopyHasPartsOfItsOwn)
{
    std::unique_ptr<CurtainWall> wall = Read<CurtainWall>(AddFullWall());
    ASSERT_NE(wall, nullptr);
    // All memos are read before the copy is made, so what is compared below is the copying of
    // lists that are already filled, not a later read of the host by each wall.
    wall->LoadAllMemos();
    // Clone returns a raw pointer that the caller owns, so it goes straight into a unique_ptr; the
    // cast below only borrows it.
    const std::unique_ptr<morvaine::Element> copy(wall->Clone());
    auto* copied = dynamic_cast<CurtainWall*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->PanelMemo::GetCount(), 3);
    // Different addresses show that the panels were cloned. Sharing them would let a change in one
    // wall show in the other and leave two lists holding the same objects.
    EXPECT_NE(copied->PanelMemo::GetAt(0), wall->PanelMemo::GetAt(0));
    copied->PanelMemo::GetAt(0)->SetRecordText(morvaine::String("changed"));
    copied->SegmentMemo::GetAt(0)->SetRecordText(morvaine::String("changed"));
    // The copy's first panel and segment were renamed above, and the source must still have the
    // texts it read from the host.
    EXPECT_EQ(TextOf(*wall->PanelMemo::GetAt(0)), "P1");
    EXPECT_EQ(TextOf(*wall->SegmentMemo::GetAt(0)), "S1");
    EXPECT_EQ(copied->JunctionMemo::GetCount(), 1);
    EXPECT_EQ(copied->AccessoryMemo::GetCount(), 1);
}

// A store writes the base polygon, the segments and the frames, and names only them: the host keeps
// the panels, junctions and accessories it has.
TEST_F(CurtainWalls, StoringWritesThePartsBackAndLeavesThePanelsToTheHost)
{
    const morvaine::Guid guid = AddFullWall();
    std::unique_ptr<CurtainWall> wall = Read<CurtainWall>(guid);
    ASSERT_NE(wall, nullptr);
    // The base polygon is given open with 4 points. The wall closes it, which is why the stored
    // count further down is 5.
    wall->SetPolygon(PolygonOf({{0, 0, 0}, {6, 0, 0}, {6, 0.2, 0}, {0, 0.2, 0}}, false));
    // Two kinds of change are made, an edit of an existing part and an added one, so the store has
    // to write both the contents and the new length of a list.
    wall->SegmentMemo::GetAt(1)->SetRecordText(morvaine::String("moved"));
    wall->FrameMemo::GetList()->push_back(new CurtainWallFrame());
    // Copied by value before the store, because the host's memo may be changed by it. The copy
    // includes the half record at the end of the panels.
    const std::vector<uint8_t> panels = *HostMemo(guid).Get(sim::kCWPanelsField);

    uint32_t mask = 0;
    EXPECT_NE(wall->CreateHostMemo(mask), nullptr);
    // The mask tells the host which memo parts the store replaces. If the panels, junctions or
    // accessories were named here, the host's own would be at stake, although this wall did not
    // set out to write them.
    EXPECT_EQ(mask, acapi::kMemoPolygon | acapi::kMemoCWSegments | acapi::kMemoCWFrames);
    ASSERT_TRUE(Plan().StoreElement(*wall, false, true));

    const sim::MemoParts& stored = HostMemo(guid);
    const auto segments = draftingtest::Records<API_CWSegmentType>(stored.Get(sim::kCWSegmentsField));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_STREQ(segments[1].recordText, "moved");
    // The frame F1 from the host and the one pushed above make 2.
    EXPECT_EQ(draftingtest::Records<API_CWFrameType>(stored.Get(sim::kCWFramesField)).size(), 2u);
    ASSERT_NE(stored.Get(sim::kCWPanelsField), nullptr);
    // Compared byte for byte, with the half record at the end. A list read and written back would
    // have dropped that tail, so equality shows the block was left untouched.
    EXPECT_EQ(*stored.Get(sim::kCWPanelsField), panels);
    EXPECT_NE(stored.Get(sim::kCWJunctionsField), nullptr);
    EXPECT_NE(stored.Get(sim::kCWAccessoriesField), nullptr);
    // Four corners and the repeated first point that closes the contour give 5 coordinates.
    EXPECT_EQ(HostRecord(guid).curtainWall.poly.nCoords, 5);

    std::unique_ptr<CurtainWall> read = Read<CurtainWall>(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PanelMemo::GetCount(), 3);
    EXPECT_EQ(read->FrameMemo::GetCount(), 2);
    ASSERT_NE(read->PolygonMemo::GetPolygon(), nullptr);
    EXPECT_TRUE(read->PolygonMemo::GetPolygon()->IsClosed());

    // Empty lists succeed and write nothing; a curtain wall without a base polygon cannot be written.
    CurtainWall empty;
    morvaine::ElementMemoStore store;
    EXPECT_TRUE(empty.PanelMemo::WriteTo(store));
    EXPECT_EQ(store.GetPartBlock(morvaine::MemoPart::kCWPanels), nullptr);
    EXPECT_EQ(empty.CreateHostMemo(mask), nullptr);
    // The mask still held three bits from the earlier call, so zero here shows that a failed
    // CreateHostMemo clears it. A caller that looks at the mask alone then finds nothing to write.
    EXPECT_EQ(mask, 0u);
}

// A memo part the element had and removed (an emptied list of frames, a deleted picture or one set to
// none, a placed drawing's data cleared or set to none, its clip removed) is gone from the host after a
// store, and a new read of the element has none; the parts it kept stay.
TEST_F(CurtainWalls, AMemoPartRemovedStaysRemovedAfterAStore)
{
    const std::string picture = "an encoded picture's bytes";
    const std::string data = "bytes only the host reads";
    const auto placedDrawing = [&] { return AddPlacedDrawing(data); };
    const auto pictureElement = [&] { return AddPicture(picture); };
    // Looks at the host's memo, while hasImage below asks the element. Each case needs both views,
    // since a part could be gone from one and still be in the other.
    const auto hostHoldsImage = [](const sim::MemoParts& memo) { return memo.Get(14) != nullptr; };
    const auto hasImage = [](morvaine::Element& element) {
        return dynamic_cast<morvaine::ImageElement&>(element).GetImage() != nullptr;
    };
    const auto hasData = [](morvaine::Element& element) {
        return dynamic_cast<morvaine::PlacedDrawing&>(element).GetDrawingData() != nullptr;
    };
    const auto hasClip = [](morvaine::Element& element) {
        return dynamic_cast<morvaine::PlacedDrawing&>(element).GetPolygon() != nullptr;
    };
    // One way of removing a part, with the checks around it. The remove function changes the
    // element in memory; the host hears of it at the store in the loop below.
    struct Case {
        const char* name;
        std::function<morvaine::Guid()> add;
        std::function<void(morvaine::Element&)> remove;
        std::function<bool(const sim::MemoParts&)> hostHolds;  // the part removed
        std::function<bool(morvaine::Element&)> holds;         // the same, as the element reads it
        std::function<bool(morvaine::Element&)> keeps;         // a part left as it was
    };
    // Several cases reach the same end by different calls, such as DeleteImage and
    // SetImage(nullptr), so that both roads are held to the same result. For the pictures no
    // second part is set up, and their last check is simply true.
    const Case cases[] = {
        {"a curtain wall's frames emptied",
         [this] { return AddStoredWall(); },
         [](morvaine::Element& element) { dynamic_cast<CurtainWall&>(element).FrameMemo::GetList()->DeleteAll(); },
         [](const sim::MemoParts& memo) { return memo.Get(sim::kCWFramesField) != nullptr; },
         [](morvaine::Element& element) { return dynamic_cast<CurtainWall&>(element).FrameMemo::GetCount() != 0; },
         [](morvaine::Element& element) { return dynamic_cast<CurtainWall&>(element).SegmentMemo::GetCount() == 2; }},
        {"a picture's image deleted", pictureElement,
         [](morvaine::Element& element) { dynamic_cast<morvaine::ImageElement&>(element).DeleteImage(); },
         hostHoldsImage, hasImage, [](morvaine::Element&) { return true; }},
        {"a picture given no image", pictureElement,
         [](morvaine::Element& element) { dynamic_cast<morvaine::ImageElement&>(element).SetImage(nullptr); },
         hostHoldsImage, hasImage, [](morvaine::Element&) { return true; }},
        {"a placed drawing given no data", placedDrawing,
         [](morvaine::Element& element) { dynamic_cast<morvaine::PlacedDrawing&>(element).SetDrawingData(nullptr); },
         [](const sim::MemoParts& memo) { return memo.Get(19) != nullptr; }, hasData, hasClip},
        {"a placed drawing's data cleared", placedDrawing,
         [](morvaine::Element& element) { dynamic_cast<morvaine::PlacedDrawing&>(element).ClearDrawingData(); },
         [](const sim::MemoParts& memo) { return memo.Get(19) != nullptr; }, hasData, hasClip},
        {"a placed drawing's clip removed", placedDrawing,
         [](morvaine::Element& element) { dynamic_cast<morvaine::PlacedDrawing&>(element).SetPolygon(nullptr); },
         [](const sim::MemoParts& memo) { return memo.Has(1); }, hasClip, hasData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const morvaine::Guid guid = c.add();
        // The host must hold the part at the start, or the checks for its absence below would pass
        // without a removal having done anything.
        ASSERT_TRUE(c.hostHolds(HostMemo(guid)));
        std::unique_ptr<morvaine::Element> element = ReadElement(guid);
        ASSERT_NE(element, nullptr);
        c.remove(*element);
        // Asked before the store, while the host still holds the part. The element has to remember
        // the removal and not take the part for one it has yet to read, or it would fetch the old
        // data again.
        EXPECT_FALSE(c.holds(*element));
        // Stored under the same Guid with false for an element the host already has. The memo must
        // now be written without the part, not merely leave it unmentioned, since unmentioned
        // parts are kept by the host.
        ASSERT_TRUE(Plan().StoreElement(*element, false, true));
        EXPECT_FALSE(c.hostHolds(HostMemo(guid)));
        std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(c.holds(*read));
        // The neighbouring part survives: the wall keeps its 2 segments, and a drawing keeps its
        // clip when its data goes, or its data when the clip goes.
        EXPECT_TRUE(c.keeps(*read));
    }
}

// A memo part read while the host refuses the memo once is asked for again, never taken as empty: the
// first access may find nothing, the next finds the host's; a store while it cannot be read leaves the
// host's part as it was (or fails); an addition over a list waits until the list is read and then joins
// the host's parts, and a part set whole replaces the host's.
TEST_F(CurtainWalls, AMemoPartTheHostRefusedOnceIsReadAgainAndStoredWhole)
{
    const std::string picture = "an encoded picture's bytes";
    const std::string data = "bytes only the host reads";
    // Turns a part into text so that one loop can compare all cases. A missing part becomes the
    // word none, which keeps it apart from a part that exists but has no bytes.
    const auto bytesText = [](const std::vector<uint8_t>* bytes) {
        return bytes != nullptr ? std::string(bytes->begin(), bytes->end()) : std::string("none");
    };
    const auto blockText = [](GSPtr block) {
        // The block has no terminator, so its end comes from the size that the host memory
        // functions keep for it.
        return block != nullptr ? std::string(block, block + morvaine::GetPtrSize(block)) : std::string("none");
    };
    const auto blockOf = [](const std::string& text) {
        GSPtr block = morvaine::AllocatePtr(static_cast<GSSize>(text.size()));
        std::memcpy(block, text.data(), text.size());
        return block;
    };
    // Joins the texts in order with a semicolon after each: one frame gives "F1;" and two give
    // "F1;F2;". A lost, doubled or reordered frame therefore changes the string.
    const auto frameTexts = [](const std::vector<API_CWFrameType>& frames) {
        std::string texts;
        for (const API_CWFrameType& frame : frames)
            texts += std::string(frame.recordText) + ";";
        return texts;
    };
    const auto placedDrawing = [&] { return AddPlacedDrawing(data); };
    using morvaine::Element;
    // A memo part seen from both sides, as the element reads it and as the host keeps it, with a
    // change and the text expected afterwards. The held and hostHeld functions must format alike,
    // since their results are compared directly.
    struct Case {
        const char* name;
        std::function<morvaine::Guid()> add;
        std::function<std::string(Element&)> held;                   // the part as the element reads it
        std::function<std::string(const morvaine::Guid&)> hostHeld;  // the same, as the host keeps it
        std::function<bool(Element&)> change;                        // false when it changed nothing
        std::string changed;                                         // the part after the change
    };
    const Case cases[] = {
        {"a curtain wall's frames",
         [this] { return AddStoredWall(); },
         [](Element& element) {
             auto& frames = static_cast<morvaine::FrameMemo&>(dynamic_cast<CurtainWall&>(element));
             std::string texts;
             // An empty list yields an empty text and not the word none, which is why the first
             // read in the loop below accepts both.
             for (int32_t index = 0; index < frames.GetCount(); ++index)
                 texts += TextOf(*frames.GetAt(static_cast<uint32_t>(index))) + ";";
             return texts;
         },
         [&](const morvaine::Guid& guid) {
             return frameTexts(draftingtest::Records<API_CWFrameType>(HostMemo(guid).Get(sim::kCWFramesField)));
         },
         [](Element& element) {
             CurtainWall::FrameList* frames = dynamic_cast<CurtainWall&>(element).FrameMemo::GetList();
             // No list is given while the host's frames could not be read. Adding to an empty one
             // instead would make the next store write "F2;" and lose F1, so the case reports that
             // nothing changed and the loop tries again.
             if (frames == nullptr)
                 return false;
             auto frame = std::make_unique<CurtainWallFrame>();
             frame->SetRecordText(morvaine::String("F2"));
             // The frame is released into the list, which holds raw pointers; until then the
             // unique_ptr keeps it from leaking.
             frames->push_back(frame.release());
             return true;
         },
         "F1;F2;"},
        {"a picture's image",
         [&] { return AddPicture(picture); },
         [&](Element& element) {
             morvaine::Image* image = dynamic_cast<morvaine::ImageElement&>(element).GetImage();
             if (image == nullptr)
                 return std::string("none");
             const morvaine::MemoryBlock& bytes = image->GetEncodedData();
             // Built from the handle and its size, because encoded data may contain zero bytes
             // that would end a plain C string early.
             return std::string(*bytes.GetHandle(), static_cast<size_t>(bytes.GetSize()));
         },
         [&](const morvaine::Guid& guid) { return bytesText(HostMemo(guid).Get(14)); },
         [&](Element& element) {
             const std::string other = "another picture";
             morvaine::MemoryBlock block(other.data(), static_cast<GSSize>(other.size()));
             dynamic_cast<morvaine::ImageElement&>(element).SetImage(std::make_unique<morvaine::Image>(block, true));
             return true;
         },
         "another picture"},
        {"a placed drawing's data", placedDrawing,
         [&](Element& element) { return blockText(dynamic_cast<morvaine::PlacedDrawing&>(element).GetDrawingData()); },
         [&](const morvaine::Guid& guid) { return bytesText(HostMemo(guid).Get(19)); },
         [&](Element& element) {
             dynamic_cast<morvaine::PlacedDrawing&>(element).SetDrawingData(blockOf("other bytes"));
             return true;
         },
         "other bytes"},
        {"a placed drawing's clip", placedDrawing,
         [](Element& element) {
             const std::unique_ptr<MorPolygon> clip = element.GetPolygon();
             // The area serves as the clip's text: "16.000000" for the stored square of side 4 and
             // "4.000000" for the new one of side 2. The expected value goes through
             // std::to_string too, so the digits match.
             return clip != nullptr ? std::to_string(clip->GetArea(true, false)) : std::string("none");
         },
         [&](const morvaine::Guid& guid) {
             // As a new read of the element finds it, by the counts of the host's record.
             const std::unique_ptr<MorPolygon> clip = ReadElement(guid)->GetPolygon();
             return clip != nullptr ? std::to_string(clip->GetArea(true, false)) : std::string("none");
         },
         [](Element& element) {
             dynamic_cast<morvaine::PlacedDrawing&>(element).SetPolygon(
                 PolygonOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true));
             return true;
         },
         std::to_string(4.0)},
    };
    // Arms one failure of the host's memo call. Where a step might not use it up, ClearFaults is
    // called afterwards so that it does not hit the next read.
    const auto refuseOnce = [this] {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const morvaine::Guid guid = c.add();
        const std::string before = c.hostHeld(guid);
        // Guards the comparisons that follow: with nothing in the host at the start, unchanged and
        // lost would look the same.
        ASSERT_NE(before, "none");

        std::unique_ptr<Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        refuseOnce();
        const std::string first = c.held(*read);
        // The first access may already have asked twice and found the part, or it may report
        // nothing. Any other text would mean a partly read part.
        EXPECT_TRUE(first == before || first == "none" || first.empty()) << first;
        EXPECT_EQ(c.held(*read), before) << "asked for again";

        // Stored while the part cannot be read: the host keeps its own.
        read = ReadElement(guid);
        refuseOnce();
        // The result is deliberately ignored, as the store may succeed or fail here. What counts
        // is that the host's part is the same afterwards in both cases.
        static_cast<void>(Plan().StoreElement(*read, false, true));
        // Cleared before the checks, because the clip's host text and the read after it ask for
        // the memo themselves and would otherwise run into a failure that is still armed.
        host_.ClearFaults();
        EXPECT_EQ(c.hostHeld(guid), before);
        EXPECT_EQ(c.held(*ReadElement(guid)), before);

        // Changed while the part cannot be read: a list waits until it is read, then the change is the
        // host's with what the host held.
        read = ReadElement(guid);
        refuseOnce();
        if (!c.change(*read)) {
            // Reading the part here is a step of its own as well as a check: it loads the list now
            // that the refusal is used up, so the second attempt at the change has the host's
            // frames to add to.
            EXPECT_EQ(c.held(*read), before) << "nothing changed";
            ASSERT_TRUE(c.change(*read));
        }
        // Armed again so that the store itself meets a refusal, this time with a change waiting in
        // the element.
        refuseOnce();
        const bool stored = Plan().StoreElement(*read, false, true);
        host_.ClearFaults();
        if (stored) {
            // Success must mean the whole change: for the frames "F1;F2;", not "F2;" alone. A
            // store that fails must leave the host as it was, and no state between the two is
            // accepted.
            EXPECT_EQ(c.hostHeld(guid), c.changed);
        } else {
            EXPECT_EQ(c.hostHeld(guid), before);
            // The failed store must not have used up the change: the same element, stored again
            // without being changed anew, brings the host to the expected text.
            ASSERT_TRUE(Plan().StoreElement(*read, false, true)) << "once the host answers";
            EXPECT_EQ(c.hostHeld(guid), c.changed);
        }
    }
}

// A frame, panel, junction or accessory keeps nothing in a memo: a new one says so, and the host takes it.
TEST_F(CurtainWalls, ANewPartWithoutAMemoCanBeStored)
{
    const std::vector<std::function<std::unique_ptr<morvaine::Element>()>> makers = {
        [] { return std::make_unique<CurtainWallFrame>(); },
        [] { return std::make_unique<CurtainWallPanel>(); },
        [] { return std::make_unique<CurtainWallJunction>(); },
        [] { return std::make_unique<CurtainWallAccessory>(); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<morvaine::Element> part = make();
        SCOPED_TRACE(part->GetHostRecord().header.typeID);
        // These parts have no memo, so the header must not announce one. A new curtain wall, by
        // contrast, sets this flag.
        EXPECT_FALSE(part->GetHostRecord().header.hasMemo);
        const morvaine::Guid guid = StoreNew(*part);
        EXPECT_TRUE(guid.IsValid());
        EXPECT_EQ(HostRecord(guid).header.typeID, part->GetHostRecord().header.typeID);
    }
    CurtainWallFrame frame;
    frame.GetHostRecord().cwFrame.refPoint = API_Coord3D{1, 2, 3};
    frame.GetHostRecord().cwFrame.endPoint = API_Coord3D{4, 6, 3};
    // The edge runs from refPoint to endPoint. The two points differ in x and y, so a start x of 1
    // and an end y of 6 would not come out if the ends were swapped.
    const morvaine::PolyEdge edge = frame.GetReferenceEdge();
    EXPECT_EQ(std::make_tuple(edge.GetStart().GetX(), edge.GetEnd().GetY(), edge.GetArcAngle()),
              std::make_tuple(1.0, 6.0, 0.0));
    // The reference edge is 5 long (3 in x, 4 in y), yet length and height are 0.0, so neither is
    // worked out from the two points.
    EXPECT_EQ(std::make_tuple(frame.GetLength(), frame.GetHeight()), std::make_tuple(0.0, 0.0));
}

// The contour of a segment is an open polyline in the memo's contour record: a polygon handed in closed
// is marked open, written without a closing point, and read back in its order with its arcs and ids.
TEST_F(CurtainWalls, ASegmentsContourRoundTripsAsAnOpenPolyline)
{
    // Given closed on purpose, with three points and an arc on the edge ending at the last one, so
    // the constructor has to open it and the arc has to survive the round trip.
    CurtainWallSegment segment(PolygonOf({{0, 0, 0}, {2, 0, 0}, {2, 3, 1.0}}, true));
    ASSERT_NE(segment.CurtainWallSegmentContour::GetPolygon(), nullptr);
    EXPECT_FALSE(segment.CurtainWallSegmentContour::GetPolygon()->IsClosed());
    uint32_t mask = 0;
    EXPECT_NE(segment.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, morvaine::CurtainWallSegmentContour::kMemoMask);

    const morvaine::Guid guid = StoreNew(segment);
    ASSERT_TRUE(guid.IsValid());
    const sim::MemoParts::Contour* contour = HostMemo(guid).GetContour();
    ASSERT_NE(contour, nullptr);
    // Three coordinates for three points, as no closing point is repeated, one sub-polygon, and
    // one arc from the third point's 1.0.
    EXPECT_EQ(std::make_tuple(contour->counts.nCoords, contour->counts.nSubPolys, contour->counts.nArcs),
              std::make_tuple(3, 1, 1));
    EXPECT_FALSE(HostMemo(guid).Has(1)) << "nothing in the memo's own polygon fields";

    std::unique_ptr<CurtainWallSegment> read = Read<CurtainWallSegment>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> polygon = read->GetPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_FALSE(polygon->IsClosed());
    ASSERT_EQ(polygon->GetSize(), 3);
    EXPECT_EQ(polygon->GetHoleCount(), 0);
    EXPECT_EQ(std::make_tuple(polygon->GetVertex(0)->GetX(), polygon->GetVertex(2)->GetY()), std::make_tuple(0.0, 3.0));
    EXPECT_EQ(polygon->GetVertex(2)->GetArcAngle(), 1.0);
    const MorPolygon* written = segment.CurtainWallSegmentContour::GetPolygon();
    // Compared with the ids in the segment that was stored, not with the ones given at the start,
    // so the test holds whatever ids the polygon was numbered with.
    EXPECT_EQ(polygon->GetVertex(1)->GetId(), written->GetVertex(1)->GetId()) << "ids of the contour record";

    // A segment without a contour cannot be written, and one whose contour record is missing reads none.
    CurtainWallSegment bare;
    EXPECT_EQ(bare.CreateHostMemo(mask), nullptr);
    // A bare record with no memo behind it. Reading it still gives a segment, whose contour is
    // null and whose measures fall back to 0.0.
    std::unique_ptr<CurtainWallSegment> empty = Read<CurtainWallSegment>(AddHost(draftingtest::RecordOfType(38)));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetPolygon(), nullptr);
    EXPECT_EQ(std::make_tuple(empty->GetLength(), empty->GetHeight(), empty->GetArcAngle()),
              std::make_tuple(0.0, 0.0, 0.0));
}

TEST_F(CurtainWalls, PensFollowTheMaterialUntilTheRecordOverrides)
{
    // The checks below show how the values are used: index 2, no fill, pen 12 for part 6 and pen
    // 13 for part 8.
    PutMaterial(2, 0, 12, 13, 1);
    CurtainWall wall;
    // A reference into the wall's own record, so a field set through it takes effect at the wall's
    // next call and what SetPen writes can be read here directly.
    API_CurtainWallType& record = wall.GetHostRecord().curtainWall;
    record.material = 2;
    wall.SetPen(PenOf(7), 0);
    // Part 0 stands for the whole wall, so one call sets all three pens.
    EXPECT_EQ(std::tie(record.contPen, record.cutFillPen, record.cutFillBackgroundPen), std::make_tuple(7, 7, 7));
    // These parts have no pen of their own: reading gives index 0, and setting 9 must leave the
    // three pens at 7 and not fall through to one of them.
    for (const int32_t part : {2, 3, 4, 5, 7, 9}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Index(wall.GetPen(part)), 0);
        wall.SetPen(PenOf(9), part);
        EXPECT_EQ(std::tie(record.contPen, record.cutFillPen, record.cutFillBackgroundPen), std::make_tuple(7, 7, 7));
    }
    EXPECT_EQ(Index(wall.GetPen(1)), 7);
    EXPECT_EQ(Index(wall.GetPen(6)), 12) << "the material's while the record's own do not apply";
    EXPECT_EQ(Index(wall.GetPen(8)), 13);
    record.ownCutFillPens = 1;
    // The cut fill pen was set to 7 at the start but stayed hidden behind the material's 12.
    // Turning on the record's own pens brings it out without setting it again.
    EXPECT_EQ(Index(wall.GetPen(6)), 7);
    wall.SetPen(PenOf(4), 8);
    EXPECT_EQ(Index(wall.GetPen(8)), 4);

    // The material has no fill: none, and SetFill changes nothing.
    EXPECT_EQ(wall.GetFill(1), nullptr);
    // A copy of the whole record, not of the fill alone, so the byte comparison below also catches
    // a change to some other field.
    const API_Element before = wall.GetHostRecord();
    wall.SetFill(morvaine::Fill(morvaine::AttributeVuve(3, morvaine::Fill::kTypeCode, nullptr)), 0);
    EXPECT_EQ(std::memcmp(before.bytes, wall.GetHostRecord().bytes, sizeof before.bytes), 0);
    PutMaterial(5, 4, 1, 1, 1);
    record.material = 5;
    ASSERT_NE(wall.GetFill(0), nullptr);
    // The fill comes from the material: with material 5 the wall reports fill 4, although no fill
    // was set on the wall. Part 3 still has none.
    EXPECT_EQ(Index(*wall.GetFill(0)), 4);
    EXPECT_EQ(wall.GetFill(3), nullptr);

    wall.SetLineStyle(morvaine::LineStyle(morvaine::AttributeVuve(6, morvaine::LineStyle::kTypeCode, nullptr)), 1);
    // The style was set through part 1 and is read through part 0, so both reach the same line
    // type. Part 2 has no line style and gives 0.
    EXPECT_EQ(Index(wall.GetLineStyle(0)), 6);
    EXPECT_EQ(Index(wall.GetLineStyle(2)), 0);
}

TEST_F(CurtainWalls, ANewCurtainWallHasAClosedBasePolygonTheDefaultsAndNoGuid)
{
    CurtainWall wall(PolygonOf({{0, 0, 0}, {5, 0, 0}, {5, 0.3, 0}}, false));
    ASSERT_NE(wall.PolygonMemo::GetPolygon(), nullptr);
    EXPECT_TRUE(wall.PolygonMemo::GetPolygon()->IsClosed());
    // The qualified call runs Element's own version without virtual dispatch, and that one has no
    // contour to give. The base polygon has to be asked for through PolygonMemo.
    EXPECT_EQ(wall.Element::GetPolygon(), nullptr);
    EXPECT_FALSE(wall.GetGuid().IsValid());
    EXPECT_TRUE(wall.GetHostRecord().header.hasMemo);
    EXPECT_EQ(wall.GetHostRecord().header.typeID, acapi::kCurtainWallType);
    EXPECT_EQ(wall.GetHostRecord().curtainWall.contPen, 1);
    EXPECT_EQ(wall.GetHostRecord().curtainWall.contLineType, 1);

    API_CurtainWallType& record = wall.GetHostRecord().curtainWall;
    record.refPoint = API_Coord3D{1, 1, 0};
    record.endPoint = API_Coord3D{4, 5, 0};
    const morvaine::PolyEdge edge = wall.GetReferenceEdge();
    EXPECT_EQ(wall.GetArcAngle(), 0.0);
    EXPECT_EQ(std::make_tuple(edge.GetStart().GetX(), edge.GetEnd().GetX(), edge.GetEnd().GetY(), edge.GetArcAngle()),
              std::make_tuple(1.0, 4.0, 5.0, 0.0));
    EXPECT_TRUE(wall.IsOnHomeStoreyOnly());
    record.storeyFlag = 1;
    // The flag was zero in the new record, which means the home storey alone; setting it to 1
    // turns the answer round.
    EXPECT_FALSE(wall.IsOnHomeStoreyOnly());
    wall.SetRecordText(morvaine::String("A text of more than fifteen bytes"));
    // The text is cut to fifteen characters, and the blank after "more" is the fifteenth, so it
    // stays.
    EXPECT_EQ(TextOf(wall), "A text of more ");

    const morvaine::Guid guid = StoreNew(wall);
    EXPECT_TRUE(guid.IsValid());
    EXPECT_TRUE(HostMemo(guid).Has(1));
}

TEST_F(CurtainWalls, EachQuantityReadsItsOwnField)
{
    CurtainWall wall(PolygonOf({{0, 0, 0}, {5, 0, 0}, {5, 0.3, 0}}, false));
    const morvaine::Guid guid = StoreNew(wall);
    ASSERT_TRUE(guid.IsValid());
    // Also shows that the answer is not kept: the same wall gives 15 for its length below, once
    // the host has quantities for it.
    EXPECT_EQ(wall.GetLength(), 0.0) << "nothing given yet";
    API_ElementQuantity given;
    API_CurtainWallQuantity& values = given.curtainWall;
    // From the third value on, each number equals its place in the record, so an expected value
    // names the field being read. The first two are 90 and 91, which no case expects, and a getter
    // that read one of them would stand out.
    values = API_CurtainWallQuantity{90, 91, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    HostElement(guid).SetQuantities(given);
    // Two getters expect 3 because they read the same field. The values 13 and 14 are expected by
    // none, so the step from 12 to 15 for the length is intended.
    const std::vector<std::pair<double (CurtainWall::*)(), double>> cases = {
        {&CurtainWall::GetQuantity16, 3},           {&CurtainWall::GetCurtainWallQuantity1, 3},
        {&CurtainWall::GetCurtainWallQuantity2, 4}, {&CurtainWall::GetCurtainWallQuantity3, 5},
        {&CurtainWall::GetCurtainWallQuantity4, 6}, {&CurtainWall::GetCurtainWallQuantity5, 7},
        {&CurtainWall::GetCurtainWallQuantity6, 8}, {&CurtainWall::GetCurtainWallQuantity7, 9},
        {&CurtainWall::GetCurtainWallQuantity8, 10}, {&CurtainWall::GetCurtainWallQuantity9, 11},
        {&CurtainWall::GetQuantity17, 12},          {&CurtainWall::GetLength, 15},
        {&CurtainWall::GetHeight, 16},
    };
    for (const auto& [operation, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ((wall.*operation)(), expected);
    }

    CurtainWallPanel panel;
    const morvaine::Guid panelGuid = StoreNew(panel);
    ASSERT_TRUE(panelGuid.IsValid());
    API_ElementQuantity panelValues;
    panelValues.cwPanel.value1 = 2.25;
    HostElement(panelGuid).SetQuantities(panelValues);
    // The same operation reads a different record for each kind: the panel's value1 here, the
    // twelfth field for a curtain wall above.
    EXPECT_EQ(panel.GetQuantity17(), 2.25);
}

}  // namespace
}  // namespace curtainwalltest
