/*
 * Drives the Windows registry calls (create, open, set, query, close) and checks them against the
 * standin helpers, which look at stored values and count open handles directly. The shared fixture
 * clears planned faults before a test and expects a handle count of zero after it. Plain round
 * trips go through its Write and Read helpers, which open and close a key of their own, while
 * tests of access rights, sizes and handles make the calls themselves and must close whatever they
 * open. The registry is kept in a text file, so one test rewrites that file to check how it is
 * parsed.
 */
#include "host/win/Registry.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/Registry.h"
#include "standin/libs/WindowsFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

using standin::RegistryRoot;
using standin::RegistryView;

class RegistryTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // A fault planned by an earlier test but not used up there would otherwise strike the
        // first matching call of this one.
        standin::ClearWindowsFaults();
    }

    void TearDown() override
    {
        // A test that forgets RegCloseKey fails here rather than in its own body, so look for an
        // unclosed key among its direct calls.
        EXPECT_EQ(standin::OpenRegistryKeys(), 0) << "every handle opened is closed";
        HostFixture::TearDown();
    }

    // Creates the key if needed and stores one text. The first failing call decides the result: a
    // failed create returns before anything is set, and a failed set still closes the key.
    static int32_t Write(HKEY root, const char* path, REGSAM access, const char* name, const std::string& text)
    {
        HKEY key = nullptr;
        int32_t result = RegCreateKeyExA(root, path, 0, "REG_SZ", 0, access, nullptr, &key, nullptr);
        if (result != ERROR_SUCCESS)
            return result;
        // The size counts the terminator, so "old" is stored as 4 bytes. Read relies on c_str()
        // supplying that last zero.
        result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()),
                                static_cast<uint32_t>(text.size() + 1));
        RegCloseKey(key);
        return result;
    }

    // The text read, or "<error n>".
    static std::string Read(HKEY root, const char* path, REGSAM access, const char* name)
    {
        HKEY key = nullptr;
        int32_t result = RegOpenKeyExA(root, path, 0, access, &key);
        if (result != ERROR_SUCCESS)
            return "<error " + std::to_string(result) + ">";
        char buffer[256] = {};
        // One byte of the zero-filled buffer is held back, so the text ends in a zero even if the
        // stored value has none. Values of more than 255 bytes come back as an error text.
        uint32_t size = sizeof(buffer) - 1;
        result = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<uint8_t*>(buffer), &size);
        RegCloseKey(key);
        // The key is already closed by now, whichever way the query went. Errors from opening and
        // from querying look alike in the returned text.
        return result == ERROR_SUCCESS ? std::string(buffer) : "<error " + std::to_string(result) + ">";
    }
};

TEST_F(RegistryTest, StringsRoundTripPerRootAndView)
{
    // The view flag picks which of two separate key trees under the machine root a call works on;
    // the access rights are the same in both pairs.
    const REGSAM write64 = KEY_ALL_ACCESS | KEY_WOW64_64KEY;
    const REGSAM write32 = KEY_ALL_ACCESS | KEY_WOW64_32KEY;
    const REGSAM read64 = KEY_READ | KEY_WOW64_64KEY;
    const REGSAM read32 = KEY_READ | KEY_WOW64_32KEY;
    ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Tool", write64, "Path", "machine 64"), ERROR_SUCCESS);
    ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Tool", write32, "Path", "machine 32"), ERROR_SUCCESS);
    // Written through the 32-bit view on purpose, so that the 64-bit read further down proves the
    // user's keys are not split.
    ASSERT_EQ(Write(HKEY_CURRENT_USER, "SOFTWARE\\Acme\\Tool", write32, "Path", "user"), ERROR_SUCCESS);

    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Tool", read64, "Path"), "machine 64");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Tool", read32, "Path"), "machine 32");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme\\Tool", KEY_READ, "Path"), "machine 64")
        << "a 64-bit program sees the 64-bit view by default";
    EXPECT_EQ(Read(HKEY_CURRENT_USER, "SOFTWARE\\Acme\\Tool", read64, "Path"), "user")
        << "the current user's keys are shared by both views";
    EXPECT_EQ(Read(HKEY_CURRENT_USER, "software\\ACME\\tool", read32, "PATH"), "user")
        << "names match without regard to letter case";

    // Looks at the store itself, because Read would hide the type and the terminator.
    const auto stored = standin::FindRegistryValue(RegistryRoot::LocalMachine, RegistryView::View32,
                                                   "SOFTWARE\\Acme\\Tool", "Path");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, REG_SZ);
    // The explicit length is needed because the literal contains a zero: 10 characters and the
    // terminator make 11. Without it the string would stop at 10 and the comparison would fail.
    EXPECT_EQ(stored->bytes, std::string("machine 32\0", 11)) << "the bytes as given, terminator included";
}

