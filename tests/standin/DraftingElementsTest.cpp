// The simulated host's drafting kinds: their tools' defaults and record fields, their memo parts
// carried unchanged and replaced exactly as a change's memo mask names them, the vertices 'NTOC' tells,
// a placed drawing's link ('GDLN'), a fill's quantities, their move, and what the project file keeps.
#include "tests/support/HostFixture.h"
#include "standin/libs/MemoryControl.h"
#include "standin/libs/User.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace draftingelements {
namespace {

// A memo the test holds, disposed of by the host at the end of the scope.
struct DraftingMemo {
    // Starts with every field null, so a field still null after a call means that the host put
    // nothing there.
    API_ElementMemo memo{};
    DraftingMemo() = default;
    DraftingMemo(const DraftingMemo&) = delete;
    DraftingMemo& operator=(const DraftingMemo&) = delete;
    // An EXPECT, since a fatal assertion cannot be used in a destructor. It runs for memos the
    // test filled as well as for those the host filled.
    ~DraftingMemo() { EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError); }
};

// Copies the values into a new handle, which then belongs to the memo it is put into. An empty
// list gives a handle of size zero, not null.
template <typename Value>
GSHandle HandleOf(const std::vector<Value>& values)
{
    const auto size = static_cast<GSSize>(values.size() * sizeof(Value));
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (size > 0)
        std::memcpy(*handle, values.data(), static_cast<size_t>(size));
    return handle;
}

// Makes a pointer block, which holds its bytes directly, where a handle points to a pointer to
// them. The length comes from the string, so zero bytes inside it are kept.
GSPtr BlockOf(const std::string& bytes)
{
    GSPtr block = BMAllocatePtr(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// The size comes from the handle, not from a closing zero, so binary data comes back whole. A
// missing handle and an empty one both give an empty string.
std::string BytesOf(GSConstHandle handle)
{
    return handle == nullptr ? std::string() : std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle)));
}

// The same for a pointer block, whose size has a query of its own. Which overload runs is settled
// by the static type of the argument.
std::string BytesOf(GSConstPtr block)
{
    return block == nullptr ? std::string() : std::string(block, static_cast<size_t>(BMGetPtrSize(block)));
}

// Memo fields by number, as the host declares them.
void*& FieldOf(API_ElementMemo& memo, int field) { return reinterpret_cast<void**>(&memo)[field - 1]; }

// The bytes of a field of the memo: a handle's, or field 19's pointer block's; empty for none.
std::string FieldBytes(API_ElementMemo& memo, int field)
{
    // The field comes as an untyped pointer, so the casts below choose how it is read and
    // measured. Treating a block as a handle would follow its first bytes as an address.
    void* value = FieldOf(memo, field);
    if (field == sim::kDrawingDataField)
        return BytesOf(static_cast<GSConstPtr>(value));
    return BytesOf(static_cast<GSConstHandle>(value));
}

// Puts the bytes into a field of the memo as the module does: a new handle, or for field 19 a new block.
void SetField(API_ElementMemo& memo, int field, const std::string& bytes)
{
    // The field is overwritten without freeing what it held, so a memo gets each field set once.
    if (field == sim::kDrawingDataField) {
        FieldOf(memo, field) = BlockOf(bytes);
        return;
    }
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    std::memcpy(*handle, bytes.data(), bytes.size());
    FieldOf(memo, field) = handle;
}

// The points as raw bytes, in the form in which the memo rows hold and compare their parts.
std::string DimensionPoints(const std::vector<API_DimElem>& points)
{
    return std::string(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(API_DimElem));
}

class HostDrafting : public testsupport::HostFixture {
protected:
    // The tool's defaults of the type, as the module reads them, with a memo.
    API_Element Defaults(int32_t type, API_ElementMemo* memo = nullptr)
    {
        API_Element record;
        record.header.typeID = type;
        record.header.floorInd = 0;
        EXPECT_EQ(ACAPI_Element_GetDefaults(&record, memo), acapi::kNoError);
        return record;
    }

    // An element of the project with the record and memo parts a test gives it; its Guid.
    API_Guid Add(const API_Element& record, const sim::MemoParts& memo = sim::MemoParts(), double z = 0.0)
    {
        // Puts the element straight into the simulated project, past the API's create call. This
        // lets a test choose the height and give memo parts as plain bytes without making handles.
        sim::Element element;
        element.SetRecord(record);
        element.memo = memo;
        element.position.z = z;
        const sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        // A null Guid after a failed addition lets the test report it and go on, instead of
        // reading through a null pointer.
        return added != nullptr ? added->GetHead().guid : API_Guid();
    }

