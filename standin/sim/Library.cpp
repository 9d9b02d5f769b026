// The library: its folder list ('GLIB', 'SLIB', 'ALIB', 'LLIB'), finding, counting and reading parts
// ('LSRC', 'LGET', 'LNUM', 'GLUI'), registering a file as a part ('LREG'), the relations between
// library-part unique identifiers ('CLPS', 'COMP'), the conversion of preview images ('CMPI'), and the
// library's section of the project file. A part's contents and the making of parts are in
// LibraryParts.cpp, the editing of parameters in LibraryParameters.cpp.
//
// A record the host fills gets a new location, which the caller then owns; a record the caller hands in
// keeps the caller's. Identifiers are compared as host/acapi/Requests.h documents; a subtype descends
// from its parents' parents too.

#include "standin/sim/Library.h"

#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/LibraryRecords.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/gx/Image.h"
#include "host/io/File.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// The folder paths of a library list.
std::vector<std::string> PathsOf(const acapi::LibraryList& list)
{
    // The order of the list is kept, since the embedded library is known by its place among these
    // paths.
    std::vector<std::string> paths;
    for (const acapi::LibraryInfo& info : list)
        paths.push_back(libpart::PathOf(info.location));
    return paths;
}

// Whether the part (its identifiers read) is the one a search record asks for, by the first of its keys
// the record holds.
bool Matches(const LibraryPart& part, const std::optional<GS::Guid>& partOwn,
             const std::optional<GS::Guid>& partParent, int32_t index, const API_LibPart& record,
             const std::optional<GS::Guid>& ownMain, const std::optional<GS::Guid>& parentMain,
             const std::string& name, const std::string& fileName)
{
    // A type of 0 in the record leaves the type open; another one must match before the keys are
    // looked at.
    if (record.typeID != 0 && part.type != record.typeID)
        return false;
    // Main identifiers alone are compared, so a part is found whatever revision the record names.
    // A key that is present decides the answer here, and the weaker keys below it are not tried.
    if (ownMain)
        return partOwn && *partOwn == *ownMain;
    // The index in the record is where the last search stopped, which lets a caller walk through
    // the children of one parent. With children at 2 and 5, an index of 0 finds part 2, an index
    // of 2 finds part 5, and an index of 5 finds none.
    if (parentMain)
        return index > record.index && partParent && *partParent == *parentMain;
    if (!name.empty())
        return part.name == name;
    if (!fileName.empty())
        return part.fileName == fileName;
    // A record without a key matches nothing, even when its type fits.
    return false;
}

// The image after the MIME type at the start of the data, as a new handle; null for data without one.
GSHandle ImageAfterMime(GSConstHandle input, std::string& mime)
{
    std::optional<std::vector<uint8_t>> bytes = libpart::BytesOf(input);
    if (!bytes)
        return nullptr;
    // The MIME type ends at the first zero byte and the image starts right after it. For
    // "image/png" the zero is at offset 9 and the image at offset 10. Without a zero byte the type
    // is left unset and no handle is made.
    const auto end = std::find(bytes->begin(), bytes->end(), uint8_t{0});
    if (end == bytes->end())
        return nullptr;
    mime.assign(bytes->begin(), end);
    // The new handle belongs to the caller, which has to release it with BMKillHandle.
    return libpart::NewHandle(std::vector<uint8_t>(end + 1, bytes->end()));
}

}  // namespace

// ---- Parts ----------------------------------------------------------------------------------------------

const PartSection* LibraryPart::FindSection(uint32_t code) const
{
    for (const PartSection& section : sections)
        if (section.code == code)
            return &section;
    return nullptr;
}

// The pointer leads into the sections vector, so it must not be used after a section has been
// added.
PartSection* LibraryPart::FindSection(uint32_t code)
{
    // The search is written once, in the const overload. The cast takes away only the const added
    // for that call, as the part itself is not const here.
    return const_cast<PartSection*>(static_cast<const LibraryPart&>(*this).FindSection(code));
}

// Both forms of the text are kept: the bytes in the system code page, and the UTF-8 text beside
// them.
void LibraryPart::SetText(uint32_t code, const std::string& text) { SetBytes(code, libpart::SystemText(text), text); }

