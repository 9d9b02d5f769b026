// Walking the library's parts: forward and backward, through a filter on the name, the type and the
// filter's own test, with the part count asked once when the filter may keep it, and with or without
// writing each part back.
#include "tests/library/LibraryTesting.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/ParametricSource.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Library.h"
#include "host/acapi/Library.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace librarywalktest {

using morvaine::ComponentSource;
using morvaine::ComponentVuve;
using morvaine::Library;
using sim::Family;

// Refuses the parts whose names end in "2".
class NotTwo : public Library::Filter {
public:
    using Filter::Filter;
    // Steps iterators over the library and checks the names they visit, the host calls they make
    // and the parts they save. A walk has GetNextSource find the next part that passes its
    // filter's name pattern, type and Accept test. The filter is often a temporary that is gone
    // before the walk is, so a derived filter must override Clone for a copy to keep its own
    // Accept. With write-back on, it is the ++ past a part that saves it, so a change has to be
    // made before that step.
    NotTwo* Clone() const override { return new NotTwo(*this); }
    bool Accept(ComponentSource& source) const override
    {
        const morvaine::String name = source.GetName();
        // The empty name is tested first because it has no last character to read; it is accepted,
        // while "Chair 2" is refused.
        return name.IsEmpty() || *name.At(name.GetLength() - 1) != '2';
    }
};

class LibraryWalks : public librarytest::LibraryFixture {
protected:
    // Parts named "<name> 1" to "<name> <count>" of the type.
    void AddParts(int32_t type, const std::string& name, int count)
    {
        // Numbering starts at 1, and a count of 0 adds nothing, which the reverse walk uses for
        // its empty case.
        for (int i = 1; i <= count; ++i)
            host_.Library().AddPart(librarytest::MakePart(type, name + " " + std::to_string(i)));
    }

    // One template serves both directions, since ++ moves either kind of iterator onward. It takes
    // the iterator by value, so the walk is used up here.
    template <typename Iterator>
    static std::vector<std::string> Names(Iterator part)
    {
        std::vector<std::string> names;
        for (; !part.IsEnd(); ++part)
            names.emplace_back(part->GetName().GetCString());
        return names;
    }

    size_t CountCalls() const { return host_.CountCalls(Family::LibPart, acapi::kGetLibPartCount); }
    size_t Writes() const
    {
        // Adds up three host calls that can store a part, so a sum of 0 shows that none of them
        // was made.
        return host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection) +
               host_.CountCalls(Family::LibPart, acapi::kCreateLibPart) +
               host_.CountCalls(Family::LibPart, acapi::kSaveLibPart);
    }
};

