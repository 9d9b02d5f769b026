#include "product/AnnotationPlacement.h"

#include "product/Annotation.h"
#include "product/ProductResources.h"
#include "framework/element/Label.h"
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
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/MemoryBlock.h"

#include <cmath>
#include <initializer_list>

namespace zexlink {

using morvaine::String;

namespace {

// A box's extent on paper, in millimetres, at the drawing's scale.
double PaperLength(double modelLength, double scale) { return std::fabs(modelLength) * 1000.0 / scale; }

// Whether every number is finite: a text or label placed from points far off would stand nowhere.
bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// A label text width this close to 0 is one not measured yet.
constexpr double kUnsetWidthTolerance = 1e-5;

// The floor plan's current storey: the drawing's when it is the floor plan, else the project's plan's.
const morvaine::Storey* CurrentPlanStorey(morvaine::Drawing* drawing)
{
    morvaine::Plan* plan = dynamic_cast<morvaine::Plan*>(drawing);
    if (plan == nullptr)
        plan = morvaine::HostEnvironment::Get().GetPlan();
    return plan != nullptr ? plan->GetCurrentStorey() : nullptr;
}

}  // namespace

AnnotationPlacement::AnnotationPlacement(const Annotation& record, morvaine::Drawing* drawing)
    : text_(record.originalDisplayTitle),
      recordData_(record.WriteBlock()),
      drawing_(drawing),
      charactersReplaced_(record.charactersReplaced)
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

bool AnnotationPlacement::CheckLayer(uint8_t elementType, LayerCheck& check)
{
    // A user who cancelled is not asked again for every element the command goes on to.
    if (check != LayerCheck::kNotAsked)
        return check == LayerCheck::kPassed;
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    bool passed = false;
    if (drawing_ != nullptr && project != nullptr)
        passed = project->CheckElementLayer(morvaine::ElementVuve(morvaine::element_id(elementType, 0), drawing_, 0),
                                            false);
    check = passed ? LayerCheck::kPassed : LayerCheck::kRefused;
    return passed;
}

bool AnnotationPlacement::OpenStep(int16_t nameItem)
{
    if (stepOpen_)
        return true;
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    const uint32_t step = host.OpenUndoableSession(morvaine::ResourceText(kStepStrings, nameItem));
    if (step == morvaine::HostEnvironment::kUndoRefused) {
        ReportNotPlaced();
        return false;
    }
    // 0: a step of the framework is open already, and the placement works inside it.
    undoStep_ = step;
    stepOpen_ = true;
    return true;
}

bool AnnotationPlacement::AttachRecord(morvaine::Element& element, bool observe)
{
    if (recordData_ == nullptr || recordDataSize_ == 0)
        return true;
    if (element.SetUserData(*recordData_, false, observe, Annotation::kUserDataFlags))
        return true;
    ReportNotPlaced();
    return false;
}

void AnnotationPlacement::ReportNotPlaced()
{
    if (notPlacedShown_)
        return;
    notPlacedShown_ = true;
    morvaine::ErrorAlert().Show(morvaine::ResourceText(kErrorStrings, kNotPlacedAlert));
}

void AnnotationPlacement::ReportNotFinite()
{
    if (notFiniteShown_)
        return;
    notFiniteShown_ = true;
    morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kNotFiniteNote));
}

void AnnotationPlacement::ReportCharactersReplaced()
{
    if (!charactersReplaced_ || replacedShown_)
        return;
    replacedShown_ = true;
    ShowCharactersReplaced();
}

void AnnotationPlacement::ShowCharactersReplaced()
{
    morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kCharactersReplacedNote));
}