// Replaces the section of that code in place, so that the order of the sections stays, or appends
// a new one.
void LibraryPart::SetBytes(uint32_t code, std::vector<uint8_t> bytes, std::string text)
{
    PartSection* section = FindSection(code);
    if (section == nullptr) {
        sections.push_back(PartSection{code, {}, {}, false});
        // The pointer is taken after the push, because growing the vector can move the sections.
        section = &sections.back();
    }
    section->bytes = std::move(bytes);
    section->text = std::move(text);
    // A section that has been given contents can be read again, even if it was marked as
    // unavailable before.
    section->unavailable = false;
}

PartParameter* LibraryPart::FindParameter(const std::string& name)
{
    for (PartParameter& parameter : parameters)
        if (parameter.GetName() == name)
            return &parameter;
    return nullptr;
}

// ---- The library ----------------------------------------------------------------------------------------

Library::Library(Host& host) : host_(host) { SetHandlers(host); }

Library::~Library() = default;

// Paths are appended without a look for duplicates or at the disk; AddLibrary, which answers the
// module's request, checks both.
void Library::AddFolder(const std::string& path, bool embedded)
{
    folders_.push_back(path);
    // The embedded library is kept as an index from 0, so the folder just added to a list of two
    // becomes index 2.
    if (embedded)
        embedded_ = static_cast<int32_t>(folders_.size()) - 1;
}

// Takes one Guid from the host's counter for the revision, and one more before it when the id has
// no main identifier. The number and order of these calls decide the identifiers a session gets,
// so changing them changes every later one from that counter.
std::string Library::NewPartId(const std::string& id)
{
    std::string main = libpart::MainId(id);
    if (main.empty()) {
        main = std::string(1, '{') + GuidText(host_.Guids().New());
        main += '}';
    }
    return main + "-{" + GuidText(host_.Guids().New()) + "}";
}

// Growing parts_ can move the parts, so pointers from GetPart or FindPart must be fetched again
// afterwards. The index of main identifiers needs no reset here: FindByMainId sees that the number
// of parts differs.
int32_t Library::AddPart(LibraryPart part)
{
    if (part.ownId.empty())
        part.ownId = libpart::NewLibraryPartId();
    parts_.push_back(std::move(part));
    // The size after the push is the index from 1 of the new part: the first part of an empty
    // library gets 1.
    return static_cast<int32_t>(parts_.size());
}

int32_t Library::AddParts(const LibraryPart& pattern, int32_t count)
{
    // With 5 parts in the library and a count of 3, the new parts get the indexes 6 to 8 and the
    // answer is 6. A count of 0 or less adds nothing, and the answer is then the index the next
    // part would get.
    const auto first = static_cast<int32_t>(parts_.size()) + 1;
    parts_.reserve(parts_.size() + static_cast<size_t>(std::max(count, 0)));
    for (int32_t n = 1; n <= count; ++n) {
        LibraryPart part = pattern;
        part.name = pattern.name + " " + std::to_string(n);
        part.fileName = part.name + ".gsm";
        // The copy carries the pattern's own identifier, which has to be replaced: parts that
        // share a main identifier would be found as the first of them.
        part.ownId = libpart::NewLibraryPartId();
        parts_.push_back(std::move(part));
    }
    return first;
}

LibraryPart* Library::GetPart(int32_t index)
{
    // Index 0 and negative ones are refused before the subtraction, which would otherwise wrap
    // round in the unsigned type.
    if (index < 1 || index > static_cast<int32_t>(parts_.size()))
        return nullptr;
    return &parts_[static_cast<size_t>(index - 1)];
}

LibraryPart* Library::FindPart(const std::string& name)
{
    for (LibraryPart& part : parts_)
        if (part.name == name)
            return &part;
    return nullptr;
}

