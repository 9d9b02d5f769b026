// The attribute parameter kinds: made from an attribute, answering their attribute, and the
// find-or-create that puts an attribute's index into the parameter of a list that carries it, in each
// mode.
#include "tests/library/GDLTesting.h"
#include "tests/library/LibraryTesting.h"
#include "framework/library/AttributeParameter.h"
#include "framework/library/FillParameter.h"
#include "framework/library/IntegerParameter.h"
#include "framework/library/LineStyleParameter.h"
#include "framework/library/MaterialParameter.h"
#include "framework/library/PenParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/project/Project.h"
#include "framework/runtime/ParameterList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using librarytest::PenOf;
using morvaine::AttributeIndex;
using morvaine::AttributeVuve;
using morvaine::IntegerParameter;
using morvaine::ParameterList;
using morvaine::Pen;
using morvaine::PenParameter;
using morvaine::Specification;
using morvaine::String;

class AttributeParameters : public librarytest::LibraryFixture {
protected:
    // The database of the current project. GetPen must fall back to this same one when it is given
    // null and the index is not 0.
    Specification* TheSpecification() { return morvaine::HostEnvironment::Get().GetSpecification(); }
};

// A parameter to put into a list before a case runs: a pen parameter unless another type is named (1 an
// integer, 10 a fill).
struct Held {
    std::string name;
    // The length also sets the number of rows: {2, 8} makes a parameter of two rows and one
    // column.
    std::vector<int16_t> values;  // one per row
    // Kept apart from the number of values, because a one-row array and a scalar behave
    // differently: with mode 0 an array holding 2 takes a second index, a scalar does not.
    bool array = false;
    int32_t type = 11;
};

// Types 11 and 10 choose a pen and a fill parameter. Any other number makes a plain
// IntegerParameter, so a line type or surface parameter cannot be had by naming type 8 or 9 here;
// that would need a branch of its own.
std::unique_ptr<IntegerParameter> Make(const Held& held)
{
    const String name(held.name.c_str());
    const auto rows = static_cast<uint64_t>(held.values.size());
    std::unique_ptr<IntegerParameter> made;
    if (held.type == 11)
        made = std::make_unique<PenParameter>(name, String(), int16_t{0}, 0, rows, 1, held.array);
    else if (held.type == 10)
        made = std::make_unique<morvaine::FillParameter>(name, String(), int16_t{0}, 0, rows, 1, held.array);
    else
        made = std::make_unique<IntegerParameter>(name, String(), int16_t{0}, 0, rows, 1, held.array);
    // The constructor fills the cells with 0. The wanted values are then written row by row into
    // column 0, the single column.
    for (size_t row = 0; row < held.values.size(); ++row)
        made->SetValue(held.values[row], row, 0);
    return made;
}

// Adds in the order given and hands each parameter over to the list. The order matters to
// Describe, and to the case where "Pens" of another kind stands before "pens".
void Hold(ParameterList& list, const std::vector<Held>& held)
{
    for (const Held& parameter : held)
        list.Add(Make(parameter));
}

// The list as "name=value", one per parameter: arrays as [a, b], kinds other than pens with their type
// in parentheses after the name.
std::string Describe(ParameterList& list)
{
    std::string text;
    for (uint32_t position = 0; position < list.GetCount(); ++position) {
        // Pen and fill parameters are IntegerParameters as well, so one cast reads the kinds Make
        // produces. Another kind of parameter replaces the whole text, which then matches no
        // expected list.
        auto* parameter = dynamic_cast<IntegerParameter*>(list.GetAt(position));
        if (parameter == nullptr)
            return "not an integer parameter";
        if (!text.empty())
            text += ' ';
        text += parameter->GetName().GetCString();
        // Pens are the usual case and go without a type, so an integer pen1 holding 4 beside a pen
        // pen2 holding 7 reads "pen1(1)=4 pen2=7".
        if (parameter->GetType() != 11)
            text += "(" + std::to_string(parameter->GetType()) + ")";
        text += '=';
        std::string values;
        // Joins the values with commas. An array of one value still gets brackets, "[4]", which
        // tells it from the scalar "4".
        for (int16_t value : parameter->GetValues())
            values += (values.empty() ? "" : ", ") + std::to_string(value);
        text += parameter->IsArray() ? "[" + values + "]" : values;
    }
    // An empty list gives an empty text, which is what the cases expecting no parameter at all
    // compare with.
    return text;
}

