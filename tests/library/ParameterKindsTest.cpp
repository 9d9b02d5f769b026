// The library-part parameter kinds: the 16-bit and boolean forms, the kinds' texts, settings and records,
// and the factory through which a host parameter handle becomes a parameter list and back.
#include "tests/library/LibraryTesting.h"
#include "framework/library/AngleParameter.h"
#include "framework/library/BooleanParameter.h"
#include "framework/library/ColourParameter.h"
#include "framework/library/FillParameter.h"
#include "framework/library/IntegerParameter.h"
#include "framework/library/IntensityParameter.h"
#include "framework/library/LengthParameter.h"
#include "framework/library/LineStyleParameter.h"
#include "framework/library/MaterialParameter.h"
#include "framework/library/PenParameter.h"
#include "framework/library/SeparatorParameter.h"
#include "framework/library/SwitchParameter.h"
#include "framework/library/TitleParameter.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/ParameterList.h"
#include "framework/runtime/RealParameter.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/RealSetting.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/MemoryControl.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Parameters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using morvaine::BooleanParameter;
using morvaine::IntegerParameter;
using morvaine::Parameter;
using morvaine::RealParameter;
using morvaine::String;

// Checks how values cross between the host's forms and the cells of library-part parameters. A
// value comes in through a library record, a command record, a setting or a text, is converted to
// the form its parameter's kind holds, and goes out through the matching writer. The helpers below
// build the records; the handle of an array record belongs to the test that asked for it, which
// kills it once the parameters have read it. The last test takes one record of each type code from
// 1 to 15 through a whole list and back, and compares the count of live memory blocks before and
// after.
class ParameterKinds : public librarytest::LibraryFixture {};

// Unequal to every number, itself and 0.0 included, so results made from it are compared with what
// it becomes and never with the NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 16-bit array of rows x columns holding the values row by row.
IntegerParameter Integers(uint64_t rows, uint64_t columns, std::vector<int16_t> values)
{
    IntegerParameter parameter("i", "", 0, 0, rows, columns, true);
    for (size_t i = 0; i < values.size(); ++i)
        parameter.SetValue(values[i], i / columns, i % columns);
    return parameter;
}

// A library-part record of one value.
API_AddParType ScalarRecord(int32_t type, double value)
{
    // Zeroing the record leaves its name, description, index and flags empty for tests that don't
    // set them.
    API_AddParType record{};
    record.typeID = type;
    record.typeMod = acapi::kParameterSingle;
    record.dim1 = 1;
    record.dim2 = 1;
    // The number travels as a real whatever the type code, so integers and booleans are given as
    // reals too.
    record.value.real = value;
    return record;
}

// A library-part record of an array whose handle holds the reals.
API_AddParType ArrayRecord(int32_t type, int32_t rows, int32_t columns, const std::vector<double>& reals)
{
    API_AddParType record{};
    record.typeID = type;
    record.typeMod = acapi::kParameterArray;
    record.dim1 = rows;
    record.dim2 = columns;
    // The handle is sized by the reals given and not by rows times columns, which lets a test make
    // a handle shorter than its dimensions claim.
    record.value.array = morvaine::AllocateHandle(static_cast<GSSize>(reals.size() * sizeof(double)));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!reals.empty())
        std::memcpy(*record.value.array, reals.data(), reals.size() * sizeof(double));
    return record;
}

// A library-part record of an array whose handle holds the texts, each closed by a zero unit.
API_AddParType TextArrayRecord(int32_t rows, int32_t columns, const std::vector<std::u16string>& texts)
{
    std::vector<GS::UniChar> units;
    for (const std::u16string& text : texts) {
        units.insert(units.end(), text.begin(), text.end());
        // The zero is what separates the texts, so an empty text still takes one unit: Oak, an
        // empty text and Pine fill 4 + 1 + 5 = 10 units.
        units.push_back(0);
    }
    API_AddParType record{};
    record.typeID = 12;
    record.typeMod = acapi::kParameterArray;
    record.dim1 = rows;
    record.dim2 = columns;
    record.value.array = morvaine::AllocateHandle(static_cast<GSSize>(units.size() * sizeof(GS::UniChar)));
    // Each text adds at least its closing zero, so a single text, even an empty one, gives the
    // copy something to read.
    std::memcpy(*record.value.array, units.data(), units.size() * sizeof(GS::UniChar));
    return record;
}

