// The 3D model's materials and textures as the stand-in's model hands them out.
#include "standin/libs/Modeler.h"

#include "standin/libs/CodePages.h"
#include "host/gs/UniString.h"
#include "host/modeler/Material.h"
#include "host/modeler/Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Pixel = ModelerAPI::Texture::Pixel;

// A name in a double-byte page switches the system page, and back to the stand-in's own afterwards.
class ModelMaterials : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops while the Japanese page is set does
    // not hand that page on to the next one.
    void TearDown() override { standin::SetSystemCodePage(GS::kCharCodeWestern); }
};

// The fields given all differ from the zero a default record would answer, so a getter that misses
// the record shows up here.
TEST_F(ModelMaterials, AnswerTheirRecordAndAnEmptyOneAnswersZeros)
{
    ModelerAPI::MaterialData data;
    data.name = GS::UniString("Glass");
    data.type = 4;
    data.diffuseReflection = 0.6;
    data.shining = 80.0;
    data.emissionAttenuation = 0.2;
    data.specularColor = ModelerAPI::Color{0.5, 0.25, 1.0};
    data.textureIndex = 3;
    data.textureRotationAngle = 0.75;
    const ModelerAPI::Material material = standin::MakeMaterial(data);
    ModelerAPI::Material copy;
    // Assigned over a default-constructed material rather than copy-constructed, so the checks
    // below also prove that assignment carries the whole record across.
    copy = material;
    EXPECT_EQ(copy.GetType(), 4);
    EXPECT_DOUBLE_EQ(copy.GetDiffuseReflection(), 0.6);
    EXPECT_DOUBLE_EQ(copy.GetShining(), 80.0);
    EXPECT_DOUBLE_EQ(copy.GetEmissionAttenuation(), 0.2);
    EXPECT_DOUBLE_EQ(copy.GetSpecularColor().blue, 1.0);
    EXPECT_EQ(copy.GetTextureIndex(), 3);
    EXPECT_DOUBLE_EQ(copy.GetTextureRotationAngle(), 0.75);
    char name[ModelerAPI::Material::kNameBufferSize];
    copy.GetName(name, sizeof name);
    EXPECT_STREQ(name, "Glass");

    const ModelerAPI::Material empty;
    // The buffer still holds "Glass" from the call above, so the empty text proves that a material
    // without a record writes a terminator instead of leaving the buffer alone.
    empty.GetName(name, sizeof name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(empty.GetTextureIndex(), 0);
    EXPECT_DOUBLE_EQ(empty.GetAmbientReflection(), 0.0);
}

TEST_F(ModelMaterials, ANameIsCutToWholeCharactersThatFitTheBuffer)
{
    ModelerAPI::MaterialData data;
    data.name = GS::UniString("Glass");
    const ModelerAPI::Material glass = standin::MakeMaterial(data);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the terminator: 4 bytes hold three characters and the zero, which gives
    // "Gla". The byte after them keeps the 'x' of the memset.
    glass.GetName(buffer, 4);
    EXPECT_STREQ(buffer, "Gla");
    EXPECT_EQ(buffer[4], 'x') << "nothing past the size given";
    // With no room even for a terminator nothing may be written, so the 'G' of the call before is
    // still there.
    glass.GetName(buffer, 0);
    EXPECT_EQ(buffer[0], 'G') << "a size of 0 leaves the buffer";
    // A null buffer with a size that is not zero has to be survived. There is nothing to compare;
    // returning is the whole check.
    glass.GetName(nullptr, 4);

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    // The size of 4 leaves 3 bytes for text, which is one and a half of these characters. Half a
    // character would be a stray lead byte, so the name ends after the first one.
    data.name = GS::UniString(u"\u30A2\u30A2");  // two katakana A, two bytes each
    standin::MakeMaterial(data).GetName(buffer, 4);
    EXPECT_STREQ(buffer, "\x83\x41") << "the second character does not fit whole";
}

TEST(ModelTextures, AnswerTheirRecordWhateverItsPixelCount)
{
    ModelerAPI::TextureData data;
    data.mirroredInY = true;
    data.available = true;
    data.xSize = 1.5;
    data.ySize = 2.5;
    data.name = GS::UniString("Bricks");
    data.pixelMapXSize = 2;
    data.pixelMapYSize = 1;
    // The sizes above make 2 x 1 = 2 pixels, but three are given. The texture answers the count of
    // the pixels it holds, not the product of its sizes.
    data.pixels = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    const ModelerAPI::Texture texture = standin::MakeTexture(data);
    EXPECT_FALSE(texture.IsMirroredInX());
    EXPECT_TRUE(texture.IsMirroredInY());
    EXPECT_TRUE(texture.IsAvailable());
    EXPECT_DOUBLE_EQ(texture.GetXSize(), 1.5);
    EXPECT_DOUBLE_EQ(texture.GetYSize(), 2.5);
    EXPECT_EQ(texture.GetName(), GS::UniString("Bricks"));
    EXPECT_EQ(texture.GetPixelMapXSize(), 2);
    EXPECT_EQ(texture.GetPixelMapYSize(), 1);
    EXPECT_EQ(texture.GetPixelMapSize(), 3) << "as the damaged picture has it";
    // GetPixelMap is given no size, so the caller must make room for GetPixelMapSize() pixels.
    // Room for the 2 that the picture's sizes promise would be overrun.
    std::vector<Pixel> pixels(3);
    texture.GetPixelMap(pixels.data());
    EXPECT_EQ(pixels[2].red, 9);
    EXPECT_EQ(pixels[2].alpha, 12);

    const ModelerAPI::Texture empty;
    EXPECT_EQ(empty.GetPixelMapSize(), 0);
    EXPECT_FALSE(empty.IsAvailable());
    // With no pixels to copy, a null target is accepted.
    empty.GetPixelMap(nullptr);
}

}  // namespace
