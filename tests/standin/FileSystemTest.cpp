/*
 * Checks the simulated host's file library, from the text of paths up to walking a tree. Locations
 * are normalised from Windows paths first; folders, files, renames and deletions then act on real
 * directories under the fixture's root_, where drive C: is drive_c, and the tests compare the
 * calls' results with what std::filesystem finds there. An observer shows which writes and renames
 * are told, and a recording enumerator shows the order of its callbacks. Names that contain
 * separators or climb upwards have to be refused in each place that takes a name.
 */
#include "host/io/FileSystem.h"

#include "tests/support/HostFixture.h"
#include "tests/support/ScopedInstall.h"
#include "standin/libs/FileWrites.h"
#include "host/io/Errors.h"
#include "host/io/File.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/TreeEnumerator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using VirtualDrive = testsupport::HostFixture;

// Turns a location without a path into a visible word, so that the case tables can expect a
// refused path like any other result.
std::string PathOf(const IO::Location& location)
{
    GS::UniString path;
    if (location.ToPath(&path) != 0)
        return "<empty>";
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

std::string UrlOf(const IO::Location& location)
{
    GS::UniString url;
    location.ToURL(&url);
    return url.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// Goes to the disk directly, past the library under test. Binary mode on this side and in ReadText
// keeps the bytes as they are, so lengths and positions can be counted exactly.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Location, ReadsWindowsPathsAsWindowsDoes)
{
    struct Case {
        const char* text;
        const char* path;
    };
    // Slashes become backslashes, repeated and trailing ones vanish, and ".." stops at the drive:
    // in C:\a\..\..\..\b the first ".." removes a, the other two have nothing left to remove, and
    // C:\b remains. Relative paths, network shares and a drive followed directly by a name give no
    // location.
    const Case cases[] = {
        {"C:\\a\\b", "C:\\a\\b"},       {"c:/a//b/", "C:\\a\\b"},      {"C:\\a\\..\\..\\..\\b", "C:\\b"},
        {"C:", "C:\\"},                 {"D:\\", "D:\\"},              {"C:\\a\\.\\b\\.", "C:\\a\\b"},
        {"a\\b", "<empty>"},            {"\\\\server\\share", "<empty>"}, {"C:name", "<empty>"},
        {"", "<empty>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PathOf(IO::Location(c.text)), c.path);
    }
    // Characters outside the plain set are escaped byte by byte from their UTF-8 form: the space
    // becomes %20, and U+00FC, two bytes in UTF-8, becomes %C3%BC.
    EXPECT_EQ(UrlOf(IO::Location(GS::UniString(u"C:\\a b\\\u00FC.txt"))), "file:///C:/a%20b/%C3%BC.txt");
    EXPECT_TRUE(IO::Location("C:\\a").IsAncestorOf(IO::Location("C:\\a\\b\\c")));
    // A location is not its own ancestor, and the comparison goes by whole names: C:\a is no
    // ancestor of C:\ab although its text is a prefix.
    EXPECT_FALSE(IO::Location("C:\\a").IsAncestorOf(IO::Location("C:\\a")));
    EXPECT_FALSE(IO::Location("C:\\a").IsAncestorOf(IO::Location("C:\\ab")));
}

TEST(Location, RefusesNamesThatCouldLeaveTheFolder)
{
    // Each of these would be something other than one plain name below C:\a. The location must
    // also come out unchanged, so a refused append leaves nothing half done.
    for (const char16_t* text : {u"", u".", u"..", u"a/b", u"a\\b", u"..\\x"}) {
        IO::Location location("C:\\a");
        EXPECT_EQ(location.AppendToLocal(IO::Name(GS::UniString(text))), IO::kErrBadName);
        EXPECT_EQ(PathOf(location), "C:\\a");
    }
    // The length 3 is given because the text would otherwise end at the NUL and arrive as the
    // harmless name "x".
    IO::Location withNul("C:\\a");
    EXPECT_EQ(withNul.AppendToLocal(IO::Name(GS::UniString(u"x\0y", 3))), IO::kErrBadName);
    // A drive's root has no last name to take away.
    EXPECT_EQ(IO::Location("C:\\").DeleteLastLocalName(), IO::kErrBadLocation);
}

TEST(Name, GivesTheTextAfterTheLastPoint)
{
    struct Case {
        const char* name;
        const char* extension;
    };
    // A point at the very start begins a hidden file's name and not an extension, and a point at
    // the end has nothing after it; both give an empty extension with result 0.
    for (const Case& c : {Case{"report.xml", "xml"}, Case{"a.b.c", "c"}, Case{"plain", ""}, Case{".profile", ""},
                          Case{"end.", ""}}) {
        // Starts with a text so that an empty extension proves the call wrote it.
        GS::UniString extension("unchanged");
        EXPECT_EQ(IO::Name(c.name).GetExtension(&extension), 0);
        EXPECT_EQ(extension.ToCStr(), c.extension) << c.name;
    }
    GS::UniString extension;
    EXPECT_EQ(IO::Name().GetExtension(&extension), IO::kErrBadName);
}

TEST_F(VirtualDrive, LocationsLieUnderTheRootAndNamesCannotEscapeIt)
{
    // Create makes the whole chain here: neither Data nor Sub exists beforehand.
    IO::Folder folder(IO::Location("D:\\Data\\Sub"), IO::Folder::OnNotFound::Create);
    ASSERT_EQ(folder.GetStatus(), 0);
    EXPECT_TRUE(fs::is_directory(root_ / "drive_d" / "Data" / "Sub"));
    IO::File file(folder, IO::Name("notes.txt"), IO::File::OnNotFound::Create);
    ASSERT_EQ(file.GetStatus(), 0);
    EXPECT_TRUE(fs::is_regular_file(root_ / "drive_d" / "Data" / "Sub" / "notes.txt"));

    // The create flag is given on purpose: if a bad name got through, something would be made on
    // the disk instead of merely not being found.
    for (const char* bad : {"..", ".", "a/b", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(IO::Folder(folder, IO::Name(bad), IO::Folder::OnNotFound::Create).GetStatus(), IO::kErrBadName);
        EXPECT_EQ(IO::File(folder, IO::Name(bad), IO::File::OnNotFound::Create).GetStatus(), IO::kErrBadName);
        EXPECT_EQ(IO::fileSystem.Rename(IO::Location("D:\\Data\\Sub\\notes.txt"), IO::Name(bad)), IO::kErrBadName);
    }
    EXPECT_TRUE(fs::is_regular_file(root_ / "drive_d" / "Data" / "Sub" / "notes.txt"));
    EXPECT_FALSE(fs::exists(root_ / "drive_d" / "Data" / "b"));
    // A path climbs no higher than its drive's root.
    EXPECT_EQ(IO::Folder(IO::Location("D:\\..\\..\\outside"), IO::Folder::OnNotFound::Create).GetStatus(), 0);
    // Both ".." fall away at the drive's root, so the folder lands in drive_d and not beside it.
    EXPECT_TRUE(fs::is_directory(root_ / "drive_d" / "outside"));
}

TEST_F(VirtualDrive, FoldersAndFilesAreFoundOnlyAsWhatTheyAre)
{
    // One folder and one file are set up, then each is asked for as the other. The wrong kind and
    // a missing entry give different errors, so a caller can tell them apart.
    fs::create_directories(root_ / "drive_c" / "dir");
    WriteText(root_ / "drive_c" / "file", "x");
    EXPECT_EQ(IO::Folder(IO::Location("C:\\dir")).GetStatus(), 0);
    EXPECT_EQ(IO::Folder(IO::Location("C:\\")).GetStatus(), 0) << "every drive exists";
    EXPECT_EQ(IO::Folder(IO::Location("C:\\file")).GetStatus(), IO::kErrNotAFolder);
    EXPECT_EQ(IO::Folder(IO::Location("C:\\none")).GetStatus(), IO::kErrNotFound);
    EXPECT_EQ(IO::Folder(IO::Location()).GetStatus(), IO::kErrBadLocation);
    EXPECT_EQ(IO::File(IO::Location("C:\\file")).GetStatus(), 0);
    EXPECT_EQ(IO::File(IO::Location("C:\\dir")).GetStatus(), IO::kErrNotAFile);
    EXPECT_EQ(IO::File(IO::Location("C:\\none")).GetStatus(), IO::kErrNotFound);
    EXPECT_FALSE(fs::exists(root_ / "drive_c" / "none")) << "only the create flag creates";
    // For a file, Create makes only the file itself. The missing folder above it is not made, and
    // the call reports kErrNotFound.
    EXPECT_EQ(IO::File(IO::Location("C:\\missing\\x"), IO::File::OnNotFound::Create).GetStatus(), IO::kErrNotFound);
}

TEST_F(VirtualDrive, OpenModesNeverTruncateAndStartAtZero)
{
    fs::create_directories(root_ / "drive_c");
    WriteText(root_ / "drive_c" / "data.bin", "0123456789");
    // Constructing the object only finds the file; reading needs Open first, even for zero bytes.
    IO::File file(IO::Location("C:\\data.bin"));
    ASSERT_EQ(file.GetStatus(), 0);
    EXPECT_EQ(file.ReadBin(nullptr, 0), IO::kErrNotOpen);
    EXPECT_EQ(file.GetStatus(), IO::kErrNotOpen) << "the status follows every call";

    ASSERT_EQ(file.Open(IO::File::kReadMode), 0);
    // A second Open is refused without disturbing the first, as the reads below go on from the
    // start.
    EXPECT_EQ(file.Open(IO::File::kReadMode), IO::kErrAlreadyOpen);
    EXPECT_EQ(file.WriteBin("x", 1), IO::kErrWrongMode);
    EXPECT_EQ(file.SetDataLength(0), IO::kErrWrongMode);
    char buffer[16] = {};
    uint32_t read = 0;
    ASSERT_EQ(file.ReadBin(buffer, 4, &read), 0);
    EXPECT_EQ(std::string(buffer, read), "0123");
    // Four of the ten bytes are read, so a skip of 100 moves only the remaining 6 and still
    // succeeds. The next read finds nothing and reports the end.
    uint64_t skipped = 0;
    EXPECT_EQ(file.Skip(100, &skipped), 0);
    EXPECT_EQ(skipped, 6u) << "skipping stops at the end";
    EXPECT_EQ(file.ReadBin(buffer, 4, &read), IO::kErrEndOfFile);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(file.GetStatus(), IO::kErrEndOfFile);
    ASSERT_EQ(file.Close(), 0);

    ASSERT_EQ(file.Open(IO::File::kReadWriteMode), 0);
    // Starts at 99 so that the 0 found afterwards must have been written by GetPosition.
    uint64_t position = 99;
    uint64_t length = 0;
    ASSERT_EQ(file.GetPosition(&position), 0);
    ASSERT_EQ(file.GetDataLength(&length), 0);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(length, 10u) << "opening to write keeps the data";
    // Writing at position 0 replaces two bytes and leaves the rest, giving "ab23456789".
    ASSERT_EQ(file.WriteBin("ab", 2), 0);
    ASSERT_EQ(file.SetPosition(8), 0);
    // Only two bytes follow position 8. A short read reports kErrEndOfFile yet still delivers
    // them, so a caller must look at the count as well as the result.
    EXPECT_EQ(file.ReadBin(buffer, 4, &read), IO::kErrEndOfFile);
    EXPECT_EQ(std::string(buffer, read), "89");
    // Cuts "ab23456789" to its first five bytes, the "ab234" read back at the end.
    ASSERT_EQ(file.SetDataLength(5), 0);
    ASSERT_EQ(file.Flush(), 0);
    // Being open already is checked before the mode: the same unknown mode 7 gives kErrAlreadyOpen
    // now and kErrBadParameter once the file is closed.
    EXPECT_EQ(file.Open(7), IO::kErrAlreadyOpen);
    ASSERT_EQ(file.Close(), 0);
    EXPECT_EQ(file.Open(7), IO::kErrBadParameter);
    EXPECT_EQ(ReadText(root_ / "drive_c" / "data.bin"), "ab234");
}

TEST_F(VirtualDrive, RenameReplacesOnlyFilesAndDeleteLeavesFullFolders)
{
    fs::create_directories(root_ / "drive_c" / "dir" / "inner");
    WriteText(root_ / "drive_c" / "dir" / "a.txt", "a");
    WriteText(root_ / "drive_c" / "dir" / "b.txt", "b");

    // A folder is never replaced, nor does a folder replace anything.
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\a.txt"), IO::Name("inner")), IO::kErrExists);
    // The other direction: a folder may not take the place of a file, and both must be intact
    // after the refusal.
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\inner"), IO::Name("b.txt")), IO::kErrExists);
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "dir" / "inner"));
    EXPECT_EQ(ReadText(root_ / "drive_c" / "dir" / "b.txt"), "b");
    // A file takes the place of a file.
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\b.txt"), IO::Name("b.txt")), 0);
    // The target existed with the text "a". It now holds "b" and the old name is gone, so the file
    // was moved over it and not copied.
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\b.txt"), IO::Name("a.txt")), 0);
    EXPECT_EQ(ReadText(root_ / "drive_c" / "dir" / "a.txt"), "b");
    EXPECT_FALSE(fs::exists(root_ / "drive_c" / "dir" / "b.txt"));
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\a.txt"), IO::Name("c.txt")), 0);
    EXPECT_EQ(ReadText(root_ / "drive_c" / "dir" / "c.txt"), "b");
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\a.txt"), IO::Name("d.txt")), IO::kErrNotFound);

    // The folder still holds inner and c.txt. Deletion does not reach into a folder; its contents
    // have to go first, and a refused deletion removes none of them.
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\dir")), IO::kErrFolderNotEmpty);
    EXPECT_TRUE(fs::exists(root_ / "drive_c" / "dir" / "c.txt"));
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\dir\\inner")), 0);
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\dir\\c.txt")), 0);
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\dir\\c.txt")), IO::kErrNotFound);
    // A drive's root can be opened as a folder but not deleted.
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\")), IO::kErrBadLocation);

    // A link is deleted itself; what it points to stays.
    WriteText(root_ / "drive_c" / "dir" / "b.txt", "b");
    // The link points to a folder with a file in it. Had Delete followed the link, it would have
    // met a folder that is not empty, or removed the file.
    fs::create_directory_symlink(root_ / "drive_c" / "dir", root_ / "drive_c" / "link");
    EXPECT_EQ(IO::fileSystem.Delete(IO::Location("C:\\link")), 0);
    EXPECT_TRUE(fs::exists(root_ / "drive_c" / "dir" / "b.txt"));
}

// What the stand-in tells of the files written and renamed, one line each.
class FileWriteLog : public standin::FileWriteObserver {
public:
    // Tells the two kinds apart by the write's kind: a written file gives its path and size, a
    // rename gives both paths and says whether a folder was renamed.
    void FileWritten(const standin::FileWrite& write) override
    {
        if (write.kind == standin::FileWrite::Kind::Written)
            told.push_back("wrote " + write.path + ": " + std::to_string(write.size));
        else
            told.push_back(std::string("renamed ") + (write.folder ? "the folder " : "") + write.path + " to " +
                           write.newPath);
    }

    std::vector<std::string> told;

private:
    // Declared after told, so it is constructed later and destroyed earlier: the lines exist for
    // as long as the installation does.
    testsupport::ScopedInstall<&standin::InstallFileWriteObserver> installed_{this};
};

// A file is told once it is closed after its data or its length changed, with its whole size then; a
// file made, opened or read and closed is not. A rename is told with both paths, one that changes nothing
// is not. What the host does with its own files is never told.
TEST_F(VirtualDrive, FilesWrittenAndRenamedAreToldWhenDone)
{
    fs::create_directories(root_ / "drive_c" / "dir" / "inner");
    WriteText(root_ / "drive_c" / "dir" / "old.txt", "old text");
    FileWriteLog log;
    {
        // Opens a new file for writing too, but changes nothing in it; the read of zero bytes does
        // not count as a change either.
        IO::File made(IO::Location("C:\\dir\\new.txt"), IO::File::OnNotFound::Create);
        ASSERT_EQ(made.Open(IO::File::kReadWriteMode), 0);
        char read[4];
        ASSERT_EQ(made.ReadBin(read, 0), 0);
        ASSERT_EQ(made.Close(), 0);
    }
    EXPECT_TRUE(log.told.empty());
    {
        // "old text" has 8 bytes, and "NEW" and "!" replace the first four, so the size told is
        // still 8. The two writes make one line, and the second Close adds none.
        IO::File file(IO::Location("C:\\dir\\old.txt"));
        ASSERT_EQ(file.Open(IO::File::kWriteMode), 0);
        ASSERT_EQ(file.WriteBin("NEW", 3), 0);
        ASSERT_EQ(file.WriteBin("!", 1), 0);
        EXPECT_TRUE(log.told.empty()) << "told while still open";
        ASSERT_EQ(file.Close(), 0);
        ASSERT_EQ(file.Close(), 0);
        ASSERT_EQ(file.Open(IO::File::kReadWriteMode), 0);
        // The file is left open here. Its destructor closes it at the end of the block, and that
        // closing is what tells the new size 2.
        ASSERT_EQ(file.SetDataLength(2), 0);
    }
    // A rename to the same name succeeds but leaves no line in the log.
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\old.txt"), IO::Name("old.txt")), 0);
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\old.txt"), IO::Name("kept.txt")), 0);
    EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\inner"), IO::Name("outer")), 0);
    {
        // Marks what follows as the host's own work for as long as it lives. It is declared before
        // the file and so outlives it, which covers the file's destructor as well.
        const standin::HostFileWork hostsOwn;
        IO::File file(IO::Location("C:\\dir\\kept.txt"));
        ASSERT_EQ(file.Open(IO::File::kWriteMode), 0);
        ASSERT_EQ(file.WriteBin("host", 4), 0);
        ASSERT_EQ(file.Close(), 0);
        EXPECT_EQ(IO::fileSystem.Rename(IO::Location("C:\\dir\\kept.txt"), IO::Name("host.txt")), 0);
    }
    // The order is that of the closings and renames. The list also shows that nothing was told for
    // new.txt or for the work of the block above.
    EXPECT_EQ(log.told, (std::vector<std::string>{"wrote C:\\dir\\old.txt: 8", "wrote C:\\dir\\old.txt: 2",
                                                  "renamed C:\\dir\\old.txt to C:\\dir\\kept.txt",
                                                  "renamed the folder C:\\dir\\inner to C:\\dir\\outer"}));
    // The untold write and rename did happen: "host" went over the two bytes left of the file.
    EXPECT_EQ(ReadText(root_ / "drive_c" / "dir" / "host.txt"), "host");
}

TEST_F(VirtualDrive, SpecialLocationsAreMadeOnFirstUse)
{
    IO::Location location;
    // The folder's name is built from the number, and the folder is made by the call itself, since
    // nothing here created it before.
    ASSERT_EQ(IO::fileSystem.GetSpecialLocation(4, &location), 0);
    EXPECT_EQ(PathOf(location), "C:\\Program Files\\Host\\Special 4");
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "Program Files" / "Host" / "Special 4"));
    EXPECT_EQ(IO::fileSystem.GetSpecialLocation(-1, &location), IO::kErrBadParameter);
}

