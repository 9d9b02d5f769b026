/*
 * Turns bytes into Base64 text and back, three bytes to four characters, each group held in the
 * low 24 bits of an integer with its first byte on top. Both directions read one character at a
 * time and take a read that leaves a non-zero status as missing data, which becomes padding. The
 * loops stop on either stream's status, while the result asks only whether one failed.
 */
#include "framework/foundation/Base64.h"

#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"

namespace morvaine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int32_t kNoLimit = 0x7FFFFFFF;
// Must stay a multiple of 3, because the line feed test runs only between groups: 57 bytes are 19
// groups.
constexpr int32_t kBytesPerLine = 57;

int32_t AlphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool NeitherFailed(const DataBufferIn& in, const DataBufferOut& out) { return !in.HasFailed() && !out.HasFailed(); }

}  // namespace

bool Base64Encode(DataBufferIn& in, DataBufferOut& out, int32_t limit)
{
    if (limit == 0)
        limit = kNoLimit;
    int32_t count = 0;
    while (in.GetStatus() == 0 && out.GetStatus() == 0 && count < limit) {
        if (count > 0 && count % kBytesPerLine == 0)
            out << '\n';
        uint32_t group = 0;
        int32_t missing = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t value = 0;
            if (count < limit) {
                char byte = 0;
                in >> byte;
                if (in.GetStatus() == 0) {
                    value = static_cast<uint8_t>(byte);
                    ++count;
                } else {
                    ++missing;
                }
            } else {
                ++missing;
            }
            // Missing bytes still shift in zeros, so those read keep their places: the single byte
            // 0x4D gives 0x4D0000, written as TQ==.
            group = (group << 8) | value;
        }
        if (missing < 3 && out.GetStatus() == 0) {
            for (int k = 4; k >= 1; --k)
                out << (k > missing ? kAlphabet[(group >> (6 * (k - 1))) & 0x3F] : '=');
        }
    }
    return NeitherFailed(in, out);
}

bool Base64Decode(DataBufferIn& in, DataBufferOut& out, int32_t limit)
{
    if (limit < 0)
        return NeitherFailed(in, out);
    while (in.GetStatus() == 0 && out.GetStatus() == 0) {
        uint32_t group = 0;
        int32_t pads = 0;
        int32_t counted = 0;
        while (counted < 4) {
            char c = 0;
            in >> c;
            uint32_t value = 0;
            if (in.GetStatus() != 0) {
                // Must count towards the four, or the loop would never end once the data has run
                // out.
                ++pads;
            } else if (c == '\n' || c == '\r') {
                continue;
            } else if (c == '=') {
                ++pads;
            } else {
                const int32_t index = AlphabetIndex(c);
                if (index < 0)
                    return false;
                value = static_cast<uint32_t>(index);
            }
            group = (group << 6) | value;
            ++counted;
        }
        // Each pad drops one byte: TQ== gives 0x4D0000 with two pads, so only 0x4D is written.
        if (pads < 3 && out.GetStatus() == 0) {
            for (int32_t i = 0; i < 3 - pads; ++i)
                out << static_cast<char>((group >> (16 - 8 * i)) & 0xFF);
        }
    }
    return NeitherFailed(in, out);
}

}  // namespace morvaine
