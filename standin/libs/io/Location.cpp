/*
 * Holds a drive-letter path as an upper-case drive and a list of names, and turns it back into
 * path text or a file URL. The constructor does all the parsing, so the other methods work on
 * names already split and normalized. ToURL builds on ToPath and passes on its error. Methods that
 * need a drive test IsEmpty first.
 */
#include "host/io/Location.h"

#include "host/io/Errors.h"

#include <cstdio>
#include <string>

namespace IO {
namespace {

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsPlainUrlByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

}  // namespace

// "c:/a/./b\..\d" becomes drive C with the names a and d, while "c:" and "c:\" both become the
// bare drive. Rejected text leaves the members unset.
Location::Location(const GS::UniString& path)
{
    const std::u16string& text = path.GetText();
    if (text.size() < 2 || !IsDriveLetter(text[0]) || text[1] != u':')
        return;
    if (text.size() > 2 && !IsSeparator(text[2]))
        return;  // "C:name" is relative to the drive's current folder
    // One case for the drive lets IsAncestorOf compare drives directly.
    char16_t drive = text[0] >= u'a' ? static_cast<char16_t>(text[0] - u'a' + u'A') : text[0];
    std::vector<Name> names;
    size_t start = 2;
    while (start < text.size()) {
        // A run of separators counts as one, and a trailing one yields an empty component that is
        // dropped below.
        while (start < text.size() && IsSeparator(text[start]))
            ++start;
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        std::u16string component = text.substr(start, end - start);
        // A null character would end the path early once it is passed to the system as a C string.
        if (component.find(u'\0') != std::u16string::npos)
            return;
        if (component == u"..") {
            // At the drive's root ".." has nothing to remove, so "C:\..\a" is "C:\a".
            if (!names.empty())
                names.pop_back();
        } else if (!component.empty() && component != u".") {
            names.emplace_back(GS::UniString(component));
        }
        start = end;
    }
    // The members are set only after the whole text has passed, so an early return leaves nothing
    // half filled.
    drive_ = drive;
    names_ = std::move(names);
}

Location::Location(const char* path) : Location(GS::UniString(path)) {}

GSErrCode Location::GetLastLocalName(Name* name) const
{
    if (name == nullptr)
        return kErrBadParameter;
    if (IsEmpty() || names_.empty())
        return kErrBadLocation;
    *name = names_.back();
    return 0;
}

GSErrCode Location::DeleteLastLocalName()
{
    if (IsEmpty() || names_.empty())
        return kErrBadLocation;
    names_.pop_back();
    return 0;
}

GSErrCode Location::AppendToLocal(const Name& name)
{
    if (IsEmpty())
        return kErrBadLocation;
    if (!name.IsValid())
        return kErrBadName;
    names_.push_back(name);
    return 0;
}

GSErrCode Location::ToPath(GS::UniString* path) const
{
    if (path == nullptr)
        return kErrBadParameter;
    if (IsEmpty())
        return kErrBadLocation;
    std::u16string text{drive_, u':'};
    // Only the bare drive needs this backslash, "C:\"; otherwise each name brings its own.
    if (names_.empty())
        text += u'\\';
    for (const Name& name : names_) {
        text += u'\\';
        text += name.ToString().GetText();
    }
    *path = GS::UniString(std::move(text));
    return 0;
}

GSErrCode Location::ToURL(GS::UniString* url) const
{
    if (url == nullptr)
        return kErrBadParameter;
    GS::UniString path;
    if (GSErrCode error = ToPath(&path); error != 0)
        return error;
    std::string bytes = path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    std::string text = "file:///";
    for (char c : bytes) {
        // Without the cast a byte above 127 could be negative and print as more than two hex
        // digits. Escaping goes byte by byte over the UTF-8 text, so U+00E9 becomes "%C3%A9".
        auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            text += '/';
        } else if (IsPlainUrlByte(byte)) {
            text += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            text += escaped;
        }
    }
    *url = GS::UniString(text.c_str(), GS::kCharCodeUTF8);
    return 0;
}

bool Location::IsAncestorOf(const Location& other) const
{
    // An ancestor has fewer names, so a location is not its own ancestor; the size test also keeps
    // the loop within other.names_.
    if (IsEmpty() || drive_ != other.drive_ || names_.size() >= other.names_.size())
        return false;
    // Whole names are compared, so "C:\a" is an ancestor of "C:\a\b" but not of "C:\ab\c".
    for (size_t i = 0; i < names_.size(); ++i)
        if (!(names_[i] == other.names_[i]))
            return false;
    return true;
}

}  // namespace IO
