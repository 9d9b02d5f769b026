// What one placing command needs to put a clause into a drawing: the clause text, the record's bytes
// for the user data of every element it creates, the drawing, and the one undoable step the command
// works in. A placing tool makes one on its stack for one command; the label tool shares it.
#pragma once

#include "product/Forward.h"
#include "framework/element/Forward.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class AnnotationPlacement {
public:
    // The leader offset of labels, and the factor by which a layout, drawn at 1:50 on paper, reduces it.
    static constexpr double kLabelOffset = 1.2;
    static constexpr double kLayoutOffsetDivisor = 50.0;
    // The names of the undoable step, items of the product's step names (kStepStrings).
    static constexpr int16_t kPlaceAnnotationStep = 1;
    static constexpr int16_t kAnnotateElementStep = 2;
    // The width of a label's text when its style cannot be read, and the room added to a measured one.
    static constexpr double kUnmeasuredLabelTextWidth = 5.0;
    static constexpr double kLabelTextMargin = 1.0;
    // The alert shown once per command when an element cannot be placed (an item of the product's error
    // messages, kErrorStrings).
    static constexpr int16_t kNotPlacedAlert = 8;
    // The notice that the clause text lost characters the system code page cannot hold (an item of the
    // product's notes, kNoteStrings).
    static constexpr int16_t kCharactersReplacedNote = 13;
    // The notice shown once per command when a text or label would not stand at a finite place or size
    // (an item of the product's notes, kNoteStrings).
    static constexpr int16_t kNotFiniteNote = 18;

    // The record's clause text and its bytes (as the writing switch says now), for the drawing (which
    // the project keeps; null places nothing). No step is open and no layer checked yet.
    AnnotationPlacement(const Annotation& record, morvaine::Drawing* drawing);
    AnnotationPlacement(const AnnotationPlacement&) = delete;
    AnnotationPlacement& operator=(const AnnotationPlacement&) = delete;
    // Closes the undoable step when one was opened.
    ~AnnotationPlacement();

    // Places the clause text in the box the two points span: the text's location is the box's point
    // that the host's default anchor of texts names, its size the box's in paper millimetres at the
    // drawing's scale, its storey the floor plan's current one, and it carries the record. The first
    // placement checks the layer of new texts (which may ask the user) and opens the step. True when
    // the text was created with its record. Nothing is placed when the layer is refused; nor, with the
    // alert shown once per command, when the drawing's scale is unknown, the host opens no step, refuses
    // the text, or refuses the record on the new text (the text is then deleted again, inside the step);
    // nor, with the notice shown once per command, when the points lie so far off or apart that the
    // text's place or size is not finite. A text placed with '?' for characters the system code page cannot hold is told
    // once per command.
    bool PlaceText(const morvaine::MorPoint& first, const morvaine::MorPoint& second);

    // Places the clause text as a text label whose leader begins at the point and runs the label offset
    // to the right, its middle point half way. With an element, the label takes the element's storey,
    // is observed with its record, and the element links to it and is observed, so that the label
    // follows it; without one, the label is free, on the floor plan's current storey. The first label
    // checks the layer of new labels (which may ask the user), opens the step "Annotate Element" and
    // measures the text width that every label of the placement takes. True when the label was created
    // with its record, and tied to its element when it has one. Nothing is placed when the layer is
    // refused; nor, with the alert shown once per command, when the host opens no step or refuses the
    // label (which then gets no record, link or observer); nor, with the notice shown once per command,
    // when the point lies so far off that the label's leader would not be finite. A label whose record
    // the host refuses, or that the host will not link to its element or whose element it will not
    // observe, would be one that Find, Update and Review never see or one that does not follow its
    // element: it is deleted again, inside the step, with the alert. A label placed with '?' for
    // characters the system code page cannot hold is told once per command.
    bool PlaceLabel(const morvaine::MorPoint& point, morvaine::Element* element);
    // The width of the label's text: the text set in one line in the label's text style, plus the
    // margin; the fallback width when the label gives no style.
    static double MeasureLabelText(const morvaine::Label& label, const morvaine::String& text);

    // ---- What the placing tools share ----
    // Where the check of one kind's layer stands in this placement.
    enum class LayerCheck : uint8_t { kNotAsked, kPassed, kRefused };
    // Checks, once per placement and kind, that new elements of the kind can be made on the layer their
    // tool gives them in the drawing; the first check talks to the user, and its answer, passed or
    // refused (a Cancel among them), holds for the rest of the placement.
    bool CheckLayer(uint8_t elementType, LayerCheck& check);
    // Opens the command's step, named by the item of the step names, unless it is open. False, with the
    // alert shown, when the host refuses.
    bool OpenStep(int16_t nameItem = kPlaceAnnotationStep);
    // Stores the record on an element the command created, observing the element when asked. True when
    // there is no record to store or the host took it; false, with the alert shown, when it refused.
    bool AttachRecord(morvaine::Element& element, bool observe = false);
    // Shows the alert that an annotation could not be placed, the first time in the command only.
    void ReportNotPlaced();
    // Tells the user that an annotation could not be placed at the points given, the first time in the
    // command only.
    void ReportNotFinite();
    // Tells the user, the first time in the command only, that the clause text was placed with '?' for
    // characters the system code page cannot hold; nothing when the record's texts came whole.
    void ReportCharactersReplaced();
    // The notice itself, for the tools that rewrite texts without a placement.
    static void ShowCharactersReplaced();

    const morvaine::String& GetText() const { return text_; }
    double GetLabelTextWidth() const { return labelTextWidth_; }
    void SetLabelTextWidth(double width) { labelTextWidth_ = width; }
    double GetLabelOffset() const { return labelOffset_; }
    // The record's bytes; null when the record could not be written.
    const morvaine::MemoryBlock* GetRecordData() const { return recordData_.get(); }
    uint32_t GetRecordDataSize() const { return recordDataSize_; }
    morvaine::Drawing* GetDrawing() const { return drawing_; }
    // The number of the step this placement opened; 0 while it opened none, or while it works inside a
    // step of the framework's.
    uint32_t GetUndoStep() const { return undoStep_; }
    // The command's changes may be made now: its step is open, or a step of the framework's was.
    bool IsStepOpen() const { return stepOpen_; }
    bool IsLabelLayerChecked() const { return labelLayer_ == LayerCheck::kPassed; }
    bool IsTextLayerChecked() const { return textLayer_ == LayerCheck::kPassed; }
    // The user refused the layer of new labels (or it could not be checked): no label of this placement
    // can be made.
    bool IsLabelLayerRefused() const { return labelLayer_ == LayerCheck::kRefused; }
    // The host's anchor code of new texts that the anchor point of a box corresponds to: the box's
    // anchor index, row by row from its minimum corner, for the host's codes that run row by row from
    // the top left; any code beyond them takes the top left.
    static uint32_t GetBoxAnchorIndex(uint32_t anchorCode);

private:
    // Links the element to the label and observes the element, so that the label follows it. False,
    // with the alert shown and no link left, when the host refuses either.
    bool TieToElement(morvaine::Label& label, morvaine::Element& element);

    morvaine::String text_;
    double labelTextWidth_ = 0.0;
    double labelOffset_ = kLabelOffset;
    std::unique_ptr<morvaine::MemoryBlock> recordData_;
    uint32_t recordDataSize_ = 0;
    morvaine::Drawing* drawing_ = nullptr;
    uint32_t undoStep_ = 0;
    bool stepOpen_ = false;
    LayerCheck labelLayer_ = LayerCheck::kNotAsked;
    LayerCheck textLayer_ = LayerCheck::kNotAsked;
    bool notPlacedShown_ = false;
    bool notFiniteShown_ = false;
    bool charactersReplaced_ = false;
    bool replacedShown_ = false;
};

}  // namespace zexlink