TEST_F(RegistryTest, MissingKeysAndValuesAreNotFound)
{
    // Here the open fails because there is no such key; in the next read the open succeeds and the
    // query fails. Both give error 2.
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", KEY_READ, "Path"), "<error 2>");
    ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_ALL_ACCESS, "Path", "x"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_READ, "Other"), "<error 2>");
    // The value was written without a view flag and so went to the 64-bit view.
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_READ | KEY_WOW64_32KEY, "Path"), "<error 2>")
        << "the 32-bit view holds its own keys";
}

TEST_F(RegistryTest, CreatingReportsWhetherTheKeyWasNewAndMakesTheKeysAbove)
{
    HKEY key = nullptr;
    uint32_t disposition = 0;
    // One call makes A, B and C together; the disposition speaks of the last of them, and B is
    // looked up separately below.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\A\\B\\C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    // The trailing backslash is ignored, so this names the key just made and not an unnamed child
    // of it.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\A\\B\\C\\", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    EXPECT_TRUE(standin::HasRegistryKey(RegistryRoot::CurrentUser, RegistryView::View64, "SOFTWARE\\A\\B"));
    // An empty name in the middle of a path is refused, unlike the one at the end above. No handle
    // results, so there is nothing to close.
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_BAD_PATHNAME);
}

