/*
 * Sets up new section and elevation markers: each constructor binds the marker to its link first
 * and then fills the record with defaults, since the defaults depend on the marker's type and
 * variation.
 */
#include "framework/elements/ReferenceMarkers.h"

#include "framework/elements/KindRecord.h"

namespace morvaine {

// ---- Section markers ----------------------------------------------------------------------------------------

SectionReference::SectionReference(const ElementVuve& link) : ElementKind(link) { ApplyDefaults(); }

SectionReference::~SectionReference() = default;

// True asks for a record with a memo, which carries the section line.
void SectionReference::ApplyDefaults() { TakeDefaults(true); }

// ---- Elevation markers --------------------------------------------------------------------------------------

ElevationReference::ElevationReference(const ElementVuve& link) : ElementKind(link) { ApplyDefaults(); }

ElevationReference::~ElevationReference() = default;

void ElevationReference::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
