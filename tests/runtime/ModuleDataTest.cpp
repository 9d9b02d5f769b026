// The project's packages in its module data: stored before the project is saved and when changes are
// sent, read back when it is opened and when changes arrive, merged when the host merges module data;
// and what the add-on does when the data cannot be read.
#include "host/acapi/ModuleData.h"

#include "tests/support/StartedAddonTesting.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ModuleEvent.h"
#include "framework/runtime/ModuleSubscriber.h"
#include "framework/runtime/Supervisor.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/PackageStore.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/User.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Addon;
using testsupport::Count;
using testsupport::Highest;
using testsupport::TestAddon;
using sim::Family;
using sim::ModuleDataRecord;

constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

ModuleDataRecord Record(const std::string& text)
{
    return ModuleDataRecord{1, acapi::kPlatformWindows, std::vector<uint8_t>(text.begin(), text.end())};
}

std::string Text(const ModuleDataRecord& record) { return std::string(record.bytes.begin(), record.bytes.end()); }

class ModuleData : public testsupport::StartedAddon {
protected:
    std::map<std::string, ModuleDataRecord>& Data() { return host_.ModuleData().GetRecords(); }
    // The project's module data under the empty name as text; "(none)" when it has none.
    std::string Stored()
    {
        auto found = Data().find("");
        return found == Data().end() ? "(none)" : Text(found->second);
    }
};

TEST_F(ModuleData, AProjectPackageIsSavedWithTheProjectAndOpenedAgain)
{
    Start([](TestAddon& addon) {
        addon.RegisterPackage(Count(5), Addon::kProjectStorage);
        // Listed twice, stored once: the second copy gives the same data.
        addon.RegisterPackage(Count(5), Addon::kProjectStorage);
    });
    EXPECT_EQ(addon_->GetProjectPackageList().size(), 2u);

    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    ASSERT_EQ(Data().count(""), 1u);
    EXPECT_EQ(Stored(), "<count count=\"5\"/>");
    EXPECT_EQ(Data().at("").version, 1);
    EXPECT_EQ(Data().at("").platform, 0x5757);

    // The file keeps them for the next time the project is opened, in this run or another.
    const ModuleDataRecord saved = Data().at("");
    ProjectCount()->count = 9;
    host_.Project().New();
    EXPECT_EQ(ProjectCount()->count, 0u) << "a new project starts from the defaults";
    EXPECT_TRUE(Data().empty());
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    EXPECT_EQ(Data().at(""), saved);
    EXPECT_EQ(ProjectCount()->count, 5u);
}

TEST_F(ModuleData, SentChangesAreStoredAndReceivedOnesRead)
{
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(5), Addon::kProjectStorage); });
    host_.Project().SendChanges();
    EXPECT_EQ(Stored(), "<count count=\"5\"/>");

    // Another user's changes bring other module data; without a merge of their own they replace the
    // project's, and the add-on reads them.
    Data()[""] = Record("<count count=\"12\"/>");
    host_.Project().ReceiveChanges({});
    EXPECT_EQ(ProjectCount()->count, 12u);

    // A project that has no module data gives the defaults.
    Data().clear();
    host_.Project().ReceiveChanges({});
    EXPECT_EQ(ProjectCount()->count, 0u);
}

// Data the add-on cannot read may be those of a newer add-on or of a failure that passes: the packages
// keep their values, and the data are not stored over until another project comes.
TEST_F(ModuleData, DataThatCannotBeReadAreNeitherUsedNorStoredOver)
{
    struct Row {
        const char* name;
        std::function<void(sim::Host&)> arrange;
    };
    const std::string broken = "<count count=\"7\"";
    const std::vector<Row> rows = {
        {"data that cannot be parsed", [&](sim::Host& host) { host.ModuleData().GetRecords()[""] = Record(broken); }},
        {"a host that cannot give them",
         [&](sim::Host& host) {
             host.ModuleData().GetRecords()[""] = Record(broken);
             host.FailCall(Family::ModuleData, acapi::kGetModuleData, acapi::kErrGeneral);
         }},
    };
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(5), Addon::kProjectStorage); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host_.Project().New();
        ProjectCount()->count = 5;
        row.arrange(host_);
        host_.Project().ReceiveChanges({});
        EXPECT_EQ(ProjectCount()->count, 5u);
        EXPECT_TRUE(addon_->IsKeepingModuleData());

        const size_t stores = host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData);
        host_.Project().SendChanges();
        ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
        EXPECT_EQ(host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData), stores);
        EXPECT_EQ(Stored(), broken);
    }

    // A new project has data of its own again.
    host_.Project().New();
    EXPECT_FALSE(addon_->IsKeepingModuleData());
    host_.Project().SendChanges();
    EXPECT_EQ(Stored(), "<count count=\"0\"/>");
}

