// A short-lived stand-in for a unit held elsewhere; everything, the enabled flag included, is the
// target's. Deleting the proxy leaves the target; the proxy must not outlive it.
#pragma once

#include "framework/foundation/XMLUnit.h"

namespace morvaine {

class XMLUnitProxy : public XMLUnit {
public:
    explicit XMLUnitProxy(XMLUnit& target) : target_(target) {}

    void SetEnabled(bool enabled) override { target_.SetEnabled(enabled); }
    void Clear() override { target_.SetDefault(); }
    void SetDefault() override { target_.SetDefault(); }
    bool IsValid() const override { return target_.IsValid(); }
    bool IsEnabled() const override { return target_.IsEnabled(); }
    bool ReadText(const String& text) override { return target_.ReadText(text); }
    bool GetText(String& text) const override { return target_.GetText(text); }
    bool IsAttribute() const override { return target_.IsAttribute(); }
    void SetAttribute(bool attribute) override { target_.SetAttribute(attribute); }
    const char* GetTagName() const override { return target_.GetTagName(); }
    const char* GetPrefix() const override { return target_.GetPrefix(); }

private:
    XMLUnit& target_;
};

}  // namespace morvaine
