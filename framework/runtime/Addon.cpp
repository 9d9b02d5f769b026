#include "framework/runtime/Addon.h"

#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/CommandEvent.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostEvent.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/runtime/ModuleEvent.h"
#include "framework/runtime/ModuleSubscriber.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ParameterList.h"
#include "framework/runtime/PresetServices.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/Supervisor.h"
#include "framework/runtime/SupervisorVuve.h"
#include "framework/runtime/User.h"
#include "framework/runtime/WarnAlert.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/Platform.h"
#include "framework/foundation/ReplacementFile.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/StringUtilities.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/Api.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Module.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <cstring>
#include <exception>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

Addon* gAddon = nullptr;

// The event an add-on is offering to the other add-ons of its supervisor. An add-on that is offered it
// does not offer it on: two add-ons sharing a supervisor would otherwise hand it back and forth.
const Event* gOffered = nullptr;

// The host's project and module-data links are registered and installed once per module, whichever
// add-on asks; the add-on itself receives their events through its Publish.
class ProjectLink : public ProjectSubscriber {
public:
    bool Handle(ProjectEvent&) override { return false; }
};

class ModuleLink : public ModuleSubscriber {
public:
    bool Handle(ModuleEvent&) override { return false; }
};

// Lets through the packages that the storage map lists with one storage kind.
class ContextFilter : public PackageStore::Filter {
public:
    ContextFilter(const std::map<uint32_t, uint32_t>* storageMap, uint32_t kind) : storageMap_(storageMap), kind_(kind) {}
    bool Accept(const Package& package) const override
    {
        auto found = storageMap_->find(package.GetType());
        return found != storageMap_->end() && found->second == kind_;
    }

private:
    const std::map<uint32_t, uint32_t>* storageMap_;
    uint32_t kind_;
};

// The stores the add-on reads and writes its packages through are named like its own.
constexpr const char* kStoreTagName = "frameworkPreferenceStore";
// The module data of the add-on's packages: under the empty name, in data version 1.
constexpr int32_t kModuleDataVersion = 1;

// The interface image files and the library-part types they are registered as.
struct InterfaceImage {
    const char* name;
    int32_t partType;
};

constexpr InterfaceImage kInterfaceImages[] = {
    {"Zoom_Window_0_nocache.bmp", 11},
    {"Zoom_Window_1_nocache.bmp", 11},
    {"Preset_Refresh_0_nocache.gdl", 10},
    {"Preset_Refresh_1_nocache.gdl", 10},
};

constexpr uint32_t kInterfaceImageCreator = acapi::FourCC("GSAC");
constexpr int32_t kMacroPart = 10;
constexpr uint32_t kPresetPackage = acapi::FourCC("PSET");

// The framework's texts of the add-on's description.
constexpr int16_t kVersionWord = 21;
constexpr int16_t kBuildWord = 22;
// The framework's note that the project's module data could not be read ($1: the product's name).
constexpr int16_t kUnreadableDataNote = 28;
// The framework's alert that a settings file could not be written ($1: the product's name, $2: the file).
constexpr int16_t kSettingsNotSavedAlert = 29;
// The framework's note that a settings file could not be read ($1: the product's name, $2: the file).
constexpr int16_t kUnreadableSettingsNote = 30;
// The framework's alert that the host refused the project's module data ($1: the product's name).
constexpr int16_t kDataNotStoredAlert = 31;
// What a settings file that could not be read is renamed with, before its extension, when new settings
// are written in its place.
constexpr const char* kUnreadableSettingsMark = ".unreadable";
// The folder of the settings files inside the user's and the all-users settings folders.
constexpr const char* kSettingsFolderName = "Morvaine";
// The framework's string list of the library-configuration warnings, and the version warning.
constexpr int16_t kLibraryStrings = 32707;
constexpr int16_t kWrongLibraryVersion = 2;

bool IsHostEvent(const Event& event) { return event.GetKey().GetFirst() == kHostFamily; }

