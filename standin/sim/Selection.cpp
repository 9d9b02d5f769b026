// The selection of each view database. Reading it hands the module a new handle of one neig per
// selected element, and a new handle of the marquee's corners for a marquee selection; the module frees
// both. Changing it names the elements by neigs, which must name elements the current database holds;
// a change is told in the host's notices. A marquee holds whole elements only: none is cut by it.

#include "standin/sim/Selection.h"

#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"
#include "host/gs/Memory.h"

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

// Copies the records' bytes, so Record must be trivially copyable; GetSelection uses it for the
// neigs and for the marquee's corners. The answer is null when the allocation fails, and otherwise
// belongs to the caller.
template <typename Record>
GSHandle NewHandleOf(const std::vector<Record>& records)
{
    const auto size = static_cast<GSSize>(records.size() * sizeof(Record));
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (handle != nullptr && size > 0)
        std::memcpy(*handle, records.data(), static_cast<size_t>(size));
    return handle;
}

// Relies on the marquee kinds being consecutive values that run from rectangle to polygon.
bool IsMarquee(int32_t kind) { return kind >= acapi::kSelectionMarqueeRectangle && kind <= acapi::kSelectionMarqueePolygon; }

}  // namespace

Selection::Selection(Host& host) : host_(host) { SetHandlers(host); }

Database& Selection::GetSelectionDatabase(Database& window) { return host_.Databases().GetElementDatabase(window); }

std::string Selection::Describe(const Database& database)
{
    if (database.selection.empty())
        return "none";
    std::string text = IsMarquee(database.selectionKind) ? "marquee of " : "";
    text += std::to_string(database.selection.size()) + (database.selection.size() == 1 ? " element (" : " elements (");
    for (size_t i = 0; i < database.selection.size(); ++i)
        text += (i > 0 ? ", " : "") + GuidText(database.selection[i].guid);
    return text + ")";
}

// Gathers the new selection in a local list and changes the database once every guid has passed,
// which is how a refused call leaves the old selection in place.
GSErrCode Selection::Select(const std::vector<GS::Guid>& guids, bool marquee)
{
    Database& database = GetSelectionDatabase(host_.Databases().GetFront());
    std::vector<SelectedElement> selected;
    API_Box box{0.0, 0.0, 0.0, 0.0};
    for (const GS::Guid& guid : guids) {
        const Element* element = host_.Elements().Find(guid);
        if (element == nullptr || element->database != database.guid)
            return acapi::kErrBadParameter;
        // A guid given twice keeps its first place in the order.
        if (std::any_of(selected.begin(), selected.end(), [&](const SelectedElement& s) { return s.guid == guid; }))
            continue;
        selected.push_back(SelectedElement{guid, NeigIdOfType(element->type), 1, 0});
        // Each element counts as a square reaching 1.0 to each side of its position, whatever its
        // real size. The first square replaces the zero box, which would otherwise pull the origin
        // in; later ones widen it. Positions (2, 3) and (5, 3) give x from 1 to 6 and y from 2 to
        // 4.
        const API_Box around{element->position.x - 1.0, element->position.y - 1.0, element->position.x + 1.0,
                             element->position.y + 1.0};
        box = selected.size() == 1 ? around
                                   : API_Box{std::min(box.xMin, around.xMin), std::min(box.yMin, around.yMin),
                                             std::max(box.xMax, around.xMax), std::max(box.yMax, around.yMax)};
    }
    database.selection = std::move(selected);
    database.marquee.clear();
    if (database.selection.empty()) {
        database.selectionKind = acapi::kSelectionNone;
    } else if (marquee) {
        database.selectionKind = acapi::kSelectionMarqueeRectangle;
        // The first corner is not repeated at the end: the box from (1, 2) to (6, 4) gives (1, 2),
        // (6, 2), (6, 4), (1, 4).
        database.marquee = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    } else {
        database.selectionKind = acapi::kSelectionElements;
    }
    return acapi::kNoError;
}

void Selection::SetHandlers(Host& host)
{
    host.On(Family::Selection, acapi::kSelectionGet, *this, &Selection::GetSelection);
    host.On(Family::Element, acapi::kElementSelect, *this, &Selection::SelectNeigs);
}

