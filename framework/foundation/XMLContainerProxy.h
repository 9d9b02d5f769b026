// What the proxies of lists, records and maps share: a short-lived stand-in for a container held
// elsewhere, optionally under another name, that hands every question about its content to the
// target. The enabled flag is the proxy's own, so a record can leave a member out by disabling the
// proxy it hands out; a proxy always answers HasAttributes true, so that a container written through
// one always gets the attribute pass (an empty list is written as an empty element).
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Shipping;

// Target is XMLArray, XMLAssembly or XMLMap; the named proxies add the target's own way to its items.
template <typename Target>
class XMLContainerProxy : public Target {
public:
    // A null name or prefix means the target's.
    explicit XMLContainerProxy(Target& target, const char* name = nullptr, const char* prefix = nullptr)
        : target_(target), name_(name), prefix_(prefix)
    {
    }

    void Clear() override { target_.SetDefault(); }
    void SetDefault() override { target_.SetDefault(); }
    bool IsValid() const override { return target_.IsValid(); }
    bool ReadText(const String& text) override { return target_.ReadText(text); }
    uint32_t GetItemCount() const override { return target_.GetItemCount(); }
    bool HasAttributes() const override { return true; }
    bool IsWriteStopped() const override { return false; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override
    {
        return target_.GetItem(index, attributePass);
    }
    const char* GetTagName() const override { return name_ != nullptr ? name_ : target_.GetTagName(); }
    const char* GetPrefix() const override { return prefix_ != nullptr ? prefix_ : target_.GetPrefix(); }
    void SetTagName(const char* name) override { name_ = name; }

protected:
    Target& GetTarget() const { return target_; }

private:
    Target& target_;
    const char* name_;
    const char* prefix_;
};

}  // namespace morvaine
