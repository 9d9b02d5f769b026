// The tools' default settings: the default record of a tool ('ELDF'), the settings the module gives a
// tool ('ELCD'), the disposal of element memos ('ELMD') and the tool's settings dialog ('SETD').
//
// A tool's default record carries the tool's default layer in its header; the module may give a tool
// other settings of the header and of its kind's part, and a default memo, which the default record
// carries from then on. A field no change gave stays as the caller wrote it, and the kinds' own
// defaults come with the kinds (the text tool's: standin/sim/Texts.h; the label tool's, with its default
// memo: standin/sim/Labels.h; the drafting kinds': standin/sim/DraftingElements.h; the model kinds':
// standin/sim/ModelElements.h), under what the module gave. A tool whose variation has no defaults of
// its own takes those of its type; a change to a variation starts from its type's. The defaults belong
// to the running host: opening, closing or making a project leaves them. A layer deleted since it was chosen stays the
// tool's default, as it does in the host: the module finds it missing when it checks the layer.
//
// A change takes a field when the first byte of the field in the mask is 0xFF, whatever its other
// bytes. The header's settings are its layer, renovation status, memo flag, drawing order and lock
// fields; its type and variation name the tool, its floor index is where the caller places, and its
// Guid, stamp, group and hotlink belong to one element.
//
// The settings dialog asks the user, who may choose the tool's default layer by name or close the
// dialog; either way the request succeeds. A layer the project does not have is a misstep of the user,
// and the settings stay as they were.

#include "standin/sim/ToolDefaults.h"

#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/DraftingElements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Labels.h"
#include "standin/sim/Library.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace sim {
namespace {

constexpr size_t kHeadSize = sizeof(API_Elem_Head);

// The header's settings a change of defaults may take, the layer first.
constexpr ToolDefaults::Field kLayerField{offsetof(API_Elem_Head, layer), sizeof(int16_t)};
constexpr ToolDefaults::Field kHeaderSettings[] = {
    kLayerField,
    {offsetof(API_Elem_Head, renovationStatus), sizeof(int16_t)},
    {offsetof(API_Elem_Head, hasMemo), sizeof(bool)},
    {offsetof(API_Elem_Head, drawIndex), sizeof(uint8_t)},
    {offsetof(API_Elem_Head, lockId), sizeof(int16_t)},
    {offsetof(API_Elem_Head, lockValue), sizeof(int16_t)},
};

std::string ToolText(int32_t type, uint32_t variation)
{
    std::string text = "type " + std::to_string(type);
    if (variation != 0)
        text += " variation " + std::to_string(variation);
    return text;
}

}  // namespace

bool HasTool(int32_t type)
{
    API_Element record;
    record.header.typeID = type;
    return ApplyModelDefaults(record) || IsDraftingType(type) || IsCutPlaneMarker(type) ||
           type == acapi::kTextElementType || type == acapi::kLabelElementType || type == acapi::kSectionElementType;
}

ToolDefaults::ToolDefaults(Host& host) : host_(host)
{
    SetHandlers(host);
    std::vector<Field> textFields;
    for (const auto& [offset, size] : TextRecordFields())
        textFields.push_back(Field{offset, size});
    SetKindFields(acapi::kTextElementType, std::move(textFields));
    std::vector<Field> labelFields;
    for (const auto& [offset, size] : LabelRecordFields())
        labelFields.push_back(Field{offset, size});
    SetKindFields(acapi::kLabelElementType, std::move(labelFields));
    std::vector<Field> markerFields;
    for (const auto& [offset, size] : CutPlaneMarkerFields())
        markerFields.push_back(Field{offset, size});
    SetKindFields(acapi::kSectionMarkerType, markerFields);
    SetKindFields(acapi::kElevationMarkerType, std::move(markerFields));
    for (const int32_t type : {acapi::kWallType, acapi::kWindowType, acapi::kDoorType, acapi::kSkylightType,
                               acapi::kObjectType, acapi::kLampType, acapi::kSectionElementType, acapi::kMeshType,
                               acapi::kZoneType, acapi::kShellType, acapi::kMorphType, acapi::kRoofType,
                               acapi::kSlabType, acapi::kColumnType, acapi::kBeamType, acapi::kCurtainWallType,
                               acapi::kCWSegmentType, acapi::kCWFrameType, acapi::kCWPanelType,
                               acapi::kCWJunctionType, acapi::kCWAccessoryType}) {
        std::vector<Field> modelFields;
        for (const auto& [offset, size] : ModelRecordFields(type))
            modelFields.push_back(Field{offset, size});
        SetKindFields(type, std::move(modelFields));
    }
    for (const int32_t type : DraftingTypes()) {
        std::vector<Field> draftingFields;
        for (const auto& [offset, size] : DraftingRecordFields(type))
            draftingFields.push_back(Field{offset, size});
        SetKindFields(type, std::move(draftingFields));
    }
}

