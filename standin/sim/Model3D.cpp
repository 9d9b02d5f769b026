// The 3D window: its projection ('GP3D', 'CP3D'), its sight (ACAPI_3D_GetCurrentWindowSight), the 3D
// components (ACAPI_3D_GetComponent: the materials here, the databases' 3D data in Components3D.cpp) and
// the project file's "model3D" section.
//
// The host's rules: each project keeps one projection, the whole record as the module last set it; a
// new project has a parallel view whose transformations are the identity. The host gives the sight of
// the 3D window only while that window is in front; a sight shows the model as it is when the model is
// exported, so an export after an edit shows the edit, and once its project is closed a sight shows
// nothing. The model holds the floor plan's elements that take up space (a test may give a model of its
// own instead); its materials and textures are the project's, which the project file keeps. A material
// component is the surface attribute of that index, its texture's file a new location the module
// deletes. Every request needs an open project. Each projection the module sets is told in the host's
// notices.

#include "standin/sim/Model3D.h"

#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using Json = nlohmann::json;

// ---- The projection record in the project file -------------------------------------------------------

// The fields of the projection record the file keeps by name; every other byte goes to its "rest".
struct ProjectionField {
    const char* key;
    // Counted in bytes from the start of the whole record, not from the union inside it.
    size_t offset;
    size_t doubles;  // how many doubles follow one another from the offset
};

// The start of the union u. The perspective and the parallel parameters both begin there, so both
// tables below add their offsets to it.
constexpr size_t kPerspective = offsetof(API_3DProjectionInfo, u);

// Picks the table for the kind of view, since the two kinds lay different fields over the same
// bytes. Saving and loading both walk this table, so a field added here is handled by both. Each
// table is built once, on first use.
const std::vector<ProjectionField>& ProjectionFields(bool perspective)
{
    static const std::vector<ProjectionField> camera = {
        {"camera", kPerspective + offsetof(API_PerspPars, pos), 2},
        {"cameraZ", kPerspective + offsetof(API_PerspPars, cameraZ), 1},
        {"target", kPerspective + offsetof(API_PerspPars, target), 2},
        {"targetZ", kPerspective + offsetof(API_PerspPars, targetZ), 1},
        {"distance", kPerspective + offsetof(API_PerspPars, distance), 1},
        {"rollAngle", kPerspective + offsetof(API_PerspPars, rollAngle), 1},
    };
    // Each transformation is 3 rows of 4 numbers, hence 12 doubles. That is also the largest count
    // in either table, and the buffer in ProjectionToJson is sized by it.
    static const std::vector<ProjectionField> parallel = {
        {"tranmat", kPerspective + offsetof(API_AxonoPars, tranmat), 12},
        {"invtranmat", kPerspective + offsetof(API_AxonoPars, invtranmat), 12},
    };
    return perspective ? camera : parallel;
}

Json ProjectionToJson(const API_3DProjectionInfo& record)
{
    // The work is done on a copy of the bytes: each field saved by name is blanked in it, and
    // whatever is still not zero at the end goes to "rest". So bytes no field names survive a save
    // and a load.
    uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    Json json = {{"perspective", record.isPersp}};
    // Blanked as already saved under "perspective"; left in place, it would make every perspective
    // view write a "rest".
    bytes[offsetof(API_3DProjectionInfo, isPersp)] = 0;
    for (const ProjectionField& field : ProjectionFields(record.isPersp)) {
        // Must hold the largest count in ProjectionFields, now 12; a longer field needs a larger
        // buffer.
        double values[12];
        std::memcpy(values, bytes + field.offset, field.doubles * sizeof(double));
        std::memset(bytes + field.offset, 0, field.doubles * sizeof(double));
        // A lone number is written as a plain value and several as an array; ProjectionFromJson
        // tells the two apart by the same count.
        json[field.key] = field.doubles == 1 ? Json(values[0]) : Json(std::vector<double>(values, values + field.doubles));
    }
    // Trailing zeros are dropped, as loading starts from a zeroed record. If the last byte that is
    // not zero stands at offset 9, ten bytes are written; if all are zero, there is no "rest".
    size_t length = sizeof bytes;
    while (length > 0 && bytes[length - 1] == 0)
        --length;
    if (length > 0)
        json["rest"] = Base64(std::vector<uint8_t>(bytes, bytes + length));
    return json;
}

