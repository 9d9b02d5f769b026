// Gathering the annotation records that the project's labels and texts carry into a list of records,
// one per clause. Gathering only reads: the read-only tools (showing a clause, the review, the search)
// gather as well, so an element whose data do not read as a record is passed by as it is, and no element
// is ever written back by a gathering walk.
#include "product/Annotation.h"
#include "product/AnnotationList.h"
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
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ProgressMonitor.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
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

uint64_t HashOfKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// The number of entries of the smallest index.
constexpr size_t kFirstIndexSize = 16;

// The note that a view list could not be read, so that the command did nothing (kNoteStrings).
constexpr int16_t kViewsUnreadNote = 19;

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

bool GatheredEveryView(const ProjectGathering& gathering)
{
    if (gathering.end == GatheringEnd::kViewsUnread)
        morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kViewsUnreadNote));
    return gathering.end == GatheringEnd::kWhole;
}

bool AnnotationList::AddElement(morvaine::Element& element)
{
    // Between two calls the list may have been edited in any way (a record removed and another appended,
    // a record's clause changed in place, one put in front), and an index made before such an edit can
    // lack a clause the list now holds: the element's clause is looked for in the list as it is now.
    RebuildIndex();
    Annotation scratch;
    return AddIndexed(element, scratch, false);
}

bool AnnotationList::AddIndexed(morvaine::Element& element, Annotation& record, bool walking)
{
    // The reader empties the record before it fills it. A record that does not read is no record: its
    // element is left with its data as they are, whatever made the read fail (a passing host error among
    // the causes), and what the read left in the record is not used.
    if (!record.ReadFrom(element))
        return false;
    const LinkedElement entry{element.GetVuve(),
                              record.isAccepted ? AnnotationStatus::kIgnored : AnnotationStatus::kDeleted};
    const morvaine::Storey* storey = element.GetStorey(true);
    if (Annotation* found = FindIndexed(record.hiddenNumber, walking ? IndexTrust::kWalk : IndexTrust::kCheckRecords)) {
        found->AddVuve(entry, storey);
        found->TakeEditedText(record);
        return true;
    }
    push_back(record);
    back().AddVuve(entry, storey);
    IndexRecord(size() - 1);
    indexed_ = size();
    return true;
}

Annotation* AnnotationList::FindIndexed(const String& hiddenNumber, IndexTrust trust)
{
    if (indexed_ > size() || entries_.empty())
        RebuildIndex();
    for (; indexed_ < size(); ++indexed_)
        IndexRecord(indexed_);
    const std::string_view key = HiddenNumberKey(hiddenNumber);
    const uint64_t hash = HashOfKey(key);
    const IndexEntry* entry = Probe(hash, key, trust);
    if (entry == nullptr) {
        // The list was changed otherwise than by appending since the index was made.
        RebuildIndex();
        entry = Probe(hash, key, IndexTrust::kFresh);
    }
    return entry->position != 0 ? &(*this)[entry->position - 1] : nullptr;
}

AnnotationList::IndexEntry* AnnotationList::Probe(uint64_t hash, std::string_view key, IndexTrust trust)
{
    const size_t mask = entries_.size() - 1;
    for (size_t at = static_cast<size_t>(hash) & mask;; at = (at + 1) & mask) {
        IndexEntry& entry = entries_[at];
        if (entry.position == 0)
            return &entry;
        if (entry.hash != hash)
            continue;
        const bool held = entry.keyLength <= kHeldKeyLength;
        // An entry that holds another hiddenNumber of the same hash is another clause's.
        if (held && std::string_view(entry.key, entry.keyLength) != key)
            continue;
        if (held && trust == IndexTrust::kWalk)
            return &entry;
        if (entry.position <= size() && HiddenNumberKey((*this)[entry.position - 1].hiddenNumber) == key)
            return &entry;
        if (held || trust == IndexTrust::kCheckRecords)
            return nullptr;
    }
}

void AnnotationList::IndexRecord(size_t position)
{
    ReserveEntry();
    const std::string_view key = HiddenNumberKey((*this)[position].hiddenNumber);
    const uint64_t hash = HashOfKey(key);
    IndexEntry* entry = Probe(hash, key, IndexTrust::kFresh);
    if (entry == nullptr || entry->position != 0)
        return;
    *entry = IndexEntry{hash, static_cast<uint32_t>(position + 1), 0, {}};
    if (key.size() <= kHeldKeyLength) {
        entry->keyLength = static_cast<uint8_t>(key.size());
        std::copy(key.begin(), key.end(), entry->key);
    } else {
        entry->keyLength = kHeldKeyLength + 1;
    }
    ++used_;
}

