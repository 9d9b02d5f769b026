// The drafting kinds: their tools' default records, the fields of their records, their move, the
// vertices of an element ('NTOC') and the link of a placed drawing ('GDLN').
//
// The host's rules: a drafting element keeps its record as the module gives it, and its memo parts
// (a polyline's, a fill's and a placed drawing's polygon, a spline's coordinates and directions, a
// placed drawing's data, a picture's image, a linear dimension's points) as bytes it never reads but
// to move an element and to tell its vertices: what the module writes it reads back unchanged. A
// placed drawing shows what the project links it to; a test or a file gives that link, and a drawing
// without one shows nothing.

#include "standin/sim/DraftingElements.h"

#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/PlanEdits.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace sim {
namespace {

// The memo field that EditDrafting rewrites and VertexOf reads: a packed run of API_Coord whose
// entry 0 is a header and no point. Both count from entry 1, so an index of a vertex is also its
// entry's index.
constexpr int kCoordinatesField = 1;

// The defaults every drafting kind shares.
constexpr int16_t kDefaultPen = 1;
constexpr int16_t kDefaultLineType = 1;
constexpr int16_t kDefaultFill = 1;

// The arrow that lines and the linear, radial and angular dimensions start with. Polylines, arcs
// and splines have only an arrow pen in their defaults, set apart from this. Fields not set here
// keep the initial values of the empty braces.
API_ArrowData DefaultArrow()
{
    API_ArrowData arrow{};
    arrow.arrowType = 1;
    arrow.arrowPen = kDefaultPen;
    arrow.arrowSize = 2.0;
    return arrow;
}

// The text style of all four dimension kinds and of fills, so a change here alters five tools'
// defaults at once.
API_CompactTextType DefaultTextStyle()
{
    API_CompactTextType text{};
    text.pen = kDefaultPen;
    text.font = 1;
    text.size = 3.0;
    return text;
}

// The kind's member of the record made anew with its defaults; the header stays.
template <typename Record>
Record& Renew(Record& member)
{
    // The assignment below wipes the whole record, header included. The header is saved first and
    // put back afterwards, or the element would lose its type, Guid and layer.
    const API_Elem_Head head = member.head;
    member = Record{};
    member.head = head;
    return member;
}

void EditDraftingPoint(API_Coord& point, const PlanEdit& edit) { point = edit.Apply(point); }

// The memo's polygon coordinates (field 1) after the header entry: how many there are.
size_t CoordinateCount(const std::vector<uint8_t>& bytes)
{
    // The division drops an incomplete entry at the end, so no caller reads past the bytes. Bytes
    // for five entries give 4 coordinates. Empty bytes give 0: without the test, 0 - 1 would wrap
    // round to a huge size_t.
    const size_t entries = bytes.size() / sizeof(API_Coord);
    return entries > 0 ? entries - 1 : 0;
}

// The kinds whose memo coordinates move with the element. EditDrafting asks this before it touches
// the memo, so what another kind keeps in field 1 stays where it is. VertexOf does not ask: it
// takes the coordinates of any element that has them.
bool HasMemoPolygon(int32_t type)
{
    return type == acapi::kPolyLineType || type == acapi::kHatchType || type == acapi::kSplineType ||
           type == acapi::kDrawingType;
}

// The defaults of the dimensions' records; false for a record of another type.
bool ApplyDimensionDefaults(API_Element& element)
{
    // Each case renews only its own kind's member. Renew runs before the fields are set, since it
    // would wipe whatever was set earlier.
    switch (element.header.typeID) {
    case acapi::kLinearDimensionType: {
        API_DimensionType& dimension = Renew(element.dimension);
        dimension.linPen = kDefaultPen;
        dimension.witnessForm = 1;
        dimension.witnessVal = 1.0;
        dimension.textStyle = DefaultTextStyle();
        dimension.markerPen = kDefaultPen;
        dimension.witnessPen = kDefaultPen;
        dimension.arrow = DefaultArrow();
        // A unit vector along the x axis. The reference point is not set here and keeps its
        // initial value.
        dimension.direction = API_Coord{1.0, 0.0};
        return true;
    }
    case acapi::kRadialDimensionType: {
        API_RadialDimensionType& dimension = Renew(element.radialDimension);
        dimension.linPen = kDefaultPen;
        dimension.arrow = DefaultArrow();
        dimension.textStyle = DefaultTextStyle();
        return true;
    }
    case acapi::kLevelDimensionType: {
        API_LevelDimensionType& dimension = Renew(element.levelDimension);
        dimension.pen = kDefaultPen;
        dimension.textStyle = DefaultTextStyle();
        return true;
    }
    case acapi::kAngularDimensionType: {
        API_AngleDimensionType& dimension = Renew(element.angleDimension);
        dimension.linPen = kDefaultPen;
        dimension.arrow = DefaultArrow();
        dimension.textStyle = DefaultTextStyle();
        return true;
    }
    default:
        // Nothing has been written at this point. ApplyDraftingDefaults passes this answer on as
        // its own.
        return false;
    }
}

}  // namespace

