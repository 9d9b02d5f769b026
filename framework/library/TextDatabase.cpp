#include "framework/library/TextDatabase.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/ScopeExit.h"
#include "host/gs/Characters.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace morvaine {
namespace {

// Appends count bytes to the text, which holds held bytes, and counts them in held. The block grows by
// half at least, so that a line taken in many chunks is copied a bounded number of times.
void AppendBytes(String& text, uint32_t& held, const char* bytes, uint32_t count)
{
    if (count == 0)
        return;
    const uint64_t needed = static_cast<uint64_t>(held) + count;
    if (needed > text.GetCapacity()) {
        // Short of the largest block the host holds; a text longer than that fails in Reserve.
        const uint64_t grown = std::min<uint64_t>(text.GetCapacity() + text.GetCapacity() / 2, INT32_MAX - 1);
        text.Reserve(static_cast<uint32_t>(std::min<uint64_t>(std::max(needed, grown), UINT32_MAX)));
    }
    char* block = const_cast<char*>(text.GetCString());
    std::memcpy(block + held, bytes, count);
    held += count;
    block[held] = 0;
}

// The text a reader has taken but not yet split: the unfinished line of the chunks before and the
// chunk just taken. It splits every whole line into a record of the table as soon as the line's end
// is there.
//
// The text is walked once: each search goes on from where the one before stopped, by byte offset, and
// the bytes of the lines split are dropped from its front. Under a page of more than one byte a
// character the searches step through whole characters, so that no trail byte is taken for a line end
// or a separator; a chunk may end inside a character, so they look only at the characters that start
// early enough to lie whole in the text (at all of them after the last chunk), and the next chunk's
// search goes on from the first character they left.
class TextBlockReader {
public:
    TextBlockReader(TextDatabase& table, const String& separator, const String& lineEnds)
        : table_(table),
          separator_(separator),
          lineEnds_(lineEnds.IsEmpty() ? String(TextDatabase::kLineEnds) : lineEnds),
          maxCharacterBytes_(static_cast<uint32_t>(std::max<int32_t>(1, CHGetMaxCharBytes(GS::kCharCodeSystem))))
    {
    }

    // How many bytes the next chunk may have. A chunk fills what the unfinished line leaves of one
    // chunk's room; a line that takes all of that room, or more, gets a whole chunk's room after it, so
    // that however long it is its end comes in.
    uint32_t Room() const
    {
        return held_ < TextDatabase::kChunkSize ? TextDatabase::kChunkSize - held_ : TextDatabase::kChunkSize;
    }

    // Appends the chunk's bytes up to its first zero byte, as a text of them would end there (and,
    // after the last chunk, a line end, so that a last line without its own is read), splits the whole
    // lines and keeps the unfinished one.
    void Take(const char* bytes, uint32_t count, bool last)
    {
        AppendBytes(pending_, held_, bytes, static_cast<uint32_t>(strnlen(bytes, count)));
        if (last)
            AppendBytes(pending_, held_, lineEnds_.GetCString(), lineEnds_.GetByteLength());
        SplitLines(last ? held_ : held_ - std::min(held_, maxCharacterBytes_ - 1));
    }

private:
    // Appends a record for every whole line among the characters that start before the byte limit,
    // then drops what it split from the front of the pending text.
    void SplitLines(uint32_t limit)
    {
        String separator = separator_;
        for (;;) {
            if (!inLine_) {
                if (!pending_.FindFirstNotOf(lineEnds_.GetCString(), scan_, limit))
                    break;
                lineStart_ = scan_;
                inLine_ = true;
            }
            if (!pending_.FindFirstOf(lineEnds_.GetCString(), scan_, limit))
                break;
            if (separator.IsEmpty()) {
                TextPlace tab;
                separator = pending_.FindFirstOf("\t", tab) ? "\t" : ",";
            }
            std::unique_ptr<TextRecord> record = table_.NewRecord();
            if (record->Parse(pending_.GetSubString(lineStart_, scan_) + separator, separator))
                table_.push_back(record.release());
            inLine_ = false;
        }
        DropFront(inLine_ ? lineStart_.byte : scan_.byte);
    }

    // Drops the first count bytes of the pending text; the places move with the bytes they name (their
    // character indexes count from the new front, which nothing here reads).
    void DropFront(uint32_t count)
    {
        if (count == 0)
            return;
        char* block = const_cast<char*>(pending_.GetCString());
        std::memmove(block, block + count, held_ - count);
        held_ -= count;
        block[held_] = 0;
        for (TextPlace* place : {&scan_, &lineStart_})
            *place = {0, place->byte >= count ? place->byte - count : 0};
    }

    TextDatabase& table_;
    const String separator_;
    const String lineEnds_;
    const uint32_t maxCharacterBytes_;
    String pending_;
    uint32_t held_ = 0;  // the pending text's bytes
    TextPlace scan_;  // where the next search goes on
    TextPlace lineStart_;  // the unfinished line's first character, while inLine_
    bool inLine_ = false;
};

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
        reader.Take(block + taken, count, taken + count == size);
        taken += count;
    }
    TakeHeader(header, held);
    return true;
}

bool TextDatabase::ReadFile(DataFile& file, bool header, const String& separator, const String& lineEnds)
{
    // A file already open stays where its last read or write left it: the table is read from its first
    // byte whatever came before.
    if (!file.Open(file.GetOpenMode()))
        return false;
    ScopeExit close([&file] { file.Close(); });
    if (!file.SetPosition(0))
        return false;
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
        reader.Take(chunk.GetCString(), count, read >= size);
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
    // Written over the file from its first byte, wherever an earlier read or write left an open file.
    if (!file.Open(file.GetOpenMode()))
        return false;
    ScopeExit close([&file] { file.Close(); });
    if (!file.SetPosition(0))
        return false;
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
    if (positions_.size() != size() || positionsChanges_ != GetChangeCount()) {
        positions_.assign(begin(), end());
        positionsChanges_ = GetChangeCount();
    }
    return positions_[index];
}

}  // namespace morvaine
