// Parameters: cells and shapes, the three host records, texts and settings, and the factories.
#include "host/acapi/Parameters.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/LongParameter.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/RealParameter.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Setting.h"
#include "standin/libs/MemoryControl.h"
#include "host/acapi/Commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::LongParameter;
using morvaine::Parameter;
using morvaine::RealParameter;
using morvaine::String;
using morvaine::StringParameter;

// Integer, real and text parameters are grids of cells, and these tests pin down how a grid
// changes shape, converts values and passes through the host's records. A parameter is built by
// hand or from a record, changed, and read back as values or written to a new record. An array
// written to a library record puts its values in a memory handle that belongs to the caller, so
// the tests free it once they have looked at it. Library records are turned into parameters by an
// installed factory, which has to be in place before the create call.
class Parameters : public testsupport::RuntimeFixture {};

// A table of integers, row by row.
std::unique_ptr<LongParameter> Table(uint64_t rows, uint64_t columns, std::initializer_list<int32_t> values)
{
    // The final true makes the parameter an array even at 1 x 1, where the shape alone could not
    // tell it from a scalar. The growth test depends on that.
    auto parameter = std::make_unique<LongParameter>("t", "", 0, 0, rows, columns, true);
    int32_t i = 0;
    for (int32_t value : values) {
        // The running position is split into a cell, so columns must not be zero. With two columns
        // the fourth value, i = 3, lands in row 3 / 2 = 1, column 3 % 2 = 1.
        parameter->SetValue(value, static_cast<uint64_t>(i) / columns, static_cast<uint64_t>(i) % columns);
        ++i;
    }
    return parameter;
}

// Both number fields are filled whatever the type says, so a test can tell which of them the
// reader took. The text pointer is stored as it is, so the characters must outlive the record.
API_MDCLParameter CommandRecord(int32_t type, int32_t integer, double real, char* text = nullptr)
{
    API_MDCLParameter record{};
    record.type = type;
    record.int_par = integer;
    record.float_par = real;
    record.string_par = text;
    return record;
}

TEST_F(Parameters, AScalarIsOneRowOfOneColumn)
{
    LongParameter scalar("n", 5);
    EXPECT_FALSE(scalar.IsArray());
    EXPECT_EQ(scalar.GetRows(), 1u);
    EXPECT_EQ(scalar.GetColumns(), 1u);
    API_AddParType record;
    // An integer scalar travels as a real inside the record itself, 5 becoming 5.0, so there is no
    // handle to free here.
    ASSERT_TRUE(scalar.FillLibraryParameter(record));
    EXPECT_EQ(record.typeMod, acapi::kParameterSingle);
    EXPECT_EQ(record.dim1, 1);
    EXPECT_EQ(record.dim2, 1);
    EXPECT_EQ(record.value.real, 5.0);

    // A scalar cannot grow rows: a row past it throws, it keeps its one row and refuses to lose it.
    EXPECT_THROW(scalar.GetValue(1, 0), std::out_of_range);
    EXPECT_THROW(scalar.GetValue(0, 1), std::out_of_range);
    // The two refusals answer differently: asking for no rows reports success although one row
    // stays, while adding rows reports failure. A true answer from SetRows therefore does not
    // prove that the requested count was reached.
    EXPECT_TRUE(scalar.SetRows(0));
    EXPECT_FALSE(scalar.AddRows(2));
    EXPECT_EQ(scalar.GetRows(), 1u);
}

TEST_F(Parameters, ReadingARowPastAnArrayGrowsIt)
{
    auto array = Table(1, 1, {7});
    ASSERT_TRUE(array->IsArray());
    // On an array this read changes the shape. Asking for row 5 of a one-row array makes rows 1 to
    // 5, six in all, so code that must leave the shape alone has to compare with GetRows first.
    EXPECT_EQ(array->GetValue(5, 0), 0);
    EXPECT_EQ(array->GetRows(), 6u);
    EXPECT_EQ(array->GetValue(0, 0), 7);
    // Growth on reading applies to rows alone; a column past the last one throws for an array just
    // as for a scalar.
    EXPECT_THROW(array->GetValue(0, 1), std::out_of_range);
}

