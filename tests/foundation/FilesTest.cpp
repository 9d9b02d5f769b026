/*
 * Checks folders, data files, the folder walk and name patterns through host-style paths such as
 * "C:\a" and compares the outcome with the real disk. The fixture puts drive C at drive_c under
 * root_, so a test can prepare or inspect through std::filesystem what the framework classes see
 * and do. The walk is checked by recording its callbacks as lines of text and comparing their
 * sequence. A Directory built with true as its last argument makes the folder; with false it only
 * refers to it.
 */
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/FileWalker.h"
#include "framework/foundation/NamePattern.h"
#include "host/acapi/Errors.h"
#include "host/io/Folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace morvaine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        // root_ belongs to the base class, so the base set-up runs before a path is built on it.
        HostFixture::SetUp();
        fs::create_directories(root_ / "drive_c");
    }

    // Real("data/sub") is the place on disk of C:\data\sub. The argument must not start with a
    // slash: appending an absolute path with / would drop root_ and drive_c.
    fs::path Real(const std::string& relative) const { return root_ / "drive_c" / relative; }

    // Parent folders are made first because an ofstream does not create them. The stream is a
    // temporary, so it is flushed and closed before the method returns and the framework can read
    // the file at once.
    void MakeFile(const std::string& relative, const std::string& text = "") const
    {
        fs::create_directories(Real(relative).parent_path());
        std::ofstream(Real(relative), std::ios::binary) << text;
    }
};

TEST_F(FilesTest, FolderPathsEndWithOneBackslash)
{
    fs::create_directories(Real("a"));
    EXPECT_EQ(Directory("C:\\a", false).GetPath(), "C:\\a\\");
    EXPECT_EQ(Directory("C:\\a\\", false).GetPath(), "C:\\a\\");
    EXPECT_EQ(Directory("C:\\", false).GetPath(), "C:\\");
    // Separators inside the path become slashes, but the closing one stays a backslash.
    EXPECT_EQ(Directory("C:\\a", false).GetURL(), "file:///C:/a\\");
    EXPECT_EQ(DataFile("C:\\a\\b.txt", DataFile::kDefaultMode, false).GetPath(), "C:\\a\\b.txt");
    EXPECT_EQ(Directory().GetPath(), "") << "no folder object, no path";
    EXPECT_TRUE(File::EndsWithSeparator("x\\"));
    EXPECT_FALSE(File::EndsWithSeparator(""));
}

TEST_F(FilesTest, NamesExtensionsAndTheRfsComponent)
{
    // A last component "rfs" is passed over, so the name comes from the folder before it.
    Directory rfs("C:\\x\\rfs", false);
    EXPECT_EQ(rfs.GetName(), "x");
    DataFile file("C:\\dir\\report.final.xml", DataFile::kDefaultMode, false);
    EXPECT_EQ(file.GetName(), "report.final.xml");
    // Only what follows the last point counts: "xml", not "final.xml".
    EXPECT_EQ(file.GetExtension(), "xml");
    EXPECT_EQ(file.GetDescription(), "");
    EXPECT_EQ(Directory("C:\\", false).GetName(), "") << "a drive's root has no name";
    EXPECT_EQ(Directory().GetExtension(), "");

    Directory same("C:\\dir\\", false);
    // The drive letter's case, the slash direction and a closing separator make no difference to
    // the comparison; the case of a folder name does.
    Directory other("c:/dir", false);
    EXPECT_TRUE(same.IsSamePath(other));
    EXPECT_TRUE(same.IsSameLocation(other));
    EXPECT_FALSE(same.IsSamePath(Directory("C:\\Dir", false))) << "names are case-sensitive";
}

