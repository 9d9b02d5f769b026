// What the runtime needs of the project's library, which only the library layer can do: find the
// embedded library folder, register a file there as a library part, and open the file of a part found
// by its name. The add-on registers its interface images and reads its library configuration through
// these. The library layer installs its services; until then the calls answer null and false.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/foundation/Forward.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LibraryServices {
public:
    virtual ~LibraryServices();

    // The library folder the host embeds in the project; null when there is none.
    virtual std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library& library) = 0;
    // Registers the existing file with the host's library as a part of the library-part type, with the
    // creator code; true on success.
    virtual bool RegisterFile(Library& library, int32_t partType, const DataFile& file, uint32_t creator) = 0;
    // The file of the part of that name and library-part type (read and write, never created); null when
    // the library has no such part or the part has no file.
    virtual std::unique_ptr<DataFile> OpenPartFile(Library& library, const String& name, int32_t partType) = 0;
};

// The installed services, or null.
LibraryServices* GetLibraryServices();
// Installs the services (not owned; they must outlive their installation; null: none) and answers the
// services installed before.
LibraryServices* InstallLibraryServices(LibraryServices* services);

// Through the installed services; null or false for a null library or while none are installed.
std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library* library);
bool RegisterLibraryFile(Library* library, int32_t partType, const DataFile& file, uint32_t creator);
std::unique_ptr<DataFile> OpenLibraryPartFile(Library* library, const String& name, int32_t partType);

}  // namespace morvaine