TEST_F(Parameters, ShapeChangesKeepTheValuesInTheirCells)
{
    auto array = Table(3, 1, {1, 2, 3});
    // An array cannot be emptied this way either: the request for no rows leaves the first row, so
    // {1, 2, 3} becomes {1}.
    EXPECT_TRUE(array->SetRows(0));
    EXPECT_EQ(array->GetValues(), (std::vector<int32_t>{1}));

    auto wide = Table(2, 2, {1, 2, 3, 4});
    // Cells are listed row by row, so a new column has to open a gap inside the list and not at
    // its end: rows {1, 2} and {3, 4} become {1, 2, 0} and {3, 4, 0}.
    EXPECT_TRUE(wide->SetColumns(3));
    EXPECT_EQ(wide->GetValues(), (std::vector<int32_t>{1, 2, 0, 3, 4, 0}));
    // Narrowing keeps the first cell of each row, 1 and 3, and not the first two cells of the
    // list.
    EXPECT_TRUE(wide->SetColumns(1));
    EXPECT_EQ(wide->GetValues(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(wide->GetColumns(), 1u);

    // Widening a scalar makes it an array.
    LongParameter scalar("s", 9);
    // Zero columns is refused with false, unlike zero rows, which is accepted and held at one.
    EXPECT_FALSE(scalar.SetColumns(0));
    EXPECT_TRUE(scalar.AddColumns(1));
    EXPECT_TRUE(scalar.IsArray());
    EXPECT_EQ(scalar.GetValues(), (std::vector<int32_t>{9, 0}));
}

TEST_F(Parameters, TextsAndSettingsOfEachKind)
{
    LongParameter number("n", 0);
    number.SetValueText("abc", 0, 0);
    EXPECT_EQ(number.GetValue(0, 0), 0);
    number.SetValueText("-42", 0, 0);
    EXPECT_EQ(number.GetValueText(0, 0), "-42");
    int32_t read = 0;
    number.GetSetting(0, 0)->GetInt32(read);
    EXPECT_EQ(read, -42);
    // A cell that is not there reads as the empty value, without throwing.
    number.GetSetting(3, 0)->GetInt32(read);
    // The variable still held -42 from the read before, so the 0 shows that the setting of the
    // missing cell wrote a value and did not just leave the variable alone.
    EXPECT_EQ(read, 0);

    RealParameter real("r", "", 0.0, 0, 1, 1, false);
    real.SetValueText("2.5e3", 0, 0);
    EXPECT_EQ(real.GetValue(0, 0), 2500.0);
    EXPECT_EQ(real.GetValueText(0, 0), "2500");
    // StoreValue drops a value that is not a number and the cell keeps 2500. The constructor does
    // let such a value in, which the equality test makes use of.
    real.StoreValue(std::numeric_limits<double>::quiet_NaN(), 0, 0);
    EXPECT_EQ(real.GetValue(0, 0), 2500.0);
    real.SetValue(-1.5, 0, 0);
    EXPECT_EQ(real.GetValue(0, 0), -1.5);

    StringParameter text("s", "", "", 0, 1, 1, false);
    text.SetValueText("Abc", 0, 0);
    String value;
    text.GetSetting(0, 0)->GetText(value);
    EXPECT_EQ(value, "Abc");

    // A setting grows the parameter to hold its cell.
    LongParameter grown("g", "", 0, 0, 1, 1, true);
    // Writing to cell (2, 1) of a 1 x 1 array grows both directions, to 2 + 1 = 3 rows and 1 + 1 =
    // 2 columns. GetValue differs here: it adds rows but throws on a column that is not there.
    grown.SetSetting(morvaine::Int32Setting(8), 2, 1);
    EXPECT_EQ(grown.GetRows(), 3u);
    EXPECT_EQ(grown.GetColumns(), 2u);
    EXPECT_EQ(grown.GetValue(2, 1), 8);
}

TEST_F(Parameters, EqualityAndCopiesLookAtValuesNotNames)
{
    auto a = Table(2, 1, {1, 2});
    auto b = Table(2, 1, {1, 2});
    b->SetName("other");
    EXPECT_TRUE(a->IsEqual(*b));
    b->SetValue(3, 1, 0);
    EXPECT_TRUE(a->IsDifferent(*b));

    // A value that is not a number compares unequal to itself, so IsEqual answers false even for
    // one and the same object. Code that looks for changes by comparing will see such a parameter
    // as changed.
    RealParameter nan("x", "", std::numeric_limits<double>::quiet_NaN(), 0, 1, 1, false);
    EXPECT_FALSE(nan.IsEqual(nan));

    RealParameter real("r", "", 1.0, 0, 2, 1, true);
    // Both parameters are 2 x 1 and both shape flags are true, so the differing value type is the
    // reason left for the refusal.
    EXPECT_FALSE(real.CopyValuesFrom(*a, true, true));  // another form
    auto shorter = Table(1, 1, {5});
    // The flags give leave to change shape. With two rows here and one there, the copy is refused
    // until rowsMayDiffer is true; then the target shrinks to one row and holds {5}.
    EXPECT_FALSE(a->CopyValuesFrom(*shorter, false, false));
    EXPECT_TRUE(a->CopyValuesFrom(*shorter, true, false));
    EXPECT_EQ(a->GetValues(), (std::vector<int32_t>{5}));

    // Clone hands over a new object that the caller must delete, hence the unique_ptr. It keeps
    // the concrete class, and it carries the name too, although IsEqual would not notice a missing
    // one.
    std::unique_ptr<Parameter> clone(b->Clone());
    ASSERT_NE(dynamic_cast<LongParameter*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->IsEqual(*b));
    EXPECT_EQ(clone->GetName(), "other");
}

// A copy takes the other's values in the other's shape, through the shape changes: a parameter keeps
// its own kind wherever the other's shape fits it, and only a scalar widened past one column becomes an
// array. The kind is what a library-part record of the parameter tells the host.
TEST_F(Parameters, ACopyKeepsItsOwnKindWhereTheOthersShapeFitsIt)
{
    // A starting parameter: its kind, its size and its cells row by row. The size is given apart
    // from the kind because a 1 x 1 array and a scalar hold the same single cell.
    struct Shape {
        bool array;
        uint64_t rows;
        uint64_t columns;
        std::vector<int32_t> values;
    };
    auto make = [](const Shape& shape) {
        auto parameter = std::make_unique<LongParameter>("t", "", 0, 0, shape.rows, shape.columns, shape.array);
        for (size_t i = 0; i < shape.values.size(); ++i)
            parameter->SetValue(shape.values[i], i / shape.columns, i % shape.columns);
        return parameter;
    };
    const Shape scalar{false, 1, 1, {5}};
    // One copy of theirs into own under the two flags. The last four fields are the kind, size and
    // cells expected of own afterwards.
    struct Case {
        const char* name;
        Shape own;
        Shape theirs;
        bool rowsMayDiffer;
        bool columnsMayDiffer;
        bool array;
        uint64_t rows;
        uint64_t columns;
        std::vector<int32_t> values;
    };
    // The scalar cases show why the kind matters. Copying the 2 x 2 table widens the scalar first,
    // which makes it an array that can then take the second row. Copying the column of three
    // involves no widening, so it stays a scalar of one row, takes just the 1 and still reports
    // success.
    const Case cases[] = {
        {"a scalar copying a 1 x 1 array", scalar, {true, 1, 1, {7}}, false, false, false, 1, 1, {7}},
        {"a 1 x 1 array copying a scalar", {true, 1, 1, {7}}, scalar, false, false, true, 1, 1, {5}},
        {"a column copying a scalar", {true, 3, 1, {1, 2, 3}}, scalar, true, false, true, 1, 1, {5}},
        {"a table copying a scalar", {true, 2, 2, {1, 2, 3, 4}}, scalar, true, true, true, 1, 1, {5}},
        {"a scalar copying a table", scalar, {true, 2, 2, {1, 2, 3, 4}}, true, true, true, 2, 2, {1, 2, 3, 4}},
        {"a row copying a wider row", {true, 1, 2, {1, 2}}, {true, 1, 3, {4, 5, 6}}, false, true, true, 1, 3,
         {4, 5, 6}},
        {"a scalar copying a column of three", scalar, {true, 3, 1, {1, 2, 3}}, true, false, false, 1, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto own = make(c.own);
        auto theirs = make(c.theirs);
        ASSERT_TRUE(own->CopyValuesFrom(*theirs, c.rowsMayDiffer, c.columnsMayDiffer));
        EXPECT_EQ(own->IsArray(), c.array);
        EXPECT_EQ(own->GetRows(), c.rows);
        EXPECT_EQ(own->GetColumns(), c.columns);
        EXPECT_EQ(own->GetValues(), c.values);
        API_AddParType record;
        ASSERT_TRUE(own->FillLibraryParameter(record));
        EXPECT_EQ(record.typeMod, c.array ? acapi::kParameterArray : acapi::kParameterSingle);
        EXPECT_EQ(static_cast<uint64_t>(record.dim1), c.rows) << "the rows it writes are the rows it has";
        // A handle lies in value.array when the record is an array; a single record keeps its
        // number in value.real. The kind therefore has to be checked before anything is freed.
        if (record.typeMod == acapi::kParameterArray)
            morvaine::KillHandle(&record.value.array);
    }
}

TEST_F(Parameters, CommandRecordsBothWays)
{
    struct Row {
        const char* name;
        int32_t type;
        double real;
        int32_t expected;
    };
    // Reals in an integer parameter are truncated toward zero.
    for (const Row& row : {Row{"2.9", acapi::kParameterReal, 2.9, 2}, Row{"-2.9", acapi::kParameterReal, -2.9, -2},
                           Row{"integer", acapi::kParameterInteger, 0.0, 17}}) {
        SCOPED_TRACE(row.name);
        LongParameter parameter("p", "", 0, 0, 0, 1, true);
        // Each record carries 17 as its integer beside the real, so an answer of 2 or -2 shows
        // that the type chose the field. Looking at the last value makes the check independent of
        // how many rows the array had before the append.
        ASSERT_TRUE(parameter.AppendValue(CommandRecord(row.type, 17, row.real)));
        EXPECT_EQ(parameter.GetValues().back(), row.expected);
    }
    LongParameter refusing("p", 0);
    EXPECT_FALSE(refusing.AppendValue(CommandRecord(acapi::kParameterText, 0, 0.0)));

    RealParameter real("r", "", -2.9, 0, 1, 1, false);
    API_MDCLParameter record = CommandRecord(acapi::kParameterInteger, 0, 0.0);
    // The type already set in the record decides the form of what is written: a real parameter of
    // -2.9 asked for an integer gives -2, cut toward zero just as on reading.
    ASSERT_TRUE(real.WriteCommandValue(record));
    EXPECT_EQ(record.int_par, -2);

    StringParameter text("name", "", "value", 1, 1, 1, false);
    // The count is taken after the parameter is built and before the record is filled, so the
    // comparison at the end covers what filling allocated and disposing has to give back.
    const int64_t blocks = standin::LiveMemoryBlocks();
    API_MDCLParameter filled;
    ASSERT_TRUE(text.FillCommandParameter(filled));
    EXPECT_EQ(filled.type, acapi::kParameterText);
    EXPECT_STREQ(filled.name, "name");
    EXPECT_STREQ(filled.string_par, "value");
    EXPECT_EQ(filled.modified, 1);
    {
        // The inner scope destroys this parameter before the blocks are counted again; otherwise
        // memory it still held could upset the comparison.
        std::unique_ptr<Parameter> back = Parameter::CreateFromCommandParameter(filled);
        ASSERT_NE(dynamic_cast<StringParameter*>(back.get()), nullptr);
        EXPECT_EQ(back->GetName(), "name");
        EXPECT_EQ(back->GetValueText(0, 0), "value");
    }
    // Disposal takes the address of the pointer so that it can set it to null. The record itself
    // is a local here, so what gets released is the memory it points to.
    API_MDCLParameter* owned = &filled;
    Parameter::DisposeCommandParameter(&owned);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
}

TEST_F(Parameters, TheCommandFactoryMakesTheKindOfTheValue)
{
    char name[] = "n";
    struct Row {
        int32_t type;
        const char* kind;
    };
    for (const Row& row : {Row{1, "text"}, Row{2, "integer"}, Row{3, "real"}, Row{7, "none"}}) {
        SCOPED_TRACE(row.kind);
        // The text row has no text, since string_par stays null, and the factory still makes a
        // parameter from it. Type 7 belongs to none of the three kinds and gives null, not an
        // exception.
        API_MDCLParameter record = CommandRecord(row.type, 3, 3.5);
        record.name = name;
        std::unique_ptr<Parameter> parameter = Parameter::CreateFromCommandParameter(record);
        if (row.type == 7) {
            EXPECT_EQ(parameter, nullptr);
            continue;
        }
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->GetValueKind(), row.type);
        EXPECT_EQ(parameter->GetName(), "n");
    }
}

TEST_F(Parameters, LibraryRecordsCarryNamesShapesAndValues)
{
    auto array = Table(2, 2, {1, -2, 3, 4});
    // Both strings are longer than their record fields. The name is cut from 40 characters to 31
    // and the description from 200 units to 127, each still ended by its terminator.
    array->SetName(String(std::string(40, 'n').c_str()));
    array->SetDescription(String(std::string(200, 'd').c_str()));
    API_AddParType record;
    ASSERT_TRUE(array->FillLibraryParameter(record));
    EXPECT_EQ(record.typeMod, acapi::kParameterArray);
    EXPECT_EQ(std::strlen(record.name), 31u);
    EXPECT_EQ(std::char_traits<GS::UniChar>::length(record.uDescname), 127u);
    EXPECT_EQ(record.dim1, 2);
    EXPECT_EQ(record.dim2, 2);
    ASSERT_NE(record.value.array, nullptr);
    // Four cells of eight bytes: array values travel as doubles even when the parameter holds
    // integers.
    EXPECT_EQ(morvaine::GetHandleSize(record.value.array), 4 * 8);

    LongParameter back(record);
    EXPECT_TRUE(back.IsEqual(*array));
    // The cut is lasting: a parameter read from the record has the short description. IsEqual
    // still holds because it compares values.
    EXPECT_EQ(back.GetDescription().GetLength(), 127u);

    StringParameter texts("s", "", "", 0, 1, 2, true);
    texts.SetValue("ab", 0, 0);
    // The empty second text matters because the texts lie one after another, each ended by a
    // terminator. An empty cell is a lone terminator and has to be counted as a cell when read
    // back.
    texts.SetValue("", 0, 1);
    API_AddParType textRecord;
    ASSERT_TRUE(texts.FillLibraryParameter(textRecord));
    StringParameter textsBack(textRecord);
    EXPECT_TRUE(textsBack.IsEqual(texts));
    morvaine::KillHandle(&textRecord.value.array);

    // A record that says three columns of no rows reads three values.
    API_AddParType wide = record;
    // The copied record points to the same handle as the first one, as does the column record
    // below, so neither is freed on its own; the single release of record at the end serves all
    // three. The handle holds four values, and 0 x 3 takes the first three.
    wide.dim1 = 0;
    wide.dim2 = 3;
    LongParameter three(wide);
    EXPECT_EQ(three.GetValues(), (std::vector<int32_t>{1, -2, 3}));

    // An array record of three rows and no columns is a column of three, written back whole.
    API_AddParType column = record;
    column.dim1 = 3;
    column.dim2 = 0;
    LongParameter rows(column);
    EXPECT_TRUE(rows.IsArray());
    EXPECT_EQ(rows.GetRows(), 3u);
    EXPECT_EQ(rows.GetColumns(), 1u);
    API_AddParType written;
    ASSERT_TRUE(rows.FillLibraryParameter(written));
    EXPECT_EQ(written.typeMod, acapi::kParameterArray);
    EXPECT_EQ(written.dim1, 3);
    EXPECT_EQ(written.dim2, 1);
    ASSERT_EQ(morvaine::GetHandleSize(written.value.array), static_cast<GSSize>(3 * sizeof(double)));
    double values[3] = {};
    // A handle is a pointer to the pointer to the data, so one dereference gives the first byte.
    // The bytes are doubles, which is why they are copied into an array of doubles and not of
    // int32_t.
    std::memcpy(values, *written.value.array, sizeof values);
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{1, -2, 3}));
    morvaine::KillHandle(&written.value.array);
    morvaine::KillHandle(&record.value.array);
}