// Undoes ProjectionToJson. "rest" has to go in first, because it holds zeros where the named
// fields belong and would wipe them out if it were copied after them.
API_3DProjectionInfo ProjectionFromJson(const Json& json)
{
    uint8_t bytes[sizeof(API_3DProjectionInfo)] = {};
    if (json.contains("rest")) {
        const std::vector<uint8_t> rest = FromBase64(json.at("rest").get<std::string>());
        // A shorter "rest" is normal, its trailing zeros having been cut; a longer one would run
        // past the buffer.
        if (rest.size() > sizeof bytes)
            throw std::runtime_error("a projection record longer than the host's");
        std::memcpy(bytes, rest.data(), rest.size());
    }
    const bool perspective = json.at("perspective").get<bool>();
    for (const ProjectionField& field : ProjectionFields(perspective)) {
        // A field the file leaves out keeps what "rest" put there, or zero.
        if (!json.contains(field.key))
            continue;
        const Json& value = json.at(field.key);
        std::vector<double> values;
        if (field.doubles == 1)
            values.push_back(value.get<double>());
        else
            values = value.get<std::vector<double>>();
        // The copy below takes exactly field.doubles numbers, so a shorter list would be read past
        // its end and a longer one silently cut.
        if (values.size() != field.doubles)
            throw std::runtime_error(std::string("the projection's \"") + field.key + "\" has the wrong count of numbers");
        std::memcpy(bytes + field.offset, values.data(), field.doubles * sizeof(double));
    }
    API_3DProjectionInfo record;
    std::memcpy(&record, bytes, sizeof record);
    // Set last, from the named value, because saving blanked this flag in the bytes.
    record.isPersp = perspective;
    return record;
}

// ---- The model's materials and textures in the project file -------------------------------------------

Json ColourToJson(const ModelerAPI::Color& colour) { return Json::array({colour.red, colour.green, colour.blue}); }

ModelerAPI::Color ColourFromJson(const Json& json)
{
    // Both checks come before the indexing, which on a const Json does not test its range.
    if (!json.is_array() || json.size() != 3)
        throw std::runtime_error("a colour that is no three components");
    return ModelerAPI::Color{json[0].get<double>(), json[1].get<double>(), json[2].get<double>()};
}

std::string Utf8Of(const GS::UniString& text) { return text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8); }

// MaterialFromJson reads these same keys and takes a default for one it misses, so a key renamed
// on one side only would lose its value without an error.
Json MaterialToJson(const ModelerAPI::MaterialData& material)
{
    return {{"name", Utf8Of(material.name)},
            {"type", material.type},
            {"ambient", material.ambientReflection},
            {"diffuse", material.diffuseReflection},
            {"specular", material.specularReflection},
            {"transparency", material.transparency},
            {"shining", material.shining},
            {"transparencyAttenuation", material.transparencyAttenuation},
            {"emissionAttenuation", material.emissionAttenuation},
            {"surfaceColour", ColourToJson(material.surfaceColor)},
            {"specularColour", ColourToJson(material.specularColor)},
            {"emissionColour", ColourToJson(material.emissionColor)},
            {"textureIndex", material.textureIndex},
            {"textureRotation", material.textureRotationAngle}};
}

// Every key is optional: a missing number becomes 0, a missing name an empty text, and a missing
// colour stays as MaterialData sets it up.
ModelerAPI::MaterialData MaterialFromJson(const Json& json)
{
    ModelerAPI::MaterialData material;
    material.name = GS::UniString(json.value("name", std::string()).c_str(), GS::kCharCodeUTF8);
    material.type = json.value("type", int32_t{0});
    material.ambientReflection = json.value("ambient", 0.0);
    material.diffuseReflection = json.value("diffuse", 0.0);
    material.specularReflection = json.value("specular", 0.0);
    material.transparency = json.value("transparency", 0.0);
    material.shining = json.value("shining", 0.0);
    material.transparencyAttenuation = json.value("transparencyAttenuation", 0.0);
    material.emissionAttenuation = json.value("emissionAttenuation", 0.0);
    if (json.contains("surfaceColour"))
        material.surfaceColor = ColourFromJson(json.at("surfaceColour"));
    if (json.contains("specularColour"))
        material.specularColor = ColourFromJson(json.at("specularColour"));
    if (json.contains("emissionColour"))
        material.emissionColor = ColourFromJson(json.at("emissionColour"));
    material.textureIndex = json.value("textureIndex", int32_t{0});
    material.textureRotationAngle = json.value("textureRotation", 0.0);
    return material;
}

