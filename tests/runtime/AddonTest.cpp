// The add-on object: the description it gives the host, its posts, its start-up passes, the order of
// its own reactions to host events around the subscribers, its packages and its library
// configuration.
#include "framework/runtime/Addon.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/runtime/ModuleEvent.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/PackageProject.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/Subscriber.h"
#include "framework/runtime/Supervisor.h"
#include "framework/runtime/User.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/PackageStore.h"
#include "standin/libs/Alerts.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::Addon;
using morvaine::Event;
using morvaine::EventKey;
using morvaine::HostEnvironment;
using morvaine::ProjectEvent;
using morvaine::String;
using testsupport::Count;
using testsupport::TestAddon;
using sim::Family;

// A default Worker listens for this key, so an event built from it reaches that Worker as soon as
// it is subscribed.
const EventKey kOwnKey(acapi::FourCC("MINE"), 1);

// Runs a piece of work for every event of its key it is offered.
class Worker : public morvaine::Subscriber {
public:
    // The key is fixed at construction, so one test can hold several workers on different keys and
    // drive each with its own event.
    explicit Worker(EventKey key = kOwnKey) : key_(key) {}
    void GetEventKeys(std::vector<EventKey>& keys) const override { keys.push_back(key_); }
    bool Receive(Event& event) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a worker that is there
        // only for the start-up passes may leave work unset.
        if (work)
            work(event);
        return true;
    }
    // One flag answers both start-up passes, so a test sets passes to false to refuse whichever of
    // the two it runs.
    bool CheckEnvironment() override { return passes; }
    bool Initialize() override { return passes; }
    std::function<void(Event&)> work;
    bool passes = true;

private:
    EventKey key_;
};

// An add-on that writes down its own reactions to host events, in order.
class RecordingAddon : public TestAddon {
public:
    // The entry is written before the throw, so a load that fails still shows in the log at its
    // place. SavePackages does the same.
    void LoadPackages(uint32_t kind) override
    {
        log.push_back("load " + std::to_string(kind));
        if (throwOnLoad)
            throw std::runtime_error("load");
    }
    void SavePackages(uint32_t kind) override
    {
        log.push_back("save " + std::to_string(kind));
        if (kind == throwOnSave)
            throw std::runtime_error("save");
    }
    // The event is not looked at, which lets the tests post a ModuleEvent built from null
    // pointers.
    void MergeModuleData(morvaine::ModuleEvent&) override { log.push_back("merge"); }
    bool NeedsExtraRegistration() const override { return extra; }
    std::vector<std::string> log;
    bool extra = false;
    bool throwOnLoad = false;
    // The tests expect saves of the kinds 0, 1 and 2 alone, so 99 means that no save throws.
    uint32_t throwOnSave = 99;  // the kind whose save throws
};

class Addons : public testsupport::RuntimeFixture {};

TEST_F(Addons, CheckEnvironmentDescribesTheAddOnToTheHost)
{
    TestAddon addon;
    API_EnvirParams record{};
    EXPECT_EQ(addon.CheckEnvironment("ZEX Rara", "What it does", &record), 2);
    // Both texts are read by byte offset and not by member, which pins the layout of the record as
    // well as its contents. From 128 to 384 there are 256 bytes: 255 characters and the
    // terminator, the limit the next test reaches.
    EXPECT_STREQ(reinterpret_cast<const char*>(&record) + 128, "ZEX Rara");
    // The version line is put in front of the description the caller passed, with a newline
    // between them.
    EXPECT_STREQ(reinterpret_cast<const char*>(&record) + 384, "Version 1.0 (build 7)\nWhat it does");
    EXPECT_GT(host_.Registrations().GetKeepInMemory(), 0);
    // The subscribers' pass ran once; asked again, the host gets the same answer.
    EXPECT_EQ(addon.CheckEnvironment("ZEX Rara", "What it does", &record), 2);

    // Another application than the host itself, or no record: nothing is written and the add-on is not
    // for it.
    TestAddon other;
    API_EnvirParams foreign{};
    // The zeroed record above was accepted as coming from the host itself, so a value other than 0
    // is what marks another application.
    foreign.serverApplication = 1;
    EXPECT_EQ(other.CheckEnvironment("ZEX Rara", "x", &foreign), 0);
    // The record was zeroed at its declaration, so a first byte of 0 shows that the name was not
    // copied before the refusal.
    EXPECT_EQ(foreign.addOnName[0], 0);
    EXPECT_EQ(other.CheckEnvironment("ZEX Rara", "x", nullptr), 0);
}

