#include "framework/library/TitleParameter.h"

namespace morvaine {

TitleParameter::TitleParameter(const String& name, const String& description, uint16_t flags)
    : Parameter(name, description, flags, 0, 0, false)
{
}

TitleParameter::TitleParameter(const API_AddParType& record) : Parameter(record) {}

TitleParameter::TitleParameter(const TitleParameter& other) = default;

TitleParameter::~TitleParameter() = default;

TitleParameter* TitleParameter::Clone() const { return new TitleParameter(*this); }

String TitleParameter::GetValueText(uint64_t, uint64_t) { return String(); }

bool TitleParameter::SetRows(uint64_t) { return false; }

bool TitleParameter::SetColumns(uint64_t) { return false; }

bool TitleParameter::AddRows(uint64_t) { return false; }

void TitleParameter::SetValueText(const String&, uint64_t, uint64_t) {}

bool TitleParameter::CopyValuesFrom(const Parameter& other, bool, bool) { return other.GetType() == GetType(); }

void TitleParameter::ResetValues()
{
    SetName(String());
    SetDescription(String());
}

bool TitleParameter::IsEqual(const Parameter& other) const { return other.GetType() == GetType(); }

bool TitleParameter::WriteCommandValue(API_MDCLParameter&) const { return true; }

bool TitleParameter::WriteChangeValue(API_ChangeParamType&) { return true; }

bool TitleParameter::WriteLibraryValue(API_AddParType&) const { return true; }

bool TitleParameter::AppendValue(const API_MDCLParameter&) { return true; }

bool TitleParameter::ReadLibraryValues(const API_AddParType&) { return true; }

}  // namespace morvaine
