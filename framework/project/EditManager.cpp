#include "framework/project/EditManager.h"

#include "framework/project/Attribute.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/Layer.h"
#include "framework/project/Specification.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// The room a new list of element links starts with.
constexpr uint32_t kElementListCapacity = 50;

}  // namespace

EditManager::EditManager()
{
    HostEnvironment& host = HostEnvironment::Get();
    if (Drawing* current = host.GetCurrentDatabase())
        start_ = host.GetProject().GetDatabaseKey(current);
}

EditManager::EditManager(const EditManager& other)
    : unlockedLayers_(other.unlockedLayers_ != nullptr ? other.unlockedLayers_->Clone() : nullptr),
      shownLayers_(other.shownLayers_ != nullptr ? other.shownLayers_->Clone() : nullptr),
      unlockedElements_(other.unlockedElements_ != nullptr ? other.unlockedElements_->Clone() : nullptr),
      start_(other.start_)
{
}

EditManager& EditManager::operator=(const EditManager& other)
{
    if (this != &other) {
        EditManager copy(other);
        std::swap(unlockedLayers_, copy.unlockedLayers_);
        std::swap(shownLayers_, copy.shownLayers_);
        std::swap(unlockedElements_, copy.unlockedElements_);
        start_ = copy.start_;
    }
    return *this;
}

EditManager::~EditManager() = default;

void EditManager::Remember(std::unique_ptr<AttrRefList>& list, const AttributeVuve& link)
{
    if (list == nullptr)
        list = std::make_unique<AttrRefList>();
    list->push_back(link.Clone());
}

bool EditManager::MakeEditable(Element& element, bool rememberLayers, bool rememberElements)
{
    if (element.IsEditable())
        return true;
    Specification* database = HostEnvironment::Get().GetSpecification();
    if (database == nullptr)
        return false;
    Layer layer = element.GetLayer();
    if (layer.IsOutsideWorkspace())
        return false;

    bool editable = true;
    if (layer.IsLocked()) {
        layer.SetLocked(false);
        if (database->StoreAttribute(layer)) {
            if (rememberLayers)
                Remember(unlockedLayers_, layer.GetVuve());
        } else {
            // The layer stays locked, here as in the host: showing it must not unlock it on the way.
            layer.SetLocked(true);
            editable = false;
        }
    }
    if (layer.IsHidden()) {
        layer.SetHidden(false);
        if (database->StoreAttribute(layer)) {
            if (rememberLayers)
                Remember(shownLayers_, layer.GetVuve());
        } else {
            // The element stays uneditable by its own measure (its layer hidden), so the caller must
            // not store it: the same answer as for a layer that stays locked.
            layer.SetHidden(true);
            editable = false;
        }
    }
    if (!element.IsLocked())
        return editable;
    Drawing* drawing = element.GetDrawing();
    if (drawing == nullptr)
        return editable;

    ElementVuveList links(kElementListCapacity);
    links.push_back(element.GetVuve().Clone());
    if (!drawing->Unlock(links))
        return false;
    element.SetLocked(false);
    if (rememberElements) {
        if (unlockedElements_ == nullptr)
            unlockedElements_ = std::make_unique<ElementVuveList>(kElementListCapacity);
        unlockedElements_->push_back(element.GetVuve().Clone());
    }
    return editable;
}

void EditManager::Restore(bool switchBack)
{
    RestoreElements();
    RestoreLayers();
    if (!switchBack || start_.IsEmpty())
        return;
    HostEnvironment& host = HostEnvironment::Get();
    if (Drawing* start = host.GetProject().GetDatabase(start_)) {
        host.ChangeWindow(start);
        host.SetCurrentDatabase(start);
    }
}

void EditManager::RestoreLayers()
{
    if (unlockedLayers_ == nullptr && shownLayers_ == nullptr)
        return;
    Specification* database = HostEnvironment::Get().GetSpecification();
    if (database == nullptr)
        return;
    const auto restore = [database](const AttrRefList* links, void (Layer::*set)(bool)) {
        if (links == nullptr)
            return;
        for (const AttributeVuve* link : *links) {
            if (link == nullptr)
                continue;
            std::unique_ptr<Attribute> found = database->GetAttribute(*link);
            if (auto* layer = dynamic_cast<Layer*>(found.get())) {
                (layer->*set)(true);
                database->StoreAttribute(*layer);
            }
        }
    };
    restore(unlockedLayers_.get(), &Layer::SetLocked);
    restore(shownLayers_.get(), &Layer::SetHidden);
    unlockedLayers_.reset();
    shownLayers_.reset();
}

void EditManager::RestoreElements()
{
    if (unlockedElements_ == nullptr)
        return;
    // One lock per drawing: an element is found only through the database that holds it, and the
    // elements of one edit may come from the floor plan, worksheets, details and layouts alike.
    std::vector<std::pair<Drawing*, std::unique_ptr<ElementVuveList>>> groups;
    for (const ElementVuve* link : *unlockedElements_) {
        Drawing* drawing = link != nullptr ? link->GetDrawing() : nullptr;
        if (drawing == nullptr)
            continue;
        // An element the edit deleted is passed over: the host locks a list only when it finds every
        // element, so one that is gone would leave the others unlocked.
        ElementVuve found(*link);
        if (!drawing->ReadElement(found))
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [drawing](const auto& each) { return each.first == drawing; });
        if (group == groups.end())
            group = groups.emplace(groups.end(), drawing, std::make_unique<ElementVuveList>(kElementListCapacity));
        group->second->push_back(link->Clone());
    }
    for (const auto& [drawing, links] : groups)
        drawing->Lock(*links);
    unlockedElements_.reset();
}

}  // namespace morvaine
