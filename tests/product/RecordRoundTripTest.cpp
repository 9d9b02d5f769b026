// The product's records, each written to its exact text and read back to the same values in the three
// option sets: one row per record type.
#include "tests/foundation/XMLTestRecords.h"
#include "tests/product/RecordTesting.h"
#include "tests/support/HostFixture.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/ResultKinds.h"
#include "product/ResultList.h"
#include "product/Status.h"
#include "product/XMLBox.h"
#include "product/XMLPoint.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace recordroundtriptest {
namespace {

using morvaine::Cube;
using morvaine::MorPoint;
using recordtest::Clause;
using xmltest::ExpectRoundTrip;
using xmltest::RoundTrip;
using zexlink::Annotation;
using zexlink::AnnotationList;

// Runs the records through a table whose rows hold a name, a maker of a filled record, a maker of
// a blank one and the exact text expected; ExpectRoundTrip does the checking for each row. A
// second test fixes when a point leaves out its height and sweep. XMLPoint and XMLBox are given
// their geometry from outside, so OwnPoint and OwnBox join each with storage of its own.
class ProductRecords : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        // Called on the class, as the lists a test made are gone by now, and before the host
        // fixture is taken down.
        zexlink::ResultList::DeleteIndex();
        HostFixture::TearDown();
    }
};

// A point with a place of its own, as an owner would hold it beside its record.
struct HeldPoint {
    MorPoint point;
};
// The order of the bases matters: they are built from left to right, so the point in HeldPoint
// exists before XMLPoint is given it. As a plain member of OwnPoint it would be built only after
// both bases.
class OwnPoint : private HeldPoint, public zexlink::XMLPoint {
public:
    // With no arguments this makes the blank point that a row reads into.
    explicit OwnPoint(const MorPoint& at = MorPoint(), double sweep = 0.0)
        : HeldPoint{at}, XMLPoint(point, "vertex", sweep)
    {
    }
};

struct HeldBox {
    Cube box;
};
// Follows the pattern of OwnPoint, with HeldBox first so that the box is built before XMLBox
// receives it.
class OwnBox : private HeldBox, public zexlink::XMLBox {
public:
    // The parameter hides the inherited member of the same name, so this->box is needed to pass on
    // the held copy. Plain box would pass the caller's object, which for the default argument is a
    // temporary that ends with the call.
    explicit OwnBox(const Cube& box = Cube()) : HeldBox{box}, XMLBox(this->box, "bounds") {}
};

// Puts the XML declaration on a line of its own before the record, so the rows spell out only the
// record's text.
std::string Declared(const std::string& text) { return std::string(morvaine::XMLWriter::kDeclaration) + "\n" + text; }

