#include "framework/library/ValueLists.h"

#include "framework/library/TextField.h"

namespace morvaine {
namespace {

constexpr const char* kKeyword = "VALUES";
constexpr uint32_t kKeywordLength = 6;
constexpr const char* kQuotes = "\"'";
constexpr const char* kLineEnds = "\r\n";

// A quoted text of the script: the positions of its opening and closing quotes.
struct QuotedText {
    uint32_t open = kNone;
    uint32_t close = kNone;

    bool IsFound() const { return open != kNone; }
};

// The first quoted text from the position on whose two quotes both lie before the limit: a double quote
// or an apostrophe opens it, and the next occurrence of that same character closes it.
QuotedText FindQuotedText(const String& script, uint32_t from, uint32_t limit)
{
    const uint32_t open = script.FindFirstOf(kQuotes, from);
    if (open == kNone || open >= limit)
        return {};
    const uint32_t close = script.Find(*script.At(open), open + 1);
    if (close == kNone || close >= limit)
        return {};
    return {open, close};
}

// The text between the quotes.
String Inside(const String& script, const QuotedText& quoted)
{
    return script.GetSubString(quoted.open + 1, quoted.close - quoted.open - 1);
}

// Where the statement whose keyword ends at the position gives way to the next: the start of the next
// line whose first word (after blanks) is the keyword, or the end of the script. A line that starts with
// a quote starts with a value, not with the keyword.
uint32_t NextStatementLine(const String& script, const String& upper, uint32_t from)
{
    const uint32_t length = script.GetLength();
    for (uint32_t position = from;;) {
        const uint32_t lineBreak = script.FindFirstOf(kLineEnds, position);
        if (lineBreak == kNone || lineBreak + 1 >= length)
            return length;
        position = lineBreak + 1;
        const uint32_t word = upper.FindFirstNotOf(" \t", position);
        if (word == kNone || upper.GetSubString(word, kKeywordLength) != kKeyword)
            continue;
        const uint32_t after = word + kKeywordLength;
        if (after >= length || !IsIdentifierCharacter(*upper.At(after)))
            return position;
    }
}

// Appends the values of the statement whose lines start at the position and end before the limit;
// answers the start of the last line it scanned.
uint32_t ReadValues(const String& script, uint32_t lineStart, uint32_t limit, TextRecord& values)
{
    const uint32_t length = script.GetLength();
    for (;;) {
        uint32_t lineEnd = script.FindFirstOf(kLineEnds, lineStart);
        if (lineEnd == kNone)
            lineEnd = length;
        bool continues = true;
        QuotedText value = FindQuotedText(script, lineStart, lineEnd);
        if (value.IsFound()) {
            values.push_back(new TextField(Inside(script, value)));
            for (;;) {
                const uint32_t comma = script.Find(',', value.close + 1);
                if (comma == kNone || comma >= lineEnd) {
                    continues = false;
                    break;
                }
                value = FindQuotedText(script, comma + 1, lineEnd);
                if (!value.IsFound())
                    break;  // a comma after the line's last value: the list goes on
                values.push_back(new TextField(Inside(script, value)));
            }
        }
        if (!continues || lineEnd >= length || lineEnd + 1 >= limit)
            return lineStart;
        lineStart = lineEnd + 1;
    }
}

}  // namespace

std::unique_ptr<TextDatabase> ReadValueLists(const String& script)
{
    auto table = std::make_unique<TextDatabase>();
    auto names = std::make_unique<TextRecord>();
    const String upper = script.ToUpper();
    uint32_t position = upper.Find(kKeyword, 0);
    while (position != kNone) {
        position += kKeywordLength;
        const uint32_t limit = NextStatementLine(script, upper, position);
        const QuotedText name = FindQuotedText(script, position, limit);
        if (!name.IsFound()) {
            if (limit >= script.GetLength())
                break;
            // No name before the next statement: this keyword names nothing.
            position = upper.Find(kKeyword, position);
            continue;
        }
        if (name.close == name.open + 1) {
            position = upper.Find(kKeyword, name.close);
            continue;
        }
        names->push_back(new TextField(Inside(script, name)));
        auto values = std::make_unique<TextRecord>();
        const uint32_t lastLine = ReadValues(script, name.close + 1, limit, *values);
        table->push_back(values.release());
        position = upper.Find(kKeyword, lastLine);
    }
    table->SetHeader(std::move(names));
    return table;
}

TextRecord* FindValueList(const TextDatabase& table, const String& name)
{
    const int32_t column = table.FindColumn(name, false);
    return column < 0 ? nullptr : table.GetRecord(static_cast<uint32_t>(column));
}

}  // namespace morvaine
