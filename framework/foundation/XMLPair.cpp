/*
 * Presents two separately held parts, a key and a value, as the children of one element. Going by
 * index, the key's items come first and the value's follow; going by name, the key is asked first
 * and the value only if the key answers null. The kind of each part is found by dynamic_cast at
 * every call, so a part released in between simply counts as missing.
 */
#include "framework/foundation/XMLPair.h"

#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLUnit.h"
#include "framework/foundation/XMLUnitProxy.h"

#include <cstring>

namespace morvaine {

XMLPair::XMLPair(std::unique_ptr<XMLShipping> key, std::unique_ptr<XMLShipping> value, const char* name,
                 const char* prefix)
    : key_(std::move(key)), value_(std::move(value)), name_(name), prefix_(prefix)
{
}

const char* XMLPair::GetTagName() const
{
    // The pointer is kept, not copied, so the characters must outlive the pair.
    if (name_ != nullptr)
        return name_;
    return value_ != nullptr ? value_->GetTagName() : "";
}

const char* XMLPair::GetPrefix() const
{
    if (prefix_ != nullptr)
        return prefix_;
    return value_ != nullptr ? value_->GetPrefix() : nullptr;
}

uint32_t XMLPair::CountItems(const XMLShipping* part, uint32_t none)
{
    if (part == nullptr)
        return none;
    if (const auto* container = dynamic_cast<const ShippingContainer*>(part))
        return container->GetItemCount();
    return 1;
}

// A missing value still counts as one, and GetItem answers null for that index.
uint32_t XMLPair::GetItemCount() const { return CountItems(key_.get(), 0) + CountItems(value_.get(), 1); }

std::unique_ptr<Shipping> XMLPair::GetPartItem(XMLShipping* part, uint32_t index, bool attributePass)
{
    if (auto* container = dynamic_cast<ShippingContainer*>(part))
        return container->GetItem(index, attributePass);
    if (auto* unit = dynamic_cast<XMLUnit*>(part); unit != nullptr && index == 0)
        return std::make_unique<XMLUnitProxy>(*unit);
    return nullptr;
}

std::unique_ptr<Shipping> XMLPair::GetItem(uint32_t index, bool attributePass)
{
    // The count must match GetItemCount's for the key, or the value's indices shift. With a unit
    // key and a value of three items, index 0 is the key and 1 to 3 become the value's 0 to 2.
    const uint32_t keyCount = CountItems(key_.get(), 0);
    if (index < keyCount)
        return GetPartItem(key_.get(), index, attributePass);
    return GetPartItem(value_.get(), index - keyCount, attributePass);
}

void XMLPair::SetDefault()
{
    // The parts are held as XMLShipping, so the Shipping side has to be cast for; a null part
    // casts to null and is skipped.
    if (auto* key = dynamic_cast<Shipping*>(key_.get()))
        key->SetDefault();
    if (auto* value = dynamic_cast<Shipping*>(value_.get()))
        value->SetDefault();
}

bool XMLPair::IsValid() const
{
    const auto* key = dynamic_cast<const Shipping*>(key_.get());
    const auto* value = dynamic_cast<const Shipping*>(value_.get());
    return (key == nullptr || key->IsValid()) && (value == nullptr || value->IsValid());
}

std::unique_ptr<Shipping> XMLPair::GetPartItemByName(XMLShipping* part, const String& name, const String& prefix)
{
    if (auto* assembly = dynamic_cast<XMLAssembly*>(part))
        return assembly->GetItemByName(name, prefix);
    if (auto* array = dynamic_cast<XMLArray*>(part))
        return array->NewItem(name, prefix);
    if (auto* unit = dynamic_cast<XMLUnit*>(part)) {
        const char* unitPrefix = unit->GetPrefix();
        if (std::strcmp(name.GetCString(), unit->GetTagName()) == 0 &&
            (unitPrefix == nullptr || std::strcmp(prefix.GetCString(), unitPrefix) == 0))
            return std::make_unique<XMLUnitProxy>(*unit);
    }
    return nullptr;
}

std::unique_ptr<Shipping> XMLPair::GetItemByName(const String& name, const String& prefix)
{
    // A key that answers a name hides an item of the same name in the value.
    if (std::unique_ptr<Shipping> item = GetPartItemByName(key_.get(), name, prefix))
        return item;
    return GetPartItemByName(value_.get(), name, prefix);
}

}  // namespace morvaine
