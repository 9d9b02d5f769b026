// A data file of the host's file system, held as a host IO::File object (or none). Every read, write,
// size or position operation opens the file in the DataFile's open mode first, so that callers never
// open it themselves; it then stays open until Close, Delete, a new location or destruction.
#pragma once

#include "framework/foundation/File.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/io/File.h"
#include "host/io/Location.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class DataFile : public File {
public:
    // The host's open modes (IO::File): read-only 0, write-only 1, read and write 3 (the default).
    static constexpr int32_t kReadMode = IO::File::kReadMode;
    static constexpr int32_t kDefaultMode = IO::File::kReadWriteMode;

    // No host file, mode 3.
    DataFile();
    // A host file for the given file's location, never created.
    DataFile(IO::File& file, int32_t mode);
    // A host file for the location, made (empty) when missing and create is set.
    DataFile(const IO::Location& location, int32_t mode, bool create);
    DataFile(const String& path, int32_t mode, bool create);
    // The file of that name in the folder; the creator and type codes go to the host when it is made.
    DataFile(const Directory& folder, const String& name, int32_t mode, bool create, uint32_t creator = 0,
             uint32_t type = 0);
    // Takes the other's mode and a host file for its location (or none).
    DataFile(const DataFile& other);
    DataFile& operator=(const DataFile& other);
    // Closes the file when it is open.
    ~DataFile() override;

    // A new heap DataFile for the location, made when missing; null when it does not exist afterwards.
    static DataFile* Create(const IO::Location& location, int32_t mode);

    DataFile* Clone() const override;
    // A host file is held, and it is open or a file is at its location now (whatever the last call on
    // it answered).
    bool Exists() const override;
    bool IsFolder() const override { return false; }
    IO::Location GetLocation() const override;
    // The file's host time in local time; the default DateTime when the host fails.
    DateTime GetModificationTime() const override;
    using File::SetLocation;
    // Closes and makes a host file for the location (never created).
    void SetLocation(const IO::Location& location) override;

    // Opens in the mode; true when open in that mode already. A file open in another mode is closed,
    // opened again in the new one and put back at the position it had. The mode is kept on success.
    virtual bool Open(int32_t mode);
    virtual bool Close();
    virtual bool IsOpen() const;
    // 0 when the file cannot be opened.
    virtual uint64_t GetPosition();
    virtual uint64_t GetSize();
    // Reads *count bytes at the position into the buffer (a count of 0: the size of the pointer block
    // the buffer starts); *count receives the number read. True on the host's success, which a read
    // that meets the end of the data is not.
    virtual bool ReadBytes(char* buffer, uint32_t* count);
    // Sizes the text to *count bytes and reads them into it; a count of 0 reads nothing.
    virtual bool ReadString(String& text, uint32_t* count);
    // Advances the position by up to n bytes (never past the end); the number passed.
    virtual uint64_t Skip(uint64_t n);
    // A new heap Directory for the path up to and including its last "\" (never created); null when
    // the path has none.
    virtual Directory* GetParent() const;
    virtual bool SetPosition(uint64_t position);
    // Cuts or extends (with zeros) the data.
    virtual bool SetSize(uint64_t size);
    // Copies the other file's data from its first byte over this file from its first byte, in chunks
    // of at most 16384 bytes, and cuts this file to the bytes copied; stops at the first failure,
    // leaving what was written. True when every byte went across. A file copied from itself is kept.
    virtual bool CopyFrom(DataFile& other);
    // Writes n bytes (n 0: the size of the pointer block the bytes start); nothing to write succeeds.
    virtual bool WriteBytes(const char* bytes, uint32_t n);
    // The text's bytes without the terminator; an empty text succeeds without writing.
    virtual bool WriteString(const String& text);
    // Closes, then deletes the file.
    virtual bool Delete();
    virtual void Flush();

    int32_t GetOpenMode() const { return mode_; }
    // The host file object, or null; it stays this DataFile's.
    IO::File* GetHostFile() const { return file_.get(); }

private:
    void MakeHostFile(const IO::Location& location, bool create);
    bool EnsureOpen() { return Open(mode_); }

    std::unique_ptr<IO::File> file_;
    int32_t mode_ = kDefaultMode;
};

// Text encodings a byte-order mark shows; the same numbers are the host's text codes.
constexpr int32_t kEncodingNone = 0;
constexpr int32_t kEncodingUtf8 = 99;
constexpr int32_t kEncodingUtf16 = 100;
constexpr int32_t kEncodingUtf32 = 101;

// The encoding whose byte-order mark the file begins with: FF FE 00 00 or 00 00 FE FF give 101 (four
// bytes), FF FE or FE FF give 100 (two), EF BB BF gives 99 (three), anything else 0. A file shorter
// than 3 bytes gives 0 untouched. With skip, a file positioned inside the mark is left just after it;
// otherwise the position is put back. *markLength (when given) receives the mark's length.
int32_t DetectByteOrderMark(DataFile& file, bool skip, uint32_t* markLength = nullptr);

}  // namespace morvaine
