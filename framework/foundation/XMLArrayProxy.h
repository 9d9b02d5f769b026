// A short-lived stand-in for a list held elsewhere (see XMLContainerProxy).
#pragma once

#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLContainerProxy.h"

namespace morvaine {

class XMLArrayProxy : public XMLContainerProxy<XMLArray> {
public:
    using XMLContainerProxy::XMLContainerProxy;

    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override
    {
        return GetTarget().NewItem(name, prefix);
    }
};

}  // namespace morvaine