// The part enters the library as the last step, after its file is known to exist or has been
// written, so a refusal leaves the list of parts as it was.
GSErrCode Library::PutPart(int32_t type, const std::string& path, const std::string& ownId,
                           const std::string& parentId, int32_t* index)
{
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot put a part in the library: no project is open");
        return acapi::kErrNoProject;
    }
    const size_t slash = path.find_last_of('\\');
    // The path is split at backslashes alone. "C:\Library\Chair.gsm" gives "Chair.gsm", a path
    // without a backslash is the file name itself, and one that ends in a backslash gives an empty
    // name and is refused.
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (fileName.empty()) {
        host_.Notice("cannot put a part in the library: " + path + " names no file");
        return acapi::kErrBadParameter;
    }
    LibraryPart part;
    part.type = type;
    part.fileName = fileName;
    // Only the last extension goes: "Chair.v2.gsm" becomes "Chair.v2". Without a dot, rfind
    // answers npos and substr keeps the whole name.
    part.name = fileName.substr(0, fileName.rfind('.'));
    part.path = path;
    part.ownId = ownId.empty() ? NewPartId() : ownId;
    part.parentId = parentId;
    IO::Location location(GS::UniString(path.c_str(), GS::kCharCodeUTF8));
    if (IO::File(location).GetStatus() != acapi::kNoError) {
        // The mark is set only when the file was missing. A file found on the disk is the user's
        // own, and the host must not write over it later.
        part.hostFile = true;
        if (!WriteFile(part)) {
            host_.Notice("cannot put a part in the library: its file " + path + " cannot be made");
            return acapi::kErrGeneral;
        }
    }
    const int32_t added = AddPart(std::move(part));
    if (index != nullptr)
        *index = added;
    return acapi::kNoError;
}

// A child has one parent here: a second call for the same child replaces the first relation. The
// texts are not read until Descends needs them, which the cleared flag brings about.
void Library::AddSubtype(const std::string& childMainId, const std::string& parentMainId)
{
    subtypes_[childMainId] = parentMainId;
    subtypesRead_ = false;
}

// Reading an identifier from its text is done once and kept. The text it was read from is kept too
// and compared on each call, so a changed text is noticed without any notice from whoever changed
// it.
const Library::PartIds& Library::IdsOf(size_t index) const
{
    // The cache only grows. Entries left from a longer or an earlier list do no harm, because
    // their texts are compared with those of the part now at that index.
    if (partIds_.size() < parts_.size())
        partIds_.resize(parts_.size());
    const LibraryPart& part = parts_[index];
    PartIds& ids = partIds_[index];
    // A fresh entry has an empty text and no identifier, which is already right for a part whose
    // text is empty.
    if (ids.ownText != part.ownId) {
        ids.ownText = part.ownId;
        ids.own = libpart::MainGuid(part.ownId);
    }
    if (ids.parentText != part.parentId) {
        ids.parentText = part.parentId;
        ids.parent = libpart::MainGuid(part.parentId);
    }
    return ids;
}

// Looks the identifier up in a hash map made on demand, then checks the hit against the part as it
// is now. A stale hit has the map made again and the lookup repeated, at most once.
std::optional<size_t> Library::FindByMainId(const GS::Guid& main) const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The number of parts tells whether parts were added since the map was made. SIZE_MAX is a
        // number no list reaches, so it forces a new map.
        if (indexedParts_ != parts_.size()) {
            partByMain_.clear();
            for (size_t i = 0; i < parts_.size(); ++i)
                if (const std::optional<GS::Guid>& own = IdsOf(i).own)
                    partByMain_.emplace(*own, i);
            indexedParts_ = parts_.size();
        }
        auto found = partByMain_.find(main);
        if (found == partByMain_.end())
            return std::nullopt;
        const std::optional<GS::Guid>& own = IdsOf(found->second).own;
        if (own && *own == main)
            return found->second;
        indexedParts_ = SIZE_MAX;  // a part changed its identifier: the index is made again
    }
    return std::nullopt;
}

// Walks upwards from the child, one parent at a time, until it meets the parent asked for or finds
// no further relation. An identifier counts as descending from itself, since the comparison comes
// before the first step.
bool Library::Descends(const GS::Guid& childMain, const GS::Guid& parentMain) const
{
    if (!subtypesRead_) {
        // The relations given as texts are read into Guids once and used until AddSubtype changes
        // them. A pair in which either text is no identifier is left out.
        subtypeParents_.clear();
        for (const auto& [childText, parentText] : subtypes_) {
            const std::optional<GS::Guid> from = libpart::MainGuid(childText);
            const std::optional<GS::Guid> to = libpart::MainGuid(parentText);
            if (from && to)
                subtypeParents_[*from] = *to;
        }
        subtypesRead_ = true;
    }
    // Each step follows one relation, a part's parent or a subtype relation, and leads to one identifier
    // only: a walk of more steps than there are relations has come round in a circle.
    const size_t relations = parts_.size() + subtypeParents_.size();
    GS::Guid current = childMain;
    // The bound allows one comparison more than there are relations, as a chain of 3 relations
    // passes 4 identifiers.
    for (size_t step = 0; step <= relations; ++step) {
        if (current == parentMain)
            return true;
        // A part's own parent first, then the relations the host was given.
        if (std::optional<size_t> part = FindByMainId(current)) {
            if (const std::optional<GS::Guid>& up = IdsOf(*part).parent) {
                current = *up;
                // A part that names a parent is followed there alone; the relations given to the
                // host count only for an identifier without such a part.
                continue;
            }
        }
        auto up = subtypeParents_.find(current);
        if (up == subtypeParents_.end())
            return false;
        current = up->second;
    }
    return false;
}

