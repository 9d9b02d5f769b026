// InputOutput's name of one file or folder: one component of a location.
#pragma once

#include "host/gs/Types.h"
#include "host/gs/UniString.h"

namespace IO {

class Name {
public:
    Name() = default;
    explicit Name(const GS::UniString& text) : text_(text) {}
    explicit Name(const char* text) : text_(text) {}

    const GS::UniString& ToString() const { return text_; }
    bool IsEmpty() const { return text_.IsEmpty(); }

    // Whether the name can stand for one entry of a folder: not empty, not "." or "..", and without
    // '/', '\' or NUL.
    bool IsValid() const;

    // The text after the last '.'; empty when the name has no '.' or its only '.' is its first
    // character (".profile"). Answers kErrBadName for an empty name, leaving the extension untouched.
    GSErrCode GetExtension(GS::UniString* extension) const;

    friend bool operator==(const Name&, const Name&) = default;

private:
    GS::UniString text_;
};

}  // namespace IO
