// The numbers of the product's resources (resources/ProductStrings.txt.in and resources/ProductDialogs.txt):
// each string list and dialog is named here once, with what it holds, and so is each item that more
// than one file shows. An item that one file alone shows is named in that file.
#pragma once

#include <cstdint>

namespace zexlink {

// ---- String lists ----

// The menu: its title, then one entry per command, with the host's control codes.
constexpr int16_t kMenuStrings = 32500;
// The menu's prompts, item by item as the menu's.
constexpr int16_t kMenuPromptStrings = 32510;
// The titles and phases of the progress windows, and the title of Find's request.
constexpr int16_t kProgressStrings = 32520;
// The names of an annotation's states (by state + 1) and the word before a storey's number, as the
// palette's tree shows them.
constexpr int16_t kStateStrings = 32521;
// The input prompts of the placing tools, the notes, and Find's prompt.
constexpr int16_t kNoteStrings = 32522;
// The questions and warnings: the specification check's, the palette's and Restore Ignored's.
constexpr int16_t kQuestionStrings = 32523;
// The error messages.
constexpr int16_t kErrorStrings = 32524;
// The names of the exchange's files (flag, command, result) and of the product's data folder.
constexpr int16_t kFileStrings = 32525;
// The names of the undoable steps.
constexpr int16_t kStepStrings = 32526;

// ---- Items that several files show ----

// "Update Annotation", the progress window of Update and of Restore Ignored (kProgressStrings).
constexpr int16_t kUpdateProgressTitle = 3;
// The warning that some annotations could not be updated, after the palette's actions and after Restore
// Ignored (kQuestionStrings).
constexpr int16_t kFailedToUpdateWarning = 10;
// The note that a specification's path holds characters the system code page cannot hold: after the choice
// in the program, and when the chosen one is checked (kNoteStrings).
constexpr int16_t kUnusablePathNote = 16;
// "Update Annotation", the undoable step of the palette's Update and of Restore Ignored (kStepStrings).
constexpr int16_t kUpdateStep = 5;

// ---- Dialogs ----

// About: the product's name, maker and version.
constexpr uint16_t kAboutDialog = 32513;
// The annotation palette: the annotations of the last Find or Update, and the buttons that act on them.
constexpr uint16_t kPaletteDialog = 32514;
// The question before the palette updates, replaces or ignores annotations.
constexpr uint16_t kActionQueryDialog = 32515;

}  // namespace zexlink
