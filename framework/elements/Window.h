// The host's window (type 4): a joinery placed from a library part of the window type (2) in its owner
// wall.
#pragma once

#include "framework/elements/Joinery.h"
#include "framework/library/ComponentVuve.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Window : public ElementKind<Window, Joinery> {
public:
    static constexpr uint8_t kType = 4;
    // The library part type of windows.
    static constexpr int32_t kPartType = 2;

    // The window of a record, placed from the part of the record's part index, of the window type, in the
    // link's library.
    Window(const API_Element& record, const ElementVuve& link);
    // A new window of the part, not stored yet, with the host's defaults (ApplyDefaults).
    explicit Window(const ComponentVuve& part);
    // A new window of the window tool's defaults, placed from the part they name, its sizes and
    // parameters the part's.
    Window();
    ~Window() override;

    // A part of type 0 is taken as a window part; a part of any other type than the window's changes
    // nothing.
    void SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters) override;

    // ---- The window's own ----
    // The record becomes the host's defaults of the window tool, with a memo, placed from the window's
    // part.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