// Both number fields are filled whatever the type, so a test can put a value in one and see from
// the result that the type chose the field.
API_MDCLParameter CommandRecord(int32_t type, int32_t integer, double real)
{
    API_MDCLParameter record{};
    record.type = type;
    record.int_par = integer;
    record.float_par = real;
    return record;
}

// Each case builds its own parameters and shares nothing with the others, so cases can be added,
// removed or reordered freely.
TEST_F(ParameterKinds, TheEdgeCasesOfCellsShapesTextsAndRecords)
{
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an integer text keeps its low 16 bits",
         [] {
             IntegerParameter parameter("i", "", 0, 0, 1, 1, false);
             parameter.SetValueText("70000", 0, 0);
             // 70000 - 65536 = 4464. The negative text mirrors it, -70000 + 65536 = -4464, and a
             // text without a number gives 0.
             EXPECT_EQ(parameter.GetValue(0, 0), 4464);
             parameter.SetValueText("-70000", 0, 0);
             EXPECT_EQ(parameter.GetValue(0, 0), -4464);
             parameter.SetValueText("abc", 0, 0);
             EXPECT_EQ(parameter.GetValue(0, 0), 0);
         }},
        {"widening an array appends zeros to every row",
         [] {
             IntegerParameter numbers = Integers(2, 2, {1, 2, 3, 4});
             EXPECT_TRUE(numbers.SetColumns(3));
             // Row 1 used to start at flat index 2 and now starts at 3, so the cells have to move;
             // resizing the flat vector alone would give 1, 2, 3, 4, 0, 0.
             EXPECT_EQ(numbers.GetValues(), (std::vector<int16_t>{1, 2, 0, 3, 4, 0}));
             BooleanParameter bits("b", "", true, 0, 2, 2, true);
             EXPECT_TRUE(bits.SetColumns(3));
             // The added cells are false although the parameter was made with true: the starting
             // value fills only the first cells.
             EXPECT_EQ(bits.GetValues(), (std::vector<bool>{true, true, false, true, true, false}));
             // Narrowing drops the cells past the new width from each row, leaving the first cell
             // of both.
             EXPECT_TRUE(bits.SetColumns(1));
             EXPECT_EQ(bits.GetValues(), (std::vector<bool>{true, true}));
         }},
        {"change records count array subscripts from 1",
         [] {
             IntegerParameter array = Integers(3, 1, {1, 2, 3});
             API_ChangeParamType record;
             // The arguments count from 0 and the record from 1: row 2, column 0 becomes
             // subscripts 3 and 1.
             ASSERT_TRUE(array.FillChangeRecord(record, 2, 0));
             EXPECT_EQ(record.ind1, 3);
             EXPECT_EQ(record.ind2, 1);
             EXPECT_EQ(record.realValue, 3.0);
             BooleanParameter scalar("b", "", true, 0, 1, 1, false);
             // The record still holds subscripts 3 and 1 from the array, so the zeros expected
             // next show that a scalar writes them itself.
             ASSERT_TRUE(scalar.FillChangeRecord(record, 0, 0));
             EXPECT_EQ(record.ind1, 0);
             EXPECT_EQ(record.ind2, 0);
             EXPECT_EQ(record.realValue, 1.0);
             // A cell outside the parameter throws and is not clamped to the nearest one.
             EXPECT_THROW(scalar.FillChangeRecord(record, 2, 0), std::out_of_range);
         }},
        {"a real goes to an integer command value toward zero",
         [] {
             // The negative value tells cutting from flooring, which would give -3.
             for (auto [real, integer] : {std::pair{2.9, 2}, std::pair{-2.9, -2}}) {
                 morvaine::LengthParameter length("l", "", real, 0, 1, 1, false);
                 API_MDCLParameter record = CommandRecord(acapi::kParameterInteger, 0, 0.0);
                 // The type already in the record is the request: it tells the parameter which
                 // field to fill.
                 ASSERT_TRUE(length.WriteCommandValue(record));
                 EXPECT_EQ(record.int_par, integer);
             }
         }},
        {"a scalar's library record is one row of one column",
         [] {
             BooleanParameter scalar("b", "", true, 0, 1, 1, false);
             API_AddParType record;
             ASSERT_TRUE(scalar.FillLibraryParameter(record));
             EXPECT_EQ(record.typeID, 13);
             EXPECT_EQ(record.typeMod, acapi::kParameterSingle);
             EXPECT_EQ(record.dim1, 1);
             EXPECT_EQ(record.dim2, 1);
             EXPECT_EQ(record.value.real, 1.0);
         }},
        {"only the text 0 sets a boolean false",
         [] {
             morvaine::SwitchParameter parameter("s", "", false, 0, 1, 1, false);
             // The word false is not the text 0, so it switches the parameter on.
             parameter.SetValueText("false", 0, 0);
             EXPECT_TRUE(parameter.GetValue(0, 0));
             EXPECT_EQ(parameter.GetValueText(0, 0), "1");
             parameter.SetValueText("0", 0, 0);
             EXPECT_FALSE(parameter.GetValue(0, 0));
         }},
        {"a real that is no number leaves the value when given by reference",
         [] {
             morvaine::AngleParameter angle("a", "", 45.0, 0, 1, 1, false);
             // Neither a NaN nor an infinity is stored, so the angle keeps the 45.0 it was made
             // with.
             angle.StoreValue(kNaN, 0, 0);
             angle.StoreValue(std::numeric_limits<double>::infinity(), 0, 0);
             EXPECT_EQ(angle.GetValue(0, 0), 45.0);
         }},
        {"a description is written as its first 127 characters",
         [] {
             morvaine::PenParameter pen("pen", String(std::string(200, 'd').c_str()), 3, 0, 1, 1, false);
             API_AddParType record;
             ASSERT_TRUE(pen.FillLibraryParameter(record));
             // The length is counted up to the first zero, so 127 also shows that a closing zero
             // follows the kept characters.
             EXPECT_EQ(std::char_traits<GS::UniChar>::length(record.uDescname), 127u);
         }},
        {"a type the table does not know gives no parameter",
         [] {
             // The known codes run from 1 to 15; 0 and 16 are their nearest neighbours on either
             // side.
             for (int32_t type : {0, 16, -1}) {
                 SCOPED_TRACE(type);
                 EXPECT_EQ(Parameter::CreateFromLibraryParameter(ScalarRecord(type, 1.0)), nullptr);
             }
         }},
        {"an array of no rows and three columns reads three values",
         [] {
             // A row count of 0 is taken as 1, so the record reads as 1 x 3 and not as an empty
             // array.
             API_AddParType record = ArrayRecord(1, 0, 3, {5.0, 6.0, 7.0});
             std::unique_ptr<Parameter> parameter = Parameter::CreateFromLibraryParameter(record);
             // The factory returns the base type, so the cast both checks the kind it chose and
             // gives access to the 16-bit values.
             auto* integers = dynamic_cast<IntegerParameter*>(parameter.get());
             ASSERT_NE(integers, nullptr);
             EXPECT_EQ(integers->GetValues(), (std::vector<int16_t>{5, 6, 7}));
             EXPECT_EQ(integers->GetRows(), 1u);
             morvaine::KillHandle(&record.value.array);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT inside a check returns from that lambda only, so the remaining cases
        // still run.
        c.check();
    }
}

