/*
 * Implements the parameter that holds a line type as a plain integer index, leaving storage and
 * record reading to IntegerParameter. The search for a parameter in a list is shared with the
 * other attribute kinds; this code supplies only the test and the maker that fit it to line types.
 */
#include "framework/library/LineStyleParameter.h"

#include "framework/library/AttributeParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/LineStyle.h"
#include "framework/runtime/ParameterList.h"

#include <memory>

namespace morvaine {
namespace {

// The test goes by class and not by value: an ordinary integer parameter that happens to hold a
// line type's index does not pass, while a subclass of LineStyleParameter would.
const AttributeParameterKind kLineStyleKind{
    [](const Parameter& parameter) { return dynamic_cast<const LineStyleParameter*>(&parameter) != nullptr; },
    [](const String& name, const String& description, bool array) -> std::unique_ptr<IntegerParameter> {
        // A parameter made for the search starts as one row by one column with index 0 and no
        // flags; only name, description and the array choice come from the caller.
        return std::make_unique<LineStyleParameter>(name, description, int16_t{0}, 0, 1, 1, array);
    },
};

}  // namespace

LineStyleParameter::LineStyleParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                       uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

LineStyleParameter::LineStyleParameter(const String& name, const String& description, const LineStyle& lineType,
                                       uint16_t flags, uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, lineType.GetIndex().GetIndex(), flags, rows, columns, array)
{
}

LineStyleParameter::LineStyleParameter(const API_AddParType& record) : IntegerParameter(record) {}

LineStyleParameter::LineStyleParameter(const LineStyleParameter& other) = default;

LineStyleParameter::~LineStyleParameter() = default;

LineStyleParameter* LineStyleParameter::Clone() const { return new LineStyleParameter(*this); }

LineStyle LineStyleParameter::GetLineStyle(Specification* database) const
{
    return LineStyle(AttributeVuve(GetFirstAttributeIndex(*this), LineStyle::kTypeCode, database));
}

LineStyleParameter* LineStyleParameter::FindOrCreate(const LineStyle& lineType, ParameterList* list, const String& name,
                                                     const String& description, int32_t mode, uint64_t& row)
{
    // Every parameter the search answers passed the kind's test or was made by it.
    return static_cast<LineStyleParameter*>(
        FindOrCreateAttributeParameter(kLineStyleKind, lineType.GetIndex().GetIndex(), list, name, description, mode, row));
}

}  // namespace morvaine
