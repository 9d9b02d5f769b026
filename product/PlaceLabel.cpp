#include "product/PlaceLabel.h"

#include "product/Annotation.h"
#include "product/AnnotationPlacement.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/elements/Wall.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementVuveList.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/UserPath.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"

#include <algorithm>

namespace zexlink {

namespace {

// Room for the links of one element: more than an element ever has labels.
constexpr uint32_t kLinkedRoom = 50;

bool HasGuidOf(const std::vector<morvaine::ElementVuve>& links, const morvaine::ElementVuve& element)
{
    return std::any_of(links.begin(), links.end(),
                       [&](const morvaine::ElementVuve& link) { return link.GetGuid() == element.GetGuid(); });
}

}  // namespace

// ---- The logs -------------------------------------------------------------------------------------------

void PlaceLabel::EditLog::Log(std::unique_ptr<morvaine::Transformation> transformation,
                              const morvaine::ElementVuve& element)
{
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.transformation->IsEqual(*transformation); });
    if (entry == entries_.end()) {
        entries_.push_back(Entry{std::shared_ptr<morvaine::Transformation>(std::move(transformation)),
                                 std::make_shared<std::vector<morvaine::ElementVuve>>()});
        entry = entries_.end() - 1;
    }
    entry->links->push_back(element);
}

bool PlaceLabel::EditLog::Contains(const morvaine::ElementVuve& element) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return HasGuidOf(*entry.links, element); });
}

void PlaceLabel::EditLog::Apply() const
{
    for (const Entry& entry : entries_) {
        for (const morvaine::ElementVuve& element : *entry.links) {
            morvaine::Drawing* drawing = element.GetDrawing();
            if (drawing == nullptr)
                continue;
            // Windows and doors move with their wall, and the host tells nothing of them; one edited
            // in the same operation is logged itself, and its labels move once, as its own.
            if (element.GetElementID().GetType() == kWallType) {
                std::unique_ptr<morvaine::Element> read = drawing->GetElement(element);
                if (auto* wall = dynamic_cast<morvaine::Wall*>(read.get())) {
                    morvaine::ElementVuveList openings;
                    wall->GetWindows(openings);
                    wall->GetDoors(openings);
                    for (const morvaine::ElementVuve* opening : openings)
                        if (opening != nullptr && !Contains(*opening))
                            MoveLabels(*drawing, *opening, *entry.transformation);
                }
            }
            MoveLabels(*drawing, element, *entry.transformation);
        }
    }
}

void PlaceLabel::EditLog::MoveLabels(morvaine::Drawing& drawing, const morvaine::ElementVuve& element,
                                     const morvaine::Transformation& transformation) const
{
    morvaine::ElementVuveList linked(kLinkedRoom);
    drawing.GetLinkedElements(element, linked);
    for (morvaine::ElementVuve* label : linked) {
        // A label edited in the same operation has moved already; one the host no longer has (its link
        // came back without a Guid) is not there to move.
        if (label == nullptr || !label->GetGuid().IsValid() || Contains(*label))
            continue;
        drawing.EditElement(*label, transformation);
    }
}

bool PlaceLabel::DeleteLog::Contains(const morvaine::ElementVuve& element) const { return HasGuidOf(links_, element); }

void PlaceLabel::DeleteLog::Apply() const
{
    for (const morvaine::ElementVuve& element : links_) {
        morvaine::Drawing* drawing = element.GetDrawing();
        if (drawing == nullptr)
            continue;
        morvaine::ElementVuveList linked(kLinkedRoom);
        drawing->GetLinkedElements(element, linked);
        // A label deleted in the same operation is gone already: either it is in the log, or the host no
        // longer reads it and its link comes back without a Guid.
        for (const morvaine::ElementVuve* label : linked)
            if (label != nullptr && label->GetGuid().IsValid() && !Contains(*label))
                drawing->DeleteElement(*label);
    }
}

// ---- The nested subscribers -----------------------------------------------------------------------------

PlaceLabel::BeginEdit::BeginEdit() : DataBeginSubscriber(morvaine::ElementVuve(), true) {}

bool PlaceLabel::BeginEdit::Notify(morvaine::DatabaseEvent&)
{
    if (owner_ != nullptr)
        owner_->DiscardLogs();
    return true;
}

PlaceLabel::EditLogger::EditLogger() : EditElementSubscriber(morvaine::ElementVuve(), true) {}

bool PlaceLabel::EditLogger::Notify(morvaine::ElementEditEvent& event)
{
    if (owner_ == nullptr)
        return true;
    std::unique_ptr<morvaine::Transformation> transformation = morvaine::Transformation::CreateEditTransformation();
    if (transformation != nullptr)
        owner_->MakeEditLog().Log(std::move(transformation), event.GetElement());
    return true;
}

