#include "framework/foundation/CodePage.h"

#include "host/gs/Characters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace morvaine {

namespace {

// Releases the host's converters however the conversion ends.
class ConversionCaches {
public:
    ConversionCaches() = default;
    ~ConversionCaches() { CHFreeConversionCaches(); }
    ConversionCaches(const ConversionCaches&) = delete;
    ConversionCaches& operator=(const ConversionCaches&) = delete;
};

// The characters that became '?' in converted: the question marks written beyond those the source text
// had. They are counted against the source itself, not against its decoded units, because decoding
// already turns bytes that are no character of the source page into '?'. In every page the host knows,
// '?' is the byte 0x3F and never the second byte of a character, and a character beyond the basic plane
// (two units) becomes one '?' like any other.
uint32_t CountReplaced(std::string_view source, GSCharCode sourceCode, const std::vector<GS::UniChar>& units,
                       const std::string& converted)
{
    const auto written = std::count(converted.begin(), converted.end(), '?');
    const auto own = sourceCode == CodePage::kUTF16
                         ? std::count(units.begin(), units.end(), static_cast<GS::UniChar>(u'?'))
                         : std::count(source.begin(), source.end(), '?');
    return written > own ? static_cast<uint32_t>(written - own) : 0;
}

}  // namespace

String CodePage::Convert(const String& text, GSCharCode sourceCode, uint32_t* replaced) const
{
    ConversionCaches caches;
    if (replaced != nullptr)
        *replaced = 0;

    // The bytes are taken as they are, whatever page the system steps through them in.
    const char* bytes = text.GetCString();
    int32_t byteLength = static_cast<int32_t>(std::strlen(bytes));

    std::vector<GS::UniChar> units;
    if (sourceCode == kUTF16) {
        // Only whole units are taken: a last odd byte is half a character, and a text of one byte
        // holds none at all (nor may the empty vector's null data be copied into).
        units.resize(static_cast<size_t>(byteLength) / sizeof(GS::UniChar));
        if (!units.empty())
            std::memcpy(units.data(), bytes, units.size() * sizeof(GS::UniChar));
    } else if (byteLength > 0) {
        int32_t needed = CHANSI2Unicode(bytes, byteLength, nullptr, 0, sourceCode);
        if (needed > 0) {
            units.resize(static_cast<size_t>(needed));
            int32_t written = CHANSI2Unicode(bytes, byteLength, units.data(), needed, sourceCode);
            units.resize(static_cast<size_t>(written > 0 ? written : 0));
        }
    }
    if (units.empty()) {
        return String();
    }

    int32_t unitCount = static_cast<int32_t>(units.size());
    int32_t needed = CHUnicode2ANSI(units.data(), unitCount, nullptr, 0, code_, kCHReplaceUnknown);
    if (needed <= 0) {
        return String();
    }
    std::string result(static_cast<size_t>(needed), '\0');
    int32_t written = CHUnicode2ANSI(units.data(), unitCount, result.data(), needed, code_, kCHReplaceUnknown);
    result.resize(static_cast<size_t>(written > 0 ? written : 0));
    if (replaced != nullptr)
        *replaced = CountReplaced(std::string_view(bytes, static_cast<size_t>(byteLength)), sourceCode, units,
                                  result);
    return String(result.c_str());
}

}  // namespace morvaine
