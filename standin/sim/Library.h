// The host's library as the module sees it: the library folders, the parts with their details,
// parameters and sections, the part being made, the subtype relations between parts, and the editing of
// an owner's parameters. The library belongs to the open project and is kept in its file.
#pragma once

#include "standin/sim/Guids.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Library.h"
#include "host/acapi/Parameters.h"
#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace IO {
class Location;
}

namespace sim {

class Host;

// A section of a part: its bytes and, for a text section, its text. The host hands the text out beside
// the bytes; a text section whose text is empty hands out its bytes alone.
struct PartSection {
    uint32_t code = 0;
    std::vector<uint8_t> bytes;
    std::string text;  // UTF-8
    // The part lists the section but cannot give it (kErrNoLibPartSection), as a test marks it.
    bool unavailable = false;
};

// A part of the loaded library. Texts in UTF-8; the path is a Windows path.
struct LibraryPart {
    int32_t type = 0;
    std::string name;  // the part's name
    std::string fileName;
    std::string path;
    uint32_t creator = 0;
    uint16_t recordWord = 0;  // how often the host wrote the part's file (host/acapi/Library.h)
    bool missingDef = false;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    std::string ownId;  // "{MAIN}-{REVISION}"
    std::string parentId;
    API_LibPartDetails details{};
    double a = 1.0;  // the default sizes
    double b = 1.0;
    PartParameters parameters;
    // In the host's order; 'PARD' is never among them: the section list gives it first when the part has
    // parameters, built from them.
    std::vector<PartSection> sections;
    // What the part's parameter script does, as far as the module can see it: whenever a change sets
    // the parameter `first` names, the parameter `second` names takes the value set.
    std::vector<std::pair<std::string, std::string>> dependents;
    // A part of a read-only library: its sections cannot be updated.
    bool readOnly = false;
    // The host made the part's file (a part the module made, or one the user put in the library without
    // a file): the host writes it again when the part changes. Files the host did not make stay as they
    // are.
    bool hostFile = false;

    const PartSection* FindSection(uint32_t code) const;
    PartSection* FindSection(uint32_t code);
    // Sets a section as its text (the bytes: the text in the system code page and a zero byte), or as
    // bytes with the text given (empty: the bytes alone), adding it after the others when it is new.
    void SetText(uint32_t code, const std::string& text);
    void SetBytes(uint32_t code, std::vector<uint8_t> bytes, std::string text = {});
    // Null when the part has no parameter of that name (letter case significant).
    PartParameter* FindParameter(const std::string& name);
};

class Library : public ProjectSection {
public:
    explicit Library(Host& host);
    ~Library() override;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Appends a folder (Windows path) to the library list; with `embedded` it is the project's embedded
    // library.
    void AddFolder(const std::string& path, bool embedded = false);
    const std::vector<std::string>& GetFolders() const { return folders_; }
    int32_t GetEmbeddedIndex() const { return embedded_; }

    // Parts by index - 1. AddPart answers the new part's index; an empty identifier gets a new random
    // one (the parts the host makes itself take theirs from its counter of Guids, standin/sim/Guids.h, so
    // that a session runs the same on every run).
    int32_t AddPart(LibraryPart part);
    // Adds `count` parts made from the pattern, each named "<pattern's name> <n>" with the file
    // "<that name>.gsm" and random identifiers of its own, n from 1; answers the index of the first.
    // Quick enough to make a library of ten thousand parts for a benchmark.
    int32_t AddParts(const LibraryPart& pattern, int32_t count);
    const std::vector<LibraryPart>& GetParts() const { return parts_; }
    // The part of that index (from 1); null for none. A test may change the part it gives, all but the
    // main part of its own identifier (the host finds parts by it through an index of its own).
    LibraryPart* GetPart(int32_t index);
    // The first part of that name; null for none.
    LibraryPart* FindPart(const std::string& name);

    // The user puts a part of the type in the library: the part of the file at the Windows path, named
    // after the file without its extension, its file made when missing. An own identifier that is empty
    // becomes a new one. The new part's index goes to *index. kErrNoProject without an open project,
    // kErrBadParameter for a path without a file name, kErrGeneral when the file cannot be made.
    GSErrCode PutPart(int32_t type, const std::string& path, const std::string& ownId, const std::string& parentId,
                      int32_t* index = nullptr);

    // Library-part subtype relations by main identifier ("{GUID}"): child descends from parent.
    void AddSubtype(const std::string& childMainId, const std::string& parentMainId);
    const std::map<std::string, std::string>& GetSubtypes() const { return subtypes_; }

    // Whether ACAPI_LibPart_Create may replace an existing file ('OWLP').
    bool GetOverwrite() const { return overwrite_; }

    // "part 3 \"Chair\" (type 4) C:\Library\Chair.gsm".
    std::string Describe(int32_t index) const;

