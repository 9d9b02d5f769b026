// What the simulated host keeps of a project beyond its name and place: the module data the add-on
// stored, and the elements (header only so far: type, variation, Guid; a position a move changes; the
// observer flag; the add-on's user data). And the project file: a JSON document that keeps all of it,
// so that what the add-on stores in a project is there again when the project is opened in another run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/acapi/Menus.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "standin/libs/User.h"

namespace sim {

// A block of module data (or of an element's user data) as the project keeps it.
struct ModuleDataRecord {
    int32_t version = 0;
    uint16_t platform = 0;
    std::vector<uint8_t> bytes;

    friend bool operator==(const ModuleDataRecord&, const ModuleDataRecord&) = default;
};

// An element of the project.
struct Element {
    int32_t type = 0;  // the host element type number
    uint32_t variation = 0;
    std::string guid;  // the Guid in its text form
    standin::Coord position;  // where it stands; a move adds the offset
    bool observed = false;  // the module's element observer hears its edits and its deletion
    std::optional<ModuleDataRecord> userData;  // the add-on's data attached to the element
};

// What the module asked to be told and the handlers it installed for it.
struct NotificationHandlers {
    // A request for new elements of a type (0: of every type) and variation.
    struct NewElementCatch {
        int32_t type = 0;
        uint32_t variation = 0;
        acapi::ElementEventHandler handler = nullptr;
    };

    uint32_t projectMask = 0;
    acapi::ProjectEventHandler projectHandler = nullptr;
    acapi::ElementEventHandler elementObserver = nullptr;
    std::vector<NewElementCatch> newElementCatches;
    bool moduleDataRegistered = false;
    acapi::ModulDataMergeHandler mergeHandler = nullptr;
};

// A menu the module registered, built from its string lists. Its items are the host's menu items
// (Host::FindMenuItem), 1 for the first entry after the title.
struct Menu {
    int16_t menuId = 0;
    int16_t promptId = 0;
    int32_t position = 0;
    int32_t flags = 0;
    std::string title;  // UTF-8
    int32_t itemCount = 0;  // entries after the title, separators counted
    acapi::MenuCommandHandler handler = nullptr;
};

// The contents of a project file.
struct ProjectContents {
    std::map<std::string, ModuleDataRecord> moduleData;  // by module name (UTF-8)
    std::vector<Element> elements;
};

// Reads the project file at the Windows path. An empty file is a project with nothing in it yet. False
// for a file that does not exist or does not hold a project; `error` then says why.
bool ReadProjectFile(const std::string& path, ProjectContents& contents, std::string& error);
// Writes the project file, replacing what was there; false when it cannot be written.
bool WriteProjectFile(const std::string& path, const ProjectContents& contents, std::string& error);

}  // namespace sim
