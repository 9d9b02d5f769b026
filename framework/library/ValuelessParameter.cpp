/*
 * Answers the value operations of a parameter that has no value: changes of shape are refused with
 * false, while reading and writing a value report true and leave the record untouched, so that a
 * caller checking results does not take the missing value for a failure.
 */
#include "framework/library/ValuelessParameter.h"

namespace morvaine {

ValuelessParameter::ValuelessParameter(const String& name, const String& description, uint16_t flags)
    : Parameter(name, description, flags, 0, 0, false)
{
}

ValuelessParameter::ValuelessParameter(const API_AddParType& record) : Parameter(record) {}

ValuelessParameter::ValuelessParameter(const ValuelessParameter& other) = default;

ValuelessParameter::~ValuelessParameter() = default;

String ValuelessParameter::GetValueText(uint64_t, uint64_t) { return String(); }

bool ValuelessParameter::SetRows(uint64_t) { return false; }

bool ValuelessParameter::SetColumns(uint64_t) { return false; }

bool ValuelessParameter::AddRows(uint64_t) { return false; }

void ValuelessParameter::SetValueText(const String&, uint64_t, uint64_t) {}

// Copies nothing and ignores both shape flags; true only says that the type codes match.
bool ValuelessParameter::CopyValuesFrom(const Parameter& other, bool, bool) { return other.GetType() == GetType(); }

void ValuelessParameter::ResetValues() {}

// Name, description and flags are not compared, so two titles with different texts are equal.
bool ValuelessParameter::IsEqual(const Parameter& other) const { return other.GetType() == GetType(); }

bool ValuelessParameter::WriteCommandValue(API_MDCLParameter&) const { return true; }

bool ValuelessParameter::WriteChangeValue(API_ChangeParamType&) { return true; }

bool ValuelessParameter::WriteLibraryValue(API_AddParType&) const { return true; }

bool ValuelessParameter::AppendValue(const API_MDCLParameter&) { return true; }

bool ValuelessParameter::ReadLibraryValues(const API_AddParType&) { return true; }

}  // namespace morvaine
