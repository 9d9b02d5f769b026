// InputOutput's files on the stand-in's virtual drives. A refusal of the system always fails the call at
// once, whatever the caller asked for: the stand-in has nobody to ask. A file written to since it was
// opened is told once it is closed (standin/libs/FileWrites.h), with its size then.

#include "host/io/File.h"

#include "standin/libs/FileWrites.h"
#include "standin/libs/gs/TimeBase.h"
#include "standin/libs/io/HostPath.h"
#include "host/io/Errors.h"
#include "host/io/Folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IO {
namespace {

// Wraps a POSIX file descriptor in a file object that checks its state and arguments before each
// system call and turns errno into an error code. Construction only finds or creates the file and
// keeps the outcome as the status; Open obtains the descriptor that positioning, reading and
// writing need. Writes and length changes set a shared flag, which Close uses to decide whether to
// tell of a file write. The destructor closes as well.
GSErrCode FindFile(const Location& location, File::OnNotFound notFound)
{
    if (location.IsEmpty())
        return kErrBadLocation;
    std::filesystem::path path = standin::ToHostPath(location);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? kErrNotAFile : 0;
    // Only a missing file may be created; any other failure, such as a denied folder, is returned
    // even when creation was asked for.
    if (errno != ENOENT || notFound == File::OnNotFound::Fail)
        return standin::ErrorFromErrno(errno);
    // O_EXCL makes this fail rather than touch a file that appeared since the stat above; EEXIST
    // then counts as found.
    int descriptor = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return errno == EEXIST ? 0 : standin::ErrorFromErrno(errno);
    close(descriptor);
    return 0;
}

bool CanRead(int32_t mode) { return mode == File::kReadMode || mode == File::kReadWriteMode; }
bool CanWrite(int32_t mode) { return mode == File::kWriteMode || mode == File::kReadWriteMode; }

}  // namespace

File::File(const Location& location, OnNotFound notFound, uint32_t, uint32_t) : location_(location)
{
    status_ = FindFile(location_, notFound);
}

File::File(const Folder& folder, const Name& name, OnNotFound notFound, uint32_t, uint32_t)
{
    // Each step runs only if the one before succeeded, so the status keeps the first error.
    status_ = folder.GetStatus();
    if (status_ != 0)
        return;
    folder.GetLocation(&location_);
    status_ = location_.AppendToLocal(name);
    if (status_ == 0)
        status_ = FindFile(location_, notFound);
}

// A pending write is still told when the caller never closed the file, but the result of closing
// is lost.
File::~File() { Close(); }

GSErrCode File::GetLocation(Location* location)
{
    if (location == nullptr)
        return Report(kErrBadParameter);
    *location = location_;
    return Report(0);
}

GSErrCode File::GetModificationTime(GSTime* time)
{
    if (time == nullptr)
        return Report(kErrBadParameter);
    if (location_.IsEmpty())
        return Report(kErrBadLocation);
    struct stat info {};
    // An open file is asked through its descriptor, so the answer concerns that very file even if
    // its path now names another.
    int result = IsOpen() ? fstat(descriptor_, &info) : stat(standin::ToHostPath(location_).c_str(), &info);
    if (result != 0)
        return Report(standin::ErrorFromErrno(errno));
    *time = standin::ToFileTime(info.st_mtim);
    return Report(0);
}

GSErrCode File::Open(int32_t mode, int32_t)
{
    // Opening again would overwrite the descriptor and leave the first one open for good.
    if (IsOpen())
        return Report(kErrAlreadyOpen);
    int flags = 0;
    switch (mode) {
    case kReadMode:
        flags = O_RDONLY;
        break;
    case kWriteMode:
        flags = O_WRONLY;
        break;
    case kReadWriteMode:
        flags = O_RDWR;
        break;
    default:
        return Report(kErrBadParameter);
    }
    if (location_.IsEmpty())
        return Report(kErrBadLocation);
    std::filesystem::path path = standin::ToHostPath(location_);
    struct stat info {};
    // The system lets a folder be opened for reading, so it has to be ruled out here. If stat
    // fails, the open below reports the error.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return Report(kErrNotAFile);
    // Without O_CREAT a file deleted since construction is an error, and without O_TRUNC opening
    // for writing keeps the old contents.
    int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return Report(standin::ErrorFromErrno(errno));
    descriptor_ = descriptor;
    mode_ = mode;
    written_ = false;
    return Report(0);
}

GSErrCode File::Close()
{
    // Closing a closed file succeeds, which lets the destructor follow an explicit Close.
    if (!IsOpen())
        return Report(0);
    struct stat info {};
    // The size has to be taken while the descriptor is still open; if that fails, 0 is told
    // instead.
    const bool sized = written_ && fstat(descriptor_, &info) == 0;
    int result = close(descriptor_);
    // Saved at once, because the calls below may change errno before the result is reported.
    const int closeError = errno;
    // Given up even when close failed, since the number may already belong to another file and
    // must not be closed twice.
    descriptor_ = -1;
    if (written_) {
        written_ = false;
        standin::FileWrite write;
        write.path = standin::ToWindowsPath(location_);
        write.size = sized ? static_cast<uint64_t>(info.st_size) : 0;
        standin::TellFileWrite(write);
    }
    return Report(result == 0 ? 0 : standin::ErrorFromErrno(closeError));
}

