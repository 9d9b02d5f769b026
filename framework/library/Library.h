// The project's library of loaded library parts: finds a part by its name, its unique identifier or its
// parent's, turns a part into the ComponentSource of its kind, walks the parts through a filter, writes a
// changed or new parametric part back to the host, registers a file as a new part, and keeps the list of
// the library's folders (made on first use, dropped with the cache). The project owns it as one of its
// databases. The library holds no part data of its own: every answer comes from the host.
//
// Library indexes run from 1 to the part count; 0 names no part.
#pragma once

#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Forward.h"
#include "framework/library/ParameterHandle.h"
#include "framework/project/Database.h"
#include "framework/project/IteratorBase.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/FamilyGuid.h"
#include "framework/foundation/File.h"
#include "framework/foundation/NamePattern.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>
#include <vector>

struct API_LibPart;

namespace morvaine {

// The folders of the library, owned.
using FileList = Vector<File>;

class Library : public Database {
public:
    // What a walk over the library takes: parts whose name matches a pattern ("*" the wildcard; an
    // empty pattern takes every name), of one library-part type (0: any type), and whatever Accept of a
    // subclass takes besides. A forward walk keeps the part count it used in the filter; with the cached
    // count flag set, the next step reuses it instead of asking the host again.
    class Filter {
    public:
        Filter(const String& pattern = String(), int32_t type = 0, bool useCachedCount = false,
               bool secondFlag = false);
        Filter(const Filter& other) = default;
        Filter& operator=(const Filter& other) = default;
        virtual ~Filter();

        virtual Filter* Clone() const;
        // Takes every source; a subclass narrows it.
        virtual bool Accept(ComponentSource& source) const;

        const NamePattern& GetPattern() const { return pattern_; }
        int32_t GetType() const { return type_; }
        bool UsesCachedCount() const { return useCachedCount_; }
        // Kept and copied for the caller; the library does not read it.
        bool GetSecondFlag() const { return secondFlag_; }
        int32_t GetCachedCount() const { return cachedCount_; }
        void SetCachedCount(int32_t count) { cachedCount_ = count; }

    private:
        NamePattern pattern_;
        int32_t type_ = 0;
        bool useCachedCount_ = false;
        bool secondFlag_ = false;
        int32_t cachedCount_ = 0;
    };

    // The walks over the parts (IteratorBase.h): each step asks the library for the next part by index.
    // The default iterator of each kind is the end of every walk.
    using iterator = morvaine::iterator<Library, ComponentSource, ComponentVuve, Filter, Vector<ComponentVuve>>;
    using reverse_iterator =
        morvaine::reverse_iterator<Library, ComponentSource, ComponentVuve, Filter, Vector<ComponentVuve>>;

    // No folder list; `value` is kept for the project.
    explicit Library(int32_t value = 0);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() override;

    // Drops the folder list.
    void ClearCache() override;
    // "Library".
    String GetTypeName() const override;
    // The source of the part the link names (CreateSource without a filter).
    virtual std::unique_ptr<ComponentSource> GetSource(const ComponentVuve& link);
    // The index of the part of that name: searched by name with the type, by name with any type, then
    // by the file name (the name with ".gsm"); only the first 127 characters of the name take part. 0
    // when none is found. The type becomes the found part's (its subtype's) type, 0 after a failed search.
    virtual int32_t FindByName(const String& name, int32_t& type);
    // The same search with the host's own UTF-16 text of the name (one read from a host field), sent to
    // the host unconverted, so that characters the system code page cannot hold take part.
    virtual int32_t FindByName(const GS::UniString& name, int32_t& type);
    // A name in the system code page, as a String.
    int32_t FindByName(const char* name, int32_t& type) { return FindByName(String(name), type); }
    // The index of the part of the type (0: any) whose own identifier is the given one; 0 for none. The
    // type becomes the found part's as in FindByName.
    virtual int32_t FindByID(const FamilyGuid& uniqueId, int32_t& type);
    // The index of the next part after startIndex (0: from the first) whose parent's identifier is the
    // given one; 0 for none. The type as in FindByID.
    virtual int32_t FindByParentID(const FamilyGuid& parentId, int32_t& type, int32_t startIndex);
    // Writes a parametric source back to the host: a part of this library section by section, any other
    // (a new part, or one of another library) as a new part in the embedded library. True on success; on
    // success the source takes the part's new identifiers and record word, and a new part its link. Any
    // other kind of source: false.
    virtual bool SavePart(ComponentSource& source);
    // The number of parts the host reports; 0 when it cannot tell.
    virtual int32_t GetPartCount();
    // The host's error of the last create or save of a new part.
    virtual GSErrCode GetLastError() const { return lastError_; }
    // The source of the next part after the link (or with forward clear the one before it) that the
    // filter takes; null at the end. A forward step keeps the part count it used in the filter.
    virtual std::unique_ptr<ComponentSource> GetNextSource(const ComponentVuve& link, bool forward, Filter& filter);
    // The source of the part the link names, when the filter (null: none) takes it: its name matches the
    // pattern, its type (its subtype's) is the filter's when the filter has one, and Accept holds. A link
    // of type 0 and no index gives null without asking the host. The caller's link is not changed.
    virtual std::unique_ptr<ComponentSource> CreateSource(const ComponentVuve& link, const Filter* filter = nullptr);
    virtual void SetLastError(GSErrCode code) { lastError_ = code; }

