// Clause texts with characters beyond Windows-1252, under that system page and under UTF-8: what the
// placing tools and Update put into the drawing and the records, how Update compares them, and the one
// notice per command when characters the page cannot hold became "?".
#include "tests/product/ToolTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/ActionQuery.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLReader.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/CodePages.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Selection.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace clausecharacterstest {
namespace {

using morvaine::String;
using standin::DialogAction;
using zexlink::Annotation;
using zexlink::AnnotationPalette;

constexpr const char* kReplacedNote =
    "Some characters of the clause text cannot be shown on this system and were replaced by \"?\".";
constexpr const char* kAllCurrent = "All the ZEX annotations in this project are up-to-date";

struct Clause {
    const char* hiddenNumber;
    const char* title;
    const char* text;  // UTF-8
};

// A catalogue of the clauses, all in one section.
std::string Catalogue(const std::vector<Clause>& clauses)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specification name=\"Envelope\">\n"
                      "\t<section name=\"P10\">\n";
    for (const Clause& clause : clauses)
        xml += std::string("\t\t<clause code=\"P10\" number=\"210\" revision=\"A\" hiddenNumber=\"") +
               clause.hiddenNumber + "\">\n\t\t\t<title>" + clause.title + "</title>\n\t\t\t<text>" + clause.text +
               "</text>\n\t\t</clause>\n";
    return xml + "\t</section>\n</specification>\n";
}

// A text of the system page in UTF-8, as the person reads it.
std::string Utf8(const String& text)
{
    return morvaine::CodePage(morvaine::CodePage::kUTF8).Convert(text, GS::kCharCodeSystem).GetCString();
}

class ClauseCharacters : public tooltest::AnnotatedProject {
protected:
    void TearDown() override
    {
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        AnnotatedProject::TearDown();
    }

    void UseCatalogue(const std::vector<Clause>& clauses)
    {
        WriteFile(RealPath(tooltest::kSpecification), Catalogue(clauses));
    }
    // Place Annotation of the clause, with the two clicks; the notices answered with OK.
    void PlaceAnnotation(const char* hiddenNumber, size_t notices)
    {
        annotator_->Pick(hiddenNumber);
        for (double corner : {0.0, 5.0})
            User().Add(standin::PointInput::Give(standin::PointInput::Kind::Point, {{corner, corner, 0.0}}, {}));
        WillSeeAlerts(notices);
        Run(zexlink::kPlaceAnnotationCommand);
    }
    // The texts on the floor plan, in the order made.
    std::vector<sim::Element*> Texts()
    {
        std::vector<sim::Element*> texts;
        for (sim::Element* element : host_.Elements().GetIn(GS::Guid()))
            if (element->type == morvaine::Text::kType)
                texts.push_back(element);
        return texts;
    }
    static std::string Quoted(const std::string& utf8) { return "\"" + utf8 + "\""; }
    static std::string Characters(const sim::Element& text) { return sim::QuotedCharacters(&text.memo); }
    static morvaine::Guid GuidOf(const sim::Element& element) { return morvaine::Guid(String(element.guid.c_str())); }
    // Find of every annotation, and the palette's tree item chosen.
    void FindAllAndSelect(const char* item)
    {
        WillAnswerFindRequest("");
        Run(zexlink::kFindAnnotationCommand);
        ASSERT_TRUE(AnnotationPalette::GetInstance()->IsVisible());
        ASSERT_TRUE(standin::ActOnModelessDialog(
            DialogAction::SelectTreeItems(AnnotationPalette::kTreeItem, {item}, zexlink::kPaletteDialog)));
    }
    // The palette's Update on everything it lists, confirmed; the notices after it answered with OK.
    void UpdateAllInPalette(size_t notices)
    {
        User().Add(DialogAction::ClickItem(zexlink::ActionQueryDialog::kOKItem, zexlink::kActionQueryDialog));
        WillSeeAlerts(notices);
        ASSERT_TRUE(standin::ActOnModelessDialog(
            DialogAction::ClickItem(AnnotationPalette::kUpdateItem, zexlink::kPaletteDialog)));
    }
};