TEST_F(FilesTest, FoldersAreFoundMadeRenamedAndDeleted)
{
    Directory missing("C:\\data\\sub", false);
    EXPECT_FALSE(missing.Exists());
    EXPECT_NE(missing.GetStatus(), 0);
    // IsOpen therefore says nothing about the disk; Exists and GetStatus do.
    EXPECT_TRUE(missing.IsOpen()) << "a folder object is held even for a missing folder";

    // Both levels are made by one call, as nothing in this test has created C:\data before.
    Directory made("C:\\data\\sub", true);
    EXPECT_TRUE(made.Exists());
    EXPECT_TRUE(fs::is_directory(Real("data/sub")));

    Directory data("C:\\data", false);
    // The host's result stays with the new folder; the out-parameter is always 0.
    GSErrCode status = -1;
    // The caller owns the returned folder.
    std::unique_ptr<Directory> inner(data.MakeSubdirectory("inner", &status));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(inner->GetStatus(), 0);
    EXPECT_EQ(inner->GetPath(), "C:\\data\\inner\\");
    // Set to a non-zero value again, so that the 0 below proves the call writes it even when it
    // returns null.
    status = -1;
    EXPECT_EQ(data.MakeSubdirectory("..", &status), nullptr);
    EXPECT_EQ(status, 0);
    // The constructor cannot return null, so the refusal of ".." stays readable as the status of
    // the object.
    EXPECT_EQ(Directory(data, "..", true).GetStatus(), acapi::kErrBadName) << "what a caller asks for the reason";

    EXPECT_TRUE(inner->Rename("renamed"));
    EXPECT_TRUE(fs::is_directory(Real("data/renamed")));
    // The folder sub made above already has this name. The next call is refused for another
    // reason: a new name must be one component, without a separator.
    EXPECT_FALSE(Directory("C:\\data\\renamed", false).Rename("sub")) << "an existing name is never replaced";
    EXPECT_FALSE(Directory("C:\\data\\renamed", false).Rename("a\\b"));

    // At this point data still holds sub and renamed. The empty sub can be deleted.
    EXPECT_FALSE(data.Delete()) << "a folder with contents is not deleted";
    EXPECT_TRUE(fs::is_directory(Real("data/sub")));
    EXPECT_TRUE(Directory("C:\\data\\sub", false).Delete());
    EXPECT_FALSE(fs::exists(Real("data/sub")));

    // The copy holds a folder object of its own, so it can be pointed elsewhere. The folder sub is
    // gone by now, which shows that IsSamePath compares paths and needs nothing on disk.
    Directory copy = made;
    EXPECT_TRUE(copy.IsSamePath(made));
    EXPECT_NE(copy.GetFolder(), made.GetFolder());
    copy.SetLocation(String("C:\\data"));
    EXPECT_EQ(copy.GetPath(), "C:\\data\\");
    EXPECT_TRUE(copy.Exists());
}

TEST_F(FilesTest, ModificationTimesAreLocalTime)
{
    // In a POSIX zone text the sign is reversed: -1 means one hour ahead of UTC. Summer time adds
    // another hour from the last Sunday of March to the last Sunday of October, so 10:20:30 UTC in
    // July reads as 12:20:30. tzset makes the C library take up the new value.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    MakeFile("stamped.txt");
    fs::create_directories(Real("stamped"));
    // 2014-07-01 10:20:30 UTC.
    const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1404210030)));
    fs::last_write_time(Real("stamped.txt"), when);
    fs::last_write_time(Real("stamped"), when);
    // Taking the common base File lets the same checks run on a data file and on a folder.
    auto expectStamp = [](const File& file) {
        SCOPED_TRACE(file.GetPath().GetCString());
        DateTime time = file.GetModificationTime();
        EXPECT_EQ(time.GetYear(), 2014u);
        EXPECT_EQ(time.GetMonth(), 7u);
        EXPECT_EQ(time.GetHour(), 12u) << "summer time in Central Europe";
        EXPECT_EQ(time.GetSecond(), 30u);
    };
    expectStamp(DataFile("C:\\stamped.txt", DataFile::kReadMode, false));
    expectStamp(Directory("C:\\stamped", false));
    EXPECT_EQ(DataFile("C:\\none.txt", DataFile::kReadMode, false).GetModificationTime(), DateTime(false));
    EXPECT_EQ(Directory().GetModificationTime(), DateTime(false));
}

// Records what the walk reports.
class RecordingWalker : public FileWalker {
public:
    std::vector<std::string> lines;
    std::string stopAtFile;
    bool descend = true;

    // Called for files and folders alike, ahead of OnFile or OnFolder. Returning false suppresses
    // that second call: "ignored" leaves an item line but no file line. The flag is 0 for a file
    // and 1 for a folder.
    bool AcceptItem(const String& name, uint16_t flag) override
    {
        lines.push_back("item " + std::string(name.GetCString()) + " " + std::to_string(flag));
        return name != "ignored";
    }
    // The line is recorded before Stop, so the file that ends the walk is still the last entry.
    void OnFile(DataFile& file) override
    {
        lines.push_back("file " + std::string(file.GetPath().GetCString()));
        if (file.GetName() == stopAtFile.c_str())
            Stop();
    }
    bool OnFolder(Directory& folder) override
    {
        lines.push_back("folder " + std::string(folder.GetPath().GetCString()));
        return descend;
    }
    void OnFolderEnter(Directory& folder) override { lines.push_back("enter " + std::string(folder.GetName().GetCString())); }
    void OnFolderLeave(Directory& folder) override { lines.push_back("leave " + std::string(folder.GetName().GetCString())); }
};

