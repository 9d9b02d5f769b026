// The 2D drawings of the project's elements (ACAPI_Element_ShapePrims).
//
// The host's rules: the element is the one the header's Guid names, and it must be in the current
// database; its drawing is the stream a test gave it (an element given none draws nothing, and the
// stream ends at once). The callback is called once per primitive, in the order given, with the
// primitive's record and its data (host/acapi/ShapePrims.h): a polyline's coordinates counted from 1, a
// polygon's arrays as handles the host allocates for the call and kills after it, whatever the callback
// did with them. The counts of a polyline's and a polygon's record are the host's, taken from the data.
// The first answer of the callback other than 0 ends the stream and is the call's answer.

#include "standin/sim/ShapePrimitives.h"

#include "standin/sim/Databases.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <utility>

namespace sim {
namespace {

// A handle of a polygon array that lives for one callback; null for an empty array.
class ShapeDataHandle {
public:
    template <typename Item>
    explicit ShapeDataHandle(const std::vector<Item>& items)
    {
        if (items.empty())
            return;
        const size_t bytes = items.size() * sizeof(Item);
        handle_ = BMAllocateHandle(static_cast<GSSize>(bytes), 0, 0);
        if (handle_ != nullptr)
            std::memcpy(*handle_, items.data(), bytes);
    }
    ShapeDataHandle(const ShapeDataHandle&) = delete;
    ShapeDataHandle& operator=(const ShapeDataHandle&) = delete;
    ~ShapeDataHandle()
    {
        if (handle_ != nullptr)
            BMKillHandle(&handle_);
    }

