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
#include <memory>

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

    morvaine::Drawing* drawing = nullptr;
    bool first = true;
    std::unique_ptr<morvaine::Cube> box;
    morvaine::ElementVuveList links;
    for (const LinkedElement& entry : *resolved.entries) {
        if (updateMode_ && !IsPending(entry))
            continue;
        if (first) {
            first = false;
            drawing = entry.vuve.GetDrawing();
            if (drawing == nullptr)
                return;
            if (auto* plan = dynamic_cast<morvaine::Plan*>(drawing))
                if (const morvaine::Storey* storey = resolved.view->GetStorey())
                    plan->SetCurrentStorey(*storey, true);
        }
        std::unique_ptr<morvaine::Element> element = drawing->GetElement(entry.vuve);
        if (element == nullptr)
            continue;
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
    if (drawing == nullptr || links.empty() || box == nullptr)
        return;
    host.SetCurrentDatabase(drawing);
    host.ChangeWindow(drawing);
    drawing->ClearSelection();
    box->Inflate(kZoomMargin);
    // Elements that lie too far off or apart for their box to be held leave the window where it is: a
    // window that is not finite would show nothing, and the elements are selected all the same.
    if (IsFiniteBox(*box))
        drawing->ZoomTo(*box);
    drawing->Select(links);
    drawing->RebuildDatabase();
}

}  // namespace zexlink
