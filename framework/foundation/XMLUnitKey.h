// A unit that holds its own value: the key of a map entry (XMLPair), usually written as an attribute.
#pragma once

#include "framework/foundation/XMLTypeProxy.h"

namespace morvaine {

template <typename T>
class XMLUnitKey : public XMLTypeProxy<T> {
public:
    // Binds the unit to its own copy of value.
    XMLUnitKey(const T& value, const char* name, bool attribute = false, const char* prefix = nullptr)
        : XMLTypeProxy<T>(&value_, name, attribute, prefix), value_(value)
    {
    }
    XMLUnitKey(const XMLUnitKey&) = delete;
    XMLUnitKey& operator=(const XMLUnitKey&) = delete;

    const T& GetKeyValue() const { return value_; }

private:
    T value_;
};

}  // namespace morvaine