TEST_F(RegistryTest, AHandleAllowsOnlyTheAccessItWasOpenedWith)
{
    ASSERT_EQ(Write(HKEY_CURRENT_USER, "SOFTWARE\\Acme", KEY_ALL_ACCESS, "Path", "old"), ERROR_SUCCESS);
    HKEY reading = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Acme", 0, KEY_READ, &reading), ERROR_SUCCESS);
    const char text[] = "new";
    // The 4 bytes are "new" and its terminator, a well-formed value, so only the handle's rights
    // can cause the refusal.
    EXPECT_EQ(RegSetValueExA(reading, "Path", 0, REG_SZ, reinterpret_cast<const uint8_t*>(text), 4),
              ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    // What counts is the right of the parent handle, not the full access asked for the child.
    EXPECT_EQ(RegCreateKeyExA(reading, "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
              ERROR_ACCESS_DENIED);
    RegCloseKey(reading);

    HKEY writing = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Acme", 0, KEY_SET_VALUE, &writing), ERROR_SUCCESS);
    uint32_t size = 0;
    // Even asking for the size alone needs the right to query, which KEY_SET_VALUE does not
    // include.
    EXPECT_EQ(RegQueryValueExA(writing, "Path", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(writing);

    // The two view flags contradict each other. The old handle in `reading` was closed above, and
    // the refused call opens no new one.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Acme", 0, KEY_READ | KEY_WOW64_32KEY | KEY_WOW64_64KEY,
                            &reading),
              ERROR_INVALID_PARAMETER);
    // Confirms that the refused write left the first value untouched.
    EXPECT_EQ(Read(HKEY_CURRENT_USER, "SOFTWARE\\Acme", KEY_READ, "Path"), "old");
}

TEST_F(RegistryTest, QueryingTellsTheSizeAndRefusesABufferTooSmall)
{
    const std::string text(1500, 'x');
    ASSERT_EQ(Write(HKEY_CURRENT_USER, "SOFTWARE\\Acme", KEY_ALL_ACCESS, "Long", text), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Acme", 0, KEY_READ, &key), ERROR_SUCCESS);
    uint32_t type = 0;
    uint32_t size = 0;
    // With no data buffer the call succeeds and reports type and size: 1500 characters and the
    // terminator make 1501.
    EXPECT_EQ(RegQueryValueExA(key, "Long", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 1501u);
    EXPECT_EQ(type, REG_SZ);
    char buffer[2048];
    // The fill makes a partial copy visible, since the stored text consists of 'x' only.
    std::memset(buffer, '#', sizeof(buffer));
    // The size goes in as the room available and comes out as the room needed. The buffer really
    // has 2048 bytes, but the call must go by the 1024 it is told.
    size = 1024;
    EXPECT_EQ(RegQueryValueExA(key, "Long", nullptr, nullptr, reinterpret_cast<uint8_t*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 1501u);
    EXPECT_EQ(buffer[0], '#') << "nothing is copied into a buffer that is too small";
    uint32_t reserved = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Long", &reserved, nullptr, nullptr, &size), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, HandlesAreCheckedAndClosedOnce)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Acme", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(standin::OpenRegistryKeys(), 1);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The handle was removed by the first close, so a repeated close is reported and does not
    // lower the count again.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS) << "a predefined root needs no closing";
    HKEY other = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000003));
    // The root handle is checked before any path is looked up, so the error is not the one for a
    // missing key. `key` holds a closed handle here and needs no further close.
    EXPECT_EQ(RegOpenKeyExA(other, "x", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, TheFileHoldsAnyBytesAndCanBeWrittenByHand)
{
    // The bytes cover what the file format has to escape: a quote, a backslash, a control byte, a
    // byte above 127 and a zero. The length 11 keeps the part after the zero.
    const std::string odd("a\"b\\c\x01\xE9\0end", 11);
    ASSERT_TRUE(standin::SetRegistryValue(RegistryRoot::LocalMachine, RegistryView::View32, "SOFTWARE\\Odd Key",
                                          "na\"me", standin::RegistryValue{REG_BINARY, odd}));
    const auto back = standin::FindRegistryValue(RegistryRoot::LocalMachine, RegistryView::View32,
                                                 "SOFTWARE\\Odd Key", "na\"me");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->type, REG_BINARY);
    EXPECT_EQ(back->bytes, odd);

    // What an installer script writes.
    std::ofstream(standin::GetRegistryFile(), std::ios::trunc)
        << "ZEX host registry 1\n"
           "# written by hand\n"
           "key HKEY_LOCAL_MACHINE 32 SOFTWARE\\QOR Ltd.\\ZEX Tools\\ZEX Annotator\n"
           "value \"WinAPIInstallPath\" 1 \"C:\\\\Program Files\\\\ZEX\\\\Annotator.exe\\x00\"\n";
    // In the file a key path stands bare, with spaces and single backslashes, while quoted text
    // doubles its backslashes and writes the terminator as \x00. The C++ literal above escapes all
    // of that once more.
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE\\QOR Ltd.\\ZEX Tools\\ZEX Annotator", KEY_READ | KEY_WOW64_32KEY,
                   "WinAPIInstallPath"),
              "C:\\Program Files\\ZEX\\Annotator.exe");

    // The header is valid and only the second line is malformed. The temporary stream closes at
    // the end of the statement, so the text is on disk before Read opens the file.
    std::ofstream(standin::GetRegistryFile(), std::ios::trunc) << "ZEX host registry 1\nvalue broken\n";
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "SOFTWARE", KEY_READ, "x"), "<error 1009>")
        << "a malformed file is reported, never taken for an empty registry";
}

TEST_F(RegistryTest, ACallCanBeMadeToFail)
{
    // The fault hits the create inside the first Write, which returns before setting a value. It
    // is then used up, so the same Write succeeds.
    standin::FailWindowsCall(standin::WindowsCall::RegCreateKeyEx, ERROR_ACCESS_DENIED);
    EXPECT_EQ(Write(HKEY_CURRENT_USER, "SOFTWARE\\Acme", KEY_ALL_ACCESS, "Path", "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Write(HKEY_CURRENT_USER, "SOFTWARE\\Acme", KEY_ALL_ACCESS, "Path", "x"), ERROR_SUCCESS)
        << "once only";
}

}  // namespace
