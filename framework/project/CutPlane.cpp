#include "framework/project/CutPlane.h"

#include "framework/project/CutPlaneReference.h"
#include "framework/project/Element.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "host/acapi/Element.h"

#include <vector>

namespace morvaine {
namespace {

// Every search of a cut-plane view judges section elements by the model elements they stand for.
constexpr uint32_t kCutPlaneSearchFlags = 0;

// Takes the markers that open the view of a database Guid.
class IsCutPlaneRef : public Drawing::Filter {
public:
    IsCutPlaneRef(element_id markerID, const Guid& databaseGuid)
        : Filter(kCutPlaneSearchFlags, markerID, false, true, false), databaseGuid_(databaseGuid)
    {
    }
    Filter* Clone() const override { return new IsCutPlaneRef(*this); }
    bool Accept(Element& element) override
    {
        const auto* marker = dynamic_cast<const CutPlaneReference*>(&element);
        return marker != nullptr && marker->GetReferencedDatabaseGuid() == databaseGuid_;
    }

private:
    Guid databaseGuid_;
};

// Takes the elements of one Guid: in a cut-plane view, the model element a section element shows.
class IsElementProxy : public Drawing::Filter {
public:
    explicit IsElementProxy(const ElementVuve& target)
        : Filter(kCutPlaneSearchFlags, element_id(), false, true, false), target_(target)
    {
    }
    Filter* Clone() const override { return new IsElementProxy(*this); }
    bool Accept(Element& element) override { return element.GetVuve().GetGuid() == target_.GetGuid(); }

private:
    ElementVuve target_;
};

}  // namespace

CutPlane::CutPlane(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

CutPlane::~CutPlane() = default;

std::unique_ptr<Element> CutPlane::GetElement(const ElementVuve& link)
{
    Drawing* home = link.GetDrawing();
    // A home that is this view itself reads the link as any drawing does (asking it again would not end).
    if (home != nullptr && home != this && link.GetViewDrawing() == this)
        return home->GetElement(link);
    return Drawing::GetElement(link);
}

ElementVuve CutPlane::FindProxy(const ElementVuve& link)
{
    iterator element;
    GetElements(element, false, IsElementProxy(link));
    return element != iterator() ? element->GetVuve() : ElementVuve();
}

std::unique_ptr<CutPlaneReference> CutPlane::FindReference()
{
    Project* project = GetProject();
    Drawing* plan = project != nullptr ? project->GetPlanDrawing() : nullptr;
    if (plan == nullptr)
        return nullptr;
    iterator element;
    plan->GetElements(element, false, IsCutPlaneRef(GetMarkerElementID(), GetDatabaseGuid()));
    if (element == iterator())
        return nullptr;
    // The filter took only markers; the iterator hands this one over as it steps past it.
    std::unique_ptr<CutPlaneReference> marker(dynamic_cast<CutPlaneReference*>(element.Get()));
    if (marker != nullptr)
        element.Advance(false);
    return marker;
}

uint32_t CutPlane::FindElements(const ElementVuveList& wanted, ElementVuveList& found)
{
    const uint32_t count = wanted.size();
    uint32_t appended = 0;
    std::vector<bool> matched(count, false);
    iterator element;
    GetElements(element, false, Filter(kCutPlaneSearchFlags, element_id(), false, true, false));
    for (; element != iterator() && appended < count; ++element) {
        const ElementVuve& seen = element->GetVuve();
        for (uint32_t index = 0; index < count; ++index) {
            const ElementVuve* link = wanted[index];
            if (matched[index] || link == nullptr || link->GetGuid() != seen.GetGuid())
                continue;
            matched[index] = true;
            found.push_back(seen.Clone());
            ++appended;
        }
    }
    return appended;
}

bool CutPlane::RetargetVuve(ElementVuve& link) { return RetargetToSectionElement(link); }

ElementVuve CutPlane::CopyVuveWithType(const ElementVuve& link, const Filter&) { return CopyAsModelElement(*this, link); }

bool CutPlane::RetargetToSectionElement(ElementVuve& link)
{
    if (link.GetElementID().GetType() == acapi::kSectionElementType)
        return false;
    link.SetElementID(element_id(static_cast<uint8_t>(acapi::kSectionElementType), 0));
    link.ClearNeigID();
    return true;
}

ElementVuve CutPlane::CopyAsModelElement(Drawing& view, const ElementVuve& link)
{
    ElementVuve copy(link);
    if (link.GetViewDrawing() == &view && !link.GetOwnerID().IsNull() && link.GetOwnerGuid().IsValid()) {
        copy.SetElementID(link.GetOwnerID());
        copy.SetHomeDrawing(&view);
    }
    return copy;
}

}  // namespace morvaine
