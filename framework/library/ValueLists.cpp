#include "framework/library/ValueLists.h"

#include "framework/library/TextField.h"
#include "host/gs/Characters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvaine {
namespace {

constexpr char kKeyword[] = "VALUES";
constexpr uint32_t kKeywordLength = 6;

bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A quoted text of the script: the byte offsets of its opening and closing quotes. An opening quote
// whose closing one is missing keeps its offset, so that a later search can tell it was met.
struct QuotedText {
    uint32_t open = kNone;
    uint32_t close = kNone;

    bool IsFound() const { return close != kNone; }
};

// One line of a statement: from its start (a byte offset) to the end of its code, and where the next
// line starts. The code ends at the line end, or at a "!" outside quoted texts, which starts a comment
// that runs to the line end. A CR LF pair is one line end.
struct Line {
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t next = 0;
    bool endsWithComma = false;  // its code's last character, blanks aside
};

// The script's bytes in the system page, walked forward a character at a time so that no byte inside a
// double-byte character is taken for a quote, a comma or a letter of the keyword. Every offset the
// scan keeps is a character's first byte. Single-byte pages and UTF-8 are walked byte by byte: no
// byte of a longer UTF-8 character is below 0x80, so each byte the scan looks for starts a character.
// The keywords that count are found in one pass when the scan is made; the two searches a statement
// repeats over the same stretch (the next statement line, and the name) remember their last answer,
// so that the whole scan stays linear in the script.
class ScriptScan {
public:
    explicit ScriptScan(const String& script)
        : text_(script.GetCString()),
          length_(static_cast<uint32_t>(std::strlen(text_))),
          byteSteps_(CHGetMaxCharBytes(GS::kCharCodeSystem) == 1 || CHGetSystemCharCode() == GS::kCharCodeUTF8)
    {
        FindCodeKeywords();
    }

    uint32_t GetLength() const { return length_; }

    // The offset of the first keyword that counts as script code at or after the offset; kNone when
    // none.
    uint32_t FindKeyword(uint32_t from) const
    {
        const auto found = std::lower_bound(keywords_.begin(), keywords_.end(), from);
        return found != keywords_.end() ? *found : kNone;
    }

    // Where the statement whose keyword ends at the offset gives way to the next: the start of the next
    // line whose first word (after blanks) is the keyword, or the end of the script. A line that starts
    // with a quote starts with a value, not with the keyword.
    uint32_t NextStatementLine(uint32_t from)
    {
        if (from >= statementFrom_ && (from < statementLine_ || statementLine_ == length_))
            return statementLine_;
        statementFrom_ = from;
        statementLine_ = length_;
        for (uint32_t position = from; position < length_; position = Next(position)) {
            if (!IsLineEnd(text_[position]) || position + 1 >= length_)
                continue;
            uint32_t word = position + 1;
            while (word < length_ && IsBlank(text_[word]))
                ++word;
            if (!IsKeywordAt(word))
                continue;
            const uint32_t after = word + kKeywordLength;
            if (after >= length_ || !IsIdentifierCharacter(text_[after])) {
                statementLine_ = position + 1;
                break;
            }
        }
        return statementLine_;
    }

    // The first quoted text from the offset on whose two quotes both lie before the limit: a double
    // quote or an apostrophe opens it, and the next occurrence of that same character closes it.
    QuotedText FindQuotedText(uint32_t from, uint32_t limit)
    {
        // The last search answers for any start from its own up to the quote it met.
        if (limit == quotedLimit_ && from >= quotedFrom_ && (quoted_.open == kNone || from <= quoted_.open))
            return quoted_;
        quotedFrom_ = from;
        quotedLimit_ = limit;
        quoted_ = {};
        for (uint32_t position = from; position < limit; position = Next(position)) {
            if (!IsQuote(text_[position]))
                continue;
            quoted_.open = position;
            for (uint32_t close = Next(position); close < limit; close = Next(close))
                if (text_[close] == text_[position]) {
                    quoted_.close = close;
                    break;
                }
            break;
        }
        return quoted_;
    }

