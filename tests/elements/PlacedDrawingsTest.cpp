// Placed drawings and pictures: the memo flag a placed drawing's record gets from its clipping polygon
// and its data, the view it shows by its record and by the host's link, its own names, and a picture's
// image and box carried through the host's memo.
#include "tests/elements/DraftingTesting.h"
#include "framework/elements/ImageElement.h"
#include "framework/elements/PlacedDrawing.h"
#include "framework/runtime/Image.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Guids.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace placeddrawingstest {
namespace {

using morvaine::Guid;
using morvaine::ImageElement;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PlacedDrawing;
using morvaine::PolyPoint;

// The tests only compare these bytes for equality. They must not be empty: TextOf gives "" for a
// missing part, and an empty text could not be told from that.
const std::string kDrawingData = "bytes only the host reads";
const std::string kPicture = "an encoded picture's bytes";

// The block holds exactly the text's length, with no terminating zero, so whoever reads it back
// has to take the length from GetPtrSize.
GSPtr BlockOf(const std::string& bytes)
{
    GSPtr block = morvaine::AllocatePtr(static_cast<GSSize>(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// A missing part and an empty one both come out as "", so a case without data needs no null check
// of its own.
std::string TextOf(const std::vector<uint8_t>* bytes)
{
    return bytes != nullptr ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Pushes the four distinct corners only; the first is not repeated at the end.
std::unique_ptr<MorPolygon> Square()
{
    auto square = std::make_unique<MorPolygon>(4, 0, false);
    // Only the first pair names its type. That fixes the element type of the list, and the bare
    // braces after it convert to it.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        square->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    return square;
}

API_DatabaseInfo ViewOf(const GS::Guid& guid)
{
    API_DatabaseInfo view{};
    view.databaseUnId = guid;
    return view;
}

using PlacedDrawings = draftingtest::DraftingFixture;

TEST_F(PlacedDrawings, ADrawingsRecordHasAMemoWhenItIsClippedOrHasData)
{
    struct Case {
        const char* name;
        bool clipped;
        bool data;
        bool hasMemo;
    };
    // All four combinations of the two inputs: hasMemo is expected as clipped or data, so either
    // one alone is enough to raise the flag.
    const Case cases[] = {
        {"neither", false, false, false},
        {"drawing data only", false, true, true},
        {"a clipping polygon only", true, false, true},
        {"both", true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlacedDrawing drawing(ViewOf(sim::Guids::Nth(80)));
        if (test.clipped)
            drawing.SetPolygon(Square());
        if (test.data)
            drawing.SetDrawingData(BlockOf(kDrawingData));
        // The flag is checked on a record made before anything is stored, so it has to follow from
        // what the drawing itself holds.
        EXPECT_EQ(drawing.CreateHostRecord()->header.hasMemo, test.hasMemo);
        uint32_t mask = 0;
        const morvaine::ElementMemoPtr memo = drawing.CreateHostMemo(mask);
        ASSERT_NE(memo, nullptr);
        // The clip adds 0x1 and the data adds 0x800, so "both" expects 0x801 and "neither" expects
        // 0. The memo object itself is there in each case, even when the mask is 0.
        EXPECT_EQ(mask, (test.clipped ? 0x1u : 0u) | (test.data ? 0x800u : 0u));
        // Every case can be stored, and comes back as it went.
        const Guid guid = StoreNew(drawing);
        ASSERT_TRUE(guid.IsValid());
        // The host's own memo is looked at first, then the drawing read back, so a failure shows
        // whether storing or reading lost the bytes.
        EXPECT_EQ(TextOf(HostMemo(guid).Get(19)), test.data ? kDrawingData : "");
        const std::unique_ptr<PlacedDrawing> read = Read<PlacedDrawing>(guid);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetPolygon() != nullptr, test.clipped);
        // The block has no terminating zero, so the string is built with its size. A null block
        // counts as no data and compares equal to "".
        const GSPtr data = read->GetDrawingData();
        EXPECT_EQ(data != nullptr ? std::string(data, static_cast<size_t>(morvaine::GetPtrSize(data))) : "",
                  test.data ? kDrawingData : "");
    }
}

// A clip removed and then given again through the polygon memo's copy setter is the drawing's clip: it
// is shown, stored, and read back, never dropped as the removed one.
TEST_F(PlacedDrawings, AClipGivenAfterTheClipWasRemovedIsKept)
{
    PlacedDrawing drawing(ViewOf(sim::Guids::Nth(80)));
    drawing.SetPolygon(Square());
    const Guid guid = StoreNew(drawing);
    ASSERT_TRUE(guid.IsValid());
    // The removal is tried on a drawing read from the host, whose clip came out of the stored memo
    // and not from a setter call on that object.
    const std::unique_ptr<PlacedDrawing> read = Read<PlacedDrawing>(guid);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetPolygon(), nullptr);
    read->SetPolygon(nullptr);
    EXPECT_EQ(read->GetPolygon(), nullptr);

    // Three corners against the square's four, so the sizes checked below tell the new clip from
    // the one removed.
    MorPolygon triangle(3, 0, true);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {0.0, 2.0}})
        triangle.push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    // The qualified name calls PolygonMemo's own function directly, without virtual dispatch, so
    // the clip arrives by a way other than PlacedDrawing's SetPolygon.
    read->morvaine::PolygonMemo::SetPolygonCopy(triangle);
    const std::unique_ptr<MorPolygon> shown = read->GetPolygon();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetSize(), 3);

    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    // The host's count includes the closing corner while GetSize does not: 3 + 1 = 4 here, where
    // the square would have given 5.
    EXPECT_EQ(HostRecord(guid).drawing.poly.nCoords, 4) << "three corners and the closing one";
    const std::unique_ptr<PlacedDrawing> again = Read<PlacedDrawing>(guid);
    ASSERT_NE(again, nullptr);
    const std::unique_ptr<MorPolygon> kept = again->GetPolygon();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetSize(), 3);
}

