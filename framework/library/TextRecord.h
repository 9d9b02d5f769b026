// One line of a delimited text table: its fields in order, owned.
#pragma once

#include "framework/library/TextField.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"

#include <cstdint>

namespace morvaine {

class TextRecord : public Vector<TextField> {
public:
    // No fields, with room for that many.
    explicit TextRecord(uint32_t capacity = 0);
    // One field of the text.
    explicit TextRecord(const String& text);
    TextRecord(const TextRecord& other);
    ~TextRecord() override;

    virtual TextRecord* Clone() const;
    // Replaces the fields by the pieces of the text that a separator ends: the text after the last
    // separator is no field, so a reader appends the separator to a line first ("a,,b," gives a, an
    // empty field and b). True when there is at least one field.
    virtual bool Parse(const String& text, const String& separator);
    // The fields' texts joined by the separator and closed by CR LF; nothing for a record without
    // fields. Texts are written as they are: a field holding the separator or a line end does not read
    // back as it was.
    virtual String ToText(const String& separator) const;
};

}  // namespace morvaine
