#include "standin/libs/SessionWords.h"

#include <cstddef>
#include <utility>

namespace standin {
namespace {

bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The escape in quotes, as the refusal shows it: the whole character after the backslash, not the first
// byte of its UTF-8 form, and a zero byte as \0, which would otherwise end the message there.
std::string QuotedEscape(const std::string& line, size_t escape)
{
    size_t end = escape + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        ++end;
    std::string shown = "\"\\";
    for (size_t i = escape; i < end; ++i) {
        if (line[i] == '\0')
            shown += "\\0";
        else
            shown += line[i];
    }
    return shown + '"';
}

// Reads the quoted text that starts after the opening quote at `i` onto `word`, leaving `i` after the
// closing quote; false, with the reason, when the text cannot be read.
bool ReadQuotedText(const std::string& line, size_t& i, std::string& word, std::string& error)
{
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"')
            return true;
        if (c == '\\' && i < line.size()) {
            const size_t escape = i;
            c = line[i++];
            if (c == 'n') {
                c = '\n';
            } else if (c != '"' && c != '\\') {
                error = QuotedEscape(line, escape) + " is no escape in a quoted text (\\\", \\\\ and \\n are)";
                return false;
            }
        }
        word += c;
    }
    error = "a text without its closing quote";
    return false;
}

}  // namespace

bool SplitSessionWords(const std::string& line, std::vector<std::string>& words, std::string& error,
                       std::vector<bool>* quoted)
{
    words.clear();
    if (quoted != nullptr)
        quoted->clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsWordBlank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        bool hadQuotes = false;
        while (i < line.size() && !IsWordBlank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            hadQuotes = true;
            ++i;
            if (!ReadQuotedText(line, i, word, error))
                return false;
        }
        words.push_back(std::move(word));
        if (quoted != nullptr)
            quoted->push_back(hadQuotes);
    }
    return true;
}

bool IsSessionNote(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

std::string QuoteSessionWord(const std::string& word)
{
    // A word that starts with '#' is quoted too, so that it cannot begin a line that reads as a comment.
    if (!word.empty() && word.front() != '#' && word.find_first_of(" \t\r\n\"\\") == std::string::npos)
        return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace standin
