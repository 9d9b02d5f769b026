/*
 * Checks how setting values of different kinds convert into one another, compare, copy and clear.
 * A value is put in through one typed setter or constructor and read back through another getter,
 * mostly by small helpers that take the base class and so work for any kind. Assign and IsEqual
 * are then tried between kinds, where the value may travel as text, as a number or as itself,
 * depending on the pair. Number and length texts depend on the simulated host's formats and
 * working unit, and times on the process's TZ variable, so the tests that change the time zone put
 * one back through a guard when they end.
 */
#include "framework/foundation/Setting.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/IDSetting.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Int64Setting.h"
#include "framework/foundation/LengthSetting.h"
#include "framework/foundation/MenuSetting.h"
#include "framework/foundation/RealSetting.h"
#include "framework/foundation/StringSetting.h"
#include "framework/foundation/TimeSetting.h"
#include "standin/sim/Environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace morvaine {
namespace {

// 2014-07-01 10:20:30 UTC.
constexpr int32_t kSummerMoment = 1404210030;

// The helpers below start from a value the tests do not expect, so a getter that leaves its out
// parameter alone is noticed.
std::string TextOf(const Setting& setting)
{
    String text("stale");
    setting.GetText(text);
    return text.GetCString();
}

int32_t Int32Of(const Setting& setting)
{
    int32_t value = -999;
    setting.GetInt32(value);
    return value;
}

int64_t Int64Of(const Setting& setting)
{
    int64_t value = -999;
    setting.GetInt64(value);
    return value;
}

double DoubleOf(const Setting& setting)
{
    double value = -999;
    setting.GetDouble(value);
    return value;
}

// No single starting value can expose a bool left unwritten, so the getter is called twice,
// starting from false and then from true.
bool BoolOf(const Setting& setting)
{
    bool value = false;
    setting.GetBool(value);
    bool again = true;
    setting.GetBool(again);
    EXPECT_EQ(value, again) << "the getter writes its out parameter whatever it held";
    return value;
}

DateTime TimeOf(const Setting& setting)
{
    // This starts from the current time, so a getter that should give the empty DateTime has to
    // write it.
    DateTime value(true);
    setting.GetTime(value);
    return value;
}

// Gives midnight of the day. The parts are not checked here, so tests can also build years such as
// 0 or 12000.
DateTime Date(int32_t year, int32_t month, int32_t day)
{
    DateTime date;
    date.Set(year, month, day, 0, 0, 0);
    return date;
}

// Setting texts go through the host's number formats, so these tests run against a simulated host.
using SettingTest = testsupport::HostFixture;

TEST_F(SettingTest, BooleanSettingReadsTextAsFalseOnlyForNothingFalseOrZero)
{
    struct Case {
        const char* text;
        bool value;
    };
    // Text that reads as a number is judged by its size, so 0.000001 counts as zero and 0.0001
    // does not. Text that is no number is true unless it is empty or the word false, in either
    // case shown.
    const Case cases[] = {{"", false},       {"FALSE", false}, {"false", false}, {"0", false},
                          {"0.000001", false}, {"0.0001", true}, {"-3", true},     {"abc", true},
                          {"true", true},      {"yes", true},    {"x", true},      {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The setting starts with the opposite value, so SetText has to change it to pass.
        BooleanSetting setting(!c.value);
        setting.SetText(c.text);
        EXPECT_EQ(setting.GetValue(), c.value);
        EXPECT_EQ(TextOf(setting), c.value ? "1" : "0");
    }
    BooleanSetting flag;
    // The sign plays no part in the limit: 0.00002 lies above it, and -0.000001 is close enough to
    // zero to be false.
    flag.SetDouble(0.00002);
    EXPECT_TRUE(flag.GetValue());
    flag.SetDouble(-0.000001);
    EXPECT_FALSE(flag.GetValue());
    // The low 32 bits of 2^40 are all zero, so the full 64 bits must be tested before narrowing.
    // What is kept is just true, which reads back as 1.
    flag.SetInt64(int64_t{1} << 40);
    EXPECT_TRUE(flag.GetValue());
    EXPECT_EQ(Int32Of(flag), 1);
    EXPECT_EQ(DoubleOf(flag), 1.0);
    flag.SetTime(DateTime());
    EXPECT_FALSE(flag.GetValue()) << "the empty date is false";
    EXPECT_TRUE(TimeOf(flag) == DateTime());
    flag.SetTime(Date(2014, 3, 4));
    EXPECT_TRUE(flag.GetValue());
    const DateTime today = TimeOf(flag);
    // The parts are unsigned, so a sum of 0 means that each one is 0.
    EXPECT_EQ(today.GetHour() + today.GetMinute() + today.GetSecond(), 0u) << "today at midnight";
    EXPECT_EQ(today.GetYear(), DateTime(true).GetYear());
}

TEST_F(SettingTest, NumbersConvertByTruncationAndKeepTheirLow32Bits)
{
    // 2^32 has 32 zero bits at the bottom, so it reads as 0 in 32 bits, and as false too, although
    // the value is not zero. The text still shows all of it.
    Int64Setting big(int64_t{1} << 32);
    EXPECT_EQ(Int32Of(big), 0);
    EXPECT_FALSE(BoolOf(big));
    EXPECT_EQ(TextOf(big), "4294967296");
    // Leading blanks are skipped and reading stops at the first character that does not belong to
    // the number.
    big.SetText("  -9000000000000x");
    EXPECT_EQ(big.GetValue(), -9000000000000);
    // Truncation goes toward zero, so -2.9 gives -2 where rounding down would give -3.
    big.SetDouble(-2.9);
    EXPECT_EQ(big.GetValue(), -2);
    big.SetInt32(-5);
    EXPECT_EQ(big.GetValue(), -5);

    Int32Setting whole;
    // Integers wrap to their low 32 bits, so 2^32 + 7 leaves 7. A double out of range is clamped
    // instead, as 1e20 shows below.
    whole.SetInt64((int64_t{1} << 32) + 7);
    EXPECT_EQ(whole.GetValue(), 7);
    whole.SetDouble(-7.9);
    EXPECT_EQ(whole.GetValue(), -7);
    whole.SetDouble(1e20);
    EXPECT_EQ(whole.GetValue(), std::numeric_limits<int32_t>::max()) << "beyond the range: its end";
    whole.SetText("12abc");
    EXPECT_EQ(whole.GetValue(), 12);
    // A text without a leading number sets 0; the earlier 12 is not kept.
    whole.SetText("abc");
    EXPECT_EQ(whole.GetValue(), 0);
    whole.SetInt32(-42);
    EXPECT_EQ(TextOf(whole), "-42") << "the host's whole-number format";
    EXPECT_EQ(Int64Of(whole), -42);
    EXPECT_EQ(DoubleOf(whole), -42.0);
    EXPECT_TRUE(BoolOf(whole));

    RealSetting real(0.5);
    // The fraction is dropped first, so 0.5 reads as 0 and hence as false.
    EXPECT_EQ(Int32Of(real), 0);
    EXPECT_FALSE(BoolOf(real));
    EXPECT_EQ(TextOf(real), "0.50") << "the host's real format, two decimals";
    real.SetDouble(-3.99);
    EXPECT_EQ(Int64Of(real), -3);
    // The exponent belongs to the number, so 2.5e1 is read as 25 before the trailing letters end
    // it.
    real.SetText(" 2.5e1xyz");
    EXPECT_EQ(real.GetValue(), 25.0);
    EXPECT_FALSE(real.IsEmpty());
    // Emptiness uses a tolerance: 0.00001 is not zero, yet it counts as empty.
    real.SetDouble(0.00001);
    EXPECT_TRUE(real.IsEmpty());
}

TEST_F(SettingTest, LengthTextsAreInTheWorkingUnit)
{
    // The unit belongs to the host and affects texts alone. The stored value stays in metres, so
    // 1.5 is written as 1500.0 and the text 2500 is stored as 2.5.
    host_.Environment().SetLengthUnit(2);  // millimetres
    LengthSetting length(1.5);
    EXPECT_EQ(TextOf(length), "1500.0");
    length.SetText("2500");
    EXPECT_DOUBLE_EQ(length.GetValue(), 2.5);
    // A text that cannot be read overwrites the earlier 2.5 with 0.
    length.SetText("wide");
    EXPECT_EQ(length.GetValue(), 0.0) << "the host could not read it";
    EXPECT_EQ(length.GetKind(), SettingKind::Length);
    // In this unit the text shows the stored number itself, rounded to four decimals: 1.23456
    // becomes 1.2346.
    host_.Environment().SetLengthUnit(0);
    length.SetDouble(1.23456);
    EXPECT_EQ(TextOf(length), "1.2346");
}

TEST_F(SettingTest, RealValuesWithinATenThousandthAreEqual)
{
    const RealSetting a(1.00005);
    const RealSetting b(1.0);
    const LengthSetting c(1.0);
    // The difference of 0.00005 is inside the tolerance. IsLess has to apply the same tolerance,
    // or two values could be both equal and ordered.
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsLess(b));
    EXPECT_FALSE(b.IsLess(a));
    EXPECT_TRUE(c.IsEqual(b)) << "a length is a real";
    // A difference of 0.0002 is outside the tolerance, so the order counts again.
    EXPECT_TRUE(b.IsLess(RealSetting(1.0002)));
    EXPECT_FALSE(b.IsEqual(Int32Setting(1))) << "unrelated kinds compare false";
    // Against an unrelated kind both comparisons are false, even for 1.0 and 5, so "not equal and
    // not less" does not mean "greater".
    EXPECT_FALSE(b.IsLess(Int32Setting(5)));
}

TEST_F(SettingTest, TimeTextsReadOnlyPlausibleDates)
{
    struct Case {
        const char* text;
        int32_t year;  // 0: the empty DateTime
        int32_t month;
        int32_t day;
    };
    // Texts are day, month, year. Day 0, month 13 and the years 1899 and 10000 are refused, but
    // the day is not checked against its month, so 31 February passes. A refused text gives year
    // 0, month 1, day 1, which is the empty DateTime.
    const Case cases[] = {
        {"31/2/2014", 2014, 2, 31},  {" 4/ 3/2014", 2014, 3, 4}, {"1/12/1900", 1900, 12, 1}, {"0/1/2014", 0, 1, 1},
        {"5/13/2014", 0, 1, 1},      {"5/1/1899", 0, 1, 1},      {"5/1/10000", 0, 1, 1},     {"/1/2014", 0, 1, 1},
        {"5/1/", 0, 1, 1},           {"5-1-2014", 0, 1, 1},      {"", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from a real date shows that a refused text clears the old value instead of
        // leaving it.
        TimeSetting time(Date(2000, 6, 6));
        time.SetText(c.text);
        const DateTime value = time.GetValue();
        EXPECT_EQ(value.GetYear(), static_cast<uint32_t>(c.year));
        EXPECT_EQ(value.GetMonth(), static_cast<uint32_t>(c.month));
        EXPECT_EQ(value.GetDay(), static_cast<uint32_t>(c.day));
        EXPECT_EQ(time.IsEmpty(), c.year == 0);
    }
    TimeSetting time(Date(2014, 3, 4));
    // Day and month are padded with a blank to two places, and SetText must accept that blank for
    // the round trip below.
    EXPECT_EQ(TextOf(time), " 4/ 3/2014");
    TimeSetting back;
    back.SetText(TextOf(time).c_str());
    EXPECT_TRUE(back.IsEqual(time));
    time.SetTime(Date(12000, 1, 1));
    EXPECT_EQ(TextOf(time), "") << "a year wider than four places";
    EXPECT_TRUE(TimeSetting().IsEmpty());
    // The first day of year 0 is the same as the empty DateTime; one day later is already a value.
    EXPECT_TRUE(TimeSetting(Date(0, 1, 1)).IsEmpty());
    EXPECT_FALSE(TimeSetting(Date(0, 1, 2)).IsEmpty());
    EXPECT_TRUE(TimeSetting(Date(2014, 3, 4)).IsLess(TimeSetting(Date(2014, 3, 5))));
}

TEST_F(SettingTest, SecondsAndDatesRoundTripInLocalTime)
{
    // One hour east of Greenwich, two in summer.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The guard restores the zone on every way out, so a test that ends early does not leave later
    // ones in this zone. It sets UTC and not whatever was there before.
    struct RestoreUtc {
        ~RestoreUtc()
        {
            setenv("TZ", "UTC0", 1);
            tzset();
        }
    } restore;
    TimeSetting time;
    time.SetInt32(kSummerMoment);
    const DateTime local = time.GetValue();
    // 10:20 UTC plus the summer offset of 120 minutes is 12:20.
    EXPECT_EQ(local.GetHour(), 12u) << "the local time of that moment";
    EXPECT_EQ(local.GetMinute(), 20u);
    EXPECT_EQ(local.GetUTCOffset(), 120);
    EXPECT_EQ(Int32Of(time), kSummerMoment) << "no shift by the offset on the way back";
    EXPECT_EQ(Int64Of(time), kSummerMoment);
    EXPECT_EQ(DoubleOf(time), kSummerMoment);

    // The list covers summer and winter, a moment before 1970 and 0 itself, which must be taken as
    // a moment and not as an empty date.
    for (const int32_t seconds : {kSummerMoment, 1388534400 /* 2014-01-01 00:00 UTC */, 0, -86400 * 365}) {
        SCOPED_TRACE(seconds);
        const Int32Setting number(seconds);
        Int32Setting again;
        again.SetTime(TimeOf(number));
        EXPECT_EQ(again.GetValue(), seconds);
        // The 0.75 is added away from zero, so cutting it off gives back the whole seconds.
        // Rounding down would turn the negative case into one second less.
        RealSetting real(seconds + (seconds < 0 ? -0.75 : 0.75));  // fractions are truncated toward zero
        Int64Setting wide;
        wide.SetTime(TimeOf(real));
        EXPECT_EQ(wide.GetValue(), seconds);
    }
    StringSetting text;
    // The text holds the date alone, so the day survives this trip and the time of day does not.
    text.SetTime(TimeOf(Int32Setting(kSummerMoment)));
    EXPECT_EQ(TextOf(text), " 1/ 7/2014");
    EXPECT_EQ(TimeOf(text).GetDay(), 1u);
}

TEST_F(SettingTest, BothMomentsOfTheRepeatedHourKeepTheirOffset)
{
    // 26 October 2014, 02:30 local time, twice: first in summer time, an hour later in winter time.
    const char* const previous = getenv("TZ");
    // The text is copied because setenv may invalidate what getenv returned. Further down, the old
    // pointer is only compared with null.
    const std::string previousZone = previous != nullptr ? previous : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The guard keeps a reference, so the zone text is declared before it and outlives it. The
    // flag tells a variable that was not set from one set to an empty text, since the first must
    // be removed again.
    struct RestoreZone {
        const std::string& zone;
        bool had;
        ~RestoreZone()
        {
            if (had)
                setenv("TZ", zone.c_str(), 1);
            else
                unsetenv("TZ");
            tzset();
        }
    } restore{previousZone, previous != nullptr};

    struct Moment {
        int32_t seconds;
        int16_t hours;
    };
    // The moments are 00:30 and 01:30 UTC, 3600 seconds apart. With offsets of two hours and one
    // hour both read 02:30 local time.
    for (const Moment& moment : {Moment{1414283400, 2}, Moment{1414287000, 1}}) {
        SCOPED_TRACE(moment.seconds);
        const DateTime date = SecondsToDate(moment.seconds);
        EXPECT_EQ(date.GetHour(), 2u);
        EXPECT_EQ(date.GetMinute(), 30u);
        int16_t hours = -1;
        int16_t minutes = -1;
        date.GetUTCOffset(&hours, &minutes);
        EXPECT_EQ(hours, moment.hours);
        EXPECT_EQ(minutes, 0);
        // Date and clock time are the same for both moments, so the stored offset is all that
        // tells them apart. Working out the offset again from local time would give the same
        // seconds for both.
        EXPECT_EQ(DateToSeconds(date), moment.seconds);

        TimeSetting time;
        // The offset must also survive the conversions between settings, which hand the moment on
        // as a DateTime.
        time.SetTime(TimeOf(Int32Setting(moment.seconds)));
        EXPECT_EQ(Int32Of(time), moment.seconds) << "through an Int32Setting into a TimeSetting and back";
        Int32Setting back;
        back.SetTime(TimeOf(time));
        EXPECT_EQ(back.GetValue(), moment.seconds);
    }
}

TEST_F(SettingTest, StringSettingsReadNumbersAtTheStart)
{
    StringSetting text(String("12abc"));
    EXPECT_EQ(Int32Of(text), 12);
    EXPECT_EQ(Int64Of(text), 12);
    EXPECT_EQ(DoubleOf(text), 12.0);
    EXPECT_TRUE(BoolOf(text));
    // A StringSetting gives its bool by way of a number, unlike BooleanSetting, where the text
    // "true" is true.
    text.SetText("true");
    EXPECT_FALSE(BoolOf(text)) << "no number, so 0";
    // Doubles are written with six significant digits and a three-digit exponent, so 1234567 loses
    // its last digit in the text.
    text.SetDouble(1234567.0);
    EXPECT_EQ(TextOf(text), "1.23457e+006");
    text.SetDouble(0.1);
    EXPECT_EQ(TextOf(text), "0.1");
    // The value is beyond 32 bits, so it must be written from the full 64.
    text.SetInt64(-9000000000);
    EXPECT_EQ(TextOf(text), "-9000000000");
    text.SetBool(true);
    EXPECT_EQ(TextOf(text), "1");
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    // 'B' is 66 and 'a' is 97, so upper case sorts first.
    EXPECT_TRUE(StringSetting(String("B")).IsLess(StringSetting(String("a")))) << "byte order, case counts";
    EXPECT_FALSE(StringSetting(String("a")).IsEqual(StringSetting(String("A"))));
}

TEST_F(SettingTest, IDSettingsKeepTheirTextForm)
{
    const char* standard = "6B29FC40-CA47-1067-B31D-00DD010662DA";
    const IDSetting plain{String(standard)};
    EXPECT_EQ(TextOf(plain), standard);
    EXPECT_FALSE(plain.IsEmpty());
    EXPECT_FALSE(plain.HasCompactText());

    // The compact form has 22 characters. The setting remembers which form it was given and
    // returns that one as its text, while comparison goes by the Guid.
    const IDSetting compact{String("QPwpa0fKZxCzHQDdAQZi2g")};
    EXPECT_TRUE(compact.HasCompactText());
    EXPECT_EQ(TextOf(compact), "QPwpa0fKZxCzHQDdAQZi2g");
    EXPECT_TRUE(compact.GetValue() == plain.GetValue()) << "the bytes in their stored order";
    EXPECT_TRUE(compact.IsEqual(plain));

    EXPECT_TRUE(IDSetting(String("0123456789")).IsEmpty());
    // The asterisk cannot be decoded, so the Guid is null. HasCompactText still says true, so it
    // tells the form of the text and not whether a Guid came out of it.
    EXPECT_TRUE(IDSetting(String("QPwpa0fKZxCzHQDdAQZi*g")).IsEmpty());
    EXPECT_TRUE(IDSetting(String("QPwpa0fKZxCzHQDdAQZi*g")).HasCompactText());
    EXPECT_TRUE(IDSetting().IsEmpty());
    EXPECT_EQ(TextOf(IDSetting()), "00000000-0000-0000-0000-000000000000");
}

TEST_F(SettingTest, ACompactGuidWithZeroBytesComesBackWhole)
{
    // Zero bytes stand between the others in this Guid. Decoding must go by length, because
    // handling the bytes as text would stop at the first zero.
    const IDSetting compact{String("AAD/AAASNAAAAFYAAAAAeA")};
    EXPECT_FALSE(compact.IsEmpty());
    EXPECT_TRUE(compact.GetValue() == Guid(String("00FF0000-1200-0034-0000-560000000078")));
    EXPECT_EQ(TextOf(compact), "AAD/AAASNAAAAFYAAAAAeA");
}

TEST_F(SettingTest, IDSettingsCompareAcrossKindsByUpperCaseText)
{
    IDSetting id{String("6B29FC40-CA47-1067-B31D-00DD010662DA")};
    EXPECT_TRUE(id.IsEqual(StringSetting(String("6b29fc40-ca47-1067-b31d-00dd010662da"))));
    EXPECT_FALSE(id.IsEqual(StringSetting(String("other"))));
    EXPECT_TRUE(IDSetting().IsLess(id));
    // The digit 6 sorts before Z, yet the answer is false, so the order against such a text cannot
    // be taken from its characters.
    EXPECT_FALSE(id.IsLess(StringSetting(String("ZZZ"))));
    // An ID has no number, bool or time to give, but the getters still write 0, false and the
    // empty DateTime.
    EXPECT_EQ(Int32Of(id), 0);
    EXPECT_FALSE(BoolOf(id));
    EXPECT_TRUE(TimeOf(id) == DateTime());
    id.SetInt32(5);
    EXPECT_TRUE(id.IsEmpty()) << "a number makes it null";
}

TEST_F(SettingTest, IDSettingsAreEqualWhenTheyNameTheSameGuid)
{
    const char* standard = "6B29FC40-CA47-1067-B31D-00DD010662DA";
    const char* compact = "QPwpa0fKZxCzHQDdAQZi2g";
    // A row holds functions that make its settings, so each is built when its row is checked. They
    // capture plain pointers, which is enough because the texts are literals.
    struct Row {
        const char* what;
        std::function<std::unique_ptr<Setting>()> first;
        std::function<std::unique_ptr<Setting>()> second;
        bool equal;
    };
    const auto id = [](const char* text) {
        return [text] { return std::unique_ptr<Setting>(new IDSetting(String(text))); };
    };
    const auto plain = [](const char* text) {
        return [text] { return std::unique_ptr<Setting>(new StringSetting(String(text))); };
    };
    // Letter case is part of the value in the compact form and has no meaning in the standard one.
    // A text that does not decode must not equal the null Guid, although an IDSetting made from it
    // would be empty.
    const std::vector<Row> rows = {
        {"compact texts differing in a letter's case", id("CjtcPU5fYHGCk6S1xtfo+Q"), id("cjtcPU5fYHGCk6S1xtfo+Q"), false},
        {"a compact and a standard text of one Guid", id(compact), id(standard), true},
        {"a compact Guid against the standard text", id(compact), plain(standard), true},
        {"a standard Guid against the compact text", id(standard), plain(compact), true},
        {"a compact text in another case names another Guid", id(compact), plain("qPwpa0fKZxCzHQDdAQZi2g"), false},
        {"the standard text in lower case", id(standard), plain("6b29fc40-ca47-1067-b31d-00dd010662da"), true},
        {"the null Guid against its compact text", id(""), plain("AAAAAAAAAAAAAAAAAAAAAA"), true},
        {"the null Guid against a compact text that does not decode", id(""), plain("QPwpa0fKZxCzHQDdAQZi*g"), false},
        {"the null Guid against its standard text", id(""), plain("00000000-0000-0000-0000-000000000000"), true},
        {"a text in neither form", id(standard), plain("other"), false},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<Setting> first = row.first();
        const std::unique_ptr<Setting> second = row.second();
        // Just one direction is asked, with the first setting deciding how to compare.
        EXPECT_EQ(first->IsEqual(*second), row.equal) << row.what;
    }
}

TEST_F(SettingTest, MenuSettingsCountByIndexAndCompareByText)
{
    // The setting carries an index and a text. It reports the kind Int32, its number getter gives
    // the index and its text getter the text.
    MenuSetting menu(3, String("third"));
    EXPECT_EQ(menu.GetKind(), SettingKind::Int32);
    EXPECT_EQ(Int32Of(menu), 3);
    EXPECT_EQ(TextOf(menu), "third");

    menu.Assign(StringSetting(String("abc")));
    EXPECT_EQ(menu.GetIndex(), 3) << "a text source leaves the index";
    EXPECT_EQ(menu.GetItemText(), "abc");

    // A numeric source replaces both parts, so the old text "abc" does not stay beside index 7.
    menu.Assign(Int32Setting(7));
    EXPECT_EQ(menu.GetIndex(), 7);
    EXPECT_EQ(menu.GetItemText(), "7");

    menu.Assign(MenuSetting(9, String("ninth")));
    EXPECT_EQ(menu.GetIndex(), 9);
    EXPECT_EQ(menu.GetItemText(), "ninth");

    // A menu setting asked about another menu or a string compares texts and ignores the index. An
    // Int32Setting asked about a menu compares the index, so it matters which side is asked.
    EXPECT_TRUE(MenuSetting(1, String("same")).IsEqual(MenuSetting(2, String("same"))));
    EXPECT_TRUE(MenuSetting(1, String("same")).IsEqual(StringSetting(String("same"))));
    EXPECT_TRUE(Int32Setting(2).IsEqual(MenuSetting(2, String("x")))) << "an Int32Setting sees the index";

    Int32Setting number;
    number.Assign(MenuSetting(4, String("fourth")));
    EXPECT_EQ(number.GetValue(), 4);

    // The double is truncated to index 5, and SetText then changes the text without touching that
    // index.
    menu.SetDouble(5.7);
    menu.SetText("five");
    EXPECT_EQ(menu.GetIndex(), 5);
    EXPECT_EQ(menu.GetItemText(), "five");
    EXPECT_FALSE(menu.IsEmpty());
    menu.Clear();
    EXPECT_TRUE(menu.IsEmpty());
    EXPECT_EQ(menu.GetIndex(), 0);
}

TEST_F(SettingTest, AssignCopiesWithinAClassAndGoesThroughTextOtherwise)
{
    RealSetting real(2.345);
    LengthSetting length;
    // Through its text, 2.345 would have been cut to two decimals. Reals and lengths therefore
    // copy the value directly, in both directions.
    length.Assign(real);
    EXPECT_EQ(length.GetValue(), 2.345) << "the value itself, not its two-decimal text";
    RealSetting back;
    back.Assign(LengthSetting(7.125));
    EXPECT_EQ(back.GetValue(), 7.125);

    Int32Setting number;
    number.Assign(RealSetting(3.75));
    EXPECT_EQ(number.GetValue(), 3) << "through the text 3.75";
    StringSetting text;
    // The date has no time of day, so the trip through text and back loses nothing.
    text.Assign(TimeSetting(Date(2014, 3, 4)));
    EXPECT_EQ(TextOf(text), " 4/ 3/2014");
    TimeSetting time;
    time.Assign(text);
    EXPECT_TRUE(time.GetValue() == Date(2014, 3, 4));
    BooleanSetting flag;
    flag.Assign(StringSetting(String("no")));
    EXPECT_TRUE(flag.GetValue()) << "any text but false is true";
    IDSetting id;
    // The form of the text is copied along with the Guid; without it the copy would return the
    // standard text.
    id.Assign(IDSetting(String("QPwpa0fKZxCzHQDdAQZi2g")));
    EXPECT_TRUE(id.HasCompactText());
}

TEST_F(SettingTest, EveryKindClonesAndAssignsToItselfUnchanged)
{
    // Settings and kinds are matched by position, so a new kind must be added at the same place in
    // both lists. The last one is a menu, which reports Int32.
    std::vector<std::unique_ptr<Setting>> settings;
    settings.emplace_back(new BooleanSetting(true));
    settings.emplace_back(new Int32Setting(-17));
    settings.emplace_back(new Int64Setting(int64_t{1} << 40));
    settings.emplace_back(new RealSetting(2.345));
    settings.emplace_back(new LengthSetting(0.125));
    settings.emplace_back(new TimeSetting(Date(2014, 3, 4)));
    settings.emplace_back(new StringSetting(String("text")));
    settings.emplace_back(new IDSetting(String("QPwpa0fKZxCzHQDdAQZi2g")));
    settings.emplace_back(new MenuSetting(2, String("second")));
    const SettingKind kinds[] = {SettingKind::Boolean, SettingKind::Int32, SettingKind::Int64,
                                 SettingKind::Real,    SettingKind::Length, SettingKind::Time,
                                 SettingKind::String,  SettingKind::ID,     SettingKind::Int32};
    for (size_t i = 0; i < settings.size(); ++i) {
        Setting& setting = *settings[i];
        SCOPED_TRACE(TextOf(setting));
        EXPECT_EQ(setting.GetKind(), kinds[i]);
        const std::string text = TextOf(setting);
        // Clone returns a new object that the caller owns.
        const std::unique_ptr<Setting> copy(setting.Clone());
        EXPECT_EQ(copy->GetKind(), setting.GetKind());
        EXPECT_EQ(TextOf(*copy), text);
        EXPECT_TRUE(copy->IsEqual(setting));
        EXPECT_TRUE(setting.IsEqual(*copy));
        EXPECT_FALSE(copy->IsLess(setting));
        // Assign must cope with being its own source: clearing the target before reading the
        // source would lose the value here.
        setting.Assign(setting);
        EXPECT_EQ(TextOf(setting), text);
        EXPECT_FALSE(setting.IsEmpty());
        setting.Clear();
        EXPECT_TRUE(setting.IsEmpty());
    }
    // The kind cannot tell a menu from an Int32Setting, so the clone's class is checked directly.
    // The temporary owner lives until the end of the full expression, so the pointer is still
    // valid when compared.
    EXPECT_EQ(dynamic_cast<MenuSetting*>(std::unique_ptr<Setting>(settings[8]->Clone()).get()) != nullptr, true);
}

}  // namespace
}  // namespace morvaine
