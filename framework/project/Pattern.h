// What a fill and a composite share: either can stand wherever an element asks for the fill of one of
// its parts. A composite answers its index negated, which is how a pattern's index tells the two apart.
#pragma once

#include "framework/project/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/foundation/String.h"

namespace morvaine {

class AttributeVuve;

class Pattern {
public:
    virtual ~Pattern();

    // Those of the attribute behind the pattern.
    virtual bool IsValid() = 0;
    // A fill's index; a composite's index negated.
    virtual AttributeIndex GetIndex() const = 0;
    virtual const AttributeVuve& GetVuve() const = 0;
    virtual void GetName(String& name) = 0;

protected:
    Pattern() = default;
    Pattern(const Pattern&) = default;
    Pattern& operator=(const Pattern&) = default;
};

}  // namespace morvaine
