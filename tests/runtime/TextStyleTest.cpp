/*
 * Checks a text style first as a plain value, then as it is written into and read back from the
 * host's run and compact text records, and last as the input of the line length measurement. The
 * value tests need no host. The measurement runs on a fixture whose simulated host works out a
 * width itself, answers through an installed handler, or fails the call. The record tests compare
 * whole styles, so they depend on equality taking in every field.
 */
#include "framework/runtime/TextStyle.h"

#include "tests/support/HostFixture.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/String.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/acapi/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using morvaine::Colour;
using morvaine::String;
using morvaine::TextStyle;

TEST(TextStyle, ANewStyleHasTheDefaults)
{
    const TextStyle style;
    EXPECT_EQ(style.GetPenIndex(), 0);
    EXPECT_EQ(style.GetFontIndex(), 0);
    EXPECT_EQ(style.GetFaceBits(), 0);
    EXPECT_EQ(style.GetEffectBits(), 0);
    // Anchor, size and spacing start at values other than zero, so a zero-filled object would not
    // pass for a default style.
    EXPECT_EQ(style.GetAnchor(), 6u);
    EXPECT_EQ(style.GetJustification(), 0u);
    EXPECT_EQ(style.GetSize(), 3.0);
    EXPECT_EQ(style.GetSpacing(), 3.0);
    EXPECT_EQ(style.GetSlant(), 0.0);
    EXPECT_EQ(style.GetColour(), Colour());
}

// Each field a style is compared by tells two styles apart on its own; nothing else does.
TEST(TextStyle, EqualityComparesEveryFieldOfTheStyle)
{
    struct Case {
        const char* name;
        std::function<void(TextStyle&)> change;
    };
    // Each change has to move its field off the default, as size 2.5 does from 3.0; a value equal
    // to the default would fail the inequality below.
    const Case cases[] = {
        {"font", [](TextStyle& s) { s.SetFontIndex(2); }},
        {"pen", [](TextStyle& s) { s.SetPenIndex(3); }},
        {"colour", [](TextStyle& s) { s.SetColour(Colour(1.0, 0.0, 0.0)); }},
        {"size", [](TextStyle& s) { s.SetSize(2.5); }},
        {"justification", [](TextStyle& s) { s.SetJustification(1); }},
        {"anchor", [](TextStyle& s) { s.SetAnchor(1); }},
        {"spacing", [](TextStyle& s) { s.SetSpacing(4.0); }},
        {"slant", [](TextStyle& s) { s.SetSlant(0.2); }},
        {"face bits", [](TextStyle& s) { s.SetBold(true); }},
        {"effect bits", [](TextStyle& s) { s.SetEffectBits(8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle changed;
        c.change(changed);
        EXPECT_FALSE(changed == TextStyle());
        EXPECT_TRUE(changed != TextStyle());
        const TextStyle copy(changed);
        EXPECT_TRUE(copy == changed);
        // Clone hands back a heap object that the caller deletes.
        TextStyle* clone = changed.Clone();
        EXPECT_TRUE(*clone == changed);
        delete clone;
        changed.ResetToDefaults();
        EXPECT_TRUE(changed == TextStyle());
    }
}

TEST(TextStyle, FaceBitsAreSetAndClearedOneByOne)
{
    // 0x40 is a bit none of the three setters touches, so it must survive. Bold is 1 and underline
    // 4, giving 0x45; dropping bold and adding italic, 2, gives 0x46.
    TextStyle style(0x40);
    style.SetBold(true);
    style.SetUnderline(true);
    EXPECT_EQ(style.GetFaceBits(), 0x45);
    style.SetBold(false);
    style.SetItalic(true);
    EXPECT_EQ(style.GetFaceBits(), 0x46);
}

TEST(TextStyle, TravelsThroughRunAndCompactRecords)
{
    TextStyle style(TextStyle::kItalic | 0x100);
    style.SetPenIndex(4);
    style.SetFontIndex(-2);
    style.SetEffectBits(0x21);
    style.SetSize(2.75);
    style.SetAnchor(1);
    style.SetSlant(0.5);

    API_RunType run;
    // The fill pattern exposes any member that WriteToRun leaves unwritten, the filler bytes
    // included.
    std::memset(&run, 0x5A, sizeof run);
    style.WriteToRun(run, 3, 7);
    EXPECT_EQ(run.from, 3);
    EXPECT_EQ(run.range, 7);
    EXPECT_EQ(run.pen, 4);
    EXPECT_EQ(run.faceBits, TextStyle::kItalic | 0x100);
    EXPECT_EQ(run.font, -2);
    EXPECT_EQ(run.effectBits, 0x21);
    EXPECT_EQ(run.size, 2.75);
    for (uint8_t byte : run.filler)
        EXPECT_EQ(byte, 0);
    // What a run carries comes back; the rest is the default.
    TextStyle expected = style;
    expected.SetAnchor(TextStyle::kDefaultAnchor);
    expected.SetSlant(0.0);
    EXPECT_TRUE(TextStyle(run) == expected);

    API_CompactTextType compact{};
    style.WriteTo(compact);
    EXPECT_EQ(compact.pen, 4);
    EXPECT_EQ(compact.font, -2);
    EXPECT_EQ(compact.size, 2.75);
    TextStyle fromCompact;
    // The compact record brings back pen, font and size; the face bits, effect bits, anchor and
    // slant set above are at their defaults again.
    fromCompact.SetPenIndex(4);
    fromCompact.SetFontIndex(-2);
    fromCompact.SetSize(2.75);
    EXPECT_TRUE(TextStyle(compact) == fromCompact);
}

class TextStyleLineLength : public testsupport::HostFixture {};

TEST_F(TextStyleLineLength, MeasuresInTheStylesFontFaceSlantAndSize)
{
    TextStyle style(TextStyle::kBold);
    style.SetFontIndex(5);
    style.SetSize(2.0);
    // The slant has no part in the expected width, but it reaches the host as the record's height,
    // checked below.
    style.SetSlant(0.25);
    // Four characters of 0.6 x size, bold 1.1 times as wide, font 5 1.1 times as wide.
    EXPECT_DOUBLE_EQ(GetLineLength(String("abcd"), style, 0), 4 * 0.6 * 2.0 * 1.1 * 1.1);
    EXPECT_EQ(GetLineLength(String(), style, 0), 0.0);

    acapi::TextLineLengthRecord seen{};
    // The handler copies the record so that it can be checked after the call, and the 7.5 it
    // writes must come back unaltered.
    host_.SetHandler(sim::Family::Goodies, acapi::kGetTextLineLength, [&seen](void* record, void* width, void*, void*) {
        seen = *static_cast<const acapi::TextLineLengthRecord*>(record);
        *static_cast<double*>(width) = 7.5;
        return acapi::kNoError;
    });
    EXPECT_EQ(GetLineLength(String("ab"), style, 0x0102), 7.5);
    // The last argument travels twice, whole and as its low byte: 0x0102 and 0x02.
    EXPECT_EQ(seen.value, 0x0102);
    EXPECT_EQ(seen.valueByte, 0x02);
    EXPECT_EQ(seen.font, 5);
    EXPECT_EQ(seen.face, TextStyle::kBold);
    EXPECT_EQ(seen.height, 0.25);
    EXPECT_EQ(seen.size, 2.0);

    // A host error gives a width of zero, not an exception.
    host_.FailCall(sim::Family::Goodies, acapi::kGetTextLineLength, acapi::kErrGeneral);
    EXPECT_EQ(GetLineLength(String("ab"), style, 0), 0.0);
}

}  // namespace
