/*
 * Keeps one pointer to the installed services and forwards the three library calls to it, each
 * after checking that both the library and the services are there.
 */
#include "framework/runtime/LibraryServices.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/String.h"

#include <utility>

namespace morvaine {
namespace {

LibraryServices* gServices = nullptr;

}  // namespace

LibraryServices::~LibraryServices() = default;

LibraryServices* GetLibraryServices() { return gServices; }

// The former pointer is handed back so that a caller can put its own services in place for a while
// and then install the former ones again, null included.
LibraryServices* InstallLibraryServices(LibraryServices* services) { return std::exchange(gServices, services); }

std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library* library)
{
    if (library == nullptr || gServices == nullptr)
        return nullptr;
    return gServices->GetEmbeddedLibraryFolder(*library);
}

bool RegisterLibraryFile(Library* library, int32_t partType, const DataFile& file, uint32_t creator)
{
    if (library == nullptr || gServices == nullptr)
        return false;
    return gServices->RegisterFile(*library, partType, file, creator);
}

std::unique_ptr<DataFile> OpenLibraryPartFile(Library* library, const String& name, int32_t partType)
{
    if (library == nullptr || gServices == nullptr)
        return nullptr;
    return gServices->OpenPartFile(*library, name, partType);
}

}  // namespace morvaine
