// The material parameter of library parts (type code 9): the index of one of the project's surfaces.
// Scripts written with an attribute-to-parameter map name the surface through such a parameter; FindOrCreate
// puts a surface's index into the parameter of a list that carries it.
#pragma once

#include "framework/library/IntegerParameter.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class MaterialParameter : public IntegerParameter {
public:
    MaterialParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                      uint64_t columns, bool array);
    // Every cell holds the surface's index.
    MaterialParameter(const String& name, const String& description, const Finish& surface, uint16_t flags,
                      uint64_t rows, uint64_t columns, bool array);
    explicit MaterialParameter(const API_AddParType& record);
    MaterialParameter(const MaterialParameter& other);
    ~MaterialParameter() override;

    MaterialParameter* Clone() const override;
    int32_t GetType() const override { return 9; }

    // The surface of the first cell's index in the database (for a non-zero index a null database
    // means the current project's), not loaded: its record is read on first use.
    Finish GetFinish(Specification* database) const;

    // Puts the surface's index into the parameter of the list that carries surfaces under the name in the
    // mode (FindOrCreateAttributeParameter, AttributeParameter.h) and answers that parameter, or null.
    static MaterialParameter* FindOrCreate(const Finish& surface, ParameterList* list, const String& name,
                                           const String& description, int32_t mode, uint64_t& row);
};

}  // namespace morvaine
