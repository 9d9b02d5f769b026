/*
 * Wraps a host file object so that it is opened on demand and the outcome of host calls is kept in
 * status_. Constructors and SetLocation build the object through MakeHostFile or directly in a
 * folder, without opening it for data. Reads, writes, size and position calls pass through
 * EnsureOpen, which calls Open with the stored mode and gives up when there is no host file or it
 * cannot be opened. CopyFrom and DetectByteOrderMark are built on those calls and depend on the
 * shared file position, which they set explicitly before reading.
 */
#include "framework/foundation/DataFile.h"

#include "framework/foundation/Directory.h"
#include "framework/foundation/HostMemory.h"
#include "host/gs/Time.h"
#include "host/io/Errors.h"
#include "host/io/FileSystem.h"
#include "host/io/Folder.h"

#include <algorithm>
#include <cstring>

namespace morvaine {
namespace {

constexpr uint32_t kCopyChunk = 16384;

IO::File::OnNotFound FileCreation(bool create)
{
    return create ? IO::File::OnNotFound::Create : IO::File::OnNotFound::Fail;
}

}  // namespace

DataFile::DataFile() = default;

DataFile::DataFile(IO::File& file, int32_t mode) : mode_(mode)
{
    IO::Location location;
    file.GetLocation(&location);
    MakeHostFile(location, false);
}

DataFile::DataFile(const IO::Location& location, int32_t mode, bool create) : mode_(mode)
{
    MakeHostFile(location, create);
}

DataFile::DataFile(const String& path, int32_t mode, bool create)
    : DataFile(IO::Location(path.ToUniString()), mode, create)
{
}

DataFile::DataFile(const Directory& folder, const String& name, int32_t mode, bool create, uint32_t creator,
                   uint32_t type)
    : mode_(mode)
{
    const IO::Folder* hostFolder = folder.GetFolder();
    if (hostFolder == nullptr) {
        // With no host folder file_ stays null, so later operations fail in Open; this status is
        // what tells the caller why.
        status_ = IO::kErrBadLocation;
        return;
    }
    file_ = std::make_unique<IO::File>(*hostFolder, name.ToName(), FileCreation(create), type, creator);
    status_ = file_->GetStatus();
}

// The copy gets a host file object of its own, starting closed: the open state and position of the
// other are not carried over.
DataFile::DataFile(const DataFile& other) : File(other), mode_(other.mode_)
{
    if (other.file_ != nullptr)
        MakeHostFile(other.GetLocation(), false);
}

DataFile& DataFile::operator=(const DataFile& other)
{
    // Without this test Close and reset would destroy the host file before its location could be
    // read back.
    if (this == &other)
        return *this;
    Close();
    file_.reset();
    mode_ = other.mode_;
    if (other.file_ != nullptr)
        MakeHostFile(other.GetLocation(), false);
    return *this;
}

// Inside a destructor the virtual Close resolves to this class's version; an override in a derived
// class does not run here.
DataFile::~DataFile() { Close(); }

void DataFile::MakeHostFile(const IO::Location& location, bool create)
{
    file_ = std::make_unique<IO::File>(location, FileCreation(create));
    status_ = file_->GetStatus();
}

DataFile* DataFile::Create(const IO::Location& location, int32_t mode)
{
    auto file = std::make_unique<DataFile>(location, mode, true);
    // Existence decides, not the status of the construction. On failure the unique_ptr frees the
    // object; on success the caller owns it.
    if (!file->Exists())
        return nullptr;
    return file.release();
}

DataFile* DataFile::Clone() const { return new DataFile(*this); }

bool DataFile::Exists() const
{
    if (file_ == nullptr)
        return false;
    if (file_->IsOpen())
        return true;
    // The host file's status is that of its last call (a location query sets it to 0, a refused open to
    // an error), which says nothing about the file: look it up afresh.
    return IO::File(GetLocation()).GetStatus() == 0;
}

IO::Location DataFile::GetLocation() const
{
    IO::Location location;
    if (file_ != nullptr)
        file_->GetLocation(&location);
    return location;
}

DateTime DataFile::GetModificationTime() const
{
    GSTime time = 0;
    GSTimeRecord record{};
    if (file_ == nullptr || file_->GetModificationTime(&time) != 0 ||
        TIGetTimeRecord(time, &record, kTILocalTime) != 0)
        return DateTime(false);
    return DateTime(record);
}

void DataFile::SetLocation(const IO::Location& location)
{
    Close();
    file_.reset();
    MakeHostFile(location, false);
}

bool DataFile::Open(int32_t mode)
{
    if (file_ == nullptr)
        return false;
    if (file_->IsOpen()) {
        if (mode == mode_)
            return true;
        uint64_t position = 0;
        file_->GetPosition(&position);
        file_->Close();
        // If this reopening fails, the file stays closed and mode_ keeps its old value, so the
        // next operation tries the old mode again.
        status_ = file_->Open(mode, IO::File::kFailOnAccessDenied);
        if (status_ != 0)
            return false;
        file_->Skip(position);
    } else {
        status_ = file_->Open(mode, IO::File::kFailOnAccessDenied);
        if (status_ != 0)
            return false;
    }
    mode_ = mode;
    return true;
}

// Leaves status_ alone, so the error of an earlier operation can still be read after closing.
bool DataFile::Close()
{
    if (file_ != nullptr && file_->IsOpen())
        file_->Close();
    return true;
}

bool DataFile::IsOpen() const { return file_ != nullptr && file_->IsOpen(); }

uint64_t DataFile::GetPosition()
{
    if (!EnsureOpen())
        return 0;
    uint64_t position = 0;
    status_ = file_->GetPosition(&position);
    return status_ == 0 ? position : 0;
}

uint64_t DataFile::GetSize()
{
    if (!EnsureOpen())
        return 0;
    uint64_t length = 0;
    status_ = file_->GetDataLength(&length);
    return status_ == 0 ? length : 0;
}

bool DataFile::ReadBytes(char* buffer, uint32_t* count)
{
    if (count == nullptr || !EnsureOpen())
        return false;
    // The count must be taken before it is zeroed below. A count of 0 relies on the buffer being
    // the start of a pointer block, not an address inside one.
    const uint32_t wanted = *count != 0 ? *count : static_cast<uint32_t>(GetPtrSize(buffer));
    *count = 0;
    if (wanted == 0)
        return true;
    status_ = file_->ReadBin(buffer, wanted, count);
    return status_ == 0;
}

bool DataFile::ReadString(String& text, uint32_t* count)
{
    if (count == nullptr || !EnsureOpen())
        return false;
    if (*count == 0)
        return true;
    // The text must have its full size first, because the host writes straight into its bytes.
    text.Resize(*count);
    char* bytes = const_cast<char*>(text.GetCString());
    const uint32_t wanted = *count;
    status_ = file_->ReadBin(bytes, wanted, count);
    // A short read leaves zero bytes after the data: cut the text there.
    text.Resize(*count);
    return status_ == 0;
}

uint64_t DataFile::Skip(uint64_t n)
{
    if (!EnsureOpen())
        return 0;
    uint64_t skipped = 0;
    status_ = file_->Skip(n, &skipped);
    return skipped;
}

Directory* DataFile::GetParent() const
{
    const String path = GetPath();
    const uint32_t separator = path.ReverseFind("\\");
    if (separator == kNone)
        return nullptr;
    // The added 1 keeps the separator: for C:\a\b.txt it is found at 4, and the first 5 characters
    // give C:\a\. The caller owns the result.
    return new Directory(path.GetSubString(0, separator + 1), false);
}

bool DataFile::SetPosition(uint64_t position)
{
    if (!EnsureOpen())
        return false;
    status_ = file_->SetPosition(position);
    return status_ == 0;
}

bool DataFile::SetSize(uint64_t size)
{
    if (!EnsureOpen())
        return false;
    status_ = file_->SetDataLength(size);
    return status_ == 0;
}

bool DataFile::CopyFrom(DataFile& other)
{
    // A file already holds its own bytes; reading and writing through one position would smear them.
    if (&other == this)
        return true;
    uint64_t remaining = other.GetSize();
    // A size of 0 can mean an empty source or a failed query; the status separates them before
    // this file is touched.
    if (other.GetStatus() != 0)
        return false;
    // The whole source from its first byte, over this file from its first byte, whatever either was
    // positioned at by earlier reads or writes.
    if (!other.SetPosition(0) || !SetPosition(0))
        return false;
    uint64_t written = 0;
    bool copied = true;
    if (remaining > 0) {
        GSPtr buffer = AllocatePtr(kCopyChunk);
        while (copied && remaining > 0) {
            // The minimum is taken in 64 bits, so a remainder above 4 GB is not truncated. A
            // source of 40000 bytes goes across as 16384, 16384 and 7232.
            uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(remaining, kCopyChunk));
            // The test for a count above 0 ends the loop when a read yields nothing, and keeps
            // WriteBytes from taking 0 as a request to write the whole buffer block.
            copied = other.ReadBytes(buffer, &count) && count > 0 && WriteBytes(buffer, count);
            remaining -= count;
            if (copied)
                written += count;
        }
        KillPtr(&buffer);
    }
    // Cut whatever this file held beyond the copy, so that no old tail follows the copied bytes.
    const bool sized = SetSize(written);
    return copied && sized;
}

