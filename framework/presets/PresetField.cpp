/*
 * Defines the out-of-line virtual destructor that lets derived fields be deleted through
 * PresetField.
 */
#include "framework/presets/PresetField.h"

namespace morvaine {

PresetField::~PresetField() = default;

}  // namespace morvaine
