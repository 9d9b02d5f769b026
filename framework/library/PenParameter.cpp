/*
 * Lets an integer parameter carry a pen number. The constructors hand their values to
 * IntegerParameter, GetPen turns the first cell back into a pen, and FindOrCreate puts a pen's
 * index into a parameter list. The search is shared with other attribute kinds and steered by
 * kPenKind, which holds a test for pen parameters and a maker of new ones.
 */
#include "framework/library/PenParameter.h"

#include "framework/library/AttributeParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ParameterList.h"

#include <memory>

namespace morvaine {
namespace {

const AttributeParameterKind kPenKind{
    [](const Parameter& parameter) { return dynamic_cast<const PenParameter*>(&parameter) != nullptr; },
    [](const String& name, const String& description, bool array) -> std::unique_ptr<IntegerParameter> {
        // A new parameter starts with flags 0 and one row and one column holding 0; the maker is
        // not told the pen's index.
        return std::make_unique<PenParameter>(name, description, int16_t{0}, 0, 1, 1, array);
    },
};

}  // namespace

PenParameter::PenParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                           uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

PenParameter::PenParameter(const String& name, const String& description, const Pen& pen, uint16_t flags,
                           uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, pen.GetIndex().GetIndex(), flags, rows, columns, array)
{
}

PenParameter::PenParameter(const API_AddParType& record) : IntegerParameter(record) {}

PenParameter::PenParameter(const PenParameter& other) = default;

PenParameter::~PenParameter() = default;

PenParameter* PenParameter::Clone() const { return new PenParameter(*this); }

Pen PenParameter::GetPen(Specification* database) const
{
    // Further cells of an array parameter play no part here.
    return Pen(AttributeVuve(GetFirstAttributeIndex(*this), Pen::kTypeCode, database));
}

// When the search answers null, the cast passes the null on.
PenParameter* PenParameter::FindOrCreate(const Pen& pen, ParameterList* list, const String& name,
                                         const String& description, int32_t mode, uint64_t& row)
{
    // Every parameter the search answers passed the kind's test or was made by it.
    return static_cast<PenParameter*>(
        FindOrCreateAttributeParameter(kPenKind, pen.GetIndex().GetIndex(), list, name, description, mode, row));
}

}  // namespace morvaine
