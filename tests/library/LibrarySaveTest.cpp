// Saving parametric parts: a part of the library section by section, a new part made, given its sections
// and saved into the embedded library (and kept with the project), the host's overwriting switched on
// only for the one create, and the parts that cannot be saved.
#include "tests/library/LibraryTesting.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/MacroSource.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/ParametricSource.h"
#include "framework/foundation/DataFile.h"
#include "standin/sim/Library.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace librarysavetest {

using morvaine::ComponentVuve;
using morvaine::ParametricSource;
using morvaine::String;
using sim::Family;

class PartSaves : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        MakeFolder("C:\\Shared Library\\");
        MakeFolder("C:\\Project Library\\");
        host_.Library().AddFolder("C:\\Shared Library");
        host_.Library().AddFolder("C:\\Project Library", true);
        sim::LibraryPart chair = librarytest::MakePart(4, "Chair");
        chair.ownId = "{11111111-2222-3333-4444-555555555555}-{66666666-7777-8888-9999-AAAAAAAAAAAA}";
        chair.recordWord = 3;
        chair.details.flag2 = 1;
        chair.parameters = {sim::RealParameter("A", 0.6, 2), sim::TextParameter("mat", "Wood")};
        chair.SetText(acapi::kSectMasterScript, "! master");
        chair.SetText(acapi::kSect2DScript, "PROJECT2 3, 270, 2");
        host_.Library().AddPart(chair);
    }

    std::unique_ptr<ParametricSource> Chair()
    {
        std::unique_ptr<morvaine::ComponentSource> source = TheLibrary().GetSource(ComponentVuve(1, 4, nullptr));
        return std::unique_ptr<ParametricSource>(dynamic_cast<ParametricSource*>(source.release()));
    }

    // The Environment 'OWLP' calls in order: 1 for on, 0 for off.
    std::vector<std::string> OverwriteCalls() const
    {
        std::vector<std::string> calls;
        for (const sim::Call& call : host_.GetLog())
            if (call.family == Family::Environment && call.selector == acapi::kOverwriteLibPart)
                calls.push_back(call.detail);
        return calls;
    }
};

TEST_F(PartSaves, APartOfTheLibraryIsUpdatedSectionBySection)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    ASSERT_NE(chair, nullptr);
    chair->SetMasterScript("! a new master script");
    chair->Set3DScript("BLOCK A, B, 1");
    chair->SetA(0.8);
    const std::string ownBefore = chair->GetOwnID().GetCString();
    ASSERT_TRUE(TheLibrary().SavePart(*chair));

    sim::LibraryPart& saved = *host_.Library().GetPart(1);
    EXPECT_EQ(saved.FindSection(acapi::kSectMasterScript)->text, "! a new master script");
    EXPECT_EQ(saved.FindSection(acapi::kSect3DScript)->text, "BLOCK A, B, 1");
    EXPECT_EQ(saved.FindSection(acapi::kSect2DScript)->text, "PROJECT2 3, 270, 2");
    ASSERT_NE(saved.FindParameter("A"), nullptr);
    EXPECT_DOUBLE_EQ(saved.FindParameter("A")->GetReal(), 0.8);
    EXPECT_DOUBLE_EQ(saved.a, 0.8) << "the default size goes with the parameter";
    EXPECT_EQ(saved.details.flag2, 1) << "the details go back as they were";
    // The source takes what the host renewed.
    EXPECT_EQ(chair->GetRecordWord(), saved.recordWord);
    EXPECT_NE(chair->GetOwnID(), ownBefore.c_str());
    EXPECT_EQ(chair->GetOwnID(), saved.ownId.c_str());
    EXPECT_EQ(chair->GetPartIndex(), 1);
    // Every section went: the parameter definitions and the three scripts.
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), 4u);
}

