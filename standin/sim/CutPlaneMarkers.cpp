// Section and elevation markers. The host keeps a marker's section line in its memo (field 21, one
// API_Coord per point, no header entry, no closing point) and counts the line's points in the marker's
// record whenever the module makes or changes the marker, so that the record and the line agree. A
// test or a project file may give a marker whatever record and line it likes; the host takes them as
// they come.

#include "standin/sim/CutPlaneMarkers.h"

#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/PlanEdits.h"
#include "host/acapi/ElementMemo.h"

#include <cstring>

namespace sim {

bool IsCutPlaneMarker(int32_t type)
{
    return type == acapi::kSectionMarkerType || type == acapi::kElevationMarkerType;
}

std::vector<std::pair<size_t, size_t>> CutPlaneMarkerFields()
{
    return {
        {offsetof(API_Element, cutPlane.pen), sizeof(int32_t)},
        {offsetof(API_Element, cutPlane.baseLevel), sizeof(double)},
        {offsetof(API_Element, cutPlane.topLevel), sizeof(double)},
        {offsetof(API_Element, cutPlane.referredElement), sizeof(API_Guid)},
        {offsetof(API_Element, cutPlane.option), sizeof(uint8_t)},
        {offsetof(API_Element, cutPlane.viewDatabase), sizeof(API_Guid)},
    };
}

std::vector<API_Coord> SectionLineOf(const MemoParts& memo)
{
    std::vector<API_Coord> points;
    const std::vector<uint8_t>* bytes = memo.Get(kSectionLineField);
    if (bytes == nullptr)
        return points;
    points.resize(bytes->size() / sizeof(API_Coord));
    if (!points.empty())
        std::memcpy(points.data(), bytes->data(), points.size() * sizeof(API_Coord));
    return points;
}

void SetSectionLine(MemoParts& memo, const std::vector<API_Coord>& points)
{
    std::vector<uint8_t> bytes(points.size() * sizeof(API_Coord));
    if (!points.empty())
        std::memcpy(bytes.data(), points.data(), bytes.size());
    memo.Set(kSectionLineField, std::move(bytes));
}

void CountSectionLine(Element& element)
{
    if (!IsCutPlaneMarker(element.type))
        return;
    API_Element record;
    element.GetRecord(record);
    const auto count = static_cast<int32_t>(SectionLineOf(element.memo).size());
    record.cutPlane.nSectionCoords = count;
    record.cutPlane.poly = API_Polygon{count, count > 0 ? 1 : 0, 0};
    element.SetRecord(record);
}

void EditCutPlaneMarker(Element& element, const PlanEdit& edit)
{
    if (!IsCutPlaneMarker(element.type))
        return;
    API_Element record;
    element.GetRecord(record);
    record.cutPlane.baseLevel = edit.ApplyZ(record.cutPlane.baseLevel);
    record.cutPlane.topLevel = edit.ApplyZ(record.cutPlane.topLevel);
    element.SetRecord(record);
    if (!element.memo.Has(kSectionLineField))
        return;
    std::vector<API_Coord> line = SectionLineOf(element.memo);
    for (API_Coord& point : line)
        point = edit.Apply(point);
    SetSectionLine(element.memo, line);
}

Element MakeCutPlaneMarker(int32_t type, const GS::Guid& view, const std::vector<API_Coord>& line, double base,
                           double top)
{
    Element element;
    element.type = type;
    element.hasMemo = true;
    API_Element record;
    element.GetRecord(record);
    record.cutPlane.pen = 1;
    record.cutPlane.baseLevel = base;
    record.cutPlane.topLevel = top;
    record.cutPlane.option = 1;
    record.cutPlane.viewDatabase = view;
    element.SetRecord(record);
    SetSectionLine(element.memo, line);
    CountSectionLine(element);
    return element;
}

std::string DescribeCutPlaneMarker(const Element& element)
{
    if (!IsCutPlaneMarker(element.type))
        return std::string();
    API_Element record;
    element.GetRecord(record);
    std::string text = "section line";
    const std::vector<API_Coord> line = SectionLineOf(element.memo);
    if (line.empty())
        text += " none";
    for (const API_Coord& point : line) {
        text += ' ';
        text += PointText(point);
    }
    text += ", levels " + NumberText(record.cutPlane.baseLevel) + " to " + NumberText(record.cutPlane.topLevel) +
            ", opens " + GuidText(record.cutPlane.viewDatabase);
    return text;
}

}  // namespace sim