    // The first comma at or after the offset and before the limit; kNone when none.
    uint32_t FindComma(uint32_t from, uint32_t limit) const
    {
        for (uint32_t position = from; position < limit; position = Next(position))
            if (text_[position] == ',')
                return position;
        return kNone;
    }

    // The line that starts at the offset. A quote opens a text up to the next same quote on the line, or
    // to the line end when there is none; a "!" inside it is part of the text.
    Line ReadLine(uint32_t start) const
    {
        Line line;
        line.start = start;
        line.end = kNone;
        char quote = 0;
        uint32_t position = start;
        for (; position < length_ && !IsLineEnd(text_[position]); position = Next(position)) {
            const char c = text_[position];
            if (line.end != kNone || IsBlank(c))
                continue;
            if (quote == 0 && c == '!') {
                line.end = position;
                continue;
            }
            line.endsWithComma = quote == 0 && c == ',';
            if (quote != 0 && c == quote)
                quote = 0;
            else if (quote == 0 && IsQuote(c))
                quote = c;
        }
        if (line.end == kNone)
            line.end = position;
        if (position < length_ && text_[position] == '\r' && position + 1 < length_ && text_[position + 1] == '\n')
            ++position;
        line.next = position < length_ ? position + 1 : length_;
        return line;
    }

    // The text between the quotes, the only piece of the script that becomes a String.
    String Inside(const QuotedText& quoted) const
    {
        return String(std::string(text_ + quoted.open + 1, text_ + quoted.close).c_str());
    }

private:
    // Lists the keywords, in any letter case, that are script code: outside a comment (a "!" outside
    // quoted texts, to the line end) and a quoted text, with no identifier character right before or
    // after them. A quote opens a text only when the same quote closes it on its line: one left open
    // is taken as a character of the code, so that it hides no statement after it.
    void FindCodeKeywords()
    {
        bool comment = false;
        char quote = 0;
        uint32_t previous = kNone;  // the character before the one looked at
        for (uint32_t position = 0; position < length_; previous = position, position = Next(position)) {
            const char c = text_[position];
            if (IsLineEnd(c)) {
                comment = false;
                quote = 0;
            } else if (quote != 0) {
                if (c == quote)
                    quote = 0;
            } else if (!comment) {
                if (c == '!') {
                    comment = true;
                } else if (IsQuote(c) && IsClosedOnItsLine(position)) {
                    quote = c;
                } else if (IsKeywordAt(position) && (previous == kNone || !IsIdentifierCharacter(text_[previous])) &&
                           !IsIdentifierCharacter(text_[position + kKeywordLength])) {
                    keywords_.push_back(position);
                }
            }
        }
    }

    // Whether the same quote as the one at the offset follows it on its line.
    bool IsClosedOnItsLine(uint32_t open) const
    {
        for (uint32_t position = Next(open); position < length_ && !IsLineEnd(text_[position]);
             position = Next(position))
            if (text_[position] == text_[open])
                return true;
        return false;
    }

    uint32_t Next(uint32_t position) const
    {
        if (byteSteps_)
            return position + 1;
        const auto bytes = static_cast<uint32_t>(CHCharBytes(text_ + position, GS::kCharCodeSystem));
        return position + (bytes == 0 ? 1 : bytes);
    }

    bool IsKeywordAt(uint32_t position) const
    {
        if (position + kKeywordLength > length_)
            return false;
        for (uint32_t i = 0; i < kKeywordLength; ++i)
            if (UpperLetter(text_[position + i]) != kKeyword[i])
                return false;
        return true;
    }

