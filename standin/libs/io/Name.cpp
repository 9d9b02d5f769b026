/*
 * Checks whether a text can stand as one component of a path, and finds its extension.
 */
#include "host/io/Name.h"

#include "host/io/Errors.h"

namespace IO {

bool Name::IsValid() const
{
    const std::u16string& text = text_.GetText();
    if (text.empty() || text == u"." || text == u"..")
        return false;
    // The length 3 is needed because the literal contains a null, at which a plain conversion
    // would stop.
    return text.find_first_of(std::u16string(u"/\\\0", 3)) == std::u16string::npos;
}

GSErrCode Name::GetExtension(GS::UniString* extension) const
{
    if (text_.IsEmpty())
        return kErrBadName;
    if (extension == nullptr)
        return kErrBadParameter;
    const std::u16string& text = text_.GetText();
    size_t dot = text.rfind(u'.');
    // A leading dot starts no extension: ".cfg" gives an empty one, "a.tar.gz" gives "gz".
    if (dot == std::u16string::npos || dot == 0)
        *extension = GS::UniString();
    else
        *extension = GS::UniString(text.substr(dot + 1));
    return 0;
}

}  // namespace IO
