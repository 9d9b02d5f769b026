// What the preset layer's tests share. The product registers no preset record type, so every test
// registers the one of TestPreset.h. Fixtures: the simulated host with the runtime (for the
// framework's texts), and the module started with the project, library and preset layers installed.
#pragma once

#include "tests/presets/LegacyBytes.h"
#include "tests/presets/TestPreset.h"
#include "tests/support/RuntimeTesting.h"
#include "tests/support/StartedAddonTesting.h"
#include "tests/support/TestProductHooks.h"
#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetRecord.h"
#include "framework/presets/PresetsLayer.h"
#include "framework/library/LibraryLayer.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/PresetList.h"
#include "framework/runtime/PresetServices.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Units.h"
#include "framework/foundation/XMLDateTime.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace presettest {

using morvaine::DateTime;
using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::PresetRecord;
using morvaine::Shipping;
using morvaine::String;

// The record of a database entry as the test's record type; null for none.
inline TestPreset* AsTest(const std::shared_ptr<PresetRecord>& record)
{
    return dynamic_cast<TestPreset*>(record.get());
}

// A key given by its last digits, so that the keys of a test sort as their numbers do.
inline Guid Key(int number)
{
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", number);
    return Guid(String(text));
}

inline std::string Text(const String& text) { return text.GetCString(); }

// The names of every record of the database, in key order.
inline std::vector<std::string> Names(const PresetDatabase& database)
{
    std::vector<std::string> names;
    for (auto at = database.Begin(); at != database.End(); ++at)
        names.push_back(at->second != nullptr ? Text(at->second->GetName()) : "(none)");
    return names;
}

// A date and time at noon of a day of 2014.
inline DateTime Day(int day)
{
    DateTime time;
    time.Set(2014, 3, day, 12, 0, 0);
    return time;
}

// A filter that takes the records of one type.
class TypeFilter : public PresetDatabase::Filter {
public:
    explicit TypeFilter(const char* type) : type_(type) {}
    bool Accept(const PresetDatabase::Entry& entry) const override
    {
        return entry.record != nullptr && entry.record->GetType() == type_;
    }

private:
    const char* type_;
};

// A filter that takes the records whose name begins with a text.
class PrefixFilter : public PresetDatabase::Filter {
public:
    explicit PrefixFilter(const char* prefix) : prefix_(prefix) {}
    bool Accept(const PresetDatabase::Entry& entry) const override
    {
        return entry.record != nullptr && Text(entry.record->GetName()).rfind(prefix_, 0) == 0;
    }

private:
    std::string prefix_;
};

// Registers the test's record type under the type name with a display name (and a legacy name).
inline void RegisterType(const char* type, const char* displayName, const char* legacyName = "")
{
    PresetDatabase::RegisterRecordType(std::make_unique<TestPreset>(type), displayName, legacyName);
}

// The simulated host with the runtime installed and the wall type registered; no add-on.
class PresetFixture : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        RegisterType(kWallType, "Walls");
    }
    void TearDown() override
    {
        PresetDatabase::ReleaseRecordTypes();
        RuntimeFixture::TearDown();
    }

    // Inserts a record of the current type under the key, named name, and answers it.
    TestPreset& Insert(PresetDatabase& database, int key, const char* name, const DateTime& time = DateTime())
    {
        const Guid made = database.InsertRecord(Guid(), name, Key(key));
        TestPreset* record = AsTest(database.FindRecord(made, false));
        record->timestamp = time;
        return *record;
    }
};

// The module started through its entry functions, with the project, library and preset layers installed
// by the product's hooks, as the product installs them.
class StartedPresetFixture : public testsupport::StartedAddon {
protected:
    void SetUp() override
    {
        StartedAddon::SetUp();
        projectBefore_ = morvaine::GetProjectFactory();
        projectExistsBefore_ = morvaine::GetProjectExistsHook();
        libraryServicesBefore_ = morvaine::GetLibraryServices();
        libraryFactoryBefore_ = morvaine::GetLibraryFactory();
        parameterFactoryBefore_ = morvaine::GetLibraryParameterFactory();
        presetServicesBefore_ = morvaine::GetPresetServices();
        presetListBefore_ = morvaine::GetPresetListFactory();
        testsupport::Hooks().onCreate = [] {
            morvaine::InstallProjectLayer();
            morvaine::InstallLibraryLayer();
            morvaine::InstallPresetsLayer();
        };
    }
    void TearDown() override
    {
        StartedAddon::TearDown();
        PresetDatabase::ReleaseRecordTypes();
        morvaine::InstallPresetServices(presetServicesBefore_);
        morvaine::InstallPresetListFactory(presetListBefore_);
        morvaine::InstallLibraryParameterFactory(parameterFactoryBefore_);
        morvaine::InstallLibraryFactory(libraryFactoryBefore_);
        morvaine::InstallLibraryServices(libraryServicesBefore_);
        morvaine::InstallProjectExistsHook(projectExistsBefore_);
        morvaine::InstallProjectFactory(projectBefore_);
    }

    // The project's preset database, or null.
    static PresetDatabase* ProjectPresets() { return morvaine::GetProjectPresetDatabase(); }
    // The presets of the add-on's library configuration, in the list the preset layer gives it.
    static morvaine::LibraryPresetList& LibraryPresets()
    {
        return dynamic_cast<morvaine::LibraryPresetList&>(morvaine::GetAddon()->GetLibraryConfiguration().GetPresetList());
    }

private:
    morvaine::ProjectFactory projectBefore_ = nullptr;
    morvaine::ProjectExistsHook projectExistsBefore_ = nullptr;
    morvaine::LibraryServices* libraryServicesBefore_ = nullptr;
    morvaine::LibraryFactory libraryFactoryBefore_ = nullptr;
    morvaine::LibraryParameterFactory parameterFactoryBefore_ = nullptr;
    morvaine::PresetServices* presetServicesBefore_ = nullptr;
    morvaine::PresetListFactory presetListBefore_ = nullptr;
};

}  // namespace presettest
