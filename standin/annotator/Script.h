// The script of the person at the stand-in Annotator: one answer a line, in the order the person gives
// them. A run takes the lines it needs from the top and leaves the rest for the runs after it.
//
// A line is a verb and its words, read as a line of zexhost's session is (standin/libs/SessionWords.h):
// words are separated by blanks, a word with blanks goes in double quotes (\" and \\ inside, \n for a line
// break, and no other escape), and blank lines and comments ('#' first) are no answers:
//
//   pick HIDDEN            the person picks the clause of that hidden number (selectAnnotation)
//   choose "PATH"          the person chooses the specification file PATH, a Windows path
//                          (selectSpecification)
//   cancel                 the person cancels: the answer's status is userCancelled
//   nothing                the Annotator answers nothing: no result file, no flag
//   bad                    the Annotator answers with a result the module's reader rejects
//   revise HIDDEN "TEXT"   the specification's clause of that hidden number gets the text TEXT
//   remove HIDDEN          the specification loses the clause of that hidden number
//
// The last two are revisions of the specification: they are carried out at the start of the next run
// that names a specification, before it answers anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace annotator {

struct Answer {
    enum class Kind : uint8_t { Pick, Choose, Cancel, Nothing, Bad, Revise, Remove };

    Kind kind = Kind::Cancel;
    std::string hiddenNumber;  // Pick, Revise, Remove
    std::string path;  // Choose
    std::string text;  // Revise

    static Answer Pick(std::string hiddenNumber);
    static Answer Choose(std::string path);
    static Answer Cancel() { return Answer{}; }
    static Answer Nothing();
    static Answer Bad();
    static Answer Revise(std::string hiddenNumber, std::string text);
    static Answer Remove(std::string hiddenNumber);

    bool IsRevision() const { return kind == Kind::Revise || kind == Kind::Remove; }
    // A line that makes a run answer wrongly, whatever it was asked.
    bool IsFault() const { return kind == Kind::Nothing || kind == Kind::Bad; }

    // The line of the script.
    std::string ToLine() const;
};

// The answers of a run of words, each verb followed by its own words ("pick 1001 cancel"); nullopt (with
// the reason) for an unknown verb or a verb short of its words.
std::optional<std::vector<Answer>> ParseAnswers(const std::vector<std::string>& words, std::string& error);
// One line of the script; nullopt (with the reason) also for a line whose words cannot be read (a quote
// left open, an escape no quoted text has).
std::optional<Answer> ParseAnswerLine(const std::string& line, std::string& error);

}  // namespace annotator
