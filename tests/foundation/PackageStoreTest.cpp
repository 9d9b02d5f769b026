// Data packages in their store: storing and replacing, module-data bytes and settings documents written
// and read back, merging, filtering, and events published through the hook the runtime installs.
#include "framework/foundation/PackageStore.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace morvaine {
namespace {

using xmltest::Preferences;

// A second kind: a count that adds up on merging, is reset with the project and has a stored form.
class Counter : public Package {
public:
    static constexpr uint32_t kType = acapi::FourCC("CNTR");
    // One table of names serves both access by index and access by name, so the two cannot drift
    // apart.
    static constexpr const char* kNames[] = {"count"};

    explicit Counter(uint32_t count = 0) : count(count) {}

    const char* GetTagName() const override { return "counter"; }
    uint32_t GetType() const override { return kType; }
    std::unique_ptr<Package> Clone() const override { return std::make_unique<Counter>(*this); }
    // The stored form is ten times the count, so a test can tell it from an ordinary clone: 4
    // becomes 40.
    std::unique_ptr<Package> CreateStoredCopy() const override { return std::make_unique<Counter>(count * 10); }
    // Answering false makes the counter lose its value in a project reset, while the preferences
    // keep theirs.
    bool SurvivesReset() const override { return false; }
    // The cast is to a reference, so merging with a package of another kind throws instead of
    // reading a wrong object.
    void Merge(const Package& other, uint32_t, PackageStore&) override
    {
        count += dynamic_cast<const Counter&>(other).count;
    }
    void OnClose() override { closed = true; }
    uint32_t GetItemCount() const override { return 1; }
    // The proxy points at the member itself, so reading through it changes the counter directly,
    // and it must not outlive the counter. Index 0 is the only item; other indexes give null.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        return index == 0 ? std::make_unique<XMLTypeProxy<uint32_t>>(&count, kNames[0], true) : nullptr;
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override { count = 0; }

    uint32_t count;
    bool closed = false;
};

// Lets through packages of a single type, so one filter class covers both a filter that accepts
// something and one that accepts nothing.
class OnlyType : public PackageStore::Filter {
public:
    explicit OnlyType(uint32_t type) : type_(type) {}
    bool Accept(const Package& package) const override { return package.GetType() == type_; }

private:
    uint32_t type_;
};

// The publish hook is a plain function without state of its own, so what it sees is recorded here.
// The fixture empties the record before each test.
std::vector<uint32_t> published;

// Answers true for the preferences only, so a test can see that the hook's answer is handed back
// to the caller.
bool RecordPublished(uint32_t id)
{
    published.push_back(id);
    return id == Preferences::kType;
}

class PackageStoreTest : public testsupport::HostFixture {
protected:
    // The hook is installed before the packages are stored, but both are stored without
    // publishing, so the record is still empty when a test begins. Tests start from the path "old"
    // and the count 5.
    void SetUp() override
    {
        HostFixture::SetUp();
        published.clear();
        previousHook_ = InstallPackagePublishHook(RecordPublished);
        auto prefs = std::make_unique<Preferences>();
        prefs->path = "old";
        store_.SetPackage(std::move(prefs), false);
        store_.SetPackage(std::make_unique<Counter>(5), false);
    }
    // The hook applies beyond this store, so the previous one must be put back before the host
    // goes down and other tests run.
    void TearDown() override
    {
        InstallPackagePublishHook(previousHook_);
        HostFixture::TearDown();
    }

    PackagePublishHook previousHook_ = nullptr;

    // Prefs and Count need their package to be in the store, since they dereference what
    // FindPackage returns. A reference taken earlier may be stale once the package has been
    // replaced.
    Preferences& Prefs() { return dynamic_cast<Preferences&>(*store_.FindPackage(Preferences::kType)); }
    Counter& Count() { return dynamic_cast<Counter&>(*store_.FindPackage(Counter::kType)); }

