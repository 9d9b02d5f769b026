#include "framework/library/Library.h"

#include "framework/library/ComponentResourceMemo.h"
#include "framework/library/ComponentSourceCreators.h"
#include "framework/library/LibPartFields.h"
#include "framework/library/ParametricSource.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Requests.h"
#include "host/gs/UniString.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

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

// The highest library-part type code the type steps run through.
constexpr int32_t kLastStepType = 12;

// A part's record with the location the host (or the caller, to register a file) put in it, deleted when
// the scope ends; a source keeps a copy of its own.
using LibPartRecord = LocatedRecord<API_LibPart, &API_LibPart::location>;

// The part a search found, or 0; the type becomes the found part's subtype code either way.
int32_t FoundIndex(GSErrCode result, const API_LibPart& record, int32_t& type)
{
    type = Library::GetSubtypeCode(IdFieldText(record.ownUnID), record.typeID);
    return result == acapi::kNoError ? record.index : 0;
}

// Whether the part's name matches the pattern. A walk refuses most names on their first characters, so
// the pattern's fixed start is compared byte for byte with the name's first characters, converted on
// their own, before the whole name is converted and matched: a code page writes each character by
// itself, so the converted name begins with the start exactly when its first characters convert to it.
bool NameMatches(const NamePattern& pattern, const API_LibPart& record)
{
    const String& start = pattern.HasNoWildcard() ? pattern.GetMiddle() : pattern.GetPrefix();
    const uint32_t startBytes = start.GetByteLength();
    if (startBytes > 0) {
        // The UTF-16 units of as many characters as the start has.
        const GS::UniChar* field = record.docu_UName;
        const size_t units = UnitsOfCharacters(field, std::size(record.docu_UName), start.GetLength());
        const std::string head = GS::UniString(field, static_cast<uint32_t>(units))
                                     .ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeDefault);
        if (startBytes > head.size() || std::memcmp(head.data(), start.GetCString(), startBytes) != 0)
            return false;
    }
    return pattern.Matches(NameFieldText(record.docu_UName));
}

GSErrCode SwitchOverwriting(bool on)
{
    return ACAPI_Environment(acapi::kOverwriteLibPart, reinterpret_cast<void*>(static_cast<intptr_t>(on ? 1 : 0)));
}

// The details the host is to keep with the part's parameter definitions: of the part at the index, or
// with index 0 of the part being made.
GSErrCode ApplyDetails(ParametricSource& source, GSHandle paramDef, int32_t index)
{
    API_LibPart record = source.GetRecord();
    record.index = index;
    return ACAPI_LibPart_SetDetails_ParamDef(&record, paramDef, &source.GetDetails());
}

// Whether everything a save writes back was read from the host: the sections, the parameters and the
// details. A part the host refused some of is not saved, since the save would write less than it holds.
bool IsReadWhole(ParametricSource& source)
{
    return source.ReadSections() != HostRead::kRefused && source.Load(source.GetMemoMask()) &&
           source.ReadDetails() != HostRead::kRefused;
}

// The host's own text of a text section while the held page text is exactly its page form: the section
// is unchanged, and the page may not hold every character of it. Null once the section changed.
const GS::UniString* UnchangedText(const ParametricSource& source, uint32_t code, const String& held)
{
    const GS::UniString* received = source.GetSectionList().GetReceivedText(code);
    return received != nullptr && String(*received) == held ? received : nullptr;
}

// Sends every section of the part in section order through the host's call (an update of a part of the
// library or the adding to a part being made), its details with the parameter definitions, and a text
// section with the host's own text while unchanged; a changed one with its held text only when
// `changedAsText`, else with its bytes alone. False at the first that fails, and when the parameter
// definitions cannot be made (a part sent without them would lose its parameters).
template <typename Send>
bool SendSections(ParametricSource& source, int32_t index, bool changedAsText, Send send)
{
    const uint32_t count = source.GetSectionCount();
    for (uint32_t position = 0; position < count; ++position) {
        uint32_t code = 0;
        const ComponentResourceMemo::SectionData data = source.GetSection(position, code);
        if (!data) {
            if (code == acapi::kSectParamDef)
                return false;
            continue;
        }
        if (code == acapi::kSectParamDef && ApplyDetails(source, data.Get(), index) != acapi::kNoError)
            return false;
        API_LibPartSection section{};
        section.sectType = code;
        GS::UniString changed;
        const GS::UniString* text = nullptr;
        if (ComponentResourceMemo::IsTextSection(code)) {
            String held;
            GSHandle handle = data.Get();
            HandleToString(&handle, held);
            text = UnchangedText(source, code, held);
            if (text == nullptr && changedAsText) {
                changed = held.ToUniString();
                text = &changed;
            }
        }
        if (send(&section, data.Get(), text) != acapi::kNoError)
            return false;
    }
    return true;
}

