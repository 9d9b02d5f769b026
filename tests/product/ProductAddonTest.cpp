// The product's add-on object as the host meets it: the module's description, its version, its data
// folder, the internal-error alert, and the add-on's life from CheckEnvironment to FreeData.
#include "tests/support/HostFixture.h"
#include "product/AboutDialog.h"
#include "product/AnnotationMenu.h"
#include "product/AnnotationPalette.h"
#include "product/AnnotationReport.h"
#include "product/Communicator.h"
#include "product/DisplayTools.h"
#include "product/FindUpdate.h"
#include "product/PlaceAnnotation.h"
#include "product/PlaceLabel.h"
#include "product/RestoreIgnored.h"
#include "product/SelectSpecification.h"
#include "product/ZEXVuveAddon.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/Supervisor.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "standin/libs/Alerts.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Module.h"
#include "standin/sim/Project.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

using morvaine::GetAddon;
using morvaine::String;
using sim::Family;
using zexlink::ZEXVuveAddon;

// Drives the add-on as a host would, through an attached sim::Module, and checks what the host,
// the user and the disk get to see. CheckEnvironment brings the add-on into being and FreeData
// ends it; in between GetAddon answers it, and the tests reach its tools, packages and supervisor
// that way. Tests of a single answer, such as the version text, build a ZEXVuveAddon of their own
// on the stack instead. Two small packages registered with the add-on serve as probes: one counts
// its closing, the other carries a number to and from the settings files.
const char* const kInternalError =
    "An internal error has ocurred in the ZEX Rara addon. Please e-mail the steps leading to this situation to "
    "<support@qor-ltd.example>";

// What kind of tool the subscriber is, in a word.
std::string ToolKind(const morvaine::Subscriber* tool)
{
    // The first match wins, and dynamic_cast also accepts derived classes. If one of these classes
    // ever derives from another, the derived one has to be asked for first, or it gets its base's
    // word.
    if (dynamic_cast<const zexlink::AnnotationMenu*>(tool) != nullptr)
        return "menu";
    if (dynamic_cast<const zexlink::AboutDialog*>(tool) != nullptr)
        return "about";
    if (dynamic_cast<const zexlink::Communicator*>(tool) != nullptr)
        return "communicator";
    if (dynamic_cast<const zexlink::DisplayClause*>(tool) != nullptr)
        return "view clause";
    if (dynamic_cast<const zexlink::DisplayGuidance*>(tool) != nullptr)
        return "guidance";
    if (dynamic_cast<const zexlink::DisplayManufacturer*>(tool) != nullptr)
        return "manufacturer";
    if (dynamic_cast<const zexlink::FindAnnotation*>(tool) != nullptr)
        return "find";
    if (dynamic_cast<const zexlink::PlaceAnnotation*>(tool) != nullptr)
        return "place annotation";
    if (dynamic_cast<const zexlink::PlaceLabel*>(tool) != nullptr)
        return "label";
    if (dynamic_cast<const zexlink::RestoreIgnored*>(tool) != nullptr)
        return "restore ignored";
    if (dynamic_cast<const zexlink::ReviewAnnotation*>(tool) != nullptr)
        return "review";
    if (dynamic_cast<const zexlink::SelectSpecification*>(tool) != nullptr)
        return "select specification";
    if (dynamic_cast<const zexlink::UpdateAnnotation*>(tool) != nullptr)
        return "update";
    // The palette is known by identity, not by class: the list has to hold the very object that
    // GetInstance answers.
    if (tool == zexlink::AnnotationPalette::GetInstance())
        return "palette";
    // A tool not recognised above ends here, so the comparison of the tool list shows it as
    // "other" at its position.
    return "other";
}

