#include "product/AnnotationPlacement.h"

#include "product/Annotation.h"
#include "framework/element/Text.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/MemoryBlock.h"

#include <cmath>

namespace zexlink {

namespace {

// A box's extent on paper, in millimetres, at the drawing's scale.
double PaperLength(double modelLength, double scale) { return std::fabs(modelLength) * 1000.0 / scale; }

}  // namespace

AnnotationPlacement::AnnotationPlacement(const Annotation& record, morvaine::Drawing* drawing)
    : text_(record.originalDisplayTitle), recordData_(record.WriteBlock()), drawing_(drawing)
{
    if (recordData_ != nullptr)
        recordDataSize_ = recordData_->GetSize();
    if (dynamic_cast<morvaine::Layout*>(drawing) != nullptr)
        labelOffset_ = kLabelOffset / kLayoutOffsetDivisor;
}

AnnotationPlacement::~AnnotationPlacement()
{
    if (undoStep_ != 0)
        morvaine::HostEnvironment::Get().CloseUndoableSession(undoStep_);
}

uint32_t AnnotationPlacement::GetBoxAnchorIndex(uint32_t anchorCode)
{
    // The host counts its anchors from the top row down, the box from its bottom row up.
    if (anchorCode > 8)
        anchorCode = 0;
    const uint32_t column = anchorCode % 3;
    const uint32_t rowFromTop = anchorCode / 3;
    return column + 3 * (2 - rowFromTop);
}

bool AnnotationPlacement::CheckLayer(uint8_t elementType, bool& checked)
{
    if (checked)
        return true;
    if (drawing_ == nullptr)
        return false;
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    if (project == nullptr)
        return false;
    const morvaine::ElementVuve tool(morvaine::element_id(elementType, 0), drawing_, 0);
    checked = project->CheckElementLayer(tool, false);
    return checked;
}

bool AnnotationPlacement::OpenStep()
{
    if (undoStep_ != 0)
        return true;
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    String name;
    host.GetResourceString(name, kStepStrings, kPlaceAnnotationStep);
    const uint32_t step = host.OpenUndoableSession(name);
    if (step == morvaine::HostEnvironment::kUndoRefused) {
        ReportNotPlaced();
        return false;
    }
    // 0: a step of the framework is open already, and the placement works inside it.
    undoStep_ = step;
    return true;
}

bool AnnotationPlacement::AttachRecord(morvaine::Element& element)
{
    if (recordData_ == nullptr || recordDataSize_ == 0)
        return true;
    if (element.SetUserData(*recordData_, false, false, Annotation::kUserDataFlags))
        return true;
    ReportNotPlaced();
    return false;
}

void AnnotationPlacement::ReportNotPlaced()
{
    if (notPlacedShown_)
        return;
    notPlacedShown_ = true;
    String message;
    morvaine::HostEnvironment::Get().GetResourceString(message, kAlertStrings, kNotPlacedAlert);
    morvaine::ErrorAlert().Show(message);
}

bool AnnotationPlacement::PlaceText(const morvaine::MorPoint& first, const morvaine::MorPoint& second)
{
    if (!CheckLayer(static_cast<uint8_t>(morvaine::Text::kType), textLayerChecked_))
        return false;
    // A scale the host does not give would make the text's size infinite: nothing is placed, and no
    // step is opened for nothing.
    const double scale = drawing_->GetScale();
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        ReportNotPlaced();
        return false;
    }
    if (!OpenStep())
        return false;

    morvaine::Text text(text_);
    const morvaine::Cube box(first, second);
    const morvaine::MorPoint anchor = box.GetAnchorPoint(GetBoxAnchorIndex(text.GetHostRecord().text.anchor));
    text.SetReferencePoint(morvaine::MorPoint(anchor.GetX(), anchor.GetY(), 0.0));
    text.SetWidth(PaperLength(first.GetX() - second.GetX(), scale));
    text.SetHeight(PaperLength(first.GetY() - second.GetY(), scale));

    morvaine::Plan* plan = dynamic_cast<morvaine::Plan*>(drawing_);
    if (plan == nullptr)
        plan = morvaine::HostEnvironment::Get().GetPlan();
    if (plan != nullptr)
        if (const morvaine::Storey* storey = plan->GetCurrentStorey())
            text.SetStorey(*storey, true);

    // A text the host did not create gets no record: there is no element to carry it.
    if (!drawing_->StoreElement(text, false, true)) {
        ReportNotPlaced();
        return false;
    }
    return AttachRecord(text);
}

}  // namespace zexlink