// Runs steps that must each run whatever the steps before them did: an exception is kept, and the first
// one is thrown again by Finish once every step has run.
class Stages {
public:
    template <typename Step>
    void Run(const Step& step)
    {
        try {
            step();
        } catch (...) {
            if (failure_ == nullptr)
                failure_ = std::current_exception();
        }
    }
    void Finish() const
    {
        if (failure_ != nullptr)
            std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr failure_;
};

// Both blocks hold the same bytes; a missing block holds none.
bool SameBytes(const MemoryBlock* one, const MemoryBlock* other)
{
    const GSSize size = one != nullptr ? one->GetSize() : 0;
    if (size != (other != nullptr ? other->GetSize() : 0))
        return false;
    return size == 0 || std::memcmp(*one->GetHandle(), *other->GetHandle(), static_cast<size_t>(size)) == 0;
}

// The user's (kind 1) or the all-users (kind 2) settings folder that holds the add-on's folder; null for
// another kind.
std::unique_ptr<Directory> GetSettingsBase(const Addon& addon, uint32_t kind)
{
    if (kind == Addon::kUserStorage)
        return addon.GetUserSettingsFolder();
    if (kind == Addon::kSharedStorage)
        return addon.GetSharedSettingsFolder();
    return nullptr;
}

// The framework's text of that item with the product's name for $1.
String ProductText(const Addon& addon, int16_t item)
{
    String message = FrameworkText(item);
    ReplaceAll(message, "$1", addon.GetProductName());
    return message;
}

// The framework's text of that item about the settings file of the kind, with the product's name and
// the file's path for $2.
String SettingsFileMessage(const Addon& addon, int16_t item, uint32_t kind)
{
    String message = ProductText(addon, item);
    ReplaceAll(message, "$2", addon.GetSettingsFilePath(kind));
    return message;
}

}  // namespace

Addon* GetAddon() { return gAddon; }

void SetAddon(Addon* addon) { gAddon = addon; }

Addon::Addon()
    : projectPackages_(std::make_unique<TypeList>()), storageMap_(std::make_unique<std::map<uint32_t, uint32_t>>())
{
    ownedSupervisor_ = std::make_unique<Supervisor>(this);
    supervisor_ = ownedSupervisor_.get();
    supervisorLink_ = std::make_unique<SupervisorVuve>();
    Subscribe(supervisorLink_.get());
    // The packages' events reach this add-on for as long as it lives, unless a publisher was there
    // first (another add-on of the module, or a test's own).
    if (GetAddonPublisher() == nullptr)
        publisherBefore_ = InstallAddonPublisher(this);
}

Addon::Addon(uint32_t developerId, uint32_t localId)
    : projectPackages_(std::make_unique<TypeList>()), storageMap_(std::make_unique<std::map<uint32_t, uint32_t>>())
{
    const API_ModulID module{developerId, localId};
    ParameterList none;
    GSHandle parameters = nullptr;
    if (none.WriteToCommandParameters(&parameters, true, SupervisorVuve::kCommand, SupervisorVuve::kVersion)) {
        const ScopeExit freeParameters([&parameters] { ACAPI_Goodies(acapi::kFreeParameterList, &parameters); });
        Supervisor* shared = nullptr;
        GSErrCode result = ACAPI_Command_Call(&module, SupervisorVuve::kCommand, SupervisorVuve::kVersion, parameters,
                                              reinterpret_cast<GSPtr>(&shared), false);
        if (result == acapi::kNoError && shared != nullptr)
            supervisor_ = shared;
    }
    if (supervisor_ == nullptr) {
        ownedSupervisor_ = std::make_unique<Supervisor>(this);
        supervisor_ = ownedSupervisor_.get();
    } else {
        supervisor_->AddAddon(this);
    }
}

Addon::~Addon()
{
    if (addonStore_ != nullptr) {
        addonStore_->NotifyPackages();
        addonStore_.reset();
    }
    storageMap_.reset();
    projectPackages_.reset();
    if (supervisorLink_ != nullptr) {
        Unsubscribe(supervisorLink_.get());
        supervisorLink_.reset();
    }
    LeaveSupervisor();
    supervisor_ = nullptr;
    libraryConfiguration_.reset();
    if (GetAddonPublisher() == this)
        InstallAddonPublisher(publisherBefore_);
}

bool Addon::RegisterInterface()
{
    ACAPI_KeepInMemory(true);
    if (NeedsExtraRegistration())
        ACAPI_Register_Extra();
    ProjectLink project;
    ModuleLink module;
    project.RegisterInterface();
    module.RegisterInterface();
    return Publisher::RegisterInterface();
}

