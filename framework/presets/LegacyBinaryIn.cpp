#include "framework/presets/LegacyBinaryIn.h"

#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"
#include "host/gs/ByteOrder.h"

#include <array>
#include <cstring>
#include <string>

namespace morvaine {

namespace {

GSPlatformSign SignOf(uint32_t platform)
{
    return platform == LegacyBinaryIn::kLittleEndian ? kGSLittleEndianSign : kGSBigEndianSign;
}

// The host's conversion of each kind of number from the byte order of the sign.
void ConvertToMachineOrder(GSPlatformSign sign, int32_t* value) { IVLong(sign, value); }
void ConvertToMachineOrder(GSPlatformSign sign, uint32_t* value) { IVULong(sign, value); }
void ConvertToMachineOrder(GSPlatformSign sign, int16_t* value) { IVShort(sign, value); }
void ConvertToMachineOrder(GSPlatformSign sign, uint16_t* value) { IVUShort(sign, value); }
void ConvertToMachineOrder(GSPlatformSign sign, double* value) { IVDouble(sign, value); }

// The number of a date field, or nothing when the text is not a number in range.
bool ParseDateField(const String& text, int32_t low, int32_t high, int32_t& value)
{
    const ParsedNumber<int32_t> parsed = ParseInt32(text);
    if (!parsed.ok || parsed.value < low || parsed.value > high)
        return false;
    value = parsed.value;
    return true;
}

}  // namespace

LegacyBinaryIn::LegacyBinaryIn(DataBufferIn* source, uint32_t platform) : source_(source), platform_(platform)
{
    if (source_ == nullptr)
        AddStatus(kFailure);
}

GSErrCode LegacyBinaryIn::GetError() const { return source_ != nullptr ? source_->GetError() : 0; }

void LegacyBinaryIn::CopyStatus()
{
    ClearStatus();
    AddStatus(source_->GetStatus());
}

bool LegacyBinaryIn::ReadBytes(void* bytes, uint32_t n)
{
    auto* out = static_cast<char*>(bytes);
    for (uint32_t i = 0; i < n; ++i) {
        *source_ >> out[i];
        if (source_->GetStatus() != 0) {
            CopyStatus();
            return false;
        }
    }
    CopyStatus();
    return true;
}

template <typename T>
LegacyBinaryIn& LegacyBinaryIn::ReadNumber(T& value)
{
    T read{};
    if (IsGood() && ReadBytes(&read, sizeof read)) {
        ConvertToMachineOrder(SignOf(platform_), &read);
        value = read;
    }
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(int32_t& value) { return ReadNumber(value); }
LegacyBinaryIn& LegacyBinaryIn::operator>>(uint32_t& value) { return ReadNumber(value); }
LegacyBinaryIn& LegacyBinaryIn::operator>>(int16_t& value) { return ReadNumber(value); }
LegacyBinaryIn& LegacyBinaryIn::operator>>(uint16_t& value) { return ReadNumber(value); }
LegacyBinaryIn& LegacyBinaryIn::operator>>(double& value) { return ReadNumber(value); }

LegacyBinaryIn& LegacyBinaryIn::operator>>(char& value)
{
    char read = 0;
    if (IsGood() && ReadBytes(&read, 1))
        value = read;
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(bool& value)
{
    char read = 0;
    if (IsGood() && ReadBytes(&read, 1))
        value = read != 0;
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(String& text)
{
    if (!IsGood())
        return *this;
    // The bytes gather in a buffer that grows by doubling, and become a String once at the end: a text
    // whose terminator never comes is read in time linear in the bytes it runs over, and fails at the
    // end of the source without touching the target.
    std::string read;
    for (;;) {
        char c = 0;
        if (!ReadBytes(&c, 1))
            return *this;
        if (c == 0)
            break;
        read.push_back(c);
    }
    text = String(read.c_str());
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(DateTime& date)
{
    String text;
    *this >> text;
    if (IsGood())
        ParseDate(text, date);
    return *this;
}

bool LegacyBinaryIn::ParseDate(const String& text, DateTime& date)
{
    // day, month, year, hour, minute, second, each closed by "/".
    static constexpr std::array<std::array<int32_t, 2>, 6> kRanges{
        {{1, 31}, {1, 12}, {1, 2100}, {0, 23}, {0, 59}, {0, 59}}};
    std::array<int32_t, 6> fields{};
    uint32_t start = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const uint32_t slash = text.Find('/', start);
        if (slash == kNone)
            return false;
        if (!ParseDateField(text.GetSubString(start, slash - start), kRanges[i][0], kRanges[i][1], fields[i]))
            return false;
        start = slash + 1;
    }
    date.Set(fields[2], fields[1], fields[0], fields[3], fields[4], fields[5]);
    return true;
}

}  // namespace morvaine