// Updates every section of a part of the library in the host.
bool UpdateSections(ParametricSource& source)
{
    const int32_t index = source.GetPartIndex();
    return SendSections(source, index, true,
                        [index](API_LibPartSection* section, GSHandle data, const GS::UniString* text) {
                            return ACAPI_LibPart_UpdateSection(index, section, data, text);
                        });
}

// Adds every section of a part being made.
bool AddSections(ParametricSource& source)
{
    return SendSections(source, 0, false, [](API_LibPartSection* section, GSHandle data, const GS::UniString* text) {
        return ACAPI_LibPart_AddSection(section, data, text);
    });
}

}  // namespace

// ---- Filter -----------------------------------------------------------------------------------------------

Library::Filter::Filter(const String& pattern, int32_t type, bool useCachedCount, bool secondFlag)
    : pattern_(pattern), type_(type), useCachedCount_(useCachedCount), secondFlag_(secondFlag)
{
}

Library::Filter::~Filter() = default;

Library::Filter* Library::Filter::Clone() const { return new Filter(*this); }

bool Library::Filter::Accept(ComponentSource&) const { return true; }

// ---- Library ----------------------------------------------------------------------------------------------

Library::Library(int32_t value) : value_(value) {}

Library::~Library() = default;

void Library::ClearCache()
{
    folders_.reset();
    embeddedFolder_ = -1;
}

String Library::GetTypeName() const { return "Library"; }

std::unique_ptr<ComponentSource> Library::GetSource(const ComponentVuve& link) { return CreateSource(link); }

int32_t Library::FindByName(const String& name, int32_t& type) { return FindByName(name.ToUniString(), type); }

int32_t Library::FindByName(const GS::UniString& name, int32_t& type)
{
    GS::UniString fileName(name);
    fileName.Append(".gsm");
    LibPartRecord found;
    API_LibPart& record = found.Get();
    record.typeID = type;
    SetNameField(record.docu_UName, name);
    GSErrCode result = ACAPI_LibPart_Search(&record, false, false);
    if (result != acapi::kNoError) {
        found.Reset();
        SetNameField(record.docu_UName, name);
        result = ACAPI_LibPart_Search(&record, false, false);
    }
    if (result != acapi::kNoError) {
        found.Reset();
        SetNameField(record.file_UName, fileName);
        result = ACAPI_LibPart_Search(&record, false, false);
    }
    return FoundIndex(result, record, type);
}

int32_t Library::FindByID(const FamilyGuid& uniqueId, int32_t& type)
{
    LibPartRecord found;
    API_LibPart& record = found.Get();
    record.typeID = type;
    SetIdField(record.ownUnID, uniqueId);
    const GSErrCode result = ACAPI_LibPart_Search(&record, false, false);
    return FoundIndex(result, record, type);
}

int32_t Library::FindByParentID(const FamilyGuid& parentId, int32_t& type, int32_t startIndex)
{
    LibPartRecord found;
    API_LibPart& record = found.Get();
    SetIdField(record.parentUnID, parentId);
    record.typeID = type;
    record.index = startIndex;
    const GSErrCode result = ACAPI_LibPart_Search(&record, false, false);
    return FoundIndex(result, record, type);
}