TEST_F(LibraryWalks, AForwardWalkTakesThePartsTheFilterTakes)
{
    AddParts(4, "Chair", 3);
    AddParts(10, "Chair Macro", 1);
    AddParts(4, "Table", 2);
    struct Case {
        const char* name;
        Library::Filter* filter;
        std::vector<std::string> expected;
    };
    Library::Filter every;
    Library::Filter chairs("Chair*");
    Library::Filter objects("", 4);
    Library::Filter macros("Chair*", 10);
    // "Table 1" and "Chair Macro 1" would both pass Accept, so their absence below shows that the
    // pattern and the type still apply beside it.
    NotTwo notTwo("Chair*", 4);
    const Case cases[] = {
        {"every part", &every, {"Chair 1", "Chair 2", "Chair 3", "Chair Macro 1", "Table 1", "Table 2"}},
        {"by name", &chairs, {"Chair 1", "Chair 2", "Chair 3", "Chair Macro 1"}},
        {"by type", &objects, {"Chair 1", "Chair 2", "Chair 3", "Table 1", "Table 2"}},
        {"by name and type", &macros, {"Chair Macro 1"}},
        {"by the filter's own test", &notTwo, {"Chair 1", "Chair 3"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Names(TheLibrary().begin(*row.filter, false)), row.expected);
    }
    EXPECT_EQ(Names(TheLibrary().begin(Library::Filter("Sofa*"), false)), std::vector<std::string>{});
    EXPECT_EQ(Writes(), 0u);
}

// Names are compared as the system code page writes them: a character of two bytes, or of two UTF-16
// units (which the Western page writes as one "?"), is one character of the pattern's start.
TEST_F(LibraryWalks, ANameFilterComparesNamesAsTheSystemPageWritesThem)
{
    for (const char* name : {"日本 Chair", "日 Table", "😀 Lamp", "? Lamp", "?? Lamp"})
        host_.Library().AddPart(librarytest::MakePart(4, name));
    struct Case {
        const char* name;
        GSCharCode page;
        const char16_t* pattern;
        std::vector<const char16_t*> expected;
    };
    const Case cases[] = {
        {"two-byte characters", GS::kCharCodeJapanese, u"日本*", {u"日本 Chair"}},
        {"one two-byte character", GS::kCharCodeJapanese, u"日 *", {u"日 Table"}},
        {"a surrogate pair", GS::kCharCodeWestern, u"? L*", {u"😀 Lamp", u"? Lamp"}},
        {"a surrogate pair, no wildcard", GS::kCharCodeWestern, u"? Lamp", {u"😀 Lamp", u"? Lamp"}},
    };
    // The code page is shared by the whole process. An ASSERT that fails leaves the test early,
    // and the scope exit still puts the Western page back for the tests after it.
    const auto restore = morvaine::MakeScopeExit([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(standin::SetSystemCodePage(row.page));
        std::vector<std::string> expected;
        for (const char16_t* name : row.expected)
            expected.emplace_back(morvaine::String(GS::UniString(name)).GetCString());
        EXPECT_EQ(Names(TheLibrary().begin(Library::Filter(morvaine::String(GS::UniString(row.pattern))), false)),
                  expected);
    }
}

TEST_F(LibraryWalks, AWalkWithTheCachedCountAsksForTheCountOnce)
{
    AddParts(4, "Chair", 5);
    size_t before = CountCalls();
    // The third argument lets the filter keep the part count, so five parts cost a single count
    // call.
    EXPECT_EQ(Names(TheLibrary().begin(Library::Filter("Chair*", 0, true), false)).size(), 5u);
    EXPECT_EQ(CountCalls() - before, 1u);

    // Without the flag every step asks again: five parts and the step past the last.
    before = CountCalls();
    EXPECT_EQ(Names(TheLibrary().begin(Library::Filter("Chair*", 0, false), false)).size(), 5u);
    EXPECT_EQ(CountCalls() - before, 6u);

    // The filter keeps the count of the forward step; a backward step keeps none.
    Library::Filter filter("", 0, true);
    // A forward step from index 0 gives the first part. The link's type 1 does not limit it, as
    // the parts here are all of type 4.
    ASSERT_NE(TheLibrary().GetNextSource(ComponentVuve(0, 1, &TheLibrary()), true, filter), nullptr);
    EXPECT_EQ(filter.GetCachedCount(), 5);
    // The same filter is used for a step back from index 3, which turns its kept count from 5 to
    // 0.
    ASSERT_NE(TheLibrary().GetNextSource(ComponentVuve(3, 4, &TheLibrary()), false, filter), nullptr);
    EXPECT_EQ(filter.GetCachedCount(), 0);
}

TEST_F(LibraryWalks, AReverseWalkVisitsEveryPartFromTheLastAndSavesNothing)
{
    struct Case {
        int parts;
        std::vector<std::string> expected;
    };
    for (const Case& row : {Case{1, {"Chair 1"}}, Case{3, {"Chair 3", "Chair 2", "Chair 1"}}, Case{0, {}}}) {
        SCOPED_TRACE(row.parts);
        // Clearing restarts the indexes, so each row walks only its own parts.
        host_.Library().Clear();
        AddParts(4, "Chair", row.parts);
        Library::reverse_iterator walk = TheLibrary().rbegin(Library::Filter());
        EXPECT_FALSE(walk.GetWriteBack());
        EXPECT_EQ(Names(std::move(walk)), row.expected);
        EXPECT_EQ(Writes(), 0u);
    }
    // A backward step from the first index ends at once.
    const size_t reads = host_.CountCalls(Family::LibPart, acapi::kGetLibPart);
    Library::Filter filter;
    // Before index 1 there is no part, so null comes back without a read from the host.
    EXPECT_EQ(TheLibrary().GetNextSource(ComponentVuve(1, 4, &TheLibrary()), false, filter), nullptr);
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPart), reads);
}

TEST_F(LibraryWalks, AWalkThatWritesBackSavesEachParametricPartItStepsPast)
{
    sim::LibraryPart chair = librarytest::MakePart(4, "Chair");
    chair.SetText(acapi::kSectMasterScript, "! chair");
    host_.Library().AddPart(chair);
    sim::LibraryPart macro = librarytest::MakePart(10, "Macro");
    host_.Library().AddPart(macro);

    // The walk starts at the last part, so the macro (2) comes before the chair (1).
    Library::reverse_iterator walk = TheLibrary().rbegin(Library::Filter(), true);
    ASSERT_FALSE(walk.IsEnd());
    EXPECT_EQ(walk->GetName(), "Macro");
    ++walk;  // a macro part has nothing to save
    EXPECT_EQ(Writes(), 0u);
    ASSERT_FALSE(walk.IsEnd());
    // This changes only the source held by the walk; the host's part gets the new script with the
    // ++ below, which saves one section.
    dynamic_cast<morvaine::ParametricSource&>(*walk).SetMasterScript("! changed");
    ++walk;
    EXPECT_TRUE(walk.IsEnd());
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), 1u);
    EXPECT_EQ(host_.Library().GetPart(1)->FindSection(acapi::kSectMasterScript)->text, "! changed");

    Library::iterator forward = TheLibrary().begin(Library::Filter("Chair"), true);
    EXPECT_TRUE(forward.GetWriteBack());
    // Turning write-back off before the step leaves the update count at the 1 from the walk above.
    forward.SetWriteBack(false);
    ++forward;
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), 1u);
}

}  // namespace librarywalktest
