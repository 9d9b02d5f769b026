// InputOutput's location: where a file or folder is, as a drive and a list of names.
//
// Locations are written and read as Windows paths: a drive letter and a colon, then names separated by
// one backslash ("C:\Users\User\notes.txt"); "C:\" is the root of drive C. Reading a path accepts '/'
// as a separator as well, drops empty and "." components and takes ".." back one name (never beyond
// the drive's root), as Windows does; any text without a drive (a relative path, a UNC path) makes an
// empty location. Names are case-sensitive and kept as written.
#pragma once

#include "host/gs/Types.h"
#include "host/gs/UniString.h"
#include "host/io/Name.h"

#include <vector>

namespace IO {

class Location {
public:
    // The empty location: it names nothing, and every host call made with it fails.
    Location() = default;
    explicit Location(const GS::UniString& path);
    explicit Location(const char* path);

    bool IsEmpty() const { return drive_ == 0; }

    // The last name ("notes.txt"). Answers kErrBadLocation for an empty location or a drive's root.
    GSErrCode GetLastLocalName(Name* name) const;
    // Takes the last name away. Answers kErrBadLocation for an empty location or a drive's root.
    GSErrCode DeleteLastLocalName();
    // Adds a name at the end. Answers kErrBadName for a name that is not valid (Name::IsValid) and
    // kErrBadLocation for an empty location; the location is unchanged then.
    GSErrCode AppendToLocal(const Name& name);

    // "C:\a\b" (no backslash at the end, except for the root "C:\"). kErrBadLocation when empty.
    GSErrCode ToPath(GS::UniString* path) const;
    // "file:///C:/a/b%20c": the path with '/' separators, every byte of its UTF-8 text outside
    // letters, digits and "-._~/:" written as %XX. kErrBadLocation when empty.
    GSErrCode ToURL(GS::UniString* url) const;

    // Whether this location is a folder above the other one (not the location itself).
    bool IsAncestorOf(const Location& other) const;

    friend bool operator==(const Location&, const Location&) = default;

private:
    char16_t drive_ = 0;  // upper-case drive letter, 0 for the empty location
    std::vector<Name> names_;
};

}  // namespace IO
