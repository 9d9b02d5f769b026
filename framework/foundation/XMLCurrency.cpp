#include "framework/foundation/XMLCurrency.h"

#include "framework/foundation/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace morvaine {

bool XMLCurrency::ReadText(const String& text)
{
    SetValue(RoundToCent(ParseDouble(text).value));
    return true;
}

double XMLCurrency::RoundToCent(double amount)
{
    // The binary double of "1.005" lies just below 1.005 and that of "12.345" just above 12.345:
    // rounding the double itself gives 1.00 for one and 12.35 for the other. Its shortest decimal text
    // gives the digits the amount was written with, and those are rounded.
    if (!std::isfinite(amount))
        return amount;
    // Enough for every finite double in fixed notation: 309 digits before the point, or 324 after it.
    char buffer[400];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    if (written.ec != std::errc())
        return amount;
    std::string digits(buffer, written.ptr);
    const bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    const size_t point = digits.find('.');
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // The amount in cents, as digits, and what lies below a cent.
    std::string cents = digits.substr(0, point) + (fraction + "00").substr(0, 2);
    const std::string rest = fraction.size() > 2 ? fraction.substr(2) : std::string();
    // Halves up: a half cent or more goes up from a positive amount; a negative amount goes away from
    // zero only beyond the half.
    bool up = false;
    if (!rest.empty() && rest[0] > '5')
        up = true;
    else if (!rest.empty() && rest[0] == '5')
        up = !negative || rest.find_first_not_of('0', 1) != std::string::npos;
    if (up) {
        size_t position = cents.size();
        while (position > 0 && cents[position - 1] == '9')
            cents[--position] = '0';
        if (position == 0)
            cents.insert(cents.begin(), '1');
        else
            ++cents[position - 1];
    }
    const std::string rounded = cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
    double value = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), value);
    return negative && value != 0.0 ? -value : value;
}

}  // namespace morvaine
