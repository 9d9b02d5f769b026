// The palette's three actions on the targets: Update, Replace and Ignore, and the question asked before
// each.
#include "product/AnnotationPalette.h"

#include "product/ActionQuery.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/Communicator.h"
#include "product/ResourceText.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/StyledString.h"
#include "framework/element/TextMemo.h"
#include "framework/project/Drawing.h"
#include "framework/project/EditManager.h"
#include "framework/project/Element.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/TreeViewControl.h"
#include "framework/runtime/WarnAlert.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/MemoryBlock.h"

#include <memory>
#include <vector>

namespace zexlink {

namespace {

// The palette's warning that some elements could not be changed.
constexpr int16_t kPaletteAlertStrings = 32523;
constexpr int16_t kActionFailedAlert = 10;
// The names of the undoable steps.
constexpr int16_t kStepStrings = 32526;
constexpr int16_t kIgnoreStep = 3;
constexpr int16_t kReplaceStep = 4;
constexpr int16_t kUpdateStep = 5;

// One action's run over its targets: the elements it makes editable, which are put back as they were
// when the run ends, the undoable step it opens at its first change and closes at its end, and whether
// any element failed.
class PaletteEdit {
public:
    explicit PaletteEdit(int16_t stepName) : stepName_(stepName) {}
    PaletteEdit(const PaletteEdit&) = delete;
    PaletteEdit& operator=(const PaletteEdit&) = delete;
    // An action that ends by an exception still puts the layers and elements back and closes its step.
    ~PaletteEdit()
    {
        try {
            End();
        } catch (...) {
        }
    }

    // Locks and hides again what was unlocked and shown (inside the step), closes the step and warns when
    // an element failed. The view stays where the action left it.
    void Finish()
    {
        End();
        if (failed_)
            morvaine::WarnAlert().Show(ResourceText(kPaletteAlertStrings, kActionFailedAlert));
    }

    // Opens the action's step unless it is open; false when the host refuses it.
    bool OpenStep()
    {
        if (stepOpen_)
            return true;
        const uint32_t step =
            morvaine::HostEnvironment::Get().OpenUndoableSession(ResourceText(kStepStrings, stepName_));
        if (step == morvaine::HostEnvironment::kUndoRefused)
            return false;
        step_ = step;
        stepOpen_ = true;
        return true;
    }
    // The element may be changed now: a locked or hidden layer in the user's workspace is unlocked or
    // shown and a locked element unlocked, each until the run ends.
    bool MakeEditable(morvaine::Element& element) { return editor_.MakeEditable(element, true, true); }
    void Fail() { failed_ = true; }

private:
    void End()
    {
        editor_.Restore(false);
        if (stepOpen_) {
            stepOpen_ = false;
            morvaine::HostEnvironment::Get().CloseUndoableSession(step_);
        }
    }

