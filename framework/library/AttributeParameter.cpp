#include "framework/library/AttributeParameter.h"

#include "framework/library/IntegerParameter.h"
#include "framework/runtime/ParameterList.h"
#include "framework/foundation/Numbers.h"

#include <algorithm>
#include <utility>

namespace morvaine {
namespace {

// The parameter of the kind at the position, or null for one of another kind.
IntegerParameter* OfKind(const AttributeParameterKind& kind, Parameter* parameter)
{
    if (parameter == nullptr || !kind.isKind(*parameter))
        return nullptr;
    return dynamic_cast<IntegerParameter*>(parameter);
}

// Adds a new parameter of the kind to the list; null when the list already has a parameter of that
// name, which a second one would hide from every search by name.
IntegerParameter* AddNew(const AttributeParameterKind& kind, ParameterList& list, const String& name,
                         const String& description, bool array)
{
    if (list.Find(name) != nullptr)
        return nullptr;
    std::unique_ptr<IntegerParameter> made = kind.make(name, description, array);
    IntegerParameter* parameter = made.get();
    list.Add(std::move(made));
    return parameter;
}

IntegerParameter* Put(IntegerParameter* parameter, int16_t index, uint64_t row)
{
    parameter->SetValue(index, row, 0);
    return parameter;
}

// The row of an array that holds the index (an empty array's first row, or a new row at the end) gets
// it. A scalar has no row to add: it takes the index only in its one row, when that holds none yet or
// holds this one.
IntegerParameter* PutInRows(IntegerParameter* parameter, int16_t index, uint64_t& row)
{
    const uint64_t rows = parameter->GetRows();
    row = 0;
    if (rows > 0 && parameter->GetValue(0, 0) != 0)
        while (row < rows && parameter->GetValue(row, 0) != index)
            ++row;
    if (row >= rows && !parameter->IsArray()) {
        row = 0;
        return nullptr;
    }
    return Put(parameter, index, row);
}

// The first parameter of the kind with exactly that name.
IntegerParameter* FindExactly(const AttributeParameterKind& kind, ParameterList& list, const String& name)
{
    for (uint32_t position = 0; position < list.GetCount(); ++position) {
        IntegerParameter* parameter = OfKind(kind, list.GetAt(position));
        if (parameter != nullptr && parameter->GetName() == name)
            return parameter;
    }
    return nullptr;
}

IntegerParameter* FindOrCreateNumbered(const AttributeParameterKind& kind, int16_t index, ParameterList& list,
                                       const String& name, const String& description, int32_t mode)
{
    const uint32_t suffixStart = name.GetLength();
    // Above 0 the mode is how many characters of a member's number are read.
    const uint32_t suffixLength = mode > 0 ? static_cast<uint32_t>(mode) : kNone;
    uint64_t highest = 0;
    for (uint32_t position = 0; position < list.GetCount(); ++position) {
        IntegerParameter* member = OfKind(kind, list.GetAt(position));
        if (member == nullptr || member->GetName().Find(name) != 0)
            continue;
        const int16_t held = GetFirstAttributeIndex(*member);
        if (held == 0 || held == index)
            return Put(member, index, 0);
        const ParsedNumber<uint32_t> number = ParseUInt32(member->GetName().GetSubString(suffixStart, suffixLength));
        if (number.ok)
            highest = std::max<uint64_t>(highest, number.value);
    }
    // The highest number is read from a limited part of each name, so the next one may be taken
    // already (after pen1 to pen9 and pen10, a suffix of one character reads pen10 as 1).
    String memberName;
    for (uint64_t number = highest + 1;; ++number) {
        memberName = name + NumberToString(number);
        if (list.Find(memberName) == nullptr)
            break;
    }
    IntegerParameter* made = AddNew(kind, list, memberName, description, false);
    return made != nullptr ? Put(made, index, 0) : nullptr;
}

}  // namespace

int16_t GetFirstAttributeIndex(const IntegerParameter& parameter)
{
    const auto& values = parameter.GetValues();
    return values.empty() ? 0 : values.front();
}

IntegerParameter* FindOrCreateAttributeParameter(const AttributeParameterKind& kind, int16_t index,
                                                 ParameterList* list, const String& name,
                                                 const String& description, int32_t mode, uint64_t& row)
{
    row = 0;
    if (list == nullptr || name.IsEmpty() || mode == kAttributeNotWritten || mode == kAttributeLiteral)
        return nullptr;

    if (mode == kAttributeExistingOnly || mode == kAttributeScalar) {
        IntegerParameter* found = FindExactly(kind, *list, name);
        if (found == nullptr) {
            if (mode == kAttributeExistingOnly)
                return nullptr;
            IntegerParameter* made = AddNew(kind, *list, name, description, false);
            return made != nullptr ? Put(made, index, 0) : nullptr;
        }
        // Only an existing array is asked for its row; one scalar parameter takes every index.
        if (mode == kAttributeExistingOnly && found->IsArray())
            return PutInRows(found, index, row);
        return Put(found, index, 0);
    }

    if (mode == kAttributeArray) {
        Parameter* named = list->Find(name);
        if (IntegerParameter* found = OfKind(kind, named); found != nullptr)
            return PutInRows(found, index, row);
        IntegerParameter* made = AddNew(kind, *list, name, description, true);
        return made != nullptr ? Put(made, index, 0) : nullptr;
    }

    return FindOrCreateNumbered(kind, index, *list, name, description, mode);
}

}  // namespace morvaine
