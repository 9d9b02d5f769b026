// The host C runtime's general number format, which differs from glibc's: the exponent has at least
// three digits (1234567.0 gives "1.23457e+006"). Every number-to-text path of the module uses it.
#pragma once

#include <string>

namespace crt {

// printf's %.<precision>g, with the exponent widened to three digits.
std::string FormatDouble(double value, int precision = 6);

}  // namespace crt
