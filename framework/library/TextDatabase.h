// A table of text records read from and written to delimited text: one record per line, its fields
// separated by a separator text (a tab or a comma as a rule), with an optional header record of column
// names that is not one of the records. A file, a host pointer block or a String can be read into it
// (reading appends to the records held), and it can be written to a file, a host handle or a String.
//
// Texts are neither quoted nor escaped: a field that holds the separator or a line end does not read
// back as it was written.
#pragma once

#include "framework/library/TextRecord.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/List.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class TextDatabase : public List<TextRecord> {
public:
    // The readers take the text in chunks of this many bytes.
    static constexpr uint32_t kChunkSize = 16384;
    // The line ends the readers use when they are given none.
    static constexpr const char* kLineEnds = "\r\n";

    // Adopts the header (null: none); the column count is its number of fields.
    explicit TextDatabase(std::unique_ptr<TextRecord> header = nullptr);
    // Copies of every record and of the header, and the column count.
    TextDatabase(const TextDatabase& other);
    TextDatabase& operator=(const TextDatabase&) = delete;
    ~TextDatabase() override;

    // The readers append a record for every line that has fields; empty lines and runs of line-end
    // characters are passed over. An empty separator is chosen per chunk: a tab when the chunk's text
    // (with the unfinished line before it) holds one anywhere, otherwise ",". The last line needs no line
    // end, and a line of any length is read whole. With the header flag set, the first record this read
    // added becomes the header (none added: the header stays). The records read before a failure stay.
    //
    // Reads the first size bytes of a host pointer block (0, or more than it holds: all of it).
    virtual bool ReadMemory(GSConstPtr block, bool header, uint32_t size, const String& separator,
                            const String& lineEnds);
    // Reads the file from its first byte (opened in its mode and closed afterwards); false when it cannot
    // be opened or read.
    virtual bool ReadFile(DataFile& file, bool header, const String& separator, const String& lineEnds);
    // With a header: frees the handle in the variable and puts a new one there holding the header's
    // text; then appends every record's text to the handle in the variable (a null variable gets a new
    // handle). The texts carry no terminator.
    virtual bool WriteHandle(GSHandle* handle, const String& separator) const;
    // Appends the header's text and every record's text.
    virtual bool WriteString(String& text, const String& separator) const;
    // Writes the header's text and every record's text from the file's first byte (opening the file in
    // its mode), stopping at the first failed write, cuts the file after the last one, and closes the
    // file; true when every write succeeded.
    virtual bool WriteFile(DataFile& file, const String& separator) const;
    // The position of the first header field equal to the name (unless case-sensitive, both lower-cased
    // first); -1 when there is none or no header.
    virtual int32_t FindColumn(const String& name, bool caseSensitive) const;
    virtual TextRecord* GetHeader() const;
    // 0 without a header.
    virtual uint32_t GetHeaderFieldCount() const;
    // A new empty record with room for the column count.
    virtual std::unique_ptr<TextRecord> NewRecord() const;
    virtual void SetColumnCount(uint32_t count);
    // Adopts the header, deleting the one before.
    virtual void SetHeader(std::unique_ptr<TextRecord> header);

    // The record at the position (from 0); null past the end. The records are reached through a table
    // of them by position, made again at the first call after the list changed.
    TextRecord* GetRecord(uint32_t index) const;

private:
    void TakeHeader(bool header, size_t held);

    std::unique_ptr<TextRecord> header_;
    uint32_t columns_ = 0;
    mutable std::vector<TextRecord*> positions_;  // the records in order, as the list was...
    mutable uint64_t positionsChanges_ = 0;  // ...when it had counted these changes
};

}  // namespace morvaine