    morvaine::EditManager editor_;
    int16_t stepName_;
    uint32_t step_ = 0;
    bool stepOpen_ = false;
    bool failed_ = false;
};

// The element of the entry in the view's drawing; null when the drawing or the element is missing.
std::unique_ptr<morvaine::Element> GetEntryElement(morvaine::Drawing* drawing, const LinkedElement& entry)
{
    return drawing != nullptr ? drawing->GetElement(entry.vuve) : nullptr;
}

// Puts the text into the element's content, keeping its character styles or not, stores the element and
// then the record on it.
bool RewriteText(PaletteEdit& edit, morvaine::Drawing& drawing, morvaine::Element& element, const String& text,
                 bool keepStyles, const morvaine::MemoryBlock* record)
{
    auto* memo = dynamic_cast<morvaine::TextMemo*>(&element);
    if (memo == nullptr || record == nullptr || !edit.MakeEditable(element))
        return false;
    memo->SetContent(morvaine::StyledString(text), keepStyles);
    return drawing.StoreElement(element, false, true) &&
           element.SetUserData(*record, false, false, Annotation::kUserDataFlags);
}

}  // namespace

bool AnnotationPalette::Confirm(Action action, bool all)
{
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    if (prefs == nullptr)
        return false;
    bool* flag = nullptr;
    uint16_t message = 0;
    switch (action) {
    case Action::kUpdate:
        flag = all ? &prefs->isUpdateAllWarned : &prefs->isUpdateSelectedWarned;
        message = all ? 5 : 4;
        break;
    case Action::kReplace:
        flag = all ? &prefs->isReplaceAllWarned : &prefs->isReplaceSelectedWarned;
        message = all ? 7 : 6;
        break;
    case Action::kIgnore:
        flag = all ? &prefs->isAcceptAllWarned : &prefs->isAcceptSelectedWarned;
        message = all ? 9 : 8;
        break;
    }
    if (!*flag)
        return true;
    ActionQueryDialog query(message);
    if (query.Open(true) != ActionQueryDialog::kOK)
        return false;
    // The dialog may have let other code run: the preferences are looked up again.
    if (query.GetDontAsk()) {
        if (ZEXVuvePrefs* current = ZEXVuvePrefs::Find(); current == prefs)
            *flag = false;
    }
    return true;
}

void AnnotationPalette::MarkHandled(uint32_t treeItem)
{
    if (tree_ == nullptr)
        return;
    morvaine::TreeViewControl::iterator item = tree_->MakeIterator(treeItem, 1);
    if (!item.IsEnd())
        item->SetColor(morvaine::Colour(0.7, 0.7, 0.7));
}

bool AnnotationPalette::IsPending(const LinkedElement& entry)
{
    return entry.status == AnnotationStatus::kChanged || entry.status == AnnotationStatus::kDeleted;
}

void AnnotationPalette::UpdateTargets()
{
    std::vector<uint32_t> targets;
    bool all = false;
    if (!CollectTargets(targets, all) || !Confirm(Action::kUpdate, all))
        return;
    const WriteAcceptedScope markLeftOut(false);
    PaletteEdit edit(kUpdateStep);
    for (const uint32_t target : targets) {
        Resolved resolved;
        if (!ResolveItem(target, true, resolved))
            continue;
        // The record holds the clause's texts as the specification gave them at the merge.
        const Annotation record(*resolved.record);
        const std::unique_ptr<morvaine::MemoryBlock> block = record.WriteBlock();
        bool groupFailed = false;
        bool first = true;
        morvaine::Drawing* drawing = nullptr;
        for (LinkedElement& entry : *resolved.entries) {
            if (!IsPending(entry))
                continue;
            if (first) {
                drawing = entry.vuve.GetDrawing();
                first = false;
            }
            bool done = false;
            if (drawing != nullptr && edit.OpenStep()) {
                std::unique_ptr<morvaine::Element> element = GetEntryElement(drawing, entry);
                if (entry.status == AnnotationStatus::kDeleted) {
                    // A deletion changes the element as much as an edit does: its layer must allow it.
                    done = element != nullptr && edit.MakeEditable(*element) && drawing->DeleteElement(entry.vuve);
                } else {
                    done = element != nullptr &&
                           RewriteText(edit, *drawing, *element, record.originalDisplayTitle, true, block.get());
                }
            }
            if (done) {
                entry.status = AnnotationStatus::kCurrent;
            } else {
                groupFailed = true;
                edit.Fail();
            }
        }
        if (!groupFailed)
            MarkHandled(target);
    }
    edit.Finish();
}

void AnnotationPalette::ReplaceTargets()
{
    std::vector<uint32_t> targets;
    bool all = false;
    if (!CollectTargets(targets, all))
        return;
    Annotation replacement;
    if (!SelectAnnotation(replacement) || !Confirm(Action::kReplace, all))
        return;
    // Picking the clause and answering the question ran the host's loops: the list may be gone.
    if (list_ == nullptr)
        return;
    const WriteAcceptedScope markLeftOut(false);
    const std::unique_ptr<morvaine::MemoryBlock> block = replacement.WriteBlock();
    PaletteEdit edit(kReplaceStep);
    for (const uint32_t target : targets) {
        Resolved resolved;
        if (!ResolveItem(target, true, resolved))
            continue;
        bool groupFailed = false;
        bool first = true;
        morvaine::Drawing* drawing = nullptr;
        for (const LinkedElement& entry : *resolved.entries) {
            if (updateMode_ && !IsPending(entry))
                continue;
            if (first) {
                drawing = entry.vuve.GetDrawing();
                first = false;
            }
            std::unique_ptr<morvaine::Element> element = GetEntryElement(drawing, entry);
            const bool done = element != nullptr && edit.OpenStep() &&
                              RewriteText(edit, *drawing, *element, replacement.originalDisplayTitle, false,
                                          block.get());
            if (!done) {
                groupFailed = true;
                edit.Fail();
            }
        }
        if (!groupFailed)
            MarkHandled(target);
    }
    edit.Finish();
}

void AnnotationPalette::IgnoreTargets()
{
    std::vector<uint32_t> targets;
    bool all = false;
    if (!CollectTargets(targets, all) || !Confirm(Action::kIgnore, all))
        return;
    if (list_ == nullptr)
        return;
    // The mark is written only while this action writes its records: every other write drops it, also
    // when this one ends by an exception.
    const WriteAcceptedScope markWritten(true);
    PaletteEdit edit(kIgnoreStep);
    for (const uint32_t target : targets) {
        Resolved resolved;
        if (!ResolveItem(target, true, resolved))
            continue;
        bool groupFailed = false;
        bool first = true;
        morvaine::Drawing* drawing = nullptr;
        for (const LinkedElement& entry : *resolved.entries) {
            if (updateMode_ && !IsPending(entry))
                continue;
            if (first) {
                drawing = entry.vuve.GetDrawing();
                first = false;
            }
            bool done = false;
            std::unique_ptr<morvaine::Element> element = GetEntryElement(drawing, entry);
            Annotation stored;
            if (element != nullptr && edit.MakeEditable(*element) && stored.ReadFrom(*element)) {
                stored.isAccepted = true;
                if (edit.OpenStep()) {
                    const std::unique_ptr<morvaine::MemoryBlock> block = stored.WriteBlock();
                    done = block != nullptr &&
                           element->SetUserData(*block, false, false, Annotation::kUserDataFlags);
                }
            }
            if (!done) {
                groupFailed = true;
                edit.Fail();
            }
        }
        if (!groupFailed)
            MarkHandled(target);
    }
    edit.Finish();
}

}  // namespace zexlink