TEST_F(AttributeParameters, AreMadeFromAnAttributeWithItsIndexInEveryCell)
{
    const String name("p");
    const morvaine::LineStyle lineType(AttributeIndex(4));
    const morvaine::Finish surface(AttributeIndex(5));
    morvaine::Fill fill(AttributeVuve(int16_t{6}, morvaine::Fill::kTypeCode, nullptr));
    // Two rows and one column, so that the checks can see the index repeated: line type 4 must
    // give {4, 4} and not {4, 0}.
    morvaine::LineStyleParameter lineTypes(name, String(), lineType, 0, 2, 1, true);
    morvaine::MaterialParameter surfaces(name, String(), surface, 0, 2, 1, true);
    morvaine::FillParameter fills(name, String(), fill, 0, 2, 1, true);
    PenParameter pens(name, String(), PenOf(7), 0, 2, 1, true);

    EXPECT_EQ(lineTypes.GetValues(), (std::vector<int16_t>{4, 4}));
    EXPECT_EQ(surfaces.GetValues(), (std::vector<int16_t>{5, 5}));
    EXPECT_EQ(fills.GetValues(), (std::vector<int16_t>{6, 6}));
    EXPECT_EQ(pens.GetValues(), (std::vector<int16_t>{7, 7}));
    // These are the parameter type numbers that Held::type and Describe work with. They are not
    // the kind codes of the attributes.
    EXPECT_EQ(lineTypes.GetType(), 8);
    EXPECT_EQ(surfaces.GetType(), 9);
    EXPECT_EQ(fills.GetType(), 10);
    EXPECT_EQ(pens.GetType(), 11);
}

TEST_F(AttributeParameters, AnswerTheAttributeOfTheirFirstValueInTheDatabaseGiven)
{
    Specification* database = TheSpecification();
    PenParameter pens("pens", String(), int16_t{5}, 0, 2, 1, true);
    // The second row gets another index, so an answer taken from the wrong row would show: GetPen
    // must give 5, not 9.
    pens.SetValue(9, 1, 0);
    const Pen pen = pens.GetPen(database);
    EXPECT_EQ(pen.GetVuve(), AttributeVuve(int16_t{5}, Pen::kTypeCode, database));

    morvaine::LineStyleParameter lineTypes("l", String(), int16_t{2}, 0, 1, 1, false);
    // The middle argument is the attribute's kind code: 3 for a line type here, 4 for a fill and 6
    // for a surface below. The parameters' own types are 8, 10 and 9.
    EXPECT_EQ(lineTypes.GetLineStyle(database).GetVuve(), AttributeVuve(int16_t{2}, 3, database));
    morvaine::FillParameter fills("f", String(), int16_t{3}, 0, 1, 1, false);
    EXPECT_EQ(fills.GetFill(database).GetVuve(), AttributeVuve(int16_t{3}, 4, database));
    morvaine::MaterialParameter surfaces("m", String(), int16_t{4}, 0, 1, 1, false);
    EXPECT_EQ(surfaces.GetFinish(database).GetVuve(), AttributeVuve(int16_t{4}, 6, database));

    // A non-zero index without a database belongs to the current project; index 0 to none.
    EXPECT_EQ(pens.GetPen(nullptr).GetVuve().GetDatabase(), database);
    // With index 0 the fallback to the current project must not happen, so the expected link has a
    // null database.
    PenParameter none("pen", String(), int16_t{0}, 0, 1, 1, false);
    EXPECT_EQ(none.GetPen(nullptr).GetVuve(), AttributeVuve(int16_t{0}, Pen::kTypeCode, nullptr));
    morvaine::MaterialParameter noSurface("m", String(), int16_t{0}, 0, 1, 1, false);
    EXPECT_EQ(noSurface.GetFinish(nullptr).GetVuve(), AttributeVuve(int16_t{0}, 6, nullptr));
}

