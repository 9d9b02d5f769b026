#include "framework/library/TextRecord.h"

namespace morvaine {

TextRecord::TextRecord(uint32_t capacity) { reserve(capacity); }

TextRecord::TextRecord(const String& text) { push_back(new TextField(text)); }

TextRecord::TextRecord(const TextRecord& other) = default;

TextRecord::~TextRecord() = default;

TextRecord* TextRecord::Clone() const { return new TextRecord(*this); }

bool TextRecord::Parse(const String& text, const String& separator)
{
    // The text or the separator may be a field of this record: the pieces go into a list of their own,
    // which takes the fields' place only when the text is read.
    TextRecord pieces(capacity());
    const uint32_t length = separator.GetLength();
    const uint32_t bytes = separator.GetByteLength();
    TextPlace start;
    for (TextPlace found = start; text.Find(separator, found); found = start) {
        pieces.push_back(new TextField(text.GetSubString(start, found)));
        start = {found.index + length, found.byte + bytes};
    }
    swap(pieces);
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
