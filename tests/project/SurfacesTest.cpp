// Surfaces: read from the host's surface record or from a material of the 3D model, their textures and
// texture files, and the picture of a model texture.
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Finish.h"
#include "framework/project/Specification.h"
#include "framework/runtime/Image.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/String.h"
#include "standin/libs/Images.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"
#include "host/gs/UniString.h"
#include "host/gx/PixMap.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::AttributeIndex;
using morvaine::Finish;
using morvaine::String;
using Pixel = ModelerAPI::Texture::Pixel;

// Checks what a Finish reports from its two sources: a surface record put into the simulated host,
// read by attribute index, and a 3D model material with an optional model texture. The helpers
// build one set of input values for each source, and the tests change single values of them.
// Records carry their texture file as a pointer to a location, so several tests follow who owns
// that location through copies, resets and storing. Model textures have pixels instead, from which
// a picture is made when their count fits the size.
constexpr const char* kTextureFile = "C:\\Textures\\Oak.jpg";

// The helpers return new values on each call, so a test can alter one freely. A record gets its
// attribute index from the test, which has to set it before putting the record into the host.
class Surfaces : public projecttest::AttributeFixture {
protected:
    // A surface record of the host's with the values the getters scale.
    static API_Attribute SurfaceRecord(const std::string& name)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrSurface, name);
        API_MaterialType& surface = record.material;
        // Each number is chosen for a plain fraction: 50 and 25 become 0.5 and 0.25, while 10000,
        // 400 and 65535 each become 1.0, which shows that the three have different scales.
        surface.mtype = 3;
        surface.ambientPc = 50;
        surface.diffusePc = 25;
        surface.shine = 10000;
        surface.transpAtt = 400;
        surface.emissionAtt = 65535;
        surface.surfaceRGB = API_RGBColor{0.25, 0.5, 0.75};
        return record;
    }
    // The same with a texture whose file is the location given (null for none).
    static API_Attribute TexturedRecord(const std::string& name, IO::Location* file)
    {
        API_Attribute record = SurfaceRecord(name);
        API_Texture& texture = record.material.texture;
        // Mirrored in Y but not in X, so a getter that reads the wrong flag is noticed.
        texture.status = acapi::kTextureOn | acapi::kTextureMirrorY;
        texture.missingPict = 1;
        texture.xSize = 2.0;
        texture.ySize = 0.5;
        texture.rotAng = 0.25;
        std::u16string textureName = u"Oak";
        // The + 1 copies the terminating zero too: for "Oak" 4 units of 2 bytes, 8 bytes in all.
        std::memcpy(texture.texName, textureName.c_str(), (textureName.size() + 1) * sizeof(char16_t));
        // Just the pointer is stored. The location has to live as long as the record is read, and
        // who frees it depends on where the test takes it from.
        texture.fileLoc = file;
        return record;
    }
    // Copies the path out, so the file may be a temporary that ends with the calling expression. A
    // null file gives a readable text instead of a crash in the comparison.
    static std::string PathOf(morvaine::DataFile* file)
    {
        return file != nullptr ? std::string(file->GetPath().GetCString()) : std::string("(none)");
    }
    static ModelerAPI::MaterialData ModelMaterial()
    {
        ModelerAPI::MaterialData material;
        material.name = GS::UniString("Glass");
        material.ambientReflection = 0.4;
        material.shining = 100.0;
        material.transparencyAttenuation = 0.3;
        material.surfaceColor = ModelerAPI::Color{0.1, 0.2, 0.3};
        // An index other than 0 is what makes the material count as textured; a later test sets it
        // to 0.
        material.textureIndex = 2;
        material.textureRotationAngle = 1.5;
        return material;
    }
    // A 2 by 2 texture: red, green on the top row, blue, white below.
    static ModelerAPI::TextureData TwoByTwo()
    {
        ModelerAPI::TextureData texture;
        texture.available = true;
        texture.mirroredInX = true;
        texture.xSize = 3.0;
        texture.ySize = 4.0;
        texture.name = GS::UniString("Tiles");
        texture.pixelMapXSize = 2;
        texture.pixelMapYSize = 2;
        // Row by row from the top, four bytes to a pixel; the picture made from it is compared in
        // this same order.
        texture.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        return texture;
    }
};