struct FindCase {
    const char* name;
    std::vector<Held> list;
    // The whole name for an array or a scalar, and the part before the number for a numbered
    // family.
    const char* base;
    // Above 0 a numbered family, 0 an array, -1 a scalar, -2 an existing parameter only, -3 and -4
    // no parameter. Below -4 it is a numbered family again, with the whole suffix read.
    int32_t mode;
    int16_t index;
    const char* answer;  // the name of the parameter answered; null for none
    // The row the index went to. It is 0 when no parameter is answered, since the row is reset in
    // that case too.
    uint64_t row;
    // In the form Describe gives.
    const char* after;  // the list afterwards
};

TEST_F(AttributeParameters, FindOrCreatePutsTheIndexWhereTheModeSays)
{
    // With mode 1, pen12 is read as number 1, so the next member is pen2; with -5 it is read as 12
    // and the next is pen13. With mode 0, [2, 8] keeps index 8 in row 1, while a first value of 0
    // is free and is overwritten. Mode -1 overwrites the first row whatever it holds, so [2, 8]
    // becomes [5, 8].
    const std::vector<FindCase> cases = {
        {"numbered: a new index makes the next member", {{"pen1", {3}}, {"pen2", {5}}}, "pen", 1, 7, "pen3", 0,
         "pen1=3 pen2=5 pen3=7"},
        {"numbered: a held index is found", {{"pen1", {3}}, {"pen2", {5}}}, "pen", 1, 5, "pen2", 0,
         "pen1=3 pen2=5"},
        {"numbered: a member holding 0 takes the index", {{"pen1", {0}}, {"pen2", {5}}}, "pen", 1, 7, "pen1", 0,
         "pen1=7 pen2=5"},
        {"numbered: one suffix character is read, pen12 counts as 1", {{"pen12", {4}}}, "pen", 1, 7, "pen2", 0,
         "pen12=4 pen2=7"},
        {"numbered: below -4 the whole suffix is read", {{"pen12", {4}}}, "pen", -5, 7, "pen13", 0,
         "pen12=4 pen13=7"},
        {"numbered: names not of the family are passed over", {{"other", {4}}}, "pen", 1, 7, "pen1", 0,
         "other=4 pen1=7"},
        {"numbered: a name another kind holds is skipped", {{"pen1", {4}, false, 1}}, "pen", 1, 7, "pen2", 0,
         "pen1(1)=4 pen2=7"},
        {"array: an empty list gets the array", {}, "pens", 0, 4, "pens", 0, "pens=[4]"},
        {"array: a first value 0 takes the index whatever follows", {{"pens", {0, 8}, true}}, "pens", 0, 5, "pens",
         0, "pens=[5, 8]"},
        {"array: a held index keeps its row", {{"pens", {2, 8}, true}}, "pens", 0, 8, "pens", 1, "pens=[2, 8]"},
        {"array: found without regard to case", {{"PENS", {2}, true}}, "pens", 0, 5, "PENS", 1, "PENS=[2, 5]"},
        {"array: a scalar of the name takes no second index", {{"pens", {2}}}, "pens", 0, 5, nullptr, 0, "pens=2"},
        {"array: a name another kind holds makes no second parameter", {{"pens", {2}, false, 1}}, "pens", 0, 5,
         nullptr, 0, "pens(1)=2"},
        {"scalar: an array's first row is overwritten", {{"pens", {2, 8}, true}}, "pens", -1, 5, "pens", 0,
         "pens=[5, 8]"},
        {"scalar: made when missing", {{"pen", {2}}}, "pens", -1, 5, "pens", 0, "pen=2 pens=5"},
        {"scalar: the name is compared exactly, and not made again in other case", {{"PENS", {2}}}, "pens", -1, 5,
         nullptr, 0, "PENS=2"},
        {"existing only: nothing without the parameter", {}, "pens", -2, 5, nullptr, 0, ""},
        {"existing only: a scalar is set", {{"pens", {2}}}, "pens", -2, 5, "pens", 0, "pens=5"},
        {"existing only: an array gets a row", {{"pens", {2}, true}}, "pens", -2, 5, "pens", 1, "pens=[2, 5]"},
        {"existing only: the array found is the one used", {{"Pens", {1}, false, 1}, {"pens", {2}, true}}, "pens",
         -2, 5, "pens", 1, "Pens(1)=1 pens=[2, 5]"},
        {"literal: no parameter", {{"pens", {2}, true}}, "pens", -3, 5, nullptr, 0, "pens=[2]"},
        {"not written: no parameter", {{"pens", {2}, true}}, "pens", -4, 5, nullptr, 0, "pens=[2]"},
        {"an empty name makes nothing", {}, "", 0, 5, nullptr, 0, ""},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterList list;
        Hold(list, c.list);
        // No case expects 99, so a call that left row untouched would fail.
        uint64_t row = 99;
        PenParameter* answer = PenParameter::FindOrCreate(PenOf(c.index), &list, c.base, "desc", c.mode, row);
        if (c.answer == nullptr) {
            EXPECT_EQ(answer, nullptr);
        } else {
            // Stops the test before the name is read through a null pointer; the cases after this
            // one are then not run.
            ASSERT_NE(answer, nullptr);
            EXPECT_STREQ(answer->GetName().GetCString(), c.answer);
        }
        EXPECT_EQ(row, c.row);
        // Compares the whole list, so a parameter added or changed by mistake shows even where the
        // answer is null.
        EXPECT_EQ(Describe(list), c.after);
    }
}

