// What the drawing does to elements in the host: edits and trims, deletion, the tool commands (group,
// ungroup, lock, unlock), drawing at once, linking one element to others and watching elements.
#include "framework/project/Drawing.h"
#include "framework/project/DrawingParts.h"
#include "framework/project/Element.h"
#include "framework/project/OwnedHandle.h"
#include "framework/geometry/Transformation.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/Array.h"

#include <memory>

namespace morvaine {

// Takes the element's pending transformations off one at a time until PopTransformation gives
// null, and sends each to the host through the link overload of EditElement. With none pending it
// calls no edit and still returns true. StoreParameters runs it after its parameter change has
// succeeded.
bool Drawing::EditElements(Element& element)
{
    // One working copy of the link runs through the whole loop, because each edit replaces it with
    // the link the host's answer gives, and the next edit must start from that one.
    ElementVuve link(element.GetVuve());
    link.SetHomeDrawing(this);
    while (std::unique_ptr<Transformation> transformation = element.PopTransformation())
        if (!EditElement(link, *transformation))
            return false;
    // Reached only when every edit went through; after a refusal the element keeps the link it
    // came with.
    element.SetVuve(link);
    return true;
}

bool Drawing::EditElement(Element& element, const Transformation& transformation)
{
    ElementVuve link(element.GetVuve());
    link.SetHomeDrawing(this);
    if (!EditElement(link, transformation))
        return false;
    element.SetVuve(link);
    return true;
}

// Repeats on the target the trims that the element has with its trim elements, asking the host for
// the type of each. The first refusal ends the loop, and trims already made stay.
bool Drawing::TrimElements(Element& element, const ElementVuve& target)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    ElementVuveList trimming;
    element.GetTrimElements(trimming);
    const API_Guid own = element.GetGuid().GetHostGuid();
    for (const ElementVuve* with : trimming) {
        if (with == nullptr)
            continue;
        const API_Guid other = with->GetGuid().GetHostGuid();
        uint32_t type = acapi::kTrimNone;
        if (ACAPI_Element_Trim_GetTrimType(own, other, &type) != acapi::kNoError)
            return false;
        // No trim between this pair means there is nothing to repeat, so the loop goes on and this
        // is no failure.
        if (type == acapi::kTrimNone)
            continue;
        GS::Array<API_Guid> targets;
        targets.Push(target.GetGuid().GetHostGuid());
        if (ACAPI_Element_Trim_ElementsWith(targets, other, type) != acapi::kNoError)
            return false;
    }
    return true;
}

// Edits one element and replaces the caller's link on success; on failure the link is left as it
// was.
bool Drawing::EditElement(ElementVuve& link, const Transformation& transformation)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Neig neig;
    link.GetNeig(neig, true);
    OwnedHandle<API_Neig> handle(OneRecordHandle(neig));
    if (ACAPI_Element_Edit(handle.Get(), 1, &transformation.GetHostRecord()) != acapi::kNoError)
        return false;
    // The handle is read again after the call, so the link follows the neig as the host left it.
    link = ElementVuve(handle[0], this);
    return true;
}

bool Drawing::DeleteElement(const ElementVuve& link)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Elem_Head head;
    link.GetHead(head, false);
    OwnedHandle<API_Elem_Head> handle(OneRecordHandle(head));
    return SetLastError(ACAPI_Element_Delete(handle.Get(), 1)) == acapi::kNoError;
}

bool Drawing::Group(ElementSet& set) { return RunTool(set, acapi::kToolGroup); }

bool Drawing::Ungroup(ElementSet& set) { return RunTool(set, acapi::kToolUngroup); }

bool Drawing::Lock(const ElementVuveList& links)
{
    return MakeElementDatabaseCurrent() && RunTool(links, acapi::kToolLock, nullptr);
}

bool Drawing::Lock(ElementSet& set) { return RunTool(set, acapi::kToolLock); }

bool Drawing::Unlock(const ElementVuveList& links)
{
    return MakeElementDatabaseCurrent() && RunTool(links, acapi::kToolUnlock, nullptr);
}

bool Drawing::Unlock(ElementSet& set) { return RunTool(set, acapi::kToolUnlock); }

// Works on a copy of the set's links and passes the set along to receive the heads afterwards. A
// set that gives no links counts as success, without a tool call.
bool Drawing::RunTool(ElementSet& set, uint32_t command)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    std::unique_ptr<ElementVuveList> links = set.CopyLinks();
    if (links == nullptr)
        return true;
    return RunTool(*links, command, &set);
}

// Expects the element database to be current already; the callers here see to that first. A null
// set means nobody wants the heads back.
bool Drawing::RunTool(const ElementVuveList& links, uint32_t command, ElementSet* set)
{
    OwnedHandle<API_Elem_Head> heads(links.MakeHeadHandle(false));
    const auto count = static_cast<int32_t>(links.size());
    if (SetLastError(ACAPI_Element_Tool(heads.Get(), count, command, nullptr)) != acapi::kNoError)
        return false;
    // The set takes the heads from the same handle the host worked on, and only after the command
    // succeeded.
    if (set != nullptr)
        set->TakeHeads(heads.Get(), count);
    return true;
}

bool Drawing::Query33() { return false; }

// A refusal does not stop the loop: if the second of three links is refused, the third is still
// drawn and the result is false.
bool Drawing::DrawElements(const ElementVuveList& links)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    bool drawn = true;
    for (const ElementVuve* link : links) {
        // Zeroed for each link, so a null entry sends an empty head, not leftover values.
        API_Elem_Head head{};
        if (link != nullptr)
            link->GetHead(head, false);
        if (ACAPI_Database(acapi::kDrawElement, &head) != acapi::kNoError)
            drawn = false;
    }
    return drawn;
}

// Deletes in whichever database is current, since it selects none itself; DeleteElementSet makes
// the element database current before calling it.
bool Drawing::DeleteElements(const ElementVuveList& links)
{
    OwnedHandle<API_Elem_Head> heads(links.MakeHeadHandle(false));
    return SetLastError(ACAPI_Element_Delete(heads.Get(), static_cast<int32_t>(links.size()))) == acapi::kNoError;
}

bool Drawing::DeleteElementSet(ElementSet& set)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    // A set that can give no links has nothing to delete; a deletion the host refuses is the answer.
    if (std::unique_ptr<ElementVuveList> links = set.CopyLinks())
        return DeleteElements(*links);
    return true;
}

// Tries every target even after a refusal, and returns true for an empty list. A null entry is
// passed to the host as a default Guid.
bool Drawing::VuveElements(const ElementVuve& from, const ElementVuveList& to)
{
    bool linked = true;
    for (const ElementVuve* link : to) {
        const GS::Guid target = link != nullptr ? link->GetGuid().GetHostGuid() : GS::Guid();
        if (ACAPI_ElementVuve_Vuve(from.GetGuid().GetHostGuid(), target, 0) != acapi::kNoError)
            linked = false;
    }
    return linked;
}

bool Drawing::SetObserved(const ElementVuve& link, bool observed)
{
    API_Elem_Head head;
    link.GetHead(head);
    const GSErrCode result =
        observed ? ACAPI_Element_AttachObserver(&head, acapi::kObserveEditsAndDeletions) : ACAPI_Element_DetachObserver(&head);
    return result == acapi::kNoError;
}

}  // namespace morvaine