// The list is built at the first call and lives as long as the program, so callers may keep the
// reference.
const std::vector<int32_t>& DraftingTypes()
{
    // The order must stay ascending by type number (11 to 14, 18 to 24, 30, 31), because
    // IsDraftingType searches it by halves. A new kind goes in at its numeric place, and needs its
    // cases in ApplyDraftingDefaults, DraftingRecordFields and, if it has points, EditDrafting.
    static const std::vector<int32_t> types = {
        acapi::kLinearDimensionType, acapi::kRadialDimensionType, acapi::kLevelDimensionType,
        acapi::kAngularDimensionType, acapi::kHatchType,          acapi::kLineType,
        acapi::kPolyLineType,         acapi::kArcType,            acapi::kCircleType,
        acapi::kSplineType,           acapi::kHotspotType,        acapi::kDrawingType,
        acapi::kPictureType,
    };
    return types;
}

bool IsDraftingType(int32_t type)
{
    const std::vector<int32_t>& types = DraftingTypes();
    // Type 29, a section element, falls between 24 and 30 and gives false.
    return std::binary_search(types.begin(), types.end(), type);
}

// The kind is read from the header, so the caller sets typeID before the call; the rest of the
// record may hold anything, as Renew clears the kind's part.
bool ApplyDraftingDefaults(API_Element& element)
{
    switch (element.header.typeID) {
    case acapi::kLineType: {
        API_LineType& line = Renew(element.line);
        line.pen = kDefaultPen;
        line.lineType = kDefaultLineType;
        line.arrow = DefaultArrow();
        return true;
    }
    case acapi::kPolyLineType: {
        API_PolyLineType& polyLine = Renew(element.polyLine);
        polyLine.pen = kDefaultPen;
        polyLine.lineType = kDefaultLineType;
        polyLine.arrowPen = kDefaultPen;
        return true;
    }
    // Circles have no member of their own: both kinds use `arc`, here and in the field list and
    // the move.
    case acapi::kArcType:
    case acapi::kCircleType: {
        API_ArcType& arc = Renew(element.arc);
        arc.pen = kDefaultPen;
        arc.lineType = kDefaultLineType;
        arc.arrowPen = kDefaultPen;
        arc.r = 1.0;
        arc.ratio = 1.0;
        return true;
    }
    case acapi::kSplineType: {
        API_SplineType& spline = Renew(element.spline);
        spline.pen = kDefaultPen;
        spline.lineType = kDefaultLineType;
        spline.arrowPen = kDefaultPen;
        return true;
    }
    case acapi::kHatchType: {
        API_HatchType& hatch = Renew(element.hatch);
        hatch.pen = kDefaultPen;
        hatch.fillPen = kDefaultPen;
        hatch.backgroundPen = kDefaultPen;
        hatch.fill = kDefaultFill;
        hatch.lineType = kDefaultLineType;
        hatch.textStyle = DefaultTextStyle();
        return true;
    }
    case acapi::kHotspotType:
        // Renew returns the renewed member itself, so the pen can be set on its result directly.
        Renew(element.hotspot).pen = kDefaultPen;
        return true;
    case acapi::kDrawingType: {
        API_DrawingType& drawing = Renew(element.drawing);
        drawing.scale = 1.0;
        drawing.anchorPoint = 4;
        drawing.pen = kDefaultPen;
        return true;
    }
    case acapi::kPictureType:
        Renew(element.picture).anchorPoint = 4;
        return true;
    default:
        // The dimensions have their own switch. A type that is in neither switch comes back false
        // from there.
        return ApplyDimensionDefaults(element);
    }
}

