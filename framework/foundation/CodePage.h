// A host character code, and the conversion of text into it from another code.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>

namespace morvaine {

class CodePage {
public:
    // Besides the host's own codes (host/gs/Types.h) the framework names these.
    static constexpr GSCharCode kUTF8 = 99;
    static constexpr GSCharCode kUTF16 = 100;  // the bytes are already 16-bit text
    static constexpr GSCharCode kUTF32 = 101;  // four-byte text

    explicit CodePage(GSCharCode code) : code_(code) {}
    CodePage(const CodePage& other) = default;
    CodePage& operator=(const CodePage& other) = default;

    GSCharCode GetCode() const { return code_; }

    // The text, held in sourceCode, converted to this page. Characters this page lacks become '?'; a
    // text that converts to nothing gives an empty String. replaced, when given, receives the number of
    // characters that became '?' so, so that a caller can tell the user that the text lost some.
    String Convert(const String& text, GSCharCode sourceCode, uint32_t* replaced = nullptr) const;

private:
    GSCharCode code_;
};

}  // namespace morvaine
