// The library: its folder list ('GLIB'), registering a file as a part, finding and reading parts, and
// the module's own location.

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Module.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <algorithm>
#include <cstring>
#include <string>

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

}  // namespace

void RegisterLibraryRequests(Host& host)
{
    host.SetHandler(Family::Environment, acapi::kGetLibraries, [&host](void* par1, void* par2, void*, void*) {
        auto* list = static_cast<acapi::LibraryList*>(par1);
        auto* embedded = static_cast<int32_t*>(par2);
        if (list == nullptr || embedded == nullptr)
            return acapi::kErrBadParameter;
        list->clear();
        for (const std::string& path : host.GetLibraryFolders())
            list->push_back(acapi::LibraryInfo{IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8))});
        *embedded = host.GetEmbeddedLibraryIndex();
        return acapi::kNoError;
    });

    host.SetHandler(Family::LibPart, acapi::kRegisterLibPart, [&host](void* par1, void*, void*, void*) {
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
        int32_t index = host.AddLibraryPart(part);
        // The record describes the new part; its location stays the caller's.
        IO::Location* location = record->location;
        Fill(*record, host.GetLibraryParts().back(), index);
        delete record->location;
        record->location = location;
        return acapi::kNoError;
    });

    host.SetHandler(Family::LibPart, acapi::kSearchLibPart, [&host](void* par1, void*, void*, void*) {
        auto* record = static_cast<API_LibPart*>(par1);
        if (record == nullptr)
            return acapi::kErrBadParameter;
        std::string ownId(record->ownUnID, strnlen(record->ownUnID, sizeof record->ownUnID));
        std::string name = Utf8(record->docu_UName, std::size(record->docu_UName));
        std::string fileName = Utf8(record->file_UName, std::size(record->file_UName));
        host.LogDetail(!ownId.empty() ? ownId : !name.empty() ? '"' + name + '"' : "file \"" + fileName + '"');
        const std::vector<LibraryPart>& parts = host.GetLibraryParts();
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

    host.SetHandler(Family::LibPart, acapi::kGetLibPart, [&host](void* par1, void*, void*, void*) {
        auto* record = static_cast<API_LibPart*>(par1);
        if (record == nullptr)
            return acapi::kErrBadParameter;
        host.LogDetail(std::to_string(record->index));
        const std::vector<LibraryPart>& parts = host.GetLibraryParts();
        if (record->index < 1 || record->index > static_cast<int32_t>(parts.size()))
            return acapi::kErrBadParameter;
        Fill(*record, parts[static_cast<size_t>(record->index - 1)], record->index);
        return acapi::kNoError;
    });

    // The module's own file is where the host loaded it from; on this host it is made when first asked
    // for, so that the module finds a file there.
    host.SetHandler(Family::Module, acapi::kGetOwnLocation, [&host](void* par1, void*, void*, void*) {
        auto* location = static_cast<IO::Location*>(par1);
        if (location == nullptr)
            return acapi::kErrBadParameter;
        *location = IO::Location(GS::UniString(host.GetModulePath().c_str(), GS::kCharCodeUTF8));
        IO::Location folder = *location;
        folder.DeleteLastLocalName();
        IO::Folder made(folder, IO::Folder::OnNotFound::Create);
        if (made.GetStatus() == acapi::kNoError)
            IO::File(*location, IO::File::OnNotFound::Create);
        return acapi::kNoError;
    });
}

}  // namespace sim