GSErrCode Selection::GetSelection(API_SelectionInfo& info, API_Neig**& neigs, const bool* onlyEditable)
{
    const bool editableOnly = onlyEditable != nullptr && *onlyEditable;
    Database& database = GetSelectionDatabase(host_.Databases().GetCurrent());
    std::vector<API_Neig> records;
    for (const SelectedElement& selected : database.selection) {
        const Element* element = host_.Elements().Find(selected.guid);
        // Entries whose element is no longer found are passed over, as are those with a nonzero
        // lockId when editable ones are asked for; the stored selection stays as it is.
        if (element == nullptr || (editableOnly && element->lockId != 0))
            continue;
        API_Neig neig{};
        neig.neigID = selected.neigId;
        neig.guid = selected.guid;
        neig.inIndex = selected.inIndex;
        neig.elemPartId = selected.part;
        records.push_back(neig);
    }
    host_.LogDetail(Databases::Describe(database) + ": " + std::to_string(records.size()));
    neigs = nullptr;
    // The kind follows the records handed out, not the stored list: two selected elements that are
    // both locked read as kSelectionNone with count 0 when editable ones are asked for.
    info.typeID = records.empty() ? acapi::kSelectionNone : database.selectionKind;
    info.count = static_cast<int32_t>(records.size());
    info.marquee = nullptr;
    if (records.empty())
        return acapi::kNoError;
    GSHandle handle = NewHandleOf(records);
    if (handle == nullptr)
        return acapi::kErrGeneral;
    if (IsMarquee(database.selectionKind) && !database.marquee.empty()) {
        GSHandle corners = NewHandleOf(database.marquee);
        if (corners == nullptr) {
            // The neigs' handle has not been handed out yet, so it must be freed here or nobody
            // could.
            BMKillHandle(&handle);
            return acapi::kErrGeneral;
        }
        info.marquee = reinterpret_cast<API_Coord**>(corners);
    }
    neigs = reinterpret_cast<API_Neig**>(handle);
    return acapi::kNoError;
}

GSErrCode Selection::SelectNeigs(API_Neig** neigs, const int32_t& count, const bool& add)
{
    // The null tests must come before the size test, which reads the handle. A handle larger than
    // count needs is accepted, and with count 0 it is not looked at.
    if (count < 0 || (count > 0 && (neigs == nullptr || *neigs == nullptr ||
                                    static_cast<size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(neigs))) <
                                        static_cast<size_t>(count) * sizeof(API_Neig))))
        return acapi::kErrBadParameter;
    Database& database = GetSelectionDatabase(host_.Databases().GetCurrent());
    const std::vector<API_Neig> given(count > 0 ? *neigs : nullptr, count > 0 ? *neigs + count : nullptr);
    // Each neig is checked before the first change, so one bad guid leaves the selection
    // untouched.
    for (const API_Neig& neig : given) {
        const Element* element = host_.Elements().Find(neig.guid);
        if (element == nullptr || element->database != database.guid)
            return acapi::kErrBadParameter;
    }
    if (given.empty() && add)
        return acapi::kNoError;
    // Removing with no neigs named clears the whole selection, while adding none has already
    // returned above without a notice.
    if (given.empty()) {
        database.selection.clear();
    } else {
        for (const API_Neig& neig : given) {
            auto found = std::find_if(database.selection.begin(), database.selection.end(),
                                      [&](const SelectedElement& s) { return s.guid == neig.guid; });
            // Adding an element already selected, or removing one that is not, does nothing. With
            // A and B selected, adding B and C gives A, B, C; removing B and C then leaves A.
            if (add && found == database.selection.end())
                database.selection.push_back(SelectedElement{neig.guid, neig.neigID, neig.inIndex, neig.elemPartId});
            else if (!add && found != database.selection.end())
                database.selection.erase(found);
        }
    }
    // The module's selection is one of elements, whatever the user's was.
    database.marquee.clear();
    database.selectionKind = database.selection.empty() ? acapi::kSelectionNone : acapi::kSelectionElements;
    host_.LogDetail(std::string(add ? "add " : "remove ") + std::to_string(given.size()));
    host_.Notice("selection of " + Databases::Describe(database) + ": " + Describe(database));
    return acapi::kNoError;
}

}  // namespace sim
