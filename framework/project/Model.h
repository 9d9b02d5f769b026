// The 3D window: the project's one 3D database. It shows the floor plan's elements, so element
// operations work in the floor plan. Beside them it gives the 3D model the host builds for the window
// (its element count, its bounds, its elements' bodies and the surfaces of its materials) and the
// window's projection. It lives as long as the project.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/project/Finish.h"
#include "framework/project/FinishLookup.h"
#include "framework/project/ModelProxy.h"
#include "framework/runtime/AttributeIndex.h"
#include "host/gs/Types.h"
#include "host/modeler/Sight.h"

#include <cstdint>
#include <memory>

namespace ModelerAPI {
class Model;
}

namespace morvaine {

class Cube;
class Projection;

class Model : public Drawing, public FinishLookup {
public:
    // The 3D window has the null database Guid.
    explicit Model(Project* project, const Guid& databaseGuid = Guid());
    ~Model() override;

    // Drawing's, and the host model goes; the window's sight stays, so the next use exports the model
    // again without bringing the window to the front.
    void ClearCache() override;
    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    // The project's floor plan.
    Drawing* GetElementDatabase() override;

    // ---- The host's 3D model of the window ----
    // The model, exported on first use after each ClearCache from the window's sight: the sight is
    // taken once, after the window was brought to the front, and kept. A sight that exports nothing any
    // more (its project was closed) is dropped and taken afresh. Null when there is no sight or the export
    // fails. Valid until the next ClearCache.
    const ModelerAPI::Model* GetHostModel();
    // The model's number of elements; 0 without a model.
    int32_t GetElementCount();
    // A new box of the model's bounds; null without a model.
    std::unique_ptr<Cube> GetBounds();
    // A new 3D form of the model's element of the index (from 0), with a link that names no proxy; null
    // without a model.
    std::unique_ptr<Element3D> GetElement3D(int32_t index);

    // ---- Walking the model's elements ----
    // The container of the walks, made on first use; it lives as long as the model.
    const ModelProxy* GetModelProxy();
    // A walk forward from the model's first element, and one backward from its last, each element a new
    // Element3D whose link names the proxy; at their end at once without a model or without elements.
    // The elements must not outlive the next ClearCache.
    Element3DIterator BeginElements3D(const Filter& filter);
    Element3DReverseIterator RBeginElements3D(const Filter& filter);

    // The project's surface of the index (the host's material component of the index); a default
    // surface when the host has none.
    Finish GetFinish(AttributeIndex index) override;
    // The surface of the model's material of the index, with the model's texture when the material has
    // one. Without a model, for an index outside the model's materials, or for a material whose texture
    // the model lacks: the surface attribute of the same index.
    Finish GetFinish(int32_t materialIndex) override;

    // ---- The window's projection ----
    // A new projection of the window ('GP3D'): a camera view or a parallel one, as the host's record
    // says; null when the host refuses.
    std::shared_ptr<Projection> GetProjection();
    // Sends the projection to the host ('CP3D'); answers the host's error code.
    GSErrCode SetProjection(const Projection& projection);

private:
    // Takes the window's sight, bringing the window to the front first; false when either fails.
    bool TakeSight();
    // Exports the sight's model as the host model; false (no model) when the export fails.
    bool ExportModel();

    // The model's element of the index for a walk; null without a model or outside its elements.
    Element3D* MakeWalkStart(int32_t index);

    std::unique_ptr<ModelerAPI::Model> hostModel_;
    Modeler::SightPtr sight_;
    std::unique_ptr<ModelProxy> proxy_;
};

}  // namespace morvaine
