// The result file: how the specification program's answer reads into results of the kinds its
// elements name, what makes an answer faulty, and the prototypes by which the kinds are found.
#include "product/ResultList.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/support/HostFixture.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Result.h"
#include "product/ResultKinds.h"
#include "product/Status.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace resultlisttest {
namespace {

using morvaine::String;
using zexlink::ResultList;
using zexlink::RetrieveAnnotationResult;
using zexlink::SelectAnnotationResult;
using zexlink::SelectSpecificationResult;
using zexlink::Status;

// Checks how an answer's XML becomes a list of typed results, how such a list is copied, and how a
// status converts between its name and its code. The list tests feed a whole document to a
// ResultList through xmltest::Read, then reach a result by its position and cast it to its
// concrete kind before looking at its fields. The prototypes are static state that outlives a
// single test, so the fixture deletes them both before and after a test runs. The status test
// needs no list: it works on a Status bound to a local integer.
class ResultFile : public testsupport::HostFixture {
protected:
    // Every test starts before anybody made the prototypes, as a module does.
    void SetUp() override
    {
        // The base fixture comes up first here and goes down last in TearDown, so the prototypes
        // are deleted while the host fixture still stands.
        HostFixture::SetUp();
        ResultList::DeleteIndex();
    }
    void TearDown() override
    {
        // Deleting on the way out as well keeps prototypes made by this test from reaching tests
        // of other fixtures in the same process.
        ResultList::DeleteIndex();
        HostFixture::TearDown();
    }
};

// One complete record, used directly inside "selectAnnotation" and, once or twice over, inside
// "annotations". It has a "number", without which a record is faulty, as the case table below
// shows.
const char* const kClause = "<annotation><section>F10</section><code>C1</code><number>110</number>"
                            "<hiddenNumber>H1</hiddenNumber><originalDisplayTitle>Brick wall</originalDisplayTitle>"
                            "</annotation>";

// A selected clause reads as one select-annotation result that carries its record; nobody needs to
// have made the prototypes before.
TEST_F(ResultFile, ASelectedClauseReadsAsOneResultThatCarriesItsRecord)
{
    // Holds the premise of the test: were the prototypes there already, the read below would not
    // show that reading manages without anybody having made them.
    ASSERT_FALSE(ResultList::HasIndex());
    ResultList list;
    ASSERT_TRUE(xmltest::Read(list, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                                "<zexResult parent=\"ZEX\" version=\"2\"><selectAnnotation "
                                                "commandID=\"1\" error=\"noError\">") +
                                        kClause + "</selectAnnotation></zexResult>"));
    EXPECT_EQ(list.parent, "ZEX");
    EXPECT_EQ(list.version, "2");
    ASSERT_EQ(list.size(), 1u);
    // The list hands out results by their common base. The cast gives null when another kind was
    // made, and the assertion after it stops the test before the pointer is used.
    const auto* result = dynamic_cast<const SelectAnnotationResult*>(list[0]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetCommandID(), 1u);
    EXPECT_EQ(result->GetStatus(), Status::kNoError);
    EXPECT_TRUE(result->hasAnnotation);
    EXPECT_EQ(result->annotation.hiddenNumber, "H1");
    EXPECT_EQ(result->annotation.originalDisplayTitle, "Brick wall");
}

