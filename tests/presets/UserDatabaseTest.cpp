// The user database's core: unique names, placeholders of missing records, the default record, merging
// records from another copy, copies that share records and copies that do not, and the order by name.
#include "tests/presets/PresetTesting.h"
#include "framework/presets/PresetDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using morvaine::DateTime;
using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::String;
using presettest::AsTest;
using presettest::Day;
using presettest::Key;
using presettest::Names;
using presettest::TestPreset;
using presettest::Text;

// Drives an in-memory preset database through its public calls and compares the names, keys and
// record pointers left behind with written-out expectations. The tests share a fixture that adds
// nothing to its base, and each builds its own database, so their order does not matter. Naming is
// the common thread: inserting, asking for a placeholder and merging can all rename a record,
// either the arriving one or a deleted one that held the name. The table-driven tests and the
// large merge check that the name index and the plain walk give the same results.
class UserDatabase : public presettest::PresetFixture {};

// Each case twice: with unique names found by walking the entries, and through the name index that a
// merge holds.
template <typename Case>
std::vector<std::pair<const Case&, bool>> EachCaseWalkedAndIndexed(const std::vector<Case>& cases)
{
    // The pairs refer to the caller's cases instead of copying them, so the vector passed in must
    // outlive the result.
    std::vector<std::pair<const Case&, bool>> runs;
    for (const Case& c : cases) {
        runs.emplace_back(c, false);
        runs.emplace_back(c, true);
    }
    return runs;
}

TEST_F(UserDatabase, RecordsMadeWithoutTemplateOrNameAreUntitledOneAfterTheOther)
{
    PresetDatabase database;
    // With a null key given, the database makes the key itself; the checks below ask that it be
    // valid and differ from one call to the next.
    const Guid first = database.InsertRecord(Guid(), "", Guid());
    const Guid second = database.InsertRecord(Guid(), "", Guid());
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    EXPECT_NE(first, second);
    EXPECT_EQ(Text(database.FindRecord(first, false)->GetName()), "Untitled");
    // "Untitled" ends in no number, so the second record gets the first one, 1, appended without a
    // space.
    EXPECT_EQ(Text(database.FindRecord(second, false)->GetName()), "Untitled1");
    EXPECT_EQ(Text(database.FindRecord(first, false)->GetType()), presettest::kWallType);
}