// A record read from the Annotator's XML notes when its title or text lost characters the system page
// cannot hold, whichever way the text came (character data, a CDATA section, an attribute); a section,
// code or number that lost some does not count, since no text shows them, and nothing is lost in UTF-8.
TEST_F(ClauseCharacters, ARecordNotesWhenItsTitleOrTextLostCharacters)
{
    struct Case {
        const char* name;
        const char* xml;
        bool lostInWestern;
    };
    const Case cases[] = {
        {"whole", "<annotation><number>1</number><originalDisplayTitle>Crème ²</originalDisplayTitle></annotation>",
         false},
        {"the text", "<annotation><number>1</number><originalDisplayTitle>≥ 3 Ω</originalDisplayTitle></annotation>",
         true},
        {"the title in CDATA", "<annotation><number>1</number><zexTitle><![CDATA[λ]]></zexTitle></annotation>", true},
        {"the title as an attribute", "<annotation zexTitle=\"λ\"><number>1</number></annotation>", true},
        {"the section alone", "<annotation><section>Ω</section><number>1</number></annotation>", false},
    };
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (page == GS::kCharCodeUTF8 ? " in UTF-8" : " in Windows-1252"));
            Annotation record;
            record.charactersReplaced = true;  // reading starts afresh
            morvaine::DataBufferIn input(c.xml, static_cast<uint32_t>(std::strlen(c.xml)), 0);
            morvaine::XMLReader reader(&input);
            ASSERT_TRUE(reader.Read(record));
            EXPECT_EQ(record.charactersReplaced, page == GS::kCharCodeWestern && c.lostInWestern);
        }
    }
}

// Bytes of the Annotator's UTF-8 that are no character (a lone byte, an overlong form, a surrogate) reach
// the record as "?" under either page, and the record notes the loss.
TEST_F(ClauseCharacters, BytesThatAreNoCharacterAreNotedUnderEitherPage)
{
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        for (const char* bytes : {"a\xE9" "b", "a\xC1\xA3" "b", "a\xED\xA0\x80" "b"}) {
            SCOPED_TRACE(std::string(bytes) + (page == GS::kCharCodeUTF8 ? " in UTF-8" : " in Windows-1252"));
            const std::string xml = std::string("<annotation><number>1</number><originalDisplayTitle>") + bytes +
                                    "</originalDisplayTitle></annotation>";
            Annotation record;
            morvaine::DataBufferIn input(xml.c_str(), static_cast<uint32_t>(xml.size()), 0);
            morvaine::XMLReader reader(&input);
            ASSERT_TRUE(reader.Read(record));
            EXPECT_EQ(record.originalDisplayTitle, "a?b");
            EXPECT_TRUE(record.charactersReplaced);
        }
    }
}

// Each clause placed under each page: under UTF-8 every character arrives, in the drawing and in the
// record; under Windows-1252 a character the page lacks is "?" in both (one for a character of two
// UTF-16 units), a question mark of the clause's own stays one, and the person is told once, also when
// only the title lost characters.
TEST_F(ClauseCharacters, PlacedTextsKeepWhatThePageHoldsAndTellWhatItDoesNot)
{
    struct Case {
        const char* name;
        Clause clause;
        const char* western;  // the text placed under Windows-1252, UTF-8
        bool told;  // under Windows-1252
    };
    const Case cases[] = {
        {"plain", {"7100", "Walls", "Brick wall"}, "Brick wall", false},
        {"Western letters", {"7101", "Crème", "Crème render, 7.3 N/mm²"}, "Crème render, 7.3 N/mm²", false},
        {"signs beyond Western",
         {"7102", "Cavity wall insulation", "Resistance ≥ 3 Ω, λ ≤ 0.035"},
         "Resistance ? 3 ?, ? ? 0.035",
         true},
        {"beyond the basic plane", {"7103", "Marks", "Mark 😀 here"}, "Mark ? here", true},
        {"a question mark of its own", {"7104", "Why?", "Why? Because."}, "Why? Because.", false},
        {"the title alone", {"7105", "λ-value", "Plain text"}, "Plain text", true},
    };
    std::vector<Clause> clauses;
    for (const Case& c : cases)
        clauses.push_back(c.clause);
    UseCatalogue(clauses);

    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (page == GS::kCharCodeUTF8 ? " in UTF-8" : " in Windows-1252"));
            const bool told = page == GS::kCharCodeWestern && c.told;
            const std::string placed = page == GS::kCharCodeUTF8 ? c.clause.text : c.western;
            PlaceAnnotation(c.clause.hiddenNumber, told ? 1 : 0);

            const std::vector<sim::Element*> texts = Texts();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(Characters(*texts[0]), Quoted(placed));
            const Annotation stored = StoredRecord(GuidOf(*texts[0]));
            EXPECT_EQ(Utf8(stored.originalDisplayTitle), placed);
            if (page == GS::kCharCodeUTF8) {
                EXPECT_EQ(Utf8(stored.zexTitle), c.clause.title);
            }
            const std::vector<standin::ShownAlert> shown = standin::GetShownAlerts();
            ASSERT_EQ(shown.size(), told ? 1u : 0u);
            if (told) {
                EXPECT_EQ(shown[0].request.title, "Notification");
                EXPECT_EQ(shown[0].request.message, kReplacedNote);
            }
            standin::ClearShownAlerts();
            host_.Elements().Clear();
        }
    }
}

