// The simulated host's label element: the label tool's default record and memo, a label's memo parts
// (text, library-part parameters and gables) carried through creation, change and memo read and freed by
// the memo disposal, what the project file keeps of a label, its move, and what the host tells of it.
#include "tests/support/HostFixture.h"
#include "standin/libs/MemoryControl.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Labels.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"
#include "host/acapi/Text.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace labelelements {
namespace {

// The two arguments make the records of a test differ; the other fields are the same in each. The
// braces zero whatever is not set here, so a comparison of whole records does not meet leftover
// values.
API_Gable Gable(double a, double d)
{
    API_Gable gable{};
    gable.a = a;
    gable.c = 1.0;
    gable.d = d;
    gable.invertedSide = 1;
    gable.reserved[23] = 0x5A;  // the host keeps every byte
    return gable;
}

// A memo the test holds, disposed of by the host at the end of the scope.
struct HeldMemo {
    // The handles start out null, so a part that no call fills stays null, and Gables then gives
    // an empty list.
    API_ElementMemo memo{};
    HeldMemo() = default;
    // A copy would hold the same handles, and both destructors would dispose of them.
    HeldMemo(const HeldMemo&) = delete;
    HeldMemo& operator=(const HeldMemo&) = delete;
    // Runs even when an ASSERT leaves the test early. A test may also dispose of the memo itself
    // and fill it again, as some below do, and this then frees the new handles.
    ~HeldMemo() { EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError); }

    // Stores the closing zero as well, so "Tag" takes 4 bytes. The handle is overwritten without
    // being freed, so a memo that already holds a text must be disposed of first.
    void SetText(const std::string& text)
    {
        memo.textContent = BMAllocateHandle(static_cast<GSSize>(text.size() + 1), kBMClear, 0);
        std::memcpy(*memo.textContent, text.c_str(), text.size() + 1);
    }
    // The number of records is not stored separately; it follows from the handle's size. As with
    // SetText, a handle already in the memo would be lost.
    void SetGables(const std::vector<API_Gable>& gables)
    {
        memo.gables = BMAllocateHandle(static_cast<GSSize>(gables.size() * sizeof(API_Gable)), kBMClear, 0);
        std::memcpy(*memo.gables, gables.data(), gables.size() * sizeof(API_Gable));
    }
    std::vector<API_Gable> Gables() const
    {
        if (memo.gables == nullptr)
            return {};
        const auto* records = reinterpret_cast<const API_Gable*>(*memo.gables);
        // Two gables give a handle of twice the record's size, and the division brings back 2.
        return std::vector<API_Gable>(records, records + BMGetHandleSize(memo.gables) / sizeof(API_Gable));
    }
    std::optional<sim::PartParameters> Parameters() const { return sim::ReadParameterHandle(memo.params); }
};

bool SameBytes(const std::vector<API_Gable>& a, const std::vector<API_Gable>& b)
{
    // The sizes are compared first, so memcmp stays inside both arrays. Empty lists are equal
    // without it, since data() of an empty vector may be null, which memcmp must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(API_Gable)) == 0);
}

// A single number, an array of one row and three columns, and a text. Tests read them by position,
// so a change of order here breaks the checks on indexes 0, 1 and 2.
sim::PartParameters SymbolParameters()
{
    return {sim::RealParameter("A", 0.5, 2), sim::RealArrayParameter("widths", 1, 3, {1.0, 2.0, 3.0}),
            sim::TextParameter("note", "Fire door")};
}

class HostLabels : public testsupport::HostFixture {
protected:
    // A symbol part of the label type with the symbol parameters; its index.
    int32_t AddSymbolPart(const std::string& name)
    {
        sim::LibraryPart part;
        part.type = acapi::kLibPartLabel;
        part.name = name;
        part.fileName = name + ".gsm";
        part.a = 0.5;
        part.b = 0.25;
        part.parameters = SymbolParameters();
        // The index is signed here while a label's partIndex is unsigned, hence the casts in the
        // tests.
        return host_.Library().AddPart(part);
    }

