// A short-lived stand-in for a map held elsewhere (see XMLContainerProxy).
#pragma once

#include "framework/foundation/XMLContainerProxy.h"
#include "framework/foundation/XMLMap.h"

namespace morvaine {

class XMLMapProxy : public XMLContainerProxy<XMLMap> {
public:
    using XMLContainerProxy::XMLContainerProxy;

    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override
    {
        return GetTarget().NewItem(name, prefix);
    }
    bool AddItem(Shipping& item) override { return GetTarget().AddItem(item); }
};

}  // namespace morvaine