TEST_F(Addons, ANameTooLongForTheRecordIsCutAtAWholeCharacter)
{
    TestAddon addon;
    API_EnvirParams record{};
    // 254 characters and the two added below make 256, one more than the 255 that fit before the
    // terminator. The cut keeps the first \xE9 and drops the second, hence the length of 255 and
    // the last byte checked at the end.
    std::string name(254, 'n');
    name += "\xE9\xE9";  // two characters of one byte each on the system page: only one fits
    addon.CheckEnvironment(String(name.c_str()), "", &record);
    EXPECT_EQ(std::strlen(record.addOnName), 255u);
    EXPECT_EQ(std::string(record.addOnName).back(), '\xE9');
}

TEST_F(Addons, AFailingCheckPassMakesTheAddOnUnusable)
{
    TestAddon addon;
    Worker refusing;
    refusing.passes = false;
    addon.Subscribe(&refusing);
    API_EnvirParams record{};
    // A refusing subscriber gives the same 0 as a foreign application, in place of the 2 of a
    // usable add-on.
    EXPECT_EQ(addon.CheckEnvironment("n", "d", &record), 0);
    // Locals are destroyed in reverse order, so refusing would go before addon; it is taken out
    // while both still exist. The other tests end the same way.
    addon.Unsubscribe(&refusing);
}

// A post inside another (a host callback raised by a host call of a handler) must leave the outer
// post's caches alone: the current user it holds, the undoable step it opened.
TEST_F(Addons, AnInnerPostKeepsTheOuterPostsCaches)
{
    TestAddon addon;
    HostEnvironment& host = HostEnvironment::Get();
    Worker outer;
    Worker inner(EventKey(acapi::FourCC("INNR"), 0));
    addon.Subscribe(&outer);
    addon.Subscribe(&inner);
    uint32_t innerDepth = 0;
    // The depth is sampled while the inner handler runs, because it is back at 0 once both posts
    // have returned: the outer post counts 1, the nested one 2.
    inner.work = [&](Event&) { innerDepth = addon.GetPostDepth(); };
    bool sameUser = false;
    uint32_t stepAfter = 0;
    // The handler fills both caches before it posts the nested event and looks at them again
    // afterwards, so any difference comes from the inner post.
    outer.work = [&](Event&) {
        morvaine::User& user = host.GetCurrentUser();
        const uint32_t step = host.OpenUndoableSession("Outer");
        Event nested(EventKey(acapi::FourCC("INNR"), 0));
        addon.PostEvent(nested, true);
        // Addresses are compared, not contents: the reference taken before the nested post must
        // still name the very object the host environment hands out.
        sameUser = &host.GetCurrentUser() == &user;
        stepAfter = host.GetOpenUndoNumber();
        EXPECT_EQ(step, stepAfter);
        // The step is closed by the handler that opened it, so the second post below starts
        // without an open one.
        host.CloseUndoableSession(step);
    };

    Event event(kOwnKey);
    addon.PostEvent(event, true);
    EXPECT_EQ(innerDepth, 2u);
    EXPECT_TRUE(sameUser);
    EXPECT_EQ(stepAfter, 1u);
    // Two posts have run by now, but only the outermost one reset the caches.
    EXPECT_EQ(addon.cacheResets, 1);
    EXPECT_EQ(addon.GetPostDepth(), 0u);

    // The next outermost post resets the caches again, top-level or not.
    addon.PostEvent(event, false);
    // The count goes from 1 to 2 and not to 3, although the handlers, nested post included, are
    // still subscribed.
    EXPECT_EQ(addon.cacheResets, 2);
    EXPECT_EQ(addon.GetPostDepth(), 0u);
    addon.Unsubscribe(&outer);
    addon.Unsubscribe(&inner);
}