Json TextureToJson(const ModelerAPI::TextureData& texture)
{
    // The pixels are saved as their bytes in memory, so the file depends on the layout of Pixel.
    std::vector<uint8_t> pixels(texture.pixels.size() * sizeof(ModelerAPI::Texture::Pixel));
    // An empty vector may give a null pointer, which memcpy must not be handed even for zero
    // bytes.
    if (!pixels.empty())
        std::memcpy(pixels.data(), texture.pixels.data(), pixels.size());
    return {{"name", Utf8Of(texture.name)},
            {"mirroredX", texture.mirroredInX},
            {"mirroredY", texture.mirroredInY},
            {"available", texture.available},
            {"xSize", texture.xSize},
            {"ySize", texture.ySize},
            {"width", texture.pixelMapXSize},
            {"height", texture.pixelMapYSize},
            {"pixels", Base64(pixels)}};
}

ModelerAPI::TextureData TextureFromJson(const Json& json)
{
    ModelerAPI::TextureData texture;
    texture.name = GS::UniString(json.value("name", std::string()).c_str(), GS::kCharCodeUTF8);
    texture.mirroredInX = json.value("mirroredX", false);
    texture.mirroredInY = json.value("mirroredY", false);
    texture.available = json.value("available", false);
    texture.xSize = json.value("xSize", 0.0);
    texture.ySize = json.value("ySize", 0.0);
    texture.pixelMapXSize = json.value("width", int32_t{0});
    texture.pixelMapYSize = json.value("height", int32_t{0});
    const std::vector<uint8_t> pixels = FromBase64(json.value("pixels", std::string()));
    // A remainder would be dropped by the division below, and the copy of pixels.size() bytes
    // would then run past the resized vector.
    if (pixels.size() % sizeof(ModelerAPI::Texture::Pixel) != 0)
        throw std::runtime_error("a texture's pixels that are not whole pixels");
    texture.pixels.resize(pixels.size() / sizeof(ModelerAPI::Texture::Pixel));
    if (!pixels.empty())
        std::memcpy(texture.pixels.data(), pixels.data(), pixels.size());
    return texture;
}

// "perspective from (1, 2, 3) to (4, 5, 6)" or "parallel".
std::string ProjectionText(const API_3DProjectionInfo& record)
{
    // The camera part of the union means something only in a perspective view, so the flag is
    // tested before it is read.
    if (!record.isPersp)
        return "parallel";
    const API_PerspPars& camera = record.u.persp;
    char text[160];
    // %g keeps six significant digits, so 1234567 shows as 1.23457e+06. The rounding touches only
    // the text for logs and notices, not the stored record.
    std::snprintf(text, sizeof text, "perspective from (%g, %g, %g) to (%g, %g, %g)", camera.pos.x, camera.pos.y,
                  camera.cameraZ, camera.target.x, camera.target.y, camera.targetZ);
    return text;
}

}  // namespace

// The projection starts out as a new project's, so it is a valid record even before a project is
// loaded.
Model3D::Model3D(Host& host) : host_(host), projection_(NewProjectProjection()), components_(host)
{
    SetHandlers(host);
}

// Destroying self_ ends the link that the sights given out hold weakly, so a sight that outlives
// this object shows nothing instead of reaching into it.
Model3D::~Model3D() = default;

API_3DProjectionInfo Model3D::NewProjectProjection()
{
    API_3DProjectionInfo record{};
    record.isPersp = false;
    // The step row * 4 + row gives 0, 5 and 10, the diagonal of a matrix of 3 rows by 4 columns.
    // The fourth column, at 3, 7 and 11, stays zero. The identity is its own inverse, so both
    // transformations get the same numbers.
    for (API_Tranmat* transformation : {&record.u.axono.tranmat, &record.u.axono.invtranmat})
        for (int row = 0; row < 3; ++row)
            transformation->tmx[row * 4 + row] = 1.0;
    return record;
}