// The offsets count from the start of API_Element, not of the kind's member, so one pair finds the
// same field in a record, in the values of a change and in its mask. A field that is not listed
// cannot be taken by way of this list.
std::vector<std::pair<size_t, size_t>> DraftingRecordFields(int32_t type)
{
// The offset includes the place of the kind's member within API_Element. The sizeof only names the
// field and reads no object. The macro is undefined again after the switch, as it serves only this
// function.
#define DRAFTING_FIELD(member, name)                                                                              \
    std::pair<size_t, size_t> { offsetof(API_Element, member.name), sizeof(API_Element::member.name) }
    switch (type) {
    case acapi::kLineType:
        return {DRAFTING_FIELD(line, pen), DRAFTING_FIELD(line, lineType), DRAFTING_FIELD(line, lineFlag),
                DRAFTING_FIELD(line, arrow), DRAFTING_FIELD(line, begC), DRAFTING_FIELD(line, endC)};
    case acapi::kPolyLineType:
        return {DRAFTING_FIELD(polyLine, pen), DRAFTING_FIELD(polyLine, lineType), DRAFTING_FIELD(polyLine, lineFlag),
                DRAFTING_FIELD(polyLine, arrowPen), DRAFTING_FIELD(polyLine, poly)};
    case acapi::kArcType:
    case acapi::kCircleType:
        return {DRAFTING_FIELD(arc, pen),         DRAFTING_FIELD(arc, lineType), DRAFTING_FIELD(arc, lineFlag),
                DRAFTING_FIELD(arc, arrowPen),    DRAFTING_FIELD(arc, recordText), DRAFTING_FIELD(arc, origC),
                DRAFTING_FIELD(arc, r),           DRAFTING_FIELD(arc, mainAxisDir), DRAFTING_FIELD(arc, ratio),
                DRAFTING_FIELD(arc, begAng),      DRAFTING_FIELD(arc, endAng),   DRAFTING_FIELD(arc, reversed)};
    case acapi::kSplineType:
        return {DRAFTING_FIELD(spline, pen), DRAFTING_FIELD(spline, lineType), DRAFTING_FIELD(spline, arrowPen),
                DRAFTING_FIELD(spline, autoSmooth)};
    case acapi::kHatchType:
        return {DRAFTING_FIELD(hatch, pen),        DRAFTING_FIELD(hatch, fillPen),   DRAFTING_FIELD(hatch, backgroundPen),
                DRAFTING_FIELD(hatch, fill),       DRAFTING_FIELD(hatch, lineType),  DRAFTING_FIELD(hatch, hatchFlag),
                DRAFTING_FIELD(hatch, recordText), DRAFTING_FIELD(hatch, textStyle), DRAFTING_FIELD(hatch, poly)};
    case acapi::kHotspotType:
        return {DRAFTING_FIELD(hotspot, pen), DRAFTING_FIELD(hotspot, pos)};
    case acapi::kDrawingType:
        // The drawingGuid here is part of the module's record. The link that GetDrawingLink tells
        // is another value, the element's own drawingLink, and changing this field does not change
        // it.
        return {DRAFTING_FIELD(drawing, name),       DRAFTING_FIELD(drawing, nameType),
                DRAFTING_FIELD(drawing, numberingType), DRAFTING_FIELD(drawing, number),
                DRAFTING_FIELD(drawing, drawingFlag), DRAFTING_FIELD(drawing, scale),
                DRAFTING_FIELD(drawing, anchorPoint), DRAFTING_FIELD(drawing, pen),
                DRAFTING_FIELD(drawing, titleIndex), DRAFTING_FIELD(drawing, bounds),
                DRAFTING_FIELD(drawing, pos),        DRAFTING_FIELD(drawing, poly),
                DRAFTING_FIELD(drawing, drawingGuid), DRAFTING_FIELD(drawing, pos2)};
    case acapi::kPictureType:
        return {DRAFTING_FIELD(picture, bounds), DRAFTING_FIELD(picture, anchorPoint)};
    case acapi::kLinearDimensionType:
        // The nDimElem at the end of this list is only the record's field; the measured points
        // themselves are in the memo and do not come with it.
        return {DRAFTING_FIELD(dimension, linPen),     DRAFTING_FIELD(dimension, mode1),
                DRAFTING_FIELD(dimension, orientation), DRAFTING_FIELD(dimension, mode2),
                DRAFTING_FIELD(dimension, option1),    DRAFTING_FIELD(dimension, option2),
                DRAFTING_FIELD(dimension, option3),    DRAFTING_FIELD(dimension, option4),
                DRAFTING_FIELD(dimension, witnessForm), DRAFTING_FIELD(dimension, witnessVal),
                DRAFTING_FIELD(dimension, textStyle),  DRAFTING_FIELD(dimension, option5),
                DRAFTING_FIELD(dimension, option6),    DRAFTING_FIELD(dimension, markerPen),
                DRAFTING_FIELD(dimension, witnessPen), DRAFTING_FIELD(dimension, arrow),
                DRAFTING_FIELD(dimension, arrowValue), DRAFTING_FIELD(dimension, arrowFlag1),
                DRAFTING_FIELD(dimension, arrowFlag2), DRAFTING_FIELD(dimension, option7),
                DRAFTING_FIELD(dimension, refC),       DRAFTING_FIELD(dimension, direction),
                DRAFTING_FIELD(dimension, nDimElem)};
    case acapi::kRadialDimensionType:
        return {DRAFTING_FIELD(radialDimension, linPen), DRAFTING_FIELD(radialDimension, mode1),
                DRAFTING_FIELD(radialDimension, orientation), DRAFTING_FIELD(radialDimension, arrow),
                DRAFTING_FIELD(radialDimension, textStyle), DRAFTING_FIELD(radialDimension, refC)};
    case acapi::kLevelDimensionType:
        return {DRAFTING_FIELD(levelDimension, pen), DRAFTING_FIELD(levelDimension, textStyle),
                DRAFTING_FIELD(levelDimension, refC)};
    case acapi::kAngularDimensionType:
        // The base field is the whole array of base points, so they are taken together or not at
        // all.
        return {DRAFTING_FIELD(angleDimension, linPen),    DRAFTING_FIELD(angleDimension, mode1),
                DRAFTING_FIELD(angleDimension, orientation), DRAFTING_FIELD(angleDimension, mode2),
                DRAFTING_FIELD(angleDimension, dimValue),  DRAFTING_FIELD(angleDimension, arrow),
                DRAFTING_FIELD(angleDimension, textStyle), DRAFTING_FIELD(angleDimension, base)};
    default:
        return {};
    }
#undef DRAFTING_FIELD
}