// Records every callback as a line of text.
class Recorder : public IO::TreeEnumerator {
public:
    std::vector<std::string> lines;
    // Name of the file at which the walk is to be stopped from inside its own callback; empty, it
    // matches none of the files here.
    std::string stopAt;
    // What FolderFound answers, and so whether the walk goes into the folders it finds.
    bool descend = true;

protected:
    // Asked before an entry is reported as anything. Answering false keeps it out: "skipped" gets
    // its accept line but no file line.
    bool AcceptEntry(const IO::Name& name, uint16_t flags) override
    {
        lines.push_back("accept " + Text(name) + " " + std::to_string(flags));
        return name.ToString().ToCStr() != "skipped";
    }
    void FileFound(const IO::Folder&, const IO::Name& name) override
    {
        lines.push_back("file " + Text(name));
        if (Text(name) == stopAt)
            Stop();
    }
    bool FolderFound(const IO::Folder&, const IO::Name& name) override
    {
        lines.push_back("folder " + Text(name));
        return descend;
    }
    // Answers true, yet a link to a folder is still not entered, as the recorded lines show.
    bool OtherFound(const IO::Folder&, const IO::Name& name) override
    {
        lines.push_back("other " + Text(name));
        return true;
    }
    void FolderEntered(const IO::Folder& folder) override { lines.push_back("enter " + Last(folder)); }
    void FolderLeft(const IO::Folder& folder) override { lines.push_back("leave " + Last(folder)); }

private:
    static std::string Text(const IO::Name& name) { return name.ToString().ToCStr(); }
    // Takes the folder's last name only, so the lines do not depend on where the tree lies.
    static std::string Last(const IO::Folder& folder)
    {
        IO::Location location;
        folder.GetLocation(&location);
        IO::Name name;
        location.GetLastLocalName(&name);
        return Text(name);
    }
};

