/*
 * Clones a label part as its own class; the caller owns the copy.
 */
#include "framework/library/LabelSource.h"

namespace morvaine {

LabelSource::~LabelSource() = default;

LabelSource* LabelSource::Clone() const { return new LabelSource(*this); }

}  // namespace morvaine