TEST_F(ProductRecords, EveryRecordTypeWritesItsExactTextAndReadsBack)
{
    // Pins the order of the elements, one tab per level and the escapes: & becomes &amp;amp; and
    // <2> becomes &amp;lt;2&amp;gt;. A true flag is written as 1.
    const std::string clause = "<annotation>\n"
                               "\t<section>F10</section>\n"
                               "\t<code>C1</code>\n"
                               "\t<number>110</number>\n"
                               "\t<revision>A</revision>\n"
                               "\t<zexTitle>Walls &amp; floors</zexTitle>\n"
                               "\t<hiddenNumber>H1</hiddenNumber>\n"
                               "\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
                               "\t<modelDisplayTitle>Brick wall &lt;2&gt;</modelDisplayTitle>\n"
                               "\t<hasBeenReassigned>1</hasBeenReassigned>\n"
                               "</annotation>\n";
    // Returns a new record on each call, so the single record and the list's first entry start out
    // equal but share nothing. Fields not set here keep the values of Clause().
    auto filledClause = [] {
        Annotation record = Clause();
        record.zexTitle = "Walls & floors";
        record.modelDisplayTitle = "Brick wall <2>";
        record.hasBeenReassigned = true;
        return record;
    };
    // The makers capture by reference, so the rows may be used only while filledClause is in
    // scope, as they are here.
    const RoundTrip rows[] = {
        {"annotation record", [&] { return std::make_unique<Annotation>(filledClause()); },
         [] { return std::make_unique<Annotation>(); }, Declared(clause)},
        {"annotation list",
         [&] {
             auto list = std::make_unique<AnnotationList>();
             list->push_back(filledClause());
             // Differs from the first entry so that swapped or repeated entries would show. Its
             // unset modelDisplayTitle is still written, as an empty element, and its flag as 0.
             list->push_back(Clause("Block wall"));
             return list;
         },
         [] { return std::make_unique<AnnotationList>(); },
         Declared("<annotations>\n"
                  "\t<annotation>\n"
                  "\t\t<section>F10</section>\n"
                  "\t\t<code>C1</code>\n"
                  "\t\t<number>110</number>\n"
                  "\t\t<revision>A</revision>\n"
                  "\t\t<zexTitle>Walls &amp; floors</zexTitle>\n"
                  "\t\t<hiddenNumber>H1</hiddenNumber>\n"
                  "\t\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
                  "\t\t<modelDisplayTitle>Brick wall &lt;2&gt;</modelDisplayTitle>\n"
                  "\t\t<hasBeenReassigned>1</hasBeenReassigned>\n"
                  "\t</annotation>\n"
                  "\t<annotation>\n"
                  "\t\t<section>F10</section>\n"
                  "\t\t<code>C1</code>\n"
                  "\t\t<number>110</number>\n"
                  "\t\t<revision>A</revision>\n"
                  "\t\t<zexTitle>Walls</zexTitle>\n"
                  "\t\t<hiddenNumber>H1</hiddenNumber>\n"
                  "\t\t<originalDisplayTitle>Block wall</originalDisplayTitle>\n"
                  "\t\t<modelDisplayTitle></modelDisplayTitle>\n"
                  "\t\t<hasBeenReassigned>0</hasBeenReassigned>\n"
                  "\t</annotation>\n"
                  "</annotations>\n")},
        {"result list",
         [&] {
             auto list = std::make_unique<zexlink::ResultList>();
             list->parent = "ZEX Annotator";
             list->version = "2";
             // Made with new and handed to the list as a bare pointer; nothing in this test
             // deletes it. Its status is left alone and appears as error="noError".
             auto* selected = new zexlink::SelectAnnotationResult(1);
             selected->annotation = Clause();
             list->push_back(selected);
             // Carries the same command number 1 as the first result, so commandID does not tell
             // the two apart; their element names do.
             auto* chosen = new zexlink::SelectSpecificationResult(1);
             // Each doubled backslash is one character in the path, and XML does not escape it.
             chosen->path = "C:\\Specs\\Office.spec";
             chosen->SetStatus(zexlink::Status::kClauseNotFound);
             list->push_back(chosen);
             return list;
         },
         [] { return std::make_unique<zexlink::ResultList>(); },
         Declared("<zexResult parent=\"ZEX Annotator\" version=\"2\">\n"
                  "\t<selectAnnotation commandID=\"1\" error=\"noError\">\n"
                  "\t\t<annotation>\n"
                  "\t\t\t<section>F10</section>\n"
                  "\t\t\t<code>C1</code>\n"
                  "\t\t\t<number>110</number>\n"
                  "\t\t\t<revision>A</revision>\n"
                  "\t\t\t<zexTitle>Walls</zexTitle>\n"
                  "\t\t\t<hiddenNumber>H1</hiddenNumber>\n"
                  "\t\t\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
                  "\t\t\t<modelDisplayTitle></modelDisplayTitle>\n"
                  "\t\t\t<hasBeenReassigned>0</hasBeenReassigned>\n"
                  "\t\t</annotation>\n"
                  "\t</selectAnnotation>\n"
                  "\t<selectSpecification commandID=\"1\" error=\"clauseNotFound\">\n"
                  "\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                  "\t</selectSpecification>\n"
                  "</zexResult>\n")},
        {"point with a height and a sweep",
         [] { return std::make_unique<OwnPoint>(MorPoint(1.5, -2.25, 0.75), 0.5); },
         [] { return std::make_unique<OwnPoint>(); },
         Declared("<vertex>\n"
                  "\t<x>1.5</x>\n"
                  "\t<y>-2.25</y>\n"
                  "\t<z>0.75</z>\n"
                  "\t<sweep>0.5</sweep>\n"
                  "</vertex>\n")},
        {"box in the plan",
         [] { return std::make_unique<OwnBox>(Cube(MorPoint(0.0, 1.0, 0.000001), MorPoint(4.5, 3.0, -0.00001))); },
         [] { return std::make_unique<OwnBox>(); },
         Declared("<bounds>\n"
                  "\t<origin>\n"
                  "\t\t<x>0</x>\n"
                  "\t\t<y>1</y>\n"
                  "\t</origin>\n"
                  "\t<end>\n"
                  "\t\t<x>4.5</x>\n"
                  "\t\t<y>3</y>\n"
                  "\t</end>\n"
                  "</bounds>\n")},
    };
    // The box row also shows that corner heights of 0.000001 and -0.00001 are left out, leaving
    // only x and y.
    for (const RoundTrip& row : rows)
        ExpectRoundTrip(row);
}

// A height or a sweep within the tolerance of zero is left out and reads back as zero.
TEST_F(ProductRecords, APointLeavesOutAHeightAndASweepOfZero)
{
    // Both values are 0.00001 in size, one of them negative, so the sign must not matter to the
    // tolerance. The module data form has no declaration, tabs or line breaks.
    OwnPoint nearlyFlat(MorPoint(1.0, 2.0, 0.00001), -0.00001);
    EXPECT_EQ(xmltest::Write(nearlyFlat, xmltest::Options::kModuleData), "<vertex><x>1</x><y>2</y></vertex>");
    // Ten times larger, -0.0001 is beyond the tolerance and is written, while the zero sweep is
    // still left out.
    OwnPoint raised(MorPoint(1.0, 2.0, -0.0001), 0.0);
    EXPECT_EQ(xmltest::Write(raised, xmltest::Options::kModuleData), "<vertex><x>1</x><y>2</y><z>-0.0001</z></vertex>");
    // Starts at 7 throughout, so the zeros expected below can come only from the reading and not
    // from a fresh point.
    OwnPoint read(MorPoint(7.0, 7.0, 7.0), 7.0);
    // Stops the test if the text is not read, since the checks after it would then say nothing
    // about missing elements.
    ASSERT_TRUE(xmltest::Read(read, "<vertex><x>1</x><y>2</y></vertex>"));
    EXPECT_EQ(read.GetPoint().GetZ(), 0.0);
    EXPECT_EQ(read.GetSweep(), 0.0);
}

}  // namespace
}  // namespace recordroundtriptest