    // The section "library" of the project file: {"folders": [...], "embedded": 0, "parts": [{"type":
    // 4, "name": ..., "file": ..., "path": ..., "creator": "GSAC", "recordWord": 1, "flags": [false,
    // false, false, false], "ownId": ..., "parentId": ..., "details": "<base64>", "a": 1.0, "b": 1.0,
    // "parameters": [...], "sections": [{"code": "1DSC", "text": ...} or {"code": "GIFF", "base64":
    // ...}], "dependents": [["A", "B"]], "readOnly": false}]}. A text section whose bytes are its text
    // keeps the text alone. A file without the section has an empty library. The subtype relations are
    // the host's own and stay.
    const char* GetKey() const override { return "library"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override;

private:
    // The part being made (ACAPI_LibPart_Create to ACAPI_LibPart_Save).
    struct Making {
        LibraryPart part;
    };
    // The owner whose parameters are open ('OPAR' to 'CPAR'), and its parameters as they are being
    // changed.
    struct OpenOwner {
        API_ParamOwnerType owner{};
        PartParameters parameters;
        double a = 0.0;
        double b = 0.0;
    };

    // The main identifiers of a part's own and parent identifiers, as the host keeps them read, with the
    // texts they were read from: a test may change a part's texts, and they are read again then.
    struct PartIds {
        std::string ownText;
        std::string parentText;
        std::optional<GS::Guid> own;
        std::optional<GS::Guid> parent;
    };

    // A new identifier from the host's counter of Guids: the main identifier of `id` (a new one when it
    // has none) with a new revision.
    std::string NewPartId(const std::string& id = {});
    // The main identifiers of the part of that index (from 0), read again when its texts changed.
    const PartIds& IdsOf(size_t index) const;
    // The index (from 0) of the first part whose own identifier has that main identifier; none when no
    // part has. The host's index of main identifiers is made again when the parts changed.
    std::optional<size_t> FindByMainId(const GS::Guid& main) const;
    // Whether the part's main identifier descends from the parent's, through the subtype relations the
    // host was given and the parts' parent identifiers.
    bool Descends(const GS::Guid& childMain, const GS::Guid& parentMain) const;
    void SetHandlers(Host& host);
    // The library list. The embedded library keeps its place when its folder is in a new list.
    GSErrCode GetLibraries(acapi::LibraryList& list, int32_t& embedded) const;
    GSErrCode SetLibraries(const acapi::LibraryList& list);
    GSErrCode AddLibrary(const IO::Location& folder);
    GSErrCode OverwriteLibParts(intptr_t on);
    GSErrCode ReloadLibraries(const acapi::LibraryList* list);
    void ReplaceFolders(const std::vector<std::string>& paths);
    // Finding, counting and reading parts, and their identifiers.
    GSErrCode GetLibPartUnIdByIndex(const int16_t& index, char* uniqueId);
    GSErrCode ConvertMimeImage(acapi::MimeConversion& conversion) const;
    GSErrCode RegisterLibPart(API_LibPart& record);
    GSErrCode SearchLibPart(API_LibPart& record);
    GSErrCode GetLibPart(API_LibPart& record);
    GSErrCode GetLibPartCount(int32_t& count) const;
    GSErrCode IsLibPartSubtype(const char* child, const char* parent) const;
    GSErrCode CompareLibPartIds(const char* first, const char* second) const;
    // A part's contents (LibraryParts.cpp).
    GSErrCode GetLibPartParams(const acapi::LibPartParamsQuery& query);
    GSErrCode DisposeLibPartParams(GSHandle& parameters) const;
    GSErrCode GetLibPartDetails(const int32_t& index, API_LibPartDetails& details);
    GSErrCode GetLibPartSectionList(const int32_t& index, int32_t& count, GSHandle& sections);
    GSErrCode GetLibPartSection(const acapi::LibPartSectionQuery& query);
    GSErrCode GetLibPartParamDef(const acapi::LibPartParamDefQuery& query) const;
    GSErrCode UpdateLibPartSection(const acapi::LibPartSectionQuery& query);
    // The making of a part (LibraryParts.cpp).
    GSErrCode CreateLibPart(const API_LibPart& record);
    GSErrCode AddLibPartSection(const acapi::LibPartSectionQuery& query);
    GSErrCode SetLibPartDetails(const API_LibPart& record, GSHandle paramDef, const API_LibPartDetails& details);
    GSErrCode SaveLibPart(API_LibPart& record);
    // The editing of an owner's parameters (LibraryParameters.cpp).
    GSErrCode OpenParameters(const API_ParamOwnerType& owner);
    GSErrCode ChangeParameter(const API_ChangeParamType& change);
    GSErrCode GetParameters(API_GetParamsType& params);
    GSErrCode CloseParameters();
    // Writes the part's file: the part described as the host keeps it. False when it cannot be written.
    bool WriteFile(const LibraryPart& part) const;
    // A section added to the part being made or updated in an existing one; the refusals of
    // ACAPI_LibPart_AddSection.
    static GSErrCode TakeSection(LibraryPart& part, const acapi::LibPartSectionQuery& query);
    // The owner's parameters and sizes, and where they go back on close.
    GSErrCode ReadOwner(const API_ParamOwnerType& owner, OpenOwner& open);
    GSErrCode WriteOwner(const OpenOwner& open);

    Host& host_;
    std::vector<std::string> folders_;
    int32_t embedded_ = -1;
    std::vector<LibraryPart> parts_;
    std::map<std::string, std::string> subtypes_;
    // Caches of the lookups by main identifier: each part's identifiers read (by index, as long as
    // parts_ or longer), the first part of each main identifier, made for parts_ of indexedParts_ parts
    // (SIZE_MAX: to be made again), and the subtype relations read.
    mutable std::vector<PartIds> partIds_;
    mutable std::unordered_map<GS::Guid, size_t, GuidHash> partByMain_;
    mutable size_t indexedParts_ = SIZE_MAX;
    mutable std::unordered_map<GS::Guid, GS::Guid, GuidHash> subtypeParents_;
    mutable bool subtypesRead_ = false;
    bool overwrite_ = false;
    std::unique_ptr<Making> making_;
    std::unique_ptr<OpenOwner> open_;
};

}  // namespace sim