bool Library::SavePart(ComponentSource& source)
{
    auto* parametric = dynamic_cast<ParametricSource*>(&source);
    if (parametric == nullptr || !IsReadWhole(*parametric))
        return false;

    if (source.GetPartIndex() != 0 && source.GetVuve().GetLibrary() == this) {
        if (!UpdateSections(*parametric))
            return false;
        LibPartRecord saved;
        saved->index = source.GetPartIndex();
        saved->typeID = source.GetVuve().GetType();
        if (ACAPI_LibPart_Get(&saved.Get()) != acapi::kNoError)
            return true;
        source.SetRecordWord(saved->recordWord);
        source.SetOwnID(IdFieldText(saved->ownUnID));
        source.SetParentID(IdFieldText(saved->parentUnID));
        return true;
    }

    // The record's location is the source's own: the host may replace it, never delete it. The part is
    // new to this library, so it has no index here yet.
    API_LibPart record = source.GetRecord();
    record.index = 0;
    IO::Location* const own = record.location;
    ScopeExit dropHostLocation([&record, own] {
        if (record.location != own)
            delete record.location;
    });
    {
        // Overwriting is the host's setting for every later create as well: it is on only for this one.
        SwitchOverwriting(true);
        ScopeExit overwriteOff([] { SwitchOverwriting(false); });
        SetLastError(ACAPI_LibPart_Create(&record));
    }
    if (GetLastError() != acapi::kNoError)
        return false;
    // A part whose sections could not all be added is not saved: it would stand in the library as a
    // part without them.
    if (!AddSections(*parametric))
        return false;
    SetLastError(ACAPI_LibPart_Save(&record));
    if (GetLastError() != acapi::kNoError)
        return false;
    source.SetVuve(ComponentVuve(record.index, record.typeID, this));
    source.SetOwnID(IdFieldText(record.ownUnID));
    source.SetParentID(IdFieldText(record.parentUnID));
    source.SetRecordWord(record.recordWord);
    return true;
}

int32_t Library::GetPartCount()
{
    int32_t count = 0;
    return ACAPI_LibPart_GetNum(&count) == acapi::kNoError ? count : 0;
}

std::unique_ptr<ComponentSource> Library::GetNextSource(const ComponentVuve& link, bool forward, Filter& filter)
{
    ComponentVuve next(link);
    if (filter.GetType() != 0)
        next.SetType(filter.GetType());
    if (forward) {
        const int32_t count = filter.UsesCachedCount() && filter.GetCachedCount() != 0 ? filter.GetCachedCount()
                                                                                         : GetPartCount();
        while (next.GetIndex() < count) {
            next.SetIndex(next.GetIndex() + 1);
            if (std::unique_ptr<ComponentSource> source = CreateSource(next, &filter)) {
                filter.SetCachedCount(count);
                return source;
            }
        }
        return nullptr;
    }
    while (next.GetIndex() > 1) {
        next.SetIndex(next.GetIndex() - 1);
        if (std::unique_ptr<ComponentSource> source = CreateSource(next, &filter)) {
            filter.SetCachedCount(0);
            return source;
        }
    }
    return nullptr;
}

std::unique_ptr<ComponentSource> Library::CreateSource(const ComponentVuve& link, const Filter* filter)
{
    if (link.GetType() == 0 && link.GetIndex() < 1)
        return nullptr;
    ComponentVuve copy(link);
    LibPartRecord found;
    API_LibPart& record = found.Get();
    record.index = copy.GetIndex();
    record.typeID = copy.GetType();
    if (ACAPI_LibPart_Get(&record) != acapi::kNoError)
        return nullptr;
    if (filter != nullptr && !filter->GetPattern().IsEmpty() && !NameMatches(filter->GetPattern(), record))
        return nullptr;
    if (record.typeID == 0)
        record.typeID = copy.GetType();
    else
        copy.SetType(record.typeID);
    copy.SetLibrary(this);
    std::unique_ptr<ComponentSource> source = CreateSourceFromRecord(record, copy);
    if (source == nullptr || filter == nullptr)
        return source;
    // The type of the part decides, as its subtype gives it: a walk sets its links to the filter's type,
    // so the link's type tells nothing of the part.
    if (filter->GetType() != 0 && source->GetVuve().GetType() != filter->GetType())
        return nullptr;
    return filter->Accept(*source) ? std::move(source) : nullptr;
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
    const int32_t type = GetSubtypeCode(IdFieldText(record.ownUnID), record.typeID);
    record.typeID = type;
    link.SetType(type);
    return CreateRegisteredSource(type, record, link);
}

ParameterHandle Library::GetPartDefaults(const ComponentVuve& link, int32_t* count, double* a, double* b)
{
    ParameterHandle parameters;
    ReadPartDefaults(link, count, a, b, parameters);
    return parameters;
}

