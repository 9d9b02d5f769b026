/*
 * Runs the resource compiler as a child process on small resource files and checks its exit
 * status, its messages and the C++ source it generates. The fixture gives a test its own temporary
 * folder: Write places input files there, Compile runs the program and collects its error text,
 * and Output reads the generated source. Since every run uses the same file names, Output and
 * errors_ tell of the latest Compile only. Refused inputs are listed in tables that pair a
 * resource text with a part of the expected message.
 */
#include "host/gs/Memory.h"
#include "host/gx/Image.h"
#include "host/gx/PixMap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The resource compiler run on resource files of a test's own, in a temporary folder.
class ResourceCompiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // `pattern` is the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "rescomp-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // With an error code the removal does not throw for file system errors, so a failed
        // cleanup cannot fail a test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the picture bytes unchanged. The temporary stream is closed at the end
        // of the statement, so the file is complete before a compiler run reads it.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    // Compiles the resource file; the exit status, with the messages in `errors_`.
    int Compile(const std::string& resources)
    {
        Write("resources.txt", resources);
        std::string output = (folder_ / "out.cpp").string();
        std::string depfile = (folder_ / "out.d").string();
        std::string base = folder_.string();
        std::string input = (folder_ / "resources.txt").string();
        std::string errorFile = (folder_ / "errors.txt").string();
        // The order is the program's argument order: output, dependency file, base folder, input.
        // The pointers refer to the local strings above, which must stay alive until the spawn,
        // and the list must end in a null pointer.
        std::vector<char*> arguments = {const_cast<char*>(RESCOMP), output.data(), depfile.data(), base.data(),
                                        input.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's standard error to a file. Truncating it keeps messages of an earlier
        // run in the same test from satisfying a later check.
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        int spawned = posix_spawn(&child, RESCOMP, &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns an error number and not -1. The -1 given here differs from the 0 and
        // 1 the tests expect, so a failed start is not taken for a refused input.
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream in(errorFile);
        errors_ = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A child ended by a signal also gives -1, so a crash does not pass as the exit status 1
        // of a reported error.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const
    {
        std::ifstream in(folder_ / "out.cpp");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Makes a small picture file in memory by encoding a 2 by 2 pixel map. Only the encoding
    // matters to the tests, so the pixels are not set.
    static std::string Png()
    {
        GSPixMapHandle map = GXCreateGSPixMap(2, 2, 72, 72, kGSPixelTypeRGBA);
        GX::Image picture(map);
        // Encoding happens after this, so `picture` must not depend on the caller's map any more.
        GXDeleteGSPixMap(map);
        GSHandle data = nullptr;
        picture.ToEncodedData(FTM::kUnknownType, GX::ImageSaveOptions(), &data);
        // A handle is a pointer to a pointer, hence the single dereference. The bytes may include
        // zeros, so they are copied by size, and before the handle is released.
        std::string bytes(*data, static_cast<size_t>(BMGetHandleSize(data)));
        BMKillHandle(&data);
        return bytes;
    }

    fs::path folder_;
    std::string errors_;
};

TEST_F(ResourceCompiler, ImagesAndIconsHoldOneImageFile)
{
    Write("picture.png", Png());
    Write("notes.txt", "not a picture at all");
    // The file names are relative and are found through the base folder passed by Compile.
    ASSERT_EQ(Compile("GBMP 5\n  file \"picture.png\"\nend\nGICN 6\n  file \"picture.png\"\nend\n"), 0) << errors_;
    EXPECT_NE(Output().find("// GBMP 5"), std::string::npos);
    EXPECT_NE(Output().find("// GICN 6"), std::string::npos);

    struct Case {
        const char* name;
        const char* resources;
        const char* message;
    };
    const Case cases[] = {
        {"a file of another kind", "GICN 6\n  file \"notes.txt\"\nend\n", "GICN 6 is neither a PNG nor a BMP file"},
        {"more than the file", "GBMP 5\n  file \"picture.png\"\n  uint8 0\nend\n",
         "GBMP 5 must hold exactly one file field"},
        {"no file", "GBMP 5\n  text \"abc\"\nend\n", "GBMP 5 must hold exactly one file field"},
        {"a missing file", "GBMP 5\n  file \"missing.png\"\nend\n", "cannot read"},
    };
    // A failed check does not stop the loop; the trace names the row it belongs to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compile(c.resources), 1);
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    }
}

TEST_F(ResourceCompiler, DialogsHaveAFormOfTheirOwn)
{
    ASSERT_EQ(Compile("GSDG 32600\n"
                      "  title \"Name Request\"\n"
                      "  size 300 118\n"
                      "  minimum 200 100\n"
                      "  grow both\n"
                      "  item button 208 80 288 102 \"OK\"\n"
                      "  item checkbox 12 84 120 104 \"Remember\" value 1\n"
                      "end\n"),
              0)
        << errors_;
    EXPECT_NE(Output().find("// GSDG 32600"), std::string::npos);

    struct Case {
        const char* name;
        const char* resources;
        const char* message;
    };
    // The rows with an unknown line or option lack a title or size too, yet expect the message
    // about the line: lines are checked as they are read, and completeness only at the end.
    const Case cases[] = {
        {"no size", "GSDG 1\n  title \"T\"\nend\n", "GSDG 1 needs a title and a size"},
        {"no title", "GSDG 1\n  size 10 10\nend\n", "GSDG 1 needs a title and a size"},
        {"an unknown kind", "GSDG 1\n  title \"T\"\n  size 10 10\n  item knob 0 0 1 1 \"\"\nend\n",
         "\"knob\" is no item kind"},
        {"an unknown line", "GSDG 1\n  colour red\nend\n", "unknown dialog line \"colour\""},
        {"an unknown grow type", "GSDG 1\n  grow sideways\nend\n", "\"sideways\" is no grow type"},
        {"an unknown option", "GSDG 1\n  item edit 0 0 1 1 \"\" width 3\nend\n", "unknown item option \"width\""},
        {"no text", "GSDG 1\n  item edit 0 0 1 1\nend\n", "a text in double quotes is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compile(c.resources), 1);
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    }
}

// A dialog's help texts are numbered by item as a string list's texts are, without a length in front.
TEST_F(ResourceCompiler, HelpTextsAreNumberedByItem)
{
    ASSERT_EQ(Compile("DLGH 32600\n  1 \"Click\"\n  3 \"Type\"\nend\n"), 0) << errors_;
    // The count, item 1 (length 5, "Click"), item 2 left out, item 3 (length 4, "Type").
    EXPECT_NE(Output().find("// DLGH 32600\nconst unsigned char kData0[] = {\n    3, 0, 0, 0, 5, 0, 0, 0, 67, 108, 105, 99, "
                            "107, 255, 255, 255,\n    255, 4, 0, 0, 0, 84, 121, 112, 101,\n};"),
              std::string::npos)
        << Output();
    // Item 1 after item 2 is refused rather than sorted.
    EXPECT_EQ(Compile("DLGH 1\n  2 \"b\"\n  1 \"a\"\nend\n"), 1);
    EXPECT_NE(errors_.find("help texts must ascend"), std::string::npos) << errors_;
}

}  // namespace