int16_t ToolDefaults::GetLayer(int32_t type, uint32_t variation) const
{
    if (auto own = layers_.find({type, variation}); own != layers_.end())
        return own->second;
    if (auto typeDefaults = layers_.find({type, 0u}); typeDefaults != layers_.end())
        return typeDefaults->second;
    return 1;
}

void ToolDefaults::SetLayer(int32_t type, uint32_t variation, int16_t layer) { layers_[{type, variation}] = layer; }

void ToolDefaults::SetKindFields(int32_t type, std::vector<Field> fields)
{
    std::erase_if(fields, [](const Field& f) {
        return f.offset < kHeadSize || f.size == 0 || f.offset >= sizeof(API_Element) ||
               f.size > sizeof(API_Element) - f.offset;
    });
    kindFields_[type] = std::move(fields);
}

const ToolDefaults::Settings* ToolDefaults::FindSettings(int32_t type, uint32_t variation) const
{
    if (auto own = settings_.find({type, variation}); own != settings_.end())
        return &own->second;
    if (auto typeSettings = settings_.find({type, 0u}); typeSettings != settings_.end())
        return &typeSettings->second;
    return nullptr;
}

const std::vector<ToolDefaults::Field>& ToolDefaults::GetKindFields(int32_t type) const
{
    if (auto kind = kindFields_.find(type); kind != kindFields_.end())
        return kind->second;
    static const std::vector<Field> kEachByte = [] {
        std::vector<Field> fields;
        fields.reserve(sizeof(API_Element) - kHeadSize);
        for (size_t offset = kHeadSize; offset < sizeof(API_Element); ++offset)
            fields.push_back(Field{offset, 1});
        return fields;
    }();
    return kEachByte;
}

ToolDefaults::Settings& ToolDefaults::OwnSettings(int32_t type, uint32_t variation)
{
    // A variation's first settings start from its type's.
    auto [found, made] = settings_.try_emplace({type, variation});
    Settings& settings = found->second;
    if (made) {
        const Settings* typeSettings = variation != 0 ? FindSettings(type, 0) : nullptr;
        settings.record.assign(sizeof(API_Element), 0);
        settings.taken.assign(sizeof(API_Element), false);
        if (typeSettings != nullptr) {
            settings.record = typeSettings->record;
            settings.taken = typeSettings->taken;
            settings.memo = typeSettings->memo;
        }
    }
    return settings;
}

const std::vector<uint8_t>* ToolDefaults::GetParameterField(int32_t type, uint32_t variation) const
{
    const Settings* settings = FindSettings(type, variation);
    return settings != nullptr && settings->memo ? settings->memo->Get(7) : nullptr;
}

void ToolDefaults::SetParameterField(int32_t type, uint32_t variation, std::vector<uint8_t> bytes)
{
    Settings& settings = OwnSettings(type, variation);
    if (!settings.memo)
        settings.memo = MemoParts();
    settings.memo->Set(7, std::move(bytes));
}

std::vector<ToolDefaults::Field> ToolDefaults::FieldsOf(int32_t type) const
{
    std::vector<Field> fields(std::begin(kHeaderSettings), std::end(kHeaderSettings));
    const std::vector<Field>& kind = GetKindFields(type);
    fields.insert(fields.end(), kind.begin(), kind.end());
    return fields;
}

void ToolDefaults::SetHandlers(Host& host)
{
    host.On(Family::Element, acapi::kElementGetDefaults, *this, &ToolDefaults::GetDefaults);
    host.On(Family::Element, acapi::kElementChangeDefaults, *this, &ToolDefaults::ChangeDefaults);
    host.On(Family::Element, acapi::kElementDisposeMemo, *this, &ToolDefaults::DisposeElementMemo);
    host.On(Family::Interface, acapi::kOpenToolSettings, *this, &ToolDefaults::OpenToolSettings);
}

