// Gathering the annotation records that the project's labels and texts carry into a list of records,
// one per clause. Gathering only reads: the read-only tools (showing a clause, the review, the search)
// gather as well, so an element whose data do not read as a record is passed by as it is, and no element
// is ever written back by a gathering walk.
#include "product/AnnotationList.h"

#include "product/Annotation.h"
#include "product/ProductResources.h"
#include "framework/project/Detail.h"
#include "framework/project/Document3D.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/Elevation.h"
#include "framework/project/InteriorElevation.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Storey.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProgressMonitor.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace zexlink {

using morvaine::String;

namespace {

// The element kinds that carry records, in the order a view is read: labels, then texts.
constexpr uint8_t kGatheredKinds[] = {16, static_cast<uint8_t>(acapi::kTextElementType)};

// The texts of the two gathering phases, items of the product's progress strings.
constexpr int16_t kFindingPhaseItem = 5;
constexpr int16_t kGatheringPhaseItem = 6;

std::string_view HiddenNumberKey(const String& hiddenNumber) { return std::string_view(hiddenNumber.GetCString()); }

// Every view of the project in the order gathering reads them: the floor plan, then the details,
// elevations, interior elevations, layouts, sections, worksheets and 3D documents, each list from its
// last view to its first. Views the project cannot make are left out.
std::vector<morvaine::Drawing*> ListGatheredViews(morvaine::Project& project)
{
    std::vector<morvaine::Drawing*> views;
    if (morvaine::Drawing* plan = project.GetPlanDrawing())
        views.push_back(plan);
    const auto addList = [&views](int32_t count, auto get) {
        for (int32_t index = count - 1; index >= 0; --index)
            if (morvaine::Drawing* view = get(index))
                views.push_back(view);
    };
    addList(project.GetDetailCount(), [&project](int32_t i) { return project.GetDetail(i); });
    addList(project.GetElevationCount(), [&project](int32_t i) { return project.GetElevation(i); });
    addList(project.GetInteriorElevationCount(), [&project](int32_t i) { return project.GetInteriorElevation(i); });
    addList(project.GetLayoutCount(), [&project](int32_t i) { return project.GetLayout(i); });
    addList(project.GetSectionCount(), [&project](int32_t i) { return project.GetSection(i); });
    addList(project.GetWorksheetCount(), [&project](int32_t i) { return project.GetWorksheet(i); });
    addList(project.GetDocument3DCount(), [&project](int32_t i) { return project.GetDocument3D(i); });
    return views;
}

}  // namespace

bool AnnotationList::AddElement(morvaine::Element& element)
{
    Annotation scratch;
    return AddIndexed(element, scratch);
}

bool AnnotationList::AddIndexed(morvaine::Element& element, Annotation& record)
{
    // The reader empties the record before it fills it. A record that does not read is no record: its
    // element is left with its data as they are, whatever made the read fail (a passing host error among
    // the causes), and what the read left in the record is not used.
    if (!record.ReadFrom(element))
        return false;
    const LinkedElement entry{element.GetVuve(),
                              record.isAccepted ? AnnotationStatus::kIgnored : AnnotationStatus::kDeleted};
    const morvaine::Storey* storey = element.GetStorey(true);
    if (Annotation* found = FindIndexed(record.hiddenNumber)) {
        found->AddVuve(entry, storey);
        // The list shows an edited text as soon as one element of the clause carries one.
        if (found->modelDisplayTitle != record.modelDisplayTitle &&
            found->originalDisplayTitle == found->modelDisplayTitle)
            found->modelDisplayTitle = record.modelDisplayTitle;
        return true;
    }
    push_back(record);
    back().AddVuve(entry, storey);
    positions_.try_emplace(std::string(HiddenNumberKey(back().hiddenNumber)), size() - 1);
    indexed_ = size();
    return true;
}

