// The line-type parameter of library parts (type code 8): the index of one of the project's line types.
// Scripts written with an attribute-to-parameter map name the line type through such a parameter; FindOrCreate
// puts a line type's index into the parameter of a list that carries it.
#pragma once

#include "framework/library/IntegerParameter.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class LineStyleParameter : public IntegerParameter {
public:
    LineStyleParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                       uint64_t columns, bool array);
    // Every cell holds the line type's index.
    LineStyleParameter(const String& name, const String& description, const LineStyle& lineType, uint16_t flags,
                       uint64_t rows, uint64_t columns, bool array);
    explicit LineStyleParameter(const API_AddParType& record);
    LineStyleParameter(const LineStyleParameter& other);
    ~LineStyleParameter() override;

    LineStyleParameter* Clone() const override;
    int32_t GetType() const override { return 8; }

    // The line type of the first cell's index in the database (for a non-zero index a null database
    // means the current project's), not loaded: its record is read on first use.
    LineStyle GetLineStyle(Specification* database) const;

    // Puts the line type's index into the parameter of the list that carries line types under the name in the
    // mode (FindOrCreateAttributeParameter, AttributeParameter.h) and answers that parameter, or null.
    static LineStyleParameter* FindOrCreate(const LineStyle& lineType, ParameterList* list, const String& name,
                                            const String& description, int32_t mode, uint64_t& row);
};

}  // namespace morvaine
