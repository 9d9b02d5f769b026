// zexhost's sessions: reading the file format, and playing a session with the module linked in.
#include "standin/zexhost/Session.h"

#include "tests/support/HostFixture.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NameRequest.h"
#include "framework/runtime/RubberBander.h"
#include "framework/runtime/UserPath.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/User.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Module.h"
#include "standin/sim/Project.h"
#include "standin/zexhost/Player.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace {

using zexhost::CommandStep;
using zexhost::ParseSession;
using zexhost::Session;

// Reads a session that the test expects to be well-formed. A refused text fails the test with the
// parser's own message but does not stop it: the caller gets a session of no steps. That is why
// callers check the number of steps with ASSERT_EQ before they index into them, since operator[]
// on an empty vector would be undefined.
Session Parse(const std::string& text)
{
    std::string error;
    std::optional<Session> session = ParseSession(text, error);
    EXPECT_TRUE(session.has_value()) << error;
    return session.value_or(Session{});
}

// What the session's step of that index says, as the alternative T of its action.
template <typename T>
const T& StepAt(const Session& session, size_t index)
{
    // Both lookups throw when the test's picture of the session is wrong: at() for an index past
    // the last step, std::get for an action of another alternative. The result refers into the
    // session, so the session must be a named variable that outlives it, not a temporary.
    return std::get<T>(session.steps.at(index).action);
}

// Why a session cannot be read; a session that is read after all fails the test.
std::string Unreadable(const std::string& text)
{
    // The caller compares the returned message as a whole, so its wording and its line number are
    // both held by these tests. The session text is shown with a failure because many callers run
    // this in a loop over rows.
    std::string error;
    EXPECT_FALSE(ParseSession(text, error).has_value()) << text;
    return error;
}

// One line of each of several forms, read together to show that comments, blank lines, indentation
// and a carriage return before the line break do not disturb the steps. Eleven lines of text give
// nine steps, because the comment and the blank line give none.
TEST(Sessions, StepsAreReadOneALine)
{
    // The text passes through two readings of backslashes, first by C++ and then by the session's
    // quoted words. Four backslashes in this source are two in the session and one in the path, so
    // the file step ends up with C:\My Files\a.xml. The same holds for the \\\" in the dialog's
    // text, which becomes a plain quotation mark.
    Session session = Parse(
        "# a comment\n"
        "\n"
        "command GSUP 1 command_id='GSUP' version=2 scale=1.5 note=\"two words\" quoted=\"12\" no-result\n"
        "  alert 2\n"
        "file \"C:\\\\My Files\\\\a.xml\" 1\n"
        "file cancel\n"
        "dialog text 3 \"a \\\"b\\\"\" in 32600\n"
        "menu 32500 4\r\n"
        "input polygon 0 0 1 0 1 1\n"
        "progress-cancel 3\n"
        "free\n");
    ASSERT_EQ(session.steps.size(), 9u);
    const auto& command = std::get<CommandStep>(session.steps[0].action);
    EXPECT_EQ(command.command, acapi::FourCC("GSUP"));
    EXPECT_EQ(command.version, 1);
    EXPECT_FALSE(command.withResult);
    // The word no-result sets withResult to false and is not counted as a parameter, so the five
    // are command_id, version, scale, note and quoted, in the order of the line.
    ASSERT_EQ(command.parameters.size(), 5u);
    // How a value is written decides its type. Single quotes around four characters give the code
    // as an integer, digits alone an int32_t, digits with a point a double, and double quotes a
    // text. Therefore version=2 is a number while quoted="12" stays the text 12.
    EXPECT_EQ(std::get<int32_t>(command.parameters[0].value), static_cast<int32_t>(acapi::FourCC("GSUP")));
    EXPECT_EQ(std::get<int32_t>(command.parameters[1].value), 2);
    EXPECT_EQ(std::get<double>(command.parameters[2].value), 1.5);
    EXPECT_EQ(std::get<std::string>(command.parameters[3].value), "two words");
    EXPECT_EQ(std::get<std::string>(command.parameters[4].value), "12");
    EXPECT_EQ(session.steps[0].line, 3);

    // An action is a variant in a variant. Steps that answer or act for the user are held as a
    // standin::Step, whose alternatives are file choices, dialog actions, menu choices, point
    // inputs and the like; hence the two std::get calls, the outer one for the Step and the inner
    // one for its kind.
    const auto& file = std::get<standin::FileChoice>(std::get<standin::Step>(session.steps[2].action));
    EXPECT_EQ(file.path, "C:\\My Files\\a.xml");
    EXPECT_EQ(file.filter, 1);
    const auto& dialog = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[4].action));
    EXPECT_EQ(dialog.text, "a \"b\"");
    EXPECT_EQ(dialog.dialogId, 32600);
    // The text kept for the transcript has neither the line break nor the carriage return that
    // stood before it.
    EXPECT_EQ(session.steps[5].text, "menu 32500 4");
    // A menu choice begins something the user does, so it starts a block. The alert answer at
    // index 1 does not: it belongs to the command before it and waits there for the module to ask.
    EXPECT_TRUE(session.steps[5].StartsBlock());
    EXPECT_FALSE(session.steps[1].StartsBlock());
    const auto& input = std::get<standin::PointInput>(std::get<standin::Step>(session.steps[6].action));
    EXPECT_EQ(input.points.size(), 3u);
}

// A leading zero makes no octal number: a session's numbers are decimal unless they start with 0x.
TEST(Sessions, NumbersAreDecimalUnlessHexadecimal)
{
    struct Row {
        const char* word;
        int32_t value;
    };
    // Each word is tried in two places, as the item of a menu step and as the value of a command's
    // parameter, so both ways of reading a number are held to the same rule. With octal reading,
    // 010 would give 8 and 08 would be refused; here they give 10 and 8. The sign stands before
    // the prefix, so -0x10 is -16.
    for (const Row& row : {Row{"8", 8}, Row{"010", 10}, Row{"0010", 10}, Row{"08", 8}, Row{"-010", -10}, Row{"0x10", 16},
                           Row{"0X1f", 31}, Row{"-0x10", -16}, Row{"0", 0}}) {
        SCOPED_TRACE(row.word);
        Session session = Parse(std::string("menu 32500 ") + row.word + "\ncommand GSUP 1 n=" + row.word + "\n");
        ASSERT_EQ(session.steps.size(), 2u);
        EXPECT_EQ(std::get<standin::MenuChoice>(std::get<standin::Step>(session.steps[0].action)).item, row.value);
        const auto& command = std::get<CommandStep>(session.steps[1].action);
        ASSERT_EQ(command.parameters.size(), 1u);
        EXPECT_EQ(std::get<int32_t>(command.parameters[0].value), row.value);
    }
    // The words fail for different reasons: 0x has no digit after its prefix, 1x and 0x1g end in a
    // letter that is no digit, 0b1 uses a prefix the format does not have, and 99999999999 does
    // not fit in 32 bits. The message is the same for all of them and repeats the word as written.
    for (const char* word : {"0x", "1x", "0b1", "0x1g", "99999999999"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Unreadable(std::string("menu 32500 ") + word + "\n"),
                  std::string("line 1: \"") + word + "\" is no whole number");
    }
}

// A number is the whole word and finite: a zero byte ends no number early, and a number no double holds,
// or none at all, makes the session unreadable at its line instead of putting elements nowhere.
TEST(Sessions, ANumberIsItsWholeWordAndFinite)
{
    using namespace std::string_literals;
    // The texts are std::string, not const char*, because two of them contain a zero byte. The s
    // suffix builds those from the literal's full length; a conversion from a pointer would stop
    // at the zero byte and the row would test an ordinary number instead.
    struct Row {
        std::string text;
        std::string error;
    };
    // 1e400 and 1e999 lie beyond the largest double, about 1.8e308, and nan and -inf are spellings
    // that C's number functions accept but a session does not. The zero byte is written as \0 in
    // the message so that it can be seen. The last row gets the message for whole numbers because
    // a menu's item is an integer, where a scale is a double.
    const Row rows[] = {
        {"scale 1e400\n", "line 1: \"1e400\" is no number"},
        {"new\nedit rotate GUID 0 0 nan\n", "line 2: \"nan\" is no number"},
        {"input point 1e308 nan\n", "line 1: \"nan\" is no number"},
        {"input point -inf 0\n", "line 1: \"-inf\" is no number"},
        {"command GSUP 1 scale=1e999\n", "line 1: \"1e999\" is no number"},
        {"scale 2\0\n"s, "line 1: \"2\\0\" is no number"},
        {"menu 32500 12\0x\n"s, "line 1: \"12\\0x\" is no whole number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Unreadable(row.text), row.error);
    }
    // The largest numbers a double holds are numbers all the same.
    Session session = Parse("input point 1e308 -1e308\n");
    // Both signs are tried close to the limit, so the test for finite numbers cannot be narrowed
    // to some smaller range without failing here.
    const auto& input = std::get<standin::PointInput>(std::get<standin::Step>(session.steps[0].action));
    ASSERT_EQ(input.points.size(), 1u);
    EXPECT_EQ(input.points[0].x, 1e308);
    EXPECT_EQ(input.points[0].y, -1e308);
}

// A dialog item and a menu are numbered in 16 bits from 1, a count is no negative number, and an element
// is of a type a tool of the host places: a number the step cannot take is refused at its line, not
// wrapped onto another item or menu.
TEST(Sessions, ANumberOutOfItsStepsRangeIsRefusedAtItsLine)
{
    struct Row {
        const char* text;
        const char* error;
    };
    // 65537 is 65536 + 1, so cut to 16 bits it would click item 1. 32768 is one more than the
    // highest number allowed, and in a signed 16-bit number it would turn negative. 0x10001 is
    // 65537 again, which shows that the range is tested after the number is read, while the
    // message keeps the word as it was typed.
    const Row rows[] = {
        {"dialog click 65537\n", "line 1: \"65537\" is no item of a dialog (1 to 32767)"},
        {"new\ndialog text 32768 \"a\"\n", "line 2: \"32768\" is no item of a dialog (1 to 32767)"},
        {"dialog rows -1 1\n", "line 1: \"-1\" is no item of a dialog (1 to 32767)"},
        {"dialog tree 0 \"a\"\n", "line 1: \"0\" is no item of a dialog (1 to 32767)"},
        {"dialog click 0x10001 in 32600\n", "line 1: \"0x10001\" is no item of a dialog (1 to 32767)"},
        {"progress-cancel -1\n", "line 1: \"-1\" is no count of cancel queries"},
        // A menu is a string list numbered in 16 bits: 98036 would wrap onto 32500.
        {"menu 98036 14\n", "line 1: \"98036\" is no menu (1 to 32767)"},
        {"menu 0 1\n", "line 1: \"0\" is no menu (1 to 32767)"},
        {"menu 32768 1\n", "line 1: \"32768\" is no menu (1 to 32767)"},
        {"place 65537\n", "line 1: \"65537\" is no element type the host has a tool for"},
        {"place -1\n", "line 1: \"-1\" is no element type the host has a tool for"},
        {"tool 0 layer \"Walls\"\n", "line 1: \"0\" is no element type the host has a tool for"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Unreadable(row.text), row.error);
    }
    // The highest item and the highest menu are accepted, so the limits above refuse nothing that
    // is in range. The place step has no expectation of its own: Parse fails the test if type 45
    // is refused.
    Session session = Parse("dialog click 32767\nmenu 32767 1\nplace 45\n");
    EXPECT_EQ(std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[0].action)).item, 32767);
    EXPECT_EQ(std::get<standin::MenuChoice>(std::get<standin::Step>(session.steps[1].action)).menuId, 32767);
}

