/*
 * Defines the out-of-line destructor through which an owned PresetRecord clone is destroyed.
 */
#include "framework/presets/PresetRecord.h"

namespace morvaine {

PresetRecord::~PresetRecord() = default;

}  // namespace morvaine
