// The tools' default settings as the running host keeps them (they belong to the host, not to the
// project, and outlive every project it opens): the default layer of each tool, the default record the
// module asks for (ACAPI_Element_GetDefaults) and the settings it gives a tool
// (ACAPI_Element_ChangeDefaults), the disposal of element memos, and the tool's settings dialog
// ('SETD'), where the user may choose the tool's default layer.
#pragma once

#include "standin/sim/ElementMemos.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

union API_Element;
namespace acapi {
struct ToolBoxItem;
}

namespace sim {

class Host;

// Whether the host has a tool that places elements of the type: the model kinds, texts and labels, the
// markers of sections and elevations, the section element and the drafting kinds. Any other number
// names no element the user can place.
bool HasTool(int32_t type);

class ToolDefaults {
public:
    explicit ToolDefaults(Host& host);
    ToolDefaults(const ToolDefaults&) = delete;
    ToolDefaults& operator=(const ToolDefaults&) = delete;

    // The default layer of the tool of the element type and variation: the variation's own when it was
    // set, else the type's (variation 0), else layer 1.
    int16_t GetLayer(int32_t type, uint32_t variation = 0) const;
    void SetLayer(int32_t type, uint32_t variation, int16_t layer);

    // A field of an element record: where it starts in the record (API_Element) and its size in bytes.
    struct Field {
        size_t offset;
        size_t size;
    };
    // The fields of the kind's part of the record of an element type, as a change of defaults takes
    // them (the kinds give theirs as they come); each byte of a part whose fields no kind gave is a
    // field of its own. Fields outside the kind's part are left out. The changes of elements take the
    // kind's fields so too.
    void SetKindFields(int32_t type, std::vector<Field> fields);
    const std::vector<Field>& GetKindFields(int32_t type) const;

    // The tool's default library-part parameters: memo field 7 of its defaults, as the host keeps it
    // (standin/sim/ElementMemos.h); none when no change gave the tool any. Setting them gives the tool
    // settings of its own as a change of defaults does (a variation's first start from its type's).
    const std::vector<uint8_t>* GetParameterField(int32_t type, uint32_t variation) const;
    void SetParameterField(int32_t type, uint32_t variation, std::vector<uint8_t> bytes);

private:
    // What changes gave a tool beside its layer: the bytes of a record, those taken marked, and the
    // memo parts of the last change that gave a memo.
    struct Settings {
        std::vector<uint8_t> record;
        std::vector<bool> taken;
        std::optional<MemoParts> memo;
    };

    void SetHandlers(Host& host);
    GSErrCode GetDefaults(API_Element& element, API_ElementMemo* memo);
    GSErrCode ChangeDefaults(const API_Element& element, const API_ElementMemo* memo, const API_Element& mask);
    GSErrCode DisposeElementMemo(API_ElementMemo& memo) const;
    GSErrCode OpenToolSettings(const acapi::ToolBoxItem& item);
    // The settings of the tool: the variation's own, else its type's; null when no change gave any.
    const Settings* FindSettings(int32_t type, uint32_t variation) const;
    // The tool's own settings, made from its type's when the variation has none yet.
    Settings& OwnSettings(int32_t type, uint32_t variation);
    // The fields of the record a change may take for an element type.
    std::vector<Field> FieldsOf(int32_t type) const;

    Host& host_;
    std::map<std::pair<int32_t, uint32_t>, int16_t> layers_;
    std::map<std::pair<int32_t, uint32_t>, Settings> settings_;
    std::map<int32_t, std::vector<Field>> kindFields_;
};

}  // namespace sim