    // The label tool's defaults with a new memo, as the module reads them.
    API_Element Defaults(HeldMemo& memo)
    {
        API_Element record;
        // The type in the header tells the host which tool's defaults are wanted, so it is set
        // before the call.
        record.header.typeID = acapi::kLabelElementType;
        // The host puts new handles into the memo, and HeldMemo frees them when the caller's scope
        // ends.
        EXPECT_EQ(ACAPI_Element_GetDefaults(&record, &memo.memo), acapi::kNoError);
        return record;
    }
};

TEST_F(HostLabels, TheLabelToolStartsAsATextLabelWithAnEmptyText)
{
    HeldMemo memo;
    const API_Element record = Defaults(memo);
    const API_LabelType& label = record.label;
    EXPECT_EQ(label.labelClass, acapi::kLabelClassText);
    EXPECT_EQ(label.text.pen, 1);
    EXPECT_EQ(label.text.font, 1u);
    EXPECT_EQ(label.text.anchor, 6u);
    EXPECT_EQ(label.text.size, 3.0);
    EXPECT_EQ(label.text.spacing, 3.0);
    EXPECT_EQ(label.leaderPen, 1u);
    EXPECT_EQ(label.lineType, 1u);
    EXPECT_EQ(label.arrow.arrowType, 1);
    EXPECT_EQ(label.arrow.arrowSize, 2.0);
    EXPECT_EQ(label.symbolAnchor, 2u);
    EXPECT_EQ(label.endC.x, 0.0);
    ASSERT_NE(memo.memo.textContent, nullptr);
    // An empty text is a handle of one byte, the closing zero, and not a null handle.
    EXPECT_EQ(BMGetHandleSize(memo.memo.textContent), 1);
    EXPECT_EQ((*memo.memo.textContent)[0], 0);
    EXPECT_EQ(memo.memo.params, nullptr);
    EXPECT_EQ(memo.memo.gables, nullptr);
}

TEST_F(HostLabels, ASymbolLabelsDefaultMemoHoldsItsPartsParameters)
{
    const int32_t symbol = AddSymbolPart("Door tag");
    struct Row {
        const char* name;
        uint32_t partIndex;
        bool withParameters;
    };
    // The second index is one past the part just added. Coming after the good row, it also shows
    // that the first part's parameters do not linger in the defaults.
    const Row rows[] = {
        {"a part of the library", static_cast<uint32_t>(symbol), true},
        {"a part the library lacks", static_cast<uint32_t>(symbol) + 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_Element symbolLabel;
        symbolLabel.header.typeID = acapi::kLabelElementType;
        symbolLabel.label.labelClass = acapi::kLabelClassSymbol;
        symbolLabel.label.symbol.partIndex = row.partIndex;
        API_Element mask;
        // Bytes of 0xFF mark the fields behind the header as changed, and the header's part of the
        // mask is left as constructed. Without the mask the class and the part index would not be
        // named for the change.
        std::memset(mask.bytes + sizeof(API_Elem_Head), 0xFF, sizeof mask.bytes - sizeof(API_Elem_Head));
        ASSERT_EQ(ACAPI_Element_ChangeDefaults(&symbolLabel, nullptr, &mask), acapi::kNoError);

        HeldMemo memo;
        const API_Element record = Defaults(memo);
        EXPECT_EQ(record.label.labelClass, acapi::kLabelClassSymbol);
        EXPECT_EQ(memo.memo.textContent, nullptr) << "a symbol label's default memo holds no text";
        if (!row.withParameters) {
            EXPECT_EQ(memo.memo.params, nullptr);
            continue;
        }
        const std::optional<sim::PartParameters> parameters = memo.Parameters();
        ASSERT_TRUE(parameters);
        ASSERT_EQ(parameters->size(), 3u);
        EXPECT_EQ((*parameters)[0].GetReal(), 0.5);
        // Row 0, column 2, counted from zero, is the third of the array's values 1.0, 2.0 and 3.0.
        EXPECT_EQ((*parameters)[1].GetReal(0, 2), 3.0);
        EXPECT_EQ((*parameters)[2].GetText(), "Fire door");
    }

    // A default memo the module gave the tool comes instead of the part's parameters.
    HeldMemo given;
    given.SetText("Tag");
    API_Element record;
    record.header.typeID = acapi::kLabelElementType;
    // The mask is left as constructed, so this call is about the memo and not about the record's
    // fields.
    API_Element noFields;
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&record, &given.memo, &noFields), acapi::kNoError);
    HeldMemo memo;
    // The returned record is not needed here; the call is made for the memo it fills.
    Defaults(memo);
    EXPECT_EQ(memo.memo.params, nullptr);
    ASSERT_NE(memo.memo.textContent, nullptr);
    // The comparison relies on the closing zero, so it must have been kept along with the text.
    EXPECT_STREQ(*memo.memo.textContent, "Tag");
}

