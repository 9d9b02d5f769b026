/*
 * Defines how a macro part is destroyed and copied.
 */
#include "framework/library/MacroSource.h"

namespace morvaine {

MacroSource::~MacroSource() = default;

MacroSource* MacroSource::Clone() const { return new MacroSource(*this); }

}  // namespace morvaine