TEST_F(Surfaces, ARecordsValuesAreScaledToFractions)
{
    API_Attribute record = SurfaceRecord("Plaster");
    record.header.index = 2;
    // The record is stored under the index in its header, which is the index the Finish below asks
    // for.
    host_.Attributes().Put(record);
    Finish surface(AttributeIndex(2));
    EXPECT_EQ(surface.GetSurfaceType(), 3);
    EXPECT_DOUBLE_EQ(surface.GetAmbientReflection(), 0.5);
    EXPECT_DOUBLE_EQ(surface.GetDiffuseReflection(), 0.25);
    EXPECT_DOUBLE_EQ(surface.GetShininess(), 1.0);
    EXPECT_DOUBLE_EQ(surface.GetTransparencyAttenuation(), 1.0);
    EXPECT_DOUBLE_EQ(surface.GetEmissionAttenuation(), 1.0);
    EXPECT_EQ(surface.GetSurfaceColour(), morvaine::Colour(0.25, 0.5, 0.75));
    EXPECT_EQ(surface.GetName(), String("Plaster"));

    // Without a texture the texture's values are fixed.
    EXPECT_FALSE(surface.HasTexture());
    // No texture also counts as a missing one, and the size falls back to 1 by 1 instead of 0.
    EXPECT_TRUE(surface.IsTextureMissing());
    EXPECT_FALSE(surface.IsTextureMirroredX());
    EXPECT_DOUBLE_EQ(surface.GetTextureWidth(), 1.0);
    EXPECT_DOUBLE_EQ(surface.GetTextureHeight(), 1.0);
    EXPECT_DOUBLE_EQ(surface.GetTextureRotation(), 0.0);
    EXPECT_EQ(surface.GetTextureName(), String());
    EXPECT_EQ(surface.GetTextureImage(), nullptr);
    EXPECT_EQ(surface.GetTextureFile(), nullptr);
}

TEST_F(Surfaces, ARecordsTextureAndItsFileComeFromTheHost)
{
    IO::Location file(kTextureFile);
    API_Attribute record = TexturedRecord("Oak", &file);
    record.header.index = 4;
    host_.Attributes().Put(record);
    // Asks the host directly first, so a wrong path further down can be put down to the Finish and
    // not to the setup.
    EXPECT_EQ(host_.Attributes().GetTextureFile(4), kTextureFile);

    Finish surface(AttributeIndex(4));
    EXPECT_TRUE(surface.HasTexture());
    EXPECT_FALSE(surface.IsTextureMirroredX());
    EXPECT_TRUE(surface.IsTextureMirroredY());
    // The record says that the picture is missing while the texture is switched on, so HasTexture
    // and IsTextureMissing are both true here.
    EXPECT_TRUE(surface.IsTextureMissing());
    EXPECT_DOUBLE_EQ(surface.GetTextureWidth(), 2.0);
    EXPECT_DOUBLE_EQ(surface.GetTextureHeight(), 0.5);
    EXPECT_DOUBLE_EQ(surface.GetTextureRotation(), 0.25);
    EXPECT_EQ(surface.GetTextureName(), String("Oak"));
    EXPECT_EQ(surface.GetTextureImage(), nullptr) << "a surface of the project gives no picture";
    std::unique_ptr<morvaine::DataFile> texture = surface.GetTextureFile();
    EXPECT_EQ(PathOf(texture.get()), kTextureFile);
}

TEST_F(Surfaces, ATextureLocationNoAttributeTakesIsFreed)
{
    IO::Location file(kTextureFile);
    API_Attribute record = TexturedRecord("Oak", &file);
    record.header.index = 1;
    host_.Attributes().Put(record);
    // Without creators no attribute is made from the record the host hands over, so nothing takes
    // on the texture location that came with it. That is the path this test runs.
    morvaine::ReleaseAttributeCreators();
    EXPECT_EQ(TheSpecification().GetAttribute(morvaine::AttributeVuve(int16_t{1}, Finish::kTypeCode, nullptr)), nullptr);
}