PlaceLabel::DeleteLogger::DeleteLogger() : DeleteElementSubscriber(morvaine::ElementVuve(), true) {}

bool PlaceLabel::DeleteLogger::Notify(morvaine::DatabaseEvent& event)
{
    if (owner_ != nullptr)
        owner_->MakeDeleteLog().Log(event.GetElement());
    return true;
}

PlaceLabel::EndEdit::EndEdit() : DataEndSubscriber(morvaine::ElementVuve(), true) {}

bool PlaceLabel::EndEdit::Notify(morvaine::DatabaseEvent&)
{
    if (owner_ == nullptr)
        return true;
    // The labels are moved and deleted with the logs in hand: what the host tells meanwhile (the
    // labels' own edits, even a new operation) goes to the tool's new logs.
    const std::unique_ptr<EditLog> edits = owner_->TakeEditLog();
    const std::unique_ptr<DeleteLog> deletions = owner_->TakeDeleteLog();

    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    const bool groupsActive = host.AreGroupsActive();
    if (groupsActive)
        host.SetGroupsActive(false);
    const morvaine::ScopeExit reactivate([&host, groupsActive] {
        if (groupsActive) {
            try {
                host.SetGroupsActive(true);
            } catch (...) {
            }
        }
    });
    if (edits != nullptr)
        edits->Apply();
    if (deletions != nullptr)
        deletions->Apply();
    return true;
}

// ---- The tool ---------------------------------------------------------------------------------------------

PlaceLabel::PlaceLabel()
    : addon_(morvaine::GetAddon()),
      beginEdit_(std::make_unique<BeginEdit>()),
      editLogger_(std::make_unique<EditLogger>()),
      deleteLogger_(std::make_unique<DeleteLogger>()),
      endEdit_(std::make_unique<EndEdit>())
{
    if (addon_ == nullptr)
        return;
    ForEachNested([this](morvaine::Subscriber& nested) { addon_->Subscribe(&nested); });
}

PlaceLabel::~PlaceLabel()
{
    if (addon_ == nullptr)
        return;
    ForEachNested([this](morvaine::Subscriber& nested) { addon_->Unsubscribe(&nested); });
}

void PlaceLabel::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    // Subscribing the tool is what gives the nested subscribers their owner.
    auto* owner = const_cast<PlaceLabel*>(this);
    ForEachNested([owner](auto& nested) { nested.SetOwner(owner); });
    keys.emplace_back(kProductFamily, kPlaceLabelCommand);
}

bool PlaceLabel::Receive(morvaine::Event&)
{
    CurrentDatabaseKeeper database;
    morvaine::Drawing* current = database.GetRemembered();
    if (current == nullptr)
        return true;

    if (!CheckReady(false))
        return true;
    // The record placed is the specification's business: whether the project ignores its changes stays out.
    const WriteAcceptedScope markLeftOut(false);
    Annotation record;
    if (!SelectAnnotation(record))
        return true;

    AnnotationPlacement placement(record, current);
    const morvaine::Drawing::Filter filter(kSelectionFilterFlags, morvaine::element_id(), true, true, false);
    morvaine::Drawing::iterator element;
    current->GetElements(element, true, filter);
    if (!element.IsEnd()) {
        for (; !element.IsEnd(); ++element) {
            // The label goes to the middle of the element's box, or to its reference point when it has
            // none.
            const std::unique_ptr<morvaine::Cube> bounds = element->GetBounds();
            const morvaine::MorPoint at = bounds != nullptr ? bounds->GetCentre() : element->GetReferencePoint();
            placement.PlaceLabel(at, element.Get());
            // A layer the user refused makes no label of the rest either; the element in hand is not
            // written back, since leaving the walk stores nothing.
            if (placement.IsLabelLayerRefused())
                break;
            // An element is written back only inside the command's step, so that its change can be undone
            // with the labels.
            element.SetWriteBack(placement.IsStepOpen());
        }
        return true;
    }

    morvaine::UserPath path;
    path.SetFirstPrompt(morvaine::ResourceText(kNoteStrings, kOriginPrompt));
    if (path.GetPoint() && path.GetSize() == 1)
        placement.PlaceLabel(*path[0], nullptr);
    return true;
}

PlaceLabel::EditLog& PlaceLabel::MakeEditLog()
{
    if (editLog_ == nullptr)
        editLog_ = std::make_unique<EditLog>();
    return *editLog_;
}

PlaceLabel::DeleteLog& PlaceLabel::MakeDeleteLog()
{
    if (deleteLog_ == nullptr)
        deleteLog_ = std::make_unique<DeleteLog>();
    return *deleteLog_;
}

void PlaceLabel::DiscardLogs()
{
    editLog_.reset();
    deleteLog_.reset();
}

}  // namespace zexlink
