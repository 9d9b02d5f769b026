/*
 * Translates between a status code and its name through one table, indexed by the code for writing
 * and searched by the text for reading.
 */
#include "product/Status.h"

#include <iterator>

namespace zexlink {

using morvaine::String;

namespace {

// The position is the code: "userCancelled" stands at index 9, which is kUserCancelled, so a name
// put in between would shift the codes after it.
constexpr const char* kStatusNames[] = {
    "noError",      "badXML",       "badParameters",         "noCommand",      "noResponse",
    "noZEXExecutable", "generalError", "specificationNotFound", "clauseNotFound", "userCancelled",
};

}  // namespace

Status::Status(uint32_t* code) : XMLUnit(true), code_(code) {}

const char* Status::GetName(uint32_t code) { return code < std::size(kStatusNames) ? kStatusNames[code] : nullptr; }

bool Status::GetText(String& text) const
{
    const char* name = GetName(*code_);
    if (name == nullptr)
        return false;
    text = name;
    return true;
}

bool Status::ReadText(const String& text)
{
    for (uint32_t code = 0; code < std::size(kStatusNames); ++code)
        if (text == kStatusNames[code]) {
            *code_ = code;
            return true;
        }
    return false;
}

void Status::SetDefault() { *code_ = kNoError; }

}  // namespace zexlink
