#include "framework/library/SeparatorParameter.h"

namespace morvaine {

SeparatorParameter::SeparatorParameter(const String& name, const String& description, uint16_t flags)
    : Parameter(name, description, flags, 0, 0, false)
{
}

SeparatorParameter::SeparatorParameter(const API_AddParType& record) : Parameter(record) {}

SeparatorParameter::SeparatorParameter(const SeparatorParameter& other) = default;

SeparatorParameter::~SeparatorParameter() = default;

SeparatorParameter* SeparatorParameter::Clone() const { return new SeparatorParameter(*this); }

String SeparatorParameter::GetValueText(uint64_t, uint64_t) { return String(); }

bool SeparatorParameter::SetRows(uint64_t) { return false; }

bool SeparatorParameter::SetColumns(uint64_t) { return false; }

bool SeparatorParameter::AddRows(uint64_t) { return false; }

void SeparatorParameter::SetValueText(const String&, uint64_t, uint64_t) {}

bool SeparatorParameter::CopyValuesFrom(const Parameter& other, bool, bool) { return other.GetType() == GetType(); }

void SeparatorParameter::ResetValues() {}

bool SeparatorParameter::IsEqual(const Parameter& other) const { return other.GetType() == GetType(); }

bool SeparatorParameter::WriteCommandValue(API_MDCLParameter&) const { return true; }

bool SeparatorParameter::WriteChangeValue(API_ChangeParamType&) { return true; }

bool SeparatorParameter::WriteLibraryValue(API_AddParType&) const { return true; }

bool SeparatorParameter::AppendValue(const API_MDCLParameter&) { return true; }

bool SeparatorParameter::ReadLibraryValues(const API_AddParType&) { return true; }

}  // namespace morvaine