// An Annotator that writes characters as references gives them as it gives them written plainly: under
// UTF-8 each arrives, under Windows-1252 a character the page holds arrives and one it lacks is "?" with
// the one notice, while the record keeps the whole text, which a system of UTF-8 then reads.
TEST_F(ClauseCharacters, AClauseTextWrittenInReferencesIsPlacedWithItsCharacters)
{
    annotator_.reset();
    AnswerWith(exchangetest::ResultText(
        "<selectAnnotation commandID=\"1\" error=\"noError\"><annotation><section>P10</section>"
        "<code>P10</code><number>210</number><zexTitle>Caf&#xe9;</zexTitle><hiddenNumber>7200</hiddenNumber>"
        "<originalDisplayTitle>Caf&#233; render, &#x3A9; &#955;</originalDisplayTitle></annotation>"
        "</selectAnnotation>"));
    struct Case {
        GSCharCode page;
        const char* placed;  // UTF-8
        size_t notices;
    };
    for (const Case& c : {Case{GS::kCharCodeWestern, "Café render, ? ?", 1},
                          Case{GS::kCharCodeUTF8, "Café render, Ω λ", 0}}) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(standin::SetSystemCodePage(c.page));
        for (double corner : {0.0, 5.0})
            User().Add(standin::PointInput::Give(standin::PointInput::Kind::Point, {{corner, corner, 0.0}}, {}));
        WillSeeAlerts(c.notices);
        Run(zexlink::kPlaceAnnotationCommand);
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>(c.notices, kReplacedNote));

        const std::vector<sim::Element*> texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(Characters(*texts[0]), Quoted(c.placed));
        const morvaine::Guid placed = GuidOf(*texts[0]);
        EXPECT_EQ(Utf8(StoredRecord(placed).originalDisplayTitle), c.placed);
        EXPECT_EQ(Utf8(StoredRecord(placed).zexTitle), "Café");
        ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
        EXPECT_EQ(Utf8(StoredRecord(placed).originalDisplayTitle), "Café render, Ω λ");
        host_.Elements().Clear();
    }
}

// Label Element on two elements: each label shows the clause text the page holds, and the person is
// told once for the whole command.
TEST_F(ClauseCharacters, LabelsOfOneCommandTellOnce)
{
    UseCatalogue({{"7102", "Cavity wall insulation", "Resistance ≥ 3 Ω, λ ≤ 0.035"}});
    std::vector<GS::Guid> objects;
    for (double x : {0.0, 4.0}) {
        API_Element record{};
        record.header.typeID = acapi::kObjectType;
        record.header.layer = 1;
        sim::Element element;
        element.SetRecord(record);
        element.SetBox({x, 0.0, 0.0}, {x + 1.0, 1.0, 1.0});
        const sim::Element* added = host_.Elements().Add(element);
        ASSERT_NE(added, nullptr);
        objects.push_back(added->GetHead().guid);
    }
    struct Case {
        GSCharCode page;
        const char* shown;  // UTF-8
        size_t notices;
    };
    for (const Case& c : {Case{GS::kCharCodeWestern, "Resistance ? 3 ?, ? ? 0.035", 1},
                          Case{GS::kCharCodeUTF8, "Resistance ≥ 3 Ω, λ ≤ 0.035", 0}}) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(standin::SetSystemCodePage(c.page));
        ASSERT_EQ(host_.Selection().Select(objects, false), acapi::kNoError);
        annotator_->Pick("7102");
        WillSeeAlerts(c.notices);
        Run(zexlink::kPlaceLabelCommand);

        // The labels of this command are the last two made.
        std::vector<sim::Element*> labels;
        for (sim::Element* element : host_.Elements().GetIn(GS::Guid()))
            if (element->type == acapi::kLabelElementType)
                labels.push_back(element);
        ASSERT_EQ(labels.size(), c.page == GS::kCharCodeWestern ? 2u : 4u);
        for (size_t i = labels.size() - 2; i < labels.size(); ++i) {
            EXPECT_EQ(Characters(*labels[i]), Quoted(c.shown));
            EXPECT_EQ(Utf8(StoredRecord(GuidOf(*labels[i])).originalDisplayTitle), c.shown);
        }
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>(c.notices, kReplacedNote));
    }
}

