// The words of a line that a person writes for the stand-in: a step of zexhost's session and an answer of
// the stand-in Annotator's script are read by this one reader, so that a text means the same in both.
//
// Blanks (spaces, TABs, carriage returns) separate words. A text in double quotes is one word, or part of
// one (x="a b" is the word x=a b); inside it \" is a quote, \\ a backslash and \n a line break, and any
// other backslash is refused rather than dropped: a Windows path written with single backslashes
// ("C:\Specs") would otherwise lose them unseen. Outside quotes a backslash is a character like any other.
// A line that is blank, or whose first character after blanks is '#', is a note for the reader of the
// file and holds no words.
//
// The reader is a small library of its own, beside the host libraries, so that the Annotator's program
// links it without the host.
#pragma once

#include <string>
#include <vector>

namespace standin {

// Splits a line into its words; false, with the reason, for a quote left open or an escape the reader
// does not know. `quoted`, when given, tells for each word whether it held a quoted text.
bool SplitSessionWords(const std::string& line, std::vector<std::string>& words, std::string& error,
                       std::vector<bool>* quoted = nullptr);

// A blank line or a comment.
bool IsSessionNote(const std::string& line);

// A word as a line holds it, read back by SplitSessionWords as the same word: quoted when it is empty or
// starts with '#' or holds a blank, a quote, a backslash or a line break.
std::string QuoteSessionWord(const std::string& word);

}  // namespace standin