TEST_F(UserDatabase, ANewRecordTakesTheUniqueFormOfItsName)
{
    struct Stored {
        const char* name;
        bool deleted;
    };
    // An empty wanted name together with a template key asks for the next free form of the
    // template's own name.
    struct Case {
        const char* name;
        std::vector<Stored> stored;  // under keys 1, 2, ...
        const char* wanted;
        int templateKey;  // 0: none
        const char* made;
        std::vector<std::string> namesAfter;  // in key order, the new record (key 100) last
    };
    // The stem is the text before the trailing digits, and the new number is one above the largest
    // that a record of that stem holds. With "Wall 2" and "Wall 5" stored, wanting "Wall 2" gives
    // "Wall 6", not the free "Wall 3". "Doorway 7" has another stem than "Door" and does not
    // count. In the last case the new record becomes "Wall", and the deleted holder is renamed
    // past "Wall3" to "Wall4".
    const std::vector<Case> cases = {
        {"a free name is kept", {{"Wall 2", false}}, "Wall 3", 0, "Wall 3", {"Wall 2", "Wall 3"}},
        {"a copy takes the next number of its template's name", {{"Door 9", false}}, "", 1, "Door 10",
         {"Door 9", "Door 10"}},
        {"the number follows the largest one of the stem", {{"Wall 2", false}, {"Wall 5", false}}, "Wall 2", 0,
         "Wall 6", {"Wall 2", "Wall 5", "Wall 6"}},
        {"a name without a number gets the first one", {{"Door", false}, {"Doorway 7", false}}, "Door", 0, "Door1",
         {"Door", "Doorway 7", "Door1"}},
        {"names of digits alone", {{"12", false}, {"7", false}}, "12", 0, "13", {"12", "7", "13"}},
        {"the largest number is followed without wrapping round",
         {{"Wall 2", false}, {"Wall 4294967295", false}}, "Wall 2", 0, "Wall 4294967296",
         {"Wall 2", "Wall 4294967295", "Wall 4294967296"}},
        {"numbers longer than any machine word", {{"Wall 99999999999999999999", false}}, "Wall 99999999999999999999",
         0, "Wall 100000000000000000000", {"Wall 99999999999999999999", "Wall 100000000000000000000"}},
        {"a deleted record gives its name up and takes the generated one", {{"Wall", true}, {"Wall3", false}},
         "Wall", 0, "Wall", {"Wall4", "Wall3", "Wall"}},
    };
    for (const auto& [c, indexed] : EachCaseWalkedAndIndexed(cases)) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(indexed ? "through the name index" : "walking the entries");
        PresetDatabase database;
        // Declared after the database, so that the hold is destroyed first; it stays empty in the
        // walking run.
        std::optional<PresetDatabase::NameIndexHold> names;
        if (indexed)
            names.emplace(database);
        int key = 0;
        for (const Stored& stored : c.stored) {
            // The flag is written straight to the record after it was inserted, not through
            // SetDeleted, so the naming must also respect a deletion made this way while the index
            // is held.
            Insert(database, ++key, stored.name).deleted = stored.deleted;
        }
        const Guid templateKey = c.templateKey != 0 ? Key(c.templateKey) : Guid();
        const Guid made = database.InsertRecord(templateKey, c.wanted, Key(100));
        ASSERT_EQ(made, Key(100));
        EXPECT_EQ(Text(database.FindRecord(made, false)->GetName()), c.made);
        EXPECT_FALSE(database.FindRecord(made, false)->IsDeleted());
        EXPECT_EQ(Names(database), c.namesAfter);
    }
}

TEST_F(UserDatabase, AMissingRecordIsStoodInForByOneDeletedPlaceholder)
{
    PresetDatabase database;
    Insert(database, 1, "Brick");
    // Neither call may leave a trace: without the second argument set a missing key gives null,
    // and a null key gives null even with it set. The name list afterwards proves that nothing was
    // added.
    EXPECT_EQ(database.GetRecord(Key(7), false), nullptr);
    EXPECT_EQ(database.GetRecord(Guid(), true), nullptr);
    EXPECT_EQ(Names(database), (std::vector<std::string>{"Brick"}));

    const auto placeholder = database.GetRecord(Key(7), true);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(Text(placeholder->GetName()), "Missing ");
    EXPECT_TRUE(placeholder->IsDeleted());
    // The default time makes the placeholder older than the real record, which is what lets the
    // merge further down replace it: a merge takes only a newer record.
    EXPECT_EQ(AsTest(placeholder)->timestamp, DateTime());
    EXPECT_EQ(database.GetRecord(Key(7), true), placeholder) << "asked again, the same placeholder";
    EXPECT_EQ(Names(database), (std::vector<std::string>{"Brick", "Missing "}));

    // A second one: the name goes to the new placeholder, the numbered form to the deleted one before it.
    ASSERT_NE(database.GetRecord(Key(8), true), nullptr);
    EXPECT_EQ(Names(database), (std::vector<std::string>{"Brick", "Missing 1", "Missing "}));

    // The real record, arriving later, takes the placeholder's place.
    auto real = std::make_shared<TestPreset>(presettest::kWallType, "Oak");
    real->timestamp = Day(2);
    database.MergeEntry({Key(7), real});
    EXPECT_EQ(database.FindRecord(Key(7), true), real);
}

