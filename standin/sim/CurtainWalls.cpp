// Curtain walls and their parts.
//
// The host's rules: each kind's record is one table of named fields, in the record's order, as the model
// kinds' are. A curtain wall keeps its base polygon in its memo's polygon fields and its segments,
// frames, panels, junctions and accessories in the memo's fields 34 to 38 as pointer blocks of their
// records; a segment keeps its contour in the memo's contour record (field 33) and its frames in field
// 35. A change replaces only the memo parts its mask names, so a curtain wall stored with its polygon,
// segments and frames keeps the panels, junctions and accessories it had.

#include "standin/sim/CurtainWalls.h"

#include "standin/sim/ModelElements.h"
#include "standin/sim/NamedFieldTable.h"

#include <cstddef>

namespace sim {
namespace {

using Type = NamedField::Type;

// A point in space, as three named reals.
#define CW_POINT(prefix, member)                                                             \
    NAMED_FIELD(prefix "X", member.x, Type::Real), NAMED_FIELD(prefix "Y", member.y, Type::Real), \
        NAMED_FIELD(prefix "Z", member.z, Type::Real)

const std::vector<NamedField> kCurtainWallFields = {
    NAMED_FIELD("text", curtainWall.recordText, Type::Text),
    NAMED_FIELD("contourPen", curtainWall.contPen, Type::Int16),
    NAMED_FIELD("value1", curtainWall.value1, Type::Real),
    NAMED_FIELD("storeyFlag", curtainWall.storeyFlag, Type::Int8),
    NAMED_FIELD("contourLineType", curtainWall.contLineType, Type::UInt16),
    NAMED_FIELD("material", curtainWall.material, Type::Int16),
    NAMED_FIELD("cutFillPen", curtainWall.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", curtainWall.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", curtainWall.ownCutFillPens, Type::Int8),
    CW_POINT("reference", curtainWall.refPoint),
    CW_POINT("end", curtainWall.endPoint),
    NAMED_FIELD("coordinates", curtainWall.poly.nCoords, Type::Int32),
    NAMED_FIELD("contours", curtainWall.poly.nSubPolys, Type::Int32),
    NAMED_FIELD("arcs", curtainWall.poly.nArcs, Type::Int32),
    NAMED_FIELD("value3", curtainWall.value3, Type::UInt32),
};

const std::vector<NamedField> kSegmentFields = {
    NAMED_FIELD("text", cwSegment.recordText, Type::Text),
    CW_POINT("reference", cwSegment.refPoint),
    CW_POINT("end", cwSegment.endPoint),
    NAMED_FIELD("owner", cwSegment.owner, Type::Guid),
};

const std::vector<NamedField> kFrameFields = {
    NAMED_FIELD("text", cwFrame.recordText, Type::Text),
    NAMED_FIELD("owner", cwFrame.owner, Type::Guid),
    CW_POINT("reference", cwFrame.refPoint),
    CW_POINT("end", cwFrame.endPoint),
};

const std::vector<NamedField> kPanelFields = {
    NAMED_FIELD("text", cwPanel.recordText, Type::Text),
    NAMED_FIELD("value1", cwPanel.value1, Type::Real),
    NAMED_FIELD("owner", cwPanel.owner, Type::Guid),
};

const std::vector<NamedField> kJunctionFields = {
    NAMED_FIELD("text", cwJunction.recordText, Type::Text),
    NAMED_FIELD("owner", cwJunction.owner, Type::Guid),
};

const std::vector<NamedField> kAccessoryFields = {
    NAMED_FIELD("text", cwAccessory.recordText, Type::Text),
    NAMED_FIELD("owner", cwAccessory.owner, Type::Guid),
};

#undef CW_POINT

}  // namespace

bool IsCurtainWallType(int32_t type) { return type >= acapi::kCurtainWallType && type <= acapi::kCWAccessoryType; }

bool ApplyCurtainWallDefaults(API_Element& element)
{
    const int32_t type = element.header.typeID;
    if (!IsCurtainWallType(type))
        return false;
    const API_Elem_Head head = element.header;
    element = API_Element();
    element.header = head;
    if (type == acapi::kCurtainWallType) {
        API_CurtainWallType& wall = element.curtainWall;
        wall.contPen = wall.material = wall.cutFillPen = wall.cutFillBackgroundPen = 1;
        wall.contLineType = 1;
    }
    return true;
}

const std::vector<NamedField>& CurtainWallFieldsOf(int32_t type)
{
    static const std::vector<NamedField> kNone;
    switch (type) {
    case acapi::kCurtainWallType:
        return kCurtainWallFields;
    case acapi::kCWSegmentType:
        return kSegmentFields;
    case acapi::kCWFrameType:
        return kFrameFields;
    case acapi::kCWPanelType:
        return kPanelFields;
    case acapi::kCWJunctionType:
        return kJunctionFields;
    case acapi::kCWAccessoryType:
        return kAccessoryFields;
    default:
        return kNone;
    }
}

}  // namespace sim
