// The simulated host's answers about an element beside its record: the name of its library part
// ('GULN'), a redraw ('RFSH') and its quantities, which the project file keeps.
#include "tests/support/HostFixture.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace elementqueries {
namespace {

// The redraw test looks for this number in the log as "(type 6)", so the two must change together.
constexpr int32_t kObjectType = 6;

// Puts elements straight into the simulated project through host_ and hands back only their Guids,
// which is how the API calls under test name an element. A test therefore reaches the API only
// with the query it checks.
class HostElementQueries : public testsupport::HostFixture {
protected:
    // A label of the class naming the part index; its Guid.
    API_Guid AddLabel(uint32_t labelClass, uint32_t partIndex)
    {
        // The kind stands in two places, the element's own type and the header of its record, and
        // both are set alike. The label's class and part index travel in the record alone.
        sim::Element element;
        element.type = acapi::kLabelElementType;
        API_Element record;
        record.header.typeID = acapi::kLabelElementType;
        record.label.labelClass = labelClass;
        record.label.symbol.partIndex = partIndex;
        element.SetRecord(record);
        return GuidOf(host_.Elements().Add(element));
    }
    // Sets the two quantities the tests ask for. The element gets no record, only a type and its
    // quantities, which is enough for the name, redraw and quantity queries here.
    API_Guid AddObject(double surface, double volume)
    {
        sim::Element element;
        element.type = kObjectType;
        API_ElementQuantity values;
        values.object.surface = surface;
        values.object.volume = volume;
        element.SetQuantities(values);
        return GuidOf(host_.Elements().Add(element));
    }
    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. A failed
    // Add is reported here and yields a default Guid, so the caller goes on without following a
    // null pointer.
    static API_Guid GuidOf(const sim::Element* element)
    {
        EXPECT_NE(element, nullptr);
        return element != nullptr ? element->GetHead().guid : API_Guid();
    }
};

TEST_F(HostElementQueries, ThePartNameIsThatOfThePartASymbolLabelNames)
{
    sim::LibraryPart part;
    part.type = acapi::kLibPartLabel;
    part.name = "Türschild";
    // The index comes from the library rather than being fixed here, so the labels below name this
    // very part.
    const int32_t index = host_.Library().AddPart(part);
    struct Row {
        const char* name;
        API_Guid guid;
        GSErrCode result;
    };
    // The elements are added while this table is built, so all of them are in the project before
    // the first query runs. Index 7 works as a missing part because only one part was added.
    const Row rows[] = {
        {"a symbol label", AddLabel(acapi::kLabelClassSymbol, static_cast<uint32_t>(index)), acapi::kNoError},
        {"a text label", AddLabel(acapi::kLabelClassText, static_cast<uint32_t>(index)), acapi::kErrBadParameter},
        {"a symbol label of a part the library lacks", AddLabel(acapi::kLabelClassSymbol, 7), acapi::kErrBadParameter},
        {"an element of a kind without parts", AddObject(1.0, 2.0), acapi::kErrBadParameter},
        {"an element the project lacks", sim::Guids::Nth(900), acapi::kErrBadParameter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The starting text shows whether a refused query wrote to the name: it must still be
        // there after each kErrBadParameter.
        GS::UniString name("untouched");
        EXPECT_EQ(ACAPI_Goodies(acapi::kGetElementLibPartName, const_cast<API_Guid*>(&row.guid), &name), row.result);
        // The char code matters for the "ü", which takes two bytes in UTF-8; the comparison would
        // fail if they were read as two characters.
        EXPECT_EQ(name, GS::UniString(row.result == acapi::kNoError ? "Türschild" : "untouched", GS::kCharCodeUTF8));
    }
}

TEST_F(HostElementQueries, ARedrawIsLoggedForAnElementOfTheProject)
{
    API_Elem_Head head{};
    head.guid = AddObject(0.0, 0.0);
    ASSERT_EQ(ACAPI_Database(acapi::kRedrawElement, &head), acapi::kNoError);
    // Looks at the last log entry, so it has to come before any further call that might log
    // something.
    EXPECT_NE(host_.GetLog().back().detail.find("(type 6)"), std::string::npos) << host_.GetLog().back().detail;
    head.guid = sim::Guids::Nth(900);
    EXPECT_EQ(ACAPI_Database(acapi::kRedrawElement, &head), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Database(acapi::kRedrawElement, nullptr), acapi::kErrBadParameter);
}

TEST_F(HostElementQueries, QuantitiesAnswerExactlyTheFieldsTheMaskAsksFor)
{
    // The surface and the volume differ, so an answer that mixed up the two fields would show.
    const API_Guid object = AddObject(2.5, 7.0);
    // An element of another type whose values hold something where the object's fields lie.
    sim::Element other;
    other.type = acapi::kLineType;
    API_ElementQuantity otherValues;
    otherValues.object.surface = 9.0;
    otherValues.object.volume = 9.0;
    other.SetQuantities(otherValues);
    const API_Guid line = GuidOf(host_.Elements().Add(other));
    API_QuantityPar params{};
    params.minOpeningSize = 1e-5;

    struct Row {
        const char* name;
        API_Guid guid;
        bool askSurface;
        bool askVolume;
        GSErrCode result;
        double surface;  // what the values hold afterwards; they start at -1
        double volume;
    };
    // An expected -1 means that the call left the field alone. The line's row succeeds with both
    // fields at -1: asking for a field its kind does not have is no error, and the 9.0 lying at
    // the same place must not leak out.
    const Row rows[] = {
        {"the volume alone", object, false, true, acapi::kNoError, -1.0, 7.0},
        {"both fields", object, true, true, acapi::kNoError, 2.5, 7.0},
        {"no field", object, false, false, acapi::kNoError, -1.0, -1.0},
        {"a field of another kind's member", line, true, true, acapi::kNoError, -1.0, -1.0},
        {"an element the project lacks", sim::Guids::Nth(900), true, true, acapi::kErrBadParameter, -1.0, -1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_ElementQuantity values;
        values.object.surface = -1.0;
        values.object.volume = -1.0;
        // Marks the last byte of the values, far from the fields asked for. An answer that copied
        // the whole block instead of single fields would overwrite it.
        values.bytes[API_ElementQuantity::kSize - 1] = 0x77;
        API_Quantities quantities{};
        quantities.elements = &values;
        // The mask has the layout of the values themselves. A field is asked for by putting
        // kQuantityAsked into the first byte of its place, so the double there is written as bytes
        // and not as a number.
        API_ElementQuantity mask;
        if (row.askSurface)
            reinterpret_cast<uint8_t*>(&mask.object.surface)[0] = acapi::kQuantityAsked;
        if (row.askVolume)
            reinterpret_cast<uint8_t*>(&mask.object.volume)[0] = acapi::kQuantityAsked;
        EXPECT_EQ(ACAPI_Element_GetQuantities(row.guid, &params, &quantities, &mask), row.result);
        EXPECT_EQ(values.object.surface, row.surface);
        EXPECT_EQ(values.object.volume, row.volume);
        EXPECT_EQ(values.bytes[API_ElementQuantity::kSize - 1], 0x77) << "bytes of no field asked for stay";
    }

    // A request without its records is refused.
    API_ElementQuantity values;
    // The braces leave quantities.elements null, which is what the first refusal rests on. Once it
    // is set, the next two calls each lack just one other record.
    API_Quantities quantities{};
    API_ElementQuantity mask;
    EXPECT_EQ(ACAPI_Element_GetQuantities(object, &params, &quantities, &mask), acapi::kErrBadParameter);
    quantities.elements = &values;
    EXPECT_EQ(ACAPI_Element_GetQuantities(object, nullptr, &quantities, &mask), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetQuantities(object, &params, &quantities, nullptr), acapi::kErrBadParameter);
}

TEST_F(HostElementQueries, TheProjectFileKeepsAnElementsQuantities)
{
    const API_Guid object = AddObject(2.5, 7.0);
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Quantities.pln"), acapi::kNoError);
    // Starting a new project between saving and opening means the element found afterwards has to
    // come from the file and not from memory.
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Quantities.pln"), acapi::kNoError);
    // The lookup uses the Guid from before the save, so the file must keep the element's identity
    // as well as its quantities.
    const sim::Element* read = host_.Elements().Find(object);
    ASSERT_NE(read, nullptr);
    API_ElementQuantity values;
    read->GetQuantities(values);
    EXPECT_EQ(values.object.surface, 2.5);
    EXPECT_EQ(values.object.volume, 7.0);
}

}  // namespace
}  // namespace elementqueries
