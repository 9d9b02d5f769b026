/*
 * Reads texts and binary resources through the host environment and checks what comes back when
 * they are present, missing or too short. Tests that need their own data build it in a
 * TestResources object and register it before the first read; the others read the framework's own
 * list. Texts are stored as UTF-8 and arrive in the system code page, while binary resources begin
 * with a length that must fit the bytes that follow.
 */
#include "tests/support/RuntimeTesting.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/HostMemory.h"
#include "standin/libs/CodePages.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using acapi::FourCC;
using morvaine::HostEnvironment;
using morvaine::String;
using testsupport::TestResources;

class Resources : public testsupport::RuntimeFixture {
protected:
    String Item(int16_t list, int16_t item)
    {
        // Starts with some text so that a missing item has to clear it. If the lookup left its
        // argument alone, the checks for an empty text would fail.
        String text("left over");
        return HostEnvironment::Get().GetResourceString(text, list, item);
    }
};

TEST_F(Resources, TheFrameworkTextsAreReadByListAndItem)
{
    struct Case {
        int16_t item;
        const char* text;
    };
    const Case cases[] = {
        {1, "Notification"},
        {4, "Confirmation"},
        {6, "Cancel"},
        {10, "Sorry, this name is unsuitable."},
        {11, "The layer named \"$1\" is hidden. Please show it or choose another layer for this tool."},
        {19, "ArchiCAD Layer"},
        {22, "build"},
        {27, "$1 presets were imported from the selected file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Item(32700, c.item), c.text);
    }
}

TEST_F(Resources, AMissingListOrItemGivesAnEmptyText)
{
    EXPECT_TRUE(Item(32700, 7).IsEmpty());  // left out of the list
    EXPECT_TRUE(Item(32700, 99).IsEmpty());  // past its end
    EXPECT_TRUE(Item(32700, 0).IsEmpty());
    EXPECT_TRUE(Item(32001, 1).IsEmpty());
}

TEST_F(Resources, TextsArriveInTheSystemCodePageWhateverTheirLength)
{
    // The item is 302 bytes long, more than a one-byte length could express, and its accented
    // letter comes last, so a text cut short would lose it.
    std::string longText(300, 'x');
    longText += "\xC3\xA9";
    TestResources resources;
    // The missing entry keeps its number: item 2 reads as empty and the long text is still item 3.
    resources.Add(FourCC("STR#"), 100, TestResources::StringList({"Caf\xC3\xA9", TestResources::kMissing, longText}));
    resources.Add(FourCC("STR#"), 101, TestResources::StringList({"\xE6\x97\xA5\xE6\x9C\xAC"}));
    resources.Register();

    EXPECT_EQ(Item(100, 1), "Caf\xE9");
    EXPECT_TRUE(Item(100, 2).IsEmpty());
    EXPECT_EQ(Item(100, 3), String(std::string(300, 'x').c_str()) + "\xE9");

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    String japanese = Item(101, 1);
    // The length is taken while the Japanese code page is still set: four bytes make two
    // characters. The Western page is restored before the checks, so that it is back whatever they
    // find.
    uint32_t characters = japanese.GetLength();
    standin::SetSystemCodePage(GS::kCharCodeWestern);
    EXPECT_EQ(std::string(japanese.GetCString()), "\x93\xFA\x96\x7B");
    EXPECT_EQ(characters, 2u);
}

TEST_F(Resources, AResourceIsLoadedOnlyWhenTheLengthItGivesFitsIt)
{
    TestResources resources;
    // The length covers three of the four bytes, so the trailing z must not be loaded.
    resources.Add(FourCC("DATA"), 1, TestResources::WithLength(3, {'a', 'b', 'c', 'z'}));
    resources.Add(FourCC("DATA"), 2, TestResources::WithLength(0, {}));
    resources.Add(FourCC("DATA"), 3, TestResources::WithLength(4000, {'a', 'b'}));
    resources.Add(FourCC("DATA"), 4, {1, 0});
    resources.Register();
    HostEnvironment& environment = HostEnvironment::Get();

    GSHandle handle = environment.LoadResource(FourCC("DATA"), 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(std::string(*handle, morvaine::GetHandleSize(handle)), "abc");
    // The loaded handle belongs to the caller, who has to free it.
    morvaine::KillHandle(&handle);

    handle = environment.LoadResource(FourCC("DATA"), 2);
    // A length of zero is a valid resource and gives an empty handle, whereas a failure gives
    // null.
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(morvaine::GetHandleSize(handle), 0);
    morvaine::KillHandle(&handle);

    EXPECT_EQ(environment.LoadResource(FourCC("DATA"), 3), nullptr);  // a length past its end
    EXPECT_EQ(environment.LoadResource(FourCC("DATA"), 4), nullptr);  // no room for a length
    EXPECT_EQ(environment.LoadResource(FourCC("DATA"), 5), nullptr);
    EXPECT_EQ(environment.LoadResource(FourCC("ATAD"), 1), nullptr);
}

TEST_F(Resources, TheModuleIdIsTheFirstEightBytesOfAnMDIDLongEnoughToHoldThem)
{
    TestResources resources;
    // The bytes are read with the lowest first: 1 fills the lower half and 2 the upper half,
    // giving 0x0000000200000001.
    resources.Add(FourCC("MDID"), 32500, TestResources::WithLength(8, {1, 0, 0, 0, 2, 0, 0, 0}));
    resources.Add(FourCC("MDID"), 32501, TestResources::WithLength(4, {1, 0, 0, 0}));
    resources.Register();
    uint64_t id = 0;
    EXPECT_TRUE(HostEnvironment::Get().GetModuleId(32500, &id));
    EXPECT_EQ(id, 0x0000000200000001u);
    // A marker value shows that a failed read leaves the caller's variable untouched.
    id = 99;
    EXPECT_FALSE(HostEnvironment::Get().GetModuleId(32501, &id));
    EXPECT_FALSE(HostEnvironment::Get().GetModuleId(32502, &id));
    EXPECT_EQ(id, 99u);
}

}  // namespace