// A project whose data cannot be read: the user is told once when it opens, and the first save after a
// setting changed keeps the old bytes under a name of their own and stores the new setting, which the
// project then opens with.
TEST_F(ModuleData, AChangeAfterDataThatCannotBeReadIsStoredAndTheOldBytesKept)
{
    const std::string broken = "<count count=\"7\"";
    const ModuleDataRecord old{3, acapi::kPlatformMac, std::vector<uint8_t>(broken.begin(), broken.end())};
    Data()[""] = old;
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(5), Addon::kProjectStorage); });
    const auto stores = [this] { return host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData); };

    User().Add(standin::AlertAnswer{1});
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Notification");
    EXPECT_EQ(standin::GetShownAlerts()[0].request.message,
              "The ZEX Rara data stored in this project could not be read. They are kept as they are, and the "
              "add-on starts from its defaults.");
    EXPECT_EQ(ProjectCount()->count, 0u);

    // Nothing changed: the data stay as they are, and nothing takes another name.
    const size_t before = stores();
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(stores(), before);
    EXPECT_EQ(Data().at(""), old);
    EXPECT_TRUE(addon_->IsKeepingModuleData());

    // A refused store of the old bytes stores nothing over them, and is told; the next save does both.
    ProjectCount()->count = 9;
    host_.FailCall(Family::ModuleData, acapi::kStoreModuleData, acapi::kErrGeneral);
    User().Add(standin::AlertAnswer{1});
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    ASSERT_EQ(standin::GetShownAlerts().size(), 2u);
    EXPECT_EQ(standin::GetShownAlerts()[1].request.title, "Error");
    EXPECT_EQ(Data().at(""), old);
    EXPECT_EQ(Data().count(Addon::kUnreadableDataName), 0u);
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(Data().at(Addon::kUnreadableDataName), old) << "the bytes, their version and their platform";
    EXPECT_EQ(Stored(), "<count count=\"9\"/>");
    EXPECT_FALSE(addon_->IsKeepingModuleData());

    // Opened again: the setting is there, nobody is told anything, and the old bytes stay.
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    EXPECT_EQ(ProjectCount()->count, 9u);
    EXPECT_EQ(standin::GetShownAlerts().size(), 2u);
    ProjectCount()->count = 10;
    const size_t reopened = stores();
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(stores(), reopened + 1) << "the packages only";
    EXPECT_EQ(Stored(), "<count count=\"10\"/>");
    EXPECT_EQ(Data().at(Addon::kUnreadableDataName), old);
}

// Data read successfully later (changes another user sent) do not make the add-on forget the bytes it
// could not read: the next save keeps them. Data the host could not give are never stored over.
TEST_F(ModuleData, BytesThatCouldNotBeReadAreKeptUntilASaveStoresThem)
{
    const std::string broken = "<count count=";
    const char* const otherFile = "C:\\Projects\\Other.pln";
    Data()[""] = Record(broken);
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    ASSERT_EQ(host_.Project().Save(otherFile), acapi::kNoError);
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(5), Addon::kProjectStorage); });

    User().Add(standin::AlertAnswer{1});
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    Data()[""] = Record("<count count=\"12\"/>");
    host_.Project().ReceiveChanges({});
    EXPECT_EQ(ProjectCount()->count, 12u);
    EXPECT_FALSE(addon_->IsKeepingModuleData());
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(Stored(), "<count count=\"12\"/>");
    EXPECT_EQ(Data().at(Addon::kUnreadableDataName), Record(broken));

    // The host cannot give the data: told all the same, and a change stores nothing over them.
    User().Add(standin::AlertAnswer{1});
    host_.FailCall(Family::ModuleData, acapi::kGetModuleData, acapi::kErrGeneral);
    ASSERT_EQ(host_.Project().Open(otherFile), acapi::kNoError);
    EXPECT_EQ(standin::GetShownAlerts().size(), 2u);
    ProjectCount()->count = 3;
    ASSERT_EQ(host_.Project().Save(otherFile), acapi::kNoError);
    EXPECT_EQ(Stored(), broken);
    EXPECT_EQ(Data().count(Addon::kUnreadableDataName), 0u);
}