TEST_F(PlacedDrawings, ANewDrawingShowsItsViewAndKeepsItThroughTheDefaults)
{
    PlacedDrawing drawing(ViewOf(sim::Guids::Nth(80)));
    // A reference into the drawing's own record, not a copy: the scale set below and its reset by
    // ApplyDefaults are both seen through it.
    const API_DrawingType& record = drawing.GetHostRecord().drawing;
    EXPECT_EQ(drawing.GetDrawingGuid(), Guid(sim::Guids::Nth(80)));
    EXPECT_EQ(record.scale, 1.0);
    EXPECT_EQ(record.anchorPoint, 4);
    EXPECT_FALSE(record.head.hasMemo);
    // Moves the scale off its starting 1.0, so that finding 1.0 again after ApplyDefaults proves a
    // reset. The view has to survive that same call.
    drawing.GetHostRecord().drawing.scale = 0.25;
    drawing.ApplyDefaults();
    EXPECT_EQ(drawing.GetDrawingGuid(), Guid(sim::Guids::Nth(80)));
    EXPECT_EQ(record.scale, 1.0);
    // The polygon is closed when it is given.
    drawing.SetPolygon(Square());
    EXPECT_TRUE(drawing.GetPolygon()->IsClosed());
}

TEST_F(PlacedDrawings, TheHostTellsWhichViewADrawingShows)
{
    PlacedDrawing drawing(ViewOf(sim::Guids::Nth(80)));
    EXPECT_FALSE(drawing.GetVuveGuid().IsValid()) << "a drawing the host does not know";
    const Guid guid = StoreNew(drawing);
    ASSERT_TRUE(guid.IsValid());
    EXPECT_FALSE(drawing.GetVuveGuid().IsValid()) << "a drawing the project links to nothing";
    // The link is set on the host's element behind the drawing's back. The same object then
    // reports it without being read again, so GetVuveGuid has to ask the host at each call. View
    // 81 differs from the record's 80 to keep the two getters apart.
    HostElement(guid).drawingLink = sim::Guids::Nth(81);
    EXPECT_EQ(drawing.GetVuveGuid(), Guid(sim::Guids::Nth(81)));
    // The record's view stays what it was.
    EXPECT_EQ(drawing.GetDrawingGuid(), Guid(sim::Guids::Nth(80)));
}

