#include "framework/element/QuantityQuery.h"

#include "framework/foundation/Guid.h"
#include "host/acapi/Errors.h"

#include <cstdint>
#include <functional>

namespace morvaine {
namespace {

// Openings smaller than this (in metres) count as none in what the host computes: a hundredth of a
// millimetre, so that every opening a model can hold counts.
constexpr double kMinimalOpeningSize = 1e-5;

}  // namespace

QuantityQuery::QuantityQuery() : header_{}
{
    header_.elements = &values_;
}

QuantityQuery::QuantityQuery(const QuantityQuery& other) : header_{}, values_(other.values_), mask_(other.mask_)
{
    header_.elements = &values_;
}

QuantityQuery& QuantityQuery::operator=(const QuantityQuery& other)
{
    values_ = other.values_;
    mask_ = other.mask_;
    header_ = API_Quantities{};
    header_.elements = &values_;
    return *this;
}

void QuantityQuery::SetQuantityMask(void* field)
{
    auto* byte = static_cast<uint8_t*>(field);
    const std::less<const uint8_t*> before;
    if (!before(byte, mask_.bytes) && before(byte, mask_.bytes + API_ElementQuantity::kSize))
        *byte = acapi::kQuantityAsked;
}

bool QuantityQuery::QueryQuantities(const ElementVuve& link)
{
    values_ = API_ElementQuantity();
    API_QuantityPar parameters{};
    parameters.minOpeningSize = kMinimalOpeningSize;
    return ACAPI_Element_GetQuantities(link.GetGuid().GetHostGuid(), &parameters, &header_, &mask_) ==
           acapi::kNoError;
}

}  // namespace morvaine
