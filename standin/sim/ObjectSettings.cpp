// The host's settings dialog of objects and lamps ('OBJS').
//
// The host's rules: the dialog is modal and the user plays it: they change fields of the record (those
// the caller's mask lets them, by the names of standin/sim/ModelElements.h) and parameter values, then
// accept, or cancel. What the user asks that the dialog cannot do (a field it does not offer, a value
// the field cannot hold, a parameter the object lacks) is a misstep, and the dialog ends as cancelled.
// Accepted, the record is changed in place, its header as it was; parameters the user changed come
// back as a new handle in place of the caller's, which the host frees. Without parameters given, the
// user changes those of the object's library part.

#include "host/acapi/ObjectSettings.h"

#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/PartParameters.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"
#include "host/gs/UniString.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace sim {
namespace {

// Why the user's answer cannot be carried out; empty when it can. The record and the parameters take
// the user's changes.
std::string ApplyAnswer(const standin::ObjectSettings& answer, API_Element& record, const API_Element& mask,
                        std::optional<PartParameters>& parameters)
{
    for (const auto& [name, value] : answer.fields) {
        const NamedField* offered = FindNamedField(record.header.typeID, name);
        if (offered == nullptr || mask.bytes[offered->offset] != acapi::kMaskTakeField)
            return "the settings dialog offers no field \"" + name + "\"";
        std::string problem;
        if (!SetNamedField(record, name, value, problem))
            return "the settings dialog cannot take it: " + problem;
    }
    for (const auto& [name, value] : answer.parameters) {
        PartParameter* found = nullptr;
        if (parameters)
            for (PartParameter& parameter : *parameters)
                if (parameter.GetName() == name)
                    found = &parameter;
        if (found == nullptr)
            return "the settings dialog shows no parameter \"" + name + "\"";
        if (found->IsText()) {
            found->SetText(GS::UniString(value.c_str(), GS::kCharCodeUTF8).ToUStr());
            continue;
        }
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        if (value.empty() || end != value.c_str() + value.size())
            return "the settings dialog cannot take \"" + value + "\" for the parameter \"" + name + "\"";
        found->SetReal(number);
    }
    return {};
}

// The dialog on the record the caller hands in, played by the user.
GSErrCode ShowObjectSettings(Host& host, acapi::ObjectSettings& settings)
{
    const int32_t type = settings.element.header.typeID;
    if (type != acapi::kObjectType && type != acapi::kLampType) {
        host.LogDetail("type " + std::to_string(type));
        return acapi::kErrBadParameter;
    }
    const LibraryPart* part = host.Library().GetPart(static_cast<int32_t>(settings.element.object.libInd));
    host.LogDetail(std::string(type == acapi::kObjectType ? "object" : "lamp") +
                   (part != nullptr ? " \"" + part->name + "\":" : std::string(":")));
    const standin::ObjectSettings answer =
        standin::GetUser().EditObjectSettings(standin::ObjectSettingsRequest{type, part != nullptr ? part->name : ""});
    if (answer.cancel) {
        host.LogDetail("cancelled");
        return acapi::kErrCancel;
    }
    API_Element record = settings.element;
    std::optional<PartParameters> parameters;
    if (!answer.parameters.empty()) {
        if (settings.params != nullptr)
            parameters = ReadParameterHandle(settings.params);
        else if (part != nullptr)
            parameters = part->parameters;
    }
    if (const std::string why = ApplyAnswer(answer, record, settings.mask, parameters); !why.empty()) {
        standin::GetUser().Misstep(why);
        host.LogDetail("cancelled");
        return acapi::kErrCancel;
    }
    settings.element = record;
    if (!answer.parameters.empty()) {
        GSHandle made = MakeParameterHandle(*parameters);
        DisposeParameterHandle(settings.params);
        settings.params = made;
    }
    host.LogDetail("accepted: " + CountText(static_cast<int64_t>(answer.fields.size()), "field", "fields") + ", " +
                   CountText(static_cast<int64_t>(answer.parameters.size()), "parameter", "parameters"));
    return acapi::kNoError;
}

}  // namespace

void SetObjectSettingsHandler(Host& host)
{
    host.On(Family::Interface, acapi::kObjectSettingsDialog, &ShowObjectSettings);
}

}  // namespace sim
