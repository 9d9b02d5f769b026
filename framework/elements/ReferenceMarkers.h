// The markers by which other views show a section or an elevation: the host's cut-plane marker (type 25)
// for a section and its elevation marker (type 33) for an elevation. Both keep their record and their
// section line in the cut-plane reference they derive from and differ only in their element type.
#pragma once

#include "framework/project/CutPlaneReference.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class SectionReference : public ElementKind<SectionReference, CutPlaneReference> {
public:
    static constexpr uint8_t kType = acapi::kSectionMarkerType;

    // The section marker of a record the host gave.
    using ElementKind::ElementKind;
    // A new marker of the link, not stored yet, with the host's defaults (ApplyDefaults).
    explicit SectionReference(const ElementVuve& link);
    ~SectionReference() override;

    // The record becomes the host's defaults of the marker's type and variation, with a memo (its
    // section line).
    virtual void ApplyDefaults();
};

class ElevationReference : public ElementKind<ElevationReference, CutPlaneReference> {
public:
    static constexpr uint8_t kType = acapi::kElevationMarkerType;

    // The elevation marker of a record the host gave.
    using ElementKind::ElementKind;
    // A new marker of the link, not stored yet, with the host's defaults (ApplyDefaults).
    explicit ElevationReference(const ElementVuve& link);
    ~ElevationReference() override;

    // As the section marker's.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
