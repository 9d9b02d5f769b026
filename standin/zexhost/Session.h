// A session file of zexhost: what the host and its user do, one step a line. The format is described in
// the README ("Sessions").
#pragma once

#include "standin/annotator/Script.h"
#include "standin/libs/User.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zexhost {

class Player;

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
// with the host's text tool, places the marker of a section or an elevation, makes a view or
// brings one to the front, selects elements, sets the drawing scale or the project's notes, lists the
// views and elements, or quits.
struct ProjectStep {
    std::string path;  // Open: the project file; Save: the file to save as (empty: the project's own)
    // Receive: the incoming module data under the empty name; PlaceText: the characters (UTF-8 text)
    std::string data;
    int32_t mode = 1;  // Receive: the merge mode
    // Place: the element type; PlaceMarker: the kind of the view it opens; View, Window: the database type
    int32_t type = 0;
    std::string guid;  // Place, View: the Guid (empty: a new one)
    std::string parent;  // Place: the element a section element stands for (empty: none)
    std::optional<std::array<double, 6>> box;  // Place: the corners of its box in space (none: no box)
    // Place: fields of its record by name, with their values as written (standin/sim/ModelElements.h)
    std::vector<std::pair<std::string, std::string>> fields;
    std::array<double, 2> location{};  // PlaceText: where the text stands
    std::vector<std::array<double, 2>> line;  // PlaceMarker: the section line's points
    std::array<double, 2> levels{0.0, 3.0};  // PlaceMarker: its base and top level
    std::string name;  // View, Window, PlaceMarker: the view's name; Notes: the text
    std::vector<std::string> guids;  // Select: the elements, in order (none: deselect)
    bool marquee = false;  // Select: with a marquee
    double scale = 0.0;  // Scale: the drawing scale's denominator
    int32_t note = 0;  // Notes: the field (acapi::kProjectNoteName, acapi::kProjectNoteCity)
};

// ---- The project's set-up --------------------------------------------------------------------------
// The user sets the project up in the host: makes or changes a layer, a storey or a layer combination,
// goes to a storey, gives a tool its default layer, locks or unlocks an element, adds a folder to the
// library list, or puts a part in the library.
struct SetupStep {
    // A layer a combination names, with its flags there (acapi::kLayerHidden, acapi::kLayerLocked; 0:
    // shown).
    struct CombinationLayer {
        std::string name;
        uint16_t flags = 0;
    };

    // Layer, Storey, Combination: the name; ToolLayer: the layer's name (UTF-8); Library: the folder;
    // Part: the part's file (Windows paths)
    std::string name;
    uint16_t flags = 0;  // Layer: the flags hidden, locked and outside (acapi::kLayerHidden ...)
    int16_t index = 0;  // Storey, GoToStorey: the storey's index
    double level = 0.0;  // Storey
    double height = 0.0;  // Storey
    std::optional<int16_t> floorId;  // Storey: the floor id (none: the index)
    int32_t type = 0;  // ToolLayer: the tool's element type; Part: the library-part type
    bool current = false;  // Combination: it becomes the current one
    std::vector<CombinationLayer> layers;  // Combination: the layers named, in order
    std::string guid;  // Lock, Unlock: the element
    bool embedded = false;  // Library: the folder is the project's embedded library
    std::string ownId;  // Part: its own identifier (empty: a new one)
    std::string parentId;  // Part: its parent's identifier (empty: none)
};

// ---- The outside world ------------------------------------------------------------------------------
// What the person at the stand-in Annotator will do when the module next starts it: answers appended to
// its script (standin/annotator/Script.h), revisions of the specification among them.
struct AnnotatorStep {
    std::vector<annotator::Answer> answers;
};

// A file of the repository put onto a virtual drive, folders made as needed.
struct CopyStep {
    std::string source;  // a path of the real file system, relative to where zexhost runs
    std::string target;  // a Windows path
};

// What a line of the session says, as its step's parser read it.
using StepAction = std::variant<CommandStep, FreeStep, standin::Step, ProjectStep, SetupStep, AnnotatorStep, CopyStep>;

struct SessionStep;

// The words of a line, and for each whether it held a quoted text.
struct StepWords {
    std::vector<std::string> words;
    std::vector<bool> quoted;
};

// A step of the session's language: one row of the step table. A line is the step of the row whose word
// it starts with (a row of two words, "place text", before one of its first word alone).
struct StepRow {
    const char* word;  // "menu", "place text"
    size_t least;  // the words a line of the step has, its own word or words among them
    size_t most;
    // The forms of the step, " | " between two, told when a line does not fit them ("expected: ...").
    const char* usage;
    // What the line says, its words' count already checked; throws the reason it cannot be read.
    StepAction (*parse)(const StepWords& line);
    // Plays the step, which starts a block of the session. None for an answer of the user, which the
    // user gives when the host asks what it answers.
    void (Player::*play)(const SessionStep& step);
};

// Every step, in the order the README tells them.
const std::vector<StepRow>& GetStepTable();

// The row of the step a line's words make; null when no row has its word.
const StepRow* FindStepRow(const std::vector<std::string>& words);

struct SessionStep {
    int line = 0;
    std::string text;  // the line as written, for the transcript
    const StepRow* row = nullptr;  // the step it is
    StepAction action;

    // A step the user does of their own accord (a menu choice, an element edit), or one the host does:
    // each starts a block of the session. The user's answers between two such steps answer what the
    // first of them asks.
    bool StartsBlock() const { return row != nullptr && row->play != nullptr; }

    // What the line says, as the step of its row reads it.
    template <typename T>
    const T& Get() const
    {
        return std::get<T>(action);
    }
};

struct Session {
    std::vector<SessionStep> steps;
};

// The bytes of a file of the real file system, read to its end; nullopt and why not when it is a folder,
// cannot be opened or is not read whole ("cannot read my.spec (looked for in /home/me): it is a
// folder"). A relative path is looked for in the folder zexhost runs in, which the refusal names.
std::optional<std::string> ReadFileWhole(const std::string& path, std::string& error);

// Reads the session; on a line it cannot read, nullopt and the error ("line 3: ...").
std::optional<Session> ReadSession(const std::string& path, std::string& error);
std::optional<Session> ParseSession(const std::string& text, std::string& error);

}  // namespace zexhost