bool Addon::Initialize()
{
    ACAPI_KeepInMemory(true);
    ProjectLink project;
    ModuleLink module;
    project.Initialize();
    module.Initialize();
    if (!Publisher::Initialize())
        return false;
    if (addonStore_ != nullptr) {
        LoadPackages(kSharedStorage);
        LoadPackages(kUserStorage);
    }
    return true;
}

bool Addon::Publish(Event& event)
{
    if (dynamic_cast<HostEvent*>(&event) != nullptr) {
        // The add-on's own reactions frame the subscribers whatever happens between them: a subscriber
        // that throws must not cost the project its packages at a save, or the user the settings at
        // quit. The first exception goes on to the caller once every stage has run.
        Stages stages;
        bool taken = false;
        stages.Run([&] { taken = HandleProjectEvent(event); });
        if (!taken)
            stages.Run([&] { Publisher::Publish(event); });
        stages.Run([&] { FilterHostEvent(event); });
        stages.Finish();
        return false;
    }
    if (Publisher::Publish(event))
        return true;
    if (gOffered == &event || supervisor_ == nullptr)
        return false;
    const ScopeExit restoreOffered([outer = std::exchange(gOffered, &event)] { gOffered = outer; });
    // The list as it is now: an add-on that joins or leaves meanwhile changes the next offer.
    // Every other add-on is offered it, also after one took it; the answer is whether any did.
    const std::vector<Addon*> others = supervisor_->GetAddons();
    bool taken = false;
    for (Addon* other : others)
        if (other != this && other != nullptr && other->Publish(event))
            taken = true;
    return taken;
}

int32_t Addon::CheckEnvironment(const String& name, const String& description, API_EnvirParams* environment)
{
    ACAPI_KeepInMemory(true);
    if (environment == nullptr || environment->serverApplication != 0)
        return 0;
    name.CopyTo(environment->addOnName, sizeof environment->addOnName);
    String text = FrameworkText(kVersionWord);
    text += " ";
    text += GetVersionText();
    text += " (";
    text += FrameworkText(kBuildWord);
    text += " ";
    text += GetBuildText();
    text += ")\n";
    text += description;
    text.CopyTo(environment->addOnDescription, sizeof environment->addOnDescription);
    // The subscribers' pass runs once; the host asking again gets the answer it got then.
    if (!environmentChecked_) {
        environmentChecked_ = true;
        environmentAccepted_ = Publisher::CheckEnvironment();
    }
    if (!environmentAccepted_)
        return 0;
    return static_cast<int32_t>(GetAddonType());
}

void Addon::ResetHostCache() { HostEnvironment::Get().Reset(); }

void Addon::OnPackagesLoaded() {}

void Addon::HandleUnexpectedException() {}

String Addon::GetProductName() const
{
    String name;
    return HostEnvironment::Get().GetResourceString(name, kDescriptionStrings, 2);
}

String Addon::GetVersionText() const { return String(); }

String Addon::GetBuildText() const { return String(); }

uint32_t Addon::GetAddonType() const { return 2; }

bool Addon::NeedsExtraRegistration() const { return false; }

bool Addon::UsesPresets() const { return false; }

std::unique_ptr<Directory> Addon::GetUserSettingsFolder() const
{
    return std::unique_ptr<Directory>(platform.GetUserDataFolder());
}

std::unique_ptr<Directory> Addon::GetSharedSettingsFolder() const
{
    return std::unique_ptr<Directory>(platform.GetCommonDataFolder());
}

void Addon::RegisterPackage(const Package& package, uint32_t kind)
{
    const uint32_t id = package.GetType();
    if (kind == kUserStorage || kind == kSharedStorage) {
        (*storageMap_)[id] = kind;
        if (addonStore_ == nullptr)
            addonStore_ = std::make_unique<PackageStore>("frameworkPreferenceStore");
        addonStore_->SetPackageCopy(package, false);
        return;
    }
    if (kind != kProjectStorage)
        return;
    projectPackages_->push_back(id);
    if (supervisor_ != nullptr)
        supervisor_->GetStore().SetPackageCopy(package, false);
    HostEnvironment::Get().GetProject().SetPackageCopy(package, true);
}

