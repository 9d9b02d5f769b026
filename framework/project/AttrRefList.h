// An owning list of attribute links, such as the attribute database deletes in one go. A copy holds a
// copy of each link.
#pragma once

#include "framework/project/AttributeVuve.h"
#include "framework/foundation/Vector.h"

namespace morvaine {

class AttrRefList : public Vector<AttributeVuve> {
public:
    AttrRefList() = default;
    AttrRefList(const AttrRefList& other) = default;
    AttrRefList& operator=(const AttrRefList& other) = default;
    ~AttrRefList() override;

    // A new copy; the caller owns it.
    virtual AttrRefList* Clone() const;
};

}  // namespace morvaine