// A step that takes a list takes any number of its words: a well-formed line is never refused for its
// length.
TEST(Sessions, AStepThatTakesAListTakesAnyLengthOfIt)
{
    // The thousand Guids differ in their last group only. It starts from a twelve-digit number, so
    // adding up to 999 keeps twelve digits and each word has the shape of a Guid.
    std::string select = "select";
    for (int i = 0; i < 1000; ++i)
        select += " 00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
    std::string rows = "dialog rows 3";
    for (int i = 1; i <= 100; ++i)
        rows += " " + std::to_string(i);
    // Each turn adds an X and a Y, so 600 numbers follow the word polygon and make 300 points.
    std::string input = "input polygon";
    for (int i = 0; i < 300; ++i)
        input += " " + std::to_string(i) + " 0";
    // The words marquee and "in 32514" come after the long lists, so the reader must still
    // recognise what ends a list however far along the line it stands. If it took them as list
    // entries, the counts below would be 1001 Guids or more than 100 rows.
    Session session = Parse(select + " marquee\n" + rows + " in 32514\n" + input + "\n");
    ASSERT_EQ(session.steps.size(), 3u);
    EXPECT_EQ(StepAt<zexhost::SelectStep>(session, 0).guids.size(), 1000u);
    const auto& chosen = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[1].action));
    EXPECT_EQ(chosen.rows.size(), 100u);
    EXPECT_EQ(chosen.dialogId, 32514);
    EXPECT_EQ(std::get<standin::PointInput>(std::get<standin::Step>(session.steps[2].action)).points.size(), 300u);
}

// A session is UTF-8: a byte-order mark before its first line is no part of the line, and a line of
// another encoding is refused at its line, before anything plays.
TEST(Sessions, ASessionIsUtf8)
{
    // The three bytes before menu are the UTF-8 byte-order mark. If they stayed in the line, its
    // first word would no longer be menu and the step would be unknown. The second line holds a
    // two-byte character inside a quoted text, which must pass the same test for UTF-8 that
    // refuses the rows below.
    Session session = Parse("\xEF\xBB\xBFmenu \"Find Annotation...\"\ndialog text 4 \"N/mm\xC2\xB2\"\n");
    ASSERT_EQ(session.steps.size(), 2u);
    const auto& menu = std::get<standin::MenuChoice>(std::get<standin::Step>(session.steps[0].action));
    EXPECT_EQ(menu.text, "Find Annotation...");
    // The step's kept text begins with its first word as well, so the mark does not show up in a
    // transcript.
    EXPECT_EQ(session.steps[0].text, "menu \"Find Annotation...\"");

    struct Row {
        const char* text;
        const char* error;
    };
    // Bytes are counted from 1 and the message names where the bad sequence begins. In the first
    // row, notes city, the blank, the quote and the K take 13 bytes, so the byte F6 is the 14th.
    // The comment row shows that lines giving no step are tested too. The other sequences are an
    // overlong form, a surrogate, a value above U+10FFFF and a character cut short by the closing
    // quote. In the last row the mark is valid UTF-8 but not at the start of the file, so it is
    // part of the word.
    const Row rows[] = {
        {"new\nnotes city \"K\xF6ln\"\n", "line 2: the line is no UTF-8 text (byte 14 of the line)"},
        {"# caf\xE9\n", "line 1: the line is no UTF-8 text (byte 6 of the line)"},
        {"notes name \"\xC0\xAF\"\n", "line 1: the line is no UTF-8 text (byte 13 of the line)"},
        {"notes name \"\xED\xA0\x80\"\n", "line 1: the line is no UTF-8 text (byte 13 of the line)"},
        {"notes name \"\xF4\x90\x80\x80\"\n", "line 1: the line is no UTF-8 text (byte 13 of the line)"},
        {"notes name \"\xE2\x82\"\n", "line 1: the line is no UTF-8 text (byte 13 of the line)"},
        {"new\n\xEF\xBB\xBFlist\n", "line 2: unknown step \"<byte-order mark>list\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Unreadable(row.text), row.error);
    }
}

// A file of no bytes is a session of no steps, as a file of comments only is: it is read whole, not
// refused as a read that failed.
TEST(Sessions, AnEmptyFileIsASessionOfNoSteps)
{
    // The process number in the name keeps test processes that run at the same time from creating
    // and removing each other's file.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("empty-" + std::to_string(::getpid()) + ".session");
    // Opening the stream for writing creates the file, and closing it without writing leaves it at
    // no bytes. The temporary is closed on this line, before ReadSession opens the same path.
    std::ofstream(empty.string(), std::ios::binary).close();
    // Both paths give no bytes, one from an ordinary file and one from a device. A reader that
    // took "nothing was read" for a failure, or relied on the size of an ordinary file, would be
    // caught by one of them.
    for (const std::string& path : {empty.string(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        std::string error;
        const std::optional<Session> session = zexhost::ReadSession(path, error);
        ASSERT_TRUE(session.has_value()) << error;
        EXPECT_TRUE(session->steps.empty());
    }
    std::filesystem::remove(empty);
}

// A quoted word is a text, never a keyword: "in" quoted is a tree item's text, not the word before a
// dialog's number, "cancel" quoted a file's name, "none" quoted an element's.
TEST(Sessions, AQuotedWordIsNeverAKeyword)
{
    // The first two lines differ in whether in is quoted. In the first, all three words are quoted
    // and become tree items; in the second, the quoted in is an item and the bare one after it
    // introduces the dialog's number. The reader therefore has to remember for each word whether
    // it was quoted, since the characters alone are equal.
    Session session = Parse("dialog tree 7 \"a\" \"in\" \"32600\"\n"
                            "dialog tree 7 \"in\" in 32514\n"
                            "file \"cancel\"\n"
                            "select \"none\"\n");
    ASSERT_EQ(session.steps.size(), 4u);
    const auto& quoted = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[0].action));
    EXPECT_EQ(quoted.treeItems, (std::vector<std::string>{"a", "in", "32600"}));
    // No bare in stood on the line, so no dialog is named and the number stays 0.
    EXPECT_EQ(quoted.dialogId, 0);
    const auto& named = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[1].action));
    EXPECT_EQ(named.treeItems, std::vector<std::string>{"in"});
    EXPECT_EQ(named.dialogId, 32514);
    const auto& file = std::get<standin::FileChoice>(std::get<standin::Step>(session.steps[2].action));
    EXPECT_FALSE(file.cancel);
    EXPECT_EQ(file.path, "cancel");
    // The quoted word is kept as a Guid to look for, although it has not the shape of one. Whether
    // the project has such an element is found out when the session is played, not when it is
    // read.
    EXPECT_EQ(StepAt<zexhost::SelectStep>(session, 3).guids, std::vector<std::string>{"none"});

    // A quoted word in a keyword's place is read as whatever else may stand there, and the message
    // follows from that. After two co-ordinates "passing" is taken for the next number and refused
    // as such. Quoted "text" does not select the step place text, so it is read as the TYPE of
    // place and is no whole number.
    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"input line 1 1 \"passing\" 2\n", "line 1: \"passing\" is no number"},
             {"\"list\"\n", "line 1: unknown step \"list\" (a quoted word is a text, never a step's word)"},
             {"place \"text\" 1 2 \"x\"\n", "line 1: \"text\" is no whole number"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Unreadable(text), error);
    }
}

// Three steps whose words look as if they needed further reading: a size, tree items that are
// paths, and a text with a comma in it. The reader stores them as they are written and leaves
// their meaning to whatever plays the step.
TEST(Sessions, TheUserResizesPalettesNamesTreeItemsByPathAndWritesIntoTexts)
{
    Session session = Parse(
        "dialog resize 900 400 in 32514\n"
        "dialog tree 7 \"House.pln/Brick wall (Changed)\" \"Floor Plan : Ground Floor [2]\"\n"
        "edit text 00000000-0000-4000-8000-000000000003 \"Brick wall, 215 mm\"\n");
    ASSERT_EQ(session.steps.size(), 3u);
    const auto& resize = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[0].action));
    EXPECT_EQ(resize.kind, standin::DialogAction::Kind::Resize);
    EXPECT_EQ(resize.width, 900);
    EXPECT_EQ(resize.height, 400);
    EXPECT_EQ(resize.dialogId, 32514);
    // The slash, the colon and the [2] stay inside each item's text: one quoted word gives one
    // string. Splitting the path here would lose the difference between a path and two separate
    // items.
    const auto& tree = std::get<standin::DialogAction>(std::get<standin::Step>(session.steps[1].action));
    EXPECT_EQ(tree.treeItems,
              (std::vector<std::string>{"House.pln/Brick wall (Changed)", "Floor Plan : Ground Floor [2]"}));
    const auto& edit = std::get<standin::ElementEdit>(std::get<standin::Step>(session.steps[2].action));
    EXPECT_EQ(edit.kind, standin::ElementEdit::Kind::Text);
    EXPECT_EQ(edit.text, "Brick wall, 215 mm");
    EXPECT_TRUE(session.steps[2].StartsBlock());
}

// One line mixes the three things a polygon's input may hold: vertices, take-backs, and the cursor
// positions after passing. They go into three lists, which must keep enough to replay the order in
// which the user did them.
TEST(Sessions, AnInputNamesItsPointsTakeBacksAndCursorPositions)
{
    Session session = Parse(
        "input polygon 4 0 9 9 back 4 3 back back 1 1 passing 2 1 3 1\n"
        "input arc cancel\n");
    ASSERT_EQ(session.steps.size(), 2u);
    const auto& polygon = std::get<standin::PointInput>(std::get<standin::Step>(session.steps[0].action));
    EXPECT_EQ(polygon.kind, standin::PointInput::Kind::Polygon);
    // Vertices that are later taken back stay in the list, so the four are (4, 0), (9, 9), (4, 3)
    // and (1, 1).
    ASSERT_EQ(polygon.points.size(), 4u);
    EXPECT_EQ(polygon.points[1].y, 9.0);
    // Each entry is the number of vertices given before that back. The first stands after (4, 0)
    // and (9, 9), hence 2. The next two follow (4, 3) directly, hence 3 twice: a take-back does
    // not lower the count, so repeated ones at the same place are repeated entries.
    EXPECT_EQ(polygon.takeBacks, (std::vector<uint32_t>{2, 3, 3}));
    // The co-ordinates after passing are (2, 1) and (3, 1). They are positions of the cursor and
    // are not counted as vertices.
    ASSERT_EQ(polygon.rubberBand.size(), 2u);
    EXPECT_EQ(polygon.rubberBand[1].x, 3.0);
    const auto& arc = std::get<standin::PointInput>(std::get<standin::Step>(session.steps[1].action));
    EXPECT_TRUE(arc.cancel);
}