void Addon::StorePackage(const Package& package, uint32_t kind, bool notify)
{
    const uint32_t id = package.GetType();
    if (kind == kUserStorage || kind == kSharedStorage) {
        (*storageMap_)[id] = kind;
        if (addonStore_ == nullptr)
            addonStore_ = std::make_unique<PackageStore>(kStoreTagName);
        addonStore_->SetPackageCopy(package, notify);
        return;
    }
    if (kind != kProjectStorage)
        return;
    if (!IsPackageRegistered(id, kProjectStorage))
        projectPackages_->push_back(id);
    HostEnvironment::Get().GetProject().SetPackageCopy(package, notify);
}

Package* Addon::GetAddonPackage(uint32_t id, uint32_t kind) const
{
    if (addonStore_ == nullptr)
        return nullptr;
    auto found = storageMap_->find(id);
    if (found == storageMap_->end() || found->second != kind)
        return nullptr;
    return addonStore_->FindPackage(id);
}

void Addon::DistributePackages(const PackageStore& store, uint32_t kind)
{
    if (kind == kProjectStorage) {
        ProjectServices& project = HostEnvironment::Get().GetProject();
        for (uint32_t id : *projectPackages_)
            if (const Package* package = store.FindPackage(id))
                project.SetPackageCopy(*package, false);
    } else if (addonStore_ != nullptr) {
        for (const auto& [id, storedKind] : *storageMap_)
            if (storedKind == kind)
                if (const Package* package = store.FindPackage(id))
                    addonStore_->SetPackageCopy(*package, false);
    }
    OnPackagesLoaded();
}

void Addon::LoadPackages(uint32_t kind)
{
    if (kind != kProjectStorage && kind != kUserStorage && kind != kSharedStorage)
        return;
    PackageStore store(kStoreTagName);
    CollectPackages(store, kind, false);
    if (kind == kProjectStorage) {
        MemoryBlock block;
        int32_t version = 0;
        int32_t platform = 0;
        const GSErrCode read = ReadModuleData(block, version, platform);
        // No module data is a project that never stored any: its packages start from their defaults
        // (ReadFrom of the empty block). Data the host could not give, or that cannot be parsed, would
        // give defaults as well, which the next save would store over the data: the packages keep
        // their values instead, and the data are kept. A copy of the bytes lets a later save keep them
        // under a name of their own once the user has changed a setting, which would otherwise be lost
        // with every save.
        keepModuleData_ = !((read == acapi::kNoError || read == acapi::kErrNoModuleData) && store.ReadFrom(block, false));
        if (keepModuleData_) {
            // Without a copy of the bytes (the host could not give them) nothing may ever replace them.
            packagesAtFailedRead_.reset();
            if (read == acapi::kNoError) {
                unreadableData_ = std::make_unique<MemoryBlock>(block);
                unreadableVersion_ = version;
                unreadablePlatform_ = platform == 1 ? acapi::kPlatformMac : acapi::kPlatformWindows;
                packagesAtFailedRead_ = WritePackages(kProjectStorage);
            }
            return;
        }
        // The bytes kept from a read that failed earlier are not among what was read now: they wait for
        // the next save.
        packagesAtFailedRead_.reset();
    } else {
        UnreadableSettings& unreadable = unreadableSettings_[kind - kUserStorage];
        if (!ReadSettingsFile(store, kind)) {
            // The reader fills packages in place: a file that fails half-way would leave some packages
            // read and others not. The packages keep the values they had. The file holds the user's
            // settings all the same (perhaps those of a newer add-on): it is kept, and the user is told
            // once, since the settings of the session would otherwise replace it at quit unseen.
            if (!unreadable.kept) {
                unreadable.kept = true;
                unreadable.packages = WritePackages(kind);
                NotifyAlert().Show(SettingsFileMessage(*this, kUnreadableSettingsNote, kind));
            }
            return;
        }
        unreadable = UnreadableSettings();
    }
    DistributePackages(store, kind);
}