bool AnnotationPlacement::PlaceText(const morvaine::MorPoint& first, const morvaine::MorPoint& second)
{
    if (!CheckLayer(static_cast<uint8_t>(morvaine::Text::kType), textLayer_))
        return false;
    // A scale the host does not give would make the text's size infinite: nothing is placed, and no
    // step is opened for nothing.
    const double scale = drawing_->GetScale();
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        ReportNotPlaced();
        return false;
    }

    morvaine::Text text(text_);
    const morvaine::Cube box(first, second);
    const morvaine::MorPoint anchor = box.GetAnchorPoint(GetBoxAnchorIndex(text.GetHostRecord().text.anchor));
    const double width = PaperLength(first.GetX() - second.GetX(), scale);
    const double height = PaperLength(first.GetY() - second.GetY(), scale);
    // Points this far apart or this far off give a box no number can hold: nothing is stored, and no step
    // is opened for nothing.
    if (!AllFinite({anchor.GetX(), anchor.GetY(), width, height})) {
        ReportNotFinite();
        return false;
    }
    if (!OpenStep())
        return false;
    text.SetReferencePoint(morvaine::MorPoint(anchor.GetX(), anchor.GetY(), 0.0));
    text.SetWidth(width);
    text.SetHeight(height);

    if (const morvaine::Storey* storey = CurrentPlanStorey(drawing_))
        text.SetStorey(*storey, true);

    // A text the host did not create gets no record: there is no element to carry it.
    if (!drawing_->StoreElement(text, false, true)) {
        ReportNotPlaced();
        return false;
    }
    // A text without its record is one that Find, Update and Review never see.
    if (!AttachRecord(text)) {
        drawing_->DeleteElement(text.GetVuve());
        return false;
    }
    ReportCharactersReplaced();
    return true;
}

double AnnotationPlacement::MeasureLabelText(const morvaine::Label& label, const String& text)
{
    const std::unique_ptr<morvaine::TextStyle> style = label.GetLabelTextStyle(1);
    if (style == nullptr)
        return kUnmeasuredLabelTextWidth;
    return morvaine::GetLineLength(text, *style, 0) + kLabelTextMargin;
}

bool AnnotationPlacement::PlaceLabel(const morvaine::MorPoint& point, morvaine::Element* element)
{
    if (!CheckLayer(morvaine::Label::kType, labelLayer_))
        return false;

    morvaine::Label label(text_);
    label.SetLabelClass(morvaine::Label::kTextClass);
    if (std::fabs(labelTextWidth_) < kUnsetWidthTolerance)
        labelTextWidth_ = MeasureLabelText(label, text_);
    const double x = point.GetX();
    const double y = point.GetY();
    // The point comes from a click or from the middle of an element's box, which may lie too far off for
    // the label's leader to be held: nothing is stored, and no step is opened for nothing.
    if (!AllFinite({x, y, x + labelOffset_})) {
        ReportNotFinite();
        return false;
    }
    if (!OpenStep(kAnnotateElementStep))
        return false;
    label.SetReferencePoint(morvaine::MorPoint(x, y, 0.0));
    label.SetMiddlePoint(morvaine::MorPoint(x + labelOffset_ * 0.5, y, 0.0));
    label.SetEndPoint(morvaine::MorPoint(x + labelOffset_, y, 0.0));
    label.SetTextWidth(labelTextWidth_);

    const morvaine::Storey* storey = element != nullptr ? element->GetStorey(true) : CurrentPlanStorey(drawing_);
    if (storey != nullptr)
        label.SetStorey(*storey, true);

    // A label the host did not create has no Guid: a record, a link or an observer would go nowhere.
    if (!drawing_->StoreElement(label, false, true)) {
        ReportNotPlaced();
        return false;
    }
    // A label without its record is one that Find, Update and Review never see, and one its element
    // does not link to, or that is not told of its element's changes, does not follow it.
    if (!AttachRecord(label, element != nullptr) || (element != nullptr && !TieToElement(label, *element))) {
        drawing_->DeleteElement(label.GetVuve());
        return false;
    }
    ReportCharactersReplaced();
    return true;
}

bool AnnotationPlacement::TieToElement(morvaine::Label& label, morvaine::Element& element)
{
    if (!element.Rara(label.GetVuve(), 0)) {
        ReportNotPlaced();
        return false;
    }
    if (!element.SetObserved(true)) {
        element.Unlink(label.GetVuve());
        ReportNotPlaced();
        return false;
    }
    return true;
}

}  // namespace zexlink