HostRead Library::ReadPartDefaults(const ComponentVuve& link, int32_t* count, double* a, double* b,
                                   ParameterHandle& parameters)
{
    parameters.Reset();
    if (count == nullptr)
        return HostRead::kRefused;
    if (ACAPI_LibPart_GetParams(link.GetIndex(), a, b, count, parameters.Slot()) != acapi::kNoError) {
        parameters.Reset();
        return HostRead::kRefused;
    }
    return parameters ? HostRead::kRead : HostRead::kNone;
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
    if (ACAPI_LibPart_Register(&record) != acapi::kNoError)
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

bool Library::ContainsFolderOf(const File& item)
{
    const IO::Location location = item.GetLocation();
    for (const File* folder : GetFolderList())
        if (folder != nullptr && folder->GetLocation().IsAncestorOf(location))
            return true;
    return false;
}

// The folder, or the folders, may be entries of the library's own folder list: what the host is to get
// is taken from them before the cache that holds them is dropped.
bool Library::AddLibraryFolder(const Directory& folder)
{
    if (!folder.Exists())
        return false;
    IO::Location location = folder.GetLocation();
    ClearCache();
    return ACAPI_Environment(acapi::kAddLibrary, &location) == acapi::kNoError;
}

bool Library::SetLibraryFolders(const FileList& folders)
{
    acapi::LibraryList libraries;
    libraries.reserve(folders.size());
    for (const File* folder : folders)
        if (folder != nullptr)
            libraries.push_back(acapi::LibraryInfo{folder->GetLocation()});
    ClearCache();
    return ACAPI_Environment(acapi::kSetLibraries, &libraries) == acapi::kNoError;
}

bool Library::ReloadLibraries()
{
    acapi::LibraryList libraries;
    int32_t embedded = -1;
    if (ACAPI_Environment(acapi::kGetLibraries, &libraries, &embedded) != acapi::kNoError)
        return false;
    return ACAPI_Automate(acapi::kReloadLibraries, &libraries) == acapi::kNoError;
}

FamilyGuid Library::GetUniqueIDForNumber(int16_t number)
{
    char id[128] = {};
    if (ACAPI_Goodies(acapi::kGetLibPartUnIdByIndex, &number, id) != acapi::kNoError)
        return FamilyGuid();
    return FamilyGuid(IdFieldText(id));
}

int32_t Library::FindByNumber(int16_t number)
{
    const FamilyGuid id = GetUniqueIDForNumber(number);
    if (!id.IsValid())
        return 0;
    int32_t type = 0;
    return FindByID(id, type);
}

bool Library::IsAvailable(const ComponentVuve& link) { return GetSource(link) != nullptr; }

int32_t Library::CollectChildren(const ComponentVuve& link, std::vector<ComponentVuve>& links)
{
    std::unique_ptr<ComponentSource> source = GetSource(link);
    if (source == nullptr)
        return 0;
    const FamilyGuid own = source->GetOwnID();
    int32_t type = link.GetType();
    for (int32_t start = 0;;) {
        const int32_t found = FindByParentID(own, type, start);
        if (found <= 0)
            break;
        links.emplace_back(found, 0, nullptr);
        start = found;
    }
    return static_cast<int32_t>(links.size());
}

Library::iterator Library::begin(const Filter& filter, bool writeBack)
{
    std::unique_ptr<Filter> walk(filter.Clone());
    const ComponentVuve start(0, filter.GetType() != 0 ? filter.GetType() : 1, this);
    std::unique_ptr<ComponentSource> first = GetNextSource(start, true, *walk);
    iterator walker(first.release(), *walk);
    walker.SetWriteBack(writeBack);
    return walker;
}

Library::reverse_iterator Library::rbegin(const Filter& filter, bool writeBack)
{
    std::unique_ptr<Filter> walk(filter.Clone());
    // A backward step goes down before it tries, so the walk starts one past the last index: the part at
    // the count is the first it visits.
    const ComponentVuve start(GetPartCount() + 1, filter.GetType() != 0 ? filter.GetType() : 12, this);
    std::unique_ptr<ComponentSource> first = GetNextSource(start, false, *walk);
    reverse_iterator walker(first.release(), *walk);
    walker.SetWriteBack(writeBack);
    return walker;
}

int32_t NextLibPartType(int32_t type) { return type >= kLastStepType ? 0 : type + 1; }

int32_t PreviousLibPartType(int32_t type) { return type <= 0 ? kLastStepType : type - 1; }

int32_t StepLibPartTypeUp(int32_t& type) { return type = NextLibPartType(type); }

int32_t StepLibPartTypeDown(int32_t& type) { return type = PreviousLibPartType(type); }

}  // namespace morvaine
