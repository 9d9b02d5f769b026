// The element creator registry: one entry per creator and kind however often it is registered, the
// creators of a type asked in the order registered whatever their variations, the overriding registry
// first, the framework's own section element, and nothing after the registries are released.
#include "framework/project/ElementCreators.h"

#include "tests/support/RecordElement.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace elementcreatorstest {

using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;

// An element that says which creator made it.
class Made : public testsupport::RecordElement {
public:
    // The creator's name is taken by value and moved into the member, so the element keeps it
    // after the creating call has returned.
    Made(const API_Element& record, const ElementVuve& link, std::string creator)
        : RecordElement(record, link), by(std::move(creator))
    {
    }
    // The copy constructor carries by and variationSeen along, so a clone still names the creator
    // of the element it was copied from.
    Element* Clone() const override { return new Made(*this); }

    std::string by;
    // Creator sets this after construction. It holds the link's variation, so a test can tell what
    // the link carried apart from what the record says.
    uint32_t variationSeen = 0;
};

// What the creators were asked, in order.
std::vector<std::string> gAsked;

// Each pair of arguments makes a function of its own with its own address. The registry is given
// plain function pointers, so two creators that behave alike, such as 'D' and 'E', still count as
// different ones.
template <char Name, bool Answers>
std::unique_ptr<Element> Creator(const API_Element& record, const ElementVuve& link)
{
    // The name is noted before the creator decides, so one that declines still shows up in gAsked.
    gAsked.push_back(std::string(1, Name));
    // Only type 15 is answered, even by an answering creator. Registered for type 16, kB is asked
    // and noted but returns null.
    if (!Answers || record.header.typeID != 15)
        return nullptr;
    auto made = std::make_unique<Made>(record, link, std::string(1, Name));
    made->variationSeen = link.GetVariation();
    return made;
}

constexpr auto kA = &Creator<'A', true>;
constexpr auto kB = &Creator<'B', true>;
constexpr auto kDeclines = &Creator<'D', false>;
constexpr auto kAlsoDeclines = &Creator<'E', false>;

API_Element Record(int32_t type, uint32_t variation = 0)
{
    API_Element record;
    record.header.typeID = type;
    record.header.variationID = variation;
    return record;
}

// A cast of a null pointer gives null, so "none" stands both for no element and for an element of
// another class. The name is returned as a copy because the element is destroyed on return.
std::string MadeBy(const API_Element& record)
{
    std::unique_ptr<Element> element = morvaine::CreateRegisteredElement(record, ElementVuve());
    auto* made = dynamic_cast<Made*>(element.get());
    return made != nullptr ? made->by : "none";
}

class ElementCreators : public ::testing::Test {
protected:
    // The registries and gAsked outlive a single test, so both are emptied first. Otherwise
    // entries from an earlier test would change the counts and the order seen here.
    void SetUp() override
    {
        morvaine::ReleaseElementCreators();
        gAsked.clear();
    }
    void TearDown() override { morvaine::ReleaseElementCreators(); }
};