// An edit takes every element named before its numbers, as one operation of the user.
TEST(Sessions, AnEditNamesItsElementsThenItsNumbers)
{
    // The elements have no fixed number, so the numbers are the words at the end: two for a move,
    // three for a rotation, four for a mirror, none for a deletion. In "edit mirror A B C 0 0 0 3"
    // the last four are the axis from (0, 0) to (0, 3), and A, B and C are the elements. Short
    // names serve here because reading does not ask for the shape of a Guid.
    std::string error;
    const std::optional<Session> session = ParseSession("edit move A B 1.5 -2\n"
                                                        "edit rotate A 1 2 90\n"
                                                        "edit mirror A B C 0 0 0 3\n"
                                                        "edit delete A B\n",
                                                        error);
    ASSERT_TRUE(session.has_value()) << error;
    ASSERT_EQ(session->steps.size(), 4u);
    // The lambda returns a copy of the edit, so each expectation looks at a fresh value. It throws
    // if the step at that index is not an edit at all.
    const auto edit = [&](size_t i) { return std::get<standin::ElementEdit>(std::get<standin::Step>(session->steps[i].action)); };
    using Kind = standin::ElementEdit::Kind;
    EXPECT_EQ(edit(0).kind, Kind::Move);
    EXPECT_EQ(edit(0).GetGuids(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(edit(0).offset.x, 1.5);
    EXPECT_EQ(edit(0).offset.y, -2.0);
    EXPECT_EQ(edit(1).kind, Kind::Rotate);
    EXPECT_EQ(edit(1).GetGuids(), std::vector<std::string>{"A"});
    // One field serves two kinds of edit: for a move, offset is the distance, and for a rotation
    // it is the centre. Here the centre is (1, 2) and the angle 90, in the unit the session was
    // written in.
    EXPECT_EQ(edit(1).offset.y, 2.0);
    EXPECT_EQ(edit(1).angle, 90.0);
    EXPECT_EQ(edit(2).kind, Kind::Mirror);
    EXPECT_EQ(edit(2).GetGuids(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(edit(2).axisEnd.y, 3.0);
    EXPECT_EQ(edit(3).kind, Kind::Delete);
    EXPECT_EQ(edit(3).GetGuids(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(session->steps[3].StartsBlock());
}

// The refusal gives all five forms of edit, whichever of them was meant, because they are one row
// of the step table. The line number is part of the constant, so a row that uses it must have its
// mistake on the first line.
constexpr const char* kEditForm =
    "line 1: expected: edit move GUID... DX DY | edit rotate GUID... CX CY ANGLE | edit mirror GUID... X1 Y1 X2 Y2 | "
    "edit delete GUID... | edit text GUID \"TEXT\"";

// Each row has one mistake and the full message for it. They fall into two groups: a line whose
// words do not fit any form of its step is answered with the step's usage, while a word that has
// the right place but a bad value is named itself.
TEST(Sessions, AMistakeNamesItsLine)
{
    struct Row {
        const char* text;
        const char* error;
    };
    for (const Row& row : {Row{"alert\n", "line 1: expected: alert BUTTON"},
                           Row{"\ncommand GSUPX 1\n", "line 2: \"GSUPX\" is no four-character code"},
                           Row{"jump 3\n", "line 1: unknown step \"jump\""},
                           Row{"command GSUP 1 x=\"open\n", "line 1: a text without its closing quote"},
                           Row{"input line 1 2 3\n", "line 1: the co-ordinates of an input come in pairs: X Y"},
                           Row{"input line 1 2 back\n", "line 1: only a polygon's vertices are taken back"},
                           Row{"input point passing 1 2\n", "line 1: an input gives at least one point"},
                           Row{"command GSUP one\n", "line 1: \"one\" is no whole number"},
                           Row{"dialog resize 0 400\n", "line 1: \"0\" is no size of a dialog"},
                           Row{"edit text GUID\n", kEditForm},
                           Row{"edit move GUID 1\n", kEditForm},
                           Row{"edit turn GUID 1 2 3\n", kEditForm},
                           Row{"edit rotate GUID 1 2 x\n", "line 1: \"x\" is no number"},
                           Row{"edit mirror GUID 1 1 1 1\n", "line 1: a mirror needs two different points of its axis"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Unreadable(row.text), row.error);
    }
}

// A quoted text takes \", \\ and \n. Any other backslash in it makes the session unreadable at its line,
// naming the escape: a Windows path written with single backslashes would otherwise lose them unseen.
// Outside quotes a backslash is a character like any other.
TEST(Sessions, AQuotedTextRefusesAnEscapeItDoesNotKnow)
{
    // The common end of the messages, kept in one place. It names the escapes that are allowed, so
    // adding an escape to the format means changing this text and the rows together.
    const std::string known = R"( is no escape in a quoted text (\", \\ and \n are))";
    struct Row {
        const char* text;
        std::string error;
    };
    // The session texts are raw strings, so their backslashes are those of the session. A line
    // break cannot be written as \n inside a raw string, which is why an ordinary "\n" is joined
    // on after each. In the row with ü the message shows the whole character, although it is more
    // than one byte in UTF-8. In the last row the \" is a known escape, so it does not close the
    // text and the closing quote is what is missing.
    const Row rows[] = {
        {R"(copy examples/Office.spec "C:\Specs\Office.spec")" "\n", R"(line 1: "\S")" + known},
        {R"(annotator choose "C:\Specs\Office.spec")" "\n", R"(line 1: "\S")" + known},
        {"new\n\n" R"(dialog text 4 "a\tb" in 32600)" "\n", R"(line 3: "\t")" + known},
        {R"(notes name "M\ü")" "\n", R"(line 1: "\ü")" + known},
        {R"(place text 0 0 "ends \")" "\n", "line 1: a text without its closing quote"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Unreadable(row.text), row.error);
    }
    Session session = Parse(R"(open C:\Projects\a.pln)" "\n" R"(notes name "C:\\Specs \"A\"\nB")" "\n");
    ASSERT_EQ(session.steps.size(), 2u);
    EXPECT_EQ(StepAt<zexhost::PathStep>(session, 0).path, R"(C:\Projects\a.pln)");
    EXPECT_EQ(StepAt<zexhost::NotesStep>(session, 1).text, "C:\\Specs \"A\"\nB");
}

// These steps act on the project itself and are answered by no dialog or alert, so each of them
// starts a block. The test also fixes what a step holds when its optional words are left out.
TEST(Sessions, TheProjectsStepsHaveABlockOfTheirOwn)
{
    Session session = Parse(
        "new\n"
        "open \"C:\\\\Projects\\\\a b.pln\"\n"
        "save\n"
        "save C:\\Projects\\c.pln\n"
        "close\n"
        "send\n"
        "receive \"<x/>\"\n"
        "receive 11 \"<y/>\"\n"
        "libraries\n"
        "place 1\n"
        "place 5 6F9619FF-8B86-D011-B42D-00C04FC964FF\n"
        "menu \"Place Annotation\"\n"
        "quit\n");
    // The list covers the first eleven steps. The menu choice and quit at the end are checked one
    // by one further down.
    const std::vector<std::string> words = {"new",     "open",    "save",      "save",  "close", "send",
                                            "receive", "receive", "libraries", "place", "place"};
    ASSERT_EQ(session.steps.size(), 13u);
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(session.steps[i].text);
        EXPECT_EQ(session.steps[i].row->word, words[i]);
        EXPECT_TRUE(session.steps[i].StartsBlock());
    }
    // These are the positions of new, close, send, libraries and quit. They take no words, so
    // their action is the common BareStep, and the row of the step table is what tells them apart.
    for (size_t bare : {0, 4, 5, 8, 12})
        EXPECT_NE(std::get_if<zexhost::BareStep>(&session.steps[bare].action), nullptr) << session.steps[bare].text;
    EXPECT_EQ(StepAt<zexhost::PathStep>(session, 1).path, "C:\\Projects\\a b.pln");
    // A save without a path is read as an empty path, not refused: whether the project has a file
    // already is known to the host when the step is played. The next save shows that a path needs
    // no quotes as long as it has no blank.
    EXPECT_EQ(StepAt<zexhost::PathStep>(session, 2).path, "");
    EXPECT_EQ(StepAt<zexhost::PathStep>(session, 3).path, "C:\\Projects\\c.pln");
    // Without a number the mode is 1. The number is recognised by its place before the data, so
    // "receive 11" gives 11, and a second number fits no form and is refused below.
    EXPECT_EQ(StepAt<zexhost::ReceiveStep>(session, 6).mode, 1);
    EXPECT_EQ(StepAt<zexhost::ReceiveStep>(session, 6).data, "<x/>");
    EXPECT_EQ(StepAt<zexhost::ReceiveStep>(session, 7).mode, 11);
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 9).type, 1);
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 9).guid, "");
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 10).guid, "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // A player that asks a step for another step's alternative is told so, not handed fields left unset.
    EXPECT_THROW(session.steps[9].Get<zexhost::PlaceTextStep>(), std::bad_variant_access);
    const auto& menu = std::get<standin::MenuChoice>(std::get<standin::Step>(session.steps[11].action));
    EXPECT_EQ(menu.text, "Place Annotation");
    EXPECT_STREQ(session.steps[12].row->word, "quit");

    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"open\n", "line 1: expected: open PATH"},
             {"new now\n", "line 1: expected: new"},
             {"receive 1 2 \"x\"\n", "line 1: expected: receive [MODE] \"DATA\""},
             {"place wall\n", "line 1: \"wall\" is no whole number"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Unreadable(text), error);
    }
}