    const void* Get() const { return handle_; }

private:
    GSHandle handle_ = nullptr;
};

int32_t CountOf(size_t size) { return static_cast<int32_t>(size); }

// Hands one primitive to the module's callback, with the data that go beside its record.
GSErrCode DeliverShapePrimitive(const ShapePrimitive& primitive, ShapePrimsProc proc)
{
    ShapePrimitive::Record record = primitive.record;
    switch (record.head.typeID) {
    case acapi::kPrimText:
        return proc(&record.head, primitive.text.c_str(),
                    primitive.unicodeText ? primitive.unicodeText->c_str() : nullptr, nullptr);
    case acapi::kPrimPolyLine: {
        std::vector<API_Coord> counted{API_Coord{0.0, 0.0}};
        counted.insert(counted.end(), primitive.coords.begin(), primitive.coords.end());
        record.polyLine.nCoords = CountOf(primitive.coords.size());
        record.polyLine.nArcs = CountOf(primitive.arcs.size());
        return proc(&record.head, primitive.coords.empty() ? nullptr : counted.data(), nullptr,
                    primitive.arcs.empty() ? nullptr : primitive.arcs.data());
    }
    case acapi::kPrimPolygon: {
        record.polygon.nCoords = primitive.coords.empty() ? 0 : CountOf(primitive.coords.size()) - 1;
        record.polygon.nSubPolys = primitive.ends.empty() ? 0 : CountOf(primitive.ends.size()) - 1;
        record.polygon.nArcs = CountOf(primitive.arcs.size());
        const ShapeDataHandle coords(primitive.coords);
        const ShapeDataHandle ends(primitive.ends);
        const ShapeDataHandle arcs(primitive.arcs);
        return proc(&record.head, coords.Get(), ends.Get(), arcs.Get());
    }
    case acapi::kPrimHatchBorderBegin:
        return proc(&record.head, primitive.hatch ? &*primitive.hatch : nullptr, nullptr, nullptr);
    default:
        return proc(&record.head, nullptr, nullptr, nullptr);
    }
}

}  // namespace

ShapePrimitive::ShapePrimitive(int32_t kind)
{
    std::memset(&record, 0, sizeof record);
    record.head.typeID = kind;
    record.head.pen = 1;
}

ShapePrimitive ShapePrimitive::Hotspot(API_Coord location, int16_t pen)
{
    ShapePrimitive primitive(acapi::kPrimPoint);
    primitive.record.head.pen = pen;
    primitive.record.point.loc = location;
    return primitive;
}

ShapePrimitive ShapePrimitive::Line(API_Coord start, API_Coord end, int16_t pen, int16_t lineType)
{
    ShapePrimitive primitive(acapi::kPrimLine);
    primitive.record.head.pen = pen;
    primitive.record.line.ltypeInd = lineType;
    primitive.record.line.c1 = start;
    primitive.record.line.c2 = end;
    return primitive;
}

ShapePrimitive ShapePrimitive::Arc(API_Coord origin, double radius, double begin, double end, bool whole, int16_t pen,
                                   int16_t lineType)
{
    ShapePrimitive primitive(acapi::kPrimArc);
    primitive.record.head.pen = pen;
    API_PrimArc& arc = primitive.record.arc;
    arc.ltypeInd = lineType;
    arc.whole = whole;
    arc.orig = origin;
    arc.r = radius;
    arc.begAng = begin;
    arc.endAng = end;
    arc.ratio = 1.0;
    return primitive;
}

ShapePrimitive ShapePrimitive::Text(API_Coord location, std::string text, std::optional<std::u16string> unicodeText,
                                    int16_t pen)
{
    ShapePrimitive primitive(acapi::kPrimText);
    primitive.record.head.pen = pen;
    primitive.record.text.loc = location;
    primitive.text = std::move(text);
    primitive.unicodeText = std::move(unicodeText);
    return primitive;
}

ShapePrimitive ShapePrimitive::PolyLine(std::vector<API_Coord> coords, std::vector<API_PolyArc> arcs, int16_t pen,
                                        int16_t lineType)
{
    ShapePrimitive primitive(acapi::kPrimPolyLine);
    primitive.record.head.pen = pen;
    primitive.record.polyLine.ltypeInd = lineType;
    primitive.coords = std::move(coords);
    primitive.arcs = std::move(arcs);
    return primitive;
}

ShapePrimitive ShapePrimitive::Triangle(API_Coord a, API_Coord b, API_Coord c, bool solid, int16_t pen)
{
    ShapePrimitive primitive(acapi::kPrimTriangle);
    primitive.record.head.pen = pen;
    primitive.record.triangle.solid = solid;
    primitive.record.triangle.c[0] = a;
    primitive.record.triangle.c[1] = b;
    primitive.record.triangle.c[2] = c;
    return primitive;
}

ShapePrimitive ShapePrimitive::Polygon(const std::vector<std::vector<API_Coord>>& contours, int16_t pen,
                                       int16_t lineType)
{
    ShapePrimitive primitive(acapi::kPrimPolygon);
    primitive.record.head.pen = pen;
    primitive.record.polygon.ltypeInd = lineType;
    primitive.coords.push_back(API_Coord{0.0, 0.0});
    primitive.ends.push_back(0);
    for (const std::vector<API_Coord>& contour : contours) {
        if (contour.empty())
            continue;
        primitive.coords.insert(primitive.coords.end(), contour.begin(), contour.end());
        primitive.coords.push_back(contour.front());
        primitive.ends.push_back(CountOf(primitive.coords.size()) - 1);
    }
    return primitive;
}

ShapePrimitive ShapePrimitive::Marker(int32_t kind) { return ShapePrimitive(kind); }

ShapePrimitive ShapePrimitive::HatchBorderBegin(std::optional<API_PrimHatchBorder> hatch)
{
    ShapePrimitive primitive(acapi::kPrimHatchBorderBegin);
    primitive.hatch = hatch;
    return primitive;
}

ShapePrimitives::ShapePrimitives(Host& host) : host_(host) { SetHandlers(host); }

const std::vector<ShapePrimitive>* ShapePrimitives::Find(const GS::Guid& element) const
{
    auto found = drawings_.find(element);
    return found != drawings_.end() ? &found->second : nullptr;
}

nlohmann::json ShapePrimitives::Save() const { return nullptr; }

std::function<void()> ShapePrimitives::Load(const nlohmann::json& /*section*/)
{
    return [] {};
}

void ShapePrimitives::SetHandlers(Host& host)
{
    host.On(Family::Element, acapi::kElementShapePrims, *this, &ShapePrimitives::StreamShape);
}

GSErrCode ShapePrimitives::StreamShape(const API_Elem_Head* head, const ShapePrimsProc* proc)
{
    if (head == nullptr || proc == nullptr || *proc == nullptr) {
        host_.LogDetail("a header or the callback missing");
        return acapi::kErrBadParameter;
    }
    const Element* element = host_.Elements().FindNamed(&head->guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    if (element->database != host_.Databases().GetCurrent().guid) {
        host_.LogDetail(Elements::Describe(*element) + ": not in the current database");
        return acapi::kErrBadParameter;
    }
    const std::vector<ShapePrimitive>* drawing = Find(head->guid);
    const size_t count = drawing != nullptr ? drawing->size() : 0;
    host_.LogDetail(Elements::Describe(*element) + ": " + std::to_string(count) +
                    (count == 1 ? " primitive" : " primitives"));
    for (size_t index = 0; index < count; ++index) {
        if (const GSErrCode answer = DeliverShapePrimitive((*drawing)[index], *proc); answer != acapi::kNoError) {
            if (host_.IsLogging())
                host_.LogDetail("the callback stopped the stream at primitive " + std::to_string(index + 1));
            return answer;
        }
    }
    return acapi::kNoError;
}

}  // namespace sim
