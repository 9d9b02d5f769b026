// A reader of the binary numbers and 0-terminated texts of the preset files of the framework's older
// generation, over a byte source it does not own. The file's numbers are little-endian when its platform
// is kLittleEndian and big-endian otherwise; the host's conversions turn them into the machine's order.
//
// The reader's status is the source's after every read. Made without a source, it has the failure bit
// set, so that every read fails; a reader with a bad status reads nothing.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/MorIO.h"

#include <cstdint>

namespace morvaine {

class LegacyBinaryIn : public virtual MorIO {
public:
    static constexpr uint32_t kLittleEndian = 2;

    LegacyBinaryIn(DataBufferIn* source, uint32_t platform);

    uint32_t GetPlatform() const { return platform_; }
    void SetPlatform(uint32_t platform) { platform_ = platform; }
    // The status is fine: a source is bound and it reported nothing.
    bool IsGood() const { return GetStatus() == 0; }

    LegacyBinaryIn& operator>>(int32_t& value);
    LegacyBinaryIn& operator>>(uint32_t& value);
    LegacyBinaryIn& operator>>(int16_t& value);
    LegacyBinaryIn& operator>>(uint16_t& value);
    LegacyBinaryIn& operator>>(double& value);
    LegacyBinaryIn& operator>>(char& value);
    // One byte; true when it is not 0.
    LegacyBinaryIn& operator>>(bool& value);
    // The bytes up to a 0 byte, which is consumed and not kept; the text is replaced. A source that ends
    // before the 0 byte fails the read and leaves the text as it was.
    LegacyBinaryIn& operator>>(String& text);
    // A date text "day/month/year/hour/minute/second/". The date takes it only when all six fields
    // parse and lie in range (year 1 to 2100); otherwise it keeps its value.
    LegacyBinaryIn& operator>>(DateTime& date);

    GSErrCode GetError() const override;

    // Sets the date from a six-field date text as above; false, the date unchanged, for any other text.
    static bool ParseDate(const String& text, DateTime& date);

private:
    // Reads n bytes into the buffer, stopping at the first that fails; answers whether all arrived.
    bool ReadBytes(void* bytes, uint32_t n);
    // Reads a number's bytes and converts them from the file's byte order; the value changes only when
    // all of them arrived.
    template <typename T>
    LegacyBinaryIn& ReadNumber(T& value);
    void CopyStatus();

    DataBufferIn* source_;
    uint32_t platform_;
};

}  // namespace morvaine