bool DataFile::WriteBytes(const char* bytes, uint32_t n)
{
    if (!EnsureOpen())
        return false;
    const uint32_t count = n != 0 ? n : static_cast<uint32_t>(GetPtrSize(bytes));
    if (count == 0)
        return true;
    status_ = file_->WriteBin(bytes, count);
    return status_ == 0;
}

bool DataFile::WriteString(const String& text)
{
    if (!EnsureOpen())
        return false;
    // An empty text must stop here, since WriteBytes would take a length of 0 as the size of a
    // pointer block.
    if (text.IsEmpty())
        return true;
    return WriteBytes(text.GetCString(), text.GetByteLength());
}

bool DataFile::Delete()
{
    Close();
    status_ = IO::fileSystem.Delete(GetLocation(), IO::FileSystem::kDeleteForGood, IO::FileSystem::kFailOnAccessDenied);
    return status_ == 0;
}

void DataFile::Flush()
{
    // A closed file is not opened just to be flushed, and its status stays as it was.
    if (file_ != nullptr && file_->IsOpen())
        status_ = file_->Flush();
}

int32_t DetectByteOrderMark(DataFile& file, bool skip, uint32_t* markLength)
{
    if (markLength != nullptr)
        *markLength = 0;
    const uint64_t size = file.GetSize();
    if (size < 3)
        return kEncodingNone;
    const uint64_t position = file.GetPosition();
    unsigned char bytes[4] = {};
    uint32_t count = size >= 4 ? 4 : 3;
    // ReadBytes overwrites count with the number read, so the request is kept for detecting a
    // short read.
    const uint32_t wanted = count;
    if (!file.SetPosition(0) || !file.ReadBytes(reinterpret_cast<char*>(bytes), &count) || count != wanted) {
        file.SetPosition(position);
        return kEncodingNone;
    }
    int32_t encoding = kEncodingNone;
    uint32_t length = 0;
    // The four-byte marks must be tested first, because FF FE 00 00 also begins with the two-byte
    // mark FF FE. A 3-byte file cannot match here, so FF FE 00 gives 100.
    if (count == 4 && ((bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0 && bytes[3] == 0) ||
                       (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0xFE && bytes[3] == 0xFF))) {
        encoding = kEncodingUtf32;
        length = 4;
    } else if ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)) {
        encoding = kEncodingUtf16;
        length = 2;
    } else if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        encoding = kEncodingUtf8;
        length = 3;
    }
    // With skip and a three-byte mark, position 0 becomes 3 while position 10 is restored. Without
    // a mark the length is 0, so the old position is restored.
    file.SetPosition(skip && position < length ? length : position);
    if (markLength != nullptr)
        *markLength = length;
    return encoding;
}

}  // namespace morvaine