std::string Library::Describe(int32_t index) const
{
    // An index outside the library still gives a text, such as "part 7", so that a caller can use
    // it in a message without checking first.
    if (index < 1 || index > static_cast<int32_t>(parts_.size()))
        return "part " + std::to_string(index);
    const LibraryPart& part = parts_[static_cast<size_t>(index - 1)];
    return "part " + std::to_string(index) + " \"" + part.name + "\" (type " + std::to_string(part.type) + ") " +
           part.path;
}

bool Library::WriteFile(const LibraryPart& part) const
{
    // The reason for a failure is dropped here, and the callers learn only that the file was not
    // written. A part without a path has no file and gives false as well.
    std::string error;
    return !part.path.empty() && WriteProjectFile(part.path, Json{{"zexhostLibraryPart", 1},
                                                                  {"part", libpart::SavePart(part)}},
                                                  error);
}

// ---- The project file ------------------------------------------------------------------------------------

Json Library::Save() const
{
    // The parts are written in their order, because a part's index is its place in the list. An
    // embedded index of -1 is written as it is, and Load takes it back as none.
    Json parts = Json::array();
    for (const LibraryPart& part : parts_)
        parts.push_back(libpart::SavePart(part));
    return Json{{"folders", folders_}, {"embedded", embedded_}, {"parts", std::move(parts)}};
}

// Works in two steps: the section is read and checked into locals, where bad data throws, and the
// function it answers then puts the result in place. A section that cannot be read thus leaves the
// present library untouched.
std::function<void()> Library::Load(const Json& section)
{
    std::vector<std::string> folders;
    int32_t embedded = -1;
    std::vector<LibraryPart> parts;
    if (!section.is_null()) {
        folders = section.value("folders", std::vector<std::string>());
        embedded = section.value("embedded", -1);
        // With two folders the index may be -1, 0 or 1. ReplaceFolders uses it on folders_ without
        // a further check, so it must be in range from here on.
        if (embedded < -1 || embedded >= static_cast<int32_t>(folders.size()))
            throw std::runtime_error("an embedded library outside the library list");
        for (const Json& part : section.value("parts", Json::array()))
            parts.push_back(libpart::LoadPart(part));
    }
    // The function moves its captured lists into the library, so it is good for one call.
    return [this, folders = std::move(folders), embedded, parts = std::move(parts)]() mutable {
        folders_ = std::move(folders);
        embedded_ = embedded;
        parts_ = std::move(parts);
        // The new list may have as many parts as the old one, which the comparison of sizes in
        // FindByMainId would not notice.
        indexedParts_ = SIZE_MAX;
    };
}

// The part being made and the open parameters go too, as they belong to the project being left.
// The subtype relations and the overwrite switch stay.
void Library::Clear()
{
    folders_.clear();
    embedded_ = -1;
    parts_.clear();
    indexedParts_ = SIZE_MAX;
    making_.reset();
    open_.reset();
}

// ---- Requests --------------------------------------------------------------------------------------------

