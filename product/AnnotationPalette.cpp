/*
 * Keeps a single modeless palette and the list of found annotations it displays, from its creation
 * to its destruction. Show and ResetList change the list and then fill the tree from it; the
 * controls exist from OnInitialize to OnClose, and their pointers are null outside that span. The
 * button and tree handlers hold no palette of their own: they get it from the event through
 * FindForEvent and pass control to the member function that does the work. Project notifications
 * take another way, through a subscriber that is registered with the add-on and refers to the
 * palette directly.
 */
#include "product/AnnotationPalette.h"

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Button.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ResizeEvent.h"
#include "framework/runtime/TreeViewControl.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

namespace zexlink {

namespace {

// The one palette, while it exists.
AnnotationPalette* paletteInstance = nullptr;

// The host's notification of a new project whose settings were reset.
constexpr uint32_t kNewAndReset = 0x2;

}  // namespace

// ---- The palette ---------------------------------------------------------------------------------------------

AnnotationPalette::AnnotationPalette() : Dialog(kPaletteDialog, false, false, false), dataReset_(*this)
{
    // This subscription belongs to the palette's lifetime, not to the open dialog, so a closed
    // palette that still holds a list hears of project changes too.
    if (morvaine::Addon* addon = morvaine::GetAddon())
        addon->Subscribe(&dataReset_);
}

AnnotationPalette::~AnnotationPalette()
{
    // The add-on was given a pointer to a member of this object, so it has to let go of it before
    // the member is destroyed.
    if (morvaine::Addon* addon = morvaine::GetAddon())
        addon->Unsubscribe(&dataReset_);
    list_.reset();
    Close();
    // Without this, the next GetInstance would return a pointer to the deleted palette instead of
    // making a new one.
    if (paletteInstance == this)
        paletteInstance = nullptr;
}

AnnotationPalette* AnnotationPalette::GetInstance()
{
    if (paletteInstance == nullptr)
        paletteInstance = new AnnotationPalette;
    return paletteInstance;
}

void AnnotationPalette::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, 0);
}

bool AnnotationPalette::Receive(morvaine::Event&) { return false; }

void AnnotationPalette::OnInitialize()
{
    // The dialog owns the controls and deletes them when it closes.
    tree_ = new morvaine::TreeViewControl(morvaine::ControlVuve(kTreeItem, this));
    view_ = new morvaine::Button(morvaine::ControlVuve(kViewItem, this));
    update_ = new morvaine::Button(morvaine::ControlVuve(kUpdateItem, this));
    replace_ = new morvaine::Button(morvaine::ControlVuve(kReplaceItem, this));
    ignore_ = new morvaine::Button(morvaine::ControlVuve(kIgnoreItem, this));
    close_ = new morvaine::Button(morvaine::ControlVuve(kCloseItem, this));
    SetMinimumSize(morvaine::PanelPoint(kMinimumWidth, kMinimumHeight), 0);
    Subscribe(&resizePalette_);
    view_->Subscribe(&zoomAnnotation_);
    update_->Subscribe(&updateAnnotation_);
    replace_->Subscribe(&replaceAnnotation_);
    ignore_->Subscribe(&ignoreAnnotation_);
    tree_->Subscribe(&changeSelection_);
    // Fill needs the tree made above. A list handed to Show while the dialog was closed gets into
    // the tree here.
    Fill();
    // These three stay disabled until a selection change runs UpdateButtons; Update and Close are
    // left as they were made.
    view_->Enable(false, 0);
    replace_->Enable(false, 0);
    ignore_->Enable(false, 0);
}

void AnnotationPalette::OnClose()
{
    // The palette object outlives its dialog and OnInitialize subscribes this handler again at the
    // next opening, so the two calls must stay paired.
    Unsubscribe(&resizePalette_);
    // The dialog deletes the controls, so the pointers are cleared; FitLayout tests them for null
    // before it uses them.
    tree_ = nullptr;
    view_ = nullptr;
    update_ = nullptr;
    replace_ = nullptr;
    ignore_ = nullptr;
    close_ = nullptr;
}

morvaine::Button* AnnotationPalette::GetButton(uint16_t item) const
{
    switch (item) {
    case kViewItem: return view_;
    case kUpdateItem: return update_;
    case kReplaceItem: return replace_;
    case kIgnoreItem: return ignore_;
    case kCloseItem: return close_;
    default: return nullptr;
    }
}

void AnnotationPalette::Show(std::unique_ptr<AnnotationList> list, bool updateMode)
{
    // The assignment deletes the former list, and with it whatever a Resolved from that list
    // points to. The mode is set before Fill, which reads both.
    list_ = std::move(list);
    updateMode_ = updateMode;
    // A hidden palette is filled as well: showing it again must not bring back the former list's items.
    Fill();
}

void AnnotationPalette::ResetList()
{
    // The list is emptied but stays in place, so GetList does not become null here and
    // FindForEvent still finds the palette.
    if (list_ != nullptr)
        list_->SetDefault();
    Fill();
    if (IsVisible())
        Hide();
}

// ---- The resize ----------------------------------------------------------------------------------------------

