/*
 * Implements the parameter that holds a surface as a plain integer index, with storage and record
 * reading left to IntegerParameter. The shared attribute search is fitted to surfaces by the test
 * and the maker below, and GetFinish goes the other way, from the stored index back to a surface.
 */
#include "framework/library/MaterialParameter.h"

#include "framework/library/AttributeParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Finish.h"
#include "framework/runtime/ParameterList.h"

#include <memory>

namespace morvaine {
namespace {

// Goes by class, so an integer parameter or a line type parameter holding the same number is not
// taken for a surface.
const AttributeParameterKind kMaterialKind{
    [](const Parameter& parameter) { return dynamic_cast<const MaterialParameter*>(&parameter) != nullptr; },
    [](const String& name, const String& description, bool array) -> std::unique_ptr<IntegerParameter> {
        // The maker gives a single cell with index 0 and no flags.
        return std::make_unique<MaterialParameter>(name, description, int16_t{0}, 0, 1, 1, array);
    },
};

}  // namespace

MaterialParameter::MaterialParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                     uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

MaterialParameter::MaterialParameter(const String& name, const String& description, const Finish& surface,
                                     uint16_t flags, uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, surface.GetIndex().GetIndex(), flags, rows, columns, array)
{
}

MaterialParameter::MaterialParameter(const API_AddParType& record) : IntegerParameter(record) {}

MaterialParameter::MaterialParameter(const MaterialParameter& other) = default;

MaterialParameter::~MaterialParameter() = default;

MaterialParameter* MaterialParameter::Clone() const { return new MaterialParameter(*this); }

Finish MaterialParameter::GetFinish(Specification* database) const
{
    // A surface is made unloaded only from an index (of the current project); its link then names the
    // database asked for.
    const int16_t index = GetFirstAttributeIndex(*this);
    // The braces matter: with round brackets this line would declare a function taking an
    // AttributeIndex, not a surface.
    Finish surface{AttributeIndex(index)};
    // Replaces the link made by the constructor. With a first cell of 12 the surface keeps index
    // 12 but is looked up in the given database; without this step the argument would have no
    // effect.
    surface.SetVuve(AttributeVuve(index, Finish::kTypeCode, database));
    return surface;
}

MaterialParameter* MaterialParameter::FindOrCreate(const Finish& surface, ParameterList* list, const String& name,
                                                   const String& description, int32_t mode, uint64_t& row)
{
    // Every parameter the search answers passed the kind's test or was made by it.
    return static_cast<MaterialParameter*>(
        FindOrCreateAttributeParameter(kMaterialKind, surface.GetIndex().GetIndex(), list, name, description, mode, row));
}

}  // namespace morvaine
