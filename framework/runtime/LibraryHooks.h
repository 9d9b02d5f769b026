// What the runtime needs of the project's library, which only the library layer can do: find the
// embedded library folder and register a file there as a library part. The add-on registers its
// interface images through these. The library layer installs the hooks; until then the calls answer
// null and false.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/runtime/Forward.h"

namespace morvaine {

class DataFile;
class Directory;

struct LibraryHooks {
    // The library folder the host embeds in the project; null when there is none.
    std::unique_ptr<Directory> (*getEmbeddedLibraryFolder)(Library& library) = nullptr;
    // Registers the existing file with the host's library as a part of the library-part type, with the
    // creator code; true on success.
    bool (*registerFile)(Library& library, int32_t partType, const DataFile& file, uint32_t creator) = nullptr;
};

// Replaces the installed hooks; hooks left null are not installed.
void InstallLibraryHooks(const LibraryHooks& hooks);

// Through the installed hooks; null or false for a null library or a hook not installed.
std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library* library);
bool RegisterLibraryFile(Library* library, int32_t partType, const DataFile& file, uint32_t creator);

}  // namespace morvaine