void Addon::SavePackages(uint32_t kind)
{
    if (kind != kProjectStorage && kind != kUserStorage && kind != kSharedStorage)
        return;
    PackageStore store(kStoreTagName);
    CollectPackages(store, kind, false);
    if (kind == kProjectStorage) {
        // Data the host could not give cannot be kept, and while no package changed there is nothing of
        // the user's to store: the project's data stay as they are.
        if (keepModuleData_ && (unreadableData_ == nullptr || packagesAtFailedRead_ == nullptr))
            return;
        const std::unique_ptr<MemoryBlock> block = store.WriteTo();
        if (keepModuleData_ && SameBytes(block.get(), packagesAtFailedRead_.get()))
            return;
        bool refused = false;
        if (unreadableData_ != nullptr) {
            if (StoreNamedModuleData(*unreadableData_, kUnreadableDataName, unreadableVersion_, unreadablePlatform_))
                unreadableData_.reset();
            else
                refused = true;
        }
        // Over the only copy of the bytes that could not be read the packages are not stored.
        if (!refused || !keepModuleData_) {
            keepModuleData_ = false;
            packagesAtFailedRead_.reset();
            refused = !StoreModuleData(block.get()) || refused;
        }
        // A store the host refuses leaves the saved or sent project without the user's settings: the
        // user is told once for the save.
        if (refused)
            ErrorAlert().Show(ProductText(*this, kDataNotStoredAlert));
        return;
    }
    UnreadableSettings& unreadable = unreadableSettings_[kind - kUserStorage];
    if (unreadable.kept) {
        // While nothing of the kind changed there is nothing of the user's to write: the file that
        // could not be read stays as it is. A change is written only once that file is kept under a
        // name of its own.
        const std::unique_ptr<MemoryBlock> packages = store.WriteTo();
        if (SameBytes(packages.get(), unreadable.packages.get()))
            return;
        if (!KeepUnreadableSettingsFile(kind)) {
            ErrorAlert().Show(SettingsFileMessage(*this, kSettingsNotSavedAlert, kind));
            return;
        }
        unreadable = UnreadableSettings();
    }
    store.SetFilter(std::make_unique<ContextFilter>(storageMap_.get(), kind));
    bool anyStored = false;
    for (const auto& [id, storedKind] : *storageMap_)
        if (storedKind == kind && store.IsPackageSet(id))
            anyStored = true;
    // The user's settings are written when the host quits: a file that cannot take them is told, since
    // the changes are lost with the session; the old file stays as it was.
    if (!WriteSettingsFile(store, kind, !anyStored) && anyStored)
        ErrorAlert().Show(SettingsFileMessage(*this, kSettingsNotSavedAlert, kind));
    store.SetFilter(nullptr);
}

GSErrCode Addon::ReadModuleData(MemoryBlock& result, int32_t& version, int32_t& platform)
{
    result.Reset(nullptr);
    version = 0;
    platform = 0;
    API_ModulData data{};
    const GSErrCode answer = ACAPI_ModulData_Get(&data, GS::UniString());
    if (answer != acapi::kNoError)
        return answer;
    result.Reset(data.dataHdl);
    version = data.dataVersion;
    platform = data.platformSign == acapi::kPlatformMac ? 1 : 2;
    return acapi::kNoError;
}

bool Addon::StoreModuleData(const MemoryBlock* block)
{
    if (block == nullptr || block->GetSize() == 0)
        return true;
    return StoreNamedModuleData(*block, "", kModuleDataVersion, platform.GetPlatformSign());
}

bool Addon::StoreNamedModuleData(const MemoryBlock& block, const char* name, int32_t version, uint16_t platformSign)
{
    API_ModulData data{};
    data.dataVersion = version;
    data.platformSign = platformSign;
    data.dataHdl = block.GetHandle();
    return ACAPI_ModulData_Store(&data, GS::UniString(name)) == acapi::kNoError;
}

std::unique_ptr<MemoryBlock> Addon::WritePackages(uint32_t kind)
{
    PackageStore store(kStoreTagName);
    CollectPackages(store, kind, false);
    return store.WriteTo();
}

void Addon::ForgetUnreadableData()
{
    keepModuleData_ = false;
    unreadableData_.reset();
    packagesAtFailedRead_.reset();
}

void Addon::TellDataUnreadable() const { NotifyAlert().Show(ProductText(*this, kUnreadableDataNote)); }

bool Addon::KeepUnreadableSettingsFile(uint32_t kind) const
{
    std::unique_ptr<DataFile> file = GetSettingsFile(kind, false);
    // A file removed meanwhile leaves nothing to keep.
    if (file == nullptr)
        return true;
    file->Close();
    return file->Rename(GetUnreadableSettingsFileName());
}