Annotation* AnnotationList::FindIndexed(const String& hiddenNumber)
{
    if (indexed_ > size())
        RebuildIndex();
    for (; indexed_ < size(); ++indexed_)
        positions_.try_emplace(std::string(HiddenNumberKey((*this)[indexed_].hiddenNumber)), indexed_);
    const std::string_view key = HiddenNumberKey(hiddenNumber);
    auto found = positions_.find(key);
    if (found == positions_.end())
        return nullptr;
    if (found->second < size() && HiddenNumberKey((*this)[found->second].hiddenNumber) == key)
        return &(*this)[found->second];
    // The list was changed otherwise than by appending since the index was made.
    RebuildIndex();
    found = positions_.find(key);
    return found != positions_.end() ? &(*this)[found->second] : nullptr;
}

void AnnotationList::RebuildIndex()
{
    positions_.clear();
    positions_.reserve(size());
    for (indexed_ = 0; indexed_ < size(); ++indexed_)
        positions_.try_emplace(std::string(HiddenNumberKey((*this)[indexed_].hiddenNumber)), indexed_);
}

uint32_t AnnotationList::GatherFromDatabase(morvaine::Drawing& drawing, bool selectedOnly,
                                            morvaine::ProgressMonitor* monitor)
{
    RebuildIndex();
    return GatherIndexed(drawing, selectedOnly, monitor);
}

uint32_t AnnotationList::GatherIndexed(morvaine::Drawing& drawing, bool selectedOnly,
                                       morvaine::ProgressMonitor* monitor)
{
    const size_t before = size();
    Annotation scratch;
    for (const uint8_t kind : kGatheredKinds) {
        const morvaine::Drawing::Filter filter(morvaine::element_id(kind, 0), selectedOnly, true, true);
        morvaine::Drawing::iterator element;
        element.SetObserver(monitor);
        // The walk never writes an element back: gathering changes nothing in the project.
        drawing.GetElements(element, false, filter);
        for (; !element.IsEnd(); ++element)
            AddIndexed(*element, scratch);
    }
    return static_cast<uint32_t>(size() - before);
}

uint32_t AnnotationList::GatherSelected(morvaine::Drawing& drawing) { return GatherFromDatabase(drawing, true, nullptr); }

uint32_t AnnotationList::GatherProject(morvaine::ProgressWindow* window)
{
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    if (!host.HasProjectInfo())
        return 0;
    auto* project = dynamic_cast<morvaine::Project*>(&host.GetProject());
    if (project == nullptr)
        return 0;
    RebuildIndex();
    uint32_t added = 0;
    if (window == nullptr) {
        for (morvaine::Drawing* view : ListGatheredViews(*project))
            added += GatherIndexed(*view, false, nullptr);
        return added;
    }
    std::vector<morvaine::Drawing*> annotated;
    const uint32_t count = FindAnnotatedDatabases(*project, annotated, *window);
    window->NextPhase(morvaine::ResourceText(kProgressStrings, kGatheringPhaseItem), static_cast<int32_t>(count));
    for (morvaine::Drawing* view : annotated)
        added += GatherIndexed(*view, false, window);
    return added;
}

uint32_t AnnotationList::CountInDatabase(morvaine::Drawing& drawing, std::vector<morvaine::Drawing*>& databases,
                                         morvaine::ProgressMonitor& monitor)
{
    uint32_t count = 0;
    for (const uint8_t kind : kGatheredKinds)
        count += drawing.CountElements(morvaine::Drawing::Filter(morvaine::element_id(kind, 0), false, true, false));
    monitor.Step();
    if (count >= 1)
        databases.push_back(&drawing);
    return count;
}

uint32_t AnnotationList::FindAnnotatedDatabases(morvaine::Project& project, std::vector<morvaine::Drawing*>& databases,
                                                morvaine::ProgressWindow& window)
{
    const std::vector<morvaine::Drawing*> views = ListGatheredViews(project);
    window.NextPhase(morvaine::ResourceText(kProgressStrings, kFindingPhaseItem), static_cast<int32_t>(views.size()));
    uint32_t count = 0;
    for (morvaine::Drawing* view : views)
        count += CountInDatabase(*view, databases, window);
    return count;
}

}  // namespace zexlink