void Library::SetHandlers(Host& host)
{
    // The library list.
    host.On(Family::Environment, acapi::kGetLibraries, *this, &Library::GetLibraries);
    // A request is known by its family and its code together, so a handler must be registered
    // under the family the module calls it in.
    host.On(Family::Environment, acapi::kSetLibraries, *this, &Library::SetLibraries);
    host.On(Family::Environment, acapi::kAddLibrary, *this, &Library::AddLibrary);
    host.On(Family::Environment, acapi::kOverwriteLibPart, *this, &Library::OverwriteLibParts);
    host.On(Family::Automate, acapi::kReloadLibraries, *this, &Library::ReloadLibraries);
    // Finding, counting and reading parts, and their identifiers.
    host.On(Family::Goodies, acapi::kGetLibPartUnIdByIndex, *this, &Library::GetLibPartUnIdByIndex);
    // This request and those on identifiers belong to the Goodies family, although they sit among
    // the requests on parts.
    host.On(Family::Goodies, acapi::kConvertMimeImage, *this, &Library::ConvertMimeImage);
    host.On(Family::LibPart, acapi::kRegisterLibPart, *this, &Library::RegisterLibPart);
    host.On(Family::LibPart, acapi::kSearchLibPart, *this, &Library::SearchLibPart);
    host.On(Family::LibPart, acapi::kGetLibPart, *this, &Library::GetLibPart);
    host.On(Family::LibPart, acapi::kGetLibPartCount, *this, &Library::GetLibPartCount);
    host.On(Family::Goodies, acapi::kIsLibPartSubtype, *this, &Library::IsLibPartSubtype);
    host.On(Family::Goodies, acapi::kCompareLibPartIds, *this, &Library::CompareLibPartIds);
    // A part's contents.
    host.On(Family::LibPart, acapi::kGetLibPartParams, *this, &Library::GetLibPartParams);
    host.On(Family::LibPart, acapi::kDisposeLibPartParams, *this, &Library::DisposeLibPartParams);
    host.On(Family::LibPart, acapi::kGetLibPartDetails, *this, &Library::GetLibPartDetails);
    host.On(Family::LibPart, acapi::kGetLibPartSectionList, *this, &Library::GetLibPartSectionList);
    host.On(Family::LibPart, acapi::kGetLibPartSection, *this, &Library::GetLibPartSection);
    host.On(Family::LibPart, acapi::kGetLibPartParamDef, *this, &Library::GetLibPartParamDef);
    host.On(Family::LibPart, acapi::kUpdateLibPartSection, *this, &Library::UpdateLibPartSection);
    // The making of a part.
    host.On(Family::LibPart, acapi::kCreateLibPart, *this, &Library::CreateLibPart);
    host.On(Family::LibPart, acapi::kAddLibPartSection, *this, &Library::AddLibPartSection);
    host.On(Family::LibPart, acapi::kSetLibPartDetails, *this, &Library::SetLibPartDetails);
    host.On(Family::LibPart, acapi::kSaveLibPart, *this, &Library::SaveLibPart);
    // The editing of an owner's parameters.
    host.On(Family::Goodies, acapi::kOpenParameters, *this, &Library::OpenParameters);
    host.On(Family::Goodies, acapi::kChangeParameter, *this, &Library::ChangeParameter);
    host.On(Family::Goodies, acapi::kGetParameters, *this, &Library::GetParameters);
    host.On(Family::Goodies, acapi::kCloseParameters, *this, &Library::CloseParameters);
}

// The list is emptied first, so what the caller had in it is lost. The embedded index counts from
// 0 in this list and is -1 for none.
GSErrCode Library::GetLibraries(acapi::LibraryList& list, int32_t& embedded) const
{
    list.clear();
    for (const std::string& path : folders_)
        list.push_back(acapi::LibraryInfo{IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8))});
    embedded = embedded_;
    return acapi::kNoError;
}

void Library::ReplaceFolders(const std::vector<std::string>& paths)
{
    // The path has to be read before the list is replaced, since the index means nothing in the
    // new one. With folders A and B and B embedded, the new list B, C moves the index from 1 to 0,
    // and a list without B sets it to -1.
    const std::string embeddedPath = embedded_ >= 0 ? folders_[static_cast<size_t>(embedded_)] : std::string();
    folders_ = paths;
    embedded_ = -1;
    for (size_t i = 0; i < folders_.size() && !embeddedPath.empty(); ++i)
        if (folders_[i] == embeddedPath) {
            embedded_ = static_cast<int32_t>(i);
            break;
        }
}

// Changes the folders alone; the parts stay as they are, and the project is not told as it is in
// ReloadLibraries.
GSErrCode Library::SetLibraries(const acapi::LibraryList& list)
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    ReplaceFolders(PathsOf(list));
    host_.LogDetail(std::to_string(folders_.size()) + " folders");
    return acapi::kNoError;
}

