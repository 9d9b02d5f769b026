// The tools' default settings as the running host keeps them (they belong to the host, not to the
// project, and outlive every project it opens): the default layer of each tool, the default record the
// module asks for (ACAPI_Element_GetDefaults), the disposal of element memos, and the tool's settings
// dialog ('SETD'), where the user may choose the tool's default layer.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "host/gs/Types.h"

namespace sim {

class Host;

class ToolDefaults {
public:
    explicit ToolDefaults(Host& host);
    ToolDefaults(const ToolDefaults&) = delete;
    ToolDefaults& operator=(const ToolDefaults&) = delete;

    // The default layer of the tool of the element type and variation: the variation's own when it was
    // set, else the type's (variation 0), else layer 1.
    int16_t GetLayer(int32_t type, uint32_t variation = 0) const;
    void SetLayer(int32_t type, uint32_t variation, int16_t layer);

private:
    void SetHandlers(Host& host);

    Host& host_;
    std::map<std::pair<int32_t, uint32_t>, int16_t> layers_;
};

}  // namespace sim
