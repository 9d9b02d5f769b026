// A short-lived stand-in for a record held elsewhere, optionally under another name. The enabled flag
// is the proxy's own, so a record can leave a member out by disabling the proxy it hands out. A proxy
// always answers HasAttributes true: a record written through one always gets the attribute pass.
#pragma once

#include "framework/foundation/XMLAssembly.h"

namespace morvaine {

class XMLAssemblyProxy : public XMLAssembly {
public:
    // A null name or prefix means the target's.
    explicit XMLAssemblyProxy(XMLAssembly& target, const char* name = nullptr, const char* prefix = nullptr)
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
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override
    {
        return target_.GetItemByName(name, prefix);
    }
    const char* GetTagName() const override { return name_ != nullptr ? name_ : target_.GetTagName(); }
    const char* GetPrefix() const override { return prefix_ != nullptr ? prefix_ : target_.GetPrefix(); }
    void SetTagName(const char* name) override { name_ = name; }

private:
    XMLAssembly& target_;
    const char* name_;
    const char* prefix_;
};

}  // namespace morvaine
