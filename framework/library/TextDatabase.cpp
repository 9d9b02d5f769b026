#include "framework/library/TextDatabase.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/ScopeExit.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace morvaine {
namespace {

// The text a reader has taken but not yet split: the unfinished line of the chunks before and the
// chunk just taken. It splits every whole line into a record of the table as soon as the line's end
// is there.
class TextBlockReader {
public:
    TextBlockReader(TextDatabase& table, const String& separator, const String& lineEnds)
        : table_(table),
          separator_(separator),
          lineEnds_(lineEnds.IsEmpty() ? String(TextDatabase::kLineEnds) : lineEnds)
    {
    }

    // How many bytes the next chunk may have. A chunk fills what the unfinished line leaves of one
    // chunk's room; a line that takes all of that room, or more, gets a whole chunk's room after it, so
    // that however long it is its end comes in.
    uint32_t Room() const
    {
        const uint32_t held = pending_.GetByteLength();
        return held < TextDatabase::kChunkSize ? TextDatabase::kChunkSize - held : TextDatabase::kChunkSize;
    }

    // Appends the chunk (and, after the last one, a line end, so that a last line without its own
    // is read), splits the whole lines and keeps the unfinished one.
    void Take(const String& chunk, bool last)
    {
        pending_ += chunk;
        if (last)
            pending_ += lineEnds_;
        const uint32_t unfinished = SplitLines();
        pending_ = unfinished == kNone ? String() : pending_.GetSubString(unfinished);
    }

private:
    // Appends a record for every whole line of the pending text; answers where the unfinished line
    // starts, or kNone when there is none.
    uint32_t SplitLines()
    {
        uint32_t start = pending_.FindFirstNotOf(lineEnds_, 0);
        String separator = separator_;
        while (start != kNone) {
            const uint32_t end = pending_.FindFirstOf(lineEnds_, start);
            if (end == kNone)
                return start;
            if (separator.IsEmpty())
                separator = pending_.Find('\t') != kNone ? "\t" : ",";
            std::unique_ptr<TextRecord> record = table_.NewRecord();
            if (record->Parse(pending_.GetSubString(start, end - start) + separator, separator))
                table_.push_back(record.release());
            start = pending_.FindFirstNotOf(lineEnds_, end);
        }
        return kNone;
    }

    TextDatabase& table_;
    const String separator_;
    const String lineEnds_;
    String pending_;
};

// The count bytes as a text.
String TextOfBytes(const char* bytes, uint32_t count)
{
    String text;
    if (count > 0) {
        text.Resize(count);
        std::memcpy(const_cast<char*>(text.GetCString()), bytes, count);
    }
    return text;
}

// Appends the text's bytes, without a terminator, to the handle in the variable (made when null).
void AppendText(GSHandle* handle, const String& text)
{
    const GSSize old = GetHandleSize(*handle);
    const auto bytes = static_cast<GSSize>(text.GetByteLength());
    ResizeHandle(handle, old + bytes);
    if (bytes > 0)
        CopyBytes(**handle + old, text.GetCString(), bytes);
}

}  // namespace

TextDatabase::TextDatabase(std::unique_ptr<TextRecord> header)
    : header_(std::move(header)), columns_(header_ != nullptr ? header_->size() : 0)
{
}

TextDatabase::TextDatabase(const TextDatabase& other)
    : List<TextRecord>(other),
      header_(other.header_ != nullptr ? other.header_->Clone() : nullptr),
      columns_(other.columns_)
{
}

TextDatabase::~TextDatabase() = default;

bool TextDatabase::ReadMemory(GSConstPtr block, bool header, uint32_t size, const String& separator,
                              const String& lineEnds)
{
    // A size beyond the block would read memory that is not the block's.
    const auto available = static_cast<uint32_t>(GetPtrSize(block));
    if (size == 0 || size > available)
        size = available;
    const size_t held = this->size();
    TextBlockReader reader(*this, separator, lineEnds);
    uint32_t taken = 0;
    while (taken < size) {
        const uint32_t count = std::min(size - taken, reader.Room());
        const String chunk = TextOfBytes(block + taken, count);
        taken += count;
        reader.Take(chunk, taken == size);
    }
    TakeHeader(header, held);
    return true;
}

bool TextDatabase::ReadFile(DataFile& file, bool header, const String& separator, const String& lineEnds)
{
    if (!file.Open(file.GetOpenMode()))
        return false;
    ScopeExit close([&file] { file.Close(); });
    const uint64_t size = file.GetSize();
    const size_t held = this->size();
    TextBlockReader reader(*this, separator, lineEnds);
    uint64_t read = 0;
    while (read < size) {
        uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(size - read, reader.Room()));
        String chunk;
        if (!file.ReadString(chunk, &count) || count == 0)
            return false;
        read += count;
        reader.Take(chunk, read >= size);
    }
    TakeHeader(header, held);
    return true;
}

// The header is the first record of this read, never one the table held before it; a read that added
// no record leaves the header as it was.
void TextDatabase::TakeHeader(bool header, size_t held)
{
    if (header && this->size() > held)
        header_.reset(Detach(std::next(cbegin(), static_cast<std::ptrdiff_t>(held))));
}

bool TextDatabase::WriteHandle(GSHandle* handle, const String& separator) const
{
    if (handle == nullptr)
        return false;
    if (header_ != nullptr) {
        KillHandle(handle);
        AppendText(handle, header_->ToText(separator));
    }
    for (const TextRecord* record : *this)
        if (record != nullptr)
            AppendText(handle, record->ToText(separator));
    if (*handle == nullptr)
        AppendText(handle, String());
    return true;
}

bool TextDatabase::WriteString(String& text, const String& separator) const
{
    if (header_ != nullptr)
        text += header_->ToText(separator);
    for (const TextRecord* record : *this)
        if (record != nullptr)
            text += record->ToText(separator);
    return true;
}

bool TextDatabase::WriteFile(DataFile& file, const String& separator) const
{
    if (!file.Open(file.GetOpenMode()))
        return false;
    ScopeExit close([&file] { file.Close(); });
    if (header_ != nullptr && !file.WriteString(header_->ToText(separator)))
        return false;
    for (const TextRecord* record : *this)
        if (record != nullptr && !file.WriteString(record->ToText(separator)))
            return false;
    // A longer file's old tail would read back as more records.
    return file.SetSize(file.GetPosition());
}

int32_t TextDatabase::FindColumn(const String& name, bool caseSensitive) const
{
    if (header_ == nullptr)
        return -1;
    const String wanted = caseSensitive ? name : name.ToLower();
    int32_t column = 0;
    for (const TextField* field : *header_) {
        const String text = field != nullptr ? field->GetText() : String();
        if ((caseSensitive ? text : text.ToLower()) == wanted)
            return column;
        ++column;
    }
    return -1;
}

TextRecord* TextDatabase::GetHeader() const { return header_.get(); }

uint32_t TextDatabase::GetHeaderFieldCount() const { return header_ != nullptr ? header_->size() : 0; }

std::unique_ptr<TextRecord> TextDatabase::NewRecord() const { return std::make_unique<TextRecord>(columns_); }

void TextDatabase::SetColumnCount(uint32_t count) { columns_ = count; }

void TextDatabase::SetHeader(std::unique_ptr<TextRecord> header) { header_ = std::move(header); }

TextRecord* TextDatabase::GetRecord(uint32_t index) const
{
    if (index >= size())
        return nullptr;
    return *std::next(begin(), index);
}

}  // namespace morvaine
