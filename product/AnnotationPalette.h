// The annotation palette: the modeless palette that shows what Find and Update found. A tree lists the
// project on top, one item per annotation (its clause text and status) and under each annotation one item
// per view that holds its elements, with the number of those elements. Its buttons act on the selected
// items, or on every item when nothing or only the top item is selected: View zooms to and selects an
// annotation's elements in one view, Update brings changed texts in line with the specification and
// deletes those whose clause is gone, Replace puts another clause on them and Ignore marks them so that
// they no longer count as different.
//
// One palette exists for the add-on's life. The tool that makes it first (GetInstance) hands it to the
// add-on's tool list, which owns it through its Subscriber part and deletes it with the other tools.
//
//   AnnotationPalette* palette = AnnotationPalette::GetInstance();
//   palette->Show(std::move(list), updateMode);   // the palette owns the list from now on
//   palette->Open(true);                          // or palette->Hide()
#pragma once

#include "product/Forward.h"
#include "framework/project/Forward.h"
#include "framework/runtime/ActionSubscriber.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/ResizeSubscriber.h"
#include "framework/runtime/Subscriber.h"
#include "framework/geometry/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zexlink {

class AnnotationPalette : public morvaine::Dialog, public virtual morvaine::Subscriber {
public:
    // The dialog's items (kPaletteDialog).
    static constexpr uint16_t kHeadingItem = 1;
    static constexpr uint16_t kViewItem = 2;
    static constexpr uint16_t kUpdateItem = 3;
    static constexpr uint16_t kReplaceItem = 4;
    static constexpr uint16_t kIgnoreItem = 5;
    static constexpr uint16_t kCloseItem = 6;
    static constexpr uint16_t kTreeItem = 7;

    // The palette's size limits and its layout: the tree fills the palette but for a margin on the right
    // and the buttons' strip below it; the height keeps whole rows of the tree.
    static constexpr int32_t kMaximumWidth = 837;
    static constexpr int32_t kMinimumWidth = 470;
    static constexpr int32_t kMinimumHeight = 202;
    static constexpr int32_t kTreeRightMargin = 7;
    static constexpr int32_t kButtonStrip = 51;
    static constexpr int32_t kRowHeight = 17;
    static constexpr int32_t kButtonBottomGap = 24;

    // The palette's resizes: keeps the width and height within the layout's steps and moves the tree
    // and the buttons along.
    class ResizePalette : public morvaine::ResizeSubscriber {
    public:
        bool Handle(morvaine::ResizeEvent& event) override;
    };
    // View: switches to the view of the first selected drawing item, zooms to its elements and selects
    // them.
    class ZoomAnnotation : public morvaine::ActionSubscriber {
    public:
        bool Handle(morvaine::ActionEvent& event) override;
    };
    // Update: deletes the elements of clauses gone from the specification and rewrites changed texts with
    // the clause's text, keeping their character styles.
    class UpdateAnnotation : public morvaine::ActionSubscriber {
    public:
        bool Handle(morvaine::ActionEvent& event) override;
    };
    // Replace: puts a clause the user picks on the targets' texts, without their character styles.
    class ReplaceAnnotation : public morvaine::ActionSubscriber {
    public:
        bool Handle(morvaine::ActionEvent& event) override;
    };
    // Ignore: marks the targets' records as accepted, so that later comparisons pass them by.
    class IgnoreAnnotation : public morvaine::ActionSubscriber {
    public:
        bool Handle(morvaine::ActionEvent& event) override;
    };
    // The project notifications after which the shown list no longer fits the project: a new, opened or
    // closed project, quitting and changes received from a shared project. Subscribed with the add-on.
    class DataReset : public morvaine::ProjectSubscriber {
    public:
        explicit DataReset(AnnotationPalette& palette) : palette_(palette) {}
        // Empties the list (and the tree of a visible palette, which is hidden then); false, so that the
        // other subscribers hear of the notification too.
        bool Handle(morvaine::ProjectEvent& event) override;

    private:
        AnnotationPalette& palette_;
    };
    // The tree's selection decides which buttons are enabled.
    class ChangeSelection : public morvaine::ItemSubscriber {
    public:
        bool Handle(morvaine::ItemEvent& event) override;
    };

    // What a tree item stands for: the record of an annotation item, and for a drawing item also its view
    // and that view's elements. Valid until the shown list changes.
    struct Resolved {
        Annotation* record = nullptr;
        const morvaine::DatabaseKey* view = nullptr;
        std::vector<LinkedElement>* entries = nullptr;
    };

    // The palette, made (closed, without a list, in update mode) on first use.
    static AnnotationPalette* GetInstance();
    // Leaves the add-on's subscribers, deletes the shown list, closes the dialog and forgets the instance.
    ~AnnotationPalette() override;

    // ---- Subscriber: the key ('ZEXL', 0); the palette takes no event ----
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    bool Receive(morvaine::Event& event) override;

