#include "framework/project/ProjectLayer.h"

#include "framework/project/AttributeCreators.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Model.h"
#include "framework/project/Project.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/ModelBounds.h"
#include "framework/foundation/Units.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"

#include <memory>

namespace morvaine {
namespace {

ProjectServices* MakeProject() { return new Project; }

// The host has a project open.
bool ProjectIsOpen() { return HostEnvironment::Get().HasProjectInfo(); }

// The element the running notification tells of, as an element of the current database, with its memo
// parts read at once when asked for.
Element* MakeParentElement(const DatabaseEvent& /*event*/, bool withMemo)
{
    API_Element record;
    ElementMemoPtr memo(withMemo ? new API_ElementMemo{} : nullptr);
    if (ACAPI_Notify_GetParentElement(&record, memo.get(), acapi::kMemoEveryPart) != acapi::kNoError)
        return nullptr;
    const ElementVuve link(record.header, HostEnvironment::Get().GetProject().GetCurrentDatabase());
    std::unique_ptr<MemoStore> store;
    if (memo != nullptr)
        store = std::make_unique<ElementMemoStore>(std::move(memo));
    return Drawing::CreateElementObject(record, link, store != nullptr ? &store : nullptr).release();
}

// The bounds of the project's 3D window's model, which a parallel view stands in front of.
std::unique_ptr<Cube> ProjectModelBounds()
{
    auto* project = dynamic_cast<Project*>(&HostEnvironment::Get().GetProject());
    Model* model = project != nullptr ? project->GetModel() : nullptr;
    return model != nullptr ? model->GetBounds() : nullptr;
}

}  // namespace

void InstallProjectLayer()
{
    InstallProjectFactory(&MakeProject);
    InstallProjectExistsHook(&ProjectIsOpen);
    InstallParentElementCreator(&MakeParentElement);
    InstallModelBoundsHook(&ProjectModelBounds);
    // Started in this order and stopped the other way round, so that the element creators go first.
    InstallFrameworkSteps(&RegisterBuiltInAttributeCreators, &ReleaseAttributeCreators);
    InstallFrameworkSteps(&RegisterBuiltInElementCreators, &ReleaseElementCreators);
}

}  // namespace morvaine