// The descriptions and texts of host records are kept as the host gave them: read and written back
// unchanged, a record holds every unit it held, whatever the system code page can hold; a cell that was
// changed is written from its new value.
TEST_F(Parameters, TextsReadFromTheHostAreWrittenBackUnitForUnit)
{
    const std::u16string description = u"Υλικό";
    const std::u16string wood = u"Ξύλο δρυός 漢字";
    const std::u16string column[] = {u"Δρυς", u"", u"桜の木 \U0001F333"};
    API_AddParType single{};
    single.typeID = acapi::kParameterTypeText;
    single.typeMod = acapi::kParameterSingle;
    std::strcpy(single.name, "mat");
    // The string's copy function adds no terminator. The record was cleared when it was made, so
    // the units after the text are already zero and end it.
    description.copy(single.uDescname, description.size());
    wood.copy(single.value.uStr, wood.size());

    API_AddParType array = single;
    array.typeMod = acapi::kParameterArray;
    array.dim1 = 3;
    array.dim2 = 1;
    std::u16string units;
    for (const std::u16string& text : column)
        units += text + u'\0';
    // Each text keeps its terminator, so the buffer is 5 + 1 + 7 = 13 units: four letters, an
    // empty text, and four units plus the tree's surrogate pair, each with one zero behind it.
    array.value.array = morvaine::AllocateHandle(static_cast<GSSize>(units.size() * sizeof(GS::UniChar)));
    std::memcpy(*array.value.array, units.data(), units.size() * sizeof(GS::UniChar));

    StringParameter text(single);
    // The ordinary value is lossy: each unit the code page lacks turns into a question mark,
    // giving groups of 4, 5 and 2 around the spaces. Writing back from this form would destroy the
    // text, so the host's units have to be kept beside it.
    EXPECT_EQ(text.GetValue(0, 0), String("???? ????? ??")) << "the page's form";
    API_AddParType written;
    ASSERT_TRUE(text.FillLibraryParameter(written));
    EXPECT_EQ(std::u16string(written.uDescname), description);
    EXPECT_EQ(std::u16string(written.value.uStr), wood);
    API_ChangeParamType change;
    ASSERT_TRUE(text.FillChangeRecord(change, 0, 0));
    EXPECT_EQ(std::u16string(change.uStrValue), wood);

    StringParameter texts(array);
    // The kept units must survive cloning as well, or a clone written to the host would hand over
    // question marks.
    std::unique_ptr<Parameter> copy(texts.Clone());
    ASSERT_TRUE(copy->FillLibraryParameter(written));
    ASSERT_EQ(morvaine::GetHandleSize(written.value.array), static_cast<GSSize>(units.size() * sizeof(GS::UniChar)));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*written.value.array), units.size()), units);
    EXPECT_EQ(std::u16string(written.uDescname), description);
    morvaine::KillHandle(&written.value.array);

    // Changed values and descriptions are written as they now are.
    text.SetValue("Oak", 0, 0);
    text.SetDescription("Material");
    ASSERT_TRUE(text.FillLibraryParameter(written));
    EXPECT_EQ(std::u16string(written.value.uStr), u"Oak");
    EXPECT_EQ(std::u16string(written.uDescname), u"Material");
    texts.SetValue("Ash", 0, 0);
    ASSERT_TRUE(texts.FillLibraryParameter(written));
    // Only the first cell was set, so the other two must still come from the host's units, the
    // tree included. The terminators are added one by one because a plain literal would be cut at
    // its first zero.
    const std::u16string changed = std::u16string(u"Ash") + u'\0' + u'\0' + column[2] + u'\0';
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*written.value.array),
                             static_cast<size_t>(morvaine::GetHandleSize(written.value.array)) / sizeof(GS::UniChar)),
              changed);
    morvaine::KillHandle(&written.value.array);
    morvaine::KillHandle(&array.value.array);
}