    // Looks the element up by Guid alone; the host fills in the rest, its type included.
    API_Element RecordOf(const API_Guid& guid)
    {
        API_Element record;
        record.header.guid = guid;
        EXPECT_EQ(ACAPI_Element_Get(&record), acapi::kNoError);
        return record;
    }
};

TEST_F(HostDrafting, EachDraftingToolHasDefaultsOfItsOwn)
{
    // A tool's type with the checks its defaults must pass, kept as a function because the kinds
    // use different parts of the record.
    struct Row {
        const char* name;
        int32_t type;
        std::function<void(const API_Element&)> check;
    };
    const Row rows[] = {
        {"line", acapi::kLineType,
         [](const API_Element& r) {
             EXPECT_EQ(r.line.pen, 1);
             EXPECT_EQ(r.line.lineType, 1);
             EXPECT_EQ(r.line.arrow.arrowType, 1);
             EXPECT_EQ(r.line.arrow.arrowPen, 1);
             EXPECT_EQ(r.line.arrow.arrowSize, 2.0);
             EXPECT_EQ(r.line.endC.x, 0.0);
         }},
        {"polyline", acapi::kPolyLineType,
         [](const API_Element& r) {
             EXPECT_EQ(r.polyLine.pen, 1);
             EXPECT_EQ(r.polyLine.arrowPen, 1);
             EXPECT_EQ(r.polyLine.poly.nCoords, 0);
         }},
        {"arc", acapi::kArcType,
         [](const API_Element& r) {
             EXPECT_EQ(r.arc.r, 1.0);
             EXPECT_EQ(r.arc.ratio, 1.0);
             EXPECT_EQ(r.arc.endAng, 0.0);
             EXPECT_FALSE(r.arc.reversed);
         }},
        {"circle", acapi::kCircleType, [](const API_Element& r) { EXPECT_EQ(r.arc.r, 1.0); }},
        {"spline", acapi::kSplineType,
         [](const API_Element& r) {
             EXPECT_EQ(r.spline.lineType, 1);
             EXPECT_FALSE(r.spline.autoSmooth);
         }},
        {"fill", acapi::kHatchType,
         [](const API_Element& r) {
             EXPECT_EQ(r.hatch.fill, 1);
             EXPECT_EQ(r.hatch.fillPen, 1);
             EXPECT_EQ(r.hatch.backgroundPen, 1);
             EXPECT_EQ(r.hatch.textStyle.font, 1);
             EXPECT_EQ(r.hatch.textStyle.size, 3.0);
         }},
        {"hotspot", acapi::kHotspotType, [](const API_Element& r) { EXPECT_EQ(r.hotspot.pen, 1); }},
        {"placed drawing", acapi::kDrawingType,
         [](const API_Element& r) {
             EXPECT_EQ(r.drawing.scale, 1.0);
             EXPECT_EQ(r.drawing.anchorPoint, 4);
             EXPECT_EQ(r.drawing.nameType, 0);
             EXPECT_EQ(r.drawing.titleIndex, 0);
             EXPECT_TRUE(r.drawing.drawingGuid.IsNull());
         }},
        {"picture", acapi::kPictureType, [](const API_Element& r) { EXPECT_EQ(r.picture.anchorPoint, 4); }},
        {"linear dimension", acapi::kLinearDimensionType,
         [](const API_Element& r) {
             EXPECT_EQ(r.dimension.direction.x, 1.0);
             EXPECT_EQ(r.dimension.direction.y, 0.0);
             EXPECT_EQ(r.dimension.witnessForm, 1);
             EXPECT_EQ(r.dimension.witnessVal, 1.0);
             EXPECT_EQ(r.dimension.textStyle.pen, 1);
             EXPECT_EQ(r.dimension.arrow.arrowSize, 2.0);
             EXPECT_EQ(r.dimension.nDimElem, 0);
         }},
        {"radial dimension", acapi::kRadialDimensionType,
         [](const API_Element& r) {
             EXPECT_EQ(r.radialDimension.arrow.arrowType, 1);
             EXPECT_EQ(r.radialDimension.textStyle.size, 3.0);
         }},
        {"level dimension", acapi::kLevelDimensionType,
         [](const API_Element& r) {
             EXPECT_EQ(r.levelDimension.pen, 1);
             EXPECT_EQ(r.levelDimension.textStyle.font, 1);
         }},
        {"angular dimension", acapi::kAngularDimensionType,
         [](const API_Element& r) {
             EXPECT_EQ(r.angleDimension.linPen, 1);
             EXPECT_EQ(r.angleDimension.base[3].x, 0.0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_Element record;
        record.header.typeID = row.type;
        // Not a default value, so it shows whether the host leaves the caller's header alone.
        record.header.floorInd = 2;
        // Fills the part after the header with a pattern, so a default of 0 or 1 that the host
        // forgot to write would be read as rubbish and fail.
        std::memset(record.bytes + sizeof(API_Elem_Head), 0x5A, 700);  // what the caller left there
        DraftingMemo memo;
        ASSERT_EQ(ACAPI_Element_GetDefaults(&record, &memo.memo), acapi::kNoError);
        EXPECT_EQ(record.header.typeID, row.type);
        EXPECT_EQ(record.header.floorInd, 2) << "the header stays the caller's";
        // Compares the whole memo with an empty one, which covers every field without naming them.
        const API_ElementMemo none{};
        EXPECT_EQ(std::memcmp(&memo.memo, &none, sizeof none), 0) << "no default memo parts";
        row.check(record);
    }

    // Settings the module gives the tool come over the kind's defaults.
    API_Element settings;
    // The radius is set but the ratio is not. Since only the radius is marked, the ratio must stay
    // at the kind's 1.0 when the defaults are read again.
    settings.header.typeID = acapi::kCircleType;
    settings.arc.r = 2.5;
    API_Element mask;
    mask.bytes[offsetof(API_Element, arc.r)] = acapi::kMaskTakeField;
    // The mask is the third argument here, whereas ACAPI_Element_Change takes it as the second.
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    EXPECT_EQ(host_.GetLog().back().detail, "type 22: 1 field") << "the radius is one field of eight bytes";
    const API_Element circle = Defaults(acapi::kCircleType);
    EXPECT_EQ(circle.arc.r, 2.5);
    EXPECT_EQ(circle.arc.ratio, 1.0);
    // Circles and arcs share the same part of the record, so defaults stored by record part
    // instead of by type would show 2.5 here.
    EXPECT_EQ(Defaults(acapi::kArcType).arc.r, 1.0) << "the arc's tool is a tool of its own";
}

// A change takes each field of a drafting record whole by its first mask byte, and nothing the mask
// leaves out.
TEST_F(HostDrafting, AChangeTakesTheFieldsOfTheDraftingRecordsWhole)
{
    API_Element drawing = Defaults(acapi::kDrawingType);
    // Longer than the name that replaces it, so leftovers of the old text could be seen behind the
    // new one.
    std::strcpy(drawing.drawing.name, "Ground floor plan");
    drawing.drawing.drawingGuid = sim::Guids::Nth(77);
    const API_Guid guid = Add(drawing);

    // Apart from the Guid and the fields set here the record is left as constructed, so a field
    // taken without a mark would lose the value it has in the project.
    API_Element changed;
    changed.header.guid = guid;
    std::strcpy(changed.drawing.name, "Plan A");
    changed.drawing.scale = 0.5;
    changed.drawing.pos2 = API_Coord{3.0, 4.0};
    API_Element mask;
    mask.bytes[offsetof(API_Element, drawing.name)] = acapi::kMaskTakeField;
    mask.bytes[offsetof(API_Element, drawing.pos2)] = acapi::kMaskTakeField;
    // The mark lies one byte past the start of the scale, so it selects nothing: the 0.5 is
    // ignored and the scale stays 1.0.
    mask.bytes[offsetof(API_Element, drawing.scale) + 1] = acapi::kMaskTakeField;  // no field starts there
    ASSERT_EQ(ACAPI_Element_Change(&changed, &mask, nullptr, 0, false), acapi::kNoError);
    const std::string detail = host_.GetLog().back().detail;
    // The last ten characters hold the count of fields taken. It is 2, for the name and the
    // position; the misplaced mark adds none.
    EXPECT_EQ(detail.substr(detail.size() - 10), ": 2 fields") << detail;

    const API_Element read = RecordOf(guid);
    EXPECT_STREQ(read.drawing.name, "Plan A");
    // Index 10 was an o of "floor" in the old name. Copying just the new text with its closing
    // zero, seven bytes, would have left it there.
    EXPECT_EQ(read.drawing.name[10], 0) << "the whole name is taken, the zeros after the text too";
    EXPECT_EQ(read.drawing.pos2.x, 3.0);
    EXPECT_EQ(read.drawing.pos2.y, 4.0);
    EXPECT_EQ(read.drawing.scale, 1.0);
    EXPECT_EQ(read.drawing.drawingGuid, sim::Guids::Nth(77));
}

// Each memo part of the drafting kinds comes back exactly as it was given, and a change replaces it only
// when its memo mask names the part: with the part, by it; without it, not at all, or (with delete) by
// nothing. Every other part stays.
TEST_F(HostDrafting, AChangeReplacesExactlyTheMemoPartsItsMaskNames)
{
    API_DimElem point{};
    point.elemType = acapi::kLineType;
    point.inIndex = 2;
    point.guid = sim::Guids::Nth(40);
    point.loc = API_Coord{3.0, 4.0};
    point.witnessVal = 1.5;
    point.searchFlag = 1;
    // Differs from the first point in its index and place, so the two lists of points below differ
    // in content as well as in length.
    API_DimElem other = point;
    other.inIndex = 1;
    other.loc = API_Coord{0.0, 0.0};

    // One memo part under test: its field number, the mask that names it, the bytes it is created
    // with and the bytes that replace them.
    struct Row {
        const char* name;
        int32_t type;
        int field;
        uint32_t mask;
        std::string first;
        std::string second;
        // A part of the element that the row's mask does not name, and the mask that names it.
        int keptField;
        uint32_t keptMask;
    };
    // The length is given because the text has zero bytes inside; without it the string would end
    // at the first one.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Most bytes here are mere filler, since the host must carry a part unchanged whatever it
    // holds. The picture and the dimension's points are tested with the mask of every part, which
    // also names the part that is to be kept.
    const Row rows[] = {
        {"a polyline's coordinates", acapi::kPolyLineType, 1, acapi::kMemoPolygon, std::string(48, '\1'),
         std::string(32, '\2'), 8, acapi::kMemoGables},
        {"a spline's directions", acapi::kSplineType, sim::kSplineDirectionsField, acapi::kMemoPolygon,
         std::string(72, '\3'), std::string(48, '\4'), sim::kDrawingDataField, acapi::kMemoDrawingData},
        {"a placed drawing's data", acapi::kDrawingType, sim::kDrawingDataField, acapi::kMemoDrawingData,
         std::string("opaque\0data", 11), "other", 1, acapi::kMemoPolygon},
        {"a picture", acapi::kPictureType, 14, acapi::kMemoEveryPart, picture, "GIF89a", 1, acapi::kMemoPolygon},
        {"a linear dimension's points", acapi::kLinearDimensionType, 18, acapi::kMemoEveryPart,
         DimensionPoints({point, other}), DimensionPoints({other}), 8, acapi::kMemoGables},
    };
    // Taken before the first row and compared after the last, when the memos of the rows are
    // disposed of. A handle that the host or a test forgot would raise the count.
    const int64_t blocksBefore = standin::LiveMemoryBlocks();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_Element record = Defaults(row.type);
        // Announces the memo in the record, as the module does when it passes one along.
        record.header.hasMemo = true;
        {
            // Lives just for the creation. Its handles are gone before the first read, so the host
            // must have copied the bytes instead of keeping the pointers.
            DraftingMemo memo;
            SetField(memo.memo, row.field, row.first);
            SetField(memo.memo, row.keptField, "kept");
            ASSERT_EQ(ACAPI_Element_Create(&record, &memo.memo), acapi::kNoError);
        }
        // Gets the parts the mask names into a fresh memo and returns one field of it. Mask and
        // field are separate so that a field can be looked at under a mask that does not name it.
        const auto read = [&](uint32_t mask, int field) {
            DraftingMemo memo;
            EXPECT_EQ(ACAPI_Element_GetMemo(record.header.guid, &memo.memo, mask), acapi::kNoError);
            return FieldBytes(memo.memo, field);
        };
        EXPECT_EQ(read(row.mask, row.field), row.first) << "the bytes come back as they were given";
        // Where the part's mask is that of every part, this check is left out and the row goes
        // straight to the changes.
        if (row.mask != acapi::kMemoEveryPart) {
            EXPECT_EQ(read(row.keptMask, row.field), "") << "a mask naming another part leaves it out";
        }

        // Changes the element with a memo that holds the part under test or, for null bytes,
        // nothing at all. The kept part is missing from that memo in either case, so it survives
        // only if it is not named or delete is off.
        const auto change = [&](uint32_t mask, bool withDelete, const std::string* bytes) {
            DraftingMemo memo;
            if (bytes != nullptr)
                SetField(memo.memo, row.field, *bytes);
            EXPECT_EQ(ACAPI_Element_Change(&record, nullptr, &memo.memo, mask, withDelete), acapi::kNoError);
        };
        // Picks a mask that names neither the tested part nor the kept one. Delete is on and the
        // memo lacks the kept part, so naming that one would remove it: rows that keep the gables
        // use the drawing data's bit, the others the gables' bit.
        change(row.keptMask == acapi::kMemoGables ? acapi::kMemoDrawingData : acapi::kMemoGables, true, &row.second);
        EXPECT_EQ(read(acapi::kMemoEveryPart, row.field), row.first) << "a mask that does not name the part";
        // Delete is off, so even the mask of every part leaves the kept part alone, though the
        // memo does not hold it.
        change(row.mask, false, &row.second);
        EXPECT_EQ(read(acapi::kMemoEveryPart, row.field), row.second) << "a mask that names the part";
        change(row.mask, false, nullptr);
        EXPECT_EQ(read(acapi::kMemoEveryPart, row.field), row.second) << "named without it, no delete";
        EXPECT_EQ(read(row.keptMask, row.keptField), "kept");
        // For the picture and the dimension the mask names every part, so the kept part goes too.
        // In the other rows it stays.
        change(row.mask, true, nullptr);
        EXPECT_EQ(read(acapi::kMemoEveryPart, row.field), "") << "named without it, with delete";
        EXPECT_EQ(read(row.keptMask, row.keptField), row.mask == acapi::kMemoEveryPart ? "" : "kept")
            << "a mask of every part names every part";
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore) << "the host keeps none of the module's handles";
}

// A spline's directions go with its coordinates: the polygon's bit hands out both, and a placed
// drawing's data is a pointer block both ways. The host refuses a drawing-data field that holds no block.
TEST_F(HostDrafting, SplineDirectionsGoWithTheCoordinatesAndDrawingDataIsAPointerBlock)
{
    const std::vector<API_Coord> coordinates = {{-1.0, 0.0}, {0.0, 0.0}, {2.0, 1.0}, {4.0, 0.0}};
    // One direction for each coordinate, the first entry included, so both lists have four
    // entries.
    const std::vector<API_SplineDir> directions = {{0.0, 0.0, 0.0}, {0.5, 0.5, 0.25}, {1.0, 1.0, 0.0}, {0.0, 0.0, 0.0}};
    API_Element spline = Defaults(acapi::kSplineType);
    spline.header.hasMemo = true;
    {
        DraftingMemo memo;
        memo.memo.coords = HandleOf(coordinates);
        memo.memo.splineDirs = HandleOf(directions);
        ASSERT_EQ(ACAPI_Element_Create(&spline, &memo.memo), acapi::kNoError);
    }
    DraftingMemo read;
    // The mask names just the polygon, yet the directions must come along. A module that got the
    // coordinates without them could not rebuild the curve.
    ASSERT_EQ(ACAPI_Element_GetMemo(spline.header.guid, &read.memo, acapi::kMemoPolygon), acapi::kNoError);
    ASSERT_NE(read.memo.splineDirs, nullptr);
    ASSERT_EQ(BMGetHandleSize(read.memo.splineDirs), GSSize{4 * sizeof(API_SplineDir)});
    // Points into the handle of the memo, so it is valid as long as that memo is not disposed of.
    const auto* readDirections = reinterpret_cast<const API_SplineDir*>(*read.memo.splineDirs);
    EXPECT_EQ(readDirections[1].lenPrev, 0.5);
    EXPECT_EQ(readDirections[1].dirAng, 0.25);
    EXPECT_EQ(BMGetHandleSize(read.memo.coords), GSSize{4 * sizeof(API_Coord)});

    API_Element drawing = Defaults(acapi::kDrawingType);
    drawing.header.hasMemo = true;
    {
        DraftingMemo memo;
        // The length is given because the first byte is a zero.
        memo.memo.drawingData = BlockOf(std::string("\0\1\2", 3));
        ASSERT_EQ(ACAPI_Element_Create(&drawing, &memo.memo), acapi::kNoError);
    }
    DraftingMemo data;
    ASSERT_EQ(ACAPI_Element_GetMemo(drawing.header.guid, &data.memo, acapi::kMemoDrawingData), acapi::kNoError);
    ASSERT_NE(data.memo.drawingData, nullptr);
    EXPECT_EQ(BMGetPtrSize(data.memo.drawingData), 3) << "a pointer block of the host's";
    // Asking for the size of something that is no pointer block would set the error, so this
    // confirms the kind of memory as well as its length.
    EXPECT_EQ(BMError(), 0);
    // The mask named the drawing data alone, so the coordinates stay null.
    EXPECT_EQ(data.memo.coords, nullptr);

    // Taken before the refused creation, to show that no half-made element is left in the project.
    const size_t count = host_.Elements().GetCount();
    DraftingMemo wrong;
    // The coordinates are valid, so the refusal can come just from the drawing data, and it must
    // stop the creation as a whole.
    wrong.memo.coords = HandleOf(coordinates);
    GSHandle handle = HandleOf(std::vector<char>{'x'});
    wrong.memo.drawingData = reinterpret_cast<GSPtr>(handle);  // a handle where a block belongs
    API_Element another = Defaults(acapi::kDrawingType);
    another.header.hasMemo = true;
    EXPECT_EQ(ACAPI_Element_Create(&another, &wrong.memo), acapi::kErrBadParameter);
    EXPECT_EQ(host_.Elements().GetCount(), count);
    // The field is cleared before the memo's destructor runs, as the host would otherwise dispose
    // of a handle as if it were a block. The handle is then freed by its own function.
    wrong.memo.drawingData = nullptr;
    BMKillHandle(&handle);
}

TEST_F(HostDrafting, TheVertexCoordinateRequestAnswersTheVerticesOfTheElement)
{
    // Entry 0 is the polygon's header entry and no vertex, so vertex 1 is (1, 1) and the last one,
    // vertex 3, is (4, 3).
    const std::vector<API_Coord> polygon = {{-1.0, 0.0}, {1.0, 1.0}, {4.0, 1.0}, {4.0, 3.0}};
    API_Element polyLine = Defaults(acapi::kPolyLineType);
    // The record counts three vertices, while the memo holds four entries with the header entry.
    polyLine.polyLine.poly = API_Polygon{3, 1, 0};
    sim::MemoParts parts;
    parts.Set(1, std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(polygon.data()),
                                      reinterpret_cast<const uint8_t*>(polygon.data() + polygon.size())));
    // The height of 2.5 must come back as the z of the points, which the memo's plan coordinates
    // do not hold.
    const API_Guid polyLineGuid = Add(polyLine, parts, 2.5);
    API_Element line = Defaults(acapi::kLineType);
    line.line.begC = API_Coord{-2.0, 0.5};
    line.line.endC = API_Coord{6.0, 7.0};
    const API_Guid lineGuid = Add(line);
    API_Element hotspot = Defaults(acapi::kHotspotType);
    hotspot.hotspot.pos = API_Coord{9.0, 8.0};
    const API_Guid hotspotGuid = Add(hotspot);
    const API_Guid circleGuid = Add(Defaults(acapi::kCircleType));

    // A vertex to ask for and the point it must give; no point means that the request is refused.
    struct Row {
        const char* name;
        API_Guid guid;
        uint32_t index;
        std::optional<API_Coord3D> point;
    };
    const Row rows[] = {
        {"a polyline's first vertex", polyLineGuid, 1, API_Coord3D{1.0, 1.0, 2.5}},
        {"its last", polyLineGuid, 3, API_Coord3D{4.0, 3.0, 2.5}},
        {"past its last", polyLineGuid, 4, std::nullopt},
        {"vertex 0", polyLineGuid, 0, std::nullopt},
        {"a line's begin", lineGuid, 1, API_Coord3D{-2.0, 0.5, 0.0}},
        {"a line's end", lineGuid, 2, API_Coord3D{6.0, 7.0, 0.0}},
        {"past a line's end", lineGuid, 3, std::nullopt},
        {"a hotspot", hotspotGuid, 1, API_Coord3D{9.0, 8.0, 0.0}},
        {"an element without vertices", circleGuid, 1, std::nullopt},
        {"an element the project lacks", sim::Guids::Nth(900), 1, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_Neig neig{};
        neig.guid = row.guid;
        neig.inIndex = row.index;
        // Values that no row expects, so that it shows whether the request wrote to its outputs.
        API_Coord coord{-7.0, -7.0};
        API_Coord3D coord3D{-7.0, -7.0, -7.0};
        const GSErrCode result = ACAPI_Goodies(acapi::kNeigToCoord, &neig, &coord, &coord3D);
        // For a refused request the expected point is the starting one: both outputs must be left
        // untouched.
        const API_Coord3D expected = row.point.value_or(API_Coord3D{-7.0, -7.0, -7.0});
        EXPECT_EQ(result, row.point ? acapi::kNoError : acapi::kErrBadParameter);
        EXPECT_EQ(coord.x, expected.x);
        EXPECT_EQ(coord.y, expected.y);
        EXPECT_EQ(coord3D.x, expected.x);
        EXPECT_EQ(coord3D.z, expected.z);
    }
    // The point in space is optional; the neig and the point in plan are not.
    API_Neig neig{};
    // A line's end is vertex 2, so the answer is its end point with x at 6.
    neig.guid = lineGuid;
    neig.inIndex = 2;
    API_Coord coord{};
    EXPECT_EQ(ACAPI_Goodies(acapi::kNeigToCoord, &neig, &coord, nullptr), acapi::kNoError);
    EXPECT_EQ(coord.x, 6.0);
    EXPECT_EQ(ACAPI_Goodies(acapi::kNeigToCoord, &neig, nullptr, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Goodies(acapi::kNeigToCoord, nullptr, &coord, nullptr), acapi::kErrBadParameter);
}

TEST_F(HostDrafting, APlacedDrawingShowsTheViewItIsLinkedTo)
{
    const API_Guid linked = Add(Defaults(acapi::kDrawingType));
    // The link is kept on the element beside its record, so it is set in the simulated project
    // directly.
    host_.Elements().Find(linked)->drawingLink = sim::Guids::Nth(60);
    const API_Guid unlinked = Add(Defaults(acapi::kDrawingType));
    const API_Guid line = Add(Defaults(acapi::kLineType));

    // What the request answers for an element, and what its output must then hold. The rows that
    // fail expect the starting values.
    struct Row {
        const char* name;
        API_Guid guid;
        GSErrCode result;
        int32_t linkType;
        API_Guid link;
    };
    const Row rows[] = {
        {"a linked drawing", linked, acapi::kNoError, acapi::kDrawingLinkView, sim::Guids::Nth(60)},
        {"a drawing without a link", unlinked, acapi::kNoError, acapi::kDrawingLinkNone, API_Guid()},
        {"an element of another type", line, acapi::kErrBadParameter, -1, sim::Guids::Nth(99)},
        {"an element the project lacks", sim::Guids::Nth(900), acapi::kErrBadParameter, -1, sim::Guids::Nth(99)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_DrawingLinkInfo info{};
        // Starting values that differ from a drawing without a link, so an answer of "no link" can
        // be told from an output that was not written.
        info.linkTypeID = -1;
        info.linkGuid = sim::Guids::Nth(99);
        // The request takes its input through a pointer that is not const, hence the cast.
        EXPECT_EQ(ACAPI_Database(acapi::kGetDrawingLink, const_cast<API_Guid*>(&row.guid), &info), row.result);
        EXPECT_EQ(info.linkTypeID, row.linkType);
        EXPECT_EQ(info.linkGuid, row.link);
    }
    // The drawing is a linked one, so the refusal comes from the missing output alone.
    EXPECT_EQ(ACAPI_Database(acapi::kGetDrawingLink, const_cast<API_Guid*>(&linked), nullptr), acapi::kErrBadParameter);
}

TEST_F(HostDrafting, AFillAnswersItsThreeQuantities)
{
    // Built by hand because the quantities are given to the element, not computed from an outline.
    sim::Element fill;
    API_Element record;
    record.header.typeID = acapi::kHatchType;
    fill.SetRecord(record);
    API_ElementQuantity given;
    given.hatch.surface = 12.0;
    given.hatch.holesPerimeter = 4.0;
    given.hatch.holesSurface = 1.0;
    fill.SetQuantities(given);
    const API_Guid guid = host_.Elements().Add(fill)->GetHead().guid;

    const API_QuantityPar params{1e-5, {}};
    API_ElementQuantity values;
    API_Quantities quantities{};
    quantities.elements = &values;
    // The mask has the layout of the answer, and the first byte of a field marks it as asked for,
    // as with the masks of element changes.
    API_ElementQuantity mask;
    reinterpret_cast<uint8_t*>(&mask.hatch.holesPerimeter)[0] = acapi::kQuantityAsked;
    reinterpret_cast<uint8_t*>(&mask.hatch.holesSurface)[0] = acapi::kQuantityAsked;
    ASSERT_EQ(ACAPI_Element_GetQuantities(guid, &params, &quantities, &mask), acapi::kNoError);
    // The fill has a surface of 12, so the 0 shows that an unmarked quantity is left as the caller
    // had it.
    EXPECT_EQ(values.hatch.surface, 0.0) << "not asked for";
    EXPECT_EQ(values.hatch.holesPerimeter, 4.0);
    EXPECT_EQ(values.hatch.holesSurface, 1.0);
}

TEST_F(HostDrafting, AMoveMovesTheRecordsPointsAndTheMemosPolygon)
{
    // A header entry at (-1, 0) and two vertices. The header entry is no point of the plan, so a
    // move must pass over it.
    const std::vector<API_Coord> polygon = {{-1.0, 0.0}, {1.0, 1.0}, {4.0, 1.0}};
    sim::MemoParts parts;
    parts.Set(1, std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(polygon.data()),
                                      reinterpret_cast<const uint8_t*>(polygon.data() + polygon.size())));
    API_Element line = Defaults(acapi::kLineType);
    line.line.begC = API_Coord{1.0, 1.0};
    line.line.endC = API_Coord{2.0, 3.0};
    API_Element angular = Defaults(acapi::kAngularDimensionType);
    // Sets just the last of the base points; the first stays at the origin. Checking both after
    // the move shows that the whole array is moved.
    angular.angleDimension.base[3] = API_Coord{2.0, 2.0};
    API_Element picture = Defaults(acapi::kPictureType);
    picture.picture.bounds = API_Box{0.0, 0.0, 2.0, 1.0};

    // Adds an element, moves it by (1, -2) as the user would and returns it from the project. The
    // pointer belongs to the project, so callers read it at once.
    const auto moved = [&](const API_Element& record, const sim::MemoParts& memo) {
        const API_Guid guid = Add(record, memo);
        const std::string text = host_.Elements().Find(guid)->guid;
        EXPECT_EQ(host_.Elements().Edit({standin::ElementEdit::Kind::Move, text, {1.0, -2.0, 0.0}}), acapi::kNoError);
        return host_.Elements().Find(guid);
    };
    API_Element read;
    moved(line, sim::MemoParts())->GetRecord(read);
    // Each end is moved: the begin's x goes from 1 to 2 and the end's y from 3 to 1.
    EXPECT_EQ(read.line.begC.x, 2.0);
    EXPECT_EQ(read.line.endC.y, 1.0);
    moved(angular, sim::MemoParts())->GetRecord(read);
    EXPECT_EQ(read.angleDimension.base[0].x, 1.0);
    EXPECT_EQ(read.angleDimension.base[3].y, 0.0);
    moved(picture, sim::MemoParts())->GetRecord(read);
    // Both corners of the box move, so its size stays: xMax goes from 2 to 3 and yMin from 0 to
    // -2.
    EXPECT_EQ(read.picture.bounds.xMax, 3.0);
    EXPECT_EQ(read.picture.bounds.yMin, -2.0);

    // The record is the tool's default, which counts no coordinates, so the move must go by the
    // entries the memo really holds.
    const sim::Element* polyLine = moved(Defaults(acapi::kPolyLineType), parts);
    const std::vector<uint8_t>* bytes = polyLine->memo.Get(1);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->size(), polygon.size() * sizeof(API_Coord));
    const auto* coords = reinterpret_cast<const API_Coord*>(bytes->data());
    EXPECT_EQ(coords[0].x, -1.0) << "the header entry stays";
    EXPECT_EQ(coords[0].y, 0.0);
    // The first vertex goes from x 1 to 2, and the second from y 1 to -1.
    EXPECT_EQ(coords[1].x, 2.0);
    EXPECT_EQ(coords[2].y, -1.0);
}

TEST_F(HostDrafting, TheProjectFileKeepsDraftingElementsTheirMemosAndADrawingsLink)
{
    API_Element drawing = Defaults(acapi::kDrawingType);
    drawing.header.hasMemo = true;
    std::strcpy(drawing.drawing.number, "A-101");
    drawing.drawing.drawingGuid = sim::Guids::Nth(61);
    {
        DraftingMemo memo;
        // Contains a zero and a byte above the ASCII range, which a project file that stored the
        // data as plain text could lose.
        memo.memo.drawingData = BlockOf(std::string("\xff\0kept", 6));
        memo.memo.coords = HandleOf(std::vector<API_Coord>{{0.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}});
        ASSERT_EQ(ACAPI_Element_Create(&drawing, &memo.memo), acapi::kNoError);
    }
    // Set after the creation, since the link is no part of the record or the memo and the file
    // must keep it separately.
    host_.Elements().Find(drawing.header.guid)->drawingLink = sim::Guids::Nth(62);
    // A copy by value, because the element itself goes when New() empties the project.
    const sim::Element kept = *host_.Elements().Find(drawing.header.guid);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Drafting.pln"), acapi::kNoError);
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Drafting.pln"), acapi::kNoError);

    const sim::Element* read = host_.Elements().Find(drawing.header.guid);
    ASSERT_NE(read, nullptr);
    // Record and memo are compared whole with the copy taken before saving, so a loss in a field
    // not named here is found too.
    EXPECT_EQ(read->record, kept.record);
    EXPECT_EQ(read->memo, kept.memo);
    EXPECT_EQ(read->drawingLink, sim::Guids::Nth(62));
    DraftingMemo memo;
    // Reads once more through the API, to show that the data from the file is again handed out as
    // a pointer block.
    ASSERT_EQ(ACAPI_Element_GetMemo(drawing.header.guid, &memo.memo, acapi::kMemoDrawingData), acapi::kNoError);
    EXPECT_EQ(BytesOf(memo.memo.drawingData), std::string("\xff\0kept", 6));
}

}  // namespace
}  // namespace draftingelements