// Whatever else it keeps, a post inside another finds the host's current database asked for again: the
// host may have changed it for the callback.
TEST_F(Addons, AnInnerPostHasTheCurrentDatabaseAskedForAgain)
{
    const testsupport::ForgetfulProject project;
    TestAddon addon;
    Worker outer;
    Worker inner(EventKey(acapi::FourCC("INNR"), 0));
    addon.Subscribe(&outer);
    addon.Subscribe(&inner);
    int before = 0;
    int during = 0;
    inner.work = [&](Event&) { during = testsupport::ForgetfulProject::Forgotten(); };
    outer.work = [&](Event&) {
        // Sampled inside the outer handler, so that whatever the outer post itself made the
        // project forget is already counted. The expected difference of 1 then belongs to the
        // nested post alone.
        before = testsupport::ForgetfulProject::Forgotten();
        Event nested(EventKey(acapi::FourCC("INNR"), 0));
        addon.PostEvent(nested, true);
    };
    Event event(kOwnKey);
    addon.PostEvent(event, true);
    EXPECT_EQ(during, before + 1);
    addon.Unsubscribe(&outer);
    addon.Unsubscribe(&inner);
}

TEST_F(Addons, AnExceptionWhilePublishingGoesToTheAddOn)
{
    TestAddon addon;
    Worker throwing;
    throwing.work = [](Event&) { throw std::runtime_error("handler"); };
    addon.Subscribe(&throwing);
    Event event(kOwnKey);
    // Read after Subscribe, so that the rise of 1 checked below can only come from the post.
    const int32_t kept = host_.Registrations().GetKeepInMemory();
    addon.PostEvent(event, true);
    EXPECT_EQ(addon.unexpected, 1);
    // The depth must come back to 0 even when a handler throws; otherwise the next outermost post
    // would pass for an inner one and leave the caches as they are.
    EXPECT_EQ(addon.GetPostDepth(), 0u);
    EXPECT_EQ(host_.Registrations().GetKeepInMemory(), kept + 1);
    addon.Unsubscribe(&throwing);
}

TEST_F(Addons, TheStartUpPassesRunOnce)
{
    RecordingAddon addon;
    addon.extra = true;
    EXPECT_TRUE(addon.RegisterInterface());
    EXPECT_EQ(host_.Registrations().GetExtra(), 1);
    // The second call answers false and adds nothing: the list compared below still holds a single
    // service.
    EXPECT_FALSE(addon.RegisterInterface());
    EXPECT_EQ(host_.Registrations().GetServices(),
              (std::vector<std::pair<uint32_t, int32_t>>{{acapi::FourCC("GSUP"), 1}}));
    EXPECT_TRUE(addon.Initialize());
    EXPECT_FALSE(addon.Initialize());
    EXPECT_TRUE(addon.log.empty());  // no settings packages registered: nothing to load

    RecordingAddon refused;
    Worker failing;
    failing.passes = false;
    refused.Subscribe(&failing);
    // With a settings package registered there would be something to load, so the empty log shows
    // that a failed Initialize pass stops the add-on before loading.
    refused.RegisterPackage(Count(1), Addon::kUserStorage);
    EXPECT_FALSE(refused.Initialize());
    EXPECT_TRUE(refused.log.empty());
    refused.Unsubscribe(&failing);

    RecordingAddon settings;
    settings.RegisterPackage(Count(1), Addon::kUserStorage);
    EXPECT_TRUE(settings.Initialize());
    // One package for user storage is enough to have both settings kinds loaded. Kind 2 comes
    // before kind 1, the reverse of the order in which they are saved at quit.
    EXPECT_EQ(settings.log, (std::vector<std::string>{"load 2", "load 1"}));
}