TEST_F(HostLabels, ParametersAndGablesGoThroughCreationChangeAndMemoReadAndTheDisposalFreesThem)
{
    // Taken before the first handle is made, so the later counts show whether the module or the
    // host still holds a block.
    const int64_t blocksBefore = standin::LiveMemoryBlocks();
    const std::vector<API_Gable> gables = {Gable(1.0, 2.0), Gable(-0.5, 4.0)};
    // Declared outside the block because the Guid that creation writes into it names the label in
    // the later calls.
    API_Element record;
    {
        HeldMemo memo;
        record = Defaults(memo);
        record.label.labelClass = acapi::kLabelClassSymbol;
        // The tool's default memo came with an empty text. It is freed before the memo is filled
        // again, so the symbol label gets parameters and gables but no text.
        ACAPI_DisposeElemMemoHdls(&memo.memo);
        memo.memo.params = sim::MakeParameterHandle(SymbolParameters());
        memo.SetGables(gables);
        record.header.hasMemo = true;
        ASSERT_EQ(ACAPI_Element_Create(&record, &memo.memo), acapi::kNoError);
    }
    // The count is right only after the block above has ended and its HeldMemo has freed the
    // module's handles. The label still has its data, so the host must have made copies.
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore) << "the host keeps none of the module's handles";

    {
        HeldMemo read;
        // The two bits are joined to ask for both parts in one call. The read below with one bit
        // shows that a part not asked for stays null.
        ASSERT_EQ(ACAPI_Element_GetMemo(record.header.guid, &read.memo, acapi::kMemoGables | acapi::kMemoParameters),
                  acapi::kNoError);
        EXPECT_TRUE(SameBytes(read.Gables(), gables));
        const std::optional<sim::PartParameters> parameters = read.Parameters();
        ASSERT_TRUE(parameters);
        ASSERT_EQ(parameters->size(), 3u);
        EXPECT_EQ((*parameters)[1].GetReal(0, 1), 2.0);

        // The gables alone, without parameters.
        HeldMemo gablesOnly;
        ASSERT_EQ(ACAPI_Element_GetMemo(record.header.guid, &gablesOnly.memo, acapi::kMemoGables), acapi::kNoError);
        EXPECT_EQ(gablesOnly.memo.params, nullptr);
        EXPECT_TRUE(SameBytes(gablesOnly.Gables(), gables));
    }

    // A change of the parameters alone keeps the gables; one that names the gables without any, with
    // delete, removes them and keeps the parameters.
    {
        HeldMemo change;
        change.memo.params = sim::MakeParameterHandle({sim::RealParameter("A", 1.5, 2)});
        // The null mask leaves the record's fields out of the change, and the memo bits name the
        // parts to be taken from the memo.
        ASSERT_EQ(ACAPI_Element_Change(&record, nullptr, &change.memo, acapi::kMemoParameters, true), acapi::kNoError);
        HeldMemo read;
        ASSERT_EQ(ACAPI_Element_GetMemo(record.header.guid, &read.memo), acapi::kNoError);
        EXPECT_TRUE(SameBytes(read.Gables(), gables));
        ASSERT_TRUE(read.Parameters());
        // The three parameters have become one: the new list replaces the old one as a whole and
        // is not merged into it by name.
        EXPECT_EQ(read.Parameters()->size(), 1u);
    }
    {
        HeldMemo none;
        // The memo is empty but its gables are named, and this is what asks for their removal. The
        // parameters are not named, so their null handle does not touch them.
        ASSERT_EQ(ACAPI_Element_Change(&record, nullptr, &none.memo, acapi::kMemoGables, true), acapi::kNoError);
        HeldMemo read;
        ASSERT_EQ(ACAPI_Element_GetMemo(record.header.guid, &read.memo), acapi::kNoError);
        EXPECT_EQ(read.memo.gables, nullptr);
        EXPECT_NE(read.memo.params, nullptr);
    }
    // Each HeldMemo has gone out of scope by now, so a block still alive would be one that a read,
    // a change or the disposal had left behind.
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore);
}

