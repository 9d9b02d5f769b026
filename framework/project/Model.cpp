/*
 * Answers for the 3D window from what the host exports for it. A sight of the window goes into
 * sight_, and the model exported from it into hostModel_. Counts, bounds, elements and material
 * surfaces ask GetHostModel, which runs both steps as needed, so even a plain count can bring the
 * window to the front. Walks start here and go on through the proxy their links name. Attribute
 * surfaces and the projection come straight from the host and need no model.
 */
#include "framework/project/Model.h"

#include "framework/project/Element3D.h"
#include "framework/project/Project.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/OrthogonalProjection.h"
#include "framework/geometry/PerspectiveProjection.h"
#include "framework/geometry/Projection.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/acapi/Projection.h"
#include "host/modeler/Material.h"
#include "host/modeler/Model.h"
#include "host/modeler/Texture.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace morvaine {

Model::Model(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

// Defaulted here, where ModelerAPI::Model is a complete type: the header only declares it, and
// hostModel_ has to delete it.
Model::~Model() = default;

void Model::ClearCache()
{
    Drawing::ClearCache();
    // The proxy stays: it holds no host model, only a pointer to this Model, and asks for the host
    // model again at each step.
    hostModel_.reset();
}

String Model::GetTypeName() const { return "3D Window"; }

uint32_t Model::GetDatabaseType() const { return DatabaseKey::kModel3D; }

int32_t Model::GetNavigatorItemType() const { return 6; }

Drawing* Model::GetElementDatabase() { return GetProject() != nullptr ? GetProject()->GetPlanDrawing() : nullptr; }

// ---- The host model ---------------------------------------------------------------------------------

const ModelerAPI::Model* Model::GetHostModel()
{
    if (hostModel_ != nullptr)
        return hostModel_.get();
    if (sight_ != nullptr && ExportModel())
        return hostModel_.get();
    // No sight yet, or one of a project closed since, which has nothing left to export: without taking
    // a new one the window would stay without a model for as long as the module runs.
    sight_.reset();
    if (!TakeSight() || !ExportModel()) {
        // Left in place, a sight that has just failed would cost the next call another failing
        // export before it took a new one.
        sight_.reset();
        return nullptr;
    }
    return hostModel_.get();
}

bool Model::TakeSight()
{
    Project* project = GetProject();
    // Must come before the sight is asked for, since the host answers for whichever 3D window is
    // current.
    if (project == nullptr || !project->ChangeWindow(this))
        return false;
    Modeler::SightPtr sight;
    if (ACAPI_3D_GetCurrentWindowSight(&sight) != acapi::kNoError || sight == nullptr)
        return false;
    sight_ = std::move(sight);
    return true;
}

bool Model::ExportModel()
{
    auto model = std::make_unique<ModelerAPI::Model>();
    if (EXPGetModel(sight_, model.get()) != acapi::kNoError)
        return false;
    // Set only after a successful export, so a non-null hostModel_ is a finished model;
    // GetHostModel's first test relies on that.
    hostModel_ = std::move(model);
    return true;
}

int32_t Model::GetElementCount()
{
    const ModelerAPI::Model* model = GetHostModel();
    return model != nullptr ? model->GetElementCount() : 0;
}

std::unique_ptr<Cube> Model::GetBounds()
{
    const ModelerAPI::Model* model = GetHostModel();
    return model != nullptr ? std::make_unique<Cube>(model->GetBounds()) : nullptr;
}

std::unique_ptr<Element3D> Model::GetElement3D(int32_t index)
{
    const ModelerAPI::Model* model = GetHostModel();
    // Stops a negative index before the cast, which would turn -1 into 4294967295.
    if (model == nullptr || index < 0)
        return nullptr;
    return std::make_unique<Element3D>(Element3DVuve(static_cast<uint32_t>(index)), *model);
}

// ---- Walking the elements ---------------------------------------------------------------------------

const ModelProxy* Model::GetModelProxy()
{
    if (proxy_ == nullptr)
        proxy_ = std::make_unique<ModelProxy>(this);
    return proxy_.get();
}

Element3D* Model::MakeWalkStart(int32_t index)
{
    const ModelProxy* proxy = GetModelProxy();
    const ModelerAPI::Model* model = GetHostModel();
    if (model == nullptr || index < 0 || index >= model->GetElementCount())
        return nullptr;
    // The proxy in the link is what the iterators take as their container, so the walk can go on
    // from this element.
    return new Element3D(Element3DVuve(static_cast<uint32_t>(index), proxy), *model);
}

Element3DIterator Model::BeginElements3D(const Filter& filter) { return Element3DIterator(MakeWalkStart(0), filter); }

Element3DReverseIterator Model::RBeginElements3D(const Filter& filter)
{
    // Of 5 elements the walk starts at index 4; with none, or no model, the index is -1 and
    // MakeWalkStart gives null.
    return Element3DReverseIterator(MakeWalkStart(GetElementCount() - 1), filter);
}

// ---- Surfaces ---------------------------------------------------------------------------------------

Finish Model::GetFinish(AttributeIndex index)
{
    API_Component3D component{};
    component.header.typeID = acapi::kComponent3DMaterial;
    component.header.index = index.GetIndex();
    if (ACAPI_3D_GetComponent(&component) != acapi::kNoError)
        return Finish();
    // The surface takes over the texture file's location the host made for the record.
    return Finish(component.material.mater);
}

Finish Model::GetFinish(int32_t materialIndex)
{
    const ModelerAPI::Model* model = GetHostModel();
    // Materials count from 1 here, while elements count from 0.
    if (model != nullptr && materialIndex >= 1 && materialIndex <= model->GetMaterialCount()) {
        ModelerAPI::Material material;
        model->GetMaterial(materialIndex, &material);
        const int32_t textureIndex = material.GetTextureIndex();
        if (textureIndex == 0)
            return Finish(material);
        // A texture index that is negative or above the count falls through to the attribute
        // lookup below, so the material is not returned without its texture.
        if (textureIndex > 0 && textureIndex <= model->GetTextureCount()) {
            ModelerAPI::Texture texture;
            model->GetTexture(textureIndex, &texture);
            return Finish(material, &texture);
        }
    }
    // An index no attribute index can hold would name another surface once cut to 16 bits.
    if (materialIndex > std::numeric_limits<int16_t>::max() || materialIndex < std::numeric_limits<int16_t>::min())
        return Finish();
    // In a model of 12 materials, index 20 gets here and is looked up as attribute 20; 40000 has
    // already returned a default surface, as 16 bits would make it -25536.
    return GetFinish(AttributeIndex(static_cast<int16_t>(materialIndex)));
}

// ---- The projection ---------------------------------------------------------------------------------

std::shared_ptr<Projection> Model::GetProjection()
{
    API_3DProjectionInfo record{};
    if (ACAPI_Environment(acapi::kGet3DProjection, &record) != acapi::kNoError)
        return nullptr;
    // The flag tells which member of the union the host filled; the other must not be read.
    if (record.isPersp)
        return std::make_shared<PerspectiveProjection>(record.u.persp);
    return std::make_shared<OrthogonalProjection>(record.u.axono);
}

GSErrCode Model::SetProjection(const Projection& projection)
{
    API_3DProjectionInfo record{};
    projection.GetHostProjection(record);
    return ACAPI_Environment(acapi::kChange3DProjection, &record);
}

}  // namespace morvaine
