/*
 * Splits a command line in one left-to-right pass: each turn of the outer loop yields one
 * argument, and a flag tracks whether the scan is inside quotes.
 */
#include "standin/libs/win/CommandLine.h"

namespace standin {
namespace {

bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::vector<std::u16string> SplitCommandLine(const std::u16string& text)
{
    std::vector<std::u16string> arguments;
    size_t i = 0;
    const size_t n = text.size();
    while (true) {
        while (i < n && IsSeparator(text[i]))
            ++i;
        if (i >= n)
            break;
        std::u16string argument;
        bool quoted = false;
        while (i < n && (quoted || !IsSeparator(text[i]))) {
            // Backslashes are counted before they are written because the next character decides
            // their meaning: three before a quote give one backslash and a literal quote, two give
            // one backslash and switch quoting.
            size_t backslashes = 0;
            while (i < n && text[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && text[i] == u'"') {
                argument.append(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else if (quoted && i + 1 < n && text[i + 1] == u'"') {
                    argument += u'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, u'\\');
                // A separator outside quotes is left unread, so the loop condition ends the
                // argument there.
                if (i < n && (quoted || !IsSeparator(text[i]))) {
                    argument += text[i];
                    ++i;
                }
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::u16string Unquote(const std::u16string& text)
{
    // A lone quote is both front and back, hence the size check.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        return text.substr(1, text.size() - 2);
    return text;
}

}  // namespace standin
