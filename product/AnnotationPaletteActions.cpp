// The palette's three actions on the targets: Update, Replace and Ignore, and the question asked before
// each.
#include "product/ActionQuery.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/AnnotationPlacement.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductResources.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/StyledString.h"
#include "framework/element/TextMemo.h"
#include "framework/project/Drawing.h"
#include "framework/project/EditManager.h"
#include "framework/project/Element.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/TreeViewControl.h"
#include "framework/runtime/WarnAlert.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/MemoryBlock.h"

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zexlink {

using morvaine::String;

namespace {

// The names of the undoable steps of Ignore and Replace (Update's is kUpdateStep).
constexpr int16_t kIgnoreStep = 3;
constexpr int16_t kReplaceStep = 4;

// One action's run over its targets: the elements it makes editable, which are put back as they were
// when the run ends, and the undoable step it opens at its first change and closes at its end.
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
    // an element failed (allDone false). The view stays where the action left it.
    void Finish(bool allDone)
    {
        End();
        if (!allDone)
            morvaine::WarnAlert().Show(morvaine::ResourceText(kQuestionStrings, kFailedToUpdateWarning));
    }

    // Opens the action's step unless it is open; false when the host refuses it.
    bool OpenStep()
    {
        if (stepOpen_)
            return true;
        const uint32_t step =
            morvaine::HostEnvironment::Get().OpenUndoableSession(morvaine::ResourceText(kStepStrings, stepName_));
        if (step == morvaine::HostEnvironment::kUndoRefused)
            return false;
        step_ = step;
        stepOpen_ = true;
        return true;
    }
    // The element may be changed now: a locked or hidden layer in the user's workspace is unlocked or
    // shown and a locked element unlocked, each until the run ends.
    bool MakeEditable(morvaine::Element& element) { return editor_.MakeEditable(element, true, true); }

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
};

// The grey of a drawing item whose group was handled in this showing of the palette.
const morvaine::Colour kHandledColour(0.7, 0.7, 0.7);

// Whether the tree item shows the handled grey. The tree keeps 16-bit components, so those are compared.
bool IsHandledColour(const morvaine::Colour& colour)
{
    const auto components = [](const morvaine::Colour& of) {
        std::array<uint16_t, 3> values{};
        of.GetComponents16(values[0], values[1], values[2]);
        return values;
    };
    return components(colour) == components(kHandledColour);
}

// Puts the text into the element's content, keeping its character styles or not, stores the element and
// then the record on it. False, with nothing stored, when the styles to keep cannot be read.
bool RewriteText(PaletteEdit& edit, morvaine::Drawing& drawing, morvaine::Element& element, const String& text,
                 bool keepStyles, const morvaine::MemoryBlock* record)
{
    auto* memo = dynamic_cast<morvaine::TextMemo*>(&element);
    if (memo == nullptr || record == nullptr || !edit.MakeEditable(element))
        return false;
    // Styles to keep that cannot be read leave the element as it is: its record must not go onto a text
    // that still shows the former words.
    if (!memo->SetContent(morvaine::StyledString(text), keepStyles))
        return false;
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
        item->SetColor(kHandledColour);
}

bool AnnotationPalette::IsPending(const LinkedElement& entry)
{
    return entry.status == AnnotationStatus::kChanged || entry.status == AnnotationStatus::kDeleted;
}

bool AnnotationPalette::ActOnTargets(const std::vector<uint32_t>& targets, bool pendingOnly, const EntryAction& act,
                                     bool& vanished)
{
    bool allDone = true;
    for (const uint32_t target : targets) {
        Resolved resolved;
        if (!ResolveItem(target, true, resolved))
            continue;
        // The entries of a group lie in one view: its drawing is looked up at the first entry taken.
        std::vector<LinkedElement>& entries = *resolved.entries;
        std::vector<size_t> gone;
        bool groupDone = true;
        bool first = true;
        morvaine::Drawing* drawing = nullptr;
        for (size_t i = 0; i < entries.size(); ++i) {
            LinkedElement& entry = entries[i];
            if (pendingOnly && !IsPending(entry))
                continue;
            if (first) {
                drawing = entry.vuve.GetDrawing();
                first = false;
            }
            // An element deleted since the list was made, or whose view went, has nothing left to change:
            // it is no failure of the person's workspace.
            std::unique_ptr<morvaine::Element> element = drawing != nullptr ? drawing->GetElement(entry.vuve) : nullptr;
            if (element == nullptr) {
                gone.push_back(i);
                continue;
            }
            if (!act(*resolved.record, entry, *drawing, *element))
                groupDone = false;
        }
        for (auto index = gone.rbegin(); index != gone.rend(); ++index)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*index));
        if (!gone.empty())
            vanished = true;
        if (groupDone)
            MarkHandled(target);
        else
            allDone = false;
    }
    return allDone;
}

