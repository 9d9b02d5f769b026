// The preset manager's files: importing a presets file or a legacy preset file into the working copy,
// with the notice that counts what the file brought, and exporting the working copy whole or not at all.
#include "tests/presets/PresetManagerTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLWriter.h"
#include "standin/libs/User.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace presetmanagertest {
namespace {

using presettest::Day;
using Rows = std::vector<std::string>;

constexpr const char* kReadFailed =
    "The data file couldn't be read. Please check that the correct file has been selected selected and that it "
    "isn't open in another application";
constexpr const char* kWriteFailed =
    "The data file couldn't be written. Please check that the selected export location is unlocked and has "
    "sufficient free space";
constexpr const char* kImportPath = "C:\\presets\\in.presets";
constexpr const char* kExportPath = "C:\\presets\\out.presets";

// A record element of the test type as a preset file holds it, at the depth of records.
std::string FileElement(const char* type, int key, const char* name, const char* deleted = "0")
{
    return std::string("\t\t\t<") + type + " key=\"" + presettest::Text(Key(key).GetString()) + "\" deleted=\"" +
           deleted + "\" highlighted=\"0\" name=\"" + name + "\" material=\"\">\n\t\t\t\t<timestamp>" +
           "0000-01-01T00:00:00</timestamp>\n\t\t\t\t<width>0</width>\n\t\t\t</" + type + ">\n";
}

class PresetManagerFiles : public Managers {
protected:
    // Beams: two live presets of the 10th and a deleted one.
    void SetUp() override
    {
        Managers::SetUp();
        Insert(1, "Brick").timestamp = Day(10);
        Insert(2, "Stone").timestamp = Day(10);
        Insert(3, "Slate").deleted = true;
        std::filesystem::create_directories(HostPath("presets"));
    }

