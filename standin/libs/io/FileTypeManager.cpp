// The file-type manager of the stand-in. A type's detector is kept but never called.

#include "host/io/FileTypeManager.h"

#include "standin/libs/FileTypes.h"
#include "standin/libs/io/HostPath.h"

#include <deque>

namespace FTM {
namespace {

// Keeps one list of file types for the whole process, each with the name of the manager that added
// it. A type's id is its place in the list plus one, so entries are only added or removed at the
// end. Searches run from the front and return the first match, which lets the host's own types win
// over later ones. The functions at the end read a manager's name and cut the list back to the
// host's types.
struct Registered {
    GS::UniString manager;
    FileType type;
};

// The types the host knows from the start: the image types its graphics library reads and writes.
constexpr size_t kHostTypes = 3;

std::deque<Registered>& Registry()
{
    // Never destroyed, so it can still be used while other static objects are torn down. A deque
    // does not move its entries when one is appended, so pointers from GetType survive AddType.
    static std::deque<Registered>* registry = new std::deque<Registered>{
        {GS::UniString("GX"), FileType("PNG image", "png", 0x504E4766, 0, 0, nullptr, "image/png", true)},
        {GS::UniString("GX"), FileType("BMP image", "bmp", 0x424D5066, 0, 0, nullptr, "image/bmp", true)},
        {GS::UniString("GX"), FileType("JPEG image", "jpg", 0x4A504547, 0, 0, nullptr, "image/jpeg", true)},
    };  // the host's, for good
    return *registry;
}

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Also used for MIME types. Both sides are folded, so "PNG" equals "png"; letters outside ASCII
// must match exactly.
bool SameExtension(const GS::UniString& a, const GS::UniString& b)
{
    if (a.GetLength() != b.GetLength())
        return false;
    for (uint32_t i = 0; i < a.GetLength(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

GS::UniString Text(const char* text) { return text != nullptr ? GS::UniString(text) : GS::UniString(); }

}  // namespace

FileType::FileType(const char* description, const char* extension, uint32_t macType, uint32_t macCreator,
                   int32_t resourceId, const FileTypeDetector* detector, const char* mimeType, bool final)
    : description_(Text(description)),
      extension_(Text(extension)),
      mimeType_(Text(mimeType)),
      macType_(macType),
      macCreator_(macCreator),
      resourceId_(resourceId),
      detector_(detector),
      final_(final)
{
}

FileTypeManager::FileTypeManager(const char* name) : name_(Text(name)) {}

TypeID FileTypeManager::AddType(const FileType& type)
{
    std::deque<Registered>& registry = Registry();
    // A second type with the same manager and extension gets the existing id, and its description,
    // MIME type and other data are dropped. The same extension under another manager makes a new
    // entry.
    for (size_t i = 0; i < registry.size(); ++i)
        if (registry[i].manager == name_ && SameExtension(registry[i].type.GetExtension(), type.GetExtension()))
            return static_cast<TypeID>(i + 1);
    registry.push_back(Registered{name_, type});
    // Taken after the append, so the first type added behind the three host types gets id 4.
    return static_cast<TypeID>(registry.size());
}

TypeID FileTypeManager::SearchForType(const FileType& type)
{
    const std::deque<Registered>& registry = Registry();
    // The manager plays no part here: a type with extension PNG finds the host's entry, id 1,
    // whoever else registered one.
    for (size_t i = 0; i < registry.size(); ++i)
        if (SameExtension(registry[i].type.GetExtension(), type.GetExtension()))
            return static_cast<TypeID>(i + 1);
    return kUnknownType;
}

TypeID FileTypeManager::SearchForMime(const char* mimeType)
{
    GS::UniString mime = Text(mimeType);
    // Types made without a MIME type hold an empty text, and an empty search would match the first
    // of them.
    if (mime.IsEmpty())
        return kUnknownType;
    const std::deque<Registered>& registry = Registry();
    for (size_t i = 0; i < registry.size(); ++i)
        if (SameExtension(registry[i].type.GetMimeType(), mime))
            return static_cast<TypeID>(i + 1);
    return kUnknownType;
}

const FileType* FileTypeManager::GetType(TypeID id)
{
    const std::deque<Registered>& registry = Registry();
    if (id < 1 || static_cast<size_t>(id) > registry.size())
        return nullptr;
    // For an added type the pointer is valid only until ForgetAddedFileTypes removes the entry.
    return &registry[static_cast<size_t>(id) - 1].type;
}

}  // namespace FTM

namespace standin {

std::string GetFileTypeManagerName(FTM::TypeID id)
{
    if (FTM::FileTypeManager::GetType(id) == nullptr)
        return {};
    return ToUtf8(FTM::Registry()[static_cast<size_t>(id) - 1].manager);
}

void ForgetAddedFileTypes()
{
    std::deque<FTM::Registered>& registry = FTM::Registry();
    // kHostTypes has to equal the number of entries Registry starts with. Ids of removed types are
    // given out again, so the next added type is 4 once more.
    registry.erase(registry.begin() + FTM::kHostTypes, registry.end());
}

}  // namespace standin