TEST_F(UserDatabase, TheDefaultRecordIsTheFirstLiveOneWhenTheChosenOneIsDeleted)
{
    PresetDatabase database;
    EXPECT_FALSE(database.GetDefaultKey().IsValid()) << "an empty database has none";
    for (int key : {3, 1, 2})
        Insert(database, key, "Wall");

    database.SetDefaultKey(Key(2));
    EXPECT_EQ(database.GetDefaultKey(), Key(2));
    database.SetDeleted(Key(2), true);
    // Were this call obeyed, the deleted record would be the chosen one again; the expectation of
    // key 3 below shows that it has no effect.
    database.SetDefaultKey(Key(2));  // a deleted record cannot be chosen
    database.SetDeleted(Key(1), true);
    EXPECT_EQ(database.GetDefaultKey(), Key(3));

    // The key found is kept: restoring the record chosen before does not bring it back.
    database.SetDeleted(Key(1), false);
    database.SetDeleted(Key(2), false);
    // Key 1 is live again and comes first in key order, and key 2 was chosen earlier, yet neither
    // displaces 3.
    EXPECT_EQ(database.GetDefaultKey(), Key(3));

    // This deletes record 3 as well, the one whose key was kept, so a kept key must not be handed
    // out once its record is deleted.
    for (int key : {1, 2, 3})
        database.SetDeleted(Key(key), true);
    EXPECT_FALSE(database.GetDefaultKey().IsValid());
    EXPECT_FALSE(database.SetDeleted(Key(9), true)) << "no record of the key";
}

TEST_F(UserDatabase, MergingKeepsTheStoredRecordUnlessItIsReplacedAndKeepsNamesUnique)
{
    // A null arrange leaves the two stored records as they are, and key 0 stands for a null key.
    struct Case {
        const char* name;
        std::function<void(PresetDatabase&)> arrange;  // the database holds Door (1, day 5), Wall (2, day 5)
        int key;
        const char* incoming;
        int day;
        bool taken;  // the incoming record is stored
        std::vector<std::string> namesAfter;
    };
    // Only a strictly newer time replaces: against day 5, days 4 and 5 lose and day 6 wins. The
    // record being replaced does not count as a holder of its name, so "Door" may follow "Door". A
    // live "Wall" under key 2 forces the incoming one to "Wall1"; once that record is deleted, it
    // is the one to become "Wall1".
    const std::vector<Case> cases = {
        {"an older record leaves the stored one", nullptr, 1, "Oak", 4, false, {"Door", "Wall"}},
        {"a record of the same time leaves the stored one", nullptr, 1, "Oak", 5, false, {"Door", "Wall"}},
        {"a newer record replaces the stored one", nullptr, 1, "Oak", 6, true, {"Oak", "Wall"}},
        {"a newer record may keep the name of the one it replaces", nullptr, 1, "Door", 6, true, {"Door", "Wall"}},
        {"a replacing record does not take a live record's name", nullptr, 1, "Wall", 6, true, {"Wall1", "Wall"}},
        {"a replacing record takes a deleted record's name, which gets the generated one",
         [](PresetDatabase& database) { database.SetDeleted(Key(2), true); }, 1, "Wall", 6, true,
         {"Wall", "Wall1"}},
        {"an absent key adds the record with a unique name", nullptr, 3, "Wall", 1, true, {"Door", "Wall", "Wall1"}},
        {"a key that holds no record counts as absent",
         [](PresetDatabase& database) {
             // The entry keeps its key but loses its record. No time is left to compare with, so
             // an incoming record of day 1 is taken although the former one was of day 5, and the
             // name "Door" is free again.
             database.ReplaceRecord(database.Find(Key(1)), PresetDatabase::Entry{Key(1), nullptr});
         },
         1, "Door", 1, true, {"Door", "Wall"}},
        {"a null key is left out", nullptr, 0, "Oak", 9, false, {"Door", "Wall"}},
    };
    for (const auto& [c, indexed] : EachCaseWalkedAndIndexed(cases)) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(indexed ? "through the name index" : "walking the entries");
        PresetDatabase database;
        std::optional<PresetDatabase::NameIndexHold> names;
        if (indexed)
            names.emplace(database);
        Insert(database, 1, "Door", Day(5));
        Insert(database, 2, "Wall", Day(5));
        // Calling an empty std::function throws, hence the test.
        if (c.arrange)
            c.arrange(database);
        auto incoming = std::make_shared<TestPreset>(presettest::kWallType, c.incoming);
        incoming->timestamp = Day(c.day);
        const Guid key = c.key != 0 ? Key(c.key) : Guid();
        database.MergeEntry({key, incoming});
        // Compares pointers: the merge stores the very object handed in, not a copy of it, and any
        // renaming is done on that object.
        EXPECT_EQ(database.FindRecord(key, false) == incoming, c.taken);
        EXPECT_EQ(Names(database), c.namesAfter);
    }

    // No record: nothing.
    PresetDatabase database;
    database.MergeEntry({Key(1), nullptr});
    EXPECT_TRUE(Names(database).empty());
}

