/*
 * Builds layers from names, links and host records, and reads or changes their flag bits. Layer 1
 * is special on two routes: a lookup by the default name is redirected to index 1, and a copied
 * host record of index 1 is renamed.
 */
#include "framework/project/Layer.h"

#include "framework/runtime/ResourceText.h"

#include <cstring>
#include <string>

namespace morvaine {
namespace {

// The item of the framework's texts that names layer 1.
constexpr int16_t kDefaultLayerNameItem = 19;

}  // namespace

Layer::Status::~Status() = default;

void Layer::Status::WriteTo(API_LayerStat& stat) const
{
    // This wipes the index too, so a caller must write it after this call, not before.
    stat = API_LayerStat{};
    stat.flags = flags_;
    stat.value = value_;
}

String Layer::GetDefaultName()
{
    // Kept as plain bytes: a String's block belongs to the host's memory manager, which ends before the
    // module's statics do.
    static const std::string name = [] {
        return std::string(FrameworkText(kDefaultLayerNameItem).GetCString());
    }();
    return String(name.c_str());
}

Layer::Layer() : AttributeKind(AttributeVuve()) {}

Layer::Layer(const AttributeVuve& link) : AttributeKind(link) {}

Layer::Layer(const String& name) : AttributeKind(AttributeVuve(name, kTypeCode, nullptr))
{
    if (name.IsEmpty())
        return;
    // The host may know layer 1 by another name, so the link is rebuilt by index, keeping the
    // database already found.
    if (name == GetDefaultName())
        SetVuve(AttributeVuve(int16_t{1}, kTypeCode, GetVuve().GetDatabase()));
    // Must follow the redirect, or the default name could be taken for a new layer.
    if (!IsValid())
        SetName(name);
}

Layer::Layer(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link)
{
    if (GetRecord().index == 1)
        SetName(GetDefaultName());
}

Layer::~Layer() = default;

std::unique_ptr<Attribute> Layer::Create(const API_Attribute& record, const AttributeVuve& link)
{
    if (record.header.typeID != kTypeCode)
        return nullptr;
    return std::make_unique<Layer>(record, link);
}

Layer::Status Layer::GetStatus()
{
    // The status holds copies, so changing it does not alter this layer.
    const API_LayerType& record = GetKindRecord();
    return Status(record.head.flags, record.value);
}

bool Layer::IsHidden() { return (GetFlags() & acapi::kLayerHidden) != 0; }

bool Layer::IsLocked() { return (GetFlags() & acapi::kLayerLocked) != 0; }

bool Layer::IsOutsideWorkspace() { return (GetFlags() & acapi::kLayerOutsideWorkspace) != 0; }

bool Layer::IsFlag10() { return (GetFlags() & acapi::kLayerFlag10) != 0; }

void Layer::SetHidden(bool hidden) { SetFlag(acapi::kLayerHidden, hidden); }

void Layer::SetLocked(bool locked) { SetFlag(acapi::kLayerLocked, locked); }

void Layer::SetFlag10(bool set) { SetFlag(acapi::kLayerFlag10, set); }

void Layer::SetFlag(uint16_t bit, bool set)
{
    // Other bits survive: with flags 0x12, clearing 0x10 leaves 0x02, and setting it again gives
    // 0x12.
    const uint16_t flags = GetFlags();
    SetFlags(set ? (flags | bit) : (flags & ~bit));
}

}  // namespace morvaine