    // A presets file of records given as (key, name, day, type).
    struct FileRecord {
        int key;
        const char* name;
        int day;
        const char* type = kBeamType;
    };
    std::string PresetsFile(const std::vector<FileRecord>& records)
    {
        PresetDatabase file;
        for (const FileRecord& record : records) {
            PresetDatabase::SelectRecordType(record.type, false);
            file.InsertRecord(Guid(), record.name, Key(record.key));
            presettest::AsTest(file.FindRecord(Key(record.key), false))->timestamp = Day(record.day);
        }
        morvaine::UserDatabaseCollection collection;
        file.AppendTo(collection, false, {});
        return xmltest::Write(collection, xmltest::Options::kFile);
    }
    static std::vector<standin::Step> ImportSteps(const char* path, int32_t filter, size_t alerts)
    {
        std::vector<standin::Step> steps{Click(kImport), standin::FileChoice::Choose(path, filter)};
        for (size_t i = 0; i < alerts; ++i)
            steps.push_back(standin::AlertAnswer{1});
        steps.push_back(Click(kCancel));
        return steps;
    }
};

// The file's records merge into the working copy: a stored preset gives way only to a later one of its
// key, a new key comes in under a unique name. The notice counts what the file added or replaced, none
// when the file brought nothing.
TEST_F(PresetManagerFiles, ImportMergesAPresetsFileAndCountsWhatItBrought)
{
    struct Case {
        const char* name;
        std::vector<FileRecord> records;
        std::vector<std::string> alerts;
        Rows rows;
    };
    const Case cases[] = {
        {"replaced and added",
         {{1, "Brick new", 12}, {2, "Stone old", 5}, {7, "Stone", 12}, {8, "Oak", 12, presettest::kDoorType}},
         {"3 presets were imported from the selected file."},
         {"Brick new", "Stone", "Stone1"}},
        {"nothing newer", {{2, "Stone old", 5}}, {"0 presets were imported from the selected file."},
         {"Brick", "Stone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("presets/in.presets", PresetsFile(c.records));
        OpenManager(ImportSteps(kImportPath, 0, c.alerts.size()));
        ASSERT_EQ(looks_.size(), 2u);
        EXPECT_EQ(looks_[1].rows, c.rows);
        EXPECT_EQ(TakeAlerts(), c.alerts);
    }
    ASSERT_FALSE(watcher_.fileRequests.empty());
    const standin::FileRequest& request = watcher_.fileRequests.front();
    EXPECT_EQ(request.kind, standin::FileRequest::Kind::Open);
    EXPECT_EQ(request.title, "Preset Import");
    EXPECT_EQ(request.filters, (Rows{"Presets File (*.presets)", "Legacy Preset File (*.dat)"}));
}

// A legacy file imports the same way; its doors do not change the type of the presets shown and made.
TEST_F(PresetManagerFiles, ImportReadsALegacyPresetFile)
{
    const std::string legacy = presettest::LegacyBytes().Header("Win", "x:2").Int(1).Text("T").Int(0).Int(1)
                                   .Record("R1", "00000000-0000-0000-0000-000000000009", "morvViewPen", 7).Bytes();
    WriteFile("presets/old.dat", legacy);
    std::vector<standin::Step> steps = ImportSteps("C:\\presets\\old.dat", 1, 1);
    steps.back() = Click(kNew);
    steps.push_back(Click(kOK));
    OpenManager(steps);
    ASSERT_EQ(looks_.size(), 3u);
    EXPECT_EQ(looks_[1].rows, (Rows{"Brick", "Stone"}));
    EXPECT_EQ(looks_[2].rows, (Rows{"Brick", "Stone", "> Untitled"})) << "a new preset of the shown type";
    EXPECT_EQ(TakeAlerts(), (Rows{"1 presets were imported from the selected file."}));
    const auto imported = ProjectPresets()->FindRecord(Guid(morvaine::String("00000000-0000-0000-0000-000000000009")), false);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetType(), presettest::kDoorType);
}

// A file that cannot be read shows the message and leaves the working copy as it was: a broken presets
// file, a legacy file whose groups nest deeper than the reader follows, and well-formed files that are no
// presets file (no preset database under a presets root).
TEST_F(PresetManagerFiles, AFileThatCannotBeReadChangesNothing)
{
    presettest::LegacyBytes deep;
    deep.Header("Win", "x:2").Int(1);
    for (int level = 0; level < 300; ++level)
        deep.Text("T").Int(1);
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        const char* path;
        int32_t filter;
    };
    const std::string records = "<records>\n" + FileElement(kBeamType, 9, "Granite") + "</records>";
    const Case cases[] = {
        {"a broken presets file", "presets/in.presets", "<morvainePresets><presetDatabase><records>", kImportPath, 0},
        {"an empty presets root", "presets/in.presets", "<morvainePresets></morvainePresets>", kImportPath, 0},
        {"a root of another name", "presets/in.presets",
         "<otherPresets><presetDatabase>" + records + "</presetDatabase></otherPresets>", kImportPath, 0},
        {"a database under another name", "presets/in.presets",
         "<morvainePresets><userDatabase>" + records + "</userDatabase></morvainePresets>", kImportPath, 0},
        {"a legacy file nested 300 deep", "presets/old.dat", deep.Bytes(), "C:\\presets\\old.dat", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file, c.bytes);
        const std::vector<std::string> before = ProjectNames();
        OpenManager(ImportSteps(c.path, c.filter, 1));
        ASSERT_EQ(looks_.size(), 2u);
        EXPECT_EQ(looks_[1].rows, looks_[0].rows);
        EXPECT_EQ(TakeAlerts(), (Rows{kReadFailed}));
        EXPECT_EQ(ProjectNames(), before);
    }
}

// A legacy import the user cancels in its progress window is no file that could not be read: no alert is
// shown, and the working copy stays as it was, also when the records of the first group were read
// before the Cancel.
TEST_F(PresetManagerFiles, ACancelledLegacyImportSaysNothingAndChangesNothing)
{
    presettest::LegacyBytes legacy;
    legacy.Header("Win", "x:2").Int(2);
    legacy.Text("T").Int(0).Int(1).Record("R1", "00000000-0000-0000-0000-000000000009", "morvViewPen", 7);
    legacy.Text("T").Int(0).Int(1).Record("R2", "00000000-0000-0000-0000-00000000000a", "morvViewPen", 8);
    WriteFile("presets/old.dat", legacy.Bytes());
    struct Case {
        const char* name;
        int32_t cancelAfter;
    };
    const Case cases[] = {{"at the first query", 0}, {"after the first group", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = ProjectNames();
        std::vector<standin::Step> steps = ImportSteps("C:\\presets\\old.dat", 1, 0);
        steps.insert(steps.end() - 1, standin::ProgressCancel{c.cancelAfter});
        steps.back() = Click(kOK);
        OpenManager(steps);
        ASSERT_EQ(looks_.size(), 2u);
        EXPECT_EQ(looks_[1].rows, looks_[0].rows);
        EXPECT_TRUE(TakeAlerts().empty());
        EXPECT_EQ(ProjectNames(), before);
        EXPECT_EQ(ProjectPresets()->FindRecord(Guid(morvaine::String("00000000-0000-0000-0000-000000000009")), false),
                  nullptr);
    }
}

// Export writes the working copy, deleted presets and other types included, as a presets file.
TEST_F(PresetManagerFiles, ExportWritesTheWholeWorkingCopy)
{
    ProjectPresets()->Clear();
    Insert(1, "Brick");
    Insert(3, "Slate").deleted = true;
    Insert(8, "Oak", presettest::kDoorType);
    OpenManager({Click(kExport), standin::FileChoice::Choose(kExportPath, 0), Click(kCancel)});
    const std::string records = FileElement(kBeamType, 1, "Brick") + FileElement(kBeamType, 3, "Slate", "1") +
                                FileElement(presettest::kDoorType, 8, "Oak");
    EXPECT_EQ(ReadFile("presets/out.presets"), std::string(morvaine::XMLWriter::kDeclaration) +
                                                   "\n<morvainePresets>\n\t<presetDatabase>\n\t\t<records>\n" + records +
                                                   "\t\t</records>\n\t</presetDatabase>\n</morvainePresets>\n");
    ASSERT_EQ(watcher_.fileRequests.size(), 1u);
    EXPECT_EQ(watcher_.fileRequests[0].kind, standin::FileRequest::Kind::Save);
    EXPECT_EQ(watcher_.fileRequests[0].title, "Preset Export");
    EXPECT_EQ(watcher_.fileRequests[0].filters, (Rows{"Presets File (*.presets)"}));
}

// A write that fails half-way leaves the file the user chose as it was, and says so.
TEST_F(PresetManagerFiles, AFailedExportLeavesTheOldFile)
{
    const std::string old = "<!-- the old presets -->\n";
    WriteFile("presets/out.presets", old);
    rlimit limitBefore{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limitBefore), 0);
    // The file system takes the first 200 bytes of the new file and refuses the rest.
    void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = limitBefore;
    limit.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    OpenManager({Click(kExport), standin::FileChoice::Choose(kExportPath, 0), standin::AlertAnswer{1},
                 Click(kCancel)});
    setrlimit(RLIMIT_FSIZE, &limitBefore);
    std::signal(SIGXFSZ, signalBefore);

    EXPECT_EQ(ReadFile("presets/out.presets"), old);
    EXPECT_FALSE(std::filesystem::exists(HostPath("presets/out.presets.tmp")));
    EXPECT_EQ(TakeAlerts(), (Rows{kWriteFailed}));
}

}  // namespace
}  // namespace presetmanagertest