// Steps that name views, windows, elements and notes, with and without their optional words. Every
// one of them starts a block, which the loop after the expectations checks for the whole session.
TEST(Sessions, StepsOnViewsNameTheirKindNameAndElements)
{
    Session session = Parse(
        "view interior-elevation \"Hall\" 6F9619FF-8B86-D011-B42D-00C04FC964FF\n"
        "view 3d-document \"Doc\"\n"
        "window plan\n"
        "window master-layout \"M\"\n"
        "place 29 for 00000000-0000-4000-8000-000000000001\n"
        "place 29 00000000-0000-4000-8000-000000000009 for 00000000-0000-4000-8000-000000000001\n"
        "select 00000000-0000-4000-8000-000000000001 00000000-0000-4000-8000-000000000002 marquee\n"
        "select none\n"
        "scale 50\n"
        "notes city \"Rome\"\n"
        "list\n"
        "place 5 box 0 0 0 2.5 1 -3\n"
        "place 29 00000000-0000-4000-8000-000000000009 for 00000000-0000-4000-8000-000000000001 box 1 2 3 4 5 6\n"
        "place text 1.5 -2 \"Ab\\nC\\\"d\"\n");
    ASSERT_EQ(session.steps.size(), 14u);
    EXPECT_STREQ(session.steps[0].row->word, "view");
    // The kind is held as a number, not as the word of the line: interior-elevation is 11 here,
    // 3d-document 13, the plan 1 and master-layout 9. The view and window steps use the same words
    // for the kinds they share.
    EXPECT_EQ(StepAt<zexhost::ViewStep>(session, 0).kind, 11);
    EXPECT_EQ(StepAt<zexhost::ViewStep>(session, 0).name, "Hall");
    EXPECT_EQ(StepAt<zexhost::ViewStep>(session, 0).guid, "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(StepAt<zexhost::ViewStep>(session, 1).kind, 13);
    EXPECT_EQ(StepAt<zexhost::ViewStep>(session, 1).guid, "");
    EXPECT_STREQ(session.steps[2].row->word, "window");
    EXPECT_EQ(StepAt<zexhost::WindowStep>(session, 2).kind, 1);
    EXPECT_EQ(StepAt<zexhost::WindowStep>(session, 3).kind, 9);
    EXPECT_EQ(StepAt<zexhost::WindowStep>(session, 3).name, "M");
    // The word for separates the two Guids. A Guid after it is the element the new one stands for,
    // and a Guid before it is the new element's own. Step 4 has only the first kind, so its own
    // Guid is empty; step 5 has both.
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 4).parent, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 4).guid, "");
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 5).guid, "00000000-0000-4000-8000-000000000009");
    EXPECT_STREQ(session.steps[6].row->word, "select");
    EXPECT_EQ(StepAt<zexhost::SelectStep>(session, 6).guids.size(), 2u);
    EXPECT_TRUE(StepAt<zexhost::SelectStep>(session, 6).marquee);
    // The word none gives an empty list, which is how a step that clears the selection is told
    // from one that selects. A marquee with no element is refused below, so an empty list has just
    // this one meaning.
    EXPECT_TRUE(StepAt<zexhost::SelectStep>(session, 7).guids.empty());
    EXPECT_EQ(StepAt<zexhost::ScaleStep>(session, 8).scale, 50.0);
    EXPECT_EQ(StepAt<zexhost::NotesStep>(session, 9).note, 4);
    EXPECT_EQ(StepAt<zexhost::NotesStep>(session, 9).text, "Rome");
    EXPECT_STREQ(session.steps[10].row->word, "list");
    EXPECT_FALSE(StepAt<zexhost::PlaceStep>(session, 4).box.has_value());
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 11).guid, "");
    // The six numbers are kept in the order they were written, even though the second Z, -3, lies
    // below the first. Sorting the corners into lowest and highest is left to the placing of the
    // element.
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 11).box, (std::array<double, 6>{0.0, 0.0, 0.0, 2.5, 1.0, -3.0}));
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 12).guid, "00000000-0000-4000-8000-000000000009");
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 12).parent, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 12).box, (std::array<double, 6>{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
    EXPECT_STREQ(session.steps[13].row->word, "place text");
    EXPECT_EQ(StepAt<zexhost::PlaceTextStep>(session, 13).location, (std::array<double, 2>{1.5, -2.0}));
    EXPECT_EQ(StepAt<zexhost::PlaceTextStep>(session, 13).content, "Ab\nC\"d") << "\\n is a line break in a quoted text";
    for (const zexhost::SessionStep& each : session.steps)
        EXPECT_TRUE(each.StartsBlock()) << each.text;

    // The dots in the form allow more than two points, but the rows below show the limits: one
    // point makes no line, an odd number of co-ordinates leaves a point incomplete, and a detail
    // has no such marker.
    const std::string kMarkerForm =
        "line 1: expected: place marker section|elevation \"NAME\" X1 Y1 X2 Y2 ... [levels BASE TOP]";
    // Both forms of place are given for a mistake in either, joined by " | " as in the step table.
    // The step "place text" has a usage of its own and is not part of this one.
    const std::string kPlaceForm = "line 1: expected: place TYPE [GUID] [box X1 Y1 Z1 X2 Y2 Z2] [FIELD=VALUE ...] | "
                                   "place 29 [GUID] for GUID [box X1 Y1 Z1 X2 Y2 Z2]";
    // The word plan is a window but no view one can make, so view refuses it with the list of
    // kinds while window takes it, though without a name. A box takes exactly six numbers: three
    // are too few, and a seventh is not taken for anything else. A word that is no number in the
    // sixth place is named itself, because the count is right.
    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"view plan \"P\"\n", "line 1: \"plan\" is no kind of view: section, detail, elevation, "
                                     "interior-elevation, worksheet, layout, master-layout or 3d-document"},
             {"view section\n", "line 1: expected: view KIND \"NAME\" [GUID]"},
             {"window section\n", "line 1: expected: window plan | window 3d | window KIND \"NAME\""},
             {"window plan \"P\"\n", "line 1: expected: window plan | window 3d | window KIND \"NAME\""},
             {"place 29 for\n", kPlaceForm},
             {"place 1 box 1 2 3\n", kPlaceForm},
             {"place 1 box 1 2 3 4 5 6 7\n", kPlaceForm},
             {"place 1 box 0 0 0 1 1 top\n", "line 1: \"top\" is no number"},
             {"place text 1 2\n", "line 1: expected: place text X Y \"CONTENT\""},
             {"place text 1 \"Ab\"\n", "line 1: expected: place text X Y \"CONTENT\""},
             {"place marker detail \"D\" 0 0 1 0\n", kMarkerForm},
             {"place marker section \"A\" 0 0 1\n", kMarkerForm},
             {"place marker section \"A\" 0 0 1 0 2\n", kMarkerForm},
             {"place marker section \"A\" 0 0 levels 1 2\n", kMarkerForm},
             {"place marker section \"A\" 0 0 1 x\n", "line 1: \"x\" is no number"},
             {"select marquee\n", "line 1: expected: select GUID... [marquee] | select none"},
             {"scale 0\n", "line 1: a drawing scale is a positive number"},
             {"notes street \"x\"\n", "line 1: expected: notes name \"TEXT\" | notes city \"TEXT\""}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Unreadable(text), error);
    }
}

// Fields are read as pairs of name and text, in the order of the line. The reader does not know
// which fields an element has or what type they are; that is found out when the step is played,
// where an unknown field is a problem of that step.
TEST(Sessions, APlacedElementNamesFieldsOfItsRecordAndTheObjectDialogIsAnswered)
{
    Session session = Parse(
        "place 1 begin=0,0 end=6,0 thickness=0.25\n"
        "place 4 00000000-0000-4000-8000-000000000009 box 0 0 0 1 1 1 owner=00000000-0000-4000-8000-000000000001\n"
        "object accept pen=7 angle=0.5 parameters seat=0.5 finish=\"dark oak\"\n"
        "object cancel\n");
    ASSERT_EQ(session.steps.size(), 4u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The value "0,0" stays one text, with its comma. It is turned into a point only when the
    // record of the wall is filled.
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 0).fields, (Fields{{"begin", "0,0"}, {"end", "6,0"}, {"thickness", "0.25"}}));
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 1).guid, "00000000-0000-4000-8000-000000000009");
    EXPECT_TRUE(StepAt<zexhost::PlaceStep>(session, 1).box.has_value());
    EXPECT_EQ(StepAt<zexhost::PlaceStep>(session, 1).fields, (Fields{{"owner", "00000000-0000-4000-8000-000000000001"}}));
    const auto& accept = std::get<standin::ObjectSettings>(std::get<standin::Step>(session.steps[2].action));
    EXPECT_FALSE(accept.cancel);
    // The bare word parameters divides the line: pairs before it set fields of the element, pairs
    // after it set parameters of the object. The same name could therefore stand on both sides
    // without a clash. The quotes around dark oak only hold the blank and are not part of the
    // value.
    EXPECT_EQ(accept.fields, (Fields{{"pen", "7"}, {"angle", "0.5"}}));
    EXPECT_EQ(accept.parameters, (Fields{{"seat", "0.5"}, {"finish", "dark oak"}}));
    EXPECT_TRUE(std::get<standin::ObjectSettings>(std::get<standin::Step>(session.steps[3].action)).cancel);

    // Unreadable's own check is the expectation here, and the returned message is not compared.
    // The lines are a field without a value, a field without a name, a box with five numbers, and
    // words after object that fit neither accept nor cancel.
    for (const char* text : {"place 1 G thickness\n", "place 1 =3\n", "place 1 box 0 0 0 1 1\n", "object accept pen\n",
                             "object maybe\n", "object cancel now\n"}) {
        SCOPED_TRACE(text);
        Unreadable(text);
    }
}

// The fixture gives each test a fresh host_, and Play runs a session on it with the module that is
// linked into the test program. A test can prepare the host before Play, for example with commands
// or failures of its own, and can look into the host afterwards, because host_ outlives the module
// and the player.
class Playing : public testsupport::HostFixture {
protected:
    // Plays the session and returns its transcript. The parameter expected is what the player
    // should answer: true when no step was a problem, false when at least one was. A module
    // command that answers an error code is no problem by itself, so tests with such commands
    // still pass true.
    std::string Play(const std::string& text, bool expected)
    {
        // The module is built from two functions of the linked-in code, where an add-on loaded
        // from a file would be asked for them. It must be attached to the host before the player
        // gets it, because the player starts it as soon as the session is played.
        sim::Module module(&GetExportedFuncAddrs, &SetImportedFuncAddrs);
        EXPECT_TRUE(module.Attach(host_));
        std::ostringstream transcript;
        zexhost::Player player(host_, module, transcript);
        EXPECT_EQ(player.Play(Parse(text)), expected) << transcript.str();
        // Hands the linked-in code the host's function table once more when the session has ended.
        // The table is one for the whole program, so it has to be that of this test's host for
        // whatever the test calls after Play.
        SetImportedFuncAddrs(&host_.GetTable());
        return transcript.str();
    }
};

// What the transcript tells after the element the user placed: the module, which asks for new elements
// of every type, hears of it and suspends the groups while it handles the operation.
std::string Placed(int type, const std::string& guid)
{
    // The text begins with the indentation and ends with a line break, so it can be joined between
    // two pieces of an expected transcript. It fits elements placed while the floor plan is
    // current: in another view, lines about the current database stand between these, and the
    // expected text there is written out in full.
    return "  host: element notification new of type " + std::to_string(type) + " " + guid +
           "\n  host: groups suspended\n  host: groups active again\n";
}

