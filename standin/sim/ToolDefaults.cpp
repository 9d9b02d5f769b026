// The tools' default settings: the default record of a tool ('ELDF'), the disposal of element memos
// ('ELMD') and the tool's settings dialog ('SETD').
//
// A tool's default record carries the tool's default layer in its header; the other fields of the
// header are the caller's, and the kinds' own defaults come with the kinds. A tool whose variation has
// no defaults of its own takes those of its type. The defaults belong to the running host: opening,
// closing or making a project leaves them. A layer deleted since it was chosen stays the tool's
// default, as it does in the host: the module finds it missing when it checks the layer.
//
// The settings dialog asks the user, who may choose the tool's default layer by name or close the
// dialog; either way the request succeeds. A layer the project does not have is a misstep of the user,
// and the settings stay as they were.

#include "standin/sim/ToolDefaults.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

// The memo's field that holds a pointer block (field 33), counted from 0.
constexpr size_t kPointerBlockField = offsetof(API_ElementMemo, field33) / sizeof(void*);

std::string ToolText(int32_t type, uint32_t variation)
{
    std::string text = "type " + std::to_string(type);
    if (variation != 0)
        text += " variation " + std::to_string(variation);
    return text;
}

}  // namespace

ToolDefaults::ToolDefaults(Host& host) : host_(host) { SetHandlers(host); }

int16_t ToolDefaults::GetLayer(int32_t type, uint32_t variation) const
{
    if (auto own = layers_.find({type, variation}); own != layers_.end())
        return own->second;
    if (auto typeDefaults = layers_.find({type, 0u}); typeDefaults != layers_.end())
        return typeDefaults->second;
    return 1;
}

void ToolDefaults::SetLayer(int32_t type, uint32_t variation, int16_t layer) { layers_[{type, variation}] = layer; }

void ToolDefaults::SetHandlers(Host& host)
{
    host.SetHandler(Family::Element, acapi::kElementGetDefaults, [this, &host](void* par1, void* par2, void*, void*) {
        auto* element = static_cast<API_Element*>(par1);
        auto* memo = static_cast<API_ElementMemo*>(par2);
        if (element == nullptr)
            return acapi::kErrBadParameter;
        API_Elem_Head* head = &element->header;
        host.LogDetail(ToolText(head->typeID, head->variationID));
        if (head->typeID < 1 || head->typeID > 255)
            return acapi::kErrBadParameter;
        head->layer = GetLayer(head->typeID, head->variationID);
        if (memo != nullptr)
            std::memset(memo, 0, sizeof *memo);
        host.LogDetail("layer " + std::to_string(head->layer));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Element, acapi::kElementDisposeMemo, [](void* par1, void*, void*, void*) {
        auto* memo = static_cast<API_ElementMemo*>(par1);
        if (memo == nullptr)
            return acapi::kErrBadParameter;
        // The memo's fields as the array of pointers they are laid out as.
        std::array<void*, sizeof(API_ElementMemo) / sizeof(void*)> fields;
        std::memcpy(fields.data(), memo, sizeof fields);
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] == nullptr)
                continue;
            if (i == kPointerBlockField) {
                auto block = static_cast<GSPtr>(fields[i]);
                BMKillPtr(&block);
            } else {
                auto handle = static_cast<GSHandle>(fields[i]);
                BMKillHandle(&handle);
            }
            fields[i] = nullptr;
        }
        std::memcpy(memo, fields.data(), sizeof fields);
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kOpenToolSettings, [this, &host](void* par1, void*, void*, void*) {
        auto* item = static_cast<const acapi::ToolBoxItem*>(par1);
        if (item == nullptr || item->typeID == 0)
            return acapi::kErrBadParameter;
        // The tool box item's low byte is the element type.
        const int32_t type = item->typeID & 0xFF;
        host.LogDetail(ToolText(type, item->variationID) + ":");
        const standin::ToolSettings answer =
            standin::GetUser().SetToolSettings(standin::ToolSettingsRequest{type, item->variationID});
        if (!answer.layer) {
            host.LogDetail("closed");
            return acapi::kNoError;
        }
        const API_Attribute* layer = host.Attributes().FindByName(acapi::kAttrLayer, *answer.layer);
        if (layer == nullptr) {
            standin::GetUser().Misstep("the settings of the tool of " + ToolText(type, item->variationID) +
                                       " offer no layer \"" + *answer.layer + "\"");
            host.LogDetail("closed");
            return acapi::kNoError;
        }
        SetLayer(type, item->variationID, layer->header.index);
        host.LogDetail("layer " + std::to_string(layer->header.index));
        host.Notice("the default layer of the tool of " + ToolText(type, item->variationID) + " is now " +
                    Attributes::Describe(*layer));
        return acapi::kNoError;
    });
}

}  // namespace sim