GSErrCode ToolDefaults::GetDefaults(API_Element& element, API_ElementMemo* memo)
{
    API_Elem_Head& head = element.header;
    host_.LogDetail(ToolText(head.typeID, head.variationID));
    if (head.typeID < 1 || head.typeID > 255)
        return acapi::kErrBadParameter;
    head.layer = GetLayer(head.typeID, head.variationID);
    // The kinds' own defaults, under what the module gave the tool.
    if (head.typeID == acapi::kTextElementType)
        ApplyTextDefaults(element.text);
    if (head.typeID == acapi::kLabelElementType)
        ApplyLabelDefaults(element.label);
    ApplyDraftingDefaults(element);
    ApplyModelDefaults(element);
    const Settings* settings = FindSettings(head.typeID, head.variationID);
    if (settings != nullptr)
        for (size_t i = 0; i < settings->taken.size(); ++i)
            if (settings->taken[i])
                element.bytes[i] = settings->record[i];
    if (memo != nullptr) {
        if (settings != nullptr && settings->memo) {
            if (!settings->memo->HandOut(*memo, kWholeMemo))
                return acapi::kErrGeneral;
        } else if (head.typeID == acapi::kLabelElementType) {
            if (!LabelDefaultMemo(element.label, host_.Library()).HandOut(*memo, kWholeMemo))
                return acapi::kErrGeneral;
        } else {
            *memo = API_ElementMemo{};
        }
    }
    host_.LogDetail("layer " + std::to_string(head.layer));
    return acapi::kNoError;
}

GSErrCode ToolDefaults::ChangeDefaults(const API_Element& element, const API_ElementMemo* memo, const API_Element& mask)
{
    const int32_t type = element.header.typeID;
    const uint32_t variation = element.header.variationID;
    if (type < 1 || type > 255) {
        host_.LogDetail(ToolText(type, variation));
        return acapi::kErrBadParameter;
    }
    std::optional<MemoParts> parts;
    if (memo != nullptr) {
        parts = MemoParts::Take(*memo);
        if (!parts) {
            host_.LogDetail(ToolText(type, variation) + ": a contour record too small");
            return acapi::kErrBadParameter;
        }
    }
    Settings& settings = OwnSettings(type, variation);
    size_t taken = 0;
    std::string layer;
    for (const Field& field : FieldsOf(type)) {
        if (mask.bytes[field.offset] != acapi::kMaskTakeField)
            continue;
        ++taken;
        if (field.offset == kLayerField.offset) {
            SetLayer(type, variation, element.header.layer);
            layer = ", layer " + std::to_string(element.header.layer);
            continue;
        }
        for (size_t i = field.offset; i < field.offset + field.size; ++i) {
            settings.record[i] = element.bytes[i];
            settings.taken[i] = true;
        }
    }
    std::string memoText;
    if (parts) {
        const size_t count = parts->GetCount();
        settings.memo = std::move(parts);
        memoText = ", a memo of " + std::to_string(count) + (count == 1 ? " part" : " parts");
    }
    host_.LogDetail(ToolText(type, variation) + ": " + std::to_string(taken) + (taken == 1 ? " field" : " fields") +
                    layer + memoText);
    return acapi::kNoError;
}

GSErrCode ToolDefaults::DisposeElementMemo(API_ElementMemo& memo) const
{
    DisposeMemo(memo);
    return acapi::kNoError;
}

GSErrCode ToolDefaults::OpenToolSettings(const acapi::ToolBoxItem& item)
{
    if (item.typeID == 0)
        return acapi::kErrBadParameter;
    // The tool box item's low byte is the element type.
    const int32_t type = item.typeID & 0xFF;
    host_.LogDetail(ToolText(type, item.variationID) + ":");
    const standin::ToolSettings answer =
        standin::GetUser().SetToolSettings(standin::ToolSettingsRequest{type, item.variationID});
    if (!answer.layer) {
        host_.LogDetail("closed");
        return acapi::kNoError;
    }
    const API_Attribute* layer = host_.Attributes().FindByName(acapi::kAttrLayer, *answer.layer);
    if (layer == nullptr) {
        standin::GetUser().Misstep("the settings of the tool of " + ToolText(type, item.variationID) +
                                   " offer no layer \"" + *answer.layer + "\"");
        host_.LogDetail("closed");
        return acapi::kNoError;
    }
    SetLayer(type, item.variationID, layer->header.index);
    host_.LogDetail("layer " + std::to_string(layer->header.index));
    host_.Notice("the default layer of the tool of " + ToolText(type, item.variationID) + " is now " +
                 Attributes::Describe(*layer));
    return acapi::kNoError;
}

}  // namespace sim
