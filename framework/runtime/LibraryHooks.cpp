/*
 * Keeps one copy of the hook table and sends each call through it. A call checks the library and
 * its own hook only, so a table with one hook set works for that hook while the other call fails.
 */
#include "framework/runtime/LibraryHooks.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"

namespace morvaine {
namespace {

LibraryHooks gHooks;

}  // namespace

void InstallLibraryHooks(const LibraryHooks& hooks) { gHooks = hooks; }

std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library* library)
{
    if (library == nullptr || gHooks.getEmbeddedLibraryFolder == nullptr)
        return nullptr;
    return gHooks.getEmbeddedLibraryFolder(*library);
}

bool RegisterLibraryFile(Library* library, int32_t partType, const DataFile& file, uint32_t creator)
{
    if (library == nullptr || gHooks.registerFile == nullptr)
        return false;
    return gHooks.registerFile(*library, partType, file, creator);
}

}  // namespace morvaine