    // The type the host's subtype hierarchy gives the part with that identifier: door, label, lamp,
    // property, window or zone stamp when it descends from the host's template of that kind, else the
    // default type.
    static int32_t GetSubtypeCode(const String& uniqueId, int32_t defaultType);
    // The source the creator registries make of a filled record (its type and the link's becoming the
    // subtype's). The record, its location included, stays the caller's.
    std::unique_ptr<ComponentSource> CreateSourceFromRecord(API_LibPart& record, ComponentVuve& link);
    // The part's default sizes A and B (either may be null) and parameter count (required: null gives
    // null at once), and its default parameters as a host parameter handle; null when the host gives no
    // handle or fails.
    ParameterHandle GetPartDefaults(const ComponentVuve& link, int32_t* count, double* a, double* b);
    // The same read, telling a part without parameters from a refusal: kRead with the handle in
    // `parameters`; kNone when the host answers without a handle (a part that has no parameters: the
    // sizes and the count are the host's); kRefused, with no handle, when the host fails or `count` is
    // null, so that nothing of the answer is to be taken.
    HostRead ReadPartDefaults(const ComponentVuve& link, int32_t* count, double* a, double* b,
                              ParameterHandle& parameters);
    // Registers the existing file with the host's library as a part of the type and creator; the new
    // part's source, or null when the file does not exist or the host refuses.
    std::unique_ptr<ComponentSource> RegisterFile(int32_t partType, const DataFile& file, uint32_t creator);
    // The library's folders as the host lists them ('GLIB'), made on first use: each entry that is a
    // folder, in the host's order.
    const FileList& GetFolderList();
    // A copy of the folder of the library the project embeds; null when there is none.
    std::unique_ptr<Directory> GetEmbeddedLibraryFolder();
    // Whether one of the library's folders holds the item: the item's folder is a library folder or lies
    // inside one. A library folder does not hold itself.
    bool ContainsFolderOf(const File& item);
    // Adds the existing folder to the loaded libraries; false for a folder that does not exist or when the
    // host refuses. The folder list is read again when next asked for.
    bool AddLibraryFolder(const Directory& folder);
    // The given folders, in order, become the library list; true when the host takes them. The folder list
    // is read again when next asked for.
    bool SetLibraryFolders(const FileList& folders);
    // Loads the current library list again; true when the host read and loaded it.
    static bool ReloadLibraries();
    // The own identifier of the part with that number (its library index); empty when the host knows no
    // such part.
    FamilyGuid GetUniqueIDForNumber(int16_t number);
    // The index of the part with that identifier number, found by its identifier (any type); 0 for none.
    int32_t FindByNumber(int16_t number);
    // Whether the library makes a source of the link.
    bool IsAvailable(const ComponentVuve& link);
    // Appends a link (of the project's library, type 0) to every part whose parent is the link's part,
    // searching with the link's type and then with the type of each part found; answers the number of
    // links then held. 0 when the link names no part.
    int32_t CollectChildren(const ComponentVuve& link, std::vector<ComponentVuve>& links);

    // A walk forward from the first part the filter takes. With writeBack, each parametric part is saved
    // as the walk steps past it.
    iterator begin(const Filter& filter, bool writeBack);
    // A walk backward from the last part the filter takes (every index from the part count down to 1).
    // With writeBack (off unless asked for), each parametric part is saved as the walk steps past it.
    reverse_iterator rbegin(const Filter& filter, bool writeBack = false);

private:
    std::unique_ptr<FileList> folders_;
    int64_t embeddedFolder_ = -1;
    int32_t value_;
    GSErrCode lastError_ = 0;
};

// The library-part type codes 0 to 12 in a cycle: after 12 comes 0, before 0 comes 12.
int32_t NextLibPartType(int32_t type);
int32_t PreviousLibPartType(int32_t type);
// The same in place; answer the new code.
int32_t StepLibPartTypeUp(int32_t& type);
int32_t StepLibPartTypeDown(int32_t& type);

template <>
struct IterationTraits<Library> {
    static Library* GetContainer(const ComponentVuve& link) { return link.GetLibrary(); }
    static ComponentSource* MakeItem(Library& library, const ComponentVuve& link, Library::Filter& filter)
    {
        return library.CreateSource(link, &filter).release();
    }
    static ComponentSource* GetNext(Library& library, const ComponentVuve& link, bool forward,
                                    Library::Filter& filter)
    {
        return library.GetNextSource(link, forward, filter).release();
    }
    static bool Store(Library& library, ComponentSource& source) { return library.SavePart(source); }
    static ComponentVuve GetLink(const ComponentSource& source) { return source.GetVuve(); }
};

}  // namespace morvaine
