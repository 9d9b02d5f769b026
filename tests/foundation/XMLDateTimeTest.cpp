// The ISO 8601 forms of the date-time unit: what each kind writes and which texts it accepts.
#include "framework/foundation/XMLDateTime.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace morvaine {
namespace {

class XMLDateTimeTest : public testsupport::HostFixture {};

// The UTC offset is left at its initial value, which is written as "Z" by the kinds that carry a
// zone.
DateTime MakeDate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    DateTime value;
    value.Set(year, month, day, hour, minute, second);
    return value;
}

String TextOf(const DateTime& value, uint32_t kind)
{
    // The unit works on the DateTime it points to, so it is bound to a copy and the caller's value
    // stays const.
    DateTime bound = value;
    XMLDateTime unit(&bound, "when");
    unit.SetKind(kind);
    String text;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(unit.GetText(text));
    return text;
}

TEST_F(XMLDateTimeTest, EachKindWritesItsForm)
{
    // Kind 0 is date and time, 1 the date, 2 the time; 3 and 4 are 0 and 2 with the zone added.
    DateTime value = MakeDate(2014, 3, 7, 9, 5, 0);
    EXPECT_EQ(TextOf(value, 0), "2014-03-07T09:05:00");
    EXPECT_EQ(TextOf(value, 1), "2014-03-07");
    EXPECT_EQ(TextOf(value, 2), "09:05:00");
    EXPECT_EQ(TextOf(value, 3), "2014-03-07T09:05:00Z");
    EXPECT_EQ(TextOf(value, 4), "09:05:00Z");
    // The sign of the hours covers the minutes too: -5 and 30 are -05:30, not four and a half
    // hours back.
    value.SetUTCOffset(-5, 30);
    EXPECT_EQ(TextOf(value, 3), "2014-03-07T09:05:00-05:30");
    // An offset under an hour is written, not taken for "Z".
    value.SetUTCOffset(0, 45);
    EXPECT_EQ(TextOf(value, 4), "09:05:00+00:45");
    // With 0 hours there is no sign to take from them, so the minutes carry it.
    value.SetUTCOffset(0, -45);
    EXPECT_EQ(TextOf(value, 4), "09:05:00-00:45");
    // The year is its hundreds and its last two digits, each of two digits at least.
    EXPECT_EQ(TextOf(MakeDate(812, 1, 2, 0, 0, 0), 1), "0812-01-02");
}

TEST_F(XMLDateTimeTest, ReadsOnlyWellFormedTexts)
{
    struct Case {
        uint32_t kind;
        const char* text;
        bool valid;
    };
    // Separators must match exactly and fields keep their two or four digits. Hours end at 23,
    // minutes and seconds at 59, so a leap second written as 60 is refused. The zone of kinds 3
    // and 4 may be missing.
    const Case cases[] = {
        {1, "2014-03-07", true},
        {1, "2014-03-07T10:00:00", true},  // the rest is ignored
        {1, "2014-3-7", false},            // too short
        {1, "2014/03/07", false},
        {1, "2014-00-07", false},
        {1, "2014-03-32", false},
        {1, "20a4-03-07", false},
        {0, "2014-03-07T10:00:00", true},
        {0, "2014-03-07 10:00:00", false},  // a blank instead of 'T'
        {0, "2014-03-07t10:00:00", false},
        {0, "2014-13-01T00:00:00", false},
        {0, "2014-03-07T24:00:00", false},
        {0, "2014-03-07T10:60:00", false},
        {0, "2014-03-07T10:00:60", false},
        {0, "2014-03-07T10-00:00", false},
        {2, "23:59:59", true},
        {2, "23:59", false},
        {3, "2014-03-07T09:05:00", true},  // no zone
        {4, "09:05:00+01:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.text);
        DateTime value;
        XMLDateTime unit(&value, "when");
        unit.SetKind(c.kind);
        EXPECT_EQ(unit.ReadText(c.text), c.valid);
        EXPECT_EQ(unit.IsValid(), c.valid);
        // WasRead tells that a text was offered, not that it was good: it is true after a refused
        // text as well, and IsValid makes the difference.
        EXPECT_TRUE(unit.WasRead());
    }
}

TEST_F(XMLDateTimeTest, ReadsTheFieldsAndTheZone)
{
    struct Case {
        const char* text;
        int16_t offset;  // minutes east of Greenwich
        const char* written;
    };
    // The offset is hours times 60 plus minutes under one sign, so "-02:30" is -150. Writing
    // brings the accepted variants to one form: 'z' and "+00:00" become "Z", "+03" gains its
    // minutes, and the fraction is dropped.
    const Case cases[] = {
        {"2014-03-07T09:05:00+01:00", 60, "2014-03-07T09:05:00+01:00"},
        {"2014-03-07T09:05:00Z", 0, "2014-03-07T09:05:00Z"},
        {"2014-03-07T09:05:00z", 0, "2014-03-07T09:05:00Z"},
        // One fraction digit is skipped.
        {"2014-03-07T09:05:00.5-02:30", -150, "2014-03-07T09:05:00-02:30"},
        {"2014-03-07T09:05:00+03", 180, "2014-03-07T09:05:00+03:00"},
        // Offsets under an hour keep their minutes and their sign both ways.
        {"2014-03-07T09:05:00+00:30", 30, "2014-03-07T09:05:00+00:30"},
        {"2014-03-07T09:05:00-00:30", -30, "2014-03-07T09:05:00-00:30"},
        {"2014-03-07T09:05:00+00:00", 0, "2014-03-07T09:05:00Z"},
        // A field's own sign counts.
        {"2014-03-07T09:05:00+-5:00", -300, "2014-03-07T09:05:00-05:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from the current time makes sure that the fields compared below come from the
        // text.
        DateTime value(true);
        XMLDateTime unit(&value, "when");
        unit.SetKind(3);
        ASSERT_TRUE(unit.ReadText(c.text));
        // Equality looks at the date and time fields and not at the offset, since the expected
        // value has none of these offsets. That is why the offset gets a check of its own.
        EXPECT_EQ(value, MakeDate(2014, 3, 7, 9, 5, 0));
        EXPECT_EQ(value.GetUTCOffset(), c.offset);
        String text;
        unit.GetText(text);
        EXPECT_EQ(text, c.written);
    }
}

TEST_F(XMLDateTimeTest, DefaultIsNowWithoutTheOtherHalf)
{
    DateTime value = MakeDate(1999, 1, 1, 1, 1, 1);
    XMLDateTime unit(&value, "when");
    unit.SetKind(1);
    // A refused text first, so that SetDefault is seen to clear both marks: the unit becomes valid
    // again and no longer counts as read.
    unit.ReadText("bad");
    EXPECT_FALSE(unit.IsValid());

    unit.SetDefault();
    EXPECT_TRUE(unit.IsValid());
    EXPECT_FALSE(unit.WasRead());
    const DateTime now(true);
    // Just the year is compared, because the clock moves on between the two readings.
    EXPECT_EQ(value.GetYear(), now.GetYear());
    EXPECT_EQ(value.GetHour(), 0u);
    EXPECT_EQ(value.GetMinute(), 0u);

    // The kind decides which half is kept: as a date the hour and minute were zeroed, as a time
    // the year and month are.
    unit.SetKind(2);
    unit.SetDefault();
    EXPECT_EQ(value.GetYear(), 0u);
    EXPECT_EQ(value.GetMonth(), 0u);
}

}  // namespace
}  // namespace morvaine
