// The command file: the list of commands as the communicator writes it, with the paths of the
// project's specification and of the project's own file taken when each command is made.
#include "product/CommandList.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/product/RecordTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/CommandKinds.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Receiver.h"
#include "framework/foundation/String.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace commandlisttest {
namespace {

using morvaine::String;
using recordtest::Clause;
using xmltest::Options;
using zexlink::Annotation;
using zexlink::AnnotationList;
using zexlink::CommandList;
using zexlink::ZEXVuvePrefs;

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

class CommandFile : public recordtest::RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        SetSpecification("C:\\Specs\\Office.spec");
    }

    void SetSpecification(const char* path)
    {
        auto prefs = std::make_unique<ZEXVuvePrefs>();
        prefs->isSpecification = true;
        prefs->specificationPath = path;
        TheProject().SetPackage(std::move(prefs), false);
    }
    void SaveProject() { ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError); }

    static std::string Write(CommandList& list) { return xmltest::Write(list, Options::kFile); }
};

class SilentReceiver : public morvaine::Receiver {
public:
    void Receive(std::shared_ptr<morvaine::Message>) override {}
};

// A select-annotation request: the list's attributes, then the command with its id and both paths.
TEST_F(CommandFile, ASelectAnnotationRequestIsWrittenExactly)
{
    SaveProject();
    SilentReceiver receiver;
    CommandList list(&receiver);
    EXPECT_EQ(list.GetKey(), morvaine::EventKey(acapi::FourCC("ZEXL"), acapi::FourCC("TZEX")));
    EXPECT_EQ(list.GetSource(), &receiver);
    list.push_back(new zexlink::SelectAnnotationCommand(1));
    EXPECT_EQ(Write(list), std::string(kDeclaration) +
                               "<zexCommand parent=\"ArchiCAD\" version=\"17\">\n"
                               "\t<selectAnnotation commandID=\"1\">\n"
                               "\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                               "\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n"
                               "\t</selectAnnotation>\n"
                               "</zexCommand>\n");
}

// The element of each command: the command id alone for a specification choice, an empty model path
// for an untitled project, the record after the model path only when a display command carries one,
// and the list of records for a retrieval.
TEST_F(CommandFile, EachCommandWritesItsOwnElement)
{
    const std::string untitledPaths = "\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                                      "\t\t<modelPath></modelPath>\n";
    const std::string record = "\t\t<annotation>\n"
                               "\t\t\t<section>F10</section>\n"
                               "\t\t\t<code>C1</code>\n"
                               "\t\t\t<number>110</number>\n"
                               "\t\t\t<revision>A</revision>\n"
                               "\t\t\t<zexTitle>Walls</zexTitle>\n"
                               "\t\t\t<hiddenNumber>H1</hiddenNumber>\n"
                               "\t\t\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
                               "\t\t\t<modelDisplayTitle></modelDisplayTitle>\n"
                               "\t\t\t<hasBeenReassigned>0</hasBeenReassigned>\n"
                               "\t\t</annotation>\n";
    // In a retrieval the records sit one level deeper, in the list.
    std::string nestedRecord = record;
    for (size_t at = 0; at < nestedRecord.size(); at = nestedRecord.find('\n', at) + 1)
        nestedRecord.insert(at, "\t");
    Annotation marked = Clause();
    marked.isAccepted = true;
    AnnotationList records;
    records.push_back(Clause());

    struct Case {
        const char* name;
        std::function<zexlink::Command*()> make;
        std::string element;
    };
    const Case cases[] = {
        {"specification choice", [] { return new zexlink::SelectSpecificationCommand(1); },
         "\t<selectSpecification commandID=\"1\"/>\n"},
        {"display without a record", [] { return new zexlink::DisplayGuidanceCommand(1); },
         "\t<displayGuidance commandID=\"1\">\n" + untitledPaths + "\t</displayGuidance>\n"},
        {"display with a record (its mark left out)",
         [&marked] {
             auto* command = new zexlink::DisplayClauseCommand(1);
             command->SetAnnotation(marked);
             return command;
         },
         "\t<displayClause commandID=\"1\">\n" + untitledPaths + record + "\t</displayClause>\n"},
        {"manufacturer", [] { return new zexlink::DisplayManufacturerCommand(2); },
         "\t<displayManufacturerInfo commandID=\"2\">\n" + untitledPaths + "\t</displayManufacturerInfo>\n"},
        {"review", [] { return new zexlink::ReviewAnnotationCommand(1); },
         "\t<displayReport commandID=\"1\">\n" + untitledPaths + "\t</displayReport>\n"},
        {"retrieval", [&records] { return new zexlink::RetrieveClauseCommand(&records, 1); },
         "\t<retrieveClause commandID=\"1\">\n" + untitledPaths + "\t\t<annotations>\n" + nestedRecord +
             "\t\t</annotations>\n\t</retrieveClause>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandList list(nullptr);
        list.push_back(c.make());
        EXPECT_EQ(Write(list), std::string(kDeclaration) + "<zexCommand parent=\"ArchiCAD\" version=\"17\">\n" +
                                   c.element + "</zexCommand>\n");
    }
}

// The paths are those of the moment a command is made; without the preferences the specification's
// path is empty. A copy of the list clones its commands.
TEST_F(CommandFile, ThePathsAreTakenWhenTheCommandIsMade)
{
    CommandList list(nullptr);
    list.push_back(new zexlink::SelectAnnotationCommand(1));
    SaveProject();
    SetSpecification("C:\\Specs\\Later.spec");
    list.push_back(new zexlink::SelectAnnotationCommand(2));
    TheProject().GetPackageStore().DetachPackage(ZEXVuvePrefs::kType);
    list.push_back(new zexlink::SelectAnnotationCommand(3));

    auto paths = [](const zexlink::Command* command) {
        const auto* path = dynamic_cast<const zexlink::PathCommand*>(command);
        return std::string(path->zexPath.GetCString()) + "|" + path->modelPath.GetCString();
    };
    EXPECT_EQ(paths(list[0]), "C:\\Specs\\Office.spec|");
    EXPECT_EQ(paths(list[1]), "C:\\Specs\\Later.spec|C:\\Projects\\House.pln");
    EXPECT_EQ(paths(list[2]), "|C:\\Projects\\House.pln");

    CommandList copy = list;
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_NE(copy[1], list[1]);
    EXPECT_EQ(copy[1]->GetCommandID(), 2u);
    EXPECT_EQ(paths(copy[1]), paths(list[1]));
    EXPECT_EQ(Write(copy), Write(list));
}

// The list gives only its two attributes in the attribute pass, nothing past its commands, and no item
// to read: it is never read back.
TEST_F(CommandFile, TheListHandsOutItsItemsAndReadsNothing)
{
    CommandList list(nullptr);
    list.push_back(new zexlink::SelectSpecificationCommand(1));
    EXPECT_EQ(list.GetItemCount(), 3u);
    EXPECT_NE(list.GetItem(1, true), nullptr);
    EXPECT_EQ(list.GetItem(2, true), nullptr);
    EXPECT_NE(list.GetItem(2, false), nullptr);
    EXPECT_EQ(list.GetItem(3, false), nullptr);
    EXPECT_EQ(list.NewItem("selectSpecification", ""), nullptr);
    list.parent = "x";
    list.SetDefault();
    EXPECT_EQ(list.parent, "ArchiCAD");
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace commandlisttest