// The module as the host loads it: through its two exported functions.
class Product : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The host has to be set up before the module attaches to it. A failed ASSERT in SetUp
        // makes GoogleTest skip the test body, so no test runs on an unattached module.
        ASSERT_TRUE(module_.Attach(host_));
    }
    void TearDown() override
    {
        // A test that returns early on a failed ASSERT may still leave an add-on behind. It is
        // freed while the module is attached and the host stands, the reverse of SetUp; after a
        // test's own FreeData there is none and the call is left out.
        if (GetAddon() != nullptr)
            module_.FreeData();
        module_.Detach();
        HostFixture::TearDown();
    }

    // Sends the module its own "GSUP" command in version 1 and returns the pointer the handler
    // writes. The identifier and version go into the parameter list as well as into the call, so
    // the two places have to be changed together.
    void* CallGSUP()
    {
        GSHandle parameters = sim::NewParameterList();
        sim::AppendIntParameter(parameters, "command_id", static_cast<int32_t>(acapi::FourCC("GSUP")));
        sim::AppendIntParameter(parameters, "command_version", 1);
        // Starts as null and is handed over by address, so a handler that writes nothing gives a
        // null return. That is how the test sees after FreeData that nothing happened, although
        // the call itself still answers kNoError.
        void* result = nullptr;
        EXPECT_EQ(host_.Commands().Call(host_.Registrations().GetModuleId(), acapi::FourCC("GSUP"), 1, parameters,
                                    reinterpret_cast<GSPtr>(&result), false),
                  acapi::kNoError);
        // The check above is an EXPECT, which carries on after a failure, so the list is released
        // either way.
        sim::FreeParameterList(&parameters);
        return result;
    }

    // GoogleTest builds a new fixture object for each test, so each gets its own module object,
    // which is given the add-on's code by these two entry points.
    sim::Module module_{&GetExportedFuncAddrs, &SetImportedFuncAddrs};
};

TEST_F(Product, TheModuleDescribesItselfToTheHost)
{
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    // The record is read as raw bytes: the name is pinned at offset 128 and the description at
    // offset 384, so a shift in the record's layout fails here just as a changed text does.
    const auto* record = reinterpret_cast<const char*>(&module_.GetEnvironment());
    EXPECT_STREQ(record + 128, "ZEX Rara");
    EXPECT_STREQ(record + 384, "Version 1.14 (build 22)\nAn add-on linking ArchiCAD with ZEX");
    // The cast gives null both when there is no add-on and when it is of another class, so the
    // ASSERT covers the two cases.
    auto* addon = dynamic_cast<ZEXVuveAddon*>(GetAddon());
    ASSERT_NE(addon, nullptr);
    EXPECT_EQ(addon->GetName(), "ZEX Rara");
    EXPECT_EQ(addon->GetProductName(), "ZEX Rara");
    // The tools built so far, in their order.
    std::vector<std::string> kinds;
    // The words are compared as one list: a missing, added or swapped tool fails the test. A new
    // tool therefore needs a branch in ToolKind and a word at its place here.
    for (const morvaine::Subscriber* tool : addon->GetTools())
        kinds.push_back(ToolKind(tool));
    EXPECT_EQ(kinds, (std::vector<std::string>{"menu", "about", "communicator", "view clause", "guidance",
                                               "manufacturer", "find", "place annotation", "label",
                                               "restore ignored", "review", "select specification", "update",
                                               "palette"}));
}

TEST_F(Product, TheHostsOrderFromStartToEnd)
{
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    EXPECT_EQ(module_.RegisterInterface(), acapi::kNoError);
    EXPECT_EQ(module_.Initialize(), acapi::kNoError);
    // The command hands out the supervisor's address, so it has to be this add-on's own supervisor
    // object.
    EXPECT_EQ(CallGSUP(), GetAddon()->GetSupervisor());

    EXPECT_EQ(module_.FreeData(), acapi::kNoError);
    EXPECT_EQ(GetAddon(), nullptr);
    // The host may still call what the module installed: nothing happens.
    EXPECT_EQ(CallGSUP(), nullptr);
    // Without an add-on Initialize still has to answer kNoError. The empty alert list covers the
    // whole run, the first start included.
    EXPECT_EQ(module_.Initialize(), acapi::kNoError);
    EXPECT_TRUE(standin::GetShownAlerts().empty());
}

// A second CheckEnvironment without FreeData answers from the add-on there is: it stays the one add-on
// and the packages' publisher, and FreeData leaves neither behind.
TEST_F(Product, ASecondCheckEnvironmentKeepsTheOneAddOn)
{
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    morvaine::Addon* first = GetAddon();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(&module_.GetEnvironment()) + 128, "ZEX Rara");
    EXPECT_EQ(GetAddon(), first);
    EXPECT_EQ(morvaine::GetAddonPublisher(), first);

    // One FreeData has to be enough after two calls of CheckEnvironment: the calls are not
    // counted.
    EXPECT_EQ(module_.FreeData(), acapi::kNoError);
    EXPECT_EQ(GetAddon(), nullptr);
    EXPECT_EQ(morvaine::GetAddonPublisher(), nullptr);
}

