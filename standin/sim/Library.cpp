// The library: its folder list ('GLIB'), registering a file as a part ('LREG'), finding and reading
// parts ('LSRC', 'LGET'), and the relations between library-part unique identifiers ('CLPS', 'COMP').
//
// A part is found by its main identifier (either revision), else by its name, else by its file name,
// within the type asked for (0: any). Registering a file makes it a part named after the file without
// its extension; a file that does not exist is refused. A record the host fills gets a new location,
// which the caller then owns; a registered record keeps the caller's. Identifiers are
// "{MAIN}-{REVISION}" or a single "{MAIN}" (braces optional), compared as host/acapi/Requests.h
// documents; a subtype descends from its parents' parents too.

#include "standin/sim/Library.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Requests.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Location.h"
#include "host/io/Name.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

std::string Utf8(const GS::UniChar* text, size_t capacity)
{
    size_t length = 0;
    while (length < capacity && text[length] != 0)
        ++length;
    return GS::UniString(text, static_cast<uint32_t>(length)).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

template <size_t N>
void CopyUnicode(GS::UniChar (&target)[N], const std::string& utf8)
{
    GS::UniString text(utf8.c_str(), GS::kCharCodeUTF8);
    size_t length = std::min<size_t>(text.GetLength(), N - 1);
    std::copy_n(text.ToUStr(), length, target);
    target[length] = 0;
}

template <size_t N>
void CopyAscii(char (&target)[N], const std::string& text)
{
    size_t length = std::min(text.size(), N - 1);
    std::memcpy(target, text.data(), length);
    target[length] = 0;
}

std::string PathOf(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// The main identifier "{MAIN}" of "{MAIN}-{REVISION}" (or of a single identifier), upper-cased; empty
// for a text that is no identifier.
std::string MainId(const std::string& id)
{
    std::string main = id.substr(0, id.find("}-{") == std::string::npos ? id.size() : id.find("}-{") + 1);
    GS::Guid guid;
    if (guid.ConvertFromString(main.c_str()) != acapi::kNoError)
        return {};
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

void Fill(API_LibPart& record, const LibraryPart& part, int32_t index)
{
    record.typeID = part.type;
    record.index = index;
    CopyUnicode(record.docu_UName, part.name);
    CopyUnicode(record.file_UName, part.fileName);
    record.creator = part.creator;
    record.missingDef = false;
    CopyAscii(record.ownUnID, part.ownId);
    CopyAscii(record.parentUnID, part.parentId);
    record.location = new IO::Location(GS::UniString(part.path.c_str(), GS::kCharCodeUTF8));
}

// A new library-part identifier "{MAIN}-{REVISION}".
std::string NewLibraryPartId()
{
    std::string id;
    for (int i = 0; i < 2; ++i) {
        GS::Guid guid;
        guid.Generate();
        char text[GS::Guid::kTextLength + 1];
        guid.ConvertToString(text);
        id += (i == 0 ? "{" : "-{") + std::string(text) + "}";
    }
    return id;
}

struct LibPartId {
    GS::Guid main;
    GS::Guid revision;
    std::string mainText;  // "{MAIN}" as written, upper-cased
};

// A GUID with or without braces.
std::optional<GS::Guid> ReadGuid(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError)
        return std::nullopt;
    return guid;
}

std::string Braced(const GS::Guid& guid)
{
    char buffer[GS::Guid::kTextLength + 1];
    guid.ConvertToString(buffer);
    std::string text = "{";
    text += buffer;
    text += "}";
    return text;
}

std::optional<LibPartId> ReadId(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    std::string id(text);
    LibPartId result;
    if (auto single = ReadGuid(id)) {
        result.main = *single;
    } else if (id.size() == 77 && id[0] == '{' && id[38] == '-') {
        auto main = ReadGuid(id.substr(0, 38));
        auto revision = ReadGuid(id.substr(39));
        if (!main || !revision)
            return std::nullopt;
        result.main = *main;
        result.revision = *revision;
    } else {
        return std::nullopt;
    }
    result.mainText = Braced(result.main);
    return result;
}

}  // namespace

Library::Library(Host& host) { SetHandlers(host); }

void Library::AddFolder(const std::string& path, bool embedded)
{
    folders_.push_back(path);
    if (embedded)
        embedded_ = static_cast<int32_t>(folders_.size()) - 1;
}

int32_t Library::AddPart(LibraryPart part)
{
    if (part.ownId.empty())
        part.ownId = NewLibraryPartId();
    parts_.push_back(std::move(part));
    return static_cast<int32_t>(parts_.size());
}

void Library::AddSubtype(const std::string& childMainId, const std::string& parentMainId)
{
    subtypes_[childMainId] = parentMainId;
}

void Library::SetHandlers(Host& host)
{
    host.SetHandler(Family::Environment, acapi::kGetLibraries, [this](void* par1, void* par2, void*, void*) {
        auto* list = static_cast<acapi::LibraryList*>(par1);
        auto* embedded = static_cast<int32_t*>(par2);
        if (list == nullptr || embedded == nullptr)
            return acapi::kErrBadParameter;
        list->clear();
        for (const std::string& path : folders_)
            list->push_back(acapi::LibraryInfo{IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8))});
        *embedded = embedded_;
        return acapi::kNoError;
    });

    host.SetHandler(Family::LibPart, acapi::kRegisterLibPart, [this, &host](void* par1, void*, void*, void*) {
        auto* record = static_cast<API_LibPart*>(par1);
        if (record == nullptr || record->location == nullptr)
            return acapi::kErrBadParameter;
        std::string path = PathOf(*record->location);
        host.LogDetail(path + " type " + std::to_string(record->typeID) + " creator '" +
                       SelectorText(record->creator) + "'");
        if (IO::File(*record->location).GetStatus() != acapi::kNoError)
            return acapi::kErrGeneral;
        IO::Name name;
        record->location->GetLastLocalName(&name);
        LibraryPart part;
        part.type = record->typeID;
        part.fileName = name.ToString().ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
        part.name = part.fileName.substr(0, part.fileName.rfind('.'));
        part.path = path;
        part.creator = record->creator;
        int32_t index = AddPart(part);
        // The record describes the new part; its location stays the caller's.
        IO::Location* location = record->location;
        Fill(*record, parts_.back(), index);
        delete record->location;
        record->location = location;
        return acapi::kNoError;
    });

    host.SetHandler(Family::LibPart, acapi::kSearchLibPart, [this, &host](void* par1, void*, void*, void*) {
        auto* record = static_cast<API_LibPart*>(par1);
        if (record == nullptr)
            return acapi::kErrBadParameter;
        std::string ownId(record->ownUnID, strnlen(record->ownUnID, sizeof record->ownUnID));
        std::string name = Utf8(record->docu_UName, std::size(record->docu_UName));
        std::string fileName = Utf8(record->file_UName, std::size(record->file_UName));
        host.LogDetail(!ownId.empty() ? ownId : !name.empty() ? '"' + name + '"' : "file \"" + fileName + '"');
        const std::vector<LibraryPart>& parts = parts_;
        for (size_t i = 0; i < parts.size(); ++i) {
            const LibraryPart& part = parts[i];
            if (record->typeID != 0 && part.type != record->typeID)
                continue;
            bool match = !ownId.empty()      ? MainId(ownId) == MainId(part.ownId) && !MainId(ownId).empty()
                         : !name.empty()     ? part.name == name
                         : !fileName.empty() ? part.fileName == fileName
                                             : false;
            if (match) {
                Fill(*record, part, static_cast<int32_t>(i + 1));
                return acapi::kNoError;
            }
        }
        return acapi::kErrGeneral;
    });

    host.SetHandler(Family::LibPart, acapi::kGetLibPart, [this, &host](void* par1, void*, void*, void*) {
        auto* record = static_cast<API_LibPart*>(par1);
        if (record == nullptr)
            return acapi::kErrBadParameter;
        host.LogDetail(std::to_string(record->index));
        const std::vector<LibraryPart>& parts = parts_;
        if (record->index < 1 || record->index > static_cast<int32_t>(parts.size()))
            return acapi::kErrBadParameter;
        Fill(*record, parts[static_cast<size_t>(record->index - 1)], record->index);
        return acapi::kNoError;
    });

    host.SetHandler(Family::Goodies, acapi::kIsLibPartSubtype, [this](void* par1, void* par2, void*, void*) {
        auto child = ReadId(static_cast<const char*>(par1));
        auto parent = ReadId(static_cast<const char*>(par2));
        if (!child || !parent)
            return acapi::kErrGeneral;
        // The relations as the host keeps them, by normalised main identifier.
        std::map<std::string, std::string> parents;
        for (const auto& [childText, parentText] : subtypes_) {
            auto from = ReadId(childText.c_str());
            auto to = ReadId(parentText.c_str());
            if (from && to)
                parents[from->mainText] = to->mainText;
        }
        std::string current = child->mainText;
        std::set<std::string> seen;
        while (seen.insert(current).second) {
            if (current == parent->mainText)
                return acapi::kNoError;
            auto up = parents.find(current);
            if (up == parents.end())
                break;
            current = up->second;
        }
        return acapi::kErrGeneral;
    });
    host.SetHandler(Family::Goodies, acapi::kCompareLibPartIds, [](void* par1, void* par2, void*, void*) {
        auto first = ReadId(static_cast<const char*>(par1));
        auto second = ReadId(static_cast<const char*>(par2));
        if (!first || !second || !(first->main == second->main))
            return acapi::kErrGeneral;
        int32_t order = first->revision.Compare(second->revision);
        return order == 0 ? acapi::kNoError : order < 0 ? acapi::kErrLibPartOlder : acapi::kErrLibPartNewer;
    });
}

}  // namespace sim