GSErrCode Library::AddLibrary(const IO::Location& folder)
{
    const std::string path = libpart::PathOf(folder);
    host_.LogDetail(path);
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    if (IO::Folder(folder).GetStatus() != acapi::kNoError)
        return acapi::kErrGeneral;
    // A folder already in the list counts as success and is not added twice. Paths are compared
    // letter by letter. A new one goes to the end, which leaves the embedded index right.
    if (std::find(folders_.begin(), folders_.end(), path) == folders_.end())
        folders_.push_back(path);
    return acapi::kNoError;
}

GSErrCode Library::OverwriteLibParts(intptr_t on)
{
    overwrite_ = on != 0;
    host_.LogDetail(overwrite_ ? "on" : "off");
    return acapi::kNoError;
}

GSErrCode Library::ReloadLibraries(const acapi::LibraryList* list)
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    // A new list is put in place before the project is told, so that whatever follows from the
    // change sees the new folders. Without a list the present folders stay, and the change is
    // announced all the same.
    if (list != nullptr)
        ReplaceFolders(PathsOf(*list));
    return host_.Project().ChangeLibraries();
}

GSErrCode Library::GetLibPartUnIdByIndex(const int16_t& index, char* uniqueId)
{
    if (uniqueId == nullptr)
        return acapi::kErrBadParameter;
    const LibraryPart* part = GetPart(index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    // The caller's buffer is taken to have room for 128 characters.
    libpart::CopyAscii(uniqueId, 128, part->ownId);
    return acapi::kNoError;
}

GSErrCode Library::ConvertMimeImage(acapi::MimeConversion& conversion) const
{
    if (conversion.input == nullptr)
        return acapi::kErrBadParameter;
    // Cleared before anything can fail, so that after a later refusal the caller does not take an
    // old handle for a result.
    conversion.output = nullptr;
    const std::string outputMime = conversion.outputMime != nullptr ? conversion.outputMime : "";
    const FTM::TypeID outputType = FTM::FileTypeManager::SearchForMime(outputMime.c_str());
    // JPEG is refused as a target even though its type may be known; as the type of the input it
    // is not ruled out here.
    if (outputType == FTM::kUnknownType || outputMime == "image/jpeg")
        return acapi::kErrBadParameter;
    std::string inputMime;
    GSHandle image = ImageAfterMime(conversion.input, inputMime);
    host_.LogDetail(inputMime + " to " + outputMime);
    if (image == nullptr)
        return acapi::kErrGeneral;
    const FTM::TypeID inputType = FTM::FileTypeManager::SearchForMime(inputMime.c_str());
    GX::Image decoded = inputType != FTM::kUnknownType ? GX::Image(image, inputType) : GX::Image();
    // The handle from ImageAfterMime is released here, before the decoded image is tested, so that
    // the early returns below do not leak it.
    BMKillHandle(&image);
    if (decoded.IsEmpty())
        return acapi::kErrGeneral;
    GSHandle output = nullptr;
    if (decoded.ToEncodedData(outputType, GX::ImageSaveOptions(32), &output) != 0)
        return acapi::kErrGeneral;
    // The encoded data goes to the caller only after the encoding has succeeded.
    conversion.output = output;
    return acapi::kNoError;
}

GSErrCode Library::RegisterLibPart(API_LibPart& record)
{
    if (record.location == nullptr)
        return acapi::kErrBadParameter;
    std::string path = libpart::PathOf(*record.location);
    host_.LogDetail(path + " type " + std::to_string(record.typeID) + " creator '" + SelectorText(record.creator) +
                    "'");
    if (IO::File(*record.location).GetStatus() != acapi::kNoError)
        return acapi::kErrGeneral;
    // A file that is a part of that type already stays that part.
    IO::Location* given = record.location;
    // Both path and type must agree: the same file registered under a second type becomes a part
    // of its own.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].path == path && parts_[i].type == record.typeID) {
            libpart::Fill(record, parts_[i], static_cast<int32_t>(i + 1));
            delete record.location;
            record.location = given;
            return acapi::kNoError;
        }
    IO::Name name;
    record.location->GetLastLocalName(&name);
    LibraryPart part;
    part.type = record.typeID;
    part.fileName = name.ToString().ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    part.name = part.fileName.substr(0, part.fileName.rfind('.'));
    part.path = path;
    part.creator = record.creator;
    // The identifier comes from the host's counter, so AddPart does not fall back on a random one.
    part.ownId = NewPartId();
    int32_t index = AddPart(part);
    // The record describes the new part; its location stays the caller's.
    IO::Location* location = record.location;
    // The local part was moved into the library, so the record is filled from the stored one.
    libpart::Fill(record, parts_.back(), index);
    delete record.location;
    record.location = location;
    return acapi::kNoError;
}

