// The parameters of a library part as the host keeps them: each a parameter record without its value
// handle and, for an array, the bytes of its values; read from and handed out as handles of
// API_AddParType records, built into and read from the host's own 'PARD' section, and kept in the
// project file.
#pragma once

#include "host/acapi/Parameters.h"
#include "host/gs/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct PartParameter {
    API_AddParType record{};  // an array's value.array is null here: its values are `values`
    // An array's values: reals one after the other, or texts each closed by a zero unit (UTF-16).
    std::vector<uint8_t> values;

    bool IsArray() const { return record.typeMod == acapi::kParameterArray; }
    bool IsText() const { return record.typeID == acapi::kParameterTypeText; }
    std::string GetName() const;
    int32_t GetRows() const { return record.dim1 > 0 ? record.dim1 : 1; }
    int32_t GetColumns() const { return record.dim2 > 0 ? record.dim2 : 1; }

    // A single value, or an array's cell (row and column from 0), as a real or as UTF-8 text; 0.0 or
    // empty for a cell the parameter lacks.
    double GetReal(int32_t row = 0, int32_t column = 0) const;
    std::string GetText(int32_t row = 0, int32_t column = 0) const;
    // Sets a cell as a real or as text; false for a cell the parameter lacks.
    bool SetReal(double value, int32_t row = 0, int32_t column = 0);
    bool SetText(const GS::UniChar* text, int32_t row = 0, int32_t column = 0);
};
using PartParameters = std::vector<PartParameter>;

// Parameters as a test writes them: a single real of a type (1 integer, 2 length, 4 real, 13 boolean
// ...), a single text (type 12), and an array of reals or texts, rows by columns, row after row.
PartParameter RealParameter(const std::string& name, double value, int32_t type = 4);
PartParameter TextParameter(const std::string& name, const std::string& text);
PartParameter RealArrayParameter(const std::string& name, int32_t rows, int32_t columns,
                                 const std::vector<double>& values, int32_t type = 4);
PartParameter TextArrayParameter(const std::string& name, int32_t rows, int32_t columns,
                                 const std::vector<std::string>& values);

// The parameters of a handle of API_AddParType records (a null handle holds none); nullopt for a handle
// that is not one of whole records, or whose arrays' value handles are not live handles.
std::optional<PartParameters> ReadParameterHandle(GSConstHandle handle);
// A new handle of the records, each array with a new value handle; null for no parameters. Throws what
// the memory manager throws when memory runs out (nothing is left allocated).
GSHandle MakeParameterHandle(const PartParameters& parameters);
// Frees the value handles of the records' arrays, then the handle, and sets it null. A value handle
// that is no live handle is passed over.
void DisposeParameterHandle(GSHandle& handle);

// The host's 'PARD' section: the default sizes A and B and the parameters.
struct ParamDefinition {
    double a = 0.0;
    double b = 0.0;
    PartParameters parameters;
};
std::vector<uint8_t> WriteParamDefinition(const ParamDefinition& definition);
// nullopt for bytes that are no 'PARD' section of this host.
std::optional<ParamDefinition> ReadParamDefinition(const uint8_t* bytes, size_t size);

// [{"name": "A", "type": 2, "array": false, "rows": 1, "columns": 1, "record": "<base64>", "values":
// "<base64>"}]: the record's bytes whole (its value handle null), an array's values; the other keys are
// there to be read by a person. Reading throws std::exception for anything else.
nlohmann::json SaveParameters(const PartParameters& parameters);
PartParameters LoadParameters(const nlohmann::json& json);

}  // namespace sim
