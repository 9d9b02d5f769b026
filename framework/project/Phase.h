// The renovation phase an element's header carries: an attribute of type 0, named from the framework's
// texts and never valid as an attribute.
#pragma once

#include "framework/project/Attribute.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class Phase : public Attribute {
public:
    static constexpr uint8_t kTypeCode = 0;

    // Index 0: no phase.
    Phase();
    // The phase of the link's index (an element header's renovation status).
    explicit Phase(const AttributeVuve& link);
    Phase(const Phase& other) = default;
    Phase& operator=(const Phase& other) = default;
    ~Phase() override;

    // The three phases: 1, 3 and 2.
    static Phase Existing();
    static Phase Demolished();
    static Phase Proposed();

    Attribute* Clone() const override;
    uint8_t GetType() const override { return kTypeCode; }
    // "Existing" (1), "Demolished" (3) or "Proposed" (2), read from the framework's texts each time;
    // empty for any other index.
    String GetName() override;
    // A phase's name is not its own to change: nothing.
    void SetName(const String& name) override;
    // Phases are not stored as attributes: null.
    std::unique_ptr<API_Attribute> CreateHostRecord() override;
    AttributeDefinition CreateHostDefinition() override;
    API_Attr_Head& GetRecord() override { return head_; }

private:
    explicit Phase(int16_t index);

    API_Attr_Head head_{};
};

}  // namespace morvaine
