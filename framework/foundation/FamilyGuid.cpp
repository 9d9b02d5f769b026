/*
 * Lets the host relate two library part identifiers by passing both texts to ACAPI_Goodies, whose
 * error code is itself the answer. No error means yes for the subtype test and equal for Compare.
 */
#include "framework/foundation/FamilyGuid.h"

#include "framework/foundation/Guid.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"

namespace morvaine {
namespace {

// The host takes the texts through untyped parameters it only reads.
void* HostText(const String& text)
{
    return const_cast<char*>(text.GetCString());
}

}  // namespace

FamilyGuid::FamilyGuid(const String& text) : String(text) {}

FamilyGuid::FamilyGuid(const GS::Guid& guid)
{
    // ToString writes the text straight into this object, which is itself a String.
    Guid(guid).ToString(*this);
}

FamilyGuid::~FamilyGuid() = default;

bool FamilyGuid::IsValid() const
{
    return !IsEmpty();
}

bool FamilyGuid::IsSubtypeOf(const FamilyGuid& other) const
{
    return ACAPI_Goodies(acapi::kIsLibPartSubtype, HostText(*this), HostText(other)) == acapi::kNoError;
}

int32_t FamilyGuid::Compare(const FamilyGuid& other) const
{
    switch (ACAPI_Goodies(acapi::kCompareLibPartIds, HostText(*this), HostText(other))) {
    case acapi::kNoError:
        return kEqual;
    case acapi::kErrLibPartOlder:
        return kOlder;
    case acapi::kErrLibPartNewer:
        return kNewer;
    default:
        // Every other code lands here, so a failed request also reads as unrelated.
        return kUnrelated;
    }
}

}  // namespace morvaine