// The record is edited as a copy and written back, then the memo's coordinates are moved in the
// same way. A placed drawing needs both steps: its box and positions are in the record, its
// polygon is in the memo.
void EditDrafting(Element& element, const PlanEdit& edit)
{
    // Callers may pass an element of any kind; one that is no drafting element is left untouched.
    if (!IsDraftingType(element.type))
        return;
    API_Element record;
    element.GetRecord(record);
    switch (element.type) {
    case acapi::kLineType:
        EditDraftingPoint(record.line.begC, edit);
        EditDraftingPoint(record.line.endC, edit);
        break;
    case acapi::kArcType:
    case acapi::kCircleType:
        EditDraftingPoint(record.arc.origC, edit);
        record.arc.mainAxisDir = edit.ApplyAngle(record.arc.mainAxisDir);
        // The begin and end angles stay as they are, so the mirrored sweep is carried by this
        // flag. Mirrored in the y axis, a quarter arc running counterclockwise from (1, 0) to (0,
        // 1) runs clockwise from (-1, 0) to (0, 1).
        if (edit.IsMirror())
            record.arc.reversed = !record.arc.reversed;
        break;
    case acapi::kHotspotType:
        EditDraftingPoint(record.hotspot.pos, edit);
        break;
    case acapi::kDrawingType:
        record.drawing.bounds = edit.ApplyBox(record.drawing.bounds);
        EditDraftingPoint(record.drawing.pos, edit);
        EditDraftingPoint(record.drawing.pos2, edit);
        break;
    case acapi::kPictureType:
        record.picture.bounds = edit.ApplyBox(record.picture.bounds);
        break;
    case acapi::kLinearDimensionType:
        EditDraftingPoint(record.dimension.refC, edit);
        break;
    case acapi::kRadialDimensionType:
        EditDraftingPoint(record.radialDimension.refC, edit);
        break;
    case acapi::kLevelDimensionType:
        EditDraftingPoint(record.levelDimension.refC, edit);
        break;
    case acapi::kAngularDimensionType:
        // The loop takes each base point by reference, so the edit lands in the record; a copy
        // would be lost.
        for (API_Coord& base : record.angleDimension.base)
            EditDraftingPoint(base, edit);
        break;
    // Polylines, splines and fills come here: their records hold no point to move, and their
    // coordinates follow below.
    default:
        break;
    }
    // This comes before the memo test, which returns early for kinds such as lines that have only
    // their record to move.
    element.SetRecord(record);
    const std::vector<uint8_t>* coordinates = element.memo.Get(kCoordinatesField);
    if (!HasMemoPolygon(element.type) || coordinates == nullptr)
        return;
    // Get gives read-only access, so the points are edited in a copy that replaces the whole field
    // at the end. The header entry and any incomplete entry at the end are carried over unchanged.
    std::vector<uint8_t> moved = *coordinates;
    // The count leaves out the header entry, so the last index is included: with five entries, i
    // runs from 1 to 4.
    for (size_t i = 1; i <= CoordinateCount(moved); ++i) {
        API_Coord point;
        // The coordinates are kept as plain bytes, so each point is copied out and back instead of
        // being reached through a cast pointer.
        std::memcpy(&point, moved.data() + i * sizeof point, sizeof point);
        EditDraftingPoint(point, edit);
        std::memcpy(moved.data() + i * sizeof point, &point, sizeof point);
    }
    element.memo.Set(kCoordinatesField, std::move(moved));
}

