#include "framework/presets/UserDatabase.h"

#include "framework/runtime/ResourceText.h"

#include <cstring>
#include <new>
#include <string>

namespace morvaine::userdatabase {
namespace {

// The framework's string list of the user databases' texts.
constexpr int16_t kDatabaseStrings = 32703;
constexpr int16_t kMissingItem = 1;
constexpr int16_t kUntitledItem = 2;

String DatabaseText(int16_t item) { return ResourceText(kDatabaseStrings, item); }

// The allocation failure a database reports when it has no record type to make records of; its text is
// the one the host's runtime gives a failed allocation.
class NoRecordType : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only; an empty text counts as the number 0.
bool IsNumber(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (!IsDigit(*text))
            return false;
    }
    return true;
}

// The digits without their leading zeros ("" for 0).
std::string Significant(const char* digits)
{
    while (*digits == '0')
        ++digits;
    return digits;
}

// Whether the number a is below b, both without leading zeros.
bool IsBelow(const std::string& a, const std::string& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The number one above the given one (without leading zeros), in decimal digits.
std::string OneAbove(std::string digits)
{
    for (size_t at = digits.size(); at > 0; --at) {
        if (digits[at - 1] != '9') {
            ++digits[at - 1];
            return digits;
        }
        digits[at - 1] = '0';
    }
    return "1" + digits;
}

}  // namespace

String GetUntitledName() { return DatabaseText(kUntitledItem); }

String GetMissingName() { return DatabaseText(kMissingItem); }

void ThrowNoRecordType() { throw NoRecordType(); }

// The digits are single bytes in every code page the system knows, and no byte of a double-byte
// character is one, so the stem and the numbers are found byte by byte.
UniqueName::UniqueName(const String& wanted) : wanted_(wanted)
{
    const char* text = wanted.GetCString();
    size_t stemBytes = std::strlen(text);
    while (stemBytes > 0 && IsDigit(text[stemBytes - 1]))
        --stemBytes;
    stem_ = std::string(text, stemBytes).c_str();
}

bool UniqueName::Offer(const String& name)
{
    const bool isWanted = name == wanted_;
    taken_ = taken_ || isWanted;
    const char* text = name.GetCString();
    const size_t stemBytes = std::strlen(stem_.GetCString());
    if (std::strncmp(text, stem_.GetCString(), stemBytes) != 0)
        return isWanted;
    const char* rest = text + stemBytes;
    if (IsNumber(rest)) {
        std::string number = Significant(rest);
        if (IsBelow(largest_, number))
            largest_ = std::move(number);
    }
    return isWanted;
}

void SplitNumberedName(const char* name, std::string& stem, std::string& number)
{
    size_t stemBytes = std::strlen(name);
    while (stemBytes > 0 && IsDigit(name[stemBytes - 1]))
        --stemBytes;
    stem.assign(name, stemBytes);
    number = Significant(name + stemBytes);
}

bool NumberOrder::operator()(const std::string& a, const std::string& b) const { return IsBelow(a, b); }

String UniqueName::GetResult() const
{
    if (!taken_)
        return wanted_;
    String result = stem_;
    result += OneAbove(largest_).c_str();
    return result;
}

}  // namespace morvaine::userdatabase
