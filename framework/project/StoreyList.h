// The floor plan's storeys, owned, in the host's order (lowest first). A copy holds a copy of each.
#pragma once

#include "framework/project/Storey.h"
#include "framework/foundation/List.h"

namespace morvaine {

class StoreyList : public List<Storey> {
public:
    StoreyList() = default;
    StoreyList(const StoreyList& other) = default;
    StoreyList& operator=(const StoreyList& other) = default;
    ~StoreyList() override;

    // A new copy; the caller owns it.
    virtual StoreyList* Clone() const;
};

}  // namespace morvaine
