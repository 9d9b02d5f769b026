// InputOutput's file object: a data file of the file system, read and written through its channel
// calls once opened. Every call records its result, which GetStatus answers until the next call.
#pragma once

#include "host/gs/Time.h"
#include "host/gs/Types.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <cstdint>

namespace IO {

class Folder;

class File {
public:
    enum class OnNotFound : uint8_t { Fail, Create };

    // Open modes. Opening never truncates the file (only SetDataLength does), never creates it (only
    // the constructor's Create does) and puts the position at 0. Other values are refused with
    // kErrBadParameter.
    static constexpr int32_t kReadMode = 0;
    static constexpr int32_t kWriteMode = 1;
    static constexpr int32_t kReadWriteMode = 3;

    // How a call treats a refusal of the system: ask the user (1) or fail at once (2).
    static constexpr int32_t kAskOnAccessDenied = 1;
    static constexpr int32_t kFailOnAccessDenied = 2;

    // The file at the location; with Create a missing file is made, empty (its folder must exist).
    // The type and creator codes of the system the host also runs on are accepted and ignored. The
    // file is not opened. The status: 0, kErrBadLocation, kErrNotFound, kErrNotAFile, kErrBadName.
    explicit File(const Location& location, OnNotFound notFound = OnNotFound::Fail, uint32_t type = 0,
                  uint32_t creator = 0);
    File(const Folder& folder, const Name& name, OnNotFound notFound = OnNotFound::Fail, uint32_t type = 0,
         uint32_t creator = 0);
    // Closes the file when it is open.
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    GSErrCode GetStatus() const { return status_; }
    GSErrCode GetLocation(Location* location);
    GSErrCode GetModificationTime(GSTime* time);

    // kErrAlreadyOpen when open already (in any mode).
    GSErrCode Open(int32_t mode, int32_t accessDenied = kFailOnAccessDenied);
    // Closing a file that is not open succeeds.
    GSErrCode Close();
    bool IsOpen() const { return descriptor_ >= 0; }
    int32_t GetOpenMode() const { return mode_; }

    // The calls below need an open file (kErrNotOpen otherwise).
    GSErrCode GetPosition(uint64_t* position);
    // The position may lie beyond the end of the data; a write there fills the gap with zeros.
    GSErrCode SetPosition(uint64_t position);
    GSErrCode GetDataLength(uint64_t* length);
    // Cuts or extends (with zeros) the data; the position stays where it was. Needs a writing mode.
    GSErrCode SetDataLength(uint64_t length);

    // Reads count bytes at the position and advances it. When the data ends first, answers
    // kErrEndOfFile with the bytes that were there; *read (when given) holds the number read.
    GSErrCode ReadBin(char* buffer, uint32_t count, uint32_t* read = nullptr);
    // Writes count bytes at the position and advances it; kErrWrongMode in read mode.
    GSErrCode WriteBin(const char* buffer, uint32_t count);
    // Advances the position by count bytes, stopping at the end of the data; *skipped (when given)
    // holds the number of bytes passed.
    GSErrCode Skip(uint64_t count, uint64_t* skipped = nullptr);
    // Hands what was written to the system.
    GSErrCode Flush();

private:
    GSErrCode Report(GSErrCode code) { return status_ = code; }

    Location location_;
    GSErrCode status_ = 0;
    int descriptor_ = -1;
    int32_t mode_ = kReadMode;
    // Written to since it was opened.
    bool written_ = false;
};

}  // namespace IO