// A record whose handle holds fewer values than its dimensions say gives the values it holds and zero
// for the rest; texts without their terminators are none at all.
TEST_F(Parameters, AShortValueHandleIsNeverReadPastItsEnd)
{
    API_AddParType record{};
    record.typeMod = acapi::kParameterArray;
    record.dim1 = 4;
    record.dim2 = 1;
    record.value.array = morvaine::AllocateHandle(2 * sizeof(double));
    const double values[2] = {1.0, 2.0};
    std::memcpy(*record.value.array, values, sizeof values);
    RealParameter reals(record);
    EXPECT_EQ(reals.GetValues(), (std::vector<double>{1.0, 2.0, 0.0, 0.0}));

    // The old handle has to go before the pointer is overwritten, as nothing else in the test
    // refers to it.
    morvaine::KillHandle(&record.value.array);
    record.value.array = morvaine::AllocateHandle(3 * sizeof(GS::UniChar));
    // The first text is ended and the second is not. All four cells are expected to be empty, so
    // the "a" is not kept on its own merits.
    const GS::UniChar units[3] = {u'a', 0, u'b'};
    std::memcpy(*record.value.array, units, sizeof units);
    StringParameter texts(record);
    EXPECT_EQ(texts.GetValues(), (std::vector<String>(4)));
    morvaine::KillHandle(&record.value.array);

    // A record claiming far more cells than its handle holds (a damaged project's) makes no parameter and
    // holds no cells: no more than the handle's values and 1,024 zero cells are ever made.
    const testsupport::ScopedInstall<&morvaine::InstallLibraryParameterFactory> factory(
        [](const API_AddParType& from) -> std::unique_ptr<Parameter> {
            // The create call answers null when no factory is installed, so without this one the
            // nulls expected below would prove nothing. The padded record at the end shows that it
            // does make parameters.
            if (from.typeID == acapi::kParameterTypeText)
                return std::make_unique<StringParameter>(from);
            return std::make_unique<RealParameter>(from);
        });
    struct Handle {
        const char* name;
        int32_t type;
        std::vector<uint8_t> bytes;
    };
    const double three[3] = {1.0, 2.0, 3.0};
    // The literal adds its own terminator, and sizeof counts it, so this is six units holding
    // three properly ended texts.
    const char16_t textUnits[] = u"a\0b\0c";
    const Handle handles[] = {
        {"three reals", 4, std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(three),
                                                reinterpret_cast<const uint8_t*>(three) + sizeof three)},
        {"three texts", acapi::kParameterTypeText,
         std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(textUnits),
                              reinterpret_cast<const uint8_t*>(textUnits) + sizeof textUnits)},
    };
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    for (const Handle& handle : handles) {
        // The sizes reach the limit in different ways: 60,000 x 60,000 is 3.6 billion cells, too
        // many for 32 bits; 3,000 x 3,000 is 9 million, which fits a 32-bit count but is far more
        // than three values and 1,024 zeros; the largest pair overflows 64 bits once multiplied by
        // eight bytes.
        for (const auto& [rows, columns] : {std::pair{60000, 60000}, {3000, 3000}, {kLargest, kLargest}}) {
            SCOPED_TRACE(std::string(handle.name) + ", " + std::to_string(rows) + " x " + std::to_string(columns));
            API_AddParType claimed{};
            claimed.typeID = handle.type;
            claimed.typeMod = acapi::kParameterArray;
            claimed.dim1 = rows;
            claimed.dim2 = columns;
            claimed.value.array = morvaine::AllocateHandle(static_cast<GSSize>(handle.bytes.size()));
            std::memcpy(*claimed.value.array, handle.bytes.data(), handle.bytes.size());
            EXPECT_EQ(Parameter::CreateFromLibraryParameter(claimed), nullptr);
            // A constructor cannot answer null, so a refused record leaves the object with no
            // cells at all, and reading it again reports false.
            RealParameter direct(claimed);
            EXPECT_TRUE(direct.GetValues().empty());
            EXPECT_FALSE(direct.ReadLibraryValues(claimed));
            morvaine::KillHandle(&claimed.value.array);
        }
    }
    // A short handle within the bound still reads, padded with zero cells.
    API_AddParType padded{};
    padded.typeID = 4;
    padded.typeMod = acapi::kParameterArray;
    // 3 x 2 asks for six cells and the handle holds three values, so three zeros are added, well
    // under the limit.
    padded.dim1 = 3;
    padded.dim2 = 2;
    padded.value.array = morvaine::AllocateHandle(sizeof three);
    std::memcpy(*padded.value.array, three, sizeof three);
    std::unique_ptr<Parameter> made = Parameter::CreateFromLibraryParameter(padded);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<RealParameter&>(*made).GetValues(), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    morvaine::KillHandle(&padded.value.array);
}

