#include "framework/library/TextRecord.h"

namespace morvaine {

TextRecord::TextRecord(uint32_t capacity) { reserve(capacity); }

TextRecord::TextRecord(const String& text) { push_back(new TextField(text)); }

TextRecord::TextRecord(const TextRecord& other) = default;

TextRecord::~TextRecord() = default;

TextRecord* TextRecord::Clone() const { return new TextRecord(*this); }

bool TextRecord::Parse(const String& text, const String& separator)
{
    DeleteAll();
    const uint32_t step = separator.GetLength();
    uint32_t start = 0;
    for (uint32_t found = text.Find(separator, start); found != kNone; found = text.Find(separator, start)) {
        push_back(new TextField(text.GetSubString(start, found - start)));
        start = found + step;
    }
    return !empty();
}

String TextRecord::ToText(const String& separator) const
{
    String text;
    if (empty())
        return text;
    bool first = true;
    for (const TextField* field : *this) {
        if (!first)
            text += separator;
        first = false;
        if (field != nullptr)
            text += field->GetText();
    }
    text += "\r\n";
    return text;
}

}  // namespace morvaine