// A package of the add-on's own store that notes, when the add-on ends, whether the module still
// answers that add-on.
class EndWitness : public morvaine::Package {
public:
    const char* GetTagName() const override { return "endWitness"; }
    uint32_t GetType() const override { return acapi::FourCC("WTNS"); }
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<EndWitness>(*this); }
    uint32_t GetItemCount() const override { return 0; }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t, bool) override { return nullptr; }
    std::unique_ptr<morvaine::Shipping> GetItemByName(const String&, const String&) override { return nullptr; }
    void SetDefault() override {}
    // The condition picks which counter is raised. The null check matters when expected is null
    // too: without it two null pointers would compare equal and count as reachable.
    void OnClose() override { (GetAddon() != nullptr && GetAddon() == expected ? reachable : missing) += 1; }

    // Static because the test registers a temporary and keeps no pointer to it; the counts have to
    // be readable after the add-on and its packages are gone.
    static inline morvaine::Addon* expected = nullptr;
    static inline int reachable = 0;
    static inline int missing = 0;
};

// The add-on is still the module's while it is deleted, to the end of its deletion, so that the tools it
// deletes can leave it (the palette unsubscribes its project subscriber through it); afterwards there is
// none.
TEST_F(Product, TheAddonIsReachableUntilItIsDeleted)
{
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    EndWitness::expected = GetAddon();
    GetAddon()->RegisterPackage(EndWitness(), morvaine::Addon::kUserStorage);

    EXPECT_EQ(module_.FreeData(), acapi::kNoError);
    // One reachable and none missing means that OnClose ran exactly once and found the add-on.
    EXPECT_EQ(EndWitness::reachable, 1);
    EXPECT_EQ(EndWitness::missing, 0);
    EXPECT_EQ(GetAddon(), nullptr);
}

TEST_F(Product, AnExceptionInInitializeShowsTheInternalErrorOnce)
{
    ASSERT_EQ(module_.CheckEnvironment(), 2);
    ASSERT_EQ(module_.RegisterInterface(), acapi::kNoError);
    // Replaces the host's function for installing command handlers with one that throws, so the
    // exception arises inside the module's Initialize. The kNoError below shows that it does not
    // get through to the host.
    host_.SetHandler(Family::Registration, acapi::kInstallCommandHandler,
                     [](void*, void*, void*, void*) -> GSErrCode { throw std::bad_alloc(); });
    // The answer has to be queued first, as the alert is shown and answered within Initialize.
    User().Add(standin::AlertAnswer{1});
    EXPECT_EQ(module_.Initialize(), acapi::kNoError);
    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    const standin::AlertRequest& alert = standin::GetShownAlerts()[0].request;
    EXPECT_EQ(alert.title, "Error");
    EXPECT_EQ(alert.message, kInternalError);
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(Product, UnexpectedExceptionsWhilePublishingShowTheInternalError)
{
    ZEXVuveAddon addon;
    User().Add(standin::AlertAnswer{1});
    // Called directly, with no exception being handled, so the method cannot depend on a current
    // exception for its message.
    addon.HandleUnexpectedException();
    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    EXPECT_EQ(standin::GetShownAlerts()[0].request.message, kInternalError);
}

TEST_F(Product, TheVersionIsWrittenWithTwoDecimals)
{
    struct Row {
        double version;
        const char* text;
    };
    // Rounding has to carry into the whole part: 1.996 is 199.6 hundredths, rounds to 200 and
    // reads "2.00". The strict row is 0.995: as a double it lies just below that number, so
    // printf's "%.2f" would give "0.99", while multiplying by 100 first gives 99.5, which rounds
    // to 100 and "1.00".
    for (const Row& row : {Row{1.14, "1.14"}, Row{2.05, "2.05"}, Row{3.0, "3.00"}, Row{10.5, "10.50"},
                           Row{1.996, "2.00"}, Row{2.999, "3.00"}, Row{0.995, "1.00"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ZEXVuveAddon::FormatVersion(row.version), row.text);
    }
    ZEXVuveAddon addon;
    // The same version and build stand in the description the module gives the host, so a new
    // release changes both tests.
    EXPECT_EQ(addon.GetVersionText(), "1.14");
    EXPECT_EQ(addon.GetBuildText(), "22");
}

TEST_F(Product, TheDataFolderIsMadeOnFirstUse)
{
    ZEXVuveAddon addon;
    const String path("C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\");
    // Has to be asked before GetUserSettingsFolder, which makes the folder. Creating the add-on
    // alone must not make it.
    EXPECT_FALSE(morvaine::Directory(path, false).Exists());
    std::unique_ptr<morvaine::Directory> folder = addon.GetUserSettingsFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetPath(), path);
    EXPECT_TRUE(folder->Exists());
    // The second call meets an existing folder and has to answer the same path, in an object of
    // its own that the caller owns.
    std::unique_ptr<morvaine::Directory> again = addon.GetUserSettingsFolder();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPath(), path);
    // The all-users folder is the framework's.
    EXPECT_EQ(addon.GetSharedSettingsFolder()->GetPath(), "C:\\ProgramData\\");
}

// A setting of one number, kept in a settings file.
class Option : public morvaine::Package {
public:
    // Names by item index: the order has to match the indexes that GetItem knows.
    static constexpr const char* kNames[] = {"value"};

    // The type comes from the caller, so that one class can serve as two distinct packages, one in
    // each storage.
    Option(uint32_t type, uint32_t value) : type_(type), value(value) {}
    const char* GetTagName() const override { return "option"; }
    uint32_t GetType() const override { return type_; }
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<Option>(*this); }
    uint32_t GetItemCount() const override { return 1; }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool) override
    {
        // The proxy gets the address of value, so a number read through it lands in this object,
        // and it must not outlive the package. An index other than 0 gives null.
        return index == 0 ? std::make_unique<morvaine::XMLTypeProxy<uint32_t>>(&value, kNames[0], true) : nullptr;
    }
    std::unique_ptr<morvaine::Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    // Zero differs from the numbers the test uses (1, 2, 4 and 5), so a setting put back to its
    // default cannot pass for a stored one.
    void SetDefault() override { value = 0; }

