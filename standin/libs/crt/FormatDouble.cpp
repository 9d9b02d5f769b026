#include "host/crt/FormatDouble.h"

#include <cstdio>

namespace crt {

std::string FormatDouble(double value, int precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*g", precision, value);
    std::string text(buffer);
    // glibc writes at least two exponent digits; the host's runtime writes at least three.
    size_t e = text.find_first_of("eE");
    if (e != std::string::npos && e + 1 < text.size()) {
        size_t digits = e + 2;  // after the sign
        size_t count = text.size() - digits;
        if (count < 3)
            text.insert(digits, 3 - count, '0');
    }
    return text;
}

}  // namespace crt
