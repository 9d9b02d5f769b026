// A file or folder of the host's file system, named by an IO::Location. Names, paths and URLs come
// back as Strings; paths use one backslash as the separator, and a folder's path ends with one.
// Host failures are never thrown: the host's result of the last call is kept as the status.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/io/Location.h"

namespace morvaine {

class File {
public:
    File() = default;
    File(const File&) = default;
    File& operator=(const File&) = default;
    virtual ~File() = default;

    virtual File* Clone() const = 0;
    // The last component of the location. A location whose last component is "rfs" stands for the
    // component before it. Empty when the host fails.
    virtual String GetName() const;
    // The extension of the last component, without its point; empty when the host fails.
    virtual String GetExtension() const;
    // Always empty.
    virtual String GetDescription() const;
    // "C:\a\b.txt"; a folder's path ends with "\". Empty when the host fails.
    virtual String GetPath() const;
    // Whether the system code page holds every character of the path, so that GetPath names the item
    // (else it holds '?' in their place); true when the host fails.
    bool IsPathShown() const;
    // The location's URL, with "\" appended for a folder as for the path.
    virtual String GetURL() const;
    // The host's result of the last call, 0 for success.
    virtual GSErrCode GetStatus() const;
    virtual bool Exists() const = 0;
    virtual bool IsFolder() const = 0;
    // The empty location when there is none.
    virtual IO::Location GetLocation() const = 0;
    // The default DateTime when the host cannot tell.
    virtual DateTime GetModificationTime() const = 0;
    // Gives the item a new name in its folder. A file replaces a file of that name in one step; a
    // folder is never replaced, nor renamed to a name that something has. The object keeps naming the
    // old location. True when the host renamed it.
    virtual bool Rename(const String& newName);
    virtual void SetLocation(const String& path);
    virtual void SetLocation(const IO::Location& location) = 0;

    // Both locations give the same URL text.
    bool IsSameLocation(const File& other) const;
    // Both give the same path text.
    bool IsSamePath(const File& other) const;
    // The text ends with "\".
    static bool EndsWithSeparator(const String& text);

protected:
    // Kept by const queries as well: it records the host's answer, not the object's value.
    mutable GSErrCode status_ = 0;
};

}  // namespace morvaine
