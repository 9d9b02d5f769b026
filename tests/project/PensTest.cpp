// Pens: their colours packed and unpacked, the default width, equality by index, the pen nearest to a
// colour and width, and the arrow styles that hold a pen.
#include "tests/project/ProjectTesting.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/project/Specification.h"
#include "framework/geometry/Colour.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using morvaine::ArrowStyle;
using morvaine::AttributeVuve;
using morvaine::Colour;
using morvaine::Pen;

class Pens : public projecttest::AttributeFixture {
protected:
    // Puts the record straight into the simulated host's attributes, past the specification under
    // test. Using an index again replaces nothing in a pen that has already read its record.
    void PutPen(int16_t index, API_RGBColor colour, double width)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrPen, "Pen " + std::to_string(index));
        // The index in the header decides which pen this is; the name merely repeats it.
        record.header.index = index;
        record.pen.rgb = colour;
        record.pen.width = width;
        host_.Attributes().Put(record);
    }
    int16_t Nearest(API_RGBColor colour, double width)
    {
        return TheSpecification().FindNearestPen(colour.f_red, colour.f_green, colour.f_blue, width).GetIndex();
    }
};

TEST_F(Pens, ColoursPackByTruncationAndUnpackTheLow24Bits)
{
    Pen pen;
    // Each component is multiplied by 255 and cut to a whole number: 127.5 becomes 127, which is
    // 0x7F.
    pen.SetColour(Colour(0.5, 0.5, 0.5));
    EXPECT_EQ(pen.GetRGB(), 0x7F7F7Fu) << "0.5 times 255 is 127, not 128";
    pen.SetRGB(0xAB123456);
    EXPECT_EQ(pen.GetRGB(), 0x123456u) << "the top byte changes nothing";
    // Red is the highest of the three bytes, here 0x12, and unpacking divides it by 255.
    EXPECT_DOUBLE_EQ(pen.GetColour().GetRed(), 0x12 / 255.0);
    // Components are not clamped: 1.5 times 255 is 382.5, cut to 382 or 0x17E, and moved up by 16
    // bits it gives 0x17E0000. Callers have to keep components between 0 and 1.
    pen.SetColour(Colour(1.5, 0.0, 0.0));
    EXPECT_EQ(pen.GetRGB(), 0x17E0000u) << "a component above 1.0 spills into the byte above";
}

TEST_F(Pens, APenWithoutARecordOfTheHostsIsOfWidthOneTenth)
{
    EXPECT_DOUBLE_EQ(Pen().GetWidth(), 0.1);
    // No pen 7 was put into the host, so the default record stands in for it.
    Pen unknown(AttributeVuve(int16_t{7}, Pen::kTypeCode, &TheSpecification()));
    EXPECT_DOUBLE_EQ(unknown.GetWidth(), 0.1);
    EXPECT_EQ(unknown.GetIndex().GetIndex(), 7) << "the pen still names the index it was asked for";
    EXPECT_FALSE(unknown.IsValid());

    PutPen(3, {0.0, 0.0, 1.0}, 0.35);
    Pen known(AttributeVuve(int16_t{3}, Pen::kTypeCode, &TheSpecification()));
    EXPECT_DOUBLE_EQ(known.GetWidth(), 0.35);
    EXPECT_EQ(known.GetRGB(), 0x0000FFu);
    // Resetting puts the default record in place of the one read, and the accesses after it do not
    // fetch pen 3 from the host again.
    known.ResetRecord();
    EXPECT_DOUBLE_EQ(known.GetWidth(), 0.1);
    EXPECT_EQ(known.GetRGB(), 0u);
}

