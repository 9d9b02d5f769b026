// The lists of allowed values that the VALUES statements of a library part's parameter script give its
// parameters, found by a plain scan of the script's text (no GDL is parsed). Only quoted texts are
// values: numbers, expressions and keywords such as CUSTOM or RANGE are passed over.
#pragma once

#include "framework/library/TextDatabase.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/String.h"

#include <memory>

namespace morvaine {

// A table of the script's statements in script order: header field i is the name of the i-th statement
// (without its quotes), record i its quoted values. The keyword counts in any letter case; a statement
// with an empty name is left out.
//
// A statement's name is the first quoted text after its keyword, and may stand on a later line. Its
// values are the first quoted text on each of its lines and every quoted text a comma leads to on the
// same line, up to a comment (a "!" outside quoted texts, to the line end). Only a line whose code
// ends (blanks and a comment aside) in a comma continues the statement onto the next line; any other
// line ends it, so a list ending in CUSTOM, RANGE or a number, or one of numbers only, takes nothing
// from the lines after it. A statement never reaches into the next line
// whose first word is the keyword. The scan ends at a keyword after which no name is to be found at
// all. The keyword counts only as script code: outside a comment and a quoted text (one that its quote
// closes on its line), with no letter, digit or '_' right before or after it. The scan runs once
// forward over the script's bytes, in time linear in the script.
//
// The table keeps an index of its names in lower case, made with it, through which FindValueList finds
// a list in time that does not grow with the statements. The index answers while the table's header
// and its list of records are as they were made (the table sees a change of either, and is then looked
// up by walking its header); a name changed in place in a header field is not seen.
std::unique_ptr<TextDatabase> ReadValueLists(const String& script);

// The values of the named parameter (its name in any letter case; the first statement of that name),
// or null when the table has none. The record stays the table's.
TextRecord* FindValueList(const TextDatabase& table, const String& name);

}  // namespace morvaine
