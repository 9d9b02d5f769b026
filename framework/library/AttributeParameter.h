// What the four attribute parameter kinds (line type, surface, fill, pen) share: the modes in which an
// attribute's index is put into a parameter list, and the one find-or-create behind each kind's
// FindOrCreate.
#pragma once

#include "framework/library/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Parameter;
class ParameterList;

// How an attribute of one kind is carried by the parameters of a script. Every value not named here
// (above 0, or below kAttributeNotWritten) makes a family of numbered scalars, the name followed by 1,
// 2, 3 ...; above 0 it is also the number of suffix characters read when the family's highest number
// is looked for.
// The attribute is not written at all.
constexpr int32_t kAttributeNotWritten = -4;
// The attribute is written as its own index; no parameter.
constexpr int32_t kAttributeLiteral = -3;
// An existing parameter of the name only; none is ever created.
constexpr int32_t kAttributeExistingOnly = -2;
// One scalar parameter of the name, created when missing.
constexpr int32_t kAttributeScalar = -1;
// One array parameter of the name with one row per distinct index.
constexpr int32_t kAttributeArray = 0;

// What the find-or-create needs to know of one attribute parameter kind.
struct AttributeParameterKind {
    // Whether a parameter of the list is of the kind.
    bool (*isKind)(const Parameter& parameter);
    // A new parameter of the kind: the name and description, flags 0, one row and one column holding
    // 0 (the index of a new attribute of any kind), an array when asked.
    std::unique_ptr<IntegerParameter> (*make)(const String& name, const String& description, bool array);
};

// Puts the index into the parameter of the list that carries the kind under the name in the mode, and
// answers that parameter, or null when there is none to put it in (no list, an empty name, a mode that
// makes no parameter, none found in kAttributeExistingOnly). row is set to 0 first and receives the row
// where the index was put. Parameters made here are added to the list, which owns them.
//
// No parameter is ever made under a name the list already has (names compared as the list finds
// them, without regard to case), since the second of two parameters of one name is hidden from every
// search by name and each later write would add one more. A scalar or array whose name another
// parameter holds (of another kind, or spelt in other case) is therefore not made, and the answer is
// null. A numbered family goes on counting instead: when the number after the family's highest is
// taken, by a member whose longer number was read only in part or by a parameter of another kind, the
// number goes up until the name is free.
//
// An array is found in kAttributeArray by the list's own search; a scalar of the kind found there
// takes the index only when it holds none yet or holds this one, since it has no second row to add:
// otherwise the answer is null, and the index is written as it is. kAttributeExistingOnly puts the index
// into the rows of the array it found, as kAttributeArray does, and never makes one.
IntegerParameter* FindOrCreateAttributeParameter(const AttributeParameterKind& kind, int16_t index,
                                                 ParameterList* list, const String& name,
                                                 const String& description, int32_t mode, uint64_t& row);

// The value of the parameter's first cell; 0 for a parameter that holds no value.
int16_t GetFirstAttributeIndex(const IntegerParameter& parameter);

}  // namespace morvaine
