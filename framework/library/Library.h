// The project's library of loaded library parts: finds a part by its name, turns a part into the
// ComponentSource of its kind, registers a file as a new part, and keeps the list of the library's
// folders (made on first use, dropped with the cache). The project owns it as one of its databases.
#pragma once

#include "framework/library/Forward.h"
#include "framework/project/Database.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/File.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>

struct API_LibPart;

namespace morvaine {

// The folders of the library, owned.
using FileList = Vector<File>;

class Library : public Database {
public:
    // No folder list; `value` is kept for the project.
    explicit Library(int32_t value = 0);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() override;

    // Drops the folder list.
    void ClearCache() override;
    // "Library".
    String GetTypeName() const override;
    // The source of the part the link names; null when the library has no such part.
    virtual std::unique_ptr<ComponentSource> GetSource(const ComponentVuve& link);
    // The index of the part of that name: searched by name with the type, by name with any type, then
    // by the file name (the name with ".gsm"); 0 when none is found. The type becomes the found part's
    // (its subtype's) type, 0 after a failed search.
    virtual int32_t FindByName(const String& name, int32_t& type);
    // The source of the part the link names (a link of type 0 and no index: null without asking).
    virtual std::unique_ptr<ComponentSource> CreateSource(const ComponentVuve& link);
    virtual GSErrCode GetLastError() const { return lastError_; }
    virtual void SetLastError(GSErrCode code) { lastError_ = code; }

    // The type the host's subtype hierarchy gives the part with that identifier: door, label, lamp,
    // property, window or zone stamp when it descends from the host's template of that kind, else the
    // default type.
    static int32_t GetSubtypeCode(const String& uniqueId, int32_t defaultType);
    // The source the creator registries make of a filled record (its type and the link's becoming the
    // subtype's). The record, its location included, stays the caller's.
    std::unique_ptr<ComponentSource> CreateSourceFromRecord(API_LibPart& record, ComponentVuve& link);
    // Registers the existing file with the host's library as a part of the type and creator; the new
    // part's source, or null when the file does not exist or the host refuses.
    std::unique_ptr<ComponentSource> RegisterFile(int32_t partType, const DataFile& file, uint32_t creator);
    // The library's folders as the host lists them ('GLIB'), made on first use: each entry that is a
    // folder, in the host's order.
    const FileList& GetFolderList();
    // A copy of the folder of the library the project embeds; null when there is none.
    std::unique_ptr<Directory> GetEmbeddedLibraryFolder();

private:
    std::unique_ptr<FileList> folders_;
    int64_t embeddedFolder_ = -1;
    int32_t value_;
    GSErrCode lastError_ = 0;
};

}  // namespace morvaine
