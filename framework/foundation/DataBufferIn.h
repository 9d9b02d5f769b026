// A buffered reader of bytes, text pieces, lines and tokens from one source: a data file (through a
// read buffer of at most 61440 bytes, after its byte-order mark, with UTF-16 text converted to the
// system code page) or memory (a memory block, a String, a host pointer block or a byte range), which
// is read in place: the caller keeps it alive and unchanged while the stream reads it.
//
// Trouble is reported through the status word: kEndOfData once the source has nothing more to give,
// kFailure when a read of the file failed or a token did not parse. The byte reader stops on any
// status bit; the token readers stop only on the failure bit.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/MorIO.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <string>

namespace morvaine {

class DataBufferIn : public virtual MorIO {
public:
    static constexpr uint32_t kBufferSize = 0xF000;  // 61440

    // What ReadUntil met.
    static constexpr int32_t kDelimiterFound = 0;
    static constexpr int32_t kDataEnded = 1;
    static constexpr int32_t kReadFailed = 2;  // a refill failed, or a zero byte was met

    // No source.
    DataBufferIn();
    // The file from its start, after its byte-order mark; see SetSource.
    DataBufferIn(DataFile& file, GSCharCode code);
    // The whole of a host pointer block.
    DataBufferIn(GSPtr block, GSCharCode code);
    // n bytes at the pointer; a null pointer or n of 0 is no source.
    DataBufferIn(const void* bytes, uint32_t n, GSCharCode code);
    // The block's bytes (none for a block without a handle or an empty one).
    DataBufferIn(const MemoryBlock& block, GSCharCode code);
    // The text's bytes, without the terminator.
    DataBufferIn(const String& text, GSCharCode code);
    // Memory is read in place: a temporary would be gone before the first read.
    DataBufferIn(MemoryBlock&& block, GSCharCode code) = delete;
    DataBufferIn(String&& text, GSCharCode code) = delete;
    ~DataBufferIn() override;

    DataBufferIn(const DataBufferIn&) = delete;
    DataBufferIn& operator=(const DataBufferIn&) = delete;

    // Each frees a read buffer owned for a previous file, keeps the character code (with which
    // multibyte characters are stepped), resets the status, position, line (1), column, encoding and
    // flags, then binds the new source.
    //
    // A file is read from its start: its byte-order mark (if any) decides the encoding and is skipped,
    // and the character code becomes 0 (the system page) when there is one. A UTF-16 file (either byte
    // order) is converted to the system page once text is read from it.
    void SetSource(DataFile& file, GSCharCode code);
    void SetSource(GSPtr block, GSCharCode code);
    void SetSource(const void* bytes, uint32_t n, GSCharCode code);
    void SetSource(const MemoryBlock& block, GSCharCode code);
    void SetSource(const String& text, GSCharCode code);
    void SetSource(MemoryBlock&& block, GSCharCode code) = delete;
    void SetSource(String&& text, GSCharCode code) = delete;

    // Refills the read buffer from a file source, keeping the unread bytes. Once nothing is left to
    // read (always so for memory) and no unread byte is buffered, it sets kEndOfData; it answers true
    // then too. A failed read sets kFailure and answers false.
    bool Fill();

    // The next byte; nothing when the status is not 0 (a refill that sets a status bit leaves the
    // byte untouched).
    DataBufferIn& operator>>(char& byte);

    // Reads characters into output (appended; null: read and dropped) up to a delimiter, one of the
    // characters of delimiters. The delimiter is written to the output only with keep, and consumed
    // only with consume (otherwise it stays the next character to read).
    //
    // In sequence mode the delimiter characters end the read together, one after the other, each at
    // most once: the first one met starts the sequence, which ends when all have been met or at the
    // first character that is not one of those still missing (that character stays unread). With
    // "\r\n" this makes CR, LF, CR LF and LF CR each one line end. Every delimiter character but the
    // last is consumed; the last only with consume.
    //
    // Answers kDelimiterFound, kDataEnded when the data ended first, or kReadFailed. The first call
    // switches the stream to text mode.
    int32_t ReadUntil(const String& delimiters, String* output, bool consume, bool keep, bool sequence);
    // Plain mode with a single delimiter character, not kept.
    int32_t ReadUntil(char delimiter, String* output, bool consume);
    // The same, appending the characters to a text the caller keeps from one read to the next, so that
    // reading a run costs no more than copying its bytes once.
    int32_t AppendUntil(char delimiter, std::string& output, bool consume);
    // Plain mode, delimiters not kept.
    int32_t ReadUntil(const String& delimiters, String* output, bool consume);
    // One line: sequence mode over "\r\n", the line end consumed and kept only with keepLineEnd.
    int32_t ReadLine(String* output, bool keepLineEnd);