TEST_F(PlacedDrawings, OnlyACustomNameOrNumberIsTheDrawingsOwn)
{
    PlacedDrawing drawing(ViewOf(sim::Guids::Nth(80)));
    API_DrawingType& record = drawing.GetHostRecord().drawing;
    // Both texts stay in the record for the whole loop. Only the kinds change, so an empty answer
    // comes from the kind and not from a missing text.
    std::strcpy(record.name, "Ground floor");
    std::strcpy(record.number, "A1");
    for (int32_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        record.nameType = kind;
        record.numberingType = kind;
        EXPECT_EQ(drawing.GetCustomName(), morvaine::String(kind == 2 ? "Ground floor" : ""));
        EXPECT_EQ(drawing.GetCustomNumber(), morvaine::String(kind == 2 ? "A1" : ""));
    }
}

TEST_F(PlacedDrawings, APictureWithoutAPictureHasNoImageAndNoMemo)
{
    API_Element record = draftingtest::RecordOfType(31);
    record.picture.bounds = API_Box{1.0, 1.0, 3.0, 2.0};
    const std::unique_ptr<ImageElement> picture = Read<ImageElement>(AddHost(record));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetImage(), nullptr);
    EXPECT_FALSE(picture->CreateHostRecord()->header.hasMemo);
    // Starts at a value other than 0, so the 0 expected below shows that CreateHostMemo writes the
    // mask even when it has nothing to hand over.
    uint32_t mask = 0xDEAD;
    const morvaine::ElementMemoPtr memo = picture->CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(memo->picture, nullptr);
}

TEST_F(PlacedDrawings, APictureMovesWithItsWholeBoxAndKeepsItsBytes)
{
    API_Element record = draftingtest::RecordOfType(31);
    record.header.hasMemo = true;
    // Two wide and one high, with its lower corner at (1, 1); the different sides keep a mix-up of
    // x and y from passing.
    record.picture.bounds = API_Box{1.0, 1.0, 3.0, 2.0};
    sim::MemoParts memo;
    // The same key, 14, is read again at the end to see that the bytes outlived the move and the
    // store.
    memo.Set(14, std::vector<uint8_t>(kPicture.begin(), kPicture.end()));
    const Guid guid = AddHost(record, memo);
    const std::unique_ptr<ImageElement> picture = Read<ImageElement>(guid);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetImage(), nullptr);

    picture->SetReferencePoint(MorPoint(5.0, 6.0, 0.0));
    const MorPoint corner = picture->GetReferencePoint();
    EXPECT_EQ(corner.GetX(), 5.0);
    EXPECT_EQ(corner.GetY(), 6.0);
    const API_Box& box = picture->GetHostRecord().picture.bounds;
    // The far corner keeps its distance from the reference point: 5 + 2 = 7 across and 6 + 1 = 7
    // up. Had only the near corner moved, it would still be at (3, 2).
    EXPECT_EQ(box.xMax, 7.0);
    EXPECT_EQ(box.yMax, 7.0);

    ASSERT_TRUE(Plan().StoreElement(*picture, false, true));
    EXPECT_EQ(HostRecord(guid).picture.bounds.xMin, 5.0);
    EXPECT_TRUE(HostRecord(guid).header.hasMemo);
    EXPECT_EQ(TextOf(HostMemo(guid).Get(14)), kPicture);
}

}  // namespace
}  // namespace placeddrawingstest
