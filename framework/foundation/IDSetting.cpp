#include "framework/foundation/IDSetting.h"

#include "framework/foundation/Base64.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/MemoryBlock.h"
#include "host/gs/Guid.h"

#include <cstring>

namespace morvaine {
namespace {

constexpr uint32_t kGuidBytes = 16;
constexpr uint32_t kCompactLength = 22;
constexpr uint32_t kStandardLength = 36;

// Reads text as SetText does and answers whether it is one of the two GUID forms: a text of either
// length that reads as the null Guid counts only when it is that Guid's own text (so a failed decode or
// a malformed standard text is not taken for the null Guid).
bool ReadGuidText(const String& text, Guid& guid)
{
    const uint32_t length = text.GetLength();
    if (length != kCompactLength && length != kStandardLength)
        return false;
    const IDSetting read(text);
    guid = read.GetValue();
    if (guid.IsValid())
        return true;
    String nullText;
    read.GetText(nullText);
    // Base64 letters' case is data; the standard form is read in either case.
    return read.HasCompactText() ? nullText == text : nullText == text.ToUpper();
}

}  // namespace

IDSetting::IDSetting(const String& text) { SetText(text); }

IDSetting* IDSetting::Clone() const { return new IDSetting(*this); }

void IDSetting::GetInt64(int64_t& value) const { value = 0; }

void IDSetting::GetTime(DateTime& value) const { value = DateTime(); }

void IDSetting::GetInt32(int32_t& value) const { value = 0; }

void IDSetting::GetBool(bool& value) const { value = false; }

void IDSetting::GetDouble(double& value) const { value = 0.0; }

void IDSetting::GetText(String& text) const
{
    text.Clear();
    if (!compactText_) {
        value_.ToString(text);
        return;
    }
    const GS::Guid bytes = value_.GetHostGuid();
    String encoded;
    bool encodedOk = false;
    {
        DataBufferIn in(&bytes, kGuidBytes, 0);
        DataBufferOut out(encoded);
        encodedOk = Base64Encode(in, out, 0);
        out.Flush();
    }
    if (!encodedOk)
        return;
    // 16 bytes end with a group of one byte: two closing "=" that the compact text leaves out.
    const uint32_t length = encoded.GetLength();
    if (length >= 2 && encoded.GetSubString(length - 2) == "==")
        encoded = encoded.GetSubString(0, length - 2);
    text = encoded;
}

bool IDSetting::IsEqual(const Setting& other) const
{
    if (const auto* same = dynamic_cast<const IDSetting*>(&other); same != nullptr)
        return same->value_ == value_;
    String theirs;
    other.GetText(theirs);
    Guid named;
    if (ReadGuidText(theirs, named))
        return named == value_;
    String mine;
    GetText(mine);
    return mine.ToUpper() == theirs.ToUpper();
}

bool IDSetting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const IDSetting*>(&other);
    return same != nullptr && value_.Compare(same->value_) < 0;
}

bool IDSetting::IsEmpty() const { return !value_.IsValid(); }

SettingKind IDSetting::GetKind() const { return SettingKind::ID; }

void IDSetting::Clear() { value_.Clear(); }

void IDSetting::SetInt64(int64_t) { Clear(); }

void IDSetting::SetTime(const DateTime&) { Clear(); }

void IDSetting::SetInt32(int32_t) { Clear(); }

void IDSetting::SetBool(bool) { Clear(); }

void IDSetting::SetDouble(double) { Clear(); }

void IDSetting::SetText(const String& text)
{
    compactText_ = false;
    value_.Clear();
    const uint32_t length = text.GetLength();
    if (length == kCompactLength) {
        compactText_ = true;
        // The bytes go into a memory block, which keeps zero bytes (a GUID may well hold some).
        MemoryBlock decoded;
        bool decodedOk = false;
        {
            DataBufferIn in(text, 0);
            DataBufferOut out(decoded);
            decodedOk = Base64Decode(in, out, 0);
            out.Flush();
        }
        if (decodedOk && decoded.GetSize() == static_cast<GSSize>(kGuidBytes)) {
            GS::Guid bytes;
            std::memcpy(&bytes, *decoded.GetHandle(), kGuidBytes);
            value_ = Guid(bytes);
        }
    } else if (length == kStandardLength) {
        value_ = text;
    }
}

}  // namespace morvaine
