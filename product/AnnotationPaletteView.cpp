// The palette's View button: the view of the first selected drawing item comes to the front, zoomed to
// the group's elements, which are selected.
#include "product/Annotation.h"
#include "product/AnnotationPalette.h"
#include "product/ProductResources.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Layer.h"
#include "framework/project/Plan.h"
#include "framework/project/Specification.h"
#include "framework/project/Storey.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/TreeViewControl.h"
#include "framework/runtime/WarnAlert.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace zexlink {

namespace {

// The warning that no view is selected, an item of the product's questions and warnings.
constexpr int16_t kNoDrawingSelectedAlert = 3;
// How far the zoomed box reaches beyond the elements on every side, in model units.
constexpr double kZoomMargin = 0.5;

// Whether the box's corners and its extents are finite numbers.
bool IsFiniteBox(const morvaine::Cube& box)
{
    const morvaine::MorPoint& low = box.GetMin();
    const morvaine::MorPoint& high = box.GetMax();
    for (double value : {low.GetX(), low.GetY(), high.GetX(), high.GetY(), high.GetX() - low.GetX(),
                         high.GetY() - low.GetY()}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

}  // namespace

void AnnotationPalette::ViewSelection()
{
    if (tree_ == nullptr)
        return;
    Resolved resolved;
    bool found = false;
    for (auto item = tree_->Begin(morvaine::kSelectedOnly); !item.IsEnd() && !found; ++item)
        found = ResolveItem(item->GetTreeItem(), true, resolved);
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    if (!found) {
        morvaine::WarnAlert().Show(morvaine::ResourceText(kQuestionStrings, kNoDrawingSelectedAlert));
        return;
    }

    // The entries of a group lie in one view: its drawing is looked up at the first entry taken. Nothing
    // changes in the project or the windows before an element is found to show.
    morvaine::Drawing* drawing = nullptr;
    bool first = true;
    std::unique_ptr<morvaine::Cube> box;
    morvaine::ElementVuveList links;
    std::vector<LinkedElement>& entries = *resolved.entries;
    std::vector<size_t> gone;
    for (size_t i = 0; i < entries.size(); ++i) {
        const LinkedElement& entry = entries[i];
        if (updateMode_ && !IsPending(entry))
            continue;
        if (first) {
            first = false;
            drawing = entry.vuve.GetDrawing();
        }
        // An element deleted since the palette was filled, or whose view went, is no longer there to see.
        std::unique_ptr<morvaine::Element> element = drawing != nullptr ? drawing->GetElement(entry.vuve) : nullptr;
        if (element == nullptr) {
            gone.push_back(i);
            continue;
        }
        // The user asked to see the elements: a hidden layer is shown for good.
        morvaine::Layer layer = element->GetLayer();
        if (layer.IsHidden()) {
            layer.SetHidden(false);
            if (morvaine::Specification* attributes = host.GetSpecification())
                attributes->StoreAttribute(layer);
        }
        if (std::unique_ptr<morvaine::Cube> bounds = element->GetBounds()) {
            if (box == nullptr)
                box = std::move(bounds);
            else
                box->Include(*bounds);
            links.push_back(entry.vuve.Clone());
        }
    }
    // The gone entries leave the palette, and a group left with none leaves the tree with them; the tree
    // is filled again once the view is shown, which the items resolved above no longer outlive.
    for (auto index = gone.rbegin(); index != gone.rend(); ++index)
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*index));
    if (drawing != nullptr && !links.empty() && box != nullptr)
        ShowElements(*drawing, *resolved.view, *box, links);
    if (!gone.empty())
        FillWithoutVanished();
}

void AnnotationPalette::ShowElements(morvaine::Drawing& drawing, const morvaine::DatabaseKey& view, morvaine::Cube& box,
                                     morvaine::ElementVuveList& links)
{
    if (auto* plan = dynamic_cast<morvaine::Plan*>(&drawing))
        if (const morvaine::Storey* storey = view.GetStorey())
            plan->SetCurrentStorey(*storey, true);
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    host.SetCurrentDatabase(&drawing);
    host.ChangeWindow(&drawing);
    drawing.ClearSelection();
    box.Inflate(kZoomMargin);
    // Elements that lie too far off or apart for their box to be held leave the window where it is: a
    // window that is not finite would show nothing, and the elements are selected all the same.
    if (IsFiniteBox(box))
        drawing.ZoomTo(box);
    drawing.Select(links);
    drawing.RebuildDatabase();
}

}  // namespace zexlink
