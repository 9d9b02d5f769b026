/*
 * Defines the destructor shared by the opening kinds.
 */
#include "framework/library/OpeningSource.h"

namespace morvaine {

OpeningSource::~OpeningSource() = default;

}  // namespace morvaine
