// A session file of zexhost: what the host and its user do, one step a line. The format is described in
// the README ("Sessions").
#pragma once

#include "standin/annotator/Script.h"
#include "standin/libs/User.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// A step whose word is all it says (new, close, send, libraries, list, quit).
struct BareStep {};

// The project file to open, or to save as (empty: the project's own).
struct PathStep {
    std::string path;
};

// Changes of a shared project that bring module data under the empty name, merged with a merge mode.
struct ReceiveStep {
    int32_t mode = 1;
    std::string data;
};

// An element of a host type placed in the front window's database.
struct PlaceStep {
    int32_t type = 0;
    std::string guid;  // empty: a new one
    std::string parent;  // the element a section element stands for (empty: none)
    std::optional<std::array<double, 6>> box;  // the corners of its box in space (none: no box)
    // Fields of its record by name, with their values as written (standin/sim/ModelElements.h).
    std::vector<std::pair<std::string, std::string>> fields;
};

// A text written with the host's text tool.
struct PlaceTextStep {
    std::array<double, 2> location{};
    std::string content;  // UTF-8
};

// The marker of a section or an elevation, which opens the view of that kind and name.
struct PlaceMarkerStep {
    int32_t kind = 0;  // the database type of the view (acapi::kDatabaseSection, acapi::kDatabaseElevation)
    std::string name;
    std::vector<std::array<double, 2>> line;  // the section line's points
    std::array<double, 2> levels{0.0, 3.0};  // its base and top level
};

// A view the user makes.
struct ViewStep {
    int32_t kind = 0;  // its database type
    std::string name;
    std::string guid;  // empty: a new one
};

// A window brought to the front: the floor plan or the 3D window, or the first view of its kind and name.
struct WindowStep {
    int32_t kind = 0;  // its database type
    std::string name;  // empty for the floor plan and the 3D window
};

// The elements selected in the front window, in order (none: deselect everything).
struct SelectStep {
    std::vector<std::string> guids;
    bool marquee = false;
};

// The front window's drawing scale, 1:scale.
struct ScaleStep {
    double scale = 0.0;
};

// A field of the project's notes and its text.
struct NotesStep {
    int32_t note = 0;  // acapi::kProjectNoteName, acapi::kProjectNoteCity
    std::string text;
};

// ---- The project's set-up --------------------------------------------------------------------------
// The user sets the project up in the host: makes or changes a layer, a storey or a layer combination,
// goes to a storey, gives a tool its default layer, locks or unlocks an element, adds a folder to the
// library list, or puts a part in the library. Names are UTF-8, paths Windows paths.

// A layer made or changed, with the flags it is to have (acapi::kLayerHidden ...; the others cleared).
struct LayerStep {
    std::string name;
    uint16_t flags = 0;
};

// A storey made or changed.
struct StoreyStep {
    int16_t index = 0;
    std::string name;
    double level = 0.0;
    double height = 0.0;
    std::optional<int16_t> floorId;  // none: the index
};

// The storey that becomes the current one.
struct GoToStoreyStep {
    int16_t index = 0;
};

// The default layer of the tool of an element type.
struct ToolLayerStep {
    int32_t type = 0;
    std::string layer;
};

// A layer combination made or changed.
struct CombinationStep {
    // A layer the combination names, with its flags there (acapi::kLayerHidden, acapi::kLayerLocked; 0:
    // shown).
    struct Layer {
        std::string name;
        uint16_t flags = 0;
    };

    std::string name;
    bool current = false;  // it becomes the current one
    std::vector<Layer> layers;  // the layers named, in order
};

// The element locked or unlocked.
struct LockStep {
    std::string guid;
};

// A folder that joins the end of the library list.
struct LibraryStep {
    std::string folder;
    bool embedded = false;  // it is the project's embedded library
};

// A part put in the library from its file.
struct PartStep {
    int32_t type = 0;  // the library-part type
    std::string path;
    std::string ownId;  // empty: a new one
    std::string parentId;  // empty: none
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

// What a line of the session says, as its step's parser read it: the one alternative its player reads
// (SessionStep::Get), so that no player reads what another step's parser left unset.
using StepAction = std::variant<CommandStep, FreeStep, standin::Step, AnnotatorStep, CopyStep, BareStep, PathStep,
                                ReceiveStep, PlaceStep, PlaceTextStep, PlaceMarkerStep, ViewStep, WindowStep, SelectStep,
                                ScaleStep, NotesStep, LayerStep, StoreyStep, GoToStoreyStep, ToolLayerStep,
                                CombinationStep, LockStep, LibraryStep, PartStep>;

struct SessionStep;

// The words of a line, and for each whether it held a quoted text.
struct StepWords {
    std::vector<std::string> words;
    std::vector<bool> quoted;

    // Whether the word at the index is the keyword: a quoted word is a text, never a keyword.
    bool Is(size_t index, std::string_view keyword) const
    {
        return index < words.size() && !quoted[index] && words[index] == keyword;
    }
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

// The row of the step a line's words make; null when no row has its word. A quoted word is no step's
// word: `place "text" ...` is a line of the step "place".
const StepRow* FindStepRow(const StepWords& line);
// The same for words none of which is quoted.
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

    // What the line says, as the step of its row reads it; another step's alternative throws
    // (std::bad_variant_access).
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