// Update compares what the texts show with the clauses as the Annotator returns them: an untouched text
// of "≥ Ω λ" is current under either page, and a revised clause rewrites both of its texts in one
// command, every character intact under UTF-8, with "?" and one notice under Windows-1252.
TEST_F(ClauseCharacters, UpdateComparesAndRewritesWithEveryCharacterThePageHolds)
{
    struct Case {
        GSCharCode page;
        const char* rewritten;  // UTF-8
        size_t notices;
    };
    const Case cases[] = {
        {GS::kCharCodeUTF8, "Resistance ≥ 4 Ω, λ ≤ 0.030", 0},
        {GS::kCharCodeWestern, "Resistance ? 4 ?, ? ? 0.030", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(standin::SetSystemCodePage(c.page));
        UseCatalogue({{"7102", "Cavity wall insulation", "Resistance ≥ 3 Ω, λ ≤ 0.035"}});
        PlaceAnnotation("7102", c.notices);
        PlaceAnnotation("7102", c.notices);
        ASSERT_EQ(Texts().size(), 2u);
        standin::ClearShownAlerts();

        WillSeeAlerts(1);
        Run(zexlink::kUpdateAnnotationCommand);
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kAllCurrent});

        annotator_->Revise("7102", "Resistance ≥ 4 Ω, λ ≤ 0.030");
        Run(zexlink::kUpdateAnnotationCommand);
        ASSERT_TRUE(AnnotationPalette::GetInstance()->IsVisible());
        EXPECT_TRUE(TakeAlerts().empty());
        UpdateAllInPalette(c.notices);
        for (sim::Element* text : Texts()) {
            EXPECT_EQ(Characters(*text), Quoted(c.rewritten));
            EXPECT_EQ(Utf8(StoredRecord(GuidOf(*text)).originalDisplayTitle), c.rewritten);
        }
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>(c.notices, kReplacedNote));

        WillSeeAlerts(1);
        Run(zexlink::kUpdateAnnotationCommand);
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kAllCurrent});
        AnnotationPalette::GetInstance()->Show(nullptr, true);
        AnnotationPalette::GetInstance()->Hide();
        host_.Elements().Clear();
    }
}

// Replace puts the clause the person picks onto the texts chosen in the palette: under Windows-1252 with
// "?" for what the page lacks, and one notice for the whole action.
TEST_F(ClauseCharacters, ReplaceTellsOnceForThePickedClause)
{
    UseCatalogue(
        {{"7100", "Walls", "Brick wall"}, {"7102", "Cavity wall insulation", "Resistance ≥ 3 Ω, λ ≤ 0.035"}});
    PlaceAnnotation("7100", 0);
    PlaceAnnotation("7100", 0);
    ASSERT_NO_FATAL_FAILURE(FindAllAndSelect("Brick wall/Floor Plan : Ground Floor [2]"));

    annotator_->Pick("7102");
    User().Add(DialogAction::ClickItem(zexlink::ActionQueryDialog::kOKItem, zexlink::kActionQueryDialog));
    WillSeeAlerts(1);
    ASSERT_TRUE(standin::ActOnModelessDialog(
        DialogAction::ClickItem(AnnotationPalette::kReplaceItem, zexlink::kPaletteDialog)));
    ASSERT_EQ(Texts().size(), 2u);
    for (sim::Element* text : Texts())
        EXPECT_EQ(Characters(*text), Quoted("Resistance ? 3 ?, ? ? 0.035"));
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kReplacedNote});
}