void AnnotationList::ReserveEntry()
{
    if ((used_ + 1) * 2 <= entries_.size())
        return;
    std::vector<IndexEntry> old(std::max<size_t>(entries_.size() * 2, kFirstIndexSize));
    old.swap(entries_);
    const size_t mask = entries_.size() - 1;
    for (const IndexEntry& entry : old) {
        if (entry.position == 0)
            continue;
        size_t at = static_cast<size_t>(entry.hash) & mask;
        while (entries_[at].position != 0)
            at = (at + 1) & mask;
        entries_[at] = entry;
    }
}

void AnnotationList::RebuildIndex()
{
    size_t count = kFirstIndexSize;
    while (count < (size() + 1) * 2)
        count *= 2;
    entries_.assign(count, IndexEntry{});
    used_ = 0;
    for (indexed_ = 0; indexed_ < size(); ++indexed_)
        IndexRecord(indexed_);
}

uint32_t AnnotationList::GatherFromDatabase(morvaine::Drawing& drawing, bool selectedOnly,
                                            morvaine::ProgressMonitor* monitor)
{
    RebuildIndex();
    uint32_t added = 0;
    GatherIndexed(drawing, selectedOnly, monitor, nullptr, added);
    return added;
}

bool AnnotationList::GatherIndexed(morvaine::Drawing& drawing, bool selectedOnly, morvaine::ProgressMonitor* monitor,
                                   morvaine::ProgressWindow* window, uint32_t& added)
{
    const size_t before = size();
    const morvaine::ScopeExit count([this, before, &added] { added += static_cast<uint32_t>(size() - before); });
    Annotation scratch;
    uint32_t sinceAsked = 0;
    for (const uint8_t kind : kGatheredKinds) {
        const morvaine::Drawing::Filter filter(morvaine::element_id(kind, 0), selectedOnly, true, true);
        morvaine::Drawing::iterator element;
        element.SetObserver(monitor);
        // The walk never writes an element back: gathering changes nothing in the project.
        drawing.GetElements(element, false, filter);
        for (; !element.IsEnd(); ++element) {
            AddIndexed(*element, scratch, true);
            if (window != nullptr && ++sinceAsked == kElementsBetweenCancelQueries) {
                sinceAsked = 0;
                if (window->IsCancelled())
                    return false;
            }
        }
    }
    return true;
}

uint32_t AnnotationList::GatherSelected(morvaine::Drawing& drawing) { return GatherFromDatabase(drawing, true, nullptr); }

ProjectGathering AnnotationList::GatherProject(morvaine::ProgressWindow* window)
{
    ProjectGathering gathering;
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    if (!host.HasProjectInfo())
        return gathering;
    auto* project = dynamic_cast<morvaine::Project*>(&host.GetProject());
    if (project == nullptr)
        return gathering;
    // A view list the host refuses would read as views without annotations: nothing is gathered then.
    if (!project->ListEveryView()) {
        gathering.end = GatheringEnd::kViewsUnread;
        return gathering;
    }
    RebuildIndex();
    if (window == nullptr) {
        for (morvaine::Drawing* view : ListGatheredViews(*project))
            GatherIndexed(*view, false, nullptr, nullptr, gathering.added);
        return gathering;
    }
    std::vector<morvaine::Drawing*> annotated;
    const uint32_t count = FindAnnotatedDatabases(*project, annotated, *window);
    if (window->IsCancelled()) {
        gathering.end = GatheringEnd::kCancelled;
        return gathering;
    }
    window->NextPhase(morvaine::ResourceText(kProgressStrings, kGatheringPhaseItem), static_cast<int32_t>(count));
    for (morvaine::Drawing* view : annotated) {
        if (!GatherIndexed(*view, false, window, window, gathering.added) || window->IsCancelled()) {
            gathering.end = GatheringEnd::kCancelled;
            break;
        }
    }
    return gathering;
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
    for (morvaine::Drawing* view : views) {
        if (window.IsCancelled())
            break;
        count += CountInDatabase(*view, databases, window);
    }
    return count;
}

}  // namespace zexlink
