/*
 * Derives an item's name, extension, path and URL from the location its subclass supplies through
 * GetLocation. Nothing is cached: each query asks the host again and reports a failure as an empty
 * text. Only Rename records the host's result in status_ here.
 */
#include "framework/foundation/File.h"

#include "host/io/FileSystem.h"
#include "host/io/Name.h"

namespace morvaine {
namespace {

constexpr const char* kSeparator = "\\";

}  // namespace

String File::GetName() const
{
    IO::Location location = GetLocation();
    IO::Name name;
    if (location.GetLastLocalName(&name) != 0)
        return String();
    // For a location ending in "doc.txt", "rfs" the last component is dropped and the name read
    // again, giving "doc.txt". Only the local copy of the location is shortened.
    if (String(name) == "rfs") {
        if (location.DeleteLastLocalName() != 0 || location.GetLastLocalName(&name) != 0)
            return String();
    }
    return String(name);
}

String File::GetExtension() const
{
    IO::Name name;
    GS::UniString extension;
    if (GetLocation().GetLastLocalName(&name) != 0 || name.GetExtension(&extension) != 0)
        return String();
    return String(extension);
}

String File::GetDescription() const { return String(); }

String File::GetPath() const
{
    GS::UniString path;
    if (GetLocation().ToPath(&path) != 0)
        return String();
    String text(path);
    // A path such as "C:\" may already end with the separator, so it is tested first to avoid
    // doubling it.
    if (IsFolder() && !EndsWithSeparator(text))
        text += kSeparator;
    return text;
}

bool File::IsPathShown() const
{
    GS::UniString path;
    if (GetLocation().ToPath(&path) != 0)
        return true;
    const String text(path);
    // The path is converted to String and back; a character lost on the way makes the two texts
    // differ.
    return GS::UniString(text.GetCString()) == path;
}

String File::GetURL() const
{
    GS::UniString url;
    if (GetLocation().ToURL(&url) != 0)
        return String();
    String text(url);
    if (IsFolder() && !EndsWithSeparator(text))
        text += kSeparator;
    return text;
}

GSErrCode File::GetStatus() const { return status_; }

bool File::Rename(const String& newName)
{
    status_ = IO::fileSystem.Rename(GetLocation(), newName.ToName(), IO::FileSystem::kFailOnAccessDenied);
    return status_ == 0;
}

void File::SetLocation(const String& path) { SetLocation(IO::Location(path.ToUniString())); }

bool File::IsSameLocation(const File& other) const { return GetURL() == other.GetURL(); }

bool File::IsSamePath(const File& other) const { return GetPath() == other.GetPath(); }

bool File::EndsWithSeparator(const String& text)
{
    // The last character, not the last byte: a double-byte character may end in the byte of "\".
    uint32_t length = text.GetLength();
    // The length test comes first because length is unsigned: for an empty text, length - 1 would
    // wrap to 4294967295.
    return length > 0 && text.GetSubString(length - 1) == kSeparator;
}

}  // namespace morvaine
