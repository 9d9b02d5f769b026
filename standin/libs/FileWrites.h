// What the stand-in tells of the files written on its virtual drives: each file written and then closed,
// with its size then, and each file or folder renamed, told to one observer as it happens, so that a
// transcript can place it among the host's other calls. What the host writes for itself (the project
// file it saves, a file a session copies onto a drive) is written inside a HostFileWork and not told.
#pragma once

#include <cstdint>
#include <string>

namespace standin {

struct FileWrite {
    enum class Kind : uint8_t {
        Written,  // a file was written to (its data or its length) and has been closed
        Renamed,  // a file or folder took a new name in its folder
    };

    Kind kind = Kind::Written;
    std::string path;  // the Windows path, in UTF-8
    std::string newPath;  // Renamed: the Windows path it has now
    uint64_t size = 0;  // Written: the file's size when it was closed
    bool folder = false;  // Renamed: a folder, not a file
};

// Told of each file write as it happens, inside the call that made it.
class FileWriteObserver {
public:
    virtual ~FileWriteObserver() = default;
    virtual void FileWritten(const FileWrite& write) = 0;
};
// Installs the observer (not owned; it must outlive its installation; null: none). Answers the one
// installed before.
FileWriteObserver* InstallFileWriteObserver(FileWriteObserver* observer);

// For the host libraries' file calls: tells the observer, unless the host is at work on its own files.
void TellFileWrite(const FileWrite& write);

// While one lives, the files written and renamed are the host's own and are not told. Scopes nest.
class HostFileWork {
public:
    HostFileWork();
    ~HostFileWork();
    HostFileWork(const HostFileWork&) = delete;
    HostFileWork& operator=(const HostFileWork&) = delete;
};

}  // namespace standin