// A real made a 16-bit integer is cut toward zero within the 32-bit range (a NaN as 0), and then keeps
// its low 16 bits, by every road a real comes in: a library record, a command record and a setting.
TEST_F(ParameterKinds, ARealOutsideTheSixteenBitRangeKeepsItsLowBits)
{
    struct Case {
        const char* name;
        double real;
        int16_t expected;
    };
    // The cut comes first and the low bits second. 32768 has only bit 15 set, which reads as
    // -32768. 1e12 stops at 2147483647, whose low 16 bits are all ones and read as -1; -1e12 stops
    // at -2147483648, whose low 16 bits are all zero.
    const Case cases[] = {
        {"in range", -32768.5, -32768},
        {"the top of the range", 32767.9, 32767},
        {"just above", 32768.0, -32768},
        {"70000.7", 70000.7, 4464},
        {"-70000.9", -70000.9, -4464},
        {"beyond 32 bits", 1e12, -1},
        {"below 32 bits", -1e12, 0},
        {"infinity", std::numeric_limits<double>::infinity(), -1},
        {"not a number", kNaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntegerParameter library(ScalarRecord(1, c.real));
        EXPECT_EQ(library.GetValue(0, 0), c.expected);

        // An array of no rows starts without values, so the value appended is the one the last
        // cell shows. The kind differs from road to road to show that the 16-bit kinds convert
        // alike.
        morvaine::ColourParameter command("c", "", 0, 0, 0, 1, true);
        ASSERT_TRUE(command.AppendValue(CommandRecord(acapi::kParameterReal, 0, c.real)));
        EXPECT_EQ(command.GetValues().back(), c.expected);

        morvaine::FillParameter setting("f", "", 0, 0, 1, 1, false);
        setting.SetSetting(morvaine::RealSetting(c.real), 0, 0);
        EXPECT_EQ(setting.GetValue(0, 0), c.expected);
    }

    // Integers keep their low 16 bits; a setting reads the value widened with its sign.
    morvaine::MaterialParameter material("m", "", 0, 0, 0, 1, true);
    ASSERT_TRUE(material.AppendValue(CommandRecord(acapi::kParameterInteger, 70000, 0.0)));
    EXPECT_EQ(material.GetValues().back(), 4464);
    // Cell 0, 0 exists since the append above, so the setting overwrites the 4464 there.
    material.SetSetting(morvaine::Int32Setting(-70000), 0, 0);
    EXPECT_EQ(material.GetValue(0, 0), -4464);
    // Widening without the sign would give 65536 - 4464 = 61072.
    int32_t widened = 0;
    material.GetSetting(0, 0)->GetInt32(widened);
    EXPECT_EQ(widened, -4464);
    // A text record is refused although both its number fields hold 1, because the type decides.
    EXPECT_FALSE(material.AppendValue(CommandRecord(acapi::kParameterText, 1, 1.0)));
}

TEST_F(ParameterKinds, BooleansAreEveryRealButZero)
{
    // A NaN is not 0.0, so it reads as true.
    API_AddParType record = ArrayRecord(13, 2, 2, {0.0, 1.0, kNaN, -0.0});
    BooleanParameter bits(record);
    EXPECT_EQ(bits.GetValues(), (std::vector<bool>{false, true, true, false}));
    // A single value follows the same rule as the array cells.
    EXPECT_TRUE(BooleanParameter(ScalarRecord(13, kNaN)).GetValue(0, 0));
    EXPECT_FALSE(BooleanParameter(ScalarRecord(13, 0.0)).GetValue(0, 0));
    morvaine::KillHandle(&record.value.array);

    // They go out as 1.0 and 0.0, as 1 and 0.
    API_AddParType written;
    ASSERT_TRUE(bits.FillLibraryParameter(written));
    // The boolean cells go out as full reals, so four cells need four doubles. The third came in
    // as a NaN and leaves as 1.0, since only its truth was kept.
    ASSERT_EQ(morvaine::GetHandleSize(written.value.array), static_cast<GSSize>(4 * sizeof(double)));
    const auto* reals = reinterpret_cast<const double*>(*written.value.array);
    EXPECT_EQ(std::vector<double>(reals, reals + 4), (std::vector<double>{0.0, 1.0, 1.0, 0.0}));
    // The handle written into the record belongs to the caller, and goes only after its reals have
    // been copied out above.
    morvaine::KillHandle(&written.value.array);
    API_MDCLParameter command = CommandRecord(acapi::kParameterReal, 0, 0.0);
    // The first cell was read as false, so it is set before the two writes that expect 1.
    bits.SetValue(true, 0, 0);
    ASSERT_TRUE(bits.WriteCommandValue(command));
    EXPECT_EQ(command.float_par, 1.0);
    // The same record is asked for again as an integer, so the answer now lands in the other
    // field.
    command.type = acapi::kParameterInteger;
    ASSERT_TRUE(bits.WriteCommandValue(command));
    EXPECT_EQ(command.int_par, 1);

    // Settings and command values: anything but zero is true.
    BooleanParameter grown("g", "", false, 0, 1, 1, true);
    // Setting a cell outside the 1 x 1 array grows it to 2 x 2, and the cells in between become
    // false.
    grown.SetSetting(morvaine::Int32Setting(2), 1, 1);
    EXPECT_EQ(grown.GetValues(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(grown.AppendValue(CommandRecord(acapi::kParameterInteger, -5, 0.0)));
    // The result says that the value was accepted and not what it was: the zero is appended as
    // false and the call still returns true.
    EXPECT_TRUE(grown.AppendValue(CommandRecord(acapi::kParameterReal, 0, 0.0)));
    EXPECT_EQ(grown.GetValues(), (std::vector<bool>{false, false, false, true, true, false}));
    std::unique_ptr<morvaine::Setting> setting = grown.GetSetting(1, 1);
    ASSERT_NE(dynamic_cast<morvaine::BooleanSetting*>(setting.get()), nullptr);
    // Starting from false, the true expected below can only have come from the setting.
    bool value = false;
    setting->GetBool(value);
    EXPECT_TRUE(value);
}

// A handle shorter than its record's dimensions gives the values it holds and zero values for the rest,
// in the 16-bit and boolean forms as in the others.
TEST_F(ParameterKinds, AShortHandleIsReadOnlyAsFarAsItGoes)
{
    // The dimensions ask for six cells and the handle holds three reals, so the last three cells
    // have nothing to be read from.
    API_AddParType record = ArrayRecord(1, 3, 2, {1.0, 2.0, 3.0});
    IntegerParameter integers(record);
    EXPECT_EQ(integers.GetValues(), (std::vector<int16_t>{1, 2, 3, 0, 0, 0}));
    // Only the type code changes; the same handle is read a second time, so reading must neither
    // use it up nor alter it.
    record.typeID = 13;
    BooleanParameter bits(record);
    EXPECT_EQ(bits.GetValues(), (std::vector<bool>{true, true, true, false, false, false}));
    morvaine::KillHandle(&record.value.array);

    // An array record without its handle reads nothing.
    IntegerParameter none(record);
    // The record still says 3 x 2, yet the result is empty and not six zeros: a missing handle is
    // treated differently from a short one.
    EXPECT_TRUE(none.GetValues().empty());
}

TEST_F(ParameterKinds, TitlesAndSeparatorsHoldNoValues)
{
    morvaine::TitleParameter title("Sizes", "The sizes", 1);
    morvaine::SeparatorParameter separator("", "", 0);
    // Going through base pointers checks the two kinds by the calls a list of mixed parameters
    // would make.
    for (Parameter* parameter : std::initializer_list<Parameter*>{&title, &separator}) {
        SCOPED_TRACE(parameter->GetType());
        // They report the integer kind although they hold nothing, so the value kind alone does
        // not tell whether a setting can be had.
        EXPECT_EQ(parameter->GetValueKind(), Parameter::kIntegerValue);
        EXPECT_EQ(parameter->GetSetting(0, 0), nullptr);
        EXPECT_EQ(parameter->GetValueText(0, 0), "");
        // Setting a text must be harmless on a parameter without values, as code that walks a
        // whole list may do it.
        parameter->SetValueText("x", 0, 0);
        EXPECT_FALSE(parameter->SetRows(2));
        EXPECT_FALSE(parameter->SetColumns(2));
        EXPECT_FALSE(parameter->AddRows(1));
        EXPECT_EQ(parameter->GetRows(), 1u);
        EXPECT_EQ(parameter->GetColumns(), 1u);
        // Clone hands over a bare pointer that the caller owns.
        std::unique_ptr<Parameter> clone(parameter->Clone());
        // Dereferencing gives the type of the object itself, so a clone made as a plain base or as
        // the other kind would fail.
        EXPECT_EQ(typeid(*clone), typeid(*parameter));
        EXPECT_EQ(clone->GetName(), parameter->GetName());
    }
    // Equal to any parameter of their type code, whatever its name; never to another type.
    morvaine::TitleParameter other("Other", "", 0);
    EXPECT_TRUE(title.IsEqual(other));
    EXPECT_TRUE(title.CopyValuesFrom(other, false, false));
    EXPECT_FALSE(title.IsEqual(separator));
    EXPECT_FALSE(separator.CopyValuesFrom(title, true, true));
    // Both report the integer value kind, so it is the type code that keeps them apart.
    EXPECT_FALSE(title.IsEqual(Integers(1, 1, {0})));

    // Resetting a title empties its texts; a separator keeps them.
    morvaine::SeparatorParameter named("line", "a line", 0);
    title.ResetValues();
    named.ResetValues();
    EXPECT_EQ(title.GetName(), "");
    EXPECT_EQ(title.GetDescription(), "");
    EXPECT_EQ(named.GetName(), "line");
}

// One record of every type: the handle reads into a list of the kinds of the table and writes back the
// same records, values included.
TEST_F(ParameterKinds, AHandleOfEveryTypeReadsAsItsKindsAndWritesBackTheSameRecords)
{
    struct Row {
        const std::type_info& kind;
        // The codes are 1 for text, 2 for integers, booleans and the kinds without values, and 3
        // for reals.
        int32_t valueKind;
        const std::type_info* setting;  // null: none
        API_AddParType record;
    };
    const std::type_info& integerSetting = typeid(morvaine::Int32Setting);
    const std::type_info& realSetting = typeid(morvaine::RealSetting);
    const std::type_info& booleanSetting = typeid(morvaine::BooleanSetting);
    // Counted before the rows allocate their array handles, so those must be gone as well when the
    // count is compared at the end.
    const int64_t blocks = standin::LiveMemoryBlocks();
    // The rows stand in the order of their type codes. The integer kinds get whole numbers within
    // 16 bits, as a fraction or a larger value would be cut on reading and could not come back the
    // same.
    std::vector<Row> rows = {
        {typeid(IntegerParameter), 2, &integerSetting, ScalarRecord(1, -7.0)},
        {typeid(morvaine::LengthParameter), 3, &realSetting, ArrayRecord(2, 2, 1, {1.5, -2.25})},
        {typeid(morvaine::AngleParameter), 3, &realSetting, ScalarRecord(3, 90.0)},
        {typeid(RealParameter), 3, &realSetting, ArrayRecord(4, 1, 3, {0.1, 0.2, 0.3})},
        {typeid(morvaine::SwitchParameter), 2, &booleanSetting, ScalarRecord(5, 1.0)},
        {typeid(morvaine::ColourParameter), 2, &integerSetting, ScalarRecord(6, 255.0)},
        {typeid(morvaine::IntensityParameter), 3, &realSetting, ScalarRecord(7, 0.5)},
        {typeid(morvaine::LineStyleParameter), 2, &integerSetting, ArrayRecord(8, 2, 2, {1.0, 2.0, 3.0, 4.0})},
        {typeid(morvaine::MaterialParameter), 2, &integerSetting, ScalarRecord(9, 12.0)},
        {typeid(morvaine::FillParameter), 2, &integerSetting, ScalarRecord(10, 3.0)},
        {typeid(morvaine::PenParameter), 2, &integerSetting, ArrayRecord(11, 1, 2, {-1.0, 32767.0})},
        {typeid(morvaine::StringParameter), 1, &typeid(morvaine::StringSetting),
         TextArrayRecord(1, 3, {u"Oak", u"", u"Pine"})},
        {typeid(BooleanParameter), 2, &booleanSetting, ArrayRecord(13, 3, 1, {1.0, 0.0, 1.0})},
        {typeid(morvaine::SeparatorParameter), 2, nullptr, ScalarRecord(14, 0.0)},
        {typeid(morvaine::TitleParameter), 2, nullptr, ScalarRecord(15, 0.0)},
    };
    GSHandle handle = morvaine::AllocateHandle(static_cast<GSSize>(rows.size() * sizeof(API_AddParType)));
    for (size_t i = 0; i < rows.size(); ++i) {
        // A reference, because the name, index and flags set here are what the written records are
        // compared with later.
        API_AddParType& record = rows[i].record;
        record.index = static_cast<int16_t>(i + 1);
        // Each record gets flags of its own, 0x100 to 0x10E, so that a swapped or shared value
        // would show.
        record.flags = static_cast<uint16_t>(0x100 + i);
        std::snprintf(record.name, sizeof record.name, "p%zu", i + 1);
        const std::u16string description = u"Parameter " + std::u16string(1, static_cast<char16_t>(u'a' + i));
        // The added unit copies the closing zero along with the text.
        std::memcpy(record.uDescname, description.c_str(), (description.size() + 1) * sizeof(GS::UniChar));
        // The bytes are copied, array handles included, so the row and the host handle name the
        // same array block and it must be killed only once.
        std::memcpy(*handle + i * sizeof(API_AddParType), &record, sizeof record);
    }

    morvaine::ParameterList list;
    ASSERT_TRUE(list.ReadFromHostHandle(handle));
    ASSERT_EQ(list.GetCount(), rows.size());
    GSHandle back = nullptr;
    {
        // Writing from the copy shows that the clones carry the values and not just the types. The
        // inner block ends the copy's life before the memory blocks are counted.
        const morvaine::ParameterList copy(list);  // a copy clones every kind as itself
        ASSERT_TRUE(copy.WriteToHostHandle(&back));
        for (uint32_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            Parameter* parameter = list.GetAt(i);
            SCOPED_TRACE(row.kind.name());
            EXPECT_EQ(typeid(*parameter), row.kind);
            EXPECT_EQ(typeid(*copy.GetAt(i)), row.kind);
            EXPECT_EQ(parameter->GetType(), row.record.typeID);
            EXPECT_EQ(parameter->GetValueKind(), row.valueKind);
            std::unique_ptr<morvaine::Setting> setting = parameter->GetSetting(0, 0);
            // A missing setting has to be dealt with first, as there is no object whose type could
            // be asked.
            if (row.setting == nullptr)
                EXPECT_EQ(setting, nullptr);
            else
                EXPECT_EQ(typeid(*setting), *row.setting);
        }
    }
    ASSERT_NE(back, nullptr);
    // Equal sizes mean equal record counts, which the loop below relies on when it reads as many
    // records from this handle as there are rows.
    ASSERT_EQ(morvaine::GetHandleSize(back), morvaine::GetHandleSize(handle));
    for (size_t i = 0; i < rows.size(); ++i) {
        API_AddParType written;
        std::memcpy(&written, *back + i * sizeof(API_AddParType), sizeof written);
        const API_AddParType& expected = rows[i].record;
        SCOPED_TRACE(rows[i].kind.name());
        EXPECT_EQ(written.typeID, expected.typeID);
        EXPECT_EQ(written.typeMod, expected.typeMod);
        EXPECT_EQ(written.index, expected.index);
        EXPECT_STREQ(written.name, expected.name);
        EXPECT_EQ(std::u16string(written.uDescname), std::u16string(expected.uDescname));
        EXPECT_EQ(written.dim1, expected.dim1);
        EXPECT_EQ(written.dim2, expected.dim2);
        EXPECT_EQ(written.flags, expected.flags);
        // Only an array record keeps a handle in its value, so a single value must leave the loop
        // before the handle calls below.
        if (expected.typeMod == acapi::kParameterSingle) {
            EXPECT_EQ(written.value.real, expected.value.real);
            continue;
        }
        const GSSize size = morvaine::GetHandleSize(expected.value.array);
        // The sizes have to agree before the bytes are compared, or the comparison could run past
        // the shorter block. For texts this covers the closing zeros and the empty text too.
        ASSERT_EQ(morvaine::GetHandleSize(written.value.array), size);
        EXPECT_EQ(std::memcmp(*written.value.array, *expected.value.array, static_cast<size_t>(size)), 0);
        // Each record has an array block of its own on either side. They go before the outer
        // handles, since killing an outer handle does not release the blocks its records name.
        morvaine::KillHandle(&written.value.array);
        morvaine::KillHandle(&rows[i].record.value.array);
    }
    morvaine::KillHandle(&back);
    morvaine::KillHandle(&handle);
    // The list itself lives to the end of the test, so its parameters are removed before the count
    // is taken.
    list.RemoveAll();
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
}

}  // namespace