    // The size is passed along, so the block holds the characters without a closing zero.
    static MemoryBlock Block(const std::string& text) { return MemoryBlock(text.data(), static_cast<GSSize>(text.size())); }
    static std::string Text(const MemoryBlock& block)
    {
        // An empty block is answered without touching its handle, and the size bounds the text
        // because the bytes carry no closing zero.
        return block.GetSize() == 0 ? std::string() : std::string(*block.GetHandle(), static_cast<size_t>(block.GetSize()));
    }

    PackageStore store_{"frameworkPreferenceStore"};
};

TEST_F(PackageStoreTest, StoresOnePackagePerTypeAndPublishesOnRequest)
{
    Preferences replacement;
    replacement.path = "new";
    // The store takes a copy, so the local object keeps its own life and a different address is
    // expected.
    store_.SetPackageCopy(replacement, true);
    EXPECT_EQ(Prefs().path, "new");
    EXPECT_NE(&Prefs(), &replacement);
    EXPECT_EQ(published, std::vector<uint32_t>{Preferences::kType});

    // Storing the stored package itself again changes nothing.
    Preferences& stored = Prefs();
    store_.SetPackageCopy(stored, false);
    EXPECT_EQ(&Prefs(), &stored);
    // Storing null is ignored even when publishing is requested, so the record still has its one
    // entry.
    store_.SetPackage(nullptr, true);
    EXPECT_EQ(published.size(), 1u);

    std::vector<uint32_t> ids;
    store_.GetPackageIds(ids);
    // The ids come in ascending order and not in the order of storing: the preferences were stored
    // first.
    EXPECT_EQ(ids, (std::vector<uint32_t>{Counter::kType, Preferences::kType}));
    EXPECT_TRUE(store_.PublishPackage(Preferences::kType));
    // The false answer comes from the hook, which was still called and recorded the id.
    EXPECT_FALSE(store_.PublishPackage(Counter::kType));

    // Without a hook nothing is published.
    EXPECT_EQ(InstallPackagePublishHook(nullptr), &RecordPublished);
    EXPECT_FALSE(store_.PublishPackage(Preferences::kType));
    // One entry from the copy and two from PublishPackage; the call without a hook added none.
    EXPECT_EQ(published.size(), 3u);

    // Detaching makes the caller the owner, and the type is then missing from the store, so a
    // second attempt gives null.
    std::unique_ptr<Package> detached = store_.DetachPackage(Counter::kType);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(store_.FindPackage(Counter::kType), nullptr);
    EXPECT_EQ(store_.DetachPackage(Counter::kType), nullptr);
    EXPECT_EQ(store_.DetachAll().size(), 1u);
    EXPECT_EQ(store_.GetItemCount(), 0u);
}

// The item of an index is the package at that place in id order whatever changed the store since the
// index asked for before, a change that keeps the number of packages included.
TEST_F(PackageStoreTest, TheItemOfAnIndexFollowsEveryChange)
{
    // A counter under a type that sorts after the preferences'.
    class LateCounter : public Counter {
    public:
        uint32_t GetType() const override { return acapi::FourCC("ZZZZ"); }
        const char* GetTagName() const override { return "lateCounter"; }
        // Needed although the base class can clone: the inherited version would build a plain
        // Counter with the wrong type.
        std::unique_ptr<Package> Clone() const override { return std::make_unique<LateCounter>(*this); }
    };
    // The tag stands for the package. A missing item gives null, the cast of null stays null, and
    // the answer is then an empty text.
    const auto tagAt = [this](uint32_t index) {
        const std::unique_ptr<Shipping> item = store_.GetItem(index, false);
        const auto* xml = dynamic_cast<const XMLShipping*>(item.get());
        return std::string(xml != nullptr ? xml->GetTagName() : "");
    };
    const std::string preferences = Prefs().GetTagName();
    EXPECT_EQ(tagAt(0), "counter");
    EXPECT_EQ(tagAt(1), preferences);
    // Asking for 0 after 1 steps backwards, which a walk that only goes forward from the last
    // place would miss.
    EXPECT_EQ(tagAt(0), "counter");
    // One package leaves and one comes, so the number stays 2 while the preferences move from
    // index 1 to 0. A remembered place that is checked only against the number would be wrong
    // here.
    store_.DetachPackage(Counter::kType);
    store_.SetPackage(std::make_unique<LateCounter>(), false);
    EXPECT_EQ(tagAt(0), preferences);
    EXPECT_EQ(tagAt(1), "lateCounter");
    store_.DetachPackage(Preferences::kType);
    EXPECT_EQ(tagAt(0), "lateCounter");
    // Only one package is left, so index 1 lies past the end and has no item.
    EXPECT_EQ(tagAt(1), "");
}

TEST_F(PackageStoreTest, WritesModuleDataBytes)
{
    // Module data is the bare elements in id order, without a declaration, a root element or line
    // breaks.
    EXPECT_EQ(Text(*store_.WriteTo()), "<counter count=\"5\"/><zexlinkPrefs><specificationPath>old</specificationPath>"
                                       "<isLinked>0</isLinked></zexlinkPrefs>");
    // In the order of a list of ids, absent ids skipped, the filter not consulted.
    store_.SetFilter(std::make_unique<OnlyType>(Counter::kType));
    // The preferences are named first and rejected by the filter, yet they are written first: an
    // explicit list decides both order and choice.
    const uint32_t ids[] = {Preferences::kType, acapi::FourCC("NONE"), Counter::kType};
    EXPECT_EQ(Text(*store_.WriteTo(ids)), "<zexlinkPrefs><specificationPath>old</specificationPath>"
                                          "<isLinked>0</isLinked></zexlinkPrefs><counter count=\"5\"/>");
    // An empty list means no packages and gives an empty block; it does not stand for the whole
    // store.
    EXPECT_EQ(store_.WriteTo(std::span<const uint32_t>())->GetSize(), 0);
}

TEST_F(PackageStoreTest, ReadsModuleDataAndSettingsDocuments)
{
    // Elements for which no package is registered are skipped; packages the text leaves out are reset.
    ASSERT_TRUE(store_.ReadFrom(Block("<unknown><x>1</x></unknown><zexlinkPrefs><specificationPath>Why?"
                                      "</specificationPath><isLinked>1</isLinked></zexlinkPrefs>"),
                                true));
    EXPECT_EQ(Prefs().path, "Why?");
    EXPECT_TRUE(Prefs().linked);
    // The counter started at 5 and is not in the text, so it has been reset.
    EXPECT_EQ(Count().count, 0u);
    // The counter is published too, because being reset is also a change for those who listen.
    EXPECT_EQ(published, (std::vector<uint32_t>{Counter::kType, Preferences::kType}));

    // A complete settings document reads the same way.
    published.clear();
    // The declaration and the root element are passed over and the packages are found inside the
    // root. The preferences are absent and so fall back to their defaults, and nothing is
    // published because the second argument is false.
    ASSERT_TRUE(store_.ReadFrom(Block("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                      "<frameworkPreferenceStore>\n"
                                      "\t<counter count=\"9\"/>\n"
                                      "</frameworkPreferenceStore>\n"),
                                false));
    EXPECT_EQ(Count().count, 9u);
    EXPECT_TRUE(Prefs().path.IsEmpty());
    EXPECT_TRUE(published.empty());

    // An empty block resets everything and publishes nothing.
    ASSERT_TRUE(store_.ReadFrom(MemoryBlock(), true));
    EXPECT_EQ(Count().count, 0u);
    // Publishing was requested here, so an empty block differs from an unreadable one, which does
    // publish.
    EXPECT_TRUE(published.empty());
}

// A block that cannot be read leaves the defaults and says so, so that the caller does not store the
// defaults over the data the block came from.
TEST_F(PackageStoreTest, AnUnreadableBlockResetsAndAnswersFalse)
{
    // The counter element is complete and the text breaks off only in the next one. The 7 must not
    // survive, so after a failed read the packages hold their defaults and not a mixture of old,
    // new and missing values.
    EXPECT_FALSE(store_.ReadFrom(Block("<counter count=\"7\"/><zexlinkPrefs><specificationPath>half"), true));
    EXPECT_EQ(Count().count, 0u);
    EXPECT_TRUE(Prefs().path.IsEmpty());
    // Subscribers still learn that the packages changed.
    EXPECT_EQ(published, (std::vector<uint32_t>{Counter::kType, Preferences::kType}));
}

TEST_F(PackageStoreTest, TheFilterDecidesWhatTheXMLLayerSees)
{
    store_.SetFilter(std::make_unique<OnlyType>(Counter::kType));
    EXPECT_FALSE(store_.IsPackageSet(Preferences::kType));
    EXPECT_TRUE(store_.IsPackageSet(Counter::kType));
    EXPECT_TRUE(store_.HasStoredPackages());
    // The second argument decides whether the filter is consulted. Without it, as in Prefs, the
    // package is found in spite of the filter, which the checks further down rely on.
    EXPECT_EQ(store_.FindPackage(Preferences::kType, true), nullptr);
    EXPECT_NE(store_.FindPackage(Preferences::kType, false), nullptr);

    String text;
    {
        // The inner block ends the writer and its output before the text is compared.
        DataBufferOut output(text);
        XMLWriter writer(&output);
        ASSERT_TRUE(writer.Write(store_, true, true, true, true));
    }
    EXPECT_STREQ(text.GetCString(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                    "<frameworkPreferenceStore>\n"
                                    "\t<counter count=\"5\"/>\n"
                                    "</frameworkPreferenceStore>\n");

    // A package the filter rejects is not read either.
    ASSERT_TRUE(store_.ReadFrom(Block("<zexlinkPrefs><specificationPath>x</specificationPath></zexlinkPrefs>"), false));
    // The path is neither "x" nor the earlier "old": reading resets the rejected package too and
    // then leaves its element unread.
    EXPECT_TRUE(Prefs().path.IsEmpty());

    // Two packages are in the store, but none passes the filter, so the answer is no.
    store_.SetFilter(std::make_unique<OnlyType>(acapi::FourCC("NONE")));
    EXPECT_FALSE(store_.HasStoredPackages());
}

TEST_F(PackageStoreTest, MergesResetsAndCopies)
{
    PackageStore other;
    other.SetPackage(std::make_unique<Counter>(3), false);
    PackageStore target;
    // The target is empty at first and so receives copies of both packages. The second merge finds
    // a counter already there and adds to it: 5 + 3 = 8.
    target.MergeFrom(store_);
    target.MergeFrom(other);
    // A package only the other store has is copied; for one both have, the own package decides.
    EXPECT_EQ(dynamic_cast<Counter&>(*target.FindPackage(Counter::kType)).count, 8u);
    EXPECT_NE(target.FindPackage(Preferences::kType), &Prefs());
    EXPECT_EQ(dynamic_cast<Preferences&>(*target.FindPackage(Preferences::kType)).path, "old");
    // Merging brings in packages and changes one without publishing.
    EXPECT_TRUE(published.empty());

    // With true only the packages that do not survive a reset are cleared, so the count drops to 0
    // and the path stays. With false, further down, the path is cleared as well.
    store_.ClearPackages(true);
    EXPECT_EQ(Count().count, 0u);
    EXPECT_EQ(Prefs().path, "old");
    Count().count = 4;
    store_.ClearPackages(false);
    EXPECT_TRUE(Prefs().path.IsEmpty());

    Count().count = 4;
    Prefs().path = "p";
    // The three copies differ in what they carry over: the full clone keeps 4, the empty one has
    // the same kind of package with its default 0, and the one for storage asks for the stored
    // form, which is 40. A package without a stored form is left out of the last.
    std::unique_ptr<PackageStore> clone = store_.Clone();
    std::unique_ptr<PackageStore> empty = store_.CloneEmpty();
    std::unique_ptr<PackageStore> stored = store_.CloneForStorage();
    EXPECT_STREQ(clone->GetTagName(), "frameworkPreferenceStore");
    EXPECT_EQ(dynamic_cast<Counter&>(*clone->FindPackage(Counter::kType)).count, 4u);
    EXPECT_EQ(dynamic_cast<Counter&>(*empty->FindPackage(Counter::kType)).count, 0u);
    EXPECT_EQ(dynamic_cast<Counter&>(*stored->FindPackage(Counter::kType)).count, 40u);
    // Preferences has no stored form.
    EXPECT_EQ(stored->FindPackage(Preferences::kType), nullptr);

    // NotifyPackages reaches OnClose of the packages, which the counter records in its flag.
    store_.NotifyPackages();
    EXPECT_TRUE(Count().closed);
    EXPECT_TRUE(Count().IsStored() && Count().FurtherQuery()) << "the kinds' own answers default to yes";
}

TEST_F(PackageStoreTest, CollectionsForwardToTheirStore)
{
    UserDatabaseCollection collection;
    EXPECT_STREQ(collection.GetTagName(), "collection");
    // A new collection has no packages yet; finding and detaching must answer null rather than
    // fail.
    EXPECT_EQ(collection.FindPackage(Counter::kType), nullptr);
    EXPECT_EQ(collection.DetachPackage(Counter::kType), nullptr);

    // The item and its package are handed over together, and the package can then be found by type
    // in the collection.
    collection.AddItem(std::make_unique<xmltest::Note>(), std::make_unique<Counter>(2));
    ASSERT_NE(collection.FindPackage(Counter::kType), nullptr);
    std::unique_ptr<Package> detached = collection.DetachPackage(Counter::kType);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(dynamic_cast<Counter&>(*detached).count, 2u);
    EXPECT_EQ(collection.FindPackage(Counter::kType), nullptr);
    // Detaching the package does not remove the item it came with.
    EXPECT_EQ(collection.GetItemCount(), 1u);
    // The single item has index 0, so 1 is past the end and gives null.
    EXPECT_EQ(collection.GetItem(1, false), nullptr);
}

// What StorePackages handed to the project: the counts of the copies, in order.
std::vector<uint32_t>& StoredCounts()
{
    static std::vector<uint32_t> counts;
    return counts;
}

// A plain function for the copy hook, which can carry no state, so the counts go to the shared
// list. A package of another kind would make the cast throw.
void StoreCount(const Package& package) { StoredCounts().push_back(dynamic_cast<const Counter&>(package).count); }

TEST_F(PackageStoreTest, CollectionsStoreTheirPackagesIntoTheProject)
{
    StoredCounts().clear();
    // The earlier hook is kept and put back at the end, since an installed hook stays in force
    // beyond this test. The checks in between are of the kind that lets the test go on after a
    // failure, so a failed check does not skip the restoring.
    const PackageCopyHook before = InstallPackageCopyHook(&StoreCount);
    UserDatabaseCollection empty;
    EXPECT_TRUE(empty.StorePackages()) << "a collection without packages still succeeds";
    EXPECT_TRUE(StoredCounts().empty());

    UserDatabaseCollection collection;
    collection.AddItem(std::make_unique<xmltest::Note>(), std::make_unique<Counter>(3));
    EXPECT_TRUE(collection.StorePackages());
    // One package in the collection means one call of the hook, with the count 3 unchanged.
    EXPECT_EQ(StoredCounts(), std::vector<uint32_t>{3});
    EXPECT_NE(collection.FindPackage(Counter::kType), nullptr) << "the collection keeps its own";
    InstallPackageCopyHook(before);
}

}  // namespace
}  // namespace morvaine
