// The attribute kinds' records in the host's tables: a new project's tables, a surface's texture file
// and its locations, and the project file's fields of each kind.
#include "tests/support/HostFixture.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using sim::Attributes;
using HostAttributeKinds = testsupport::HostFixture;

// Clears the record before the call, so that what a test reads afterwards comes from the host and
// not from an earlier use of the same record. For a surface with a texture file, the caller must
// take over and delete the location handed out.
GSErrCode Get(int32_t type, int16_t index, API_Attribute& record)
{
    record = API_Attribute{};
    record.header.typeID = type;
    record.header.index = index;
    return ACAPI_Attribute_Get(&record);
}

// A null location and a failed conversion both give "(none)", so a comparison with a path fails
// with a readable text instead of reading through a null pointer.
std::string PathOf(const IO::Location* location)
{
    GS::UniString path;
    if (location == nullptr || location->ToPath(&path) != 0)
        return "(none)";
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

TEST_F(HostAttributeKinds, ANewProjectHoldsOneAttributeOfEachKindItsDefaultsName)
{
    host_.Project().New();
    struct Case {
        int32_t type;
        const char* name;
    };
    const std::vector<Case> cases = {
        {acapi::kAttrPen, "Pen 1"},          {acapi::kAttrLayer, "ArchiCAD Layer"},
        {acapi::kAttrLineType, "Solid Line"}, {acapi::kAttrFill, "Solid Fill"},
        {acapi::kAttrSurface, "Paint - White"}, {acapi::kAttrFont, "Arial"},
        {acapi::kAttrBuildingMaterial, "Concrete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so a second default of the same kind would fail here as well
        // as a missing one.
        EXPECT_EQ(host_.Attributes().GetIndexes(c.type), std::vector<int16_t>{1});
        const API_Attribute* record = host_.Attributes().FindByName(c.type, c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->header.index, 1);
    }
    // These kinds start without records, which is why the first location and the first profile
    // created in a later test get index 1.
    for (int32_t empty : {acapi::kAttrComposite, acapi::kAttrLocation, acapi::kAttrProfile, 12})
        EXPECT_TRUE(host_.Attributes().GetIndexes(empty).empty()) << empty;
    const API_Attribute& pen = *host_.Attributes().Find(acapi::kAttrPen, 1);
    EXPECT_DOUBLE_EQ(pen.pen.width, 0.18);
    const API_BuildingMaterialType& concrete = host_.Attributes().Find(acapi::kAttrBuildingMaterial, 1)->buildingMaterial;
    // A building material names its fill, pen and surface by index. Each is 1 here, which the loop
    // above has shown to be the index of "Solid Fill", "Pen 1" and "Paint - White".
    EXPECT_EQ(concrete.cutFill, 1);
    EXPECT_EQ(concrete.cutFillPen, 1);
    EXPECT_EQ(concrete.surface, 1);
}

// Follows the texture file through create, read, change and removal. The table keeps the path as
// text, apart from the record, so no location object is shared between the host and a caller.
TEST_F(HostAttributeKinds, ASurfacesTextureFileIsKeptAsItsPathAndHandedOutAsANewLocation)
{
    IO::Location mine("C:\\Textures\\Oak.jpg");
    API_Attribute oak = Attributes::MakeRecord(acapi::kAttrSurface, "Oak");
    oak.material.texture.status = acapi::kTextureOn;
    oak.material.texture.fileLoc = &mine;
    ASSERT_EQ(ACAPI_Attribute_Create(&oak, nullptr), acapi::kNoError);
    EXPECT_EQ(oak.material.texture.fileLoc, &mine) << "the module's location stays the module's";
    // Create has written the new record's index into the caller's header. The later Modify calls
    // find the record by that same header.
    const int16_t index = oak.header.index;
    EXPECT_EQ(host_.Attributes().GetTextureFile(index), "C:\\Textures\\Oak.jpg");
    // The stored record holds no pointer: one to the caller's location would dangle once that
    // object is gone.
    EXPECT_EQ(host_.Attributes().Find(acapi::kAttrSurface, index)->material.texture.fileLoc, nullptr);

    API_Attribute first;
    API_Attribute second;
    ASSERT_EQ(Get(acapi::kAttrSurface, index, first), acapi::kNoError);
    ASSERT_EQ(Get(acapi::kAttrSurface, index, second), acapi::kNoError);
    // The caller owns each location it is handed, and these pointers delete them at the end of the
    // test. Were both records given the same object, it would be deleted twice.
    std::unique_ptr<IO::Location> firstFile(first.material.texture.fileLoc);
    std::unique_ptr<IO::Location> secondFile(second.material.texture.fileLoc);
    ASSERT_NE(firstFile, nullptr);
    EXPECT_NE(firstFile, secondFile) << "each record its own";
    EXPECT_EQ(PathOf(firstFile.get()), "C:\\Textures\\Oak.jpg");
    EXPECT_EQ(PathOf(secondFile.get()), "C:\\Textures\\Oak.jpg");

    // Changing the file is a change; a record without a location names none.
    IO::Location pine("C:\\Textures\\Pine.jpg");
    oak.material.texture.fileLoc = &pine;
    // Counted before the call, because creating the record may have left notices of its own. The
    // file is all that differs from the record as created, so the one further notice shows that a
    // change of path alone is noticed.
    const size_t notices = host_.GetNotices().size();
    ASSERT_EQ(ACAPI_Attribute_Modify(&oak, nullptr), acapi::kNoError);
    EXPECT_EQ(host_.Attributes().GetTextureFile(index), "C:\\Textures\\Pine.jpg");
    EXPECT_EQ(host_.GetNotices().size(), notices + 1) << "told as a change";
    oak.material.texture.fileLoc = nullptr;
    ASSERT_EQ(ACAPI_Attribute_Modify(&oak, nullptr), acapi::kNoError);
    EXPECT_EQ(host_.Attributes().GetTextureFile(index), "");
    // The record is used again without a leak, as firstFile already owns the location it pointed
    // to. Get clears the old pointer, so the null found below is the host's answer.
    ASSERT_EQ(Get(acapi::kAttrSurface, index, first), acapi::kNoError);
    EXPECT_EQ(first.material.texture.fileLoc, nullptr);
}

// Creates one record of each of five kinds, saves the project, checks the fields as written in the
// file, then opens the file and compares the records byte by byte. The values are chosen to differ
// from zero, so that a field lost on the way shows.
TEST_F(HostAttributeKinds, TheProjectFileKeepsEachKindsFieldsByName)
{
    API_Attribute pen = Attributes::MakeRecord(acapi::kAttrPen, "Red");
    pen.pen.rgb = API_RGBColor{1.0, 0.0, 0.25};
    pen.pen.width = 0.35;
    API_Attribute surface = Attributes::MakeRecord(acapi::kAttrSurface, "Tiles");
    surface.material.mtype = 2;
    surface.material.ambientPc = 50;
    surface.material.shine = 10000;
    surface.material.emissionAtt = 65535;
    surface.material.emissionRGB = API_RGBColor{0.5, 0.5, 0.5};
    surface.material.texture.status = acapi::kTextureOn | acapi::kTextureMirrorX;
    surface.material.texture.missingPict = 1;
    surface.material.texture.xSize = 0.3;
    surface.material.texture.rotAng = 1.25;
    const std::u16string name = u"Tiles \u00e9";
    // Copies the terminating null too: 7 characters and the null make 8 units of 2 bytes, 16 bytes
    // in all.
    std::memcpy(surface.material.texture.texName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
    IO::Location file("D:\\Maps\\Tiles.png");
    surface.material.texture.fileLoc = &file;
    API_Attribute city = Attributes::MakeRecord(acapi::kAttrLocation, "Hamburg");
    city.city.latitude = 3059;
    // Negative here, as is the brick's cutFill below, so that a signed field read or written as
    // unsigned would show.
    city.city.longitude = -600;
    city.city.timeZone = 1;
    API_Attribute profile = Attributes::MakeRecord(acapi::kAttrProfile, "I Beam");
    profile.profile.flag2 = 1;
    API_Attribute brick = Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "Brick");
    brick.buildingMaterial.cutFill = -3;
    brick.buildingMaterial.cutFillBackgroundPen = 2;
    brick.buildingMaterial.density = 1800.0;
    // Pointers and not copies, so that Create writes each index into the original records, which
    // the loop at the end uses to read them back.
    std::vector<API_Attribute*> records = {&pen, &surface, &city, &profile, &brick};
    for (API_Attribute* record : records)
        ASSERT_EQ(ACAPI_Attribute_Create(record, nullptr), acapi::kNoError) << record->header.name;

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Kinds.pln"), acapi::kNoError);
    nlohmann::json saved;
    std::string error;
    ASSERT_TRUE(sim::ReadProjectFile("C:\\Projects\\Kinds.pln", saved, error)) << error;
    // Finds the table by its type and then the record by its name. When there is none it gives a
    // null JSON value, which equals none of the objects expected below.
    auto item = [&saved](int32_t type, const char* name) {
        for (const nlohmann::json& table : saved["attributes"])
            if (table["type"] == type)
                for (const nlohmann::json& each : table["attributes"])
                    if (each["name"] == name)
                        return each;
        return nlohmann::json();
    };
    // Comparing the whole object also proves that nothing else is written for the pen, such as a
    // "rest" field. Index 1 belongs to the default pen, so "Red" comes second.
    EXPECT_EQ(item(acapi::kAttrPen, "Red"), nlohmann::json::parse(
        R"({"index": 2, "flags": 0, "name": "Red", "colour": [1.0, 0.0, 0.25], "width": 0.35})"));
    const nlohmann::json tiles = item(acapi::kAttrSurface, "Tiles");
    EXPECT_EQ(tiles["surfaceType"], 2);
    EXPECT_EQ(tiles["ambient"], 50);
    EXPECT_EQ(tiles["shine"], 10000);
    EXPECT_EQ(tiles["emissionAttenuation"], 65535);
    EXPECT_EQ(tiles["emissionColour"], nlohmann::json::parse("[0.5, 0.5, 0.5]"));
    EXPECT_EQ(tiles["textureStatus"], acapi::kTextureOn | acapi::kTextureMirrorX);
    EXPECT_EQ(tiles["textureMissing"], 1);
    // The numbers are compared exactly, so the file must give back the very same double and not a
    // rounded one.
    EXPECT_EQ(tiles["textureXSize"], 0.3);
    EXPECT_EQ(tiles["textureRotation"], 1.25);
    // The name is UTF-16 in the record and UTF-8 in the file, where the one unit 00E9 becomes the
    // two bytes C3 A9.
    EXPECT_EQ(tiles["textureName"], "Tiles \xC3\xA9");
    EXPECT_EQ(tiles["textureFile"], "D:\\Maps\\Tiles.png");
    EXPECT_FALSE(tiles.contains("rest")) << "every byte a surface uses has its name";
    EXPECT_EQ(item(acapi::kAttrLocation, "Hamburg"), nlohmann::json::parse(
        R"({"index": 1, "flags": 0, "name": "Hamburg", "latitude": 3059, "longitude": -600, "timeZone": 1})"));
    EXPECT_EQ(item(acapi::kAttrProfile, "I Beam"), nlohmann::json::parse(
        R"({"index": 1, "flags": 0, "name": "I Beam", "flag1": 0, "flag2": 1, "flag3": 0})"));
    const nlohmann::json bricks = item(acapi::kAttrBuildingMaterial, "Brick");
    EXPECT_EQ(bricks["cutFill"], -3);
    EXPECT_EQ(bricks["cutFillBackgroundPen"], 2);
    EXPECT_EQ(bricks["density"], 1800.0);

    // Opened again, every record is as it was made, the surface's with a new location of its file.
    host_.Project().New();
    // New has put the default tables in place of the old ones, so the records found from here on
    // were read from the file.
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Kinds.pln"), acapi::kNoError);
    for (API_Attribute* record : records) {
        SCOPED_TRACE(record->header.name);
        API_Attribute read;
        ASSERT_EQ(Get(record->header.typeID, record->header.index, read), acapi::kNoError);
        // Taken over for the surface alone: the other kinds have no such pointer, and their bytes
        // must not be read or deleted as one.
        std::unique_ptr<IO::Location> readFile(record == &surface ? read.material.texture.fileLoc : nullptr);
        if (record == &surface) {
            EXPECT_EQ(PathOf(readFile.get()), "D:\\Maps\\Tiles.png");
            // The location handed out has an address of its own, which would make the bytes
            // differ. With its path checked and its ownership taken, the original pointer is put
            // in its place for the comparison.
            read.material.texture.fileLoc = &file;
        }
        // Compares the full size of the record, so bytes outside the named fields must match too,
        // not just those checked above.
        EXPECT_EQ(std::memcmp(read.bytes, record->bytes, API_Attribute::kSize), 0);
    }
}

// A composite's structure and a zone category's code, stamp name, colour and parameters are kept by name
// in the project file and come back whole: the code and stamp name at their full length.
TEST_F(HostAttributeKinds, TheProjectFileKeepsCompositesAndZoneCategories)
{
    // The first core has no reserved byte set and the second has one. The file must therefore
    // describe the first by its named fields alone and give the second a "rest" as well.
    API_CompositeCore cores[2]{};
    cores[0] = API_CompositeCore{1, 2, 3, 0x5, 0.25, {}};
    cores[1] = API_CompositeCore{1, 1, 0, 0, 0.1, {}};
    cores[1].reserved[2] = 9;  // a host byte without a name
    // Two cores have three edges: one on each outer side and one between them. The first two stay
    // zero, and the last carries values, so a list cut short by one would show.
    API_CompositeEdge edges[3]{};
    edges[2] = API_CompositeEdge{1, 6, 0x2, 0, {}};
    API_Attribute wall = Attributes::MakeRecord(acapi::kAttrComposite, "Wall");
    wall.composite.useFlags = 0x3;
    API_Attribute hall = Attributes::MakeRecord(acapi::kAttrZoneCategory, "Hall");
    const std::u16string code = u"ABCDEFGHIJ";
    const std::u16string stamp = u"Zone Stamp Ten \u00e9 Xyz";  // 20 characters
    // The code's 10 characters and the stamp name's 20 are each copied with their null, 11 and 21
    // units, so the fields are tried with their longest texts.
    std::memcpy(hall.zoneCat.catCode, code.c_str(), (code.size() + 1) * sizeof(char16_t));
    std::memcpy(hall.zoneCat.stampName, stamp.c_str(), (stamp.size() + 1) * sizeof(char16_t));
    // 128 / 255 has no short decimal form, so the exact comparison further down tests that no
    // digits are lost.
    hall.zoneCat.rgb = API_RGBColor{1.0, 128.0 / 255.0, 0.0};
    const sim::PartParameters parameters = {sim::RealParameter("ROOM_HEIGHT", 2.5, 2),
                                            sim::TextArrayParameter("LINES", 2, 1, {"a", "b"})};
    // The parts of variable length do not fit in the record itself. They travel beside it in a
    // definition, as bytes under a field's key.
    Attributes::Definition structure;
    structure[Attributes::kCompositeCoresField] = Attributes::RecordsBytes(std::vector<API_CompositeCore>(cores, cores + 2));
    structure[Attributes::kCompositeEdgesField] = Attributes::RecordsBytes(std::vector<API_CompositeEdge>(edges, edges + 3));
    // Put is given a record whose index is already chosen, unlike Create above, which fills the
    // index in. It must be set before the call, here and for the zone category.
    wall.header.index = 1;
    host_.Attributes().Put(wall, structure);
    Attributes::Definition stampParameters;
    stampParameters[Attributes::kZoneParametersField] = Attributes::ZoneParametersBytes(parameters);
    hall.header.index = 1;
    host_.Attributes().Put(hall, stampParameters);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Zones.pln"), acapi::kNoError);
    nlohmann::json saved;
    std::string error;
    ASSERT_TRUE(sim::ReadProjectFile("C:\\Projects\\Zones.pln", saved, error)) << error;
    // Gives the first record of the type's table, which is enough because this test puts one
    // record in each of the two.
    auto item = [&saved](int32_t type) {
        for (const nlohmann::json& table : saved["attributes"])
            if (table["type"] == type)
                return table["attributes"][0];
        return nlohmann::json();
    };
    const nlohmann::json composite = item(acapi::kAttrComposite);
    // The test has not set a count in the record: the 2 comes from the number of cores in the
    // definition.
    EXPECT_EQ(composite["coreCount"], 2);
    EXPECT_EQ(composite["useFlags"], 3);
    EXPECT_EQ(composite["cores"][0], nlohmann::json::parse(
        R"({"buildingMaterial": 1, "fillPen": 2, "fillBackgroundPen": 3, "flags": 5, "thickness": 0.25})"));
    EXPECT_TRUE(composite["cores"][1].contains("rest"));
    EXPECT_EQ(composite["edges"][2], nlohmann::json::parse(R"({"lineType": 1, "linePen": 6, "flags": 2})"));
    // A "definition" field would mean that the structure was written other than by its named
    // fields.
    EXPECT_FALSE(composite.contains("definition"));
    const nlohmann::json zone = item(acapi::kAttrZoneCategory);
    EXPECT_EQ(zone["code"], "ABCDEFGHIJ");
    EXPECT_EQ(zone["stampName"], "Zone Stamp Ten \xC3\xA9 Xyz");
    EXPECT_EQ(zone["colour"], nlohmann::json::array({1.0, 128.0 / 255.0, 0.0}));
    EXPECT_EQ(zone["parameters"][0]["name"], "ROOM_HEIGHT");
    EXPECT_FALSE(zone.contains("rest"));
    EXPECT_FALSE(zone.contains("definition"));

    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Zones.pln"), acapi::kNoError);
    API_Attribute read;
    ASSERT_EQ(Get(acapi::kAttrComposite, 1, read), acapi::kNoError);
    // The record read back carries the count, which the one made here lacks, so it is filled in
    // before the bytes are compared.
    wall.composite.coreCount = 2;
    EXPECT_EQ(std::memcmp(read.bytes, wall.bytes, API_Attribute::kSize), 0);
    ASSERT_EQ(Get(acapi::kAttrZoneCategory, 1, read), acapi::kNoError);
    EXPECT_EQ(std::memcmp(read.bytes, hall.bytes, API_Attribute::kSize), 0);
    // Compares all the bytes of cores and edges, among them the reserved byte 9, which has to come
    // back through "rest".
    EXPECT_EQ(*host_.Attributes().GetDefinition(acapi::kAttrComposite, 1), structure);
    const std::optional<sim::PartParameters> back =
        Attributes::ZoneParametersOf(*host_.Attributes().GetDefinition(acapi::kAttrZoneCategory, 1));
    // The bytes may fail to parse as parameters, and the size may be wrong. Both are asserted, as
    // the lines below read the values without a check.
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].GetReal(), 2.5);
    // The array has 2 rows and 1 column, so row 1, column 0 is its second text.
    EXPECT_EQ((*back)[1].GetText(1, 0), "b");
}

}  // namespace