TEST_F(ModuleData, PackagesThatWriteNothingLeaveTheEarlierData)
{
    Start();
    Data()[""] = Record("<zexlinkPrefs/>");
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(Stored(), "<zexlinkPrefs/>");
    EXPECT_EQ(host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData), 0u);
}

TEST_F(ModuleData, TheDataTellTheirVersionAndPlatform)
{
    Start();
    morvaine::MemoryBlock block;
    int32_t version = -1;
    int32_t platform = -1;
    EXPECT_EQ(addon_->ReadModuleData(block, version, platform), acapi::kErrNoModuleData);
    EXPECT_EQ(block.GetSize(), 0);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(platform, 0);

    struct Row {
        uint16_t sign;
        int32_t platform;
    };
    for (const Row& row : {Row{acapi::kPlatformMac, 1}, Row{acapi::kPlatformWindows, 2}, Row{0x1234, 2}}) {
        SCOPED_TRACE(row.sign);
        Data()[""] = ModuleDataRecord{4, row.sign, {'<', 'x', '/', '>'}};
        EXPECT_EQ(addon_->ReadModuleData(block, version, platform), acapi::kNoError);
        EXPECT_EQ(block.GetSize(), 4);
        EXPECT_EQ(version, 4);
        EXPECT_EQ(platform, row.platform);
    }
    host_.FailCall(Family::ModuleData, acapi::kGetModuleData, acapi::kErrGeneral);
    EXPECT_EQ(addon_->ReadModuleData(block, version, platform), acapi::kErrGeneral);
    EXPECT_EQ(block.GetSize(), 0);
    EXPECT_EQ(version, 0);
}

// Storing, unlike registering, lists a project package once and keeps it out of the supervisor's store.
TEST_F(ModuleData, AStoredPackageIsListedOnce)
{
    Start();
    addon_->StorePackage(Count(3), Addon::kProjectStorage, false);
    addon_->StorePackage(Count(4), Addon::kProjectStorage, false);
    EXPECT_EQ(addon_->GetProjectPackageList().size(), 1u);
    EXPECT_EQ(ProjectCount()->count, 4u);
    EXPECT_EQ(addon_->GetSupervisor()->GetStore().FindPackage(Count::kType), nullptr);
    addon_->StorePackage(Highest(6), Addon::kUserStorage, false);
    EXPECT_TRUE(addon_->IsPackageRegistered(Highest::kType, Addon::kUserStorage));
    ASSERT_NE(addon_->GetAddonPackage(Highest::kType, Addon::kUserStorage), nullptr);
    EXPECT_FALSE(addon_->IsPackageRegistered(Highest::kType, Addon::kProjectStorage));
}

class ModuleDataMerges : public ModuleData {
protected:
    void Start() { StartedAddon::Start([](TestAddon& addon) { addon.RegisterPackage(Highest(5), Addon::kProjectStorage); }); }
};