TEST_F(AttributeParameters, FindOrCreateWithoutAListAnswersNull)
{
    uint64_t row = 99;
    EXPECT_EQ(PenParameter::FindOrCreate(PenOf(3), nullptr, "pens", String(), 0, row), nullptr);
    // The row is set to 0 even though there is no list to look in.
    EXPECT_EQ(row, 0u);
}

TEST_F(AttributeParameters, AnArrayGetsOneRowPerDistinctIndex)
{
    ParameterList list;
    uint64_t row = 99;
    PenParameter* first = PenParameter::FindOrCreate(PenOf(4), &list, "pens", "the pens", 0, row);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Describe(list), "pens=[4]");
    EXPECT_STREQ(first->GetDescription().GetCString(), "the pens");
    // The array grows in place: pen 6 gets row 1 and the answer is still the parameter made for
    // pen 4.
    EXPECT_EQ(PenParameter::FindOrCreate(PenOf(6), &list, "pens", "the pens", 0, row), first);
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(Describe(list), "pens=[4, 6]");
    // Index 4 is held already, so its row 0 is answered and no third row appears.
    EXPECT_EQ(PenParameter::FindOrCreate(PenOf(4), &list, "pens", "the pens", 0, row), first);
    EXPECT_EQ(row, 0u);
    EXPECT_EQ(Describe(list), "pens=[4, 6]");
}

