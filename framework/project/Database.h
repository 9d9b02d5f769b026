// The abstract base of the project's databases: the view databases, the attribute database and the
// library. The project drops every database's cache at the start of each event.
#pragma once

#include "framework/foundation/String.h"

namespace morvaine {

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    virtual ~Database();

    // Forgets what was read from the host, so that it is read again on next use.
    virtual void ClearCache() = 0;
    // The kind's name ("Floor Plan", "Section", "Library" ...).
    virtual String GetTypeName() const = 0;
};

}  // namespace morvaine