// Thousands of records merged under the name index end with the names, swaps and clashes that walking
// every entry for each record gives: names that share stems and numbers (leading zeros, digits alone,
// numbers past any machine word), deleted holders, replacing records, placeholders and empty entries.
TEST_F(UserDatabase, AMergeOfManyRecordsThroughTheNameIndexNamesThemAsTheWalkDoes)
{
    // Different pairs can join to one text: "Wall " with "10" and "Wall 1" with "0" both give
    // "Wall 10". An empty stem gives names of digits alone, and with the empty number an empty
    // name.
    static const char* const kStems[] = {"Wall", "Wall ", "Door", "", "Oak 9x", "Wall 1"};
    static const char* const kNumbers[] = {"", "0", "1", "2", "007", "10", "99", "4294967295", "18446744073709551616"};
    // The seed is fixed, so a failure can be repeated.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps by definition. The lowest eight bits are dropped because the
        // low bits of such a generator repeat after short cycles; the result runs from 0 to bound
        // - 1.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % bound);
    };
    // The order in which the two operands draw their numbers is left to the compiler, so names may
    // differ between builds. This does no harm, since both databases are given the same names.
    const auto anyName = [&] { return std::string(kStems[next(6)]) + kNumbers[next(9)]; };

    PresetDatabase walked;
    for (int key = 1; key <= 300; ++key) {
        // Stored keys are the even ones from 2 to 600 while the steps draw from 1 to 800, so the
        // merges meet both present and absent keys.
        TestPreset& record = Insert(walked, key * 2, anyName().c_str(), Day(1 + next(20)));
        record.deleted = next(4) == 0;
    }
    // Must be a copy with records of its own: Clone shares them, and a rename in one database
    // would then show in the other and hide a difference.
    const std::unique_ptr<PresetDatabase> indexed = walked.CloneFiltered(nullptr);
    ASSERT_EQ(Names(*indexed), Names(walked));

    // What each step does to both databases alike.
    struct Step {
        int key;
        std::string name;
        int day;
        int action;  // 0: merge; 1: empty the key's entry first; 2: ask for a placeholder first
    };
    // Drawn once before either database is touched, so that both play the same list. Step 50
    // empties an entry, step 70 asks for a placeholder, and step 350, a multiple of both, empties.
    std::vector<Step> steps;
    for (int i = 0; i < 1200; ++i)
        steps.push_back(Step{1 + next(800), anyName(), 1 + next(30), i % 50 == 0 ? 1 : i % 70 == 0 ? 2 : 0});
    const auto play = [&steps](PresetDatabase& database) {
        for (const Step& step : steps) {
            if (step.action == 1) {
                if (const auto at = database.Find(Key(step.key)); at != database.End())
                    database.ReplaceRecord(at, PresetDatabase::Entry{at->first, nullptr});
            } else if (step.action == 2) {
                // Placeholder keys start at 5001, beyond every key merged here, so no merge
                // replaces a placeholder.
                database.GetRecord(Key(5000 + step.key), true);
            }
            // Made anew in each play: a merge stores the object itself and may rename it, so one
            // shared between the databases would tie their results together.
            auto incoming = std::make_shared<TestPreset>(presettest::kWallType, step.name.c_str());
            incoming->timestamp = Day(step.day);
            database.MergeEntry({Key(step.key), incoming});
        }
    };
    play(walked);
    {
        // Held for the whole replay, so the index must keep up with the emptied entries and
        // placeholders between the merges; the block ends the hold before the results are
        // compared.
        const PresetDatabase::NameIndexHold names(*indexed);
        play(*indexed);
    }

    // Lists key, name and deleted mark, and shows empty entries too, so that a name given to the
    // wrong one of two records is noticed.
    const auto described = [](const PresetDatabase& database) {
        std::vector<std::string> lines;
        for (auto at = database.Begin(); at != database.End(); ++at) {
            std::string line = Text(at->first.GetString()) + " ";
            if (at->second == nullptr)
                line += "(none)";
            else
                line += Text(at->second->GetName()) + (at->second->IsDeleted() ? " (deleted)" : "");
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_EQ(described(*indexed), described(walked));
    // The names stay unique in both.
    std::vector<std::string> names = Names(*indexed);
    std::sort(names.begin(), names.end());
    // Sorting brings equal names next to each other, so finding no equal neighbours means that
    // there are no duplicates.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// A record chosen by name in an element must be the one record of that name, also after a merge.
TEST_F(UserDatabase, AfterAReplacingMergeANameFindsOneRecord)
{
    PresetDatabase database;
    Insert(database, 1, "Brick", Day(1));
    Insert(database, 2, "Stone", Day(1));
    auto incoming = std::make_shared<TestPreset>(presettest::kWallType, "Brick");
    incoming->timestamp = Day(2);
    // Key 2 gives up "Stone" for the newer record, but "Brick" belongs to the live record of key
    // 1, so the incoming one is stored as "Brick1".
    database.MergeEntry({Key(2), incoming});
    EXPECT_EQ(database.FindKeyByName("Brick", Guid()), Key(1));
    EXPECT_EQ(database.FindKeyByName("Brick1", Guid()), Key(2));
    // The second argument is a key to leave out of the search; without key 1 no record is called
    // "Brick".
    EXPECT_FALSE(database.FindKeyByName("Brick", Key(1)).IsValid());
}

TEST_F(UserDatabase, AClonedDatabaseSharesItsRecordsAndAFilteredCloneHasItsOwn)
{
    PresetDatabase database;
    Insert(database, 1, "Brick");
    Insert(database, 2, "Stone");
    database.SetDefaultKey(Key(2));

    std::unique_ptr<morvaine::Package> shared = database.Clone();
    auto& clone = dynamic_cast<PresetDatabase&>(*shared);
    clone.FindRecord(Key(1), false)->SetName("Granite");
    EXPECT_EQ(Text(database.FindRecord(Key(1), false)->GetName()), "Granite");
    EXPECT_EQ(clone.GetDefaultKey(), Key(2));

    // The default key is not copied: the copy's default is its first live record.
    std::unique_ptr<PresetDatabase> own = database.CloneFiltered(nullptr);
    own->FindRecord(Key(1), false)->SetName("Marble");
    EXPECT_EQ(Text(database.FindRecord(Key(1), false)->GetName()), "Granite");
    EXPECT_EQ(Names(*own), (std::vector<std::string>{"Marble", "Stone"}));
    EXPECT_EQ(own->GetDefaultKey(), Key(1));

    // A filter chooses the records copied.
    std::unique_ptr<PresetDatabase> stones = database.CloneFiltered(std::make_shared<presettest::PrefixFilter>("S"));
    EXPECT_EQ(Names(*stones), (std::vector<std::string>{"Stone"}));
    // Same key and name, but another object: filtered copies do not share records either.
    EXPECT_NE(stones->FindRecord(Key(2), false), database.FindRecord(Key(2), false));
}

// A package whose copy for a store is not its clone, so that a forward shows which of the two it made.
class StoredCount : public testsupport::Count {
public:
    using Count::Count;
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<StoredCount>(*this); }
    // From a count of 4 this gives a plain Count of 5, while Clone would give a StoredCount of 4,
    // so both type and number tell them apart.
    std::unique_ptr<morvaine::Package> Copy() const override { return std::make_unique<Count>(count + 1); }
};

TEST_F(UserDatabase, AForwardedPackageAnswersItsCopyForAStore)
{
    PresetDatabase database;
    const std::unique_ptr<morvaine::Package> copy = database.ForwardToArgument(StoredCount(4));
    auto* count = dynamic_cast<testsupport::Count*>(copy.get());
    ASSERT_NE(count, nullptr);
    // The cast to Count above would succeed for a clone as well, because StoredCount derives from
    // it; only this cast can rule the clone out.
    EXPECT_EQ(dynamic_cast<StoredCount*>(count), nullptr) << "not the clone";
    EXPECT_EQ(count->count, 5u);

    // A database's copy shares its records.
    Insert(database, 1, "Brick");
    const std::unique_ptr<morvaine::Package> shared = database.ForwardToArgument(database);
    auto* sharedDatabase = dynamic_cast<PresetDatabase*>(shared.get());
    ASSERT_NE(sharedDatabase, nullptr);
    EXPECT_EQ(sharedDatabase->FindRecord(Key(1), false), database.FindRecord(Key(1), false));
}

TEST_F(UserDatabase, SortedEntriesGoByNameWithoutRegardToLetterCase)
{
    PresetDatabase database;
    Insert(database, 1, "beech");
    Insert(database, 2, "Ash");
    Insert(database, 3, "elm");
    Insert(database, 4, "ash");  // the unique name is made by exact text: "Ash" is another name
    // Leaves key 3 without a record. The sorted list must skip it, as the loop below reads a name
    // from each entry.
    database.ReplaceRecord(database.Find(Key(3)), PresetDatabase::Entry{Key(3), nullptr});

    const std::shared_ptr<PresetDatabase::EntryList> entries = database.GetSortedEntries();
    std::vector<std::string> sorted;
    for (const PresetDatabase::Entry& entry : *entries)
        sorted.push_back(Text(entry.record->GetName()));
    // "Ash" (key 2) and "ash" (key 4) compare equal, so their keys decide; "beech" comes last
    // despite having key 1.
    EXPECT_EQ(sorted, (std::vector<std::string>{"Ash", "ash", "beech"})) << "equal names keep key order";

    database.RemoveEmptyEntries();
    // Sorting made a separate list: the database itself is still in key order, 1, 2, 4.
    EXPECT_EQ(Names(database), (std::vector<std::string>{"beech", "Ash", "ash"}));
}

TEST_F(UserDatabase, WithoutARecordTypeMakingARecordIsAnAllocationFailure)
{
    PresetDatabase database;
    Insert(database, 1, "Brick");
    // Called on the class, not on this database. "Brick" goes in beforehand, so that there is a
    // stored record to compare with and to copy afterwards.
    PresetDatabase::ReleaseRecordTypes();

    // Even a merge that brings its own record needs a record type when the key is new.
    const std::vector<std::pair<const char*, std::function<void()>>> attempts = {
        {"a default record", [&] { database.GetRecords().CreateDefaultRecord(); }},
        {"a record without template", [&] { database.InsertRecord(Guid(), "Stone", Guid()); }},
        {"a placeholder", [&] { database.GetRecord(Key(5), true); }},
        {"a merged record of a new key",
         [&] { database.MergeEntry({Key(6), std::make_shared<TestPreset>(presettest::kWallType, "Oak")}); }},
    };
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        try {
            attempt();
            // Reached only when the attempt returned normally; it records the failure and lets the
            // remaining attempts run.
            ADD_FAILURE() << "no exception";
        } catch (const std::bad_alloc& failure) {
            EXPECT_STREQ(failure.what(), "bad allocation");
        }
    }
    // Each attempt must fail before it adds an entry, or a half-made one would show up here.
    EXPECT_EQ(Names(database), (std::vector<std::string>{"Brick"})) << "nothing was stored";

    // A copy of a stored record needs no record type.
    EXPECT_EQ(Text(database.FindRecord(database.InsertRecord(Key(1), "", Guid()), false)->GetName()), "Brick1");
}

}  // namespace