TEST_F(HostLabels, TheProjectFileKeepsALabelsRecordAndMemo)
{
    const int32_t symbol = AddSymbolPart("Door tag");
    sim::Element text;
    text.type = acapi::kLabelElementType;
    API_Element record;
    record.header.typeID = acapi::kLabelElementType;
    record.header.hasMemo = true;
    sim::ApplyLabelDefaults(record.label);
    record.label.text.width = 12.5;
    record.label.begC = API_Coord{1.0, 2.0};
    record.label.midC = API_Coord{3.5, 2.0};
    record.label.endC = API_Coord{6.0, 2.0};
    // The same record is turned into a symbol label further down, so the text label takes its
    // record here, before the class changes.
    text.SetRecord(record);
    const char characters[] = "Wall W1";
    // The size of the character array includes the closing zero: "Wall W1" has 7 characters and is
    // stored as 8 bytes.
    text.memo.Set(sim::kTextContentField, std::vector<uint8_t>(characters, characters + sizeof characters));

    sim::Element symbolLabel = text;
    record.label.labelClass = acapi::kLabelClassSymbol;
    record.label.symbol.partIndex = static_cast<uint32_t>(symbol);
    record.label.symbol.angle = 4.71238898038469;
    record.label.symbol.a = 4.0;
    symbolLabel.SetRecord(record);
    // The symbol label began as a copy of the text label, so the text it brought along is dropped
    // before its own parts are taken.
    symbolLabel.memo = sim::MemoParts();
    {
        HeldMemo memo;
        memo.memo.params = sim::MakeParameterHandle(SymbolParameters());
        memo.SetGables({Gable(2.0, 1.0)});
        // The parts are taken while the memo still holds its handles. The memo frees them at the
        // end of this block, and the element goes on with its own data.
        symbolLabel.memo = *sim::MemoParts::Take(memo.memo);
    }

    sim::Element* savedText = host_.Elements().Add(text);
    sim::Element* savedSymbol = host_.Elements().Add(symbolLabel);
    ASSERT_NE(savedText, nullptr);
    ASSERT_NE(savedSymbol, nullptr);
    // Copies are kept because the pointers from Add lead into the open project, whose elements are
    // gone after New.
    const sim::Element keptText = *savedText;
    const sim::Element keptSymbol = *savedSymbol;
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Labels.pln"), acapi::kNoError);
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Labels.pln"), acapi::kNoError);

    for (const sim::Element* kept : {&keptText, &keptSymbol}) {
        SCOPED_TRACE(kept->guid);
        // The search by the Guid saved earlier also shows that the file keeps the Guids; new ones
        // would not be found.
        const sim::Element* read = host_.Elements().Find(kept->guid);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, kept->record);
        EXPECT_EQ(read->memo, kept->memo);
        EXPECT_TRUE(read->hasMemo);
    }
    HeldMemo read;
    // The element keeps its Guid as text, while the memo call takes an API_Guid, which the header
    // supplies.
    const API_Guid guid = host_.Elements().Find(keptSymbol.guid)->GetHead().guid;
    // The comparison above looks at the host's own storage. This read checks that the reopened
    // label can also be turned back into handles for a module.
    ASSERT_EQ(ACAPI_Element_GetMemo(guid, &read.memo), acapi::kNoError);
    EXPECT_TRUE(SameBytes(read.Gables(), {Gable(2.0, 1.0)}));
    ASSERT_TRUE(read.Parameters());
    EXPECT_EQ((*read.Parameters())[2].GetText(), "Fire door");
}

