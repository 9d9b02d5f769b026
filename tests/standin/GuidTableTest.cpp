// The host's table of values by Guid: every key stays found, with its own value, however keys come and
// go, whether they differ in their last bytes (the host's counter), in their first bytes alone, at
// random, or so that they all start their run at one place of the table.
#include "standin/sim/GuidTable.h"

#include "standin/sim/Guids.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace guidtabletest {

// The keys of a kind, `count` of them. Keys "alike mod 16" differ only in their last bytes, by
// multiples of 16 past `offset`: in a table of 16 entries they all start their run at the same place,
// which lies at the table's end for one of the sixteen offsets, so that their run wraps round.
std::vector<GS::Guid> Keys(const std::string& kind, int count, std::mt19937& random, int offset = 0)
{
    std::vector<GS::Guid> keys;
    for (int i = 0; i < count; ++i) {
        GS::Guid key;
        if (kind == "counted") {
            key = sim::Guids::Nth(static_cast<uint64_t>(i) + 1);
        } else if (kind == "alike mod 16") {
            key.data4[7] = static_cast<uint8_t>(i * 16 + offset);
        } else if (kind == "first bytes") {
            key.data1 = static_cast<uint32_t>(i) * 0x01010101u;
        } else {
            key.data1 = static_cast<uint32_t>(random());
            key.data2 = static_cast<uint16_t>(random());
            for (uint8_t& byte : key.data4)
                byte = static_cast<uint8_t>(random());
        }
        keys.push_back(key);
    }
    return keys;
}

// Checks the table against the reference: each key it should have, and no other of the keys.
void ExpectSame(const sim::GuidTable<int>& table, const std::map<GS::Guid, int>& expected,
                const std::vector<GS::Guid>& keys)
{
    EXPECT_EQ(table.Size(), expected.size());
    for (const GS::Guid& key : keys) {
        auto found = expected.find(key);
        const int* value = table.Find(key);
        if (found == expected.end()) {
            EXPECT_EQ(value, nullptr);
        } else {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, found->second);
        }
    }
}

// Keys are added, half of them removed in a random order, and the removed ones added again with new
// values.
void Churn(const std::vector<GS::Guid>& keys, std::mt19937& random)
{
    sim::GuidTable<int> table;
    std::map<GS::Guid, int> expected;
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(table.Insert(keys[i], static_cast<int>(i)));
        expected[keys[i]] = static_cast<int>(i);
    }
    EXPECT_FALSE(table.Insert(keys[0], -1)) << "a key already there";
    ExpectSame(table, expected, keys);

    std::vector<GS::Guid> removed(keys.begin(), keys.end());
    std::shuffle(removed.begin(), removed.end(), random);
    removed.resize(keys.size() / 2);
    for (const GS::Guid& key : removed) {
        ASSERT_TRUE(table.Erase(key));
        expected.erase(key);
        EXPECT_FALSE(table.Erase(key));
        ExpectSame(table, expected, keys);
    }

    for (size_t i = 0; i < removed.size(); ++i) {
        ASSERT_TRUE(table.Insert(removed[i], 100000 + static_cast<int>(i)));
        expected[removed[i]] = 100000 + static_cast<int>(i);
    }
    ExpectSame(table, expected, keys);
}

TEST(HostGuidTable, KeysStayFoundAsTheyComeAndGo)
{
    std::mt19937 random(7);
    for (const char* kind : {"counted", "first bytes", "random"}) {
        for (int count : {5, 40, 1000}) {
            SCOPED_TRACE(std::string(kind) + ", " + std::to_string(count));
            Churn(Keys(kind, count, random), random);
        }
    }
    // Seven keys keep the table at 16 entries.
    for (int offset = 0; offset < 16; ++offset) {
        SCOPED_TRACE("alike mod 16, offset " + std::to_string(offset));
        for (int round = 0; round < 4; ++round)
            Churn(Keys("alike mod 16", 7, random, offset), random);
    }
    sim::GuidTable<int> empty;
    EXPECT_EQ(empty.Find(GS::Guid()), nullptr);
    EXPECT_FALSE(empty.Erase(GS::Guid()));
}

}  // namespace guidtabletest