String Addon::GetSettingsFileName() const
{
    const String product = GetProductName().ToLower();
    String name = "com.morvaine.";
    for (const char* c = product.GetCString(); *c != '\0'; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            name += *c;
    name += ".xml";
    return name;
}

String Addon::GetUnreadableSettingsFileName() const
{
    const String name = GetSettingsFileName();
    const uint32_t extension = name.ReverseFind(".");
    return name.GetSubString(0, extension) + kUnreadableSettingsMark + name.GetSubString(extension);
}

std::unique_ptr<Directory> Addon::GetSettingsFolder(uint32_t kind, bool create) const
{
    const std::unique_ptr<Directory> base = GetSettingsBase(*this, kind);
    if (base == nullptr)
        return nullptr;
    auto folder = std::make_unique<Directory>(*base, String(kSettingsFolderName), create);
    return folder->Exists() ? std::move(folder) : nullptr;
}

String Addon::GetSettingsFilePath(uint32_t kind) const
{
    const std::unique_ptr<Directory> base = GetSettingsBase(*this, kind);
    String path = base != nullptr ? base->GetPath() : String();
    path += kSettingsFolderName;
    path += "\\";
    path += GetSettingsFileName();
    return path;
}

std::unique_ptr<DataFile> Addon::GetSettingsFile(uint32_t kind, bool create) const
{
    std::unique_ptr<Directory> folder = GetSettingsFolder(kind, create);
    if (folder == nullptr)
        return nullptr;
    auto file = std::make_unique<DataFile>(*folder, GetSettingsFileName(),
                                           create ? DataFile::kDefaultMode : DataFile::kReadMode, create);
    return file->Exists() ? std::move(file) : nullptr;
}

bool Addon::ReadSettingsFile(PackageStore& store, uint32_t kind)
{
    std::unique_ptr<DataFile> file = GetSettingsFile(kind, false);
    if (file == nullptr)
        return true;
    DataBufferIn input(*file, 0);
    XMLReader reader(&input);
    return reader.Read(store);
}

bool Addon::WriteSettingsFile(PackageStore& store, uint32_t kind, bool deleteFile)
{
    if (deleteFile) {
        std::unique_ptr<DataFile> file = GetSettingsFile(kind, false);
        return file != nullptr && file->Delete();
    }
    std::unique_ptr<Directory> folder = GetSettingsFolder(kind, true);
    if (folder == nullptr)
        return false;
    ReplacementFile replacement(*folder, GetSettingsFileName());
    DataFile* file = replacement.GetFile();
    if (file == nullptr)
        return false;
    bool written;
    {
        DataBufferOut output(*file);
        XMLWriter writer(&output);
        written = writer.Write(store, true, true, true, true);
        output.Flush();
        written = written && output.GetStatus() == 0 && output.GetError() == acapi::kNoError;
    }
    return written && replacement.Commit();
}

void Addon::CollectPackages(PackageStore& store, uint32_t kind, bool emptyCopies)
{
    auto collect = [&store, emptyCopies](const Package* package) {
        if (package != nullptr)
            store.SetPackage(emptyCopies ? package->CreateEmpty() : package->Copy(), false);
    };
    if (kind == kProjectStorage) {
        ProjectServices& project = HostEnvironment::Get().GetProject();
        for (uint32_t id : *projectPackages_)
            collect(project.GetPackage(id));
        return;
    }
    if (addonStore_ == nullptr)
        return;
    for (const auto& [id, storedKind] : *storageMap_)
        if (storedKind == kind)
            collect(addonStore_->FindPackage(id));
}

bool Addon::HandleProjectEvent(Event& event)
{
    auto* project = dynamic_cast<ProjectEvent*>(&event);
    if (project == nullptr || !IsHostEvent(event))
        return false;
    switch (project->GetCode()) {
    case ProjectEvent::kNewProject:
        ForgetUnreadableData();
        RegisterInterfaceImages();
        LoadStarterPresetsIfNeeded();
        break;
    case ProjectEvent::kProjectOpened:
        // What was kept of another project's data is not this one's to store.
        ForgetUnreadableData();
        LoadPackages(kProjectStorage);
        // Said once, when the project opens: every save after it would otherwise pass over the
        // user's settings without a word.
        if (keepModuleData_)
            TellDataUnreadable();
        RegisterInterfaceImages();
        LoadStarterPresetsIfNeeded();
        break;
    case ProjectEvent::kChangesReceived:
        LoadPackages(kProjectStorage);
        RegisterInterfaceImages();
        LoadStarterPresetsIfNeeded();
        break;
    case ProjectEvent::kProjectClosed:
        ForgetUnreadableData();
        HostEnvironment::Get().GetProject().ResetPackages();
        break;
    case ProjectEvent::kQuit:
        RenewSupervisor();
        break;
    case ProjectEvent::kLibrariesChanged:
        if (UsesPresets())
            LoadLibraryConfiguration(GetLibraryConfiguration(), GetProductName());
        break;
    default:
        break;
    }
    return false;
}

bool Addon::FilterHostEvent(Event& event)
{
    if (!IsHostEvent(event))
        return false;
    if (auto* project = dynamic_cast<ProjectEvent*>(&event)) {
        switch (project->GetCode()) {
        case ProjectEvent::kBeforeSave:
        case ProjectEvent::kChangesSent:
            SavePackages(kProjectStorage);
            break;
        case ProjectEvent::kQuit: {
            // Two files: one that fails must not keep the other from being written.
            Stages stages;
            stages.Run([this] { SavePackages(kUserStorage); });
            stages.Run([this] { SavePackages(kSharedStorage); });
            stages.Finish();
            break;
        }
        default:
            break;
        }
    } else if (auto* module = dynamic_cast<ModuleEvent*>(&event)) {
        if (module->GetCode() == ModuleEvent::kMerge)
            MergeModuleData(*module);
    }
    return false;
}

void Addon::MergeModuleData(ModuleEvent& event)
{
    PackageStore* own = event.GetOwnStore();
    PackageStore* incoming = event.GetIncomingStore();
    if (own == nullptr || incoming == nullptr)
        return;
    if (event.GetMergeMode() == acapi::kMergeUsersChanged)
        HostEnvironment::Get().GetCurrentUser().Update(event.GetMergeMode());
    own->MergeFrom(*incoming);
    DistributePackages(*own, kProjectStorage);
    OnModuleDataMerged();
    CollectPackages(*own, kProjectStorage, false);
    // An empty block stores nothing, in the destination as in the project: the host then keeps the
    // project's data as they were.
    const std::unique_ptr<MemoryBlock> merged = own->WriteTo();
    if (!StoreModuleData(merged.get()))
        ErrorAlert().Show(ProductText(*this, kDataNotStoredAlert));
    if (event.GetDestination() != nullptr && merged != nullptr && merged->GetSize() > 0)
        CopyHandle(merged->GetHandle(), &event.GetDestination()->dataHdl);
}

void Addon::OnModuleDataMerged() {}

void Addon::PostEvent(Event& event, bool)
{
    const uint32_t outer = postDepth_;
    postDepth_ = outer + 1;
    const ScopeExit restoreDepth([this, outer] { postDepth_ = outer; });
    try {
        ACAPI_KeepInMemory(true);
        // A post made from inside another (a host callback raised by a host call of a handler) must not
        // drop the caches, the current user or the undoable step the outer post is working with.
        if (outer == 0)
            ResetHostCache();
        else
            HostEnvironment::Get().ForgetCurrentDatabase();
        Publish(event);
    } catch (...) {
        try {
            HandleUnexpectedException();
        } catch (...) {
            // Reporting failed as well; the host must still get its answer.
        }
    }
}

MorvaineLibrary& Addon::GetLibraryConfiguration()
{
    if (libraryConfiguration_ == nullptr)
        libraryConfiguration_ = std::make_unique<MorvaineLibrary>();
    return *libraryConfiguration_;
}

std::unique_ptr<Directory> Addon::GetOwnFolder() const
{
    IO::Location location;
    if (ACAPI_GetOwnLocation(&location) != acapi::kNoError || location.DeleteLastLocalName() != acapi::kNoError)
        return nullptr;
    return std::make_unique<Directory>(location, false);
}

std::unique_ptr<DataFile> Addon::GetOwnFile() const
{
    IO::Location location;
    if (ACAPI_GetOwnLocation(&location) != acapi::kNoError)
        return nullptr;
    return std::make_unique<DataFile>(location, DataFile::kReadMode, false);
}

void Addon::RegisterInterfaceImages()
{
    Library* library = HostEnvironment::Get().GetLibrary();
    std::unique_ptr<Directory> embedded = GetEmbeddedLibraryFolder(library);
    if (embedded == nullptr)
        return;
    Directory framework(*embedded, String("Morvaine"), true);
    if (!framework.Exists())
        return;
    Directory images(framework, String("Interface Images"), true);
    if (!images.Exists())
        return;
    for (const InterfaceImage& image : kInterfaceImages) {
        DataFile file(images, String(image.name), DataFile::kDefaultMode, true);
        file.Close();
        RegisterLibraryFile(library, image.partType, file, kInterfaceImageCreator);
    }
}

void Addon::LoadLibraryConfiguration(MorvaineLibrary& record, const String& productName)
{
    Library* library = HostEnvironment::Get().GetLibrary();
    if (library == nullptr || productName.IsEmpty())
        return;
    std::unique_ptr<DataFile> file = OpenLibraryPartFile(library, productName + " Library Configuration", kMacroPart);
    if (file == nullptr)
        return;
    const DateTime time = file->GetModificationTime();
    if (time == record.GetFileTime() || !file->Open(DataFile::kReadMode))
        return;
    DataBufferIn input(*file, 0);
    XMLReader reader(&input);
    if (!reader.Read(record))
        return;
    record.SetFileTime(time);
    const String version = GetVersionText();
    const String libraryVersion = record.GetVersionText();
    if (libraryVersion == version)
        return;
    String message;
    HostEnvironment::Get().GetResourceString(message, kLibraryStrings, kWrongLibraryVersion);
    ReplaceAll(message, "$1", productName);
    ReplaceAll(message, "$2", libraryVersion);
    ReplaceAll(message, "$3", version);
    WarnAlert().Show(message);
}

void Addon::LoadStarterPresets(Package& database, const String& productName)
{
    PresetServices* presets = GetPresetServices();
    Library* library = HostEnvironment::Get().GetLibrary();
    if (productName.IsEmpty() || library == nullptr || presets == nullptr)
        return;
    String language;
    HostEnvironment::Get().GetLanguage(language);
    const String stem = productName + " Starter Presets-";
    std::unique_ptr<DataFile> file = OpenLibraryPartFile(library, stem + language, kMacroPart);
    if (file == nullptr)
        file = OpenLibraryPartFile(library, stem + "INT", kMacroPart);
    if (file == nullptr || !file->Open(DataFile::kReadMode))
        return;
    UserDatabaseCollection collection;
    presets->AddToCollection(database, collection);
    DataBufferIn input(*file, 0);
    XMLReader reader(&input);
    reader.Read(collection);
}

bool Addon::IsPackageRegistered(uint32_t id, uint32_t kind) const
{
    if (kind == kProjectStorage) {
        for (uint32_t listed : *projectPackages_)
            if (listed == id)
                return true;
        return false;
    }
    return storageMap_->find(id) != storageMap_->end();
}

void Addon::RenewSupervisor()
{
    LeaveSupervisor();
    ownedSupervisor_ = std::make_unique<Supervisor>(this);
    supervisor_ = ownedSupervisor_.get();
}

void Addon::LeaveSupervisor()
{
    if (supervisor_ == nullptr)
        return;
    if (ownedSupervisor_ == nullptr) {
        // A shared record must not list an add-on that is gone.
        supervisor_->RemoveAddon(this);
        return;
    }
    // The add-ons that joined this one's supervisor must not keep a record that is about to go: each
    // gets one of its own.
    const std::vector<Addon*> joined = supervisor_->GetAddons();
    for (Addon* other : joined) {
        if (other != this && other != nullptr && other->supervisor_ == supervisor_) {
            other->ownedSupervisor_ = std::make_unique<Supervisor>(other);
            other->supervisor_ = other->ownedSupervisor_.get();
        }
    }
    ownedSupervisor_.reset();
    supervisor_ = nullptr;
}

void Addon::LoadStarterPresetsIfNeeded()
{
    PresetServices* services = GetPresetServices();
    if (!UsesPresets() || services == nullptr)
        return;
    Package* presets = HostEnvironment::Get().GetProject().GetPackage(kPresetPackage);
    if (presets != nullptr && services->NeedsStarterPresets(*presets))
        LoadStarterPresets(*presets, GetProductName());
}

}  // namespace morvaine
