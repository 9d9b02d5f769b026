// A session file of zexhost: what the host and its user do, one step a line. The format is described in
// the README ("Sessions").
#pragma once

#include "standin/libs/User.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zexhost {

// A value of a command parameter: a whole number, a real or a text.
using ParameterValue = std::variant<int32_t, double, std::string>;

struct CommandParameter {
    std::string name;
    ParameterValue value;
};

// Another module calls a command of the add-on.
struct CommandStep {
    uint32_t command = 0;
    int32_t version = 0;
    std::vector<CommandParameter> parameters;
    bool withResult = true;  // the caller gives a place for the answer
};

// The host calls FreeData now.
struct FreeStep {};

// ---- The project's life ----------------------------------------------------------------------------
// The user works with the project in the host: makes a new one, opens, saves or closes it, sends or
// receives the changes of a shared project, changes the libraries, places an element or writes a text
// with the host's text tool, makes a view or
// brings one to the front, selects elements, sets the drawing scale or the project's notes, lists the
// views and elements, or quits.
struct ProjectStep {
    enum class Kind : uint8_t { New, Open, Save, Close, Send, Receive, Libraries, Place, PlaceText, View, Window,
                                Select, Scale, Notes, List, Quit };

    Kind kind = Kind::New;
    std::string path;  // Open: the project file; Save: the file to save as (empty: the project's own)
    // Receive: the incoming module data under the empty name; PlaceText: the characters (UTF-8 text)
    std::string data;
    int32_t mode = 1;  // Receive: the merge mode
    int32_t type = 0;  // Place: the element type; View, Window: the database type
    std::string guid;  // Place, View: the Guid (empty: a new one)
    std::string parent;  // Place: the element a section element stands for (empty: none)
    std::optional<std::array<double, 6>> box;  // Place: the corners of its box in space (none: no box)
    std::array<double, 2> location{};  // PlaceText: where the text stands
    std::string name;  // View, Window: the view's name; Notes: the text
    std::vector<std::string> guids;  // Select: the elements, in order (none: deselect)
    bool marquee = false;  // Select: with a marquee
    double scale = 0.0;  // Scale: the drawing scale's denominator
    int32_t note = 0;  // Notes: the field (acapi::kProjectNoteName, acapi::kProjectNoteCity)
};

// ---- The project's set-up --------------------------------------------------------------------------
// The user sets the project up in the host: makes or changes a layer, a storey or a layer combination,
// goes to a storey, gives a tool its default layer, or locks or unlocks an element.
struct SetupStep {
    enum class Kind : uint8_t { Layer, Storey, GoToStorey, ToolLayer, Combination, Lock, Unlock };

    // A layer a combination names, with its flags there (acapi::kLayerHidden, acapi::kLayerLocked; 0:
    // shown).
    struct CombinationLayer {
        std::string name;
        uint16_t flags = 0;
    };

    Kind kind = Kind::Layer;
    std::string name;  // Layer, Storey, Combination: the name; ToolLayer: the layer's name (UTF-8)
    uint16_t flags = 0;  // Layer: the flags hidden, locked and outside (acapi::kLayerHidden ...)
    int16_t index = 0;  // Storey, GoToStorey: the storey's index
    double level = 0.0;  // Storey
    double height = 0.0;  // Storey
    std::optional<int16_t> floorId;  // Storey: the floor id (none: the index)
    int32_t type = 0;  // ToolLayer: the tool's element type
    bool current = false;  // Combination: it becomes the current one
    std::vector<CombinationLayer> layers;  // Combination: the layers named, in order
    std::string guid;  // Lock, Unlock: the element
};

struct SessionStep {
    int line = 0;
    std::string text;  // the line as written, for the transcript
    std::variant<CommandStep, FreeStep, standin::Step, ProjectStep, SetupStep> action;

    // A step the user does of their own accord (a menu choice, an action on a modeless dialog, an
    // element edit), or one the host does: each starts a block of the session. The user's answers
    // between two such steps answer what the first of them asks.
    bool StartsBlock() const;
};

struct Session {
    std::vector<SessionStep> steps;
};

// Reads the session; on a line it cannot read, nullopt and the error ("line 3: ...").
std::optional<Session> ReadSession(const std::string& path, std::string& error);
std::optional<Session> ParseSession(const std::string& text, std::string& error);

}  // namespace zexhost