void AnnotationPalette::FitLayout()
{
    morvaine::PanelPoint size = GetSize(0);
    int32_t width = size.h;
    int32_t height = size.v;
    bool changed = false;
    if (width > kMaximumWidth) {
        width = kMaximumWidth;
        changed = true;
    }
    // Heights are the button strip plus whole rows: 300 gives 51 + 17 * 14 = 289. At the minimum,
    // 202 would go down to 187, so it is rounded up to 51 + 17 * 9 = 204.
    if ((height - kButtonStrip) % kRowHeight != 0) {
        height = kButtonStrip + kRowHeight * ((height - kButtonStrip) / kRowHeight);
        // Whole rows below the minimum would leave the tree and buttons short of the palette the host
        // keeps at its minimum: the next whole row up is taken instead.
        if (height < kMinimumHeight)
            height = kButtonStrip + kRowHeight * ((kMinimumHeight - kButtonStrip + kRowHeight - 1) / kRowHeight);
        changed = true;
    }
    // A size corrected here passes both tests unchanged on another run, so a resize that SetSize
    // itself sets off finds nothing more to correct.
    if (changed)
        SetSize(morvaine::PanelPoint(static_cast<int16_t>(width), static_cast<int16_t>(height)), 0);
    if (tree_ != nullptr)
        tree_->SetSize(morvaine::PanelPoint(static_cast<int16_t>(width - kTreeRightMargin),
                                            static_cast<int16_t>(height - kButtonStrip)),
                       0);
    if (view_ == nullptr)
        return;
    // The View button's top is the reference for the whole row: at a height of 289 it belongs at
    // 289 - 24 = 265. All the buttons move by the same distance, which keeps their places relative
    // to each other.
    const int32_t offset = height - view_->GetRect(0).GetTop() - kButtonBottomGap;
    if (offset == 0)
        return;
    for (morvaine::Button* button : {view_, update_, replace_, ignore_, close_})
        if (button != nullptr)
            button->MoveBy(morvaine::PanelPoint(0, static_cast<int16_t>(offset)), 0);
}

// ---- The handlers --------------------------------------------------------------------------------------------

AnnotationPalette* AnnotationPalette::FindForEvent(morvaine::InterfaceEvent& event, uint16_t item)
{
    // An event from another item is left without a reply. One from the right item is answered even
    // when no palette or list is found afterwards.
    if (event.GetItemId() != item)
        return nullptr;
    event.Reply(std::make_shared<morvaine::ItemMessage>(0));
    auto* palette = dynamic_cast<AnnotationPalette*>(event.GetPanel());
    if (palette == nullptr || palette->list_ == nullptr)
        return nullptr;
    return palette;
}

bool AnnotationPalette::ResizePalette::Handle(morvaine::ResizeEvent& event)
{
    // A notification without a change in either direction is turned down before any layout work.
    if (event.GetState() != 1 || (event.GetHorizontalChange() == 0 && event.GetVerticalChange() == 0))
        return false;
    auto* palette = dynamic_cast<AnnotationPalette*>(event.GetPanel());
    if (palette == nullptr)
        return false;
    palette->FitLayout();
    return true;
}

bool AnnotationPalette::ChangeSelection::Handle(morvaine::ItemEvent& event)
{
    if (AnnotationPalette* palette = FindForEvent(event, kTreeItem))
        palette->UpdateButtons();
    // The event counts as handled even when FindForEvent gave no palette; the button handlers
    // below do the same.
    return true;
}

bool AnnotationPalette::ZoomAnnotation::Handle(morvaine::ActionEvent& event)
{
    if (AnnotationPalette* palette = FindForEvent(event, kViewItem))
        palette->ViewSelection();
    return true;
}

bool AnnotationPalette::UpdateAnnotation::Handle(morvaine::ActionEvent& event)
{
    if (AnnotationPalette* palette = FindForEvent(event, kUpdateItem))
        palette->UpdateTargets();
    return true;
}

bool AnnotationPalette::ReplaceAnnotation::Handle(morvaine::ActionEvent& event)
{
    if (AnnotationPalette* palette = FindForEvent(event, kReplaceItem))
        palette->ReplaceTargets();
    return true;
}

bool AnnotationPalette::IgnoreAnnotation::Handle(morvaine::ActionEvent& event)
{
    if (AnnotationPalette* palette = FindForEvent(event, kIgnoreItem))
        palette->IgnoreTargets();
    return true;
}

bool AnnotationPalette::DataReset::Handle(morvaine::ProjectEvent& event)
{
    switch (event.GetCode()) {
    // All six notifications lead to the same reset; any other code leaves the list alone.
    case morvaine::ProjectEvent::kNewProject:
    case kNewAndReset:
    case morvaine::ProjectEvent::kProjectOpened:
    case morvaine::ProjectEvent::kProjectClosed:
    case morvaine::ProjectEvent::kQuit:
    case morvaine::ProjectEvent::kChangesReceived:
        palette_.ResetList();
        break;
    default:
        break;
    }
    return false;
}

}  // namespace zexlink