TEST_F(ModuleDataMerges, IncomingDataAreMergedIntoTheProjectAndTheDestination)
{
    Start();
    for (int32_t mode : {acapi::kMergeReceivedChanges, acapi::kMergeUsersChanged}) {
        SCOPED_TRACE(mode);
        host_.Project().New();
        ProjectCount(Highest::kType)->count = 5;
        Data()[""] = Record("<highest count=\"5\"/>");
        host_.ClearLog();

        EXPECT_EQ(host_.ModuleData().Merge(mode, "", Record("<highest count=\"8\"/>")), acapi::kNoError);
        EXPECT_EQ(ProjectCount(Highest::kType)->count, 8u);
        EXPECT_EQ(Stored(), "<highest count=\"8\"/>");
        // The add-on stored the merged packages itself while the host waited for the merge.
        EXPECT_EQ(host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData), 1u);
        ASSERT_FALSE(host_.GetNotices().empty());
        EXPECT_NE(host_.GetNotices().back().text.find("the destination holds"), std::string::npos)
            << host_.GetNotices().back().text;

        // A smaller number does not win.
        EXPECT_EQ(host_.ModuleData().Merge(mode, "", Record("<highest count=\"2\"/>")), acapi::kNoError);
        EXPECT_EQ(ProjectCount(Highest::kType)->count, 8u);
        EXPECT_EQ(Stored(), "<highest count=\"8\"/>");
    }
}

TEST_F(ModuleDataMerges, AnIncomingPackageTheProjectLacksIsAdded)
{
    Start();
    host_.ModuleData().GetRecords().clear();
    morvaine::HostEnvironment::Get().GetProject().GetPackageStore().DetachPackage(Highest::kType);
    ASSERT_EQ(ProjectCount(Highest::kType), nullptr);

    auto incoming = std::make_unique<morvaine::PackageStore>("frameworkPreferenceStore");
    incoming->SetPackage(std::make_unique<Highest>(3), false);
    API_ModulData destination{};
    morvaine::ModuleEvent event(std::make_unique<morvaine::PackageStore>("frameworkPreferenceStore"),
                                std::move(incoming), acapi::kMergeReceivedChanges, &destination);
    addon_->MergeModuleData(event);
    ASSERT_NE(ProjectCount(Highest::kType), nullptr);
    EXPECT_EQ(ProjectCount(Highest::kType)->count, 3u);
    EXPECT_EQ(Stored(), "<highest count=\"3\"/>");
    ASSERT_NE(destination.dataHdl, nullptr);
    EXPECT_EQ(std::string(*destination.dataHdl, BMGetHandleSize(destination.dataHdl)), "<highest count=\"3\"/>");
    BMKillHandle(&destination.dataHdl);
}

// Packages that write nothing make no block: the destination stays empty, so the host keeps the
// project's data as they were instead of storing an empty record.
TEST_F(ModuleData, AMergeThatWritesNothingLeavesTheDestinationEmpty)
{
    Start();
    API_ModulData destination{};
    morvaine::ModuleEvent event(std::make_unique<morvaine::PackageStore>("frameworkPreferenceStore"),
                                std::make_unique<morvaine::PackageStore>("frameworkPreferenceStore"),
                                acapi::kMergeReceivedChanges, &destination);
    addon_->MergeModuleData(event);
    EXPECT_EQ(destination.dataHdl, nullptr);

    Data().clear();
    EXPECT_EQ(host_.ModuleData().Merge(acapi::kMergeReceivedChanges, "", Record("<other/>")), acapi::kNoError);
    EXPECT_EQ(Data().count(""), 0u);
}

// Merging into defaults what could not be read would store the defaults over the project's data.
TEST_F(ModuleDataMerges, AMergeWhoseOwnDataCannotBeReadStoresNothing)
{
    Start();
    const std::string broken = "<highest count=";
    Data()[""] = Record(broken);
    host_.ClearLog();
    EXPECT_EQ(host_.ModuleData().Merge(acapi::kMergeReceivedChanges, "", Record("<highest count=\"8\"/>")), acapi::kNoError);
    EXPECT_EQ(Stored(), broken);
    EXPECT_EQ(host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData), 0u);
    EXPECT_EQ(ProjectCount(Highest::kType)->count, 5u);
    EXPECT_NE(host_.GetNotices().back().text.find("the project's data stay"), std::string::npos);
}