TEST_F(HostLabels, AMoveMovesTheLeaderAndTheLabelPoint)
{
    sim::Element element;
    element.type = acapi::kLabelElementType;
    API_Element record;
    record.header.typeID = acapi::kLabelElementType;
    record.label.labelPoint = API_Coord{-1.0, 0.0};
    record.label.begC = API_Coord{1.0, 2.0};
    record.label.midC = API_Coord{3.0, 2.0};
    record.label.endC = API_Coord{5.0, 2.0};
    element.SetRecord(record);
    sim::Element* placed = host_.Elements().Add(element);
    ASSERT_NE(placed, nullptr);
    // The move is half a unit along x and two down along y. The coordinates and the sums are exact
    // in binary, so the checks below can compare without a tolerance.
    ASSERT_EQ(host_.Elements().Edit({standin::ElementEdit::Kind::Move, placed->guid, {0.5, -2.0, 0.0}}),
              acapi::kNoError);
    // Reads the moved element back into the same record, replacing the coordinates it was built
    // from.
    placed->GetRecord(record);
    // -1.0 plus 0.5. The label point moves with the three leader points although it does not lie
    // on the leader.
    EXPECT_EQ(record.label.labelPoint.x, -0.5);
    EXPECT_EQ(record.label.begC.x, 1.5);
    EXPECT_EQ(record.label.begC.y, 0.0);
    EXPECT_EQ(record.label.midC.x, 3.5);
    EXPECT_EQ(record.label.endC.x, 5.5);
    EXPECT_EQ(record.label.endC.y, 0.0);
}

// A label's bounds hold its leader and, for a text label, its text's box at the drawing's scale with the
// text's anchor at the leader's end; a symbol label's are its leader's. The host answers them for a label
// in its database as it does for a text.
TEST_F(HostLabels, ALabelsBoundsHoldItsLeaderAndItsText)
{
    struct Case {
        const char* name;
        uint32_t labelClass;
        uint32_t anchor;
        const char* box;
    };
    // The leader runs from (1, 2) to (4, 2). With its left bottom at the leader's end the text
    // covers x 4 to 5 and y 2 to 2.5, which widens the box to (5, 2.5). With its right top there
    // it covers x 3 to 4 and y 1.5 to 2, so only the lower edge moves.
    const Case cases[] = {
        // The text 20 by 10 mm at 1:50 is 1 m by 0.5 m.
        {"text, left bottom", acapi::kLabelClassText, acapi::kAnchorLeftBottom, "(1, 2, 0) to (5, 2.5, 0)"},
        {"text, right top", acapi::kLabelClassText, 2, "(1, 1.5, 0) to (4, 2, 0)"},
        {"symbol", acapi::kLabelClassSymbol, acapi::kAnchorLeftBottom, "(1, 2, 0) to (4, 2, 0)"},
    };
    // The host's call takes the scale from the current database, whereas LabelBounds is given it
    // directly. Both must be 50 for the two checks to expect the same box.
    host_.Databases().GetCurrent().scale = 50.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Element element;
        element.type = acapi::kLabelElementType;
        API_Element record;
        record.header.typeID = acapi::kLabelElementType;
        sim::ApplyLabelDefaults(record.label);
        record.label.labelClass = c.labelClass;
        // The symbol label keeps its default text fields, since its bounds do not depend on them.
        if (c.labelClass == acapi::kLabelClassText) {
            record.label.text.anchor = c.anchor;
            record.label.text.width = 20.0;
            record.label.text.height = 10.0;
        }
        record.label.begC = API_Coord{1.0, 2.0};
        record.label.midC = API_Coord{2.5, 2.0};
        record.label.endC = API_Coord{4.0, 2.0};
        element.SetRecord(record);
        EXPECT_EQ(sim::BoxText(sim::LabelBounds(record.label, 50.0)), c.box);

        sim::Element* placed = host_.Elements().Add(element);
        ASSERT_NE(placed, nullptr);
        // The call takes a pointer to a header that can be written to, so it gets a copy and not
        // the placed element's own.
        API_Elem_Head head = placed->GetHead();
        API_Box3D box{};
        ASSERT_EQ(ACAPI_Database(acapi::kCalcBounds, &head, &box), acapi::kNoError);
        EXPECT_EQ(sim::BoxText(box), c.box);
    }
}

