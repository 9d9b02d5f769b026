/*
 * Builds UTF-16 strings from code-page or UTF-16 text and turns them back into bytes. Conversions
 * go through Page, which falls back to the default code page when a code is not found. Null UTF-16
 * text gives an empty string.
 */
#include "host/gs/UniString.h"

#include "standin/libs/gs/CodePage.h"

#include <algorithm>
#include <utility>

namespace GS {
namespace {

const standin::CodePage& Page(GSCharCode code)
{
    const standin::CodePage* page = standin::FindCodePage(code);
    return page != nullptr ? *page : *standin::FindCodePage(kCharCodeDefault);
}

}  // namespace

UniString::UniString(const char* text, GSCharCode code) { Page(code).Decode(text, -1, text_); }

UniString::UniString(const UniChar* text) : text_(text != nullptr ? text : u"") {}

UniString::UniString(const UniChar* text, uint32_t length) : text_(text, text != nullptr ? length : 0) {}

UniString::UniString(std::u16string text) : text_(std::move(text)) {}

UniString& UniString::operator=(const char* text)
{
    text_.clear();
    Page(kCharCodeDefault).Decode(text, -1, text_);
    return *this;
}

std::string UniString::ToCStr(uint32_t from, uint32_t range, GSCharCode code) const
{
    std::string result;
    if (from >= text_.size())
        return result;
    // The start lies below the size here, so the subtraction cannot wrap: 5 units from 3 with
    // range 10 give 2.
    uint32_t count = std::min<uint32_t>(range, static_cast<uint32_t>(text_.size()) - from);
    Page(code).Encode(text_.data() + from, static_cast<int32_t>(count), result);
    return result;
}

UniString& UniString::Append(const UniString& other)
{
    text_ += other.text_;
    return *this;
}

UniChar* ucsncpy(UniChar* target, const UniChar* source, size_t count)
{
    size_t i = 0;
    for (; i < count && source[i] != u'\0'; ++i)
        target[i] = source[i];
    // The rest of the target is filled with zeros; a source of count units or more leaves no
    // terminator.
    for (; i < count; ++i)
        target[i] = u'\0';
    return target;
}

}  // namespace GS
