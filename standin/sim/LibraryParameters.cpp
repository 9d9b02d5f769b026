// Editing an owner's parameters: 'OPAR' opens them, 'CHGP' changes one value at a time, 'GPAR' hands
// out the parameters as they are now, 'CPAR' closes and gives the owner the values changed. One owner at
// a time; a request out of that order answers kErrGeneral.
//
// The owner is a placed element (its memo's parameters, field 7), the defaults of an element tool (the
// parameters of its default memo; none given yet: those of the library part the owner names), or the
// defaults of a library part. The stand-in runs no parameter script: a part may declare that a
// parameter takes another's value whenever a change sets that one (standin/sim/Library.h), which is what
// a script's answer looks like to the module.

#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/LibraryRecords.h"
#include "standin/sim/ToolDefaults.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

#include <string>
#include <utility>

namespace sim {
namespace {

constexpr int kParameterMemoField = 7;

// The parameters a memo's field 7 holds as the host keeps it; none for bytes that are no parameters.
std::optional<PartParameters> ParametersOfField(const std::vector<uint8_t>* bytes)
{
    if (bytes == nullptr || bytes->empty())
        return PartParameters();
    std::optional<ParamDefinition> definition = ReadParamDefinition(bytes->data(), bytes->size());
    if (!definition)
        return std::nullopt;
    return std::move(definition->parameters);
}

std::vector<uint8_t> FieldOfParameters(const PartParameters& parameters)
{
    return WriteParamDefinition(ParamDefinition{0.0, 0.0, parameters});
}

PartParameter* FindChanged(PartParameters& parameters, const API_ChangeParamType& change)
{
    const std::string name = libpart::Ascii(change.name, sizeof change.name);
    for (PartParameter& parameter : parameters) {
        if (!name.empty() ? parameter.GetName() == name : parameter.record.index == change.index)
            return &parameter;
    }
    return nullptr;
}

// Sets the cell the change names: row and column from 1 for an array, 0 for a single value.
bool SetCell(PartParameter& parameter, const API_ChangeParamType& change)
{
    int32_t row = change.ind1;
    int32_t column = change.ind2;
    if (parameter.IsArray()) {
        --row;
        --column;
    } else if (row != 0 || column != 0) {
        return false;
    }
    return parameter.IsText() ? parameter.SetText(change.uStrValue, row, column)
                              : parameter.SetReal(change.realValue, row, column);
}

// The owner's "A" or "B" parameter's value, else the default size.
double SizeOf(const PartParameters& parameters, const char* name, double fallback)
{
    for (const PartParameter& parameter : parameters)
        if (parameter.GetName() == name && !parameter.IsText())
            return parameter.GetReal();
    return fallback;
}

}  // namespace

GSErrCode Library::ReadOwner(const API_ParamOwnerType& owner, OpenOwner& open)
{
    open.owner = owner;
    const LibraryPart* part = owner.libInd != 0 ? GetPart(owner.libInd) : nullptr;
    if (!owner.isDefault) {
        Element* element = host_.Elements().Find(owner.guid);
        if (element == nullptr)
            return acapi::kErrBadParameter;
        std::optional<PartParameters> parameters = ParametersOfField(element->memo.Get(kParameterMemoField));
        if (!parameters)
            return acapi::kErrBadParameter;
        open.parameters = std::move(*parameters);
    } else if (owner.typeID != 0) {
        const std::vector<uint8_t>* field = host_.ToolDefaults().GetParameterField(owner.typeID, owner.variationID);
        std::optional<PartParameters> parameters =
            field != nullptr ? ParametersOfField(field)
                             : std::optional<PartParameters>(part != nullptr ? part->parameters : PartParameters());
        if (!parameters)
            return acapi::kErrBadParameter;
        open.parameters = std::move(*parameters);
    } else {
        if (part == nullptr)
            return acapi::kErrBadParameter;
        open.parameters = part->parameters;
    }
    open.a = part != nullptr ? part->a : 0.0;
    open.b = part != nullptr ? part->b : 0.0;
    return acapi::kNoError;
}

GSErrCode Library::WriteOwner(const OpenOwner& open)
{
    const API_ParamOwnerType& owner = open.owner;
    if (!owner.isDefault) {
        Element* element = host_.Elements().Find(owner.guid);
        if (element == nullptr)
            return acapi::kErrGeneral;
        element->memo.Set(kParameterMemoField, FieldOfParameters(open.parameters));
        element->hasMemo = true;
    } else if (owner.typeID != 0) {
        host_.ToolDefaults().SetParameterField(owner.typeID, owner.variationID, FieldOfParameters(open.parameters));
    } else {
        LibraryPart* part = GetPart(owner.libInd);
        if (part == nullptr)
            return acapi::kErrGeneral;
        part->parameters = open.parameters;
    }
    return acapi::kNoError;
}

GSErrCode Library::OpenParameters(const API_ParamOwnerType& owner)
{
    if (host_.IsLogging()) {
        char guid[GS::Guid::kTextLength + 1];
        owner.guid.ConvertToString(guid);
        host_.LogDetail(!owner.isDefault     ? "element " + std::string(guid)
                        : owner.typeID != 0 ? "defaults of the tool of type " + std::to_string(owner.typeID)
                                            : "defaults of the " + Describe(owner.libInd));
    }
    if (open_ != nullptr)
        return acapi::kErrGeneral;
    auto open = std::make_unique<OpenOwner>();
    if (GSErrCode refused = ReadOwner(owner, *open))
        return refused;
    open_ = std::move(open);
    return acapi::kNoError;
}

GSErrCode Library::ChangeParameter(const API_ChangeParamType& change)
{
    if (host_.IsLogging())
        host_.LogDetail(std::string(1, '"') + libpart::Ascii(change.name, sizeof change.name) + "\" [" +
                        std::to_string(change.ind1) + ", " + std::to_string(change.ind2) + "]");
    if (open_ == nullptr)
        return acapi::kErrGeneral;
    PartParameter* parameter = FindChanged(open_->parameters, change);
    if (parameter == nullptr || !SetCell(*parameter, change))
        return acapi::kErrBadParameter;
    // What the part's script would answer: its dependents take the value set.
    const LibraryPart* part = open_->owner.libInd != 0 ? GetPart(open_->owner.libInd) : nullptr;
    if (part == nullptr)
        return acapi::kNoError;
    const std::string name = parameter->GetName();
    const PartParameter set = *parameter;
    const int32_t row = set.IsArray() ? change.ind1 - 1 : 0;
    const int32_t column = set.IsArray() ? change.ind2 - 1 : 0;
    for (const auto& [first, second] : part->dependents) {
        if (first != name)
            continue;
        for (PartParameter& dependent : open_->parameters) {
            if (dependent.GetName() != second)
                continue;
            if (dependent.IsText())
                dependent.SetText(GS::UniString(set.GetText(row, column).c_str(), GS::kCharCodeUTF8).ToUStr());
            else
                dependent.SetReal(set.GetReal(row, column));
        }
    }
    return acapi::kNoError;
}

GSErrCode Library::GetParameters(API_GetParamsType& params)
{
    if (open_ == nullptr)
        return acapi::kErrGeneral;
    GSHandle handle = MakeParameterHandle(open_->parameters);
    if (handle == nullptr && !open_->parameters.empty())
        return acapi::kErrGeneral;
    params.params = handle;
    params.a = SizeOf(open_->parameters, "A", open_->a);
    params.b = SizeOf(open_->parameters, "B", open_->b);
    return acapi::kNoError;
}

GSErrCode Library::CloseParameters()
{
    if (open_ == nullptr)
        return acapi::kErrGeneral;
    const std::unique_ptr<OpenOwner> open = std::move(open_);
    return WriteOwner(*open);
}

}  // namespace sim
