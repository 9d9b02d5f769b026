// The settings packages in the user's and the all-users settings files: read when the add-on starts,
// written whole when the application quits (or deleted when no package of their kind is left), and kept
// as they were when a file cannot be read or written.
#include "tests/support/StartedAddonTesting.h"
#include "framework/runtime/Addon.h"
#include "framework/foundation/PackageStore.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/User.h"
#include "standin/sim/Project.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using morvaine::Addon;
using testsupport::Count;
using testsupport::Highest;
using testsupport::TestAddon;

std::string Document(const std::string& packages)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<frameworkPreferenceStore>\n" + packages +
           "</frameworkPreferenceStore>\n";
}

class SettingsFiles : public testsupport::StartedAddon {
protected:
    fs::path UserFile() const
    {
        return root_ / "drive_c" / "Users" / "User" / "AppData" / "Roaming" / "Morvaine" / "com.morvaine.zexrara.xml";
    }
    fs::path SharedFile() const { return root_ / "drive_c" / "ProgramData" / "Morvaine" / "com.morvaine.zexrara.xml"; }

    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    uint32_t Value(uint32_t id) const
    {
        auto* package = dynamic_cast<Count*>(addon_->GetAddonPackage(id, id == Count::kType ? 1 : 2));
        return package != nullptr ? package->count : 999;
    }
};

TEST_F(SettingsFiles, AreReadAtTheStartAndWrittenAtQuit)
{
    Write(SharedFile(), Document("\t<highest count=\"4\"/>\n"));
    Write(UserFile(), Document("\t<count count=\"6\"/>\n"));
    Start([](TestAddon& addon) {
        addon.RegisterPackage(Count(1), Addon::kUserStorage);
        addon.RegisterPackage(Highest(2), Addon::kSharedStorage);
    });
    EXPECT_EQ(Value(Count::kType), 6u);
    EXPECT_EQ(Value(Highest::kType), 4u);

    dynamic_cast<Count*>(addon_->GetAddonPackage(Count::kType, Addon::kUserStorage))->count = 7;
    dynamic_cast<Count*>(addon_->GetAddonPackage(Highest::kType, Addon::kSharedStorage))->count = 8;
    host_.Project().Quit();
    EXPECT_EQ(Read(UserFile()), Document("\t<count count=\"7\"/>\n"));
    EXPECT_EQ(Read(SharedFile()), Document("\t<highest count=\"8\"/>\n"));
    EXPECT_FALSE(fs::exists(UserFile().string() + ".tmp"));
}

TEST_F(SettingsFiles, AFileWithoutPackagesOfItsKindIsDeletedAndNoneMade)
{
    Write(SharedFile(), Document("\t<highest count=\"4\"/>\n"));
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(3), Addon::kUserStorage); });
    host_.Project().Quit();
    EXPECT_FALSE(fs::exists(SharedFile()));
    EXPECT_EQ(Read(UserFile()), Document("\t<count count=\"3\"/>\n"));

    // An add-on without settings packages deletes both and makes neither.
    FreeData();
    Write(SharedFile(), "old");
    Start();
    host_.Project().Quit();
    EXPECT_FALSE(fs::exists(UserFile()));
    EXPECT_FALSE(fs::exists(SharedFile()));
}

// The reader fills packages as it goes: a file that fails half-way would leave some packages read and
// others not. Whatever fails, the packages keep the values they had.
TEST_F(SettingsFiles, AFileThatCannotBeReadChangesNothing)
{
    struct Row {
        const char* name;
        std::string text;
        bool told;  // the reader refused the file, and the user is told
    };
    for (const Row& row : {Row{"broken at the start", "<frameworkPreferenceStore><count count=", true},
                           Row{"broken half-way", Document("\t<count count=\"6\"/>\n\t<highest count=\"9"), true},
                           Row{"not XML", "settings", false}}) {
        SCOPED_TRACE(row.name);
        Write(UserFile(), row.text);
        if (row.told)
            User().Add(standin::AlertAnswer{1});
        Start([](TestAddon& addon) {
            addon.RegisterPackage(Count(1), Addon::kUserStorage);
            addon.RegisterPackage(Highest(2), Addon::kUserStorage);
        });
        EXPECT_EQ(dynamic_cast<Count*>(addon_->GetAddonPackage(Count::kType, Addon::kUserStorage))->count, 1u);
        EXPECT_EQ(dynamic_cast<Count*>(addon_->GetAddonPackage(Highest::kType, Addon::kUserStorage))->count, 2u);
        EXPECT_EQ(standin::GetShownAlerts().size(), row.told ? 1u : 0u);
        standin::ClearShownAlerts();
        FreeData();
    }
}

