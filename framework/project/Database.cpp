/*
 * Defines the virtual destructor out of line, for deletion through the base.
 */
#include "framework/project/Database.h"

namespace morvaine {

Database::~Database() = default;

}  // namespace morvaine
