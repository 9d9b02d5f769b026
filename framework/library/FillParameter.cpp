/*
 * Holds a fill's index as an integer parameter and turns it back into a fill on request.
 * Construction, copying and storage go to IntegerParameter. FindOrCreate hands the shared
 * attribute search a kind made of a type test and a maker, which is all the search needs to know
 * about fills.
 */
#include "framework/library/FillParameter.h"

#include "framework/library/AttributeParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/runtime/ParameterList.h"

#include <memory>

namespace morvaine {
namespace {

const AttributeParameterKind kFillKind{
    [](const Parameter& parameter) { return dynamic_cast<const FillParameter*>(&parameter) != nullptr; },
    [](const String& name, const String& description, bool array) -> std::unique_ptr<IntegerParameter> {
        // The new parameter starts as one cell holding 0, the index that stands for no attribute.
        return std::make_unique<FillParameter>(name, description, int16_t{0}, 0, 1, 1, array);
    },
};

}  // namespace

FillParameter::FillParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                             uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

// Only the index is taken from the fill, so the parameter keeps no tie to the object.
FillParameter::FillParameter(const String& name, const String& description, const Fill& fill, uint16_t flags,
                             uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, fill.GetIndex().GetIndex(), flags, rows, columns, array)
{
}

FillParameter::FillParameter(const API_AddParType& record) : IntegerParameter(record) {}

FillParameter::FillParameter(const FillParameter& other) = default;

FillParameter::~FillParameter() = default;

FillParameter* FillParameter::Clone() const { return new FillParameter(*this); }

Fill FillParameter::GetFill(Specification* database) const
{
    // Only the first cell counts here, even when an array holds other fills in its further rows.
    return Fill(AttributeVuve(GetFirstAttributeIndex(*this), Fill::kTypeCode, database));
}

// The search is generic and answers the base type; row is passed through by reference for it to
// fill in.
FillParameter* FillParameter::FindOrCreate(const Fill& fill, ParameterList* list, const String& name,
                                           const String& description, int32_t mode, uint64_t& row)
{
    // Every parameter the search answers passed the kind's test or was made by it.
    return static_cast<FillParameter*>(
        FindOrCreateAttributeParameter(kFillKind, fill.GetIndex().GetIndex(), list, name, description, mode, row));
}

}  // namespace morvaine