// The add-on loads before the subscribers see an opened project and saves after they saw the save.
TEST_F(Addons, ItsOwnReactionsFrameTheSubscribers)
{
    RecordingAddon addon;
    Worker subscriber(EventKey(morvaine::kHostFamily, morvaine::kProjectKind));
    Worker merges(EventKey(morvaine::kHostFamily, morvaine::kModuleKind));
    // Both workers write to the add-on's own log, so a single list shows the order across the
    // add-on and its subscribers.
    subscriber.work = [&](Event&) { addon.log.push_back("subscriber"); };
    merges.work = [&](Event&) { addon.log.push_back("subscriber"); };
    addon.Subscribe(&subscriber);
    addon.Subscribe(&merges);
    struct Row {
        const char* name;
        uint32_t code;
        std::vector<std::string> expected;
    };
    // Kind 0 is loaded or saved with the project, kinds 1 and 2 are saved at quit, and a new
    // project gets no reaction from the add-on itself.
    for (const Row& row : {Row{"opened", ProjectEvent::kProjectOpened, {"load 0", "subscriber"}},
                           Row{"received", ProjectEvent::kChangesReceived, {"load 0", "subscriber"}},
                           Row{"before saving", ProjectEvent::kBeforeSave, {"subscriber", "save 0"}},
                           Row{"sent", ProjectEvent::kChangesSent, {"subscriber", "save 0"}},
                           Row{"quit", ProjectEvent::kQuit, {"subscriber", "save 1", "save 2"}},
                           Row{"new", ProjectEvent::kNewProject, {"subscriber"}}}) {
        SCOPED_TRACE(row.name);
        // The log is shared by all rows and has to be emptied before each, or the entries of the
        // row before would be compared too.
        addon.log.clear();
        ProjectEvent event(row.code);
        EXPECT_FALSE(addon.Publish(event));
        EXPECT_EQ(addon.log, row.expected);
    }
    addon.log.clear();
    morvaine::ModuleEvent merge(nullptr, nullptr, 0, nullptr);
    addon.PostEvent(merge, true);
    EXPECT_EQ(addon.log, (std::vector<std::string>{"subscriber", "merge"}));
    addon.Unsubscribe(&subscriber);
    addon.Unsubscribe(&merges);
}