std::optional<API_Coord> VertexOf(const Element& element, uint32_t index)
{
    // Entry 0 of the coordinates is the header, which must not be told as a vertex.
    if (index == 0)
        return std::nullopt;
    // Coordinates in the memo decide alone: an index past their end gives none and does not fall
    // back to the points of the record.
    if (const std::vector<uint8_t>* coordinates = element.memo.Get(kCoordinatesField); coordinates != nullptr) {
        // This test also keeps the copy below within the bytes. With five entries, indexes 1 to 4
        // pass and 5 gives none.
        if (index > CoordinateCount(*coordinates))
            return std::nullopt;
        API_Coord point;
        std::memcpy(&point, coordinates->data() + index * sizeof point, sizeof point);
        return point;
    }
    API_Element record;
    element.GetRecord(record);
    // Index 0 has been ruled out above, so what is not 1 is 2, the end point.
    if (element.type == acapi::kLineType && index <= 2)
        return index == 1 ? record.line.begC : record.line.endC;
    if (element.type == acapi::kHotspotType && index == 1)
        return record.hotspot.pos;
    return std::nullopt;
}

void Elements::SetDraftingHandlers(Host& host)
{
    // The two requests belong to different families, so each handler is registered under its own.
    host.On(Family::Goodies, acapi::kNeigToCoord, *this, &Elements::NeigToCoord);
    host.On(Family::Database, acapi::kGetDrawingLink, *this, &Elements::GetDrawingLink);
}

GSErrCode Elements::NeigToCoord(const API_Neig* neig, API_Coord* coord, API_Coord3D* coord3D)
{
    if (neig == nullptr) {
        host_.LogDetail("no neig");
        return acapi::kErrBadParameter;
    }
    // The second argument tells FindNamed whether the caller gave a place for the answer. The
    // write to coord below has no test of its own and relies on null coming back when there is
    // none.
    const Element* element = FindNamed(&neig->guid, coord != nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    // The neig's inIndex is passed on as it stands, since VertexOf counts from 1 as well.
    const std::optional<API_Coord> vertex = VertexOf(*element, neig->inIndex);
    if (!vertex) {
        host_.LogDetail(Describe(*element) + ": no vertex " + std::to_string(neig->inIndex));
        return acapi::kErrBadParameter;
    }
    *coord = *vertex;
    // The 3D answer is optional. Vertices are flat, so x and y are repeated and the height is that
    // of the element's position.
    if (coord3D != nullptr)
        *coord3D = API_Coord3D{vertex->x, vertex->y, element->position.z};
    // The description is put together only when someone will read the log.
    if (host_.IsLogging())
        host_.LogDetail(Describe(*element) + ": vertex " + std::to_string(neig->inIndex));
    return acapi::kNoError;
}

GSErrCode Elements::GetDrawingLink(const API_Guid* guid, API_DrawingLinkInfo* link)
{
    const Element* element = FindNamed(guid, link != nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    // The type is tested before the answer is written, so a refusal here leaves the caller's link
    // record as it was.
    if (element->type != acapi::kDrawingType) {
        host_.LogDetail(Describe(*element) + " is no placed drawing");
        return acapi::kErrBadParameter;
    }
    *link = API_DrawingLinkInfo{};
    // The answer has just been reset, so a drawing without a link still succeeds and tells an
    // empty link record. Callers learn of the missing link from the record, not from an error.
    if (!element->drawingLink.IsNull()) {
        link->linkTypeID = acapi::kDrawingLinkView;
        link->linkGuid = element->drawingLink;
    }
    host_.LogDetail(Describe(*element) + ": " +
                    (element->drawingLink.IsNull() ? std::string("no link") : GuidText(element->drawingLink)));
    return acapi::kNoError;
}

}  // namespace sim