// A read the host refuses tells nothing of the pen: the default record stands in only until the next
// access asks again, and a pen whose record could not be read is not stored over the host's.
TEST_F(Pens, ARefusedReadIsAskedAgainAndNeverStored)
{
    PutPen(1, {1.0, 0.0, 0.0}, 0.7);
    Pen pen(AttributeVuve(int16_t{1}, Pen::kTypeCode, &TheSpecification()));
    // The fault is set after the pen is made and still strikes its first access, so the record is
    // read only when it is needed. It hits a single call, which is why the second GetWidth gets
    // the real 0.7.
    host_.FailCall(sim::Family::Attribute, acapi::kAttributeGet, acapi::kErrGeneral);
    EXPECT_DOUBLE_EQ(pen.GetWidth(), 0.1);
    EXPECT_DOUBLE_EQ(pen.GetWidth(), 0.7);
    EXPECT_EQ(pen.GetRGB(), 0xFF0000u);
    EXPECT_EQ(pen.GetIndex().GetIndex(), 1);

    Pen refused(AttributeVuve(int16_t{1}, Pen::kTypeCode, &TheSpecification()));
    // The fault has to last here: after a single failure the next attempt to read would succeed
    // and the pen could be stored.
    host_.FailCall(sim::Family::Attribute, acapi::kAttributeGet, acapi::kErrGeneral, sim::Host::kAlways);
    EXPECT_FALSE(TheSpecification().StoreAttribute(refused));
    host_.ClearFaults();
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeModify), 0u);
    // Had the default record been stored, the host's pen would now be 0.1 wide.
    EXPECT_DOUBLE_EQ(host_.Attributes().Find(acapi::kAttrPen, 1)->pen.width, 0.7);

    // An index the host does not have is no refusal: the default record, for good.
    Pen unknown(AttributeVuve(int16_t{9}, Pen::kTypeCode, &TheSpecification()));
    EXPECT_DOUBLE_EQ(unknown.GetWidth(), 0.1);
    // The number of reads is taken after the first access; the next one must not raise it, since
    // the answer that there is no such pen is kept.
    const size_t asked = host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet);
    EXPECT_DOUBLE_EQ(unknown.GetWidth(), 0.1);
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), asked);
}

TEST_F(Pens, PensOfOneIndexAreEqualWhateverTheirColours)
{
    PutPen(2, {1.0, 0.0, 0.0}, 0.2);
    Pen stored(AttributeVuve(int16_t{2}, Pen::kTypeCode, &TheSpecification()));
    Pen changed(stored);
    changed.SetColour(Colour(0.0, 1.0, 0.0));
    changed.SetWidth(0.7);
    EXPECT_TRUE(stored == changed);
    // The host has no pen 3, which does not matter: the indices alone are compared.
    EXPECT_FALSE(stored == Pen(AttributeVuve(int16_t{3}, Pen::kTypeCode, &TheSpecification())));
    EXPECT_EQ(stored.GetRGB(), 0xFF0000u) << "the copy has a record of its own";
}

TEST_F(Pens, TheNearestPenIsOfTheNearestColourThenOfTheNearestWidth)
{
    EXPECT_EQ(Nearest({0.3, 0.3, 0.3}, 0.5), 1) << "pen 1 when the project has no pens";

    // Pens 2, 3 and 4 share one colour and differ in width, so that only the width can decide
    // among them. Pen 5 is a slightly darker red.
    const API_RGBColor red{1.0, 0.0, 0.0};
    PutPen(1, {0.0, 0.0, 0.0}, 0.5);
    PutPen(2, red, 0.13);
    PutPen(3, red, 0.25);
    PutPen(4, red, 0.5);
    PutPen(5, {0.9, 0.0, 0.0}, 0.25);
    struct Case {
        const char* name;
        API_RGBColor colour;
        double width;
        int16_t expected;
    };
    // For red at 0.45 the widths are off by 0.32, 0.20 and 0.05, so pen 4 wins; at 0.2 they are
    // off by 0.07, 0.05 and 0.3, so pen 3 does. A red of 0.92 is 0.02 from pen 5 and 0.08 from the
    // full reds, so pen 5 wins although pen 4 has exactly the width asked for.
    const std::vector<Case> cases = {
        {"the pen of the asked width rather than a thinner one", red, 0.25, 3},
        {"the thickest, nearest in width, rather than the thinnest", red, 0.45, 4},
        {"a thicker pen nearer in width than a thinner one", red, 0.2, 3},
        {"the colour comes before the width", {0.0, 0.0, 0.0}, 0.25, 1},
        {"a nearer colour wins over the asked width", {0.92, 0.0, 0.0}, 0.5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Nearest(c.colour, c.width), c.expected);
    }

    // Of pens equal in colour and in how far their widths are off, the last walked stays.
    PutPen(6, red, 0.13);
    EXPECT_EQ(Nearest(red, 0.13), 6);
    // Pens 4 and 7 are 0.5 and 1.0 wide. These numbers and 0.75 are exact in binary, so the two
    // differences are truly equal and rounding cannot decide the tie.
    PutPen(7, red, 1.0);
    EXPECT_EQ(Nearest(red, 0.75), 7) << "0.25 off either way: the last";
}

