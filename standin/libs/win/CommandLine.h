// How a Windows program's C runtime splits its command line into arguments. Private to the host
// libraries (and their tests).
#pragma once

#include <string>
#include <vector>

namespace standin {

// The arguments of a command line that follow the program name:
// - blanks and tabs separate arguments, runs of them count once, and none start or end an argument;
// - a double quote starts or ends a quoted part, inside which blanks and tabs are ordinary; two
//   double quotes inside a quoted part stand for one literal double quote;
// - 2n backslashes before a double quote give n backslashes and the quote keeps its role; 2n + 1
//   backslashes before it give n backslashes and a literal double quote; backslashes before anything
//   else are ordinary;
// - an argument may be empty ("" on its own).
std::vector<std::u16string> SplitCommandLine(const std::u16string& text);

// Removes one pair of double quotes around the whole text (a path given in quotes).
std::u16string Unquote(const std::u16string& text);

}  // namespace standin