    const char* text_;
    uint32_t length_;
    bool byteSteps_;
    std::vector<uint32_t> keywords_;  // the offsets of the keywords that count, in script order
    uint32_t statementFrom_ = kNone;
    uint32_t statementLine_ = 0;
    uint32_t quotedFrom_ = kNone;
    uint32_t quotedLimit_ = kNone;
    QuotedText quoted_;
};

// Appends the values of the statement whose lines start at the offset and end before the limit;
// answers the start of the last line it scanned. A line goes on to the next only when it ends with a
// comma, so the quoted texts of a later statement (a LOCK or HIDEPARAMETER naming the parameter) stay
// out of a list that ends in CUSTOM, RANGE or a number.
uint32_t ReadValues(ScriptScan& scan, uint32_t lineStart, uint32_t limit, TextRecord& values)
{
    for (;;) {
        const Line line = scan.ReadLine(lineStart);
        QuotedText value = scan.FindQuotedText(line.start, line.end);
        while (value.IsFound()) {
            values.push_back(new TextField(scan.Inside(value)));
            const uint32_t comma = scan.FindComma(value.close + 1, line.end);
            if (comma == kNone)
                break;
            value = scan.FindQuotedText(comma + 1, line.end);
        }
        if (!line.endsWithComma || line.next >= limit)
            return line.start;
        lineStart = line.next;
    }
}

// The table ReadValueLists makes, with its statements' names indexed in lower case once it is made
// (see ReadValueLists).
class ValueListTable : public TextDatabase {
public:
    // Indexes the names of the header: each lower-cased name keeps the column of its first statement.
    void IndexNames()
    {
        const TextRecord* header = GetHeader();
        indexed_ = header;
        if (header == nullptr)
            return;
        headerChanges_ = header->GetChangeCount();
        changes_ = GetChangeCount();
        uint32_t column = 0;
        for (const TextField* field : *header) {
            if (field != nullptr)
                columns_.try_emplace(field->GetText().ToLower().GetCString(), column);
            ++column;
        }
    }

    // Whether the index still answers for the table: neither its header nor its list of records has
    // changed since it was made.
    bool IsIndexed() const
    {
        const TextRecord* header = GetHeader();
        return header != nullptr && header == indexed_ && header->GetChangeCount() == headerChanges_ &&
               GetChangeCount() == changes_;
    }

    // The values of the name, in any letter case; null when no statement has it.
    TextRecord* FindList(const String& name) const
    {
        const auto found = columns_.find(name.ToLower().GetCString());
        return found != columns_.end() ? GetRecord(found->second) : nullptr;
    }

private:
    std::unordered_map<std::string, uint32_t> columns_;
    const TextRecord* indexed_ = nullptr;
    uint64_t headerChanges_ = 0;
    uint64_t changes_ = 0;
};

}  // namespace

std::unique_ptr<TextDatabase> ReadValueLists(const String& script)
{
    auto table = std::make_unique<ValueListTable>();
    auto names = std::make_unique<TextRecord>();
    ScriptScan scan(script);
    uint32_t position = scan.FindKeyword(0);
    while (position != kNone) {
        position += kKeywordLength;
        const uint32_t limit = scan.NextStatementLine(position);
        const QuotedText name = scan.FindQuotedText(position, limit);
        if (!name.IsFound()) {
            if (limit >= scan.GetLength())
                break;
            // No name before the next statement: this keyword names nothing.
            position = scan.FindKeyword(position);
            continue;
        }
        if (name.close == name.open + 1) {
            position = scan.FindKeyword(name.close);
            continue;
        }
        names->push_back(new TextField(scan.Inside(name)));
        auto values = std::make_unique<TextRecord>();
        const uint32_t lastLine = ReadValues(scan, name.close + 1, limit, *values);
        table->push_back(values.release());
        position = scan.FindKeyword(lastLine);
    }
    table->SetHeader(std::move(names));
    table->IndexNames();
    return table;
}

TextRecord* FindValueList(const TextDatabase& table, const String& name)
{
    if (const auto* lists = dynamic_cast<const ValueListTable*>(&table); lists != nullptr && lists->IsIndexed())
        return lists->FindList(name);
    const int32_t column = table.FindColumn(name, false);
    return column < 0 ? nullptr : table.GetRecord(static_cast<uint32_t>(column));
}

}  // namespace morvaine
