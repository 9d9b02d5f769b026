// The project file: a JSON document of one section per host area that keeps part of the project, so
// that what the add-on stores in a project is there again when the project is opened in another run.
//
//   {
//     "zexhostProject": 1,
//     "moduleData": [{"name": "", "version": 1, "platform": "WW", "text": "<zexlinkPrefs .../>"}],
//     "elements": [{"type": 1, "variation": 0, "guid": "...", "position": [0, 0, 0], "observed": true,
//                   "userData": {"version": 1, "platform": "WW", "base64": "..."}}]
//   }
//
// "zexhostProject" is the format's version; each other key is the section of the area that keeps it
// (standin/sim/ModuleData.h, standin/sim/Elements.h). A section the file lacks is empty, and a key no
// area keeps is ignored, so that files of other versions of the stand-in open. Blocks of data (module
// data, user data) are kept as "text" when they are UTF-8 without zero bytes (module data of XML stay
// readable), else as "base64". A platform sign of two printable characters is kept as that text, any
// other as a number.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

struct ModuleDataRecord;

// A part of the open project that an area of the host keeps, with its own section of the project file.
class ProjectSection {
public:
    virtual ~ProjectSection() = default;

    // The section's key in the project file.
    virtual const char* GetKey() const = 0;
    // The section as the open project has it; null for an area whose part the file does not keep (the
    // file then has no such section).
    virtual nlohmann::json Save() const = 0;
    // Reads the section of a file being opened (null when the file has none) without changing the
    // project; throws std::exception when the section does not hold what the area keeps. The answer puts
    // what was read in place: the host calls it once the project open before has closed.
    virtual std::function<void()> Load(const nlohmann::json& section) = 0;
    // The project closed: the area's part of it goes with it.
    virtual void Clear() = 0;
};

// A block of data in a section: {"version": 1, "platform": "WW", "text" or "base64": ...}. Reading
// throws std::exception for a block that is not one.
nlohmann::json RecordToJson(const ModuleDataRecord& record);
ModuleDataRecord RecordFromJson(const nlohmann::json& json);
// Bytes as base64 text, and back; reading throws std::exception for a character that is no digit.
std::string Base64(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> FromBase64(const std::string& text);

// Reads the project file at the Windows path into `file`; an empty file is a project with nothing in
// it yet (an object with no section). False for a file that does not exist, cannot be read, or holds
// no project of this host; `error` then says why.
bool ReadProjectFile(const std::string& path, nlohmann::json& file, std::string& error);
// Writes the project file, replacing what was there: written beside it and put in its place only when
// written whole. Folders that are missing are made. False when it cannot be written; `error` says why.
bool WriteProjectFile(const std::string& path, const nlohmann::json& file, std::string& error);

}  // namespace sim