    // Tokens: the characters up to the next blank, tab, CR or LF, which stays unread (leading white
    // space is not skipped, so a read that starts at white space gives an empty token). A token that
    // does not parse stores 0 (false) and sets kFailure; nothing is read once kFailure is set. The
    // 16-bit readers keep the low 16 bits of a 32-bit value. The unsigned reader first skips everything
    // up to the first of "0123456789.-". The bool reader takes "true"/"false" with the option
    // kBooleanWords, else "1"/"0".
    DataBufferIn& operator>>(double& value);
    DataBufferIn& operator>>(int32_t& value);
    DataBufferIn& operator>>(uint32_t& value);
    DataBufferIn& operator>>(int16_t& value);
    DataBufferIn& operator>>(uint16_t& value);
    DataBufferIn& operator>>(bool& value);

    // The line (from 1) and the column of the last character read on it (0 right after a line end):
    // CR, LF and CR LF each count as one line end (LF CR, which ReadLine takes as one, counts as two).
    // Counted as ReadUntil consumes characters.
    //
    // The line end itself is not counted as a character of the new line, so the first character of a
    // line is column 1 whatever ended the line before. The XML reader's error positions rely on this:
    // they name the line and column of the character where a document failed, as an editor shows them.
    virtual uint32_t GetLine() const { return line_; }
    virtual uint32_t GetColumn() const { return column_; }

    // The character code with which multibyte characters are stepped; the XML reader sets it from a
    // document's declaration.
    GSCharCode GetCharCode() const { return code_; }
    void SetCharCode(GSCharCode code) { code_ = code; }

    // Text mode is on and the file is UTF-16.
    bool IsUnicodeSource() const;
    // The encoding the file's byte-order mark showed: 99 UTF-8, 100 UTF-16, 101 four-byte text, 0 none.
    int32_t GetEncoding() const { return encoding_; }

    // The file source's status, else the memory manager's error.
    GSErrCode GetError() const override;

private:
    void Reset(GSCharCode code);
    void BindMemory(const char* bytes, uint32_t n);
    uint32_t Buffered() const { return available_ - position_; }
    bool FillBytes(uint32_t kept);
    bool FillUnicode(uint32_t kept);
    // The bytes of the character at the position, never past the buffered bytes.
    int32_t CharacterBytes() const;
    void Consume(uint32_t bytes);
    // ReadUntil for a delimiter below 0x80 other than 0, appending to output when there is one.
    int32_t ScanUntil(unsigned char delimiter, std::string* output, bool consume);
    // Consumes the plain characters from the position on, at least one and none at or past limit: the
    // bytes from 0x01 to 0x7F but the delimiter. Answers where they end.
    const char* ConsumePlainRun(const char* limit, unsigned char delimiter);
    bool ReadToken(String& token);

    DataFile* file_ = nullptr;
    char* buffer_ = nullptr;  // owned for a file source; the caller's bytes for memory
    bool ownsBuffer_ = false;
    uint32_t bufferSize_ = 0;
    uint32_t position_ = 0;
    uint32_t available_ = 0;
    uint32_t remaining_ = 0;  // file bytes after the mark not yet read into the buffer
    uint32_t line_ = 1;
    uint32_t column_ = 0;
    GSCharCode code_ = 0;
    int32_t encoding_ = 0;
    bool textMode_ = false;
    bool lastWasCR_ = false;
    bool bigEndian_ = false;  // a UTF-16 file marked FE FF
    char16_t pendingUnit_ = 0;  // a high surrogate read at the end of the last refill
};

}  // namespace morvaine