TEST_F(HostLabels, TheHostTellsOfEachLabelItMakesOrChanges)
{
    const int32_t symbol = AddSymbolPart("Door tag");
    HeldMemo memo;
    API_Element record = Defaults(memo);
    record.header.hasMemo = true;
    record.label.begC = API_Coord{1.0, 2.0};
    record.label.midC = API_Coord{2.5, 2.0};
    record.label.endC = API_Coord{4.0, 2.0};
    // Frees the default empty text first; SetText would overwrite the handle and its block would
    // be lost.
    ACAPI_DisposeElemMemoHdls(&memo.memo);
    // The text has quotes of its own, which the notice shows with a backslash before each so that
    // they differ from the quotes around the text.
    memo.SetText("Wall \"W1\"");
    ASSERT_EQ(ACAPI_Element_Create(&record, &memo.memo), acapi::kNoError);
    // The new label is the last in the list, and its Guid is needed as the text that the notices
    // use.
    const std::string guid = host_.Elements().GetAll().back()->guid;
    // A label on the floor plan is told with its storey, as a text is.
    EXPECT_EQ(host_.GetNotices().back().text, "created element " + guid +
                                                  " (type 16) in the floor plan on the storey 0 \"Ground Floor\": "
                                                  "'TEXT' from (1, 2) over (2.5, 2) to (4, 2), \"Wall \\\"W1\\\"\"");

    record.label.labelClass = acapi::kLabelClassSymbol;
    record.label.symbol.partIndex = static_cast<uint32_t>(symbol);
    API_Element mask;
    // The header is covered too, unlike in the test of the defaults. The record comes from the
    // create call, so its header already fits this label.
    std::memset(mask.bytes, 0xFF, sizeof mask.bytes);
    // With no memo and no memo bits the change is to the record alone. The notice then speaks of
    // the symbol part and no longer of the text.
    ASSERT_EQ(ACAPI_Element_Change(&record, &mask, nullptr, 0, false), acapi::kNoError);
    EXPECT_EQ(host_.GetNotices().back().text,
              "changed element " + guid +
                  " (type 16) on the storey 0 \"Ground Floor\": 'SYMB' from (1, 2) over (2.5, 2) to (4, 2), symbol part " +
                  std::to_string(symbol) + " \"Door tag\"");

    // A part the library lacks goes without its name.
    record.label.symbol.partIndex = 99;
    // The description is asked for directly, so the label in the project is not changed to a part
    // that does not exist.
    EXPECT_EQ(sim::DescribeLabel(record.label, nullptr, host_.Library()),
              "'SYMB' from (1, 2) over (2.5, 2) to (4, 2), symbol part 99");
}

}  // namespace
}  // namespace labelelements