TEST_F(Pens, TheNearestPenIsFoundWithoutStoringThePensItWalks)
{
    PutPen(1, {0.0, 0.0, 0.0}, 0.5);
    PutPen(2, {1.0, 0.0, 0.0}, 0.5);
    // Cleared after the set-up, so that the counts below cover the search alone.
    host_.ClearLog();
    EXPECT_EQ(Nearest({1.0, 0.0, 0.0}, 0.5), 2);
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeModify), 0u);
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeCreate), 0u);
}

TEST_F(Pens, AnArrowStyleHoldsItsPenByValue)
{
    ArrowStyle style(4);
    EXPECT_EQ(style.GetArrowType(), 4);
    EXPECT_EQ(style.GetPen().GetIndex().GetIndex(), 1);
    EXPECT_EQ(style.GetPen().GetVuve().GetDatabase(), &TheSpecification()) << "pen 1 of the current project";
    EXPECT_DOUBLE_EQ(style.GetSize(), 0.1);
    EXPECT_EQ(style.GetValue(), 30);
    EXPECT_FALSE(style.GetFlag1());
    EXPECT_FALSE(style.GetFlag2());
    // As an attribute the style is empty: type 0, not valid and without a host record. It lives
    // only inside the arrow data it is read from and written to.
    EXPECT_EQ(style.GetType(), 0);
    EXPECT_FALSE(style.IsValid());
    EXPECT_EQ(style.CreateHostRecord(), nullptr);

    // Writing changes the shape, the pen and the size, and no other byte of the record.
    API_ArrowData arrow;
    // A pattern other than zero also reveals a stray write of zero, which a cleared record would
    // hide.
    std::memset(&arrow, 0xA5, sizeof arrow);
    API_ArrowData expected = arrow;
    // The pen belongs to no database; writing the style needs only its index.
    style.SetPen(Pen(AttributeVuve(int16_t{12}, Pen::kTypeCode, nullptr)));
    style.SetSize(2.5);
    style.WriteTo(arrow);
    expected.arrowType = 4;
    expected.arrowPen = 12;
    expected.arrowSize = 2.5;
    EXPECT_EQ(std::memcmp(&arrow, &expected, sizeof arrow), 0);

    ArrowStyle read(arrow);
    EXPECT_EQ(read.GetArrowType(), 4);
    EXPECT_EQ(read.GetPen().GetIndex().GetIndex(), 12);
    EXPECT_DOUBLE_EQ(read.GetSize(), 2.5);
    // The value is the constructor's default again and does not come from the record, of which
    // WriteTo changed only three fields.
    EXPECT_EQ(read.GetValue(), 30);

    ArrowStyle copy(read);
    // GetPen gives access to the pen held by the copy, so this change and the replacement after it
    // must not reach the style it was copied from.
    copy.GetPen().SetColour(Colour(1.0, 1.0, 1.0));
    copy.SetPen(Pen(AttributeVuve(int16_t{5}, Pen::kTypeCode, nullptr)));
    EXPECT_EQ(copy.GetPen().GetIndex().GetIndex(), 5);
    EXPECT_EQ(read.GetPen().GetIndex().GetIndex(), 12) << "the copy's pen is its own";
    // Starts with pen 1, so that pen 12 afterwards can only come from the assignment.
    ArrowStyle assigned(1);
    assigned = read;
    EXPECT_EQ(assigned.GetPen().GetIndex().GetIndex(), 12);
}

}  // namespace