// A file that cannot be read holds the user's settings all the same: the user is told once, the file
// stays as it is while nothing of its kind changed, and after a change it is kept under a name of its
// own (replacing an earlier such copy) before the new settings are written. Either kind alike.
TEST_F(SettingsFiles, AFileThatCannotBeReadIsKeptAndTold)
{
    struct Row {
        const char* name;
        uint32_t kind;
        fs::path file;
        const char* path;
        const char* element;
    };
    const Row rows[] = {
        {"the user's", Addon::kUserStorage, UserFile(),
         "C:\\Users\\User\\AppData\\Roaming\\Morvaine\\com.morvaine.zexrara.xml", "count"},
        {"all users'", Addon::kSharedStorage, SharedFile(), "C:\\ProgramData\\Morvaine\\com.morvaine.zexrara.xml",
         "highest"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string broken = Document(std::string("\t<") + row.element + " count=\"6\"/>\n") + "\t<cut";
        const fs::path kept = row.file.parent_path() / "com.morvaine.zexrara.unreadable.xml";
        Write(row.file, broken);
        Write(kept, "an earlier copy");
        const auto start = [this, &row] {
            User().Add(standin::AlertAnswer{1});
            Start([&row](TestAddon& addon) {
                addon.RegisterPackage(Count(1), Addon::kUserStorage);
                addon.RegisterPackage(Highest(2), Addon::kSharedStorage);
            });
        };
        start();
        ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
        EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Notification");
        EXPECT_EQ(standin::GetShownAlerts()[0].request.message,
                  std::string("The ZEX Rara settings file could not be read: ") + row.path +
                      ". It is kept as it is, and ZEX Rara starts from its defaults.");
        EXPECT_TRUE(addon_->IsKeepingSettingsFile(row.kind));
        // Read again, it is not told again.
        addon_->LoadPackages(row.kind);
        EXPECT_EQ(standin::GetShownAlerts().size(), 1u);

        // A quit that changed nothing leaves the file as it is.
        host_.Project().Quit();
        EXPECT_EQ(Read(row.file), broken);
        EXPECT_EQ(Read(kept), "an earlier copy");
        FreeData();

        // After a change the old bytes are kept beside the new settings.
        start();
        dynamic_cast<Count*>(addon_->GetAddonPackage(row.kind == Addon::kUserStorage ? Count::kType : Highest::kType,
                                                     row.kind))
            ->count = 7;
        host_.Project().Quit();
        EXPECT_EQ(Read(row.file), Document(std::string("\t<") + row.element + " count=\"7\"/>\n"));
        EXPECT_EQ(Read(kept), broken);
        EXPECT_EQ(standin::GetShownAlerts().size(), 2u);
        EXPECT_FALSE(addon_->IsKeepingSettingsFile(row.kind));
        FreeData();
        fs::remove(row.file);
        fs::remove(kept);
        standin::ClearShownAlerts();
    }
}

// The settings are written beside the file and take its place only when written whole.
TEST_F(SettingsFiles, AWriteThatFailsLeavesTheOldFile)
{
    const std::string old = Document("\t<count count=\"6\"/>\n");
    Write(UserFile(), old);
    fs::create_directories(UserFile().string() + ".tmp");  // in the way of the new file
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(1), Addon::kUserStorage); });
    dynamic_cast<Count*>(addon_->GetAddonPackage(Count::kType, Addon::kUserStorage))->count = 7;
    morvaine::PackageStore store("frameworkPreferenceStore");
    addon_->CollectPackages(store, Addon::kUserStorage, false);
    EXPECT_FALSE(addon_->WriteSettingsFile(store, Addon::kUserStorage, false));
    EXPECT_EQ(Read(UserFile()), old);

    fs::remove(UserFile().string() + ".tmp");
    EXPECT_TRUE(addon_->WriteSettingsFile(store, Addon::kUserStorage, false));
    EXPECT_EQ(Read(UserFile()), Document("\t<count count=\"7\"/>\n"));
}

