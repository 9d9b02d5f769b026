#include "framework/foundation/CodePage.h"

#include "host/gs/Characters.h"

#include <cstring>
#include <string>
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

}  // namespace

String CodePage::Convert(const String& text, GSCharCode sourceCode) const
{
    ConversionCaches caches;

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
    return String(result.c_str());
}

}  // namespace morvaine
