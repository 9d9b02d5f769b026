// A short-lived stand-in for a record held elsewhere (see XMLContainerProxy).
#pragma once

#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLContainerProxy.h"

namespace morvaine {

class XMLAssemblyProxy : public XMLContainerProxy<XMLAssembly> {
public:
    using XMLContainerProxy::XMLContainerProxy;

    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override
    {
        return GetTarget().GetItemByName(name, prefix);
    }
};

}  // namespace morvaine
