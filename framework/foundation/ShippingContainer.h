// An item that holds further items: fixed named members (an assembly) or a repeated list (an array).
#pragma once

#include "framework/foundation/Shipping.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ShippingContainer : public virtual Shipping {
public:
    // A container resets nothing unless its class says otherwise, and ignores the text between its
    // child elements (white space, in practice).
    void SetDefault() override {}
    bool ReadText(const String&) override { return true; }

    // The items in the order in which they are written.
    virtual uint32_t GetItemCount() const = 0;
    virtual bool IsArray() const = 0;
    // False tells the writer to skip the attribute pass: no attribute is written and the element is
    // never written empty.
    virtual bool HasAttributes() const { return true; }
    // Asked before each item of the element pass; true ends the pass.
    virtual bool IsWriteStopped() const { return false; }
    // A new item, normally a proxy bound to a member, that the caller owns; null when there is no item
    // at index. The writer asks twice per container: first for the attribute pass (an implementation
    // may give nothing for items that cannot be attributes), then for the element pass. The item is
    // valid only while the container and the bound member live.
    virtual std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) = 0;
};

}  // namespace morvaine
