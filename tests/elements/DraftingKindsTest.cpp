// The drafting kinds as the registry makes them from the host's records: one row per host type, from a
// record and memo parts the host keeps to the kind's wrapper and back to a host record and memo.
#include "tests/elements/DraftingTesting.h"
#include "framework/elements/AngularDimension.h"
#include "framework/elements/Circle.h"
#include "framework/elements/Hatch.h"
#include "framework/elements/Hotspot.h"
#include "framework/elements/ImageElement.h"
#include "framework/elements/LevelDimension.h"
#include "framework/elements/LineElement.h"
#include "framework/elements/LinearDimension.h"
#include "framework/elements/PlacedDrawing.h"
#include "framework/elements/PolyLine.h"
#include "framework/elements/RadialDimension.h"
#include "framework/elements/Spline.h"
#include "framework/project/Element.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Guids.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace draftingkindstest {
namespace {

using draftingtest::Bytes;
using draftingtest::RecordOfType;

// A table of host records and memo parts is sent through the host and the kinds' wrappers and
// compared with what comes out. Small builder functions make each record and its parts, and the
// table pairs them with the parts and mask expected back and with an instance of this check for
// the wrapper's class. The main test adds each row to the simulated host, reads it as an element,
// then asks that element for a host record and a host memo. A second test covers arcs and circles,
// which share a wrapper. A record's counts must agree with the arrays its parts builder gives, so
// the two are changed together.
template <typename Kind>
bool IsA(const morvaine::Element* element)
{
    return dynamic_cast<const Kind*>(element) != nullptr;
}

// A polygon as the memo's four arrays hold it.
sim::MemoParts PolygonParts(const std::vector<API_Coord>& coordinates, const std::vector<int32_t>& ends,
                            const std::vector<API_PolyArc>& arcs, const std::vector<uint32_t>& ids)
{
    // Coordinates go in part 1, contour ends in part 2, arcs in part 3 and vertex ids in part 4.
    // The arrays are indexed from 1, so each caller supplies an entry for slot 0.
    sim::MemoParts parts;
    parts.Set(1, Bytes(coordinates));
    parts.Set(2, Bytes(ends));
    // A polygon without arcs leaves part 3 unset instead of giving it an empty array.
    if (!arcs.empty())
        parts.Set(3, Bytes(arcs));
    parts.Set(4, Bytes(ids));
    return parts;
}

// Copies the characters only; no terminating zero is added to the part.
std::vector<uint8_t> TextBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

struct KindRow {
    const char* name;
    // Called when the row is run, whereas the memo parts are built once, when the table is
    // initialized.
    std::function<API_Element()> record;
    sim::MemoParts memo;  // what the host keeps
    std::optional<sim::MemoParts> written;  // what the kind writes back; none: no memo at all
    // The value CreateHostMemo must leave in its argument; it is 0 for the kinds that write no
    // memo.
    uint32_t mask;
    bool (*isKind)(const morvaine::Element*);
};

// Builds a line with differing values for its pens, ends and arrow, so that a mixed-up field shows
// in the byte comparison. The circle test also uses it as a record of the wrong type.
API_Element Line()
{
    API_Element record = RecordOfType(19);
    record.line.pen = 3;
    record.line.lineType = 2;
    record.line.lineFlag = true;
    record.line.arrow = API_ArrowData{2, 4, 0, 1.5};
    record.line.begC = API_Coord{1.0, 2.0};
    record.line.endC = API_Coord{4.0, 6.0};
    return record;
}

// Serves both host types, 21 and 22, which share the arc part of the record; only the type in the
// header differs.
API_Element Arc(int32_t type)
{
    API_Element record = RecordOfType(type);
    record.arc.pen = 3;
    record.arc.lineType = 2;
    record.arc.arrowPen = 5;
    std::strcpy(record.arc.recordText, "Arc");
    record.arc.origC = API_Coord{1.0, 1.0};
    record.arc.r = 2.0;
    record.arc.mainAxisDir = 0.25;
    record.arc.ratio = 1.0;
    record.arc.begAng = 0.5;
    record.arc.endAng = 2.0;
    record.arc.reversed = true;
    return record;
}

API_Element PolyLineRecord()
{
    API_Element record = RecordOfType(20);
    record.header.hasMemo = true;
    record.polyLine.pen = 3;
    record.polyLine.lineType = 2;
    record.polyLine.arrowPen = 5;
    // Three coordinates, one contour and one arc, matching the arrays of PolyLinePath once slot 0
    // is left out.
    record.polyLine.poly = API_Polygon{3, 1, 1};
    return record;
}

sim::MemoParts PolyLinePath()
{
    // Slot 0 holds a filler coordinate, a contour end of 0 and the highest vertex id, 3. The path
    // is open, so its last vertex has an id of its own, and it is written back unchanged. The one
    // arc joins vertices 2 and 3.
    return PolygonParts({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}, {0, 3}, {{2, 3, 0.5}}, {3, 1, 2, 3});
}

API_Element SplineRecord()
{
    API_Element record = RecordOfType(23);
    // The record holds no point count here; the points come from the memo alone, so the flag has
    // to promise one.
    record.header.hasMemo = true;
    record.spline.pen = 3;
    record.spline.lineType = 2;
    record.spline.arrowPen = 5;
    return record;
}

sim::MemoParts SplinePoints()
{
    sim::MemoParts parts;
    // Coordinates and directions run in parallel: four entries each, slot 0 and three points.
    // Adding a point means adding to both arrays.
    parts.Set(1, Bytes(std::vector<API_Coord>{{-1.0, 0.0}, {0.0, 0.0}, {2.0, 1.0}, {4.0, 0.0}}));
    parts.Set(17, Bytes(std::vector<API_SplineDir>{{0.0, 0.0, 0.0}, {1.0, 2.0, 0.5}, {1.0, 1.0, 0.0}, {2.0, 1.0, -0.5}}));
    return parts;
}

API_Element HatchRecord()
{
    API_Element record = RecordOfType(18);
    record.header.hasMemo = true;
    record.hatch.pen = 3;
    record.hatch.fillPen = 4;
    record.hatch.backgroundPen = 5;
    record.hatch.fill = 6;
    record.hatch.lineType = 2;
    record.hatch.hatchFlag = true;
    std::strcpy(record.hatch.recordText, "Brick");
    record.hatch.textStyle = API_CompactTextType{7, 2, 0, 2.5};
    // Nine coordinates in two contours without arcs: five for the square and four for the hole,
    // each counting the repeated closing vertex.
    record.hatch.poly = API_Polygon{9, 2, 0};
    return record;
}

// A square with a square hole. A closed contour is read from its second coordinate, so the polygon
// written back starts one vertex later.
sim::MemoParts HatchPolygon()
{
    // The contours end at 5 and 9, where the first coordinate and its id come again: ids 1, 2, 3,
    // 4, 1 for the square and 5, 6, 7, 5 for the hole. Slot 0 of the ids holds the highest, 7.
    return PolygonParts({{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 1}}, {0, 5, 9}, {},
                        {7, 1, 2, 3, 4, 1, 5, 6, 7, 5});
}

sim::MemoParts HatchPolygonWritten()
{
    // The square now runs from (4, 0) round to (4, 0), with ids 2, 3, 4, 1, 2, and the hole from
    // (2, 1) with ids 6, 7, 5, 6. Each id stays with its coordinate, and the contour ends and slot
    // 0 do not change.
    return PolygonParts({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {2, 1}, {2, 2}, {1, 1}, {2, 1}}, {0, 5, 9}, {},
                        {7, 2, 3, 4, 1, 2, 6, 7, 5, 6});
}

API_Element HotspotRecord()
{
    API_Element record = RecordOfType(24);
    record.hotspot.pen = 3;
    record.hotspot.pos = API_Coord{2.0, 3.0};
    return record;
}

API_Element DrawingRecord()
{
    API_Element record = RecordOfType(30);
    record.header.hasMemo = true;
    std::strcpy(record.drawing.name, "Ground floor");
    record.drawing.nameType = 2;
    record.drawing.numberingType = 2;
    std::strcpy(record.drawing.number, "A1");
    record.drawing.drawingFlag = 1;
    record.drawing.scale = 0.5;
    record.drawing.anchorPoint = 4;
    record.drawing.pen = 3;
    record.drawing.bounds = API_Box{0.0, 0.0, 4.0, 4.0};
    record.drawing.pos = API_Coord{2.0, 2.0};
    // Five coordinates in one contour: the corners of the bounds above, with the first repeated to
    // close it.
    record.drawing.poly = API_Polygon{5, 1, 0};
    record.drawing.drawingGuid = sim::Guids::Nth(90);
    record.drawing.pos2 = API_Coord{3.0, 1.0};
    return record;
}

sim::MemoParts DrawingParts(bool written)
{
    // The frame is a closed contour, so it shifts by one vertex as the fill's does: ids 1, 2, 3,
    // 4, 1 are read and 2, 3, 4, 1, 2 written.
    sim::MemoParts parts =
        written ? PolygonParts({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}}, {0, 5}, {}, {4, 2, 3, 4, 1, 2})
                : PolygonParts({{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, {0, 5}, {}, {4, 1, 2, 3, 4, 1});
    // Set for both forms, since these bytes must come back exactly as the host gave them.
    parts.Set(19, TextBytes("the host's own drawing data"));
    return parts;
}

API_Element PictureRecord()
{
    API_Element record = RecordOfType(31);
    record.header.hasMemo = true;
    record.picture.bounds = API_Box{1.0, 1.0, 3.0, 2.0};
    record.picture.anchorPoint = 4;
    return record;
}

sim::MemoParts PictureParts()
{
    sim::MemoParts parts;
    // Any bytes serve here, as the test only compares them and never needs them to decode.
    parts.Set(14, TextBytes("bytes of an encoded picture"));
    return parts;
}

API_DimElem DimensionPointRecord(double x, int32_t vertex)
{
    // Fields not set below start as zero, so both points differ only in what the arguments give.
    API_DimElem point{};
    point.elemType = 20;
    point.inIndex = vertex;
    point.guid = sim::Guids::Nth(91);
    point.loc = API_Coord{x, 0.0};
    point.loc3D = API_Coord3D{x, 0.0, 0.5};
    point.textStyle = API_CompactTextType{2, 1, 0, 2.0};
    point.witnessVal = 1.0;
    point.witnessForm = 1;
    // The measured point lies at height 0 and this one at height 2, on the dimension line that
    // LinearDimensionRecord runs through (1, 2) along the x axis.
    point.pos = API_Coord{x, 2.0};
    return point;
}

API_Element LinearDimensionRecord()
{
    API_Element record = RecordOfType(11);
    record.header.hasMemo = true;
    API_DimensionType& dimension = record.dimension;
    dimension.linPen = 3;
    dimension.mode1 = 1;
    dimension.orientation = 1;
    dimension.mode2 = 2;
    dimension.option2 = true;
    dimension.witnessForm = 1;
    dimension.witnessVal = 1.0;
    dimension.textStyle = API_CompactTextType{4, 2, 0, 2.5};
    dimension.markerPen = 5;
    dimension.witnessPen = 6;
    dimension.arrow = API_ArrowData{3, 7, 0, 1.0};
    dimension.arrowValue = 30;
    dimension.arrowFlag2 = 1;
    dimension.refC = API_Coord{1.0, 2.0};
    dimension.direction = API_Coord{1.0, 0.0};
    // Has to equal the number of points LinearDimensionParts puts in the memo.
    dimension.nDimElem = 2;
    return record;
}

sim::MemoParts LinearDimensionParts()
{
    sim::MemoParts parts;
    // Two points at x = 1 and x = 3, tied to vertices 1 and 2.
    parts.Set(18, Bytes(std::vector<API_DimElem>{DimensionPointRecord(1.0, 1), DimensionPointRecord(3.0, 2)}));
    return parts;
}

// The memo flag is left unset, as for the level and angular records below: the whole dimension is
// in the record, and its row expects no memo back.
API_Element RadialRecord()
{
    API_Element record = RecordOfType(12);
    record.radialDimension.linPen = 3;
    record.radialDimension.mode1 = 1;
    record.radialDimension.orientation = 2;
    record.radialDimension.arrow = API_ArrowData{3, 4, 0, 1.0};
    record.radialDimension.textStyle = API_CompactTextType{5, 2, 0, 2.5};
    record.radialDimension.refC = API_Coord{1.0, 2.0};
    return record;
}

API_Element LevelRecord()
{
    API_Element record = RecordOfType(13);
    record.levelDimension.pen = 3;
    record.levelDimension.textStyle = API_CompactTextType{5, 2, 0, 2.5};
    record.levelDimension.refC = API_Coord{1.0, 2.0};
    return record;
}

API_Element AngularRecord()
{
    API_Element record = RecordOfType(14);
    API_AngleDimensionType& angle = record.angleDimension;
    angle.linPen = 3;
    angle.mode1 = 1;
    angle.orientation = 2;
    angle.mode2 = 1;
    // A given value, not worked out from the bases below; it has to come back as it is.
    angle.dimValue = 1.25;
    angle.arrow = API_ArrowData{3, 4, 0, 1.0};
    angle.textStyle = API_CompactTextType{5, 2, 0, 2.5};
    angle.base[0] = API_Coord{0.0, 0.0};
    angle.base[1] = API_Coord{1.0, 0.0};
    angle.base[2] = API_Coord{0.0, 1.0};
    angle.base[3] = API_Coord{2.0, 2.0};
    return record;
}

// An empty memo with std::nullopt means the host keeps no parts and the wrapper must return no
// memo at all. Parts read and written differ only for the fill and the placed drawing, whose
// closed contours start one vertex later. Arc and circle expect the same class. A new kind needs a
// row here and a creator registered by the fixture.
const KindRow kRows[] = {
    {"angular dimension", AngularRecord, {}, std::nullopt, 0, IsA<morvaine::AngularDimension>},
    {"arc", [] { return Arc(21); }, {}, std::nullopt, 0, IsA<morvaine::Circle>},
    {"circle", [] { return Arc(22); }, {}, std::nullopt, 0, IsA<morvaine::Circle>},
    {"linear dimension", LinearDimensionRecord, LinearDimensionParts(), LinearDimensionParts(), 0xEFFFFFFF,
     IsA<morvaine::LinearDimension>},
    {"fill", HatchRecord, HatchPolygon(), HatchPolygonWritten(), 0x1, IsA<morvaine::Hatch>},
    {"hotspot", HotspotRecord, {}, std::nullopt, 0, IsA<morvaine::Hotspot>},
    {"level dimension", LevelRecord, {}, std::nullopt, 0, IsA<morvaine::LevelDimension>},
    {"line", Line, {}, std::nullopt, 0, IsA<morvaine::LineElement>},
    {"picture", PictureRecord, PictureParts(), PictureParts(), 0xEFFFFFFF, IsA<morvaine::ImageElement>},
    {"placed drawing", DrawingRecord, DrawingParts(false), DrawingParts(true), 0x801, IsA<morvaine::PlacedDrawing>},
    {"polyline", PolyLineRecord, PolyLinePath(), PolyLinePath(), 0x1, IsA<morvaine::PolyLine>},
    {"radial dimension", RadialRecord, {}, std::nullopt, 0, IsA<morvaine::RadialDimension>},
    {"spline", SplineRecord, SplinePoints(), SplinePoints(), 0x1, IsA<morvaine::Spline>},
};

using DraftingKinds = draftingtest::DraftingFixture;

// The host's element comes back as its kind, which gives the same record (the header but for its memo
// flag is the link's) and writes its memo parts back as the host keeps them, reporting exactly those.
TEST_F(DraftingKinds, EachKindTakesItsRecordAndMemoFromTheHostAndGivesThemBack)
{
    for (const KindRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const API_Element given = row.record();
        // The Guid comes from the element as the host added it, so the later checks compare with
        // that and not with the header of the given record.
        const morvaine::Guid guid = AddHost(given, row.memo);
        std::unique_ptr<morvaine::Element> element = ReadElement(guid);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(row.isKind(element.get()));
        EXPECT_EQ(element->GetGuid(), guid);

        const std::unique_ptr<API_Element> record = element->CreateHostRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->header.typeID, given.header.typeID);
        EXPECT_EQ(morvaine::Guid(record->header.guid), guid);
        EXPECT_EQ(record->header.hasMemo, given.header.hasMemo);
        // Compares everything after the header, including bytes the kind does not use, so a
        // wrapper has to carry over even the fields it gives no access to.
        EXPECT_EQ(std::memcmp(record->bytes + sizeof(API_Elem_Head), given.bytes + sizeof(API_Elem_Head),
                              API_Element::kSize - sizeof(API_Elem_Head)),
                  0);

        // Starts from a value no row expects, so a kind without a memo fails unless it really sets
        // the mask to 0.
        uint32_t mask = 0xDEAD;
        const morvaine::ElementMemoPtr memo = element->CreateHostMemo(mask);
        EXPECT_EQ(mask, row.mask);
        // Stops the test when only one side has a memo; past this point a memo that exists has
        // expected parts to compare with.
        ASSERT_EQ(memo != nullptr, row.written.has_value());
        if (memo != nullptr) {
            const std::optional<sim::MemoParts> parts = sim::MemoParts::Take(*memo);
            ASSERT_TRUE(parts.has_value());
            EXPECT_TRUE(*parts == *row.written);
        }
    }
}

// Arcs and circles share one kind, which calls itself an arc.
TEST_F(DraftingKinds, ACircleIsWrappedAsAnArc)
{
    for (int32_t type : {21, 22}) {
        SCOPED_TRACE(type);
        std::unique_ptr<morvaine::Element> element = ReadElement(AddHost(Arc(type)));
        ASSERT_NE(dynamic_cast<morvaine::Circle*>(element.get()), nullptr);
        // For a host circle the wrapper answers 21 while its link still answers 22. Its host
        // record keeps 22 as well, which the circle row of the table checks.
        EXPECT_EQ(element->GetElementID().GetType(), 21);
        EXPECT_EQ(element->GetVuve().GetElementID().GetType(), type) << "the link stays the host's";
    }
    // A record of another type, here a line's 19, gives null instead of a wrapper.
    EXPECT_EQ(morvaine::Circle::Create(Line(), morvaine::ElementVuve()), nullptr);
}

}  // namespace
}  // namespace draftingkindstest
