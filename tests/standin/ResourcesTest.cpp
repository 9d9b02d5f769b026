/*
 * Checks how resources and numbered strings are found in a table registered under a module handle.
 * A test builds raw bytes, hands them to Register and then asks for them through the host calls.
 * The registered table points into members of the fixture, so these must stay unchanged until
 * TearDown withdraws the table.
 */
#include "host/win/Resources.h"

#include "standin/libs/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the value as four bytes, lowest first, whatever the machine's byte order: 5 becomes 5,
// 0, 0, 0.
void Word(Bytes& data, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A table registered under a handle of the test's own for the length of the test.
class Resources : public ::testing::Test {
protected:
    void Register(std::vector<std::pair<std::pair<uint32_t, int32_t>, Bytes>> entries)
    {
        // The entries must reach their final place first, because the resources take pointers into
        // their bytes. The table in turn is filled after the loop, since push_back may move the
        // array it points to.
        entries_ = std::move(entries);
        for (const auto& [key, data] : entries_)
            resources_.push_back({key.first, key.second, data.data(), static_cast<uint32_t>(data.size())});
        table_ = {resources_.data(), static_cast<uint32_t>(resources_.size())};
        standin::RegisterResources(Module(), &table_);
    }
    void TearDown() override { standin::RegisterResources(Module(), nullptr); }
    // The address of a member serves as a handle that no other live object shares.
    HMODULE Module() { return reinterpret_cast<HMODULE>(&anchor_); }

    std::vector<std::pair<std::pair<uint32_t, int32_t>, Bytes>> entries_;
    std::vector<standin::Resource> resources_;
    standin::ResourceTable table_{};
    int anchor_ = 0;
};

constexpr uint32_t kStringList = 0x53545223;  // "STR#"
constexpr uint32_t kData = 0x44415441;  // "DATA"

TEST_F(Resources, ResourcesAreFoundByTypeTextAndIntegerId)
{
    Register({{{kData, 5}, Bytes{1, 2, 3}}});
    HRSRC found = FindResourceA(Module(), MakeIntResourceA(5), "DATA");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(Module(), found), 3u);
    auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(Module(), found)));
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(FindResourceA(Module(), MakeIntResourceA(6), "DATA"), nullptr);
    EXPECT_EQ(FindResourceA(Module(), "5", "DATA"), nullptr);  // names other than ids are not kept
    // A shorter text does not match as a prefix.
    EXPECT_EQ(FindResourceA(Module(), MakeIntResourceA(5), "DAT"), nullptr);
    EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(&entries_), MakeIntResourceA(5), "DATA"), nullptr);
    EXPECT_EQ(SizeofResource(Module(), nullptr), 0u);
}

TEST_F(Resources, AStringItemAnswersItsFullLengthWhateverTheBuffer)
{
    Bytes list;
    Word(list, 2);
    Word(list, 5);
    list.insert(list.end(), {'h', 'e', 'l', 'l', 'o'});
    Word(list, standin::kMissingStringItem);
    Register({{{kStringList, 1}, list}});

    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Four bytes hold "hel" and a terminator, while the result is the full length 5, from which a
    // caller can tell that the text was cut. The buffer starts without a zero, so the terminator
    // must come from the call.
    EXPECT_EQ(LoadIndexedStringA(Module(), 1, 1, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer), "hel");
    EXPECT_EQ(LoadIndexedStringA(Module(), 1, 1, nullptr, 0), 5);
    // Item 2 is marked missing, item 3 lies beyond the count of 2, and list 2 does not exist; all
    // three give -1, which differs from the 0 of an empty text.
    EXPECT_EQ(LoadIndexedStringA(Module(), 1, 2, buffer, sizeof buffer), -1);
    EXPECT_EQ(LoadIndexedStringA(Module(), 1, 3, buffer, sizeof buffer), -1);
    EXPECT_EQ(LoadIndexedStringA(Module(), 2, 1, buffer, sizeof buffer), -1);
}

TEST_F(Resources, ADamagedStringListIsNeverReadPastItsEnd)
{
    // Claims 1000 bytes of text but holds one.
    Bytes overlong;
    Word(overlong, 1);
    Word(overlong, 1000);
    overlong.push_back('a');
    // Claims three items but ends after the first.
    Bytes truncated;
    Word(truncated, 3);
    Word(truncated, 1);
    truncated.push_back('a');
    // The third list has two bytes, too few even for its count.
    Register({{{kStringList, 1}, overlong}, {{kStringList, 2}, truncated}, {{kStringList, 3}, Bytes{1, 0}}});
    char buffer[16];
    EXPECT_EQ(LoadIndexedStringA(Module(), 1, 1, buffer, sizeof buffer), -1);
    // The intact item before the damage is still delivered; only the item that would run past the
    // end is refused.
    EXPECT_EQ(LoadIndexedStringA(Module(), 2, 1, buffer, sizeof buffer), 1);
    EXPECT_EQ(LoadIndexedStringA(Module(), 2, 2, buffer, sizeof buffer), -1);
    EXPECT_EQ(LoadIndexedStringA(Module(), 3, 1, buffer, sizeof buffer), -1);
}

}  // namespace
