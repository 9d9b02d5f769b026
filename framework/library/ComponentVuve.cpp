/*
 * Links a type and an index to the library that holds the part. Construction from a name or an
 * identifier searches the library at once and may take over the type it finds. When no library is
 * passed, the environment's is used, but a record or an index of 0 leaves the link without one.
 */
#include "framework/library/ComponentVuve.h"

#include "framework/library/Library.h"
#include "framework/runtime/HostEnvironment.h"
#include "host/acapi/Library.h"

namespace morvaine {
namespace {

Library* LibraryFor(Library* library, int32_t index)
{
    return library == nullptr && index != 0 ? HostEnvironment::Get().GetLibrary() : library;
}

}  // namespace

ComponentVuve::ComponentVuve() = default;

ComponentVuve::ComponentVuve(const API_LibPart& record, Library* library)
    : type_(record.typeID), index_(record.index), library_(LibraryFor(library, record.index))
{
}

ComponentVuve::ComponentVuve(int32_t index, int32_t type, Library* library)
    : type_(type), index_(index), library_(LibraryFor(library, index))
{
}

ComponentVuve::ComponentVuve(const String& name, int32_t type, Library* library)
    : ComponentVuve(name.ToUniString(), type, library)
{
}

ComponentVuve::ComponentVuve(const char* name, int32_t type, Library* library)
    : ComponentVuve(String(name), type, library)
{
}

ComponentVuve::ComponentVuve(const GS::UniString& name, int32_t type, Library* library)
    : type_(type), library_(library != nullptr ? library : HostEnvironment::Get().GetLibrary())
{
    // Without a library there is nothing to search, and the type stays as asked.
    if (library_ == nullptr)
        return;
    // The variable goes into the search as the wanted type and is read back afterwards: 0 keeps
    // the type asked for, any other value replaces it.
    int32_t found = type;
    index_ = library_->FindByName(name, found);
    if (found != 0)
        type_ = found;
}

ComponentVuve::ComponentVuve(const FamilyGuid& uniqueId, int32_t type, Library* library)
    : type_(type), library_(library != nullptr ? library : HostEnvironment::Get().GetLibrary())
{
    if (library_ == nullptr)
        return;
    int32_t found = type;
    index_ = library_->FindByID(uniqueId, found);
    if (found != 0)
        type_ = found;
}

ComponentVuve& ComponentVuve::operator=(const API_LibPart& record)
{
    type_ = record.typeID;
    index_ = record.index;
    // Unlike the constructor from a record, assignment does not fall back to the environment's
    // library.
    library_ = nullptr;
    return *this;
}

ComponentVuve::~ComponentVuve() = default;

ComponentVuve* ComponentVuve::Clone() const { return new ComponentVuve(*this); }

bool ComponentVuve::operator==(const ComponentVuve& other) const
{
    // Libraries are compared by address, so links with the same index and type differ when only
    // one has a library.
    return index_ == other.index_ && type_ == other.type_ && library_ == other.library_;
}

}  // namespace morvaine