// The one test that compares a transcript from its first line to its last, so an extra line fails
// it as well as a missing one. It shows the order of a session: the module is asked whether the
// environment suits it, registers what it offers, is initialized, takes the steps, and is released
// at the end.
TEST_F(Playing, TheTranscriptTellsWhatTheModuleDid)
{
    const std::string transcript = Play("command GSUP 1 command_id='GSUP' command_version=1\n", true);
    EXPECT_EQ(transcript,
              "CheckEnvironment: 2\n"
              "  name: ZEX Rara\n"
              "  description: Version 1.14 (build 22)\n"
              "               An add-on linking ArchiCAD with ZEX\n"
              "RegisterInterface: 0\n"
              "  registered the module-data handler\n"
              "  registered the supported service 'GSUP' version 1\n"
              "  registered the menu 32500 prompts 32510 position 17 \"ZEX Annotation\" with 14 items\n"
              "    item 1 \"Select Specification...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32509: Select the ZEX specification "
              "to be applied to this project\n"
              "    item 2 \"Label Element...\" ^E3^ED^ES^EE^EL^EI^EW^ET^R^32503: Add annotation from the "
              "specification (optionally linked to one or more selected ArchiCAD elements) using a standard label\n"
              "    item 3 \"Place Annotation...\" ^E3^ED^ES^EE^EL^EI^EW^ET^R^32506: Add annotation from the "
              "specification as a simple text block\n"
              "    item 4 separator\n"
              "    item 5 \"Review Annotation...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32508: Compare annotation placed in this "
              "project with the latest specification text\n"
              "    item 6 \"Find Annotation...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32501: Find annotation placed in this "
              "project\n"
              "    item 7 \"Update Annotation...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32510: Update annotation placed in this "
              "project with the latest specification text\n"
              "    item 8 \"Restore Ignored Clauses...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32507: Restored ignored clauses so "
              "they can be found and updated again\n"
              "    item 9 separator\n"
              "    item 10 \"View Clause...\" ^E3^ED^ES^EE^EL^EI^EW^ET^S^R^32511: View the full specification clause "
              "for the selected annotation\n"
              "    item 11 \"Guidance Notes...\" ^E3^ED^ES^EE^EL^EI^EW^ET^R^32502: View the ZEX Guidance Notes\n"
              "    item 12 \"Manufacturer Info...\" ^E3^ED^ES^EE^EL^EI^EW^ET^R^32504: View the ZEX Manufacturer "
              "Information\n"
              "    item 13 separator\n"
              "    item 14 \"About ZEX Rara...\" ^E3^ED^ES^EE^EL^EI^EW^ET^32505: About the ZEX Rara add-on\n"
              "Initialize: 0\n"
              "  asked for the project notifications 0x033D8FFF\n"
              "  installed the module-data merge handler\n"
              "  installed the command handler of 'GSUP' version 1\n"
              // The four subscribers of Label Element's edit log.
              "  asked for new elements of every type\n"
              "  element observer installed\n"
              "  asked for new elements of every type\n"
              "  element observer installed\n"
              "  asked for new elements of every type\n"
              "  element observer installed\n"
              "  asked for new elements of every type\n"
              "  element observer installed\n"
              "  installed the menu handler of 32500\n"
              "> command GSUP 1 command_id='GSUP' command_version=1\n"
              "  answered 0; the result data hold a pointer\n"
              "FreeData: 0\n");
    // FreeData has answered by now, and the add-on object must be gone with it. One that was left
    // would still be there for the next session in the same test program.
    EXPECT_EQ(morvaine::GetAddon(), nullptr);
}