ModelerAPI::ModelData Model3D::BuildModel() const
{
    // A model given from outside replaces the built one entirely: elements, bounds, materials and
    // textures are all taken from it.
    if (model_)
        return *model_;
    ModelerAPI::ModelData model;
    // The bounds begin as the first box and not as zeros, which would pull the origin in: a single
    // box from 5 to 8 would come out as 0 to 8.
    bool first = true;
    for (const Element* element : host_.Elements().GetIn(GS::Guid())) {
        // An element without a box takes up no space, so it adds neither an entry nor anything to
        // the bounds.
        if (!element->box)
            continue;
        ModelerAPI::ElementData data;
        data.guid.ConvertFromString(element->guid.c_str());
        data.bodies = components_.GetModelBodies(data.guid);
        model.elements.push_back(std::move(data));
        const API_Box3D& box = *element->box;
        ModelerAPI::Bounds& bounds = model.bounds;
        if (first) {
            // The order follows the fields of Bounds, both minima and both maxima of x and y
            // before those of z, and not the order of the comparisons below.
            bounds = ModelerAPI::Bounds{box.xMin, box.yMin, box.xMax, box.yMax, box.zMin, box.zMax};
            first = false;
            continue;
        }
        bounds.xMin = std::min(bounds.xMin, box.xMin);
        bounds.yMin = std::min(bounds.yMin, box.yMin);
        bounds.zMin = std::min(bounds.zMin, box.zMin);
        bounds.xMax = std::max(bounds.xMax, box.xMax);
        bounds.yMax = std::max(bounds.yMax, box.yMax);
        bounds.zMax = std::max(bounds.zMax, box.zMax);
    }
    // Copied, so a model already handed out does not change when the project's materials do.
    model.materials = materials_;
    model.textures = textures_;
    return model;
}

// Makes the sight on first need and gives the same one to every caller until Clear drops it.
Modeler::SightPtr Model3D::GetSight()
{
    if (sight_ == nullptr) {
        // self_ is a sign of life: a shared pointer that owns only a pointer to this object, not
        // the object itself. The sight keeps a weak pointer to it, so resetting self_ cuts off
        // every sight given out, whoever still holds one.
        self_ = std::make_shared<const Model3D*>(this);
        std::weak_ptr<const Model3D*> area = self_;
        sight_ = std::make_shared<Modeler::Sight>([area]() -> std::shared_ptr<const ModelerAPI::ModelData> {
            const std::shared_ptr<const Model3D*> open = area.lock();
            if (open == nullptr)
                return nullptr;
            // Built afresh on each call, which is why an export after an edit shows the edit.
            return std::make_shared<const ModelerAPI::ModelData>((*open)->BuildModel());
        });
    }
    return sight_;
}

void Model3D::SetHandlers(Host& host)
{
    host.On(Family::Environment, acapi::kGet3DProjection, *this, &Model3D::GetProjectionRequest);
    host.On(Family::Environment, acapi::kChange3DProjection, *this, &Model3D::ChangeProjection);
    host.On(Family::Element, acapi::kGetCurrentWindowSight, *this, &Model3D::GetWindowSight);
    host.On(Family::Element, acapi::kGet3DComponent, *this, &Model3D::GetComponent);
}

GSErrCode Model3D::GetProjectionRequest(API_3DProjectionInfo& record)
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    // Reached only with a project open; otherwise the caller's record is left as it was.
    record = projection_;
    host_.LogDetail(ProjectionText(projection_));
    return acapi::kNoError;
}

GSErrCode Model3D::ChangeProjection(const API_3DProjectionInfo& record)
{
    // Logged before the check, so a refused request shows in the log as well, while the notice
    // below tells only of projections really set.
    host_.LogDetail(ProjectionText(record));
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    // The whole record is taken over unchecked, bytes without a named field included, so that
    // reading it back gives the module what it set.
    projection_ = record;
    host_.Notice("3D window's projection set: " + ProjectionText(projection_));
    return acapi::kNoError;
}

GSErrCode Model3D::GetWindowSight(Modeler::SightPtr& sight)
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    // The project is tested first, so a closed project answers kErrNoProject whatever window is in
    // front. In both refusals the caller's sight is left untouched.
    if (host_.Databases().GetFront().type != acapi::kDatabase3D) {
        host_.LogDetail("the 3D window is not in front");
        return acapi::kErrGeneral;
    }
    sight = GetSight();
    return acapi::kNoError;
}