// What reads and what makes an answer faulty, element by element.
TEST_F(ResultFile, AnswersReadOrFailAsTheirElementsSay)
{
    // One answer and what must come of it. The body is wrapped in "zexResult" by the loop, so a
    // row holds only the result elements.
    struct Case {
        const char* name;
        std::string body;  // inside "zexResult"
        bool read;
        // The size of the list after the read, checked for failed reads too. A result whose
        // content is faulty still stands in the list, so the failing rows expect 1 and not 0.
        uint32_t count;
    };
    // A missing payload is excused only by a status that reports an error: "userCancelled" reads
    // without one, "noError" does not. An empty "annotations" element is a payload, just one
    // without records. Status names must match exactly, so other letter case, a leading blank or
    // no text at all fails, whether given as attribute or element. 4294967296 is 2 to the power
    // 32, one more than a 32-bit id can hold. An element of no known kind is passed over: the read
    // succeeds and the count is 0.
    const Case cases[] = {
        {"a record without its element, cancelled",
         "<selectAnnotation commandID=\"1\" error=\"userCancelled\"/>", true, 1},
        {"a record without its element, no error",
         "<selectAnnotation commandID=\"1\" error=\"noError\"/>", false, 1},
        {"a record without a number", "<selectAnnotation commandID=\"1\"><annotation><code>C1</code></annotation>"
                                      "</selectAnnotation>", false, 1},
        {"a clause list without its element, cancelled",
         "<retrieveClause commandID=\"1\" error=\"userCancelled\"/>", true, 1},
        {"a clause list without its element, not found",
         "<retrieveClause commandID=\"1\" error=\"clauseNotFound\"/>", true, 1},
        {"a clause list without its element, no error", "<retrieveClause commandID=\"1\" error=\"noError\"/>",
         false, 1},
        {"an empty clause list", "<retrieveClause commandID=\"1\"><annotations/></retrieveClause>", true, 1},
        {"a chosen specification", "<selectSpecification commandID=\"1\"><zexPath>C:\\a.spec</zexPath>"
                                   "</selectSpecification>", true, 1},
        {"a specification choice cancelled", "<selectSpecification commandID=\"1\" error=\"userCancelled\"/>", true, 1},
        {"a specification choice without a path", "<selectSpecification commandID=\"1\" error=\"noError\"/>",
         false, 1},
        {"a status of no name", "<selectSpecification commandID=\"1\" error=\"cancelled\"><zexPath>p</zexPath>"
                                "</selectSpecification>", false, 1},
        {"a status in other letter case", "<selectSpecification error=\"NoError\"><zexPath>p</zexPath>"
                                          "</selectSpecification>", false, 1},
        {"an empty status", "<selectSpecification commandID=\"1\" error=\"\"><zexPath>p</zexPath>"
                            "</selectSpecification>", false, 1},
        {"a status after a blank", "<selectSpecification commandID=\"1\" error=\" noError\"><zexPath>p</zexPath>"
                                   "</selectSpecification>", false, 1},
        {"an empty status element", "<selectSpecification commandID=\"1\"><error/><zexPath>p</zexPath>"
                                    "</selectSpecification>", false, 1},
        {"a status element without text", "<selectSpecification commandID=\"1\"><error></error><zexPath>p"
                                          "</zexPath></selectSpecification>", false, 1},
        {"a command id that is no number", "<selectSpecification commandID=\"one\"><zexPath>p</zexPath>"
                                           "</selectSpecification>", false, 1},
        {"a command id with more than a number", "<selectSpecification commandID=\"1x\"><zexPath>p</zexPath>"
                                                 "</selectSpecification>", false, 1},
        {"a command id beyond 32 bits", "<selectSpecification commandID=\"4294967296\"><zexPath>p</zexPath>"
                                        "</selectSpecification>", false, 1},
        {"an element of no result kind", "<displayClause commandID=\"1\"/>", true, 0},
        {"two results", std::string("<selectAnnotation commandID=\"1\">") + kClause +
                            "</selectAnnotation><retrieveClause commandID=\"1\"><annotations/></retrieveClause>",
         true, 2},
        {"not XML", "<selectAnnotation commandID=\"1\">", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so that results of an earlier row cannot add to the count.
        ResultList list;
        // An expectation rather than an assertion, so that one wrong row does not keep the later
        // rows from running; the trace names the row.
        EXPECT_EQ(xmltest::Read(list, "<zexResult>" + c.body + "</zexResult>"), c.read);
        EXPECT_EQ(list.size(), c.count);
    }
}

// Missing attributes leave command id and status 0; the payload flags tell whether the payload element
// came.
TEST_F(ResultFile, MissingAttributesLeaveZeroAndThePayloadFlagsTellWhatCame)
{
    ResultList list;
    // Four results in one document: a specification without attributes, a list of two clauses, a
    // cancelled list and a cancelled clause. The chain starts with a std::string because kClause
    // is a plain pointer, and two pointers cannot be added.
    ASSERT_TRUE(xmltest::Read(list, std::string("<zexResult><selectSpecification><zexPath>p</zexPath>"
                                                "</selectSpecification><retrieveClause commandID=\"1\">"
                                                "<annotations>") +
                                        kClause + kClause +
                                        "</annotations></retrieveClause><retrieveClause commandID=\"2\" error=\"userCancelled\"/>"
                                        "<selectAnnotation error=\"userCancelled\"/></zexResult>"));
    // Must stop the test on failure, since positions 0 to 3 are used below.
    ASSERT_EQ(list.size(), 4u);
    const auto* specification = dynamic_cast<const SelectSpecificationResult*>(list[0]);
    ASSERT_NE(specification, nullptr);
    EXPECT_EQ(specification->GetCommandID(), 0u);
    // Code 0 is the code of "noError", so a result without a status counts as a success and needs
    // its payload, here the path "p".
    EXPECT_EQ(specification->GetStatus(), 0u);
    EXPECT_EQ(specification->path, "p");
    const auto* retrieved = dynamic_cast<const RetrieveAnnotationResult*>(list[1]);
    ASSERT_NE(retrieved, nullptr);
    EXPECT_TRUE(retrieved->hasAnnotations);
    EXPECT_EQ(retrieved->annotations.size(), 2u);
    const auto* empty = dynamic_cast<const RetrieveAnnotationResult*>(list[2]);
    ASSERT_NE(empty, nullptr);
    // The flag tells a list that never came from one that came empty; the size alone would be 0
    // for both.
    EXPECT_FALSE(empty->hasAnnotations);
    const auto* cancelled = dynamic_cast<const SelectAnnotationResult*>(list[3]);
    ASSERT_NE(cancelled, nullptr);
    EXPECT_FALSE(cancelled->hasAnnotation);
    EXPECT_EQ(cancelled->GetStatus(), Status::kUserCancelled);

    // A copy clones the results.
    std::unique_ptr<ResultList> copy(list.Clone());
    ASSERT_EQ(copy->size(), 4u);
    // Different addresses show that the copy holds results of its own and does not share those of
    // the first list. The next line shows that the clone kept both its kind and its two records.
    EXPECT_NE((*copy)[1], list[1]);
    EXPECT_EQ(dynamic_cast<const RetrieveAnnotationResult*>((*copy)[1])->annotations.size(), 2u);
}

// The prototypes are one of each kind in a fixed order, made once on first use and made again after
// they were deleted.
TEST_F(ResultFile, ThePrototypesAreMadeOnFirstUse)
{
    ASSERT_FALSE(ResultList::HasIndex());
    // The first call makes the prototypes; HasIndex only looks and makes nothing, as the checks
    // before and after show.
    ResultList::Index& index = ResultList::GetIndex();
    EXPECT_TRUE(ResultList::HasIndex());
    ASSERT_EQ(index.size(), 3u);
    // The expected order is also the alphabetical order of the tag names. A new kind changes both
    // the count above and this walk.
    auto at = index.begin();
    EXPECT_STREQ((*at++)->GetTagName(), "retrieveClause");
    EXPECT_STREQ((*at++)->GetTagName(), "selectAnnotation");
    EXPECT_STREQ((*at++)->GetTagName(), "selectSpecification");
    // The same address means that a second call hands out the existing prototypes instead of
    // building others.
    EXPECT_EQ(&ResultList::GetIndex(), &index);
    ResultList::DeleteIndex();
    EXPECT_FALSE(ResultList::HasIndex());
    // Asks for the prototypes again instead of using "index", which refers to those just deleted.
    EXPECT_EQ(ResultList::GetIndex().size(), 3u);
}

// The status is written by the name of its code; a code of no name fails the write, and a reset gives
// no error.
TEST_F(ResultFile, AStatusIsWrittenByTheNameOfItsCode)
{
    // The position of a name is its code: "noError" stands at 0 and "userCancelled" at 9. Moving
    // an entry changes what the loop below expects.
    const char* names[] = {"noError",         "badXML",       "badParameters",         "noCommand",
                           "noResponse",      "noZEXExecutable", "generalError",       "specificationNotFound",
                           "clauseNotFound",  "userCancelled"};
    uint32_t code = 0;
    // The status keeps the address, not the value: later assignments to "code" are what GetText
    // sees, and ReadText writes back through it. "code" must therefore outlive the status.
    Status status(&code);
    EXPECT_TRUE(status.IsAttribute());
    EXPECT_STREQ(status.GetTagName(), "error");
    for (uint32_t i = 0; i < 10; ++i) {
        code = i;
        String text;
        ASSERT_TRUE(status.GetText(text));
        EXPECT_EQ(text, names[i]);
        // 99 is none of the codes in the table. Without it "code" would still be i from the line
        // above, and the check would pass even if ReadText wrote nothing.
        code = 99;
        ASSERT_TRUE(status.ReadText(names[i]));
        EXPECT_EQ(code, i);
    }
    // The first code past the table, whose codes run from 0 to 9.
    code = 10;
    String text;
    EXPECT_FALSE(status.GetText(text));
    EXPECT_FALSE(status.ReadText("unknown"));
    // A name that is not known leaves the code as it was: still 10, neither reset to 0 nor half
    // changed.
    EXPECT_EQ(code, 10u);
    status.SetDefault();
    EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace resultlisttest
