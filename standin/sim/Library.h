// The host's library as the module sees it: the library folders, the parts, and the subtype relations
// between parts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

class Host;

// A part of the loaded library. Texts in UTF-8; the path is a Windows path.
struct LibraryPart {
    int32_t type = 0;
    std::string name;  // the part's name
    std::string fileName;
    std::string path;
    uint32_t creator = 0;
    std::string ownId;  // "{MAIN}-{REVISION}"
    std::string parentId;
};

class Library {
public:
    explicit Library(Host& host);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Appends a folder (Windows path) to the library list; with `embedded` it is the project's embedded
    // library.
    void AddFolder(const std::string& path, bool embedded = false);
    const std::vector<std::string>& GetFolders() const { return folders_; }
    int32_t GetEmbeddedIndex() const { return embedded_; }

    // Parts by index - 1. AddPart answers the new part's index; an empty identifier gets a new one.
    int32_t AddPart(LibraryPart part);
    const std::vector<LibraryPart>& GetParts() const { return parts_; }

    // Library-part subtype relations by main identifier ("{GUID}"): child descends from parent.
    void AddSubtype(const std::string& childMainId, const std::string& parentMainId);
    const std::map<std::string, std::string>& GetSubtypes() const { return subtypes_; }

private:
    void SetHandlers(Host& host);

    std::vector<std::string> folders_;
    int32_t embedded_ = -1;
    std::vector<LibraryPart> parts_;
    std::map<std::string, std::string> subtypes_;
};

}  // namespace sim