TEST_F(ElementCreators, ACreatorRegisteredAgainUnderAnEqualOrAnyVariationIsKeptOnce)
{
    struct Case {
        const char* name;
        element_id first;
        element_id second;
        size_t asked;
    };
    // The last number is how many entries of type 15 should remain. (15, 5) and (15, 6) differ and
    // neither is 0, so both stay and 2 are asked. (16, 0) is registered too, but a type 15 record
    // does not reach it, which leaves 1.
    const Case cases[] = {
        {"(15, 0) twice", element_id(15, 0), element_id(15, 0), 1},
        {"(15, 5) then (15, 0)", element_id(15, 5), element_id(15, 0), 1},
        {"(15, 0) then (15, 5)", element_id(15, 0), element_id(15, 5), 1},
        {"(15, 5) twice", element_id(15, 5), element_id(15, 5), 1},
        {"(15, 5) then (15, 6)", element_id(15, 5), element_id(15, 6), 2},
        {"(15, 0) then (16, 0)", element_id(15, 0), element_id(16, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test and not for each row, so every case has to empty the
        // registries itself.
        morvaine::ReleaseElementCreators();
        morvaine::RegisterElementCreator(c.first, kDeclines, false);
        morvaine::RegisterElementCreator(c.second, kDeclines, false);
        gAsked.clear();
        // The creator declines on purpose: the search then goes on through all entries of the
        // type, and the length of gAsked equals their number. An answering creator would end the
        // search at the first.
        EXPECT_EQ(morvaine::CreateRegisteredElement(Record(15), ElementVuve()), nullptr);
        EXPECT_EQ(gAsked.size(), c.asked);
    }
}

TEST_F(ElementCreators, TheCreatorsOfATypeAreAskedInTheOrderRegisteredWhateverTheirVariations)
{
    // Variation 0 between two others: an order that took 0 for equal to every variation could not keep
    // these three apart.
    morvaine::RegisterElementCreator(element_id(15, 5), kDeclines, false);
    morvaine::RegisterElementCreator(element_id(15, 0), kAlsoDeclines, false);
    morvaine::RegisterElementCreator(element_id(15, 6), kA, false);
    morvaine::RegisterElementCreator(element_id(15, 0), kB, false);
    morvaine::RegisterElementCreator(element_id(16, 0), kB, false);
    // Variation 9 was never registered, yet the type alone is enough. D and E decline, A answers,
    // and so kB, registered fourth, is not asked.
    EXPECT_EQ(MadeBy(Record(15, 9)), "A");
    EXPECT_EQ(gAsked, (std::vector<std::string>{"D", "E", "A"})) << "every creator of the type, whatever the variation";
    gAsked.clear();
    EXPECT_EQ(MadeBy(Record(16)), "none");
    EXPECT_EQ(gAsked, (std::vector<std::string>{"B"}));
    gAsked.clear();
    EXPECT_EQ(MadeBy(Record(17)), "none");
    EXPECT_TRUE(gAsked.empty());
}

TEST_F(ElementCreators, AnOverridingCreatorThatAnswersWinsOverTheBuiltInOne)
{
    morvaine::RegisterElementCreator(element_id(15, 0), kA, false);
    EXPECT_EQ(MadeBy(Record(15)), "A");
    // The last argument true puts the creator into the overriding registry, while kA stays where
    // it is.
    morvaine::RegisterElementCreator(element_id(15, 0), kDeclines, true);
    EXPECT_EQ(MadeBy(Record(15)), "A") << "an overriding creator that declines leaves it to the built-in ones";
    morvaine::RegisterElementCreator(element_id(15, 0), kB, true);
    // The two lookups above have already noted names, so the list is emptied to leave only the
    // third. It then holds D and B: B answers before the built-in A is reached.
    gAsked.clear();
    EXPECT_EQ(MadeBy(Record(15)), "B");
    EXPECT_EQ(gAsked, (std::vector<std::string>{"D", "B"}));
}

TEST_F(ElementCreators, ASectionElementIsAProxyOfTheElementItStandsFor)
{
    ASSERT_EQ(morvaine::RegisterBuiltInElementCreators(), 0);
    API_Element record = Record(29);
    record.sectElem.parentType = 1;
    record.sectElem.parentGuid.data1 = 0x42;
    // This byte lies 4 bytes past the section element's part of the record. The proxy is expected
    // to show 0 there, which proves it did not take the record over whole.
    record.bytes[sizeof(API_SectionElemType) + 4] = 0x7F;
    std::unique_ptr<Element> element = morvaine::CreateRegisteredElement(record, ElementVuve());
    auto* proxy = dynamic_cast<morvaine::ProxyElem*>(element.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetSourceGuid(), morvaine::Guid(record.sectElem.parentGuid));
    EXPECT_EQ(proxy->GetHostRecord().sectElem.parentType, 1);
    EXPECT_EQ(proxy->GetHostRecord().bytes[sizeof(API_SectionElemType) + 4], 0) << "only the section element's part";
    // The mask starts at a value other than 0, so the 0 expected below must have been written by
    // the call.
    uint32_t mask = 7;
    EXPECT_EQ(proxy->CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0U);
    EXPECT_EQ(morvaine::CreateRegisteredElement(Record(15), ElementVuve()), nullptr) << "nothing else is built in";
}

TEST_F(ElementCreators, TheDrawingsWrapperTellsTheCreatorTheRecordsVariation)
{
    morvaine::RegisterElementCreator(element_id(15, 0), kA, false);
    // The link passed in is empty, so the 3 that the creator sees can only have been brought over
    // from the record by CreateElementObject.
    std::unique_ptr<Element> element = morvaine::Drawing::CreateElementObject(Record(15, 3), ElementVuve());
    auto* made = dynamic_cast<Made*>(element.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->variationSeen, 3U);
}

TEST_F(ElementCreators, AfterTheRegistriesAreReleasedNoRecordIsWrapped)
{
    morvaine::RegisterBuiltInElementCreators();
    morvaine::RegisterElementCreator(element_id(15, 0), kA, false);
    morvaine::RegisterElementCreator(element_id(15, 0), kB, true);
    morvaine::ReleaseElementCreators();
    // Type 29 covers the built-in entry, type 15 both kA and kB. The empty gAsked afterwards shows
    // that the creators were gone and did not merely decline.
    for (int32_t type : {15, 29})
        EXPECT_EQ(morvaine::CreateRegisteredElement(Record(type), ElementVuve()), nullptr) << type;
    EXPECT_TRUE(gAsked.empty());
    // A registration afterwards starts a registry again.
    morvaine::RegisterElementCreator(element_id(15, 0), kA, false);
    EXPECT_EQ(MadeBy(Record(15)), "A");
}

}  // namespace elementcreatorstest