private:
    uint32_t type_;

public:
    uint32_t value;
};

// The user's settings live in the product's data folder, the all-users settings in the common
// application data; both in a folder "Morvaine" under the framework's file name.
TEST_F(Product, TheSettingsFilesLiveInTheProductsFolders)
{
    namespace fs = std::filesystem;
    const fs::path user =
        root_ / "drive_c/Users/User/AppData/Roaming/ZEX Rara/Morvaine/com.morvaine.zexrara.xml";
    const fs::path shared = root_ / "drive_c/ProgramData/Morvaine/com.morvaine.zexrara.xml";
    // Builds the whole file text around one number. The files are compared byte for byte, hence
    // the binary mode below, which keeps line ends from being translated on Windows.
    auto document = [](const std::string& value) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<frameworkPreferenceStore>\n\t<option value=\"" + value +
               "\"/>\n</frameworkPreferenceStore>\n";
    };
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    fs::create_directories(user.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the module starts. No shared file is written here.
    std::ofstream(user, std::ios::binary) << document("4");

    ASSERT_EQ(module_.CheckEnvironment(), 2);
    const uint32_t userOption = acapi::FourCC("USER");
    const uint32_t sharedOption = acapi::FourCC("ALL ");
    GetAddon()->RegisterPackage(Option(userOption, 1), morvaine::Addon::kUserStorage);
    GetAddon()->RegisterPackage(Option(sharedOption, 2), morvaine::Addon::kSharedStorage);
    ASSERT_EQ(module_.RegisterInterface(), acapi::kNoError);
    ASSERT_EQ(module_.Initialize(), acapi::kNoError);
    // Fetched from the add-on, since the object registered above was a temporary. The 4 from the
    // file has to have replaced the registered 1 by the end of Initialize.
    auto* option = dynamic_cast<Option*>(GetAddon()->GetAddonPackage(userOption, morvaine::Addon::kUserStorage));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->value, 4u);

    option->value = 5;
    // The files are checked after Quit, while the add-on still exists. The user file goes from 4
    // to 5; the shared one had no stored number to read, so it gets its registered 2.
    host_.Project().Quit();
    EXPECT_EQ(read(user), document("5"));
    EXPECT_EQ(read(shared), document("2"));
}

}  // namespace