// A subscriber that throws, or the add-on's own loading or saving that throws, leaves none of the
// add-on's other reactions undone: the packages are stored before a save, both settings files written
// at quit, the module data merged; the exception is reported once.
TEST_F(Addons, ItsOwnReactionsRunWhenAStepBeforeThemThrows)
{
    RecordingAddon addon;
    Worker subscriber(EventKey(morvaine::kHostFamily, morvaine::kProjectKind));
    Worker merges(EventKey(morvaine::kHostFamily, morvaine::kModuleKind));
    bool subscribersThrow = true;
    // The flag is captured by reference, so the copies kept in both workers follow the value each
    // row sets.
    const auto work = [&](Event&) {
        addon.log.push_back("subscriber");
        if (subscribersThrow)
            throw std::runtime_error("subscriber");
    };
    subscriber.work = work;
    merges.work = work;
    addon.Subscribe(&subscriber);
    addon.Subscribe(&merges);
    struct Row {
        const char* name;
        uint32_t code;
        bool subscribersThrow;
        bool loadThrows;
        uint32_t throwingSave;
        std::vector<std::string> expected;
    };
    // Every row makes exactly one step throw, which is why one report is expected for each. In the
    // third row saving kind 1 throws and kind 2 must be saved all the same; in the last two the
    // subscriber must still run after the failed load.
    const Row rows[] = {
        {"before saving", ProjectEvent::kBeforeSave, true, false, 99, {"subscriber", "save 0"}},
        {"quit", ProjectEvent::kQuit, true, false, 99, {"subscriber", "save 1", "save 2"}},
        {"quit, the user's settings throw", ProjectEvent::kQuit, false, false, 1, {"subscriber", "save 1", "save 2"}},
        {"opened, loading throws", ProjectEvent::kProjectOpened, false, true, 99, {"load 0", "subscriber"}},
        {"received, loading throws", ProjectEvent::kChangesReceived, false, true, 99, {"load 0", "subscriber"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        addon.log.clear();
        addon.unexpected = 0;
        // All three switches are set anew for each row, because a row leaves its values behind in
        // the add-on.
        addon.throwOnLoad = row.loadThrows;
        addon.throwOnSave = row.throwingSave;
        subscribersThrow = row.subscribersThrow;
        ProjectEvent event(row.code);
        // An exception that left PostEvent would end the test here; it has to arrive in the
        // add-on's count instead.
        addon.PostEvent(event, false);
        EXPECT_EQ(addon.log, row.expected);
        EXPECT_EQ(addon.unexpected, 1);
    }
    addon.log.clear();
    addon.unexpected = 0;
    // The last row left this false, so it is switched on again for the merge.
    subscribersThrow = true;
    morvaine::ModuleEvent merge(nullptr, nullptr, 0, nullptr);
    addon.PostEvent(merge, true);
    EXPECT_EQ(addon.log, (std::vector<std::string>{"subscriber", "merge"}));
    EXPECT_EQ(addon.unexpected, 1);
    addon.Unsubscribe(&subscriber);
    addon.Unsubscribe(&merges);
}

TEST_F(Addons, RegisteredPackagesGoWhereTheirKindSays)
{
    TestAddon addon;
    // The add-on's store does not exist until a package that is not for the project is registered,
    // further down.
    EXPECT_EQ(addon.GetAddonStore(), nullptr);
    addon.RegisterPackage(Count(3), Addon::kProjectStorage);
    addon.RegisterPackage(Count(4), Addon::kProjectStorage);
    // Registering the same type twice leaves two entries in the list, while the project's package
    // holds the later value: 4, not 3.
    EXPECT_EQ(addon.GetProjectPackageList().size(), 2u);
    EXPECT_TRUE(addon.IsPackageRegistered(Count::kType, Addon::kProjectStorage));
    EXPECT_FALSE(addon.IsPackageRegistered(Count::kType, Addon::kUserStorage));
    EXPECT_NE(addon.GetSupervisor()->GetStore().FindPackage(Count::kType), nullptr);
    auto* stored = dynamic_cast<Count*>(HostEnvironment::Get().GetProject().GetPackage(Count::kType));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count, 4u);

    addon.RegisterPackage(Count(5), Addon::kSharedStorage);
    ASSERT_NE(addon.GetAddonStore(), nullptr);
    // Registered as shared but asked for as user storage: the answer is yes, whereas the project
    // package above was not found that way.
    EXPECT_TRUE(addon.IsPackageRegistered(Count::kType, Addon::kUserStorage));

    morvaine::PackageStore collected("frameworkPreferenceStore");
    // With false as the last argument the collected package carries the registered count of 5.
    // With true, in the call below, it comes with a count of 0 although 3 and 4 were registered.
    addon.CollectPackages(collected, Addon::kSharedStorage, false);
    EXPECT_EQ(dynamic_cast<Count*>(collected.FindPackage(Count::kType))->count, 5u);
    morvaine::PackageStore empty("frameworkPreferenceStore");
    addon.CollectPackages(empty, Addon::kProjectStorage, true);
    EXPECT_EQ(dynamic_cast<Count*>(empty.FindPackage(Count::kType))->count, 0u);

    // Closing the project sets its packages back.
    ProjectEvent closed(ProjectEvent::kProjectClosed);
    addon.Publish(closed);
    // The pointer was taken before the project closed, so the package is set back in place and not
    // replaced by a new object.
    EXPECT_EQ(stored->count, 0u);
}

TEST_F(Addons, TheAddOnKnowsWhereTheHostLoadedIt)
{
    host_.Registrations().SetModuleFileName("ZEX Rara.apx");
    TestAddon addon;
    std::unique_ptr<morvaine::Directory> folder = addon.GetOwnFolder();
    std::unique_ptr<morvaine::DataFile> file = addon.GetOwnFile();
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(folder->GetPath(), "C:\\Program Files\\Host\\Add-Ons\\");
    EXPECT_EQ(file->GetPath(), "C:\\Program Files\\Host\\Add-Ons\\ZEX Rara.apx");
    EXPECT_TRUE(file->Exists());
    // Once the host fails to tell the location, the file is a null pointer, not an object with an
    // empty path; the product name is still given.
    host_.FailCall(Family::Module, acapi::kGetOwnLocation, acapi::kErrGeneral);
    EXPECT_EQ(addon.GetOwnFile(), nullptr);
    EXPECT_EQ(addon.GetProductName(), "ZEX Rara");
}

// The library configuration is read through the library layer's hooks, from the part of the add-on's
// name; only a changed file is read again, and a library of another version is reported.
class ConfigurationLoading : public Addons {
protected:
    // A project whose library is a stand-in object the hooks recognise.
    class ProjectWithLibrary : public morvaine::PackageProject {
    public:
        // The address of an int serves as the library's identity. No Library lives there, so the
        // pointer may be passed on and compared but not followed; the hooks below leave that
        // parameter unnamed.
        morvaine::Library* GetLibrary() override { return reinterpret_cast<morvaine::Library*>(&gLibraryMark); }
    };
    static inline int gLibraryMark = 0;
    // Static, so that the nested library class can count without a reference to the fixture. It
    // outlives each test, which is why SetUp sets it back to 0.
    static inline int gOpened = 0;

    // Only the configuration's part has a file.
    class ConfigurationLibrary : public morvaine::LibraryServices {
    public:
        std::unique_ptr<morvaine::Directory> GetEmbeddedLibraryFolder(morvaine::Library&) override { return nullptr; }
        bool RegisterFile(morvaine::Library&, int32_t, const morvaine::DataFile&, uint32_t) override { return false; }
        std::unique_ptr<morvaine::DataFile> OpenPartFile(morvaine::Library&, const String& name, int32_t type) override
        {
            // Counted before the name is checked, so an attempt that finds no file counts as well.
            ++gOpened;
            EXPECT_EQ(type, 10);
            if (name != "ZEX Rara Library Configuration")
                return nullptr;
            return std::make_unique<morvaine::DataFile>(String("C:\\Library\\configuration.xml"),
                                                        morvaine::DataFile::kDefaultMode, false);
        }
    };

    void SetUp() override
    {
        Addons::SetUp();
        gOpened = 0;
        morvaine::Directory(String("C:\\Library\\"), true);
    }

    void WriteConfiguration(const char* text)
    {
        morvaine::DataFile file(String("C:\\Library\\configuration.xml"), morvaine::DataFile::kDefaultMode, true);
        // Without this, a text shorter than the one before it would leave the old tail in the
        // file.
        file.SetSize(0);
        file.WriteString(text);
        file.Close();
    }

    // Declared before library_, which takes its address: members are destroyed in reverse order,
    // so the services outlive their installation.
    ConfigurationLibrary services_;
    // Fixture members are constructed before SetUp runs, so the factory is handed over before the
    // base set-up starts.
    testsupport::ScopedInstall<&morvaine::InstallProjectFactory> project_{
        []() -> morvaine::ProjectServices* { return new ProjectWithLibrary; }};
    testsupport::ScopedInstall<&morvaine::InstallLibraryServices> library_{&services_};
};

TEST_F(ConfigurationLoading, AChangedFileIsReadAndItsVersionChecked)
{
    TestAddon addon;
    morvaine::MorvaineLibrary& record = addon.GetLibraryConfiguration();
    // An empty name is turned away before the hook is asked, so the count stays at 0. The name
    // "Other" does reach the hook, which has no file for it.
    addon.LoadLibraryConfiguration(record, "");
    EXPECT_EQ(gOpened, 0);
    addon.LoadLibraryConfiguration(record, "Other");
    EXPECT_EQ(gOpened, 1);

    WriteConfiguration("<morvaineLibrary version=\"3\"><presetList/></morvaineLibrary>");
    // The answer has to be queued before the load, because the load itself shows the alert about
    // the version.
    User().Add(standin::AlertAnswer{1});
    addon.LoadLibraryConfiguration(record, "ZEX Rara");
    EXPECT_EQ(record.GetVersion(), 3u);
    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    EXPECT_EQ(standin::GetShownAlerts()[0].request.message,
              "The loaded library for \"ZEX Rara\" is the wrong version. The library version is 3, but the "
              "add-on version is 1.0. Please check your loaded libraries or reinstall ZEX Rara");

    // The same file again: not read.
    record.SetVersion(0);
    // The version was set to 0 as a marker: reading the file again would bring back 3 and show a
    // second alert.
    addon.LoadLibraryConfiguration(record, "ZEX Rara");
    EXPECT_EQ(record.GetVersion(), 0u);
    EXPECT_EQ(standin::GetShownAlerts().size(), 1u);
}

}  // namespace