    // ---- Dialog ----
    // Makes the tree and the buttons, sets the minimum size, subscribes the handlers, fills the tree and
    // disables View, Replace and Ignore.
    void OnInitialize() override;
    // The controls go with the dialog.
    void OnClose() override;

    // Deletes the list shown before and shows this one (null: none) in the mode given (true: update
    // mode, only what differs; false: find mode, everything); the tree of an open palette, shown or
    // hidden, is filled again. Opening and hiding the palette are the caller's.
    void Show(std::unique_ptr<AnnotationList> list, bool updateMode);
    // The shown list; null when none.
    AnnotationList* GetList() const { return list_.get(); }
    bool IsUpdateMode() const { return updateMode_; }
    // Empties the shown list; an open palette's tree is filled again (the top item alone) and a visible
    // palette hidden.
    void ResetList();

    // Builds the tree from the shown list and the display mode; nothing without a tree.
    void Fill();
    // What the tree item stands for. The top item resolves to nothing, and so does an annotation item when
    // a drawing item is required. True when the record (and, for a drawing item, its view) was found.
    bool ResolveItem(uint32_t treeItem, bool drawingRequired, Resolved& resolved) const;
    // The drawing items the buttons act on, in tree order: the selected ones and those of selected
    // annotation items, or all of them when nothing or only the top item is selected (all is then set).
    // Whether any drawing item was taken.
    bool CollectTargets(std::vector<uint32_t>& items, bool& all) const;

    // The controls; null while the dialog is closed.
    morvaine::TreeViewControl* GetTree() const { return tree_; }
    morvaine::Button* GetButton(uint16_t item) const;

private:
    AnnotationPalette();

    // The handlers' common start: the palette of an event from the item given, with a list shown; null
    // otherwise.
    static AnnotationPalette* FindForEvent(morvaine::InterfaceEvent& event, uint16_t item);
    // The tree's top item text: the project file's name, or an untitled project's name.
    static morvaine::String GetProjectTitle();
    // Fits the palette's size to the layout and moves the controls along: a height between whole rows
    // goes down to the last whole row, or up to the first not below the minimum height.
    void FitLayout();
    // Enables the buttons as the tree's selection says.
    void UpdateButtons();
    // Zooms to the elements of the first selected drawing item. Entries whose element is gone leave the
    // palette, which is filled again; with none left to show, the storey and the windows stay as they are.
    void ViewSelection();
    // Brings the drawing to the front on the view's storey, zoomed to the box grown by the margin (when
    // it stays finite), with the elements selected.
    void ShowElements(morvaine::Drawing& drawing, const morvaine::DatabaseKey& view, morvaine::Cube& box,
                      morvaine::ElementVuveList& links);
    // The three actions on the targets (UpdateTargets also deletes the elements of removed clauses).
    void UpdateTargets();
    void ReplaceTargets();
    void IgnoreTargets();
    // The three actions, for the question asked before each.
    enum class Action { kUpdate, kReplace, kIgnore };
    // Whether an action may run: asks with the action query when the project's preferences ask so,
    // clearing the flag when the user says not to ask again. False without preferences.
    static bool Confirm(Action action, bool all);
    // Colours a drawing item grey: its group was handled in this showing.
    void MarkHandled(uint32_t treeItem);
    // Whether the entry differs from the specification: what Update acts on, and what the other buttons
    // take in update mode.
    static bool IsPending(const LinkedElement& entry);
    // An action on one entry of a target's group, with the record, the drawing of the group's view and
    // the entry's element; true when the entry was done.
    using EntryAction = std::function<bool(const Annotation& record, LinkedElement& entry, morvaine::Drawing& drawing,
                                           morvaine::Element& element)>;
    // Hands the action every entry of the targets' groups (only those that differ when pendingOnly) whose
    // element exists. An entry whose element is gone (deleted, or its view gone, since the list was
    // made) is passed over and leaves its group, and vanished is set. A group with no failed entry turns
    // grey. True when no entry failed.
    bool ActOnTargets(const std::vector<uint32_t>& targets, bool pendingOnly, const EntryAction& act, bool& vanished);
    // After an action that met elements that are gone: drops the views and annotations left without
    // elements and fills the tree again, keeping the grey of the groups handled in this showing.
    void FillWithoutVanished();

    ResizePalette resizePalette_;
    ZoomAnnotation zoomAnnotation_;
    UpdateAnnotation updateAnnotation_;
    ReplaceAnnotation replaceAnnotation_;
    IgnoreAnnotation ignoreAnnotation_;
    DataReset dataReset_;
    ChangeSelection changeSelection_;
    std::unique_ptr<AnnotationList> list_;
    morvaine::Button* view_ = nullptr;
    morvaine::Button* update_ = nullptr;
    morvaine::Button* replace_ = nullptr;
    morvaine::Button* ignore_ = nullptr;
    morvaine::Button* close_ = nullptr;
    morvaine::TreeViewControl* tree_ = nullptr;
    bool updateMode_ = true;
};

}  // namespace zexlink