// At quit the changes would be lost with the session: the user is told where they could not go. The
// only copy of settings that could not be read is not written over either when it cannot be kept under
// its other name.
TEST_F(SettingsFiles, AFileThatCannotBeWrittenAtQuitIsTold)
{
    struct Row {
        const char* name;
        std::string old;
        const char* inTheWay;
        size_t alerts;  // the settings file that could not be read is told first
    };
    const Row rows[] = {
        {"the new file cannot be made", Document("\t<count count=\"6\"/>\n"), "com.morvaine.zexrara.xml.tmp", 1},
        {"the unreadable file cannot be kept", Document("\t<count count=\"6\"/>\n") + "\t<cut",
         "com.morvaine.zexrara.unreadable.xml", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Write(UserFile(), row.old);
        fs::create_directories(UserFile().parent_path() / row.inTheWay);
        for (size_t alert = 0; alert < row.alerts; ++alert)
            User().Add(standin::AlertAnswer{1});
        Start([](TestAddon& addon) { addon.RegisterPackage(Count(1), Addon::kUserStorage); });
        dynamic_cast<Count*>(addon_->GetAddonPackage(Count::kType, Addon::kUserStorage))->count = 7;
        host_.Project().Quit();
        ASSERT_EQ(standin::GetShownAlerts().size(), row.alerts);
        EXPECT_EQ(standin::GetShownAlerts().back().request.title, "Error");
        EXPECT_EQ(standin::GetShownAlerts().back().request.message,
                  "The ZEX Rara settings could not be saved: "
                  "C:\\Users\\User\\AppData\\Roaming\\Morvaine\\com.morvaine.zexrara.xml");
        EXPECT_EQ(Read(UserFile()), row.old);
        FreeData();
        fs::remove_all(UserFile().parent_path());
        standin::ClearShownAlerts();
    }
}

TEST_F(SettingsFiles, LookingUpAPackageRegistersNothing)
{
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(1), Addon::kUserStorage); });
    const uint32_t unknown = acapi::FourCC("NONE");
    EXPECT_EQ(addon_->GetAddonPackage(unknown, Addon::kUserStorage), nullptr);
    EXPECT_EQ(addon_->GetAddonPackage(unknown, Addon::kProjectStorage), nullptr);
    EXPECT_EQ(addon_->GetAddonPackage(Count::kType, Addon::kSharedStorage), nullptr);
    for (uint32_t kind : {Addon::kProjectStorage, Addon::kUserStorage, Addon::kSharedStorage})
        EXPECT_FALSE(addon_->IsPackageRegistered(unknown, kind)) << kind;
    // The package keeps its kind: it is still written to the user's file and to no other.
    host_.Project().Quit();
    EXPECT_EQ(Read(UserFile()), Document("\t<count count=\"1\"/>\n"));
    EXPECT_FALSE(fs::exists(SharedFile()));
}

TEST_F(SettingsFiles, TheFileIsNamedAfterTheProduct)
{
    class Named : public TestAddon {
    public:
        morvaine::String GetProductName() const override { return name; }
        morvaine::String name;
    };
    struct Row {
        const char* product;
        const char* file;
    };
    Named addon;
    for (const Row& row : {Row{"ZEX Rara", "com.morvaine.zexrara.xml"}, Row{" A\tb\r\nC ", "com.morvaine.abc.xml"},
                           Row{"", "com.morvaine..xml"}}) {
        SCOPED_TRACE(row.product);
        addon.name = row.product;
        EXPECT_EQ(addon.GetSettingsFileName(), row.file);
    }
    EXPECT_EQ(addon.GetSettingsFile(Addon::kUserStorage, false), nullptr);
    EXPECT_EQ(addon.GetSettingsFile(Addon::kProjectStorage, true), nullptr);
}

}  // namespace