// Scripts with characters the system code page cannot hold go back to the host as the host gave them
// while they are unchanged; a script that was set goes as set. A part saved as a new one keeps them too.
TEST_F(PartSaves, UnchangedScriptsGoBackWithEveryCharacter)
{
    sim::LibraryPart& part = *host_.Library().GetPart(1);
    part.SetText(acapi::kSectMasterScript, "! Καρέκλα, 椅子\nmat = \"Ξύλο\"");
    part.SetText(acapi::kSect2DScript, "TEXT2 0, 0, \"Καρέκλα 椅子\"");
    part.SetText(acapi::kSect3DScript, "! Ξύλο\nBLOCK A, B, 1");
    const std::string master = part.FindSection(acapi::kSectMasterScript)->text;
    const std::string plan = part.FindSection(acapi::kSect2DScript)->text;

    std::unique_ptr<ParametricSource> chair = Chair();
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->GetMasterScript(), "! ???????, ??\nmat = \"????\"") << "the page's form of the script";
    chair->SetA(0.8);
    chair->Set3DScript("BLOCK A, B, 2");
    ASSERT_TRUE(TheLibrary().SavePart(*chair));
    sim::LibraryPart& saved = *host_.Library().GetPart(1);
    EXPECT_EQ(saved.FindSection(acapi::kSectMasterScript)->text, master);
    EXPECT_EQ(saved.FindSection(acapi::kSect2DScript)->text, plan);
    EXPECT_EQ(saved.FindSection(acapi::kSect3DScript)->text, "BLOCK A, B, 2");
    EXPECT_DOUBLE_EQ(saved.FindParameter("A")->GetReal(), 0.8);

    // Saved into the embedded library as a new part, the scripts read from the host go whole as well.
    std::unique_ptr<ParametricSource> copy = Chair();
    morvaine::Library other;
    copy->SetVuve(ComponentVuve(1, 4, &other));
    copy->SetFile(morvaine::DataFile(String("C:\\Project Library\\Chair Copy.gsm"), morvaine::DataFile::kDefaultMode, false));
    ASSERT_TRUE(TheLibrary().SavePart(*copy));
    const sim::LibraryPart* made = host_.Library().GetPart(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FindSection(acapi::kSectMasterScript)->text, master);
    EXPECT_EQ(made->FindSection(acapi::kSect2DScript)->text, plan);
}

// A read the host refuses is never taken as what the part holds: the parameters and the details are read
// again at their next use, and a save while one of them cannot be read answers false and sends nothing.
TEST_F(PartSaves, ARefusedReadIsAskedAgainAndNeverSavedOverThePart)
{
    struct Case {
        const char* name;
        uint32_t selector;
        std::string (*read)(ParametricSource& source);
        const char* refused;
        const char* held;
    };
    const Case cases[] = {
        {"the parameters", acapi::kGetLibPartParams,
         [](ParametricSource& source) { return std::to_string(source.GetParameterCount()); }, "0", "2"},
        {"the details", acapi::kGetLibPartDetails,
         [](ParametricSource& source) { return std::string(source.GetDetailsFlag2() ? "on" : "off"); }, "off", "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ParametricSource> chair = Chair();
        host_.FailCall(Family::LibPart, c.selector, acapi::kErrGeneral);
        EXPECT_EQ(c.read(*chair), c.refused);
        EXPECT_EQ(c.read(*chair), c.held) << "asked again";

        // While the host refuses, the save sends nothing.
        std::unique_ptr<ParametricSource> refused = Chair();
        host_.FailCall(Family::LibPart, c.selector, acapi::kErrGeneral, sim::Host::kAlways);
        EXPECT_EQ(c.read(*refused), c.refused);
        const size_t updates = host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection);
        EXPECT_FALSE(TheLibrary().SavePart(*refused));
        host_.ClearFaults();
        EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), updates);

        // Refused once, the save asks again and writes what the part holds.
        std::unique_ptr<ParametricSource> again = Chair();
        host_.FailCall(Family::LibPart, c.selector, acapi::kErrGeneral);
        EXPECT_EQ(c.read(*again), c.refused);
        ASSERT_TRUE(TheLibrary().SavePart(*again));
        sim::LibraryPart& saved = *host_.Library().GetPart(1);
        ASSERT_EQ(saved.parameters.size(), 2u);
        EXPECT_EQ(saved.FindParameter("mat")->GetText(), "Wood");
        EXPECT_EQ(saved.details.flag2, 1);
    }
}

TEST_F(PartSaves, AFailedUpdateStopsTheSave)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    chair->SetMasterScript("! changed");
    host_.Library().GetPart(1)->readOnly = true;
    EXPECT_FALSE(TheLibrary().SavePart(*chair));
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), 1u);
    EXPECT_EQ(host_.Library().GetPart(1)->FindSection(acapi::kSectMasterScript)->text, "! master");

    morvaine::MacroSource macro(ComponentVuve(1, 10, &TheLibrary()));
    EXPECT_FALSE(TheLibrary().SavePart(macro)) << "only a parametric part can be saved";
}