void AnnotationPalette::FillWithoutVanished()
{
    if (list_ == nullptr || tree_ == nullptr)
        return;
    // The grey groups by their annotation's place in the list and their view, both of which the tree
    // loses when it is filled again.
    std::set<std::pair<size_t, morvaine::DatabaseKey>> handled;
    const morvaine::TreeViewControl::iterator top = tree_->Begin(0);
    if (!top.IsEnd()) {
        for (auto annotation = top->BeginChildren(); !annotation.IsEnd(); ++annotation) {
            for (auto group = annotation->BeginChildren(); !group.IsEnd(); ++group) {
                Resolved resolved;
                if (IsHandledColour(group->GetColor()) && ResolveItem(group->GetTreeItem(), true, resolved))
                    handled.emplace(static_cast<size_t>(resolved.record - list_->data()), *resolved.view);
            }
        }
    }

    // Views without elements leave their annotation, and annotations without views the list.
    std::vector<size_t> placeBefore;
    size_t kept = 0;
    for (size_t i = 0; i < list_->size(); ++i) {
        Annotation::VuveMap& links = (*list_)[i].GetLinks();
        std::erase_if(links, [](const auto& group) { return group.second.empty(); });
        if (links.empty())
            continue;
        if (kept != i)
            (*list_)[kept] = std::move((*list_)[i]);
        placeBefore.push_back(i);
        ++kept;
    }
    list_->resize(kept);

    Fill();
    UpdateButtons();
    if (handled.empty())
        return;
    const morvaine::TreeViewControl::iterator newTop = tree_->Begin(0);
    if (newTop.IsEnd())
        return;
    for (auto annotation = newTop->BeginChildren(); !annotation.IsEnd(); ++annotation) {
        for (auto group = annotation->BeginChildren(); !group.IsEnd(); ++group) {
            Resolved resolved;
            if (!ResolveItem(group->GetTreeItem(), true, resolved))
                continue;
            const size_t place = placeBefore[static_cast<size_t>(resolved.record - list_->data())];
            if (handled.count({place, *resolved.view}) != 0)
                group->SetColor(kHandledColour);
        }
    }
}

void AnnotationPalette::UpdateTargets()
{
    std::vector<uint32_t> targets;
    bool all = false;
    if (!CollectTargets(targets, all) || !Confirm(Action::kUpdate, all))
        return;
    const WriteAcceptedScope markLeftOut(false);
    // The action reads and writes the elements of every view of the targets: the next tool works where
    // the person was. The database comes back after the layers and elements are put back.
    const CurrentDatabaseKeeper database;
    PaletteEdit edit(kUpdateStep);
    bool vanished = false;
    bool replaced = false;
    const bool done = ActOnTargets(
        targets, true,
        [&edit, &replaced](const Annotation& record, LinkedElement& entry, morvaine::Drawing& drawing,
                           morvaine::Element& element) {
            if (!edit.OpenStep())
                return false;
            bool updated = false;
            if (entry.status == AnnotationStatus::kDeleted) {
                // A deletion changes the element as much as an edit does: its layer must allow it.
                updated = edit.MakeEditable(element) && drawing.DeleteElement(entry.vuve);
            } else {
                // The record holds the clause's texts as the specification gave them at the merge.
                const std::unique_ptr<morvaine::MemoryBlock> block = record.WriteBlock();
                updated = RewriteText(edit, drawing, element, record.originalDisplayTitle, true, block.get());
                replaced = replaced || (updated && record.charactersReplaced);
            }
            if (updated)
                entry.status = AnnotationStatus::kCurrent;
            return updated;
        },
        vanished);
    edit.Finish(done);
    if (replaced)
        AnnotationPlacement::ShowCharactersReplaced();
    if (vanished)
        FillWithoutVanished();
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
    const CurrentDatabaseKeeper database;
    PaletteEdit edit(kReplaceStep);
    bool vanished = false;
    bool rewritten = false;
    const bool done = ActOnTargets(
        targets, updateMode_,
        [&](const Annotation&, LinkedElement&, morvaine::Drawing& drawing, morvaine::Element& element) {
            const bool changed =
                edit.OpenStep() &&
                RewriteText(edit, drawing, element, replacement.originalDisplayTitle, false, block.get());
            rewritten = rewritten || changed;
            return changed;
        },
        vanished);
    edit.Finish(done);
    if (rewritten && replacement.charactersReplaced)
        AnnotationPlacement::ShowCharactersReplaced();
    if (vanished)
        FillWithoutVanished();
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
    const CurrentDatabaseKeeper database;
    PaletteEdit edit(kIgnoreStep);
    bool vanished = false;
    const bool done = ActOnTargets(
        targets, updateMode_,
        [&edit](const Annotation&, LinkedElement&, morvaine::Drawing&, morvaine::Element& element) {
            // The step opens first, so that a layer unlocked for the element and locked again afterwards
            // lies inside it, as the change does.
            Annotation stored;
            if (!edit.OpenStep() || !stored.ReadFrom(element) || !edit.MakeEditable(element))
                return false;
            stored.isAccepted = true;
            const std::unique_ptr<morvaine::MemoryBlock> block = stored.WriteBlock();
            return block != nullptr && element.SetUserData(*block, false, false, Annotation::kUserDataFlags);
        },
        vanished);
    edit.Finish(done);
    if (vanished)
        FillWithoutVanished();
}

}  // namespace zexlink