TEST_F(Surfaces, ACopyKeepsItsTextureFileWhenTheSourceIsGone)
{
    IO::Location file(kTextureFile);
    API_Attribute record = TexturedRecord("Oak", &file);
    record.header.index = 1;
    host_.Attributes().Put(record);

    // Held by pointer so that it can be destroyed before its copies are asked for their files.
    auto source = std::make_unique<Finish>(AttributeIndex(1));
    ASSERT_TRUE(source->HasTexture());
    Finish copy(*source);
    Finish assigned;
    assigned = *source;
    std::unique_ptr<morvaine::Attribute> clone(source->Clone());
    // Copy construction, assignment and Clone each have to own a location by now. One shared with
    // the source would be read after it was freed.
    source.reset();
    EXPECT_EQ(PathOf(copy.GetTextureFile().get()), kTextureFile);
    EXPECT_EQ(PathOf(assigned.GetTextureFile().get()), kTextureFile);
    EXPECT_EQ(PathOf(dynamic_cast<Finish&>(*clone).GetTextureFile().get()), kTextureFile);
    copy.ResetRecord();
    EXPECT_EQ(copy.GetTextureFile(), nullptr) << "a reset record has no texture, and its location was freed";
    EXPECT_FALSE(copy.HasTexture());

    // A record handed in keeps its location the caller's.
    auto location = std::make_unique<IO::Location>("C:\\Textures\\Pine.jpg");
    API_Attribute pine = TexturedRecord("Pine", nullptr);
    // The Finish made from this record becomes the owner, so the location must come from the heap
    // and the smart pointer must let go of it; otherwise it would be freed twice.
    pine.material.texture.fileLoc = location.release();
    Finish taken(pine.material);  // takes the location over
    EXPECT_EQ(PathOf(taken.GetTextureFile().get()), "C:\\Textures\\Pine.jpg");
    ASSERT_TRUE(TheSpecification().StoreAttribute(taken));
    EXPECT_EQ(host_.Attributes().GetTextureFile(taken.GetIndex().GetIndex()), "C:\\Textures\\Pine.jpg");
    // Storing gives the host the path without taking the location away from the Finish, which
    // still answers.
    EXPECT_EQ(PathOf(taken.GetTextureFile().get()), "C:\\Textures\\Pine.jpg");
}

