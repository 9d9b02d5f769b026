/*
 * Keeps the layer states in an ordered map that the first write allocates, so a map never written
 * to holds a null pointer. The setters all go through Entry, which creates what is missing, while
 * GetStatus only looks up and leaves the map as it was. The building constructor fills the map
 * through SetStatus, once for each layer the walk over the current project yields.
 */
#include "framework/project/LayerMap.h"

#include "framework/project/Attribute.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

LayerMap::LayerMap(bool build)
{
    if (!build)
        return;
    Specification* database = HostEnvironment::Get().GetSpecification();
    if (database == nullptr)
        return;
    // Only read: nothing is written back as the walk steps on.
    const Specification::Filter layers(Layer::kTypeCode, true);
    for (Specification::iterator each = database->GetAttributes(layers, false); !each.IsEnd(); ++each)
        if (auto* layer = dynamic_cast<Layer*>(each.Get()))
            SetStatus(*layer, layer->GetStatus());
}

// A null map stays null in the copy, so GetEntries still tells "no entry was ever made" from an
// empty map.
LayerMap::LayerMap(const LayerMap& other)
    : entries_(other.entries_ != nullptr ? std::make_unique<Entries>(*other.entries_) : nullptr)
{
}

LayerMap& LayerMap::operator=(const LayerMap& other)
{
    // On self-assignment the entries stay in place, so a pointer obtained from GetEntries remains
    // valid.
    if (this != &other)
        entries_ = other.entries_ != nullptr ? std::make_unique<Entries>(*other.entries_) : nullptr;
    return *this;
}

LayerMap::~LayerMap() = default;

uint32_t LayerMap::GetCount() const { return entries_ != nullptr ? static_cast<uint32_t>(entries_->size()) : 0; }

Layer::Status LayerMap::GetStatus(const Layer& layer) const
{
    if (entries_ == nullptr)
        return Layer::Status();
    // find rather than operator[]: asking for an unknown layer must not add an entry and raise
    // GetCount.
    auto found = entries_->find(layer.GetIndex().GetIndex());
    return found != entries_->end() ? found->second : Layer::Status();
}

void LayerMap::SetHidden(const Layer& layer, bool hidden) { Entry(layer).SetHidden(hidden); }

void LayerMap::SetLocked(const Layer& layer, bool locked) { Entry(layer).SetLocked(locked); }

void LayerMap::SetFlag4(const Layer& layer, bool set) { Entry(layer).SetOutsideWorkspace(set); }

void LayerMap::SetFlag10(const Layer& layer, bool set) { Entry(layer).SetFlag10(set); }

void LayerMap::SetValue(const Layer& layer, int32_t value) { Entry(layer).SetValue(value); }

void LayerMap::SetStatus(const Layer& layer, const Layer::Status& status) { Entry(layer) = status; }

Layer::Status& LayerMap::Entry(const Layer& layer)
{
    if (entries_ == nullptr)
        entries_ = std::make_unique<Entries>();
    // operator[] inserts a default Status for a new index, so the first SetLocked on layer 5 adds
    // entry 5 and then changes it.
    return (*entries_)[layer.GetIndex().GetIndex()];
}

}  // namespace morvaine