TEST_F(PartSaves, ANewObjectIsMadeGivenItsSectionsAndSavedAndStaysWithTheProject)
{
    morvaine::ObjectSource bench;
    EXPECT_EQ(bench.GetVuve().GetType(), 4);
    EXPECT_EQ(bench.GetVuve().GetLibrary(), nullptr);
    EXPECT_EQ(bench.GetPartIndex(), 0);
    bench.SetFile(morvaine::DataFile(String("C:\\Project Library\\Bench.gsm"), morvaine::DataFile::kDefaultMode, false));
    bench.SetMasterScript("! bench");
    bench.SetParameterScript("VALUES \"mat\" \"Oak\", \"Ash\"");
    ASSERT_TRUE(TheLibrary().SavePart(bench));
    EXPECT_EQ(TheLibrary().GetLastError(), acapi::kNoError);
    EXPECT_EQ(OverwriteCalls(), (std::vector<std::string>{"on", "off"}));

    EXPECT_EQ(bench.GetVuve().GetLibrary(), &TheLibrary());
    EXPECT_EQ(bench.GetPartIndex(), 2);
    EXPECT_TRUE(bench.GetOwnID().IsValid());
    EXPECT_EQ(bench.GetRecordWord(), 1);
    ComponentVuve found("Bench", 4, nullptr);
    EXPECT_EQ(found.GetIndex(), 2);
    const sim::LibraryPart* made = host_.Library().GetPart(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->path, "C:\\Project Library\\Bench.gsm");
    EXPECT_EQ(made->FindSection(acapi::kSectMasterScript)->text, "! bench");

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    host_.Project().New();
    EXPECT_EQ(ComponentVuve("Bench", 4, nullptr).GetIndex(), 0);
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\House.pln"), acapi::kNoError);
    EXPECT_EQ(ComponentVuve("Bench", 4, nullptr).GetIndex(), 2);
    std::unique_ptr<morvaine::ComponentSource> again = TheLibrary().GetSource(ComponentVuve(2, 4, nullptr));
    ASSERT_NE(dynamic_cast<ParametricSource*>(again.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ParametricSource&>(*again).GetMasterScript(), "! bench");
    EXPECT_EQ(dynamic_cast<ParametricSource&>(*again).GetValueLists("mat")->size(), 2u);
}

TEST_F(PartSaves, OverwritingIsSwitchedOffAgainWhenTheCreateFails)
{
    morvaine::ObjectSource stool;
    stool.SetFile(morvaine::DataFile(String("C:\\Project Library\\Stool.gsm"), morvaine::DataFile::kDefaultMode, false));
    host_.FailCall(Family::LibPart, acapi::kCreateLibPart, acapi::kErrGeneral);
    EXPECT_FALSE(TheLibrary().SavePart(stool));
    EXPECT_EQ(TheLibrary().GetLastError(), acapi::kErrGeneral);
    EXPECT_EQ(OverwriteCalls(), (std::vector<std::string>{"on", "off"}));
    EXPECT_FALSE(host_.Library().GetOverwrite());
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kSaveLibPart), 0u);
    EXPECT_EQ(stool.GetPartIndex(), 0);

    // A part whose sections cannot all be added is not saved.
    stool.SetMasterScript("! stool");
    host_.FailCall(Family::LibPart, acapi::kAddLibPartSection, acapi::kErrGeneral);
    EXPECT_FALSE(TheLibrary().SavePart(stool));
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kSaveLibPart), 0u);
    EXPECT_EQ(host_.Library().GetParts().size(), 1u);

    // A part of another library is saved as a new one.
    morvaine::Library other;
    std::unique_ptr<ParametricSource> chair = Chair();
    chair->SetVuve(ComponentVuve(1, 4, &other));
    chair->SetFile(morvaine::DataFile(String("C:\\Project Library\\Chair Copy.gsm"), morvaine::DataFile::kDefaultMode, false));
    ASSERT_TRUE(TheLibrary().SavePart(*chair));
    EXPECT_EQ(chair->GetPartIndex(), 2);
    EXPECT_EQ(chair->GetVuve().GetLibrary(), &TheLibrary());
    sim::LibraryPart* copy = host_.Library().GetPart(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->FindSection(acapi::kSect2DScript)->text, "PROJECT2 3, 270, 2");
    ASSERT_NE(copy->FindParameter("mat"), nullptr);
    EXPECT_EQ(copy->FindParameter("mat")->GetText(), "Wood");
    EXPECT_EQ(copy->details.flag2, 1);
}

}  // namespace librarysavetest