// A record read under Windows-1252 is written back byte for byte, each text the page cannot hold as the
// record held it (references escaped again), while its value is unchanged or reads the same; a text the
// module changed is written as it now is, and a later read without such characters keeps nothing.
TEST_F(ClauseCharacters, ARecordReadUnderWesternIsWrittenBackAsItWasRead)
{
    const std::string stored = "<annotation>\n\t<section>\xCE\xA9</section>\n\t<code>P10</code>\n\t<number>210</number>\n"
                               "\t<revision>A</revision>\n\t<zexTitle>Cavity wall \xCE\xBB-value</zexTitle>\n"
                               "\t<hiddenNumber>7102</hiddenNumber>\n"
                               "\t<originalDisplayTitle>Resistance \xE2\x89\xA5 3 \xCE\xA9, &lt;\xF0\x9F\x98\x80&gt; "
                               "&amp; caf\xC3\xA9</originalDisplayTitle>\n"
                               "\t<modelDisplayTitle>Why? \xCE\xBB</modelDisplayTitle>\n"
                               "\t<hasBeenReassigned>0</hasBeenReassigned>\n</annotation>\n";
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    Annotation record;
    ASSERT_TRUE(xmltest::Read(record, stored));
    EXPECT_EQ(Utf8(record.originalDisplayTitle), "Resistance ? 3 ?, <?> & café");
    EXPECT_EQ(Utf8(record.modelDisplayTitle), "Why? ?");
    EXPECT_EQ(xmltest::Write(record, xmltest::Options::kRecord), stored);

    // Given again as it reads, a text stays whole; changed, it is written as the page has it.
    record.zexTitle = String("Cavity wall ?-value");
    record.originalDisplayTitle = String("Resistance ? 3 ?");
    const std::string written = xmltest::Write(record, xmltest::Options::kRecord);
    EXPECT_NE(written.find("<zexTitle>Cavity wall \xCE\xBB-value</zexTitle>"), std::string::npos) << written;
    EXPECT_NE(written.find("<originalDisplayTitle>Resistance ? 3 ?</originalDisplayTitle>"), std::string::npos)
        << written;
    EXPECT_NE(written.find("<section>\xCE\xA9</section>"), std::string::npos) << written;

    // A copy writes what the record would, and a record read again from texts the page holds keeps
    // nothing of the earlier ones.
    Annotation copy = record;
    EXPECT_EQ(xmltest::Write(copy, xmltest::Options::kRecord), written);
    ASSERT_TRUE(xmltest::Read(record, "<annotation><number>1</number><zexTitle>Cavity wall ?-value</zexTitle>"
                                      "</annotation>"));
    EXPECT_NE(xmltest::Write(record, xmltest::Options::kRecord).find("<zexTitle>Cavity wall ?-value</zexTitle>"),
              std::string::npos);
}

// A record made under UTF-8 whose change is ignored under Windows-1252, after the project was saved and
// opened there: the record gains its ignore mark and keeps every text of the clause as it was made, the
// text the element shows included, though the page shows them with "?".
TEST_F(ClauseCharacters, IgnoreUnderWesternKeepsTheTextsOfARecordMadeUnderUtf8)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    UseCatalogue({{"7102", "Cavity wall λ-value", "Resistance ≥ 3 Ω, λ ≤ 0.035"}});
    PlaceAnnotation("7102", 0);
    ASSERT_EQ(Texts().size(), 1u);
    ASSERT_TRUE(Texts()[0]->userData.has_value());
    const std::vector<uint8_t> made = Texts()[0]->userData->bytes;
    ASSERT_EQ(host_.Project().Save(tooltest::kProjectFile), acapi::kNoError);

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    ASSERT_EQ(host_.Project().Open(tooltest::kProjectFile), acapi::kNoError);
    UseCatalogue({{"7102", "Cavity wall λ-value", "Resistance ≥ 3 Ω, λ ≤ 0.040"}});
    ASSERT_NO_FATAL_FAILURE(FindAllAndSelect("Resistance ≥ 3 Ω, λ ≤ 0.040 (Changed)/Floor Plan : Ground Floor [1]"));
    User().Add(DialogAction::ClickItem(zexlink::ActionQueryDialog::kOKItem, zexlink::kActionQueryDialog));
    ASSERT_TRUE(standin::ActOnModelessDialog(
        DialogAction::ClickItem(AnnotationPalette::kIgnoreItem, zexlink::kPaletteDialog)));
    EXPECT_TRUE(TakeAlerts().empty());

    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Characters(*Texts()[0]), Quoted("Resistance ? 3 ?, ? ? 0.035"));
    const std::string ignored(Texts()[0]->userData->bytes.begin(), Texts()[0]->userData->bytes.end());
    // The text the model shows is the element's own, as every read of the record takes it: the page shows
    // it as it shows the clause text the record keeps whole, so it is that text, written whole.
    std::string expected(made.begin(), made.end());
    const std::string noModelText = "<modelDisplayTitle></modelDisplayTitle>";
    const size_t model = expected.find(noModelText);
    ASSERT_NE(model, std::string::npos);
    expected.replace(model, noModelText.size(), "<modelDisplayTitle>Resistance ≥ 3 Ω, λ ≤ 0.035</modelDisplayTitle>");
    const size_t end = expected.rfind("</annotation>");
    ASSERT_NE(end, std::string::npos);
    expected.insert(end, "\t<isAccepted>1</isAccepted>\n");
    EXPECT_EQ(ignored, expected);
    EXPECT_NE(ignored.find("<originalDisplayTitle>Resistance ≥ 3 Ω, λ ≤ 0.035</originalDisplayTitle>"),
              std::string::npos);
}

}  // namespace
}  // namespace clausecharacterstest
