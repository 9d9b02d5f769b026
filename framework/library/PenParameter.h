// The pen parameter of library parts (type code 11): the number of one of the project's pens.
// Scripts written with an attribute-to-parameter map name the pen through such a parameter; FindOrCreate
// puts a pen's index into the parameter of a list that carries it.
#pragma once

#include "framework/library/IntegerParameter.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class PenParameter : public IntegerParameter {
public:
    PenParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                 uint64_t columns, bool array);
    // Every cell holds the pen's index.
    PenParameter(const String& name, const String& description, const Pen& pen, uint16_t flags, uint64_t rows,
                 uint64_t columns, bool array);
    explicit PenParameter(const API_AddParType& record);
    PenParameter(const PenParameter& other);
    ~PenParameter() override;

    PenParameter* Clone() const override;
    int32_t GetType() const override { return 11; }

    // The pen of the first cell's index in the database (for a non-zero index a null database
    // means the current project's), not loaded: its record is read on first use.
    Pen GetPen(Specification* database) const;

    // Puts the pen's index into the parameter of the list that carries pens under the name in the
    // mode (FindOrCreateAttributeParameter, AttributeParameter.h) and answers that parameter, or null.
    static PenParameter* FindOrCreate(const Pen& pen, ParameterList* list, const String& name,
                                      const String& description, int32_t mode, uint64_t& row);
};

}  // namespace morvaine