// A suffix of one character reads pen10 as 1: the next new member must still not be a second pen10.
TEST_F(AttributeParameters, ANumberedFamilyNeverTakesANameTwice)
{
    ParameterList list;
    uint64_t row = 0;
    // Makes pen1 to pen9, each holding its own number. The family is then at the last name whose
    // number is a single character.
    for (int16_t index = 1; index <= 9; ++index)
        ASSERT_NE(PenParameter::FindOrCreate(PenOf(index), &list, "pen", String(), 1, row), nullptr);
    PenParameter* tenth = PenParameter::FindOrCreate(PenOf(10), &list, "pen", String(), 1, row);
    // With pen10 read as 1 the highest number seen is still 9, so pen10 would be proposed again.
    // That name is taken, and the member has to become pen11.
    PenParameter* eleventh = PenParameter::FindOrCreate(PenOf(11), &list, "pen", String(), 1, row);
    ASSERT_NE(tenth, nullptr);
    ASSERT_NE(eleventh, nullptr);
    // The tenth parameter is read after the eleventh was added, so parameters must keep their
    // address while the list grows.
    EXPECT_STREQ(tenth->GetName().GetCString(), "pen10");
    EXPECT_STREQ(eleventh->GetName().GetCString(), "pen11");
    EXPECT_EQ(Describe(list),
              "pen1=1 pen2=2 pen3=3 pen4=4 pen5=5 pen6=6 pen7=7 pen8=8 pen9=9 pen10=10 pen11=11");
    // Indexes held already are found again, the long names included.
    EXPECT_EQ(PenParameter::FindOrCreate(PenOf(11), &list, "pen", String(), 1, row), eleventh);
    // Looking up pen 11 a second time must not have added a twelfth member.
    EXPECT_EQ(list.GetCount(), 11u);
}

// Each kind finds and makes parameters of its own kind only.
TEST_F(AttributeParameters, EachKindKeepsToItsOwnParameters)
{
    // The lambdas below hold these attributes by reference, so they have to outlive the table of
    // cases.
    const morvaine::LineStyle lineType(AttributeIndex(2));
    const morvaine::Finish surface(AttributeIndex(2));
    const morvaine::Fill fill(AttributeVuve(int16_t{2}, morvaine::Fill::kTypeCode, nullptr));
    struct KindCase {
        const char* name;
        // A pen holding 3 unless the case says otherwise. The pen case uses a fill holding 0,
        // because a free member of its own family would be taken over, and a member of another
        // kind must not be.
        Held other;  // a parameter of another kind named as the family's first member
        // Calls the FindOrCreate of the case's class and answers the common base, so that one loop
        // can check the four kinds.
        std::function<morvaine::Parameter*(ParameterList&, uint64_t&)> find;
        int32_t type;
    };
    const std::vector<KindCase> cases = {
        {"line type", {"a1", {3}},
         [&](ParameterList& list, uint64_t& row) {
             return morvaine::LineStyleParameter::FindOrCreate(lineType, &list, "a", String(), 1, row);
         },
         8},
        {"surface", {"a1", {3}},
         [&](ParameterList& list, uint64_t& row) {
             return morvaine::MaterialParameter::FindOrCreate(surface, &list, "a", String(), 1, row);
         },
         9},
        {"fill", {"a1", {3}},
         [&](ParameterList& list, uint64_t& row) {
             return morvaine::FillParameter::FindOrCreate(fill, &list, "a", String(), 1, row);
         },
         10},
        {"pen", {"a1", {0}, false, 10},
         [&](ParameterList& list, uint64_t& row) {
             return PenParameter::FindOrCreate(PenOf(2), &list, "a", String(), 1, row);
         },
         11},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterList list;
        list.Add(Make(c.other));
        uint64_t row = 0;
        morvaine::Parameter* answer = c.find(list, row);
        ASSERT_NE(answer, nullptr);
        // The name a1 is held by the other kind, so the family goes on to a2 instead of reusing it
        // or making a second a1.
        EXPECT_STREQ(answer->GetName().GetCString(), "a2");
        EXPECT_EQ(answer->GetType(), c.type);
        // The cast to a reference throws if the answer is not an IntegerParameter. One value, 2,
        // means a single cell holding the attribute's index.
        EXPECT_EQ(dynamic_cast<IntegerParameter&>(*answer).GetValues(), std::vector<int16_t>{2});
        // The other kind's a1 is still there, and exactly one parameter was added.
        EXPECT_EQ(list.GetCount(), 2u);
    }
}

}  // namespace
