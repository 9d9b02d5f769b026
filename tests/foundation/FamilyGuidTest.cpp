/*
 * Checks the text form of a FamilyGuid, the comparison of two of them and the subtype question put
 * to the host's library. An identifier is written as two braced GUIDs joined by a hyphen, the
 * first naming the part and the second its revision. Comparison works on the texts alone, whereas
 * IsSubtypeOf depends on what the simulated library has been told.
 */
#include "framework/foundation/FamilyGuid.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/String.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using morvaine::FamilyGuid;
using morvaine::String;

const std::string kMainA = "{11111111-2222-3333-4444-555555555555}";
const std::string kMainB = "{AAAAAAAA-2222-3333-4444-555555555555}";
const std::string kRevision1 = "{00000000-0000-0000-0000-000000000001}";
const std::string kRevision2 = "{00000000-0000-0000-0000-000000000002}";

class FamilyGuidTest : public testsupport::HostFixture {
protected:
    static FamilyGuid Id(const std::string& text) { return FamilyGuid(String(text.c_str())); }
};

TEST_F(FamilyGuidTest, TextFromAHostGuid)
{
    GS::Guid host;
    ASSERT_EQ(host.ConvertFromString("0123abcd-4567-89ab-cdef-0123456789ab"), 0);
    const FamilyGuid id(host);
    // The host's lower-case input comes out in capitals and without braces.
    EXPECT_STREQ(id.GetCString(), "0123ABCD-4567-89AB-CDEF-0123456789AB");
    EXPECT_TRUE(id.IsValid());
    EXPECT_FALSE(FamilyGuid().IsValid());
}

TEST_F(FamilyGuidTest, ComparesRevisionsOfOnePart)
{
    struct Case {
        std::string first;
        std::string second;
        int32_t expected;
    };
    // The answer describes the first identifier as seen from the second. Revisions are ranked only
    // when the main GUIDs agree; text that is empty or no identifier is unrelated, not an error.
    const Case cases[] = {
        {kMainA + "-" + kRevision1, kMainA + "-" + kRevision1, FamilyGuid::kEqual},
        {kMainA + "-" + kRevision1, kMainA + "-" + kRevision2, FamilyGuid::kOlder},
        {kMainA + "-" + kRevision2, kMainA + "-" + kRevision1, FamilyGuid::kNewer},
        {kMainA + "-" + kRevision1, kMainB + "-" + kRevision1, FamilyGuid::kUnrelated},
        {kMainA, "no identifier", FamilyGuid::kUnrelated},
        {"", kMainA, FamilyGuid::kUnrelated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " / " << c.second);
        EXPECT_EQ(Id(c.first).Compare(Id(c.second)), c.expected);
    }
}

TEST_F(FamilyGuidTest, SubtypesFollowTheHostLibrary)
{
    const FamilyGuid parent = Id(kMainA + "-" + kRevision1);
    const FamilyGuid child = Id(kMainB + "-" + kRevision2);
    EXPECT_TRUE(child.IsSubtypeOf(child));
    EXPECT_FALSE(child.IsSubtypeOf(parent));

    // The relation is registered between main GUIDs, without revisions, and holds in one direction
    // only.
    host_.Library().AddSubtype(kMainB, kMainA);
    EXPECT_TRUE(child.IsSubtypeOf(parent));
    EXPECT_FALSE(parent.IsSubtypeOf(child));

    // A failing host request is answered with false, although the relation is still registered.
    host_.FailCall(sim::Family::Goodies, acapi::kIsLibPartSubtype, acapi::kErrGeneral);
    EXPECT_FALSE(child.IsSubtypeOf(parent));
}

}  // namespace