TEST_F(Surfaces, AModelMaterialAnswersForItselfAndItsTexture)
{
    const ModelerAPI::Texture texture = standin::MakeTexture(TwoByTwo());
    Finish surface(standin::MakeMaterial(ModelMaterial()), &texture);
    // A model material has no place in the attribute table, hence index 0.
    EXPECT_EQ(surface.GetIndex().GetIndex(), 0);
    EXPECT_EQ(surface.GetName(), String("Glass"));
    // The material's shining of 100 becomes 1.0, whereas a record needs 10000 for that. The
    // reflection and attenuation values pass through unscaled.
    EXPECT_DOUBLE_EQ(surface.GetShininess(), 1.0);
    EXPECT_DOUBLE_EQ(surface.GetAmbientReflection(), 0.4);
    EXPECT_DOUBLE_EQ(surface.GetTransparencyAttenuation(), 0.3);
    EXPECT_EQ(surface.GetSurfaceColour(), morvaine::Colour(0.1, 0.2, 0.3));
    EXPECT_TRUE(surface.HasTexture());
    EXPECT_TRUE(surface.IsTextureMirroredX());
    EXPECT_FALSE(surface.IsTextureMissing());
    EXPECT_DOUBLE_EQ(surface.GetTextureWidth(), 3.0);
    // Rotation comes from the material, while size, mirroring and name come from the texture.
    EXPECT_DOUBLE_EQ(surface.GetTextureRotation(), 1.5) << "the material's";
    EXPECT_EQ(surface.GetTextureName(), String("Tiles"));
    EXPECT_EQ(surface.GetTextureFile(), nullptr) << "even with a texture";

    std::unique_ptr<morvaine::Image> image = surface.GetTextureImage();
    ASSERT_NE(image, nullptr);
    GSPixMapHandle pixMap = image->GetPixMap();
    ASSERT_EQ(GXGetGSPixMapWidth(pixMap), 2);
    ASSERT_EQ(GXGetGSPixMapHeight(pixMap), 2);
    const auto* base = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(pixMap));
    // Rows may be padded, so each one is found by the row length in bytes; just the 8 bytes of its
    // 2 pixels are compared.
    const int32_t rowBytes = GXGetGSPixMapRowBytes(pixMap);
    const std::vector<Pixel> expected = TwoByTwo().pixels;
    for (int32_t row = 0; row < 2; ++row)
        EXPECT_EQ(std::memcmp(base + row * rowBytes, &expected[static_cast<size_t>(row) * 2], 8), 0) << "row " << row;

    // Without a model texture the texture's values are those of a cleared record.
    Finish bare(standin::MakeMaterial(ModelMaterial()));
    // The material's texture index of 2 decides this, even though no texture was passed. Its width
    // is then 0.0, unlike the 1.0 of a record without a texture.
    EXPECT_TRUE(bare.HasTexture());
    EXPECT_FALSE(bare.IsTextureMissing());
    EXPECT_DOUBLE_EQ(bare.GetTextureWidth(), 0.0);
    EXPECT_EQ(bare.GetTextureImage(), nullptr);
}

TEST_F(Surfaces, ATextureWhosePixelsDisagreeWithItsSizeGivesNoPicture)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        size_t pixels;
    };
    // 2 by 2 calls for 4 pixels, so 6 and 3 both disagree. With no width the product 0 does match
    // the 0 pixels, and the empty size itself has to be refused.
    const std::vector<Case> cases = {
        {"more pixels than the picture holds", 2, 2, 6},
        {"fewer pixels", 2, 2, 3},
        {"no width", 0, 4, 0},
        {"a negative height", 2, -2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelerAPI::TextureData data = TwoByTwo();
        data.pixelMapXSize = c.width;
        data.pixelMapYSize = c.height;
        data.pixels.assign(c.pixels, Pixel{1, 2, 3, 4});
        const ModelerAPI::Texture texture = standin::MakeTexture(data);
        // Counted after the texture is made and compared once the temporary Finish is gone, so a
        // pixel map made and then left behind on refusal would show.
        const int64_t before = standin::LivePixMaps();
        EXPECT_EQ(Finish(standin::MakeMaterial(ModelMaterial()), &texture).GetTextureImage(), nullptr);
        EXPECT_EQ(standin::LivePixMaps(), before);
    }

    // A pixel map GX cannot make gives none either.
    const ModelerAPI::Texture texture = standin::MakeTexture(TwoByTwo());
    // The texture itself is valid here, so the null picture comes from the failed creation alone.
    standin::FailGXCall(standin::GXCall::CreatePixMap);
    EXPECT_EQ(Finish(standin::MakeMaterial(ModelMaterial()), &texture).GetTextureImage(), nullptr);
}

TEST_F(Surfaces, AMaterialWithoutATextureIndexHasNoTexture)
{
    ModelerAPI::MaterialData data = ModelMaterial();
    // Index 0 overrules the texture passed along: the getters answer as for an untextured surface,
    // with rotation 0.0 instead of the material's 1.5.
    data.textureIndex = 0;
    const ModelerAPI::Texture texture = standin::MakeTexture(TwoByTwo());
    Finish surface(standin::MakeMaterial(data), &texture);
    EXPECT_FALSE(surface.HasTexture());
    EXPECT_TRUE(surface.IsTextureMissing());
    EXPECT_DOUBLE_EQ(surface.GetTextureRotation(), 0.0);
    EXPECT_EQ(surface.GetTextureImage(), nullptr);
}

}  // namespace
