#include "framework/library/Library.h"

#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentSourceCreators.h"
#include "framework/library/ComponentVuve.h"
#include "framework/foundation/FamilyGuid.h"
#include "framework/foundation/HostOwners.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Requests.h"
#include "host/gs/UniString.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <algorithm>
#include <cstring>

namespace morvaine {
namespace {

// The host's templates of the part kinds that its subtype hierarchy decides, in the order they are
// tested, with the library-part type each gives.
struct Template {
    const char* uniqueId;
    int32_t type;
};

constexpr Template kTemplates[] = {
    {"{11E85B84-8DD1-491B-A2FE-337454A91545}-{9CD857B9-18A7-4F56-80E4-3E80CF98C51C}", 3},
    {"{BDB8C3EE-4019-46C8-91D0-7A8DE0A5EC6D}-{1A63DAB2-6C58-40F5-A8CF-66C24221E66B}", 9},
    {"{51A838E5-0F40-4F6D-A658-CF2845581749}-{0FEEC221-485B-4E33-AB14-BEF539A03456}", 5},
    {"{8F157ABA-E5C9-48B6-9DCE-68F0F02A808E}-{09EA47C2-E2A1-4805-94C8-B19BB097C5D7}", 7},
    {"{4ABD0A6E-634B-4931-B3AA-9BEE01F35CDF}-{71F409AA-4D0A-4152-BF03-8E77782C8DD6}", 2},
    {"{A73622DE-E40A-4E63-ADB7-52D13422BD06}-{8BAE3C2B-6B64-4F5B-8144-851BE94F4F39}", 6},
};

// A part's record with the location the host (or the caller, to register a file) put in it, deleted when
// the scope ends; a source keeps a copy of its own.
using LibPartRecord = LocatedRecord<API_LibPart, &API_LibPart::location>;

// Only the first 127 characters of a name take part in a search.
constexpr uint32_t kNameCharacters = 127;

template <size_t N>
void CopyName(GS::UniChar (&target)[N], const String& name)
{
    name.GetSubString(0, kNameCharacters).CopyToUnicode(target, sizeof target);
}

String OwnId(const API_LibPart& record)
{
    return String(record.ownUnID, static_cast<uint32_t>(strnlen(record.ownUnID, sizeof record.ownUnID)));
}

}  // namespace

Library::Library(int32_t value) : value_(value) {}

Library::~Library() = default;

void Library::ClearCache()
{
    folders_.reset();
    embeddedFolder_ = -1;
}

String Library::GetTypeName() const { return "Library"; }

std::unique_ptr<ComponentSource> Library::GetSource(const ComponentVuve& link) { return CreateSource(link); }

int32_t Library::FindByName(const String& name, int32_t& type)
{
    LibPartRecord found;
    API_LibPart& record = found.Get();
    record.typeID = type;
    CopyName(record.docu_UName, name);
    GSErrCode result = ACAPI_LibPart_Search(&record, false, false);
    if (result != acapi::kNoError) {
        found.Reset();
        CopyName(record.docu_UName, name);
        result = ACAPI_LibPart_Search(&record, false, false);
    }
    if (result != acapi::kNoError) {
        found.Reset();
        CopyName(record.file_UName, name + ".gsm");
        result = ACAPI_LibPart_Search(&record, false, false);
    }
    SetLastError(result);
    type = GetSubtypeCode(OwnId(record), record.typeID);
    return result == acapi::kNoError ? record.index : 0;
}

std::unique_ptr<ComponentSource> Library::CreateSource(const ComponentVuve& link)
{
    if (link.GetType() == 0 && link.GetIndex() < 1)
        return nullptr;
    ComponentVuve copy(link);
    LibPartRecord found;
    API_LibPart& record = found.Get();
    record.index = copy.GetIndex();
    record.typeID = copy.GetType();
    GSErrCode result = ACAPI_LibPart_Get(&record);
    SetLastError(result);
    if (result != acapi::kNoError)
        return nullptr;
    if (record.typeID == 0)
        record.typeID = copy.GetType();
    else
        copy.SetType(record.typeID);
    copy.SetLibrary(this);
    return CreateSourceFromRecord(record, copy);
}

int32_t Library::GetSubtypeCode(const String& uniqueId, int32_t defaultType)
{
    if (uniqueId.IsEmpty())
        return defaultType;
    for (const Template& parent : kTemplates) {
        if (ACAPI_Goodies(acapi::kIsLibPartSubtype, const_cast<char*>(uniqueId.GetCString()),
                          const_cast<char*>(parent.uniqueId)) == acapi::kNoError)
            return parent.type;
    }
    return defaultType;
}

std::unique_ptr<ComponentSource> Library::CreateSourceFromRecord(API_LibPart& record, ComponentVuve& link)
{
    const int32_t type = GetSubtypeCode(OwnId(record), record.typeID);
    record.typeID = type;
    link.SetType(type);
    return CreateRegisteredSource(type, record, link);
}

std::unique_ptr<ComponentSource> Library::RegisterFile(int32_t partType, const DataFile& file, uint32_t creator)
{
    if (!file.Exists())
        return nullptr;
    LibPartRecord registered;
    API_LibPart& record = registered.Get();
    record.typeID = partType;
    record.creator = creator;
    record.location = new IO::Location(file.GetLocation());
    GSErrCode result = ACAPI_LibPart_Register(&record);
    SetLastError(result);
    if (result != acapi::kNoError)
        return nullptr;
    ComponentVuve link(record.index, partType, this);
    return CreateSourceFromRecord(record, link);
}

const FileList& Library::GetFolderList()
{
    if (folders_ != nullptr)
        return *folders_;
    embeddedFolder_ = -1;
    folders_ = std::make_unique<FileList>();
    acapi::LibraryList libraries;
    int32_t embedded = -1;
    if (ACAPI_Environment(acapi::kGetLibraries, &libraries, &embedded) != acapi::kNoError)
        return *folders_;
    for (size_t position = 0; position < libraries.size(); ++position) {
        const IO::Location& location = libraries[position].location;
        if (IO::Folder(location).GetStatus() != acapi::kNoError)
            continue;
        if (static_cast<int64_t>(position) == embedded)
            embeddedFolder_ = folders_->size();
        folders_->push_back(new Directory(location, false));
    }
    return *folders_;
}

std::unique_ptr<Directory> Library::GetEmbeddedLibraryFolder()
{
    const FileList& folders = GetFolderList();
    if (embeddedFolder_ < 0 || embeddedFolder_ >= static_cast<int64_t>(folders.size()))
        return nullptr;
    auto* folder = dynamic_cast<const Directory*>(folders[static_cast<uint32_t>(embeddedFolder_)]);
    return folder != nullptr ? std::make_unique<Directory>(*folder) : nullptr;
}

}  // namespace morvaine