TEST_F(FilesTest, TheWalkerSeesEveryFileAndFolder)
{
    MakeFile("top/a.txt");
    MakeFile("top/sub/b.txt");
    MakeFile("top/ignored");
    Directory top("C:\\top", false);

    RecordingWalker walker;
    EXPECT_TRUE(FileWalker::Walk(walker, top, true, true));
    EXPECT_EQ(walker.lines, (std::vector<std::string>{
                                "enter top", "item a.txt 0", "file C:\\top\\a.txt", "item ignored 0", "item sub 1",
                                "folder C:\\top\\sub\\", "enter sub", "item b.txt 0", "file C:\\top\\sub\\b.txt",
                                "leave sub", "leave top"}));

    RecordingWalker flat;
    EXPECT_TRUE(FileWalker::Walk(flat, top, false, false));
    // Of the eleven lines above, the four from inside sub drop out: its enter and leave, and the
    // item and file lines of b.txt. The folder line of sub itself remains.
    EXPECT_EQ(flat.lines.size(), 7u) << "no descent without recursion";

    RecordingWalker stopping;
    stopping.stopAtFile = "a.txt";
    stopping.Stop();
    // The result is true although the walk is cut short, so only IsStopped tells a stopped walk
    // from a complete one.
    EXPECT_TRUE(FileWalker::Walk(stopping, top, true, false)) << "a walk clears the stop flag first";
    // Even "leave top" is missing, so OnFolderLeave cannot be counted on for clean-up after a
    // stop.
    EXPECT_EQ(stopping.lines.back(), "file C:\\top\\a.txt") << "nothing follows a stop";
    EXPECT_TRUE(stopping.IsStopped());

    RecordingWalker nowhere;
    EXPECT_FALSE(FileWalker::Walk(nowhere, Directory("C:\\none", false), true, false));
    EXPECT_FALSE(FileWalker::Walk(nowhere, Directory(), true, false));
}

TEST_F(FilesTest, HasFileFindsFilesByPatternAndNeverFolders)
{
    MakeFile("lib/readme.txt");
    MakeFile("lib/deep/part.gsm");
    // This folder's own name fits *.gsm, while the only file that fits lies one level deeper in
    // deep. Without descent nothing may be found; with it, part.gsm is.
    fs::create_directories(Real("lib/folder.gsm"));
    Directory lib("C:\\lib", false);
    EXPECT_TRUE(lib.HasFile(NamePattern("*.txt"), true, false, false));
    EXPECT_FALSE(lib.HasFile(NamePattern("*.txt"), false, false, true)) << "files are matched only when asked";
    EXPECT_FALSE(lib.HasFile(NamePattern("*.gsm"), true, false, false)) << "a folder is never matched";
    EXPECT_TRUE(lib.HasFile(NamePattern("*.gsm"), true, false, true));
    EXPECT_TRUE(lib.HasFile(NamePattern("part*"), true, false, true));
    EXPECT_FALSE(lib.HasFile(NamePattern("Part*"), true, false, true));
}

TEST_F(FilesTest, NewDataFileTrimsTrailingPointsAndRefusesUnusableNames)
{
    Directory folder("C:\\out", true);
    GSErrCode status = -1;
    // The points are cut before the extension is joined on: "report.." becomes "report", then
    // "report.xml".
    std::unique_ptr<DataFile> file(folder.NewDataFile("report..", DataFile::kDefaultMode, &status, "xml"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file->GetPath(), "C:\\out\\report.xml");
    EXPECT_FALSE(file->IsOpen()) << "given back closed";
    EXPECT_TRUE(fs::is_regular_file(Real("out/report.xml")));

    struct Case {
        const char* name;
        const char* extension;
    };
    // "..." has nothing left once its points are cut, so it fares like the empty name. The others
    // carry a separator, in the name or in the extension, and could lead out of the folder.
    for (const Case& c : {Case{"...", "xml"}, Case{"", "xml"}, Case{"..\\up", "xml"}, Case{"a/b", "txt"},
                          Case{"name", "x\\y"}}) {
        SCOPED_TRACE(c.name);
        status = 0;
        EXPECT_EQ(folder.NewDataFile(c.name, DataFile::kDefaultMode, &status, c.extension), nullptr);
        EXPECT_EQ(status, acapi::kErrBadName);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Real("out")), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(Real("up.xml")));
}

}  // namespace
}  // namespace morvaine
