// A surface: how the 3D views render a material (colours, reflections, transparency, texture). A
// surface comes from one of two places: a surface attribute of the project, whose record is loaded on
// first use like every attribute's, or a material of the host's 3D model (with its texture when it has
// one), which the 3D model database hands out. Every getter answers from the model's material when the
// surface holds one, else from the record, so that callers need not know which it is.
//
// The record's texture names its file by a host location that belongs to the record: it is copied with
// the record and freed with it.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/Forward.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"
#include "host/io/Location.h"
#include "host/modeler/Material.h"
#include "host/modeler/Texture.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// A surface record owns the location of its texture's file.
template <>
struct AttributeRecordTraits<API_MaterialType> {
    static void Copy(const API_MaterialType& from, API_MaterialType& to)
    {
        to = from;
        if (from.texture.fileLoc != nullptr)
            to.texture.fileLoc = new IO::Location(*from.texture.fileLoc);
    }
    static void Release(API_MaterialType& record)
    {
        delete record.texture.fileLoc;
        record.texture.fileLoc = nullptr;
    }
};

class Finish : public AttributeKind<Finish, API_MaterialType> {
public:
    static constexpr uint8_t kTypeCode = 6;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new surface: index 0, no database, the default record.
    Finish();
    // The current project's surface of that index, unloaded.
    explicit Finish(AttributeIndex index);
    // The current project's surface of that name. A name no surface has gives a new surface of that
    // name (cut to 255 bytes of whole characters), which storing creates; an empty name gives an
    // unloaded object of index 0.
    explicit Finish(const String& name);
    // A copy of the host record (the creator's way), taking over its texture's location.
    Finish(const API_Attribute& record, const AttributeVuve& link);
    // The same, linked by the record's header (to the current project when its index is not 0).
    explicit Finish(const API_MaterialType& record);
    // The surface of a material of the 3D model, with its texture when one is given: index 0, no
    // database, no record. Both are copied.
    explicit Finish(const ModelerAPI::Material& material, const ModelerAPI::Texture* texture = nullptr);
    // Copies share the model's material and texture; each has its own record and location.
    Finish(const Finish& other) = default;
    Finish& operator=(const Finish& other) = default;
    ~Finish() override;

    // The model material's name when the surface holds one.
    String GetName() override;

    int32_t GetSurfaceType();
    // 0.0 to 1.0.
    double GetAmbientReflection();
    double GetDiffuseReflection();
    double GetSpecularReflection();
    double GetTransparency();
    double GetShininess();
    double GetTransparencyAttenuation();
    double GetEmissionAttenuation();
    Colour GetSurfaceColour();
    Colour GetSpecularColour();
    Colour GetEmissionColour();

    // The texture's properties: of the model's texture when one is held, else of the record. Without a
    // texture: not mirrored, missing, 1.0 by 1.0, no rotation, no name.
    bool HasTexture();
    bool IsTextureMirroredX();
    bool IsTextureMirroredY();
    bool IsTextureMissing();
    double GetTextureWidth();
    double GetTextureHeight();
    // Of the model's material when one is held, else of the record.
    double GetTextureRotation();
    String GetTextureName();
    // A picture of the model texture's pixels; null for a surface of the project, without a texture,
    // when the texture's pixel count is not its width times its height, and when GX fails.
    std::unique_ptr<Image> GetTextureImage();
    // The texture's file of a surface of the project (opened read and write when used, never created);
    // null for a surface of the model and when the record names no file.
    std::unique_ptr<DataFile> GetTextureFile();

    // The same index; materials of the model are not compared.
    bool operator==(const Finish& other) const { return GetIndex().GetIndex() == other.GetIndex().GetIndex(); }

private:
    std::shared_ptr<ModelerAPI::Material> material_;
    std::shared_ptr<ModelerAPI::Texture> texture_;
};

}  // namespace morvaine
