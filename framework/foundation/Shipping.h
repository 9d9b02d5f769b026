// The root of every item that the system stores or exchanges: a unit (one value with a text form) or a
// container of further items. The XML writer and reader work only through these operations.
#pragma once

#include "framework/foundation/String.h"

namespace morvaine {

// Every item is enabled when it is made, and a copy takes its source's flag. The writer skips a
// disabled item with its tags; the reader does not look at the flag.
class Shipping {
public:
    Shipping() = default;
    Shipping(const Shipping& other) = default;
    Shipping& operator=(const Shipping& other) = default;
    virtual ~Shipping() = default;

    virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The same as SetDefault, for every item.
    virtual void Clear() { SetDefault(); }
    // Resets the value or the members to what a freshly made item holds. The reader calls it on every
    // container before filling it, so members a document leaves out end up at their defaults.
    virtual void SetDefault() = 0;
    // Asked when the item's element ends on reading; false fails the whole read.
    virtual bool IsValid() const { return true; }
    virtual bool IsEnabled() const { return enabled_; }
    // The text found between two markup tokens inside the item's element, references decoded; false
    // fails the whole read.
    virtual bool ReadText(const String& text) = 0;

private:
    bool enabled_ = true;
};

}  // namespace morvaine
