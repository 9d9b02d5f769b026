// The host's door (type 5): a joinery placed from a library part of the door type (3) in its owner wall.
#pragma once

#include "framework/elements/Joinery.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Forward.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Door : public ElementKind<Door, Joinery> {
public:
    static constexpr uint8_t kType = 5;
    // The library part type of doors.
    static constexpr int32_t kPartType = 3;

    // The door of a record, placed from the part of the record's part index, of the door type, in the
    // link's library.
    Door(const API_Element& record, const ElementVuve& link);
    // New doors, not stored yet, with the host's defaults (ApplyDefaults): of the part; of the door part
    // of that name in the library (the project's when null).
    explicit Door(const ComponentVuve& part);
    Door(const String& partName, Library* library);
    // A new door of the door tool's defaults, placed from the part they name, its sizes and parameters
    // the part's.
    Door();
    ~Door() override;

    // A part of type 0 is taken as a door part; a part of any other type than the door's changes nothing.
    void SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters) override;

    // ---- The door's own ----
    // The record becomes the host's defaults of the door tool, with a memo, placed from the door's part.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