TEST_F(VirtualDrive, TheTreeEnumeratorWalksInNameOrderAndNeverFollowsLinks)
{
    fs::path top = root_ / "drive_c" / "top";
    fs::create_directories(top / "b");
    WriteText(top / "a.txt", "");
    WriteText(top / "b" / "inner.txt", "");
    WriteText(top / "skipped", "");
    // The link points back into the same tree. Following it would report inner.txt a second time.
    fs::create_directory_symlink(top / "b", top / "link");

    Recorder recorder;
    EXPECT_EQ(recorder.Do(IO::Folder(IO::Location("C:\\top"))), 0);
    // Entries come by name: a.txt, b, link, skipped. The contents of b lie between its enter and
    // leave lines, before link is looked at. The flags are 0 for a file, 1 for a folder and 2 for
    // the link.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "enter top", "accept a.txt 0", "file a.txt", "accept b 1", "folder b", "enter b",
                                  "accept inner.txt 0", "file inner.txt", "leave b", "accept link 2", "other link",
                                  "accept skipped 0", "leave top"}));

    Recorder shallow;
    shallow.descend = false;
    shallow.stopAt = "a.txt";
    // Stopping is a normal end and returns 0. Even the closing "leave top" is left out, so code
    // that pairs FolderEntered with FolderLeft cannot count on the second after a stop.
    EXPECT_EQ(shallow.Do(IO::Folder(IO::Location("C:\\top"))), 0);
    EXPECT_EQ(shallow.lines, (std::vector<std::string>{"enter top", "accept a.txt 0", "file a.txt"}))
        << "nothing follows a stop";

    EXPECT_EQ(Recorder().Do(IO::Folder(IO::Location("C:\\none"))), IO::kErrNotFound);
}

}  // namespace