TEST_F(Parameters, ChangeRecordsCountArraySubscriptsFromOne)
{
    auto array = Table(3, 1, {1, 2, 3});
    API_ChangeParamType record;
    // Cells count from zero and the host's subscripts from one: cell (2, 0) becomes 3 and 1.
    ASSERT_TRUE(array->FillChangeRecord(record, 2, 0));
    EXPECT_EQ(record.ind1, 3);
    EXPECT_EQ(record.ind2, 1);
    EXPECT_EQ(record.realValue, 3.0);

    LongParameter scalar("s", 4);
    ASSERT_TRUE(scalar.FillChangeRecord(record, 0, 0));
    // A scalar is written with subscripts 0 and 0, which sets it apart from the first cell of an
    // array, whose subscripts would be 1 and 1.
    EXPECT_EQ(record.ind1, 0);
    EXPECT_EQ(record.ind2, 0);
    EXPECT_THROW(scalar.FillChangeRecord(record, 2, 0), std::out_of_range);

    StringParameter text("t", "", "abc", 0, 1, 1, false);
    ASSERT_TRUE(text.FillChangeRecord(record, 0, 0));
    EXPECT_EQ(GS::UniString(record.uStrValue), GS::UniString("abc"));
}

TEST_F(Parameters, TheLibraryFactoryIsTheInstalledOne)
{
    API_AddParType record{};
    record.typeID = 1;
    EXPECT_EQ(Parameter::CreateFromLibraryParameter(record), nullptr);
    const testsupport::ScopedInstall<&morvaine::InstallLibraryParameterFactory> factory(
        [](const API_AddParType& from) -> std::unique_ptr<Parameter> {
            return from.typeID == 1 ? std::make_unique<LongParameter>(from) : nullptr;
        });
    EXPECT_NE(Parameter::CreateFromLibraryParameter(record), nullptr);
    // The installed factory answers null for this type, and the create call passes that on without
    // falling back to another parameter. Callers must be ready for null even with a factory in
    // place.
    record.typeID = 16;
    EXPECT_EQ(Parameter::CreateFromLibraryParameter(record), nullptr);
}

}  // namespace