GSErrCode File::GetPosition(uint64_t* position)
{
    if (!IsOpen())
        return Report(kErrNotOpen);
    if (position == nullptr)
        return Report(kErrBadParameter);
    // Moving by 0 from the current place returns the offset without changing it.
    off_t offset = lseek(descriptor_, 0, SEEK_CUR);
    if (offset < 0)
        return Report(standin::ErrorFromErrno(errno));
    *position = static_cast<uint64_t>(offset);
    return Report(0);
}

GSErrCode File::SetPosition(uint64_t position)
{
    if (!IsOpen())
        return Report(kErrNotOpen);
    // off_t is signed, so a larger value would turn negative. A position beyond the end of the
    // file is not refused.
    if (position > static_cast<uint64_t>(INT64_MAX))
        return Report(kErrBadParameter);
    if (lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0)
        return Report(standin::ErrorFromErrno(errno));
    return Report(0);
}

GSErrCode File::GetDataLength(uint64_t* length)
{
    if (!IsOpen())
        return Report(kErrNotOpen);
    if (length == nullptr)
        return Report(kErrBadParameter);
    struct stat info {};
    if (fstat(descriptor_, &info) != 0)
        return Report(standin::ErrorFromErrno(errno));
    *length = static_cast<uint64_t>(info.st_size);
    return Report(0);
}

GSErrCode File::SetDataLength(uint64_t length)
{
    if (!IsOpen())
        return Report(kErrNotOpen);
    if (!CanWrite(mode_))
        return Report(kErrWrongMode);
    if (length > static_cast<uint64_t>(INT64_MAX))
        return Report(kErrBadParameter);
    // Shortens the file or extends it with zeros, and leaves the current position where it was.
    if (ftruncate(descriptor_, static_cast<off_t>(length)) != 0)
        return Report(standin::ErrorFromErrno(errno));
    written_ = true;
    return Report(0);
}

GSErrCode File::ReadBin(char* buffer, uint32_t count, uint32_t* read)
{
    // Cleared before the checks, so a refused call reports 0 bytes.
    if (read != nullptr)
        *read = 0;
    if (!IsOpen())
        return Report(kErrNotOpen);
    if (!CanRead(mode_))
        return Report(kErrWrongMode);
    if (buffer == nullptr && count > 0)
        return Report(kErrBadParameter);
    uint32_t done = 0;
    while (done < count) {
        // One read may deliver less than asked, so the loop goes on until the count is reached,
        // the file ends or an error occurs.
        ssize_t n = ::read(descriptor_, buffer + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (read != nullptr)
                *read = done;
            return Report(standin::ErrorFromErrno(errno));
        }
        if (n == 0)
            break;
        done += static_cast<uint32_t>(n);
    }
    if (read != nullptr)
        *read = done;
    // A short read is an error that still delivers its data: asking for 16 bytes with 10 left
    // fills 10, sets read to 10 and returns kErrEndOfFile.
    return Report(done == count ? 0 : kErrEndOfFile);
}

GSErrCode File::WriteBin(const char* buffer, uint32_t count)
{
    if (!IsOpen())
        return Report(kErrNotOpen);
    if (!CanWrite(mode_))
        return Report(kErrWrongMode);
    if (buffer == nullptr && count > 0)
        return Report(kErrBadParameter);
    uint32_t done = 0;
    while (done < count) {
        ssize_t n = ::write(descriptor_, buffer + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes makes no progress and would repeat forever, so it counts as a
        // failure.
        if (n <= 0)
            return Report(n < 0 ? standin::ErrorFromErrno(errno) : kErrSystem);
        done += static_cast<uint32_t>(n);
        // Set after each part, so that a write failing halfway is still told on closing.
        written_ = true;
    }
    return Report(0);
}

GSErrCode File::Skip(uint64_t count, uint64_t* skipped)
{
    if (skipped != nullptr)
        *skipped = 0;
    uint64_t position = 0;
    uint64_t length = 0;
    if (GSErrCode error = GetPosition(&position); error != 0)
        return error;
    if (GSErrCode error = GetDataLength(&length); error != 0)
        return error;
    // Stops at the end of the file and counts that as success: from 90 in a file of 100, skipping
    // 50 passes 10. The comparison also keeps the subtraction from wrapping when the position is
    // already beyond the end.
    uint64_t passed = position >= length ? 0 : std::min(count, length - position);
    if (GSErrCode error = SetPosition(position + passed); error != 0)
        return error;
    if (skipped != nullptr)
        *skipped = passed;
    return Report(0);
}

GSErrCode File::Flush()
{
    // Every write goes straight to the system: there is nothing held back to hand over.
    return Report(IsOpen() ? 0 : kErrNotOpen);
}

}  // namespace IO