GSErrCode Model3D::GetComponent(API_Component3D& component)
{
    // Type and index are read out first, since the same record carries the request in and the
    // answer out.
    const int32_t type = component.header.typeID;
    const int32_t index = component.header.index;
    host_.LogDetail("type " + std::to_string(type) + " " + std::to_string(index));
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    // The range test relies on the component types from body to vector being numbered without a
    // foreign type between them. These come from the database that holds the current one's
    // elements; materials are handled apart, below.
    if (type >= acapi::kComponent3DBody && type <= acapi::kComponent3DVector) {
        const GS::Guid database = host_.Databases().GetElementDatabase(host_.Databases().GetCurrent()).guid;
        return components_.Get(database, type, index, component) ? acapi::kNoError : acapi::kErrBadParameter;
    }
    // Attribute indices have 16 bits, so the limit is tested before the casts below: 65537 would
    // otherwise wrap to 1 and answer with the wrong surface.
    if (type != acapi::kComponent3DMaterial || index < 1 || index > std::numeric_limits<int16_t>::max())
        return acapi::kErrBadParameter;
    const API_Attribute* surface = host_.Attributes().Find(acapi::kAttrSurface, static_cast<int16_t>(index));
    if (surface == nullptr)
        return acapi::kErrBadParameter;
    // This copies the attribute's texture record along with the rest, its file pointer too. The
    // assignment below must follow, so that the receiver gets a location of its own to delete, or
    // null when the texture has no file.
    component.material.mater = surface->material;
    // The receiver deletes the location of the record it was handed.
    const std::string file = host_.Attributes().GetTextureFile(static_cast<int16_t>(index));
    component.material.mater.texture.fileLoc =
        file.empty() ? nullptr : new IO::Location(GS::UniString(file.c_str(), GS::kCharCodeUTF8));
    return acapi::kNoError;
}

// ---- The project file -------------------------------------------------------------------------------

Json Model3D::Save() const
{
    // Only the projection, the materials and the textures are written here. A model given from
    // outside is not, so it does not come back with the project.
    Json materials = Json::array();
    for (const ModelerAPI::MaterialData& material : materials_)
        materials.push_back(MaterialToJson(material));
    Json textures = Json::array();
    for (const ModelerAPI::TextureData& texture : textures_)
        textures.push_back(TextureToJson(texture));
    return {{"projection", ProjectionToJson(projection_)},
            {"materials", std::move(materials)},
            {"textures", std::move(textures)}};
}

// Works in two steps: everything is read into locals first, where a malformed section throws, and
// the returned function then puts the result in place. Until it is called the current state stays
// untouched, so a failed load changes nothing here.
std::function<void()> Model3D::Load(const Json& section)
{
    API_3DProjectionInfo projection = NewProjectProjection();
    std::vector<ModelerAPI::MaterialData> materials;
    std::vector<ModelerAPI::TextureData> textures;
    // A null section leaves the defaults: a new project's projection and no materials or textures.
    if (!section.is_null()) {
        if (section.contains("projection"))
            projection = ProjectionFromJson(section.at("projection"));
        for (const Json& material : section.value("materials", Json::array()))
            materials.push_back(MaterialFromJson(material));
        for (const Json& texture : section.value("textures", Json::array()))
            textures.push_back(TextureFromJson(texture));
    }
    // The lambda is mutable because it moves the lists out of itself, so it is good for one call
    // only. It holds a bare this and must be called while the object lives.
    return [this, projection, materials = std::move(materials), textures = std::move(textures)]() mutable {
        projection_ = projection;
        materials_ = std::move(materials);
        textures_ = std::move(textures);
    };
}

// Puts back the state of a new project, including the given model and the 3D components, which
// Load does not touch.
void Model3D::Clear()
{
    projection_ = NewProjectProjection();
    materials_.clear();
    textures_.clear();
    model_.reset();
    components_.Clear();
    // Both go together. Resetting self_ makes the sights already given out show nothing; resetting
    // sight_ makes GetSight build a new one for the next project. If sight_ stayed, GetSight would
    // go on returning the one that has been cut off.
    sight_.reset();
    self_.reset();
}

}  // namespace sim
