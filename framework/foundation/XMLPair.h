// The entry of a map: a key item and a value item written as one element. With an attribute key and
// a value record, that is the record's element with the key added as its first attribute.
#pragma once

#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class XMLPair : public XMLAssembly {
public:
    // Takes both items (either may be null). A null name or prefix means the value's.
    XMLPair(std::unique_ptr<XMLShipping> key, std::unique_ptr<XMLShipping> value, const char* name = nullptr,
            const char* prefix = nullptr);
    XMLPair(const XMLPair&) = delete;
    XMLPair& operator=(const XMLPair&) = delete;

    const char* GetTagName() const override;
    const char* GetPrefix() const override;
    void SetTagName(const char* name) override { name_ = name; }

    // The key's items (a unit key counts as one item, no key as none), then the value's (a value that
    // is not a container counts as one item, also when there is none).
    uint32_t GetItemCount() const override;
    // Item index of the key, then of the value: a container part's own item, a unit part through an
    // XMLUnitProxy.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    void SetDefault() override;
    bool IsValid() const override;

    // The key first, then the value: a unit part answers with a proxy of itself when name is its tag
    // name (and prefix its prefix, when it has one), an assembly part with its GetItemByName, an array
    // part with its NewItem.
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    virtual XMLShipping* GetKey() const { return key_.get(); }
    virtual XMLShipping* GetValue() const { return value_.get(); }
    // Hand the part to the caller; the pair forgets it and will not delete it.
    virtual std::unique_ptr<XMLShipping> ReleaseKey() { return std::move(key_); }
    virtual std::unique_ptr<XMLShipping> ReleaseValue() { return std::move(value_); }

private:
    static uint32_t CountItems(const XMLShipping* part, uint32_t none);
    static std::unique_ptr<Shipping> GetPartItem(XMLShipping* part, uint32_t index, bool attributePass);
    static std::unique_ptr<Shipping> GetPartItemByName(XMLShipping* part, const String& name, const String& prefix);

    std::unique_ptr<XMLShipping> key_;
    std::unique_ptr<XMLShipping> value_;
    const char* name_;
    const char* prefix_;
};

}  // namespace morvaine