// A step can go wrong from either side: an answer is prepared but the module never asks, or an
// action is taken that nothing answers. Both are problems of the step's own line, and the session
// goes on after each.
TEST_F(Playing, AnswersNobodyAskedForAndActionsNobodyTakesAreProblems)
{
    const std::string transcript = Play(
        "command GSUP 1\n"
        "alert 1\n"
        "menu 32501 1\n"
        "command GSUP 9\n",
        false);
    EXPECT_NE(transcript.find("  problem: line 2: step left over: alert answer button 1\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("  problem: line 3: nothing in the host answers the menu choice menu 32501 item 1\n"),
              std::string::npos);
    EXPECT_NE(transcript.find("> command GSUP 9\n  answered 0x81060391; the result data are untouched\n"),
              std::string::npos);
    // The module is released in the ordinary way after the problems, so a failed session does not
    // leave it loaded.
    EXPECT_NE(transcript.find("FreeData: 0\n"), std::string::npos);
}

// The project's life as the user plays it: the host's notifications come inside each step, and the
// project saved in one run is there to open in the next.
TEST_F(Playing, TheProjectsStepsTellTheModule)
{
    // The session saves, closes and opens again under one path, so what the module stored on
    // saving has to come back on opening. It then quits and goes on with new, to show what a step
    // after quit meets.
    const std::string transcript = Play(
        "save \"C:\\\\Projects\\\\Sample.pln\"\n"
        "close\n"
        "open \"C:\\\\Projects\\\\Sample.pln\"\n"
        "place 1 6F9619FF-8B86-D011-B42D-00C04FC964FF\n"
        "edit move 6F9619FF-8B86-D011-B42D-00C04FC964FF 1 0\n"
        "quit\n"
        "new\n",
        true);
    // The lines are searched for as one piece, so their order counts. The module stores its data
    // between the notifications before and after saving, which is the moment when they still get
    // into the file. The same 378 bytes are read back after the project is opened.
    EXPECT_NE(transcript.find("> save \"C:\\\\Projects\\\\Sample.pln\"\n"
                              "  host: project notification 0x8 (before saving)\n"
                              "  stored the module data \"\" version 1, 378 bytes\n"
                              "  host: project notification 0x10 (project saved)\n"
                              "  saved C:\\Projects\\Sample.pln\n"
                              "> close\n"
                              "  host: project notification 0x20 (project closed)\n"
                              "> open \"C:\\\\Projects\\\\Sample.pln\"\n"
                              "  host: project notification 0x4 (project opened)\n"
                              "  read the module data \"\" version 1, 378 bytes\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  placed an element of type 1: 6F9619FF-8B86-D011-B42D-00C04FC964FF, wall from (0, 0) to (0, 0), "
        "0.3 thick, 3 high\n"),
              std::string::npos);
    // FreeData stands directly after the notification of quitting and before the next step: the
    // module is released at quit and not at the end of the session.
    EXPECT_NE(transcript.find("> quit\n  host: project notification 0x40 (quit)\nFreeData: 0\n> new\n"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(morvaine::GetAddon(), nullptr);

    // The project saved in this run opens in the next.
    EXPECT_EQ(host_.Project().Open("C:\\Projects\\Sample.pln"), acapi::kNoError);
}

// What the host refuses is a problem, after the host's reason.
TEST_F(Playing, StepsTheHostRefusesAreProblemsAfterTheHostsReason)
{
    // The steps build on each other. The first open fails and leaves the untitled project in
    // place, so save has no file to write to, while the wall can still be placed. After close
    // there is no project, and each later step is refused for that reason. The second Guid differs
    // from the first in its letters' case only, and still counts as the same element, even for
    // another type.
    const std::string transcript = Play(
        "open \"C:\\\\Projects\\\\Missing.pln\"\n"
        "save\n"
        "place 1 6F9619FF-8B86-D011-B42D-00C04FC964FF\n"
        "place 5 6f9619ff-8b86-d011-b42d-00c04fc964ff\n"
        "close\n"
        "send\n"
        "receive \"<x/>\"\n"
        "libraries\n"
        "place 1\n"
        "save C:\\Projects\\a.pln\n",
        false);
    // Each refusal has two lines: the host's reason, then the problem with the number of the
    // step's line and, where the host answered one, its code. As the text is compared in one
    // piece, a step that left another line behind, or did part of its work before it was refused,
    // would be found.
    const std::string expected =
        "> open \"C:\\\\Projects\\\\Missing.pln\"\n"
        "  host: cannot open C:\\Projects\\Missing.pln: there is no such file\n"
        "  problem: line 1: the project C:\\Projects\\Missing.pln was not opened\n"
        "> save\n"
        "  host: cannot save: the project is untitled and no file was named\n"
        "  problem: line 2: the project was not saved\n"
        "> place 1 6F9619FF-8B86-D011-B42D-00C04FC964FF\n"
        "  placed an element of type 1: 6F9619FF-8B86-D011-B42D-00C04FC964FF, wall from (0, 0) to (0, 0), "
        "0.3 thick, 3 high\n" +
        Placed(1, "6F9619FF-8B86-D011-B42D-00C04FC964FF") +
        "> place 5 6f9619ff-8b86-d011-b42d-00c04fc964ff\n"
        "  host: cannot place an element: the project has an element 6f9619ff-8b86-d011-b42d-00c04fc964ff already\n"
        "  problem: line 4: no element was placed (0x81060004: the host cannot use what it was given)\n"
        "> close\n"
        "  host: project notification 0x20 (project closed)\n"
        "> send\n"
        "  host: cannot send the changes: no project is open\n"
        "  problem: line 6: the changes were not sent (0x810600CC: no project is open)\n"
        "> receive \"<x/>\"\n"
        "  host: cannot receive changes: no project is open\n"
        "  problem: line 7: the changes were not received (0x810600CC: no project is open)\n"
        "> libraries\n"
        "  host: cannot change the libraries: no project is open\n"
        "  problem: line 8: the libraries were not changed (0x810600CC: no project is open)\n"
        "> place 1\n"
        "  host: cannot place an element: no project is open\n"
        "  problem: line 9: no element was placed (0x810600CC: no project is open)\n"
        "> save C:\\Projects\\a.pln\n"
        "  host: cannot save: no project is open\n"
        "  problem: line 10: the project was not saved\n"
        "FreeData: 0\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
}

// After the project is closed there is nothing to list: `list` says so instead of telling the views,
// storeys and layers the host keeps of the project it closed.
TEST_F(Playing, ListWithNoProjectOpenSaysSo)
{
    // The two lists differ only in what comes before them. After close the answer is one line;
    // after new the same step tells the views of the new project again, starting with the floor
    // plan at its default scale of 1:100.
    const std::string transcript = Play("place 1\nclose\nlist\nnew\nlist\n", true);
    EXPECT_NE(transcript.find("> list\n  no project is open\n> new\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("> list\n  floor plan scale 1:100\n  3D window scale 1:100\n"), std::string::npos)
        << transcript;
}

// Module data from another copy of the project that declare UTF-16 without being it are read as the
// 8-bit text they are and merged: a text of one byte ("x") must never reach the 16-bit conversion.
TEST_F(Playing, ReceivedModuleDataDeclaringUTF16AreMerged)
{
    // The data declare UTF-16 but arrive as ordinary bytes, one for each character, and the path
    // in them is the single letter x. The first expectation stops before the number of bytes, so
    // that a change in how the module writes its data does not break this test; what matters is
    // that the merge answered 0.
    const std::string transcript = Play(
        "new\n"
        "receive 1 \"<?xml version=\\\"1.0\\\" encoding=\\\"UTF-16\\\"?><zexlinkPrefs><specificationPath>x"
        "</specificationPath></zexlinkPrefs>\"\n",
        true);
    EXPECT_NE(transcript.find("  host: merged module data \"\" (mode 1): answered 0; the destination holds "),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  host: project notification 0x10000 (changes received)\n"), std::string::npos)
        << transcript;
}

// A command of the test's own that reads and stores module data, whatever the project; it answers the
// first refusal.
GSErrCode UseModuleData(GSHandle, GSPtr, bool)
{
    // The structure is zeroed first, so its handle is null unless the read fills it. The handle a
    // read returns belongs to the caller and is released here.
    API_ModulData data{};
    const GSErrCode read = ACAPI_ModulData_Get(&data, GS::UniString());
    BMKillHandle(&data.dataHdl);
    GSHandle bytes = BMAllocateHandle(3, 0, 0);
    // Three bytes without a closing zero, as module data are a block with a size and no C string.
    // The transcript tells them as "3 bytes".
    std::memcpy(*bytes, "abc", 3);
    const API_ModulData stored{1, acapi::kPlatformWindows, 0, bytes};
    // The store is tried even when the read was refused, so that the transcript shows the answer
    // to both calls. The return below still prefers the refusal of the read, which came first.
    const GSErrCode store = ACAPI_ModulData_Store(&stored, GS::UniString());
    BMKillHandle(&bytes);
    return read != acapi::kNoError ? read : store;
}

TEST_F(Playing, ModuleDataWithoutAProjectAreRefusedWithACodeOfTheirOwn)
{
    // The handler is installed in the host directly, under a code the module does not use. A
    // session's command step then finds it just as it finds the module's own.
    host_.Commands().InstallHandler(acapi::FourCC("DATA"), 1, UseModuleData);
    // The same command runs twice. With no project open both calls get 0x810600CC. In the new
    // project the read is answered with 0x81060070, because there are no data yet, and the store
    // succeeds. The different codes let a caller tell "no project" from "a project without data".
    const std::string transcript = Play("close\ncommand DATA 1 no-result\nnew\ncommand DATA 1 no-result\n", true);
    EXPECT_NE(transcript.find("> command DATA 1 no-result\n"
                              "  answered 0x810600CC\n"
                              "  asked for the module data \"\" (refused: 0x810600CC: no project is open)\n"
                              "  asked to store the module data \"\" (refused: 0x810600CC: no project is open)\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("> command DATA 1 no-result\n"
                              "  answered 0x81060070\n"
                              "  asked for the module data \"\": the project has none\n"
                              "  stored the module data \"\" version 1, 3 bytes\n"),
              std::string::npos)
        << transcript;
}

// Commands of the test's own that the module does not have: one asks for a name, one opens the name
// request's dialog as a modeless dialog that stays open for the user's later steps.
GSErrCode AskName(GSHandle, GSPtr, bool)
{
    // GetName runs the dialog and returns when the user has closed it. The session's dialog steps
    // after the command are used up inside this call. The name itself is not looked at, since the
    // transcript shows what was typed and clicked.
    morvaine::NameRequest request(nullptr, "", "", "Default");
    request.GetName();
    return 0;
}

// The dialog has to live on after the command that opened it, and a command handler has no way to
// give it back. The test deletes it when the session is over, so one test at a time may use this
// pointer.
morvaine::Dialog* gShown = nullptr;

GSErrCode ShowModeless(GSHandle, GSPtr, bool)
{
    // Created on the heap because a local object would be gone when the handler returns, and the
    // later steps would find no dialog. It uses the resource of NameRequest without the class
    // itself, so the title and the text field show what the resource holds: "Name Request" and an
    // empty text.
    gShown = new morvaine::Dialog(morvaine::NameRequest::kDialogResource, false, false, false);
    gShown->Open(true);
    return 0;
}

TEST_F(Playing, DialogStepsAnswerAModalDialogAndActOnAModelessOneLater)
{
    host_.Commands().InstallHandler(acapi::FourCC("NAME"), 1, AskName);
    host_.Commands().InstallHandler(acapi::FourCC("SHOW"), 1, ShowModeless);
    // The first two dialog steps belong to the block of NAME and answer the dialog while the
    // command still runs. The last two name the dialog with "in 32600" and act on the one that
    // SHOW left open. Item 1 is the OK button, and its number is also the answer the modal dialog
    // closes with.
    const std::string transcript = Play(
        "command NAME 1 no-result\n"
        "dialog text 4 \"Garden wall\"\n"
        "dialog click 1\n"
        "command SHOW 1 no-result\n"
        "dialog text 4 \"typed\" in 32600\n"
        "dialog close in 32600\n",
        true);
    // Both commands are followed by "answered 0" before anything their dialogs did, because the
    // transcript gives the outcome of a step first and then what happened while it ran.
    const std::string expected =
        "> command NAME 1 no-result\n"
        "  answered 0\n"
        "  dialog 32600: opens (modal) \"New Name Entry\": 1 button \"OK\", 2 button \"Cancel\", 3 static text "
        "\"Please specify a name\", 4 text edit \"Default\"\n"
        "  dialog 32600: text of item 4 \"Garden wall\"\n"
        "  dialog 32600: click item 1: answered 1\n"
        "  dialog 32600: closes: 1\n"
        "> command SHOW 1 no-result\n"
        "  answered 0\n"
        "  dialog 32600: opens (modeless) \"Name Request\": 1 button \"OK\", 2 button \"Cancel\", 3 static text "
        "\"Please specify a name\", 4 text edit \"\"\n"
        "  dialog 32600: shown\n"
        "  dialog 32600: text of item 4 \"typed\"\n"
        "  dialog 32600: closes\n"
        "FreeData: 0\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
    // The close step ends the showing of the dialog but not the object, so it can still be asked
    // here whether it is open, and must then be deleted. The ASSERT comes first: without it, a
    // SHOW that never ran would lead to a null pointer being used.
    ASSERT_NE(gShown, nullptr);
    EXPECT_FALSE(gShown->IsOpen());
    delete gShown;
}

// The command opens no dialog that could take the click, and none is left open from before. The
// click is then a problem of its own line and is not silently dropped.
TEST_F(Playing, AModelessDialogStepWithNoDialogShownIsAProblem)
{
    const std::string transcript = Play("command GSUP 1\ndialog click 1\n", false);
    EXPECT_NE(transcript.find("  problem: line 2: no modeless dialog or palette is shown for the dialog action click item 1\n"),
              std::string::npos)
        << transcript;
}

// A command of the test's own that asks the user for a closed outline, as a tool of the module would:
// the rubber band draws the edge from the last corner to the cursor.
class EdgeBander : public morvaine::RubberBander {
public:
    // Called for each position the user tries as the next corner. It draws from the last corner
    // that stands to that position; neither of the two flags changes what this band draws.
    void Draw(const morvaine::PolyPoint& previous, const morvaine::UserPoint& candidate, bool, bool) override
    {
        DrawLine(morvaine::Line(previous, candidate), false);
    }
};

GSErrCode AskForOutline(GSHandle, GSPtr, bool)
{
    // The path takes over the band and uses it for feedback during its inputs. The two prompts
    // belong to two separate questions to the user: a point for the start, then a polygon for the
    // remaining corners. A session therefore has to answer the command with two input steps.
    morvaine::UserPath path(std::make_unique<EdgeBander>());
    path.SetFirstPrompt("Start of the outline");
    path.SetNextPrompt("Next corner");
    // The size is tested only when an outline was given. Three corners are the start and the two
    // that remain of the polygon: in the session below (0, 0), (4, 0) and (0, 3), as (9, 9) was
    // taken back. A cancelled input is answered as a cancellation, and so is an outline of any
    // other size.
    return path.GetPolygon(false, true) && path.GetSize() == 3 ? acapi::kNoError : acapi::kErrCancel;
}

TEST_F(Playing, TheTranscriptTellsTheInputsAskedForAndTheFeedbackDrawn)
{
    host_.Commands().InstallHandler(acapi::FourCC("TINP"), 1, AskForOutline);
    // Makes the host refuse a rubber line once. Four are asked for in the first command: one for
    // the cursor position (2, 1) and three for the corners given. The transcript has one refusal
    // followed by the three to the corners, which shows that the module goes on with the input
    // after a drawing that failed.
    host_.FailCall(sim::Family::Interface, acapi::kDrawRubberLine, acapi::kErrGeneral);
    // After the take-back the last corner is (4, 0) again, so the final edge starts there and not
    // at (9, 9). The second command is cancelled at the polygon and answers 0x81060003. That is a
    // regular answer to a regular step, so the session as a whole still has no problem.
    const std::string transcript = Play(
        "command TINP 1 no-result\n"
        "input point 0 0\n"
        "input polygon 4 0 9 9 back 0 3 passing 2 1\n"
        "command TINP 1 no-result\n"
        "input point 1 1\n"
        "input polygon cancel\n",
        true);
    // What the module asked and drew while a step ran follows the step's outcome.
    EXPECT_NE(transcript.find("> command TINP 1 no-result\n"
                              "  answered 0\n"
                              "  asked for a point \"Start of the outline\": given (0, 0, 0)\n"
                              "  asked for a polygon \"Next corner\" from (0, 0, 0): the cursor passed (2, 1, 0); "
                              "given (4, 0, 0), (0, 3, 0)\n"
                              "  asked to draw a rubber line (refused: 0x81060001)\n"
                              "  drew the rubber line (0, 0, 0) to (4, 0, 0)\n"
                              "  drew the rubber line (4, 0, 0) to (9, 9, 0)\n"
                              "  drew the rubber line (4, 0, 0) to (0, 3, 0)\n"
                              "> command TINP 1 no-result\n"
                              "  answered 0x81060003\n"
                              "  asked for a point \"Start of the outline\": given (1, 1, 0)\n"
                              "  asked for a polygon \"Next corner\" from (1, 1, 0): cancelled\n"
                              "FreeData: 0\n"),
              std::string::npos)
        << transcript;
}

// The user writes other characters into a text, which the transcript tells; only a text takes them.
TEST_F(Playing, TheUserWritesIntoATextAndTheTranscriptTellsIt)
{
    // The host numbers the Guids it gives from 1 in the order of placing, so the text is 1 and the
    // wall 2. Number 9 was never given. The three edits are one that works, one on an element of
    // another type and one on no element.
    const std::string transcript = Play(
        "place text 1 2 \"Brick wall\"\n"
        "edit text 00000000-0000-4000-8000-000000000001 \"Brick wall, 215 mm\"\n"
        "place 1\n"
        "edit text 00000000-0000-4000-8000-000000000002 \"Brick\"\n"
        "edit text 00000000-0000-4000-8000-000000000009 \"Brick\"\n",
        false);
    EXPECT_NE(transcript.find("> edit text 00000000-0000-4000-8000-000000000001 \"Brick wall, 215 mm\"\n"
                              "  host: the user wrote into the text 00000000-0000-4000-8000-000000000001: "
                              "\"Brick wall, 215 mm\"\n"),
              std::string::npos)
        << transcript;
    // The two refusals have different reasons, so someone who wrote a wrong Guid can tell from the
    // message whether the element is missing or is of the wrong type.
    EXPECT_NE(transcript.find("> edit text 00000000-0000-4000-8000-000000000002 \"Brick\"\n"
                              "  problem: line 4: the element 00000000-0000-4000-8000-000000000002 is no text\n"
                              "> edit text 00000000-0000-4000-8000-000000000009 \"Brick\"\n"
                              "  problem: line 5: the project has no element 00000000-0000-4000-8000-000000000009\n"),
              std::string::npos)
        << transcript;
}

// The user's views, windows and selection: what each step did, and what the host refuses.
TEST_F(Playing, TheUserMakesViewsBringsThemToTheFrontAndSelectsInTheFrontWindow)
{
    // Views and elements draw from one series of Guids: the elevation is 1 and the wall 2. The
    // first "place 29" is refused on the floor plan and uses up no number, so the one that
    // succeeds with the elevation in front is 3. The steps after it use that number.
    const std::string transcript = Play(
        "view elevation \"North\"\n"
        "place 1\n"
        "place 29 for 00000000-0000-4000-8000-000000000002\n"
        "window elevation \"North\"\n"
        "place 29 for 00000000-0000-4000-8000-000000000002\n"
        "select 00000000-0000-4000-8000-000000000002\n"
        "select 00000000-0000-4000-8000-000000000003 marquee\n"
        "window worksheet \"Missing\"\n"
        "place 5 for 00000000-0000-4000-8000-000000000002\n"
        "view section \"A\" 00000000-0000-4000-8000-000000000002\n"
        "scale 20\n"
        "select none\n",
        false);
    const std::string expected =
        "> view elevation \"North\"\n"
        "  made elevation 00000000-0000-4000-8000-000000000001 \"North\"\n"
        "> place 1\n"
        "  placed an element of type 1: 00000000-0000-4000-8000-000000000002, wall from (0, 0) to (0, 0), 0.3 thick, "
        "3 high\n" +
        Placed(1, "00000000-0000-4000-8000-000000000002") +
        "> place 29 for 00000000-0000-4000-8000-000000000002\n"
        "  host: cannot place a section element in the floor plan: only views that cut or look at the model "
        "hold them\n"
        "  problem: line 3: no element was placed (0x81060004: the host cannot use what it was given)\n"
        "> window elevation \"North\"\n"
        "  front window: elevation 00000000-0000-4000-8000-000000000001 \"North\"\n"
        "> place 29 for 00000000-0000-4000-8000-000000000002\n"
        "  placed an element of type 29 in elevation 00000000-0000-4000-8000-000000000001 \"North\" for "
        "00000000-0000-4000-8000-000000000002: 00000000-0000-4000-8000-000000000003\n"
        // The module's handlers run with the floor plan current, and the elevation is made current again.
        "  host: element notification new of type 29 00000000-0000-4000-8000-000000000003\n"
        "  host: current database: floor plan\n"
        "  host: groups suspended\n"
        "  host: current database: elevation 00000000-0000-4000-8000-000000000001 \"North\"\n"
        "  host: current database: floor plan\n"
        "  host: groups active again\n"
        "  host: current database: elevation 00000000-0000-4000-8000-000000000001 \"North\"\n"
        "> select 00000000-0000-4000-8000-000000000002\n"
        "  problem: line 6: the front window, elevation 00000000-0000-4000-8000-000000000001 \"North\", does not show every "
        "element named\n"
        "> select 00000000-0000-4000-8000-000000000003 marquee\n"
        "  selected in elevation 00000000-0000-4000-8000-000000000001 \"North\": marquee of 1 element "
        "(00000000-0000-4000-8000-000000000003)\n"
        "> window worksheet \"Missing\"\n"
        "  problem: line 8: the project has no worksheet \"Missing\"\n"
        "> place 5 for 00000000-0000-4000-8000-000000000002\n"
        "  problem: line 9: only a section element (type 29) stands for another element\n"
        "> view section \"A\" 00000000-0000-4000-8000-000000000002\n"
        "  problem: line 10: no view was made: 00000000-0000-4000-8000-000000000002 is no Guid the project can take\n"
        "> scale 20\n"
        "  the drawing scale of elevation 00000000-0000-4000-8000-000000000001 \"North\" is 1:20\n"
        "> select none\n"
        "  selected in elevation 00000000-0000-4000-8000-000000000001 \"North\": none\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
}

// The markers the user places for views on the floor plan, and what the list tells of them.
TEST_F(Playing, TheUserPlacesTheMarkersOfASectionAndAnElevation)
{
    // The two views must exist before their markers, which refer to them by kind and name. The
    // section's marker has no levels and gets 0 to 3; the elevation's has three points and levels
    // of its own, from -1 to 6. There is no section "B", so the fifth step is a problem and places
    // nothing.
    const std::string transcript = Play(
        "view section \"A\"\n"
        "view elevation \"North\"\n"
        "place marker section \"A\" 0 0 5 0\n"
        "place marker elevation \"North\" 0 -1 4 -1 4 2 levels -1 6\n"
        "place marker section \"B\" 0 0 1 0\n"
        "list\n",
        false);
    // The views take the first two Guids and the markers the next two. A marker "opens" the Guid
    // of its view, so these two names appear in the expected text both as the view and as the
    // target of its marker.
    const std::string a = "00000000-0000-4000-8000-000000000001";
    const std::string north = "00000000-0000-4000-8000-000000000002";
    // The list at the end gives each marker the same points and levels as the line told when it
    // was placed. That ties the text of the placing to what the project really holds, and the
    // marker of the missing section must not appear in it.
    const std::string expected =
        "> place marker section \"A\" 0 0 5 0\n"
        "  placed the marker of section " + a + " \"A\": 00000000-0000-4000-8000-000000000003 type 25, "
        "section line (0, 0) (5, 0), levels 0 to 3, opens " + a + "\n" +
        Placed(25, "00000000-0000-4000-8000-000000000003") +
        "> place marker elevation \"North\" 0 -1 4 -1 4 2 levels -1 6\n"
        "  placed the marker of elevation " + north + " \"North\": 00000000-0000-4000-8000-000000000004 type 33, "
        "section line (0, -1) (4, -1) (4, 2), levels -1 to 6, opens " + north + "\n" +
        Placed(33, "00000000-0000-4000-8000-000000000004") +
        "> place marker section \"B\" 0 0 1 0\n"
        "  problem: line 5: the project has no section \"B\"\n"
        "> list\n"
        "  floor plan scale 1:100\n"
        "    element 00000000-0000-4000-8000-000000000003 type 25 at (0, 0) with 1 memo part, section line (0, 0) "
        "(5, 0), levels 0 to 3, opens " + a + "\n"
        "    element 00000000-0000-4000-8000-000000000004 type 33 at (0, 0) with 1 memo part, section line (0, -1) "
        "(4, -1) (4, 2), levels -1 to 6, opens " + north + "\n"
        "  3D window scale 1:100\n"
        "  section " + a + " \"A\" scale 1:100\n"
        "  elevation " + north + " \"North\" scale 1:100\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
}

// A wall with a window and a door placed with fields of their records: the records the host keeps are
// the tools' defaults with those fields, and a project saved and opened again holds the same records.
TEST_F(Playing, TheUserPlacesAWallWithAWindowAndADoorThatASavedProjectKeeps)
{
    const std::string wall = "00000000-0000-4000-8000-000000000001";
    // The window and the door name the wall as their owner, so the wall has to be placed first.
    // The two steps after them are refused for different reasons, a field the type lacks and a
    // type without named fields. Neither uses the next Guid before the three that matter, and the
    // save still takes place.
    const std::string transcript = Play(
        "place 1 begin=0,0 end=6,0 thickness=0.25 height=2.8\n"
        "place 4 owner=" + wall + " position=1.5 width=1.2\n"
        "place 5 owner=" + wall + " position=4 width=0.9 elevation=0\n"
        "place 1 width=2\n"
        "place 15 height=2\n"
        "save C:\\Projects\\Walls.pln\n",
        false);
    EXPECT_NE(transcript.find("problem: line 4: an element of type 1 has no field \"width\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("problem: line 5: the host names no fields of an element of type 15"), std::string::npos);
    // Copies of the records, taken before the project is opened again. Opening replaces the
    // project's elements, so pointers to the present ones could not be used for the comparison
    // below.
    std::vector<API_Element> placed;
    for (uint64_t n = 1; n <= 3; ++n) {
        const sim::Element* element = host_.Elements().Find(sim::Guids::Nth(n));
        ASSERT_NE(element, nullptr);
        API_Element record;
        element->GetRecord(record);
        placed.push_back(record);
    }
    // Given values and defaults are checked side by side. The end, thickness and height of the
    // wall come from the session and its pen from the tool. For the window, position and width are
    // given while the elevation of 0.9 is a default.
    EXPECT_EQ(placed[0].wall.endC.x, 6.0);
    EXPECT_EQ(placed[0].wall.thickness, 0.25);
    EXPECT_EQ(placed[0].wall.height, 2.8);
    EXPECT_EQ(placed[0].wall.contPen, 1) << "the tool's defaults";
    EXPECT_EQ(placed[1].window.owner, sim::Guids::Nth(1));
    EXPECT_EQ(placed[1].window.wallPosition, 1.5);
    EXPECT_EQ(placed[1].window.opening.width, 1.2);
    EXPECT_EQ(placed[1].window.wallElevation, 0.9);
    // The door's record is read through the same member as the window's; the type in the header
    // tells which it is. Its height of 2.1 was not given and is the tool's default.
    EXPECT_EQ(placed[2].header.typeID, acapi::kDoorType);
    EXPECT_EQ(placed[2].window.wallPosition, 4.0);
    EXPECT_EQ(placed[2].window.opening.height, 2.1);

    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Walls.pln"), acapi::kNoError);
    // The elements are looked up again by their Guids, which shows that the file keeps those too.
    for (uint64_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const sim::Element* element = host_.Elements().Find(sim::Guids::Nth(n));
        ASSERT_NE(element, nullptr);
        API_Element record;
        element->GetRecord(record);
        // Everything after the header is compared byte by byte, so a field the project file leaves
        // out is found without being named here. This relies on GetRecord filling the whole
        // record, since the variable is not cleared before. The header is left out of the
        // comparison.
        EXPECT_EQ(std::memcmp(record.bytes + sizeof(API_Elem_Head), placed[n - 1].bytes + sizeof(API_Elem_Head),
                              sizeof record.bytes - sizeof(API_Elem_Head)),
                  0);
    }
}

// Elements a tool command groups: the links it was made with.
class Grouped : public morvaine::ElementSet {
public:
    // Keeps a clone, so that the group does not depend on the list it was made from. In the
    // command below that list is a temporary, gone at the end of the statement.
    explicit Grouped(const morvaine::ElementVuveList& links) : links_(links.Clone()) {}
    std::unique_ptr<morvaine::ElementVuveList> CopyLinks() const override
    {
        // The caller gets a clone of its own and may change or release it without touching the
        // links held here.
        return std::unique_ptr<morvaine::ElementVuveList>(links_->Clone());
    }
    // The group has no use for the elements' heads, but the base class asks for the method.
    void TakeHeads(API_Elem_Head**, int32_t) override {}

private:
    std::unique_ptr<morvaine::ElementVuveList> links_;
};

// A command of the test's own that works on the project as the module's tools will, through the project
// and its drawings, on the elements the session placed on the floor plan first (the n-th Guid the host
// gave).
GSErrCode WorkOnTheProject(GSHandle, GSPtr, bool)
{
    // The cast to a reference throws std::bad_cast if the environment's project is of another
    // class, so no null test is needed.
    auto& project = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    // The command runs outside the add-on's publishing, so the module's element handlers, which the
    // host calls from inside the calls below, are outermost and release the project's cached databases:
    // the floor plan is asked for afresh at each use.
    const auto plan = [&project]() -> morvaine::Plan& { return *project.GetPlan(); };
    // Builds a list from numbers, each the place of an element in the series of Guids the host has
    // given. The floor plan is asked for on each call, so the links never hold one that an earlier
    // call has released.
    const auto links = [&plan](std::initializer_list<uint64_t> nths) {
        morvaine::ElementVuveList list;
        for (uint64_t n : nths)
            list.push_back(new morvaine::ElementVuve(morvaine::Guid(sim::Guids::Nth(n)), &plan()));
        return list;
    };
    // Elements 2 and 3 are the two walls. Number 1 is the master layout the session made first,
    // and 4 is the door, which is deleted further down.
    Grouped pair(links({2, 3}));
    morvaine::Worksheet* worksheet = project.NewWorksheet("Notes", "W-1");
    morvaine::Layout* layout = project.NewLayout("Sheet", project.GetLayout(0), "A-1");
    if (layout == nullptr)
        return acapi::kErrGeneral;
    // The Guid is copied while the layout is sure to be alive. The element calls that follow lead
    // to the module's handlers, which release the cached databases, so the pointer could not be
    // used any more when the layout is to be deleted.
    const auto layoutGuid = layout->GetDatabaseGuid();
    // The calls run from left to right and stop at the first that fails, so their order here is
    // the order of the lines in the transcript. The worksheet's pointer is used first, before any
    // element changes. Working on the floor plan afterwards makes that the current database again,
    // which the transcript shows before the selection.
    if (worksheet == nullptr || !project.SetCurrentDatabase(worksheet) ||
        !plan().SelectElements(links({2, 3})) || !plan().RemoveFromSelection(links({3})) || !plan().Group(pair) ||
        !plan().Lock(links({2})) || !plan().Unlock(links({2})) || !plan().DeleteElements(links({4})) ||
        !project.DeleteLayout(layoutGuid))
        return acapi::kErrGeneral;
    // The link is copied out of the list, because the temporary list ends with this statement and
    // a pointer into it would be left dangling.
    morvaine::ElementVuve moved = *links({3}).front();
    morvaine::Transformation drag(acapi::kEditDrag, false, morvaine::MorPoint());
    // A drag is given as a line from where to where, and only the difference counts: from (0, 0,
    // 0) to (1, 2, 0) is the "by (1, 2)" in the transcript.
    drag.SetLine(morvaine::Line(morvaine::MorPoint(0.0, 0.0, 0.0), morvaine::MorPoint(1.0, 2.0, 0.0)));
    return plan().EditElement(moved, drag) ? acapi::kNoError : acapi::kErrGeneral;
}

// The host tells in the transcript each database the module makes, deletes or makes current, each
// element it deletes, edits, groups, locks or unlocks, and each selection it changes.
TEST_F(Playing, TheTranscriptTellsWhatTheModuleDidToTheProject)
{
    host_.Commands().InstallHandler(acapi::FourCC("WORK"), 1, WorkOnTheProject);
    // The order of the steps fixes the Guids the command relies on: the master layout is 1, the
    // walls 2 and 3 and the door 4. The command then goes on with 5 for the worksheet, 6 for the
    // layout and 7 for the group. A step added before the command would shift all of them.
    const std::string transcript = Play(
        "view master-layout \"Master\"\n"
        "place 1\n"
        "place 1\n"
        "place 5\n"
        "command WORK 1 no-result\n",
        true);
    // Selecting two elements gives two lines, as the old selection is cleared before the new one
    // is made. The deletion and the move are each followed by a notification and by the groups
    // suspended and active again, while grouping and locking are not. The worksheet stays, since
    // the command deletes just the layout.
    const std::string expected =
        "> command WORK 1 no-result\n"
        "  answered 0\n"
        "  host: made worksheet 00000000-0000-4000-8000-000000000005 \"Notes\"\n"
        "  host: made layout 00000000-0000-4000-8000-000000000006 \"Sheet\"\n"
        "  host: current database: worksheet 00000000-0000-4000-8000-000000000005 \"Notes\"\n"
        "  host: current database: floor plan\n"
        "  host: selection of floor plan: none\n"
        "  host: selection of floor plan: 2 elements (00000000-0000-4000-8000-000000000002, "
        "00000000-0000-4000-8000-000000000003)\n"
        "  host: selection of floor plan: 1 element (00000000-0000-4000-8000-000000000002)\n"
        "  host: grouped element 00000000-0000-4000-8000-000000000002 (type 1) as group "
        "00000000-0000-4000-8000-000000000007\n"
        "  host: grouped element 00000000-0000-4000-8000-000000000003 (type 1) as group "
        "00000000-0000-4000-8000-000000000007\n"
        "  host: locked element 00000000-0000-4000-8000-000000000002 (type 1)\n"
        "  host: unlocked element 00000000-0000-4000-8000-000000000002 (type 1)\n"
        "  host: deleted element 00000000-0000-4000-8000-000000000004 (type 5)\n"
        // The elements the user placed are observed: the module hears of the deletion and the move.
        "  host: element notification delete of type 5 00000000-0000-4000-8000-000000000004\n"
        "  host: groups suspended\n"
        "  host: groups active again\n"
        "  host: deleted layout 00000000-0000-4000-8000-000000000006 \"Sheet\"\n"
        "  host: moved element 00000000-0000-4000-8000-000000000003 (type 1) by (1, 2)\n"
        "  host: element notification edit of type 1 00000000-0000-4000-8000-000000000003\n"
        "  host: groups suspended\n"
        "  host: groups active again\n"
        "FreeData: 0\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
}

// A command of the test's own that attaches to the elements the session placed first (the n-th Guid
// the host gave) what the module's tools attach: user data, a link from the second to the first, the
// element observer; and takes some of it off again.
GSErrCode AttachToElements(GSHandle, GSPtr, bool)
{
    // The heads are zeroed and carry a Guid only, so the host has to find the elements by it. The
    // second element is called label here, though the session places one of type 5; the calls
    // below do not depend on its type.
    API_Elem_Head wall{};
    wall.guid = sim::Guids::Nth(1);
    API_Elem_Head label{};
    label.guid = sim::Guids::Nth(2);
    // The text has 13 characters and is copied without its closing zero, hence the "13 bytes" in
    // the transcript and in the list of the opened project.
    GSHandle bytes = BMAllocateHandle(13, 0, 0);
    std::memcpy(*bytes, "<annotation/>", 13);
    API_ElementUserData data{};
    data.dataVersion = 1;
    data.platformSign = acapi::kPlatformWindows;
    data.flags = 0x0100000C;
    data.dataHdl = bytes;
    // The calls run in this order and stop at the first refusal, so one bit tells whether all
    // succeeded. Each kind of attachment is made on both sides and then taken off the wall again.
    // What remains is the user data on the second element, its link to the wall and its observer.
    const bool done = ACAPI_Element_SetUserData(&label, &data) == acapi::kNoError &&
                      ACAPI_Element_SetUserData(&wall, &data) == acapi::kNoError &&
                      ACAPI_Element_DeleteUserData(&wall) == acapi::kNoError &&
                      ACAPI_ElementVuve_Vuve(label.guid, wall.guid, 0x0100000C) == acapi::kNoError &&
                      ACAPI_ElementVuve_Vuve(wall.guid, label.guid) == acapi::kNoError &&
                      ACAPI_ElementVuve_Unlink(wall.guid, label.guid) == acapi::kNoError &&
                      ACAPI_Element_AttachObserver(&label) == acapi::kNoError &&
                      ACAPI_Element_AttachObserver(&wall) == acapi::kNoError &&
                      ACAPI_Element_DetachObserver(&wall) == acapi::kNoError;
    // The handle stays with the caller during the calls: the same one is stored on both elements
    // and is released once, after the last use.
    BMKillHandle(&bytes);
    // The 99th Guid was never given in this session, so there is no such element. Deleting its
    // user data must be refused with exactly this code, and the transcript has to show the refusal
    // after the calls that worked.
    API_Elem_Head missing{};
    missing.guid = sim::Guids::Nth(99);
    if (!done || ACAPI_Element_DeleteUserData(&missing) != acapi::kErrBadParameter)
        return acapi::kErrGeneral;
    // The box the session gave the wall.
    API_Box3D box{};
    // The session gave the corners as (2, 0, 3) and (0, 0.5, 0). The host must answer with the
    // larger Z, 3, as the maximum, although it stood in the first corner. If the box were kept as
    // written, zMax would be 0.
    if (ACAPI_Database(acapi::kCalcBounds, &wall, &box) != acapi::kNoError || box.zMax != 3.0)
        return acapi::kErrGeneral;
    return acapi::kNoError;
}

// The transcript tells each store and deletion of user data with its size, each link and unlink, and
// each observer attached or detached; the project file keeps the box, the link and the user data.
TEST_F(Playing, TheTranscriptTellsWhatTheModuleAttachedToElements)
{
    host_.Commands().InstallHandler(acapi::FourCC("ATTA"), 1, AttachToElements);
    // The project is closed and opened between the command and the list, so what the list tells
    // has come from the file and not from what the host still held in memory.
    const std::string transcript = Play(
        "place 1 box 2 0 3 0 0.5 0\n"
        "place 5\n"
        "command ATTA 1 no-result\n"
        "save C:\\Projects\\Attached.pln\n"
        "close\n"
        "open C:\\Projects\\Attached.pln\n"
        "list\n",
        true);
    // These names include the type in brackets, as the lines about attachments write it. The lines
    // of the list write it without brackets, so the last expectation spells its elements out.
    const std::string wall = "element 00000000-0000-4000-8000-000000000001 (type 1)";
    const std::string label = "element 00000000-0000-4000-8000-000000000002 (type 5)";
    const std::string expected =
        "> place 1 box 2 0 3 0 0.5 0\n"
        "  placed an element of type 1: 00000000-0000-4000-8000-000000000001 with the box (0, 0, 0) to (2, 0.5, 3), "
        "wall from (0, 0) to (0, 0), 0.3 thick, 3 high\n" +
        Placed(1, "00000000-0000-4000-8000-000000000001") +
        "> place 5\n"
        "  placed an element of type 5: 00000000-0000-4000-8000-000000000002, door in no wall, 0.9 wide\n" +
        Placed(5, "00000000-0000-4000-8000-000000000002") +
        "> command ATTA 1 no-result\n"
        "  answered 0\n"
        "  stored user data on " + label + ": 13 bytes\n"
        "  stored user data on " + wall + ": 13 bytes\n"
        "  deleted the user data of " + wall + ": 13 bytes\n"
        "  linked " + label + " to " + wall + ", flags 0x100000C\n"
        "  linked " + wall + " to " + label + ", flags 0x0\n"
        "  unlinked " + wall + " from " + label + "\n"
        "  attached the element observer to " + label + "\n"
        "  attached the element observer to " + wall + "\n"
        "  detached the element observer from " + wall + "\n"
        "  asked to delete the user data of an element (refused: 0x81060004: the host cannot use what it was "
        "given)\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
    // The wall's line has its box with the corners sorted and no word of links or user data, since
    // both were taken off it before saving. The second element has one link and 13 bytes, which is
    // what the command left on it.
    EXPECT_NE(transcript.find("    element 00000000-0000-4000-8000-000000000001 type 1 at (0, 0) box (0, 0, 0) to "
                              "(2, 0.5, 3), wall from (0, 0) to (0, 0), 0.3 thick, 3 high\n"
                              "    element 00000000-0000-4000-8000-000000000002 type 5 at (0, 0) with 1 link with user "
                              "data (13 bytes), door in no wall, 0.9 wide\n"),
              std::string::npos)
        << transcript;
}

}  // namespace
