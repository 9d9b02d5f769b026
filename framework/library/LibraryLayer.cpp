/*
 * Connects the library layer to the layers below it by handing them functions and one services
 * object, so that they can reach the Library without including it. The services object keeps no
 * state of its own: each call works on the library passed in. InstallLibraryLayer does the
 * registering, and the factories and steps it hands over run later, when the lower layers call
 * them.
 */
#include "framework/library/LibraryLayer.h"

#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentSourceCreators.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/ParameterKinds.h"
#include "framework/library/ZoneCategory.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/Project.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/LibraryServices.h"

#include <memory>

namespace morvaine {
namespace {

class ProjectLibraryServices : public LibraryServices {
public:
    std::unique_ptr<Directory> GetEmbeddedLibraryFolder(Library& library) override
    {
        return library.GetEmbeddedLibraryFolder();
    }

    bool RegisterFile(Library& library, int32_t partType, const DataFile& file, uint32_t creator) override
    {
        // The source made for the new part is destroyed here; only whether there was one is
        // answered.
        return library.RegisterFile(partType, file, creator) != nullptr;
    }

    std::unique_ptr<DataFile> OpenPartFile(Library& library, const String& name, int32_t partType) override
    {
        ComponentVuve link(name, partType, &library);
        if (!link.IsValid())
            return nullptr;
        // A valid link may still yield no source, so null is tested before the file is opened.
        std::unique_ptr<ComponentSource> source = library.GetSource(link);
        return source != nullptr ? source->OpenFile() : nullptr;
    }
};

// The project's library: the Library is the database the project owns.
ProjectLibrary MakeProjectLibrary(Project&)
{
    auto library = std::make_unique<Library>();
    ProjectLibrary made;
    // The plain pointer is taken before the move, which leaves the local owner null; both members
    // then name the same object, and database owns it.
    made.library = library.get();
    made.database = std::move(library);
    return made;
}

}  // namespace

void InstallLibraryLayer()
{
    InstallLibraryFactory(&MakeProjectLibrary);
    // Static, because its address is kept beyond this call.
    static ProjectLibraryServices services;
    InstallLibraryServices(&services);
    InstallFrameworkSteps(&RegisterComponentSourceCreators, &ClearComponentSourceCreators);
    InstallLibraryParameterFactory(&CreateParameterOfType);
    InstallZoneCategoryCreator(&ZoneCategory::Create);
}

}  // namespace morvaine
