/*
 * Builds, copies and blanks a title; its answers about values come from ValuelessParameter.
 */
#include "framework/library/TitleParameter.h"

namespace morvaine {

TitleParameter::TitleParameter(const String& name, const String& description, uint16_t flags)
    : ValuelessParameter(name, description, flags)
{
}

TitleParameter::TitleParameter(const API_AddParType& record) : ValuelessParameter(record) {}

TitleParameter::TitleParameter(const TitleParameter& other) = default;

TitleParameter::~TitleParameter() = default;

TitleParameter* TitleParameter::Clone() const { return new TitleParameter(*this); }

void TitleParameter::ResetValues()
{
    // A title has no value to clear, so a reset blanks its two texts, where the base class does
    // nothing.
    SetName(String());
    SetDescription(String());
}

}  // namespace morvaine