GSErrCode Library::SearchLibPart(API_LibPart& record)
{
    const std::string ownId = libpart::Ascii(record.ownUnID, sizeof record.ownUnID);
    const std::string parentId = libpart::Ascii(record.parentUnID, sizeof record.parentUnID);
    const std::string name = libpart::Utf8(record.docu_UName, std::size(record.docu_UName));
    const std::string fileName = libpart::Utf8(record.file_UName, std::size(record.file_UName));
    // The text for the log is put together only while logging is on. It shows the key in the order
    // in which Matches picks it.
    if (host_.IsLogging())
        host_.LogDetail(!ownId.empty()      ? ownId
                        : !parentId.empty() ? "parent " + parentId + " after " + std::to_string(record.index)
                        : !name.empty()     ? '"' + name + '"'
                                            : "file \"" + fileName + '"');
    // A key the record holds that is no identifier finds nothing; the parent's counts only without the
    // part's own.
    const std::optional<GS::Guid> ownMain = libpart::MainGuid(ownId);
    const std::optional<GS::Guid> parentMain = ownId.empty() ? libpart::MainGuid(parentId) : std::nullopt;
    if ((!ownId.empty() && !ownMain) || (ownId.empty() && !parentId.empty() && !parentMain))
        return acapi::kErrGeneral;
    // By the part's own identifier, the search starts at the first part of its main identifier.
    const size_t first = ownMain ? FindByMainId(*ownMain).value_or(parts_.size()) : 0;
    for (size_t i = first; i < parts_.size(); ++i) {
        const PartIds& ids = IdsOf(i);
        const auto index = static_cast<int32_t>(i + 1);
        if (Matches(parts_[i], ids.own, ids.parent, index, record, ownMain, parentMain, name, fileName)) {
            libpart::Fill(record, parts_[i], index);
            return acapi::kNoError;
        }
    }
    return acapi::kErrGeneral;
}

GSErrCode Library::GetLibPart(API_LibPart& record)
{
    if (host_.IsLogging())
        host_.LogDetail(std::to_string(record.index));
    const LibraryPart* part = GetPart(record.index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    // The index is both the question and part of the answer; a record whose index is out of range
    // is left unfilled.
    libpart::Fill(record, *part, record.index);
    return acapi::kNoError;
}

GSErrCode Library::GetLibPartCount(int32_t& count) const
{
    count = static_cast<int32_t>(parts_.size());
    return acapi::kNoError;
}

GSErrCode Library::IsLibPartSubtype(const char* child, const char* parent) const
{
    if (child == nullptr || parent == nullptr)
        return acapi::kErrGeneral;
    auto childId = libpart::ReadId(child);
    auto parentId = libpart::ReadId(parent);
    if (!childId || !parentId)
        return acapi::kErrGeneral;
    // Only the main identifiers count, so two revisions of one part are subtypes of each other.
    return Descends(childId->main, parentId->main) ? acapi::kNoError : acapi::kErrGeneral;
}

GSErrCode Library::CompareLibPartIds(const char* first, const char* second) const
{
    if (first == nullptr || second == nullptr)
        return acapi::kErrGeneral;
    auto firstId = libpart::ReadId(first);
    auto secondId = libpart::ReadId(second);
    // Revisions can be compared only within one main identifier; two different parts give the
    // general error, not an order.
    if (!firstId || !secondId || !(firstId->main == secondId->main))
        return acapi::kErrGeneral;
    int32_t order = firstId->revision.Compare(secondId->revision);
    // The order is that of the first identifier against the second: a first revision that compares
    // lower answers kErrLibPartOlder, a higher one kErrLibPartNewer, and equal ones no error.
    return order == 0 ? acapi::kNoError : order < 0 ? acapi::kErrLibPartOlder : acapi::kErrLibPartNewer;
}

}  // namespace sim