// A store the host refuses leaves the project without the change: the user is told once for the save,
// the send or the merge, and the packages keep their values, so that the next save stores them.
TEST_F(ModuleDataMerges, AStoreTheHostRefusesIsToldOnceAndTheNextSaveStoresTheChange)
{
    Start();
    struct Row {
        const char* name;
        uint32_t count;
        std::function<void(sim::Host&)> act;
        const char* refused;  // what the project holds after the refused store
        const char* stored;  // and after the next save
    };
    const std::vector<Row> rows = {
        {"a save", 6, [](sim::Host& host) { ASSERT_EQ(host.Project().Save(kProjectFile), acapi::kNoError); },
         "(none)", "<highest count=\"6\"/>"},
        {"sent changes", 7, [](sim::Host& host) { host.Project().SendChanges(); }, "(none)",
         "<highest count=\"7\"/>"},
        // The host keeps the merge's destination record itself.
        {"a merge", 8,
         [](sim::Host& host) {
             EXPECT_EQ(host.ModuleData().Merge(acapi::kMergeReceivedChanges, "", Record("<highest count=\"9\"/>")),
                       acapi::kNoError);
         },
         "<highest count=\"9\"/>", "<highest count=\"9\"/>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Data().clear();
        standin::ClearShownAlerts();
        ProjectCount(Highest::kType)->count = row.count;
        host_.FailCall(Family::ModuleData, acapi::kStoreModuleData, acapi::kErrGeneral);
        User().Add(standin::AlertAnswer{1});
        row.act(host_);
        ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
        EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Error");
        EXPECT_EQ(standin::GetShownAlerts()[0].request.message, "The ZEX Rara data could not be stored with the project.");
        EXPECT_EQ(Stored(), row.refused);

        const size_t stores = host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData);
        ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
        EXPECT_EQ(host_.CountCalls(Family::ModuleData, acapi::kStoreModuleData), stores + 1);
        EXPECT_EQ(Stored(), row.stored);
        EXPECT_EQ(standin::GetShownAlerts().size(), 1u);
    }
}

// What the merge callback hands to the subscribers, and its answers.
class MergeWatcher : public morvaine::ModuleSubscriber {
public:
    bool Handle(morvaine::ModuleEvent& event) override
    {
        ++events;
        own = Value(event.GetOwnStore());
        incoming = Value(event.GetIncomingStore());
        return false;
    }
    static int64_t Value(const morvaine::PackageStore* store)
    {
        if (store == nullptr)
            return -1;
        auto* package = dynamic_cast<Count*>(store->FindPackage(Highest::kType));
        return package != nullptr ? package->count : -2;
    }
    int events = 0;
    int64_t own = 0;
    int64_t incoming = 0;
};

TEST_F(ModuleDataMerges, TheCallbackGivesStoresOfTheRegisteredPackages)
{
    MergeWatcher watcher;
    StartedAddon::Start([&](TestAddon& addon) {
        addon.RegisterPackage(Highest(5), Addon::kProjectStorage);
        addon.Subscribe(&watcher);
    });
    using morvaine::ModuleSubscriber;
    const GS::UniString name;

    // Neither own nor incoming data: the own store holds the project's package, the incoming one an
    // empty copy.
    API_ModulData destination{};
    EXPECT_EQ(ModuleSubscriber::HandleModuleDataMerge(1, name, nullptr, nullptr, &destination), acapi::kNoError);
    EXPECT_EQ(watcher.events, 1);
    EXPECT_EQ(watcher.own, 5);
    EXPECT_EQ(watcher.incoming, 0);
    ASSERT_NE(destination.dataHdl, nullptr);
    BMKillHandle(&destination.dataHdl);

    EXPECT_EQ(ModuleSubscriber::HandleModuleDataMerge(1, name, nullptr, nullptr, nullptr), acapi::kErrNoDestination);
    EXPECT_EQ(watcher.events, 1);

    // Without the add-on the callback does nothing.
    addon_->Unsubscribe(&watcher);
    FreeData();
    EXPECT_EQ(ModuleSubscriber::HandleModuleDataMerge(1, name, nullptr, nullptr, &destination), acapi::kNoError);
    EXPECT_EQ(destination.dataHdl, nullptr);
    EXPECT_EQ(watcher.events, 1);
}

}  // namespace
