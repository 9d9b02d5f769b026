// The 3D window as the host keeps it: its projection, the model it shows with the materials and textures
// of that model, the sight through which the module exports the model, and the 3D components the module
// reads (the databases' 3D data, Components3D.h, and the materials). The requests of host/acapi/Model3D.h
// and of host/acapi/Projection.h, and the project file's "model3D" section.
#pragma once

#include "standin/libs/Modeler.h"
#include "standin/sim/Components3D.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Projection.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

class Host;

class Model3D : public ProjectSection {
public:
    explicit Model3D(Host& host);
    ~Model3D() override;
    Model3D(const Model3D&) = delete;
    Model3D& operator=(const Model3D&) = delete;

    // The 3D window's projection, as 'GP3D' gives it and 'CP3D' sets it.
    const API_3DProjectionInfo& GetProjection() const { return projection_; }
    void SetProjection(const API_3DProjectionInfo& projection) { projection_ = projection; }

    // The materials and textures of the model, element i's material i - 1 of the list; the project file
    // keeps them.
    const std::vector<ModelerAPI::MaterialData>& GetMaterials() const { return materials_; }
    const std::vector<ModelerAPI::TextureData>& GetTextures() const { return textures_; }
    void SetMaterials(std::vector<ModelerAPI::MaterialData> materials) { materials_ = std::move(materials); }
    void SetTextures(std::vector<ModelerAPI::TextureData> textures) { textures_ = std::move(textures); }

    // A test's model, which the 3D window shows in place of the one built from the project until it is
    // taken away (nullopt) or the project closes. The project file does not keep it.
    void SetModel(std::optional<ModelerAPI::ModelData> model) { model_ = std::move(model); }

    // The 3D data of the view databases, from which the floor plan's bodies come.
    Components3D& Components() { return components_; }

    // The model the 3D window shows now: the test's, or one built from the project. Its elements are the
    // floor plan's elements that take up space (those with a box), in the order they were made, each
    // with its Guid and the bodies the floor plan's 3D data give it (Components3D::GetModelBodies); its
    // bounds hold all their boxes (all zero without one); its materials and textures are the project's.
    ModelerAPI::ModelData BuildModel() const;

    // The section "model3D" of the project file: {"projection": {"perspective": true, "camera": [x, y,
    // z], "target": [x, y, z], "distance": ..., "rollAngle": ..., or for a parallel view "tranmat" and
    // "invtranmat" (twelve numbers each), "rest": "<base64>"}, "materials": [{"name": ..., "type": ...,
    // the reflections, "transparency", "shining", the attenuations, the three colours as [r, g, b],
    // "textureIndex", "textureRotation"}], "textures": [{"name": ..., "mirroredX", "mirroredY",
    // "available", "xSize", "ySize", "width", "height", "pixels": "<base64 of RGBA bytes>"}]}. "rest"
    // holds the record's other bytes, left out when they are all zero. A file without the section opens
    // with a new project's projection and no materials or textures.
    const char* GetKey() const override { return "model3D"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    // A new project's 3D window: a parallel view whose transformations are the identity, no materials
    // or textures, no 3D data; the sights handed out of the project before show nothing any more.
    void Clear() override;

    // The projection of a new project.
    static API_3DProjectionInfo NewProjectProjection();

private:
    void SetHandlers(Host& host);
    GSErrCode GetProjectionRequest(API_3DProjectionInfo& record);
    GSErrCode ChangeProjection(const API_3DProjectionInfo& record);
    GSErrCode GetWindowSight(Modeler::SightPtr& sight);
    // A body's component from the current database's 3D data, or a material from the surfaces.
    GSErrCode GetComponent(API_Component3D& component);
    // The sight of the open project's 3D window, made on first use.
    Modeler::SightPtr GetSight();

    Host& host_;
    API_3DProjectionInfo projection_;
    std::vector<ModelerAPI::MaterialData> materials_;
    std::vector<ModelerAPI::TextureData> textures_;
    std::optional<ModelerAPI::ModelData> model_;
    Components3D components_;
    // The sight of the open project, and what its source asks: this area while the project is open.
    // Closing the project lets go of both, so a sight the module still holds shows nothing.
    Modeler::SightPtr sight_;
    std::shared_ptr<const Model3D*> self_;
};

}  // namespace sim
