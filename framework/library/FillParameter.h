// The fill parameter of library parts (type code 10): the index of one of the project's fills.
// Scripts written with an attribute-to-parameter map name the fill through such a parameter; FindOrCreate
// puts a fill's index into the parameter of a list that carries it.
#pragma once

#include "framework/library/IntegerParameter.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class FillParameter : public IntegerParameter {
public:
    FillParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array);
    // Every cell holds the fill's index.
    FillParameter(const String& name, const String& description, const Fill& fill, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array);
    explicit FillParameter(const API_AddParType& record);
    FillParameter(const FillParameter& other);
    ~FillParameter() override;

    FillParameter* Clone() const override;
    int32_t GetType() const override { return 10; }

    // The fill of the first cell's index in the database (for a non-zero index a null database
    // means the current project's), not loaded: its record is read on first use.
    Fill GetFill(Specification* database) const;

    // Puts the fill's index into the parameter of the list that carries fills under the name in the
    // mode (FindOrCreateAttributeParameter, AttributeParameter.h) and answers that parameter, or null.
    static FillParameter* FindOrCreate(const Fill& fill, ParameterList* list, const String& name,
                                       const String& description, int32_t mode, uint64_t& row);
};

}  // namespace morvaine
