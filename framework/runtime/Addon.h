// The one object through which the host reaches the add-on. The product derives its add-on from it and
// the product's start hook makes the one instance (SetAddon). It is the root publisher: every host
// callback posts its event through PostEvent. It answers the host's three start-up calls, owns the
// add-on's data packages, registers the interface image files with the host's library, keeps the
// library configuration, and hands unexpected exceptions to the product.
//
// Storage kinds of packages: 0 the project (its module data), 1 the user's settings file, 2 the
// all-users settings file.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Publisher.h"
#include "framework/runtime/Supervisor.h"
#include "framework/runtime/TypeList.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <map>
#include <memory>

struct API_EnvirParams;

namespace morvaine {

class Addon : public Publisher {
public:
    static constexpr uint32_t kProjectStorage = 0;
    static constexpr uint32_t kUserStorage = 1;
    static constexpr uint32_t kSharedStorage = 2;
    // The string list of the add-on's name (item 2) and description (item 3).
    static constexpr int16_t kDescriptionStrings = 32528;

    // A supervisor of its own holding this add-on, and the SupervisorVuve that hands it out, subscribed.
    // The add-on becomes the add-on publisher (AddonPublisher.h) until it ends, unless one is installed.
    Addon();
    // Joins the supervisor of the add-on with that module id: asks it for its supervisor through the
    // command 'GSUP' version 1 and shares that (not owned); makes and owns one of its own when the other
    // add-on does not answer. Either way this add-on joins the supervisor's list. An add-on made this way
    // hands out no supervisor of its own.
    Addon(uint32_t developerId, uint32_t localId);
    Addon(const Addon&) = delete;
    Addon& operator=(const Addon&) = delete;
    // Lets the packages of the add-on's store react to the end and deletes the store, the supervisor
    // link and the supervisor (when owned, the add-ons that joined it get their own; a shared one loses
    // this add-on from its list), and the library configuration. As the add-on publisher it puts back
    // the one installed before it.
    ~Addon() override;

    // ---- Publisher ----
    using Publisher::CheckEnvironment;
    // Keeps the module loaded, makes the extra registration when asked for, registers the host's
    // project and module-data links, then runs the subscribers' pass.
    bool RegisterInterface() override;
    // Keeps the module loaded, installs the host's project and module-data links, runs the subscribers'
    // pass (false when it fails), then loads the all-users and the user's settings packages.
    bool Initialize() override;
    // A host event: HandleProjectEvent, the subscribers, then FilterHostEvent, each also when a step
    // before it threw (the first exception goes on to the caller afterwards); always false. Any other
    // event: the subscribers, then, when none took it, the other add-ons of the supervisor; true when
    // one took it. An event offered by another add-on is not offered on again.
    bool Publish(Event& event) override;

    // ---- The add-on's own operations ----
    // Keeps the module loaded. With an environment record of the host itself (server application 0):
    // fills the record's name (at most 255 bytes, whole characters) and description ("Version" and the
    // version text, "(build" and the build text")", a line break, then the description given; at most
    // 1023 bytes), runs the subscribers' CheckEnvironment pass and answers GetAddonType when it
    // succeeds. 0 in every other case. The pass runs once: a later call answers as it did.
    virtual int32_t CheckEnvironment(const String& name, const String& description, API_EnvirParams* environment);
    // Resets the host environment's caches.
    virtual void ResetHostCache();
    // After packages were distributed; nothing here.
    virtual void OnPackagesLoaded();
    // An exception was caught while publishing; nothing here (the product shows its alert).
    virtual void HandleUnexpectedException();
    // The add-on's name from its resources (the string list of its description, item 2).
    virtual String GetProductName() const;
    // Empty here; the product gives its version and build.
    virtual String GetVersionText() const;
    virtual String GetBuildText() const;
    // 2, an ordinary add-on.
    virtual uint32_t GetAddonType() const;
    // Whether RegisterInterface makes the host's extra registration call; false.
    virtual bool NeedsExtraRegistration() const;
    // Whether the add-on reads its library configuration and starter presets; false.
    virtual bool UsesPresets() const;
    // The folder of the user's settings: the user's application-data folder; null when there is none.
    virtual std::unique_ptr<Directory> GetUserSettingsFolder() const;
    // The folder of the all-users settings: the common application-data folder.
    virtual std::unique_ptr<Directory> GetSharedSettingsFolder() const;
    // The add-on keeps copies of the package. Kind 1 or 2: in the add-on's store (made on the first
    // such registration) under that kind. Kind 0: the id joins the project package list (also when
    // listed already), a copy goes into the supervisor's store and one into the project, which
    // publishes the package's event.
    virtual void RegisterPackage(const Package& package, uint32_t kind);
    // Reads the packages of the kind from where they are kept and hands the values to the places the
    // program reads them (DistributePackages). Kind 0: from the project's module data; a project
    // without module data sets them back to their defaults. Module data the host cannot give, or that
    // cannot be read, change nothing: the add-on keeps a copy of the bytes it could not read, and the
    // project's module data are not stored over while the packages stay as they were (they may be the
    // data of a newer add-on, or data a later attempt reads). A later successful read keeps that copy
    // for the next save. Kinds 2 and 1: from the settings file of the kind; no file, or a file that
    // cannot be read, leaves the packages' values as they were; a file that cannot be read is kept,
    // and the user is told once with a note that names it.
    virtual void LoadPackages(uint32_t kind);
    // Writes the packages of the kind to where they are kept. Kind 0: into the project's module data.
    // Over module data that could not be read only once a package changed since, and only after the
    // bytes that could not be read were stored under the module-data name "unreadable" (data the host
    // could not give are never stored over); bytes kept from a read that failed earlier are stored
    // there too. A store the host refuses is told once with an error alert; the packages keep their
    // values for the next save. Kinds 1 and 2: the settings file of the kind, when a package of the
    // kind is to be stored; otherwise an existing settings file of the kind is deleted. A settings file
    // that could not be read stays as it is while no package of its kind changed since; after a change
    // it is first renamed to its ".unreadable" name (GetUnreadableSettingsFileName). A file that cannot
    // be written or kept so is told with an error alert, and stays as it was.
    virtual void SavePackages(uint32_t kind);
    // Puts a copy (an empty copy with emptyCopies) of each package registered for the kind into the
    // store: kind 0 from the project, kinds 1 and 2 from the add-on's store.
    virtual void CollectPackages(PackageStore& store, uint32_t kind, bool emptyCopies);
    // The host's project events of the add-on itself: packages, interface images, starter presets,
    // the supervisor at quit, the library configuration when the libraries change. Always false.
    virtual bool HandleProjectEvent(Event& event);
    // Saves project packages before a save or a send, the settings at quit (both kinds, also when the
    // first throws), and merges module data. Always false.
    virtual bool FilterHostEvent(Event& event);
    // Only for an event that carries both stores: merges the incoming store into the own one (the
    // current user refreshes itself first for merge mode 11), hands the result to the project, stores
    // the project's packages into the module data and copies the merged data into the event's
    // destination record; merged data of no bytes leave the destination untouched. A store the host
    // refuses is told once with an error alert.
    virtual void MergeModuleData(ModuleEvent& event);
    // After module data were merged; nothing here.
    virtual void OnModuleDataMerged();

    // The way every host callback publishes. Keeps the module loaded; the outermost post (no other post
    // under way, whatever topLevel says) resets the host caches first; then Publish. An exception goes to
    // HandleUnexpectedException and never to the caller. The post depth is back to its value before
    // when the post ends.
    void PostEvent(Event& event, bool topLevel);
    // The number of posts under way.
    uint32_t GetPostDepth() const { return postDepth_; }

    // The library configuration, made empty on first use.
    MorvaineLibrary& GetLibraryConfiguration();
    // A new Directory for the folder that holds the module; null when the host does not say.
    std::unique_ptr<Directory> GetOwnFolder() const;
    // A new DataFile for the module's own file; null when the host does not say.
    std::unique_ptr<DataFile> GetOwnFile() const;

    // With an embedded library folder in the project's library: the folders "Morvaine\Interface
    // Images" in it (made when missing) and in them four image and macro files (made empty when
    // missing), each registered with the host's library.
    void RegisterInterfaceImages();
    // Reads the library part "<product name> Library Configuration" (a macro) into the record when its
    // file changed since the record was last read; warns when the library's version is not the
    // add-on's.
    void LoadLibraryConfiguration(MorvaineLibrary& record, const String& productName);
    // Reads the library part "<product name> Starter Presets-<language>" (or "...-INT") into the preset
    // database.
    void LoadStarterPresets(Package& database, const String& productName);

    // Kind 0: the id is in the project package list; any other kind: the id is in the storage map.
    bool IsPackageRegistered(uint32_t id, uint32_t kind) const;
    // Like RegisterPackage, with the notification flag passed on; a kind-0 package goes only into the
    // project (not into the supervisor's store), and its id is listed only once.
    void StorePackage(const Package& package, uint32_t kind, bool notify);
    // The add-on store's package of that id when it is registered with that kind; null otherwise and
    // before the add-on store exists. Looking up changes nothing: an id that is not registered stays
    // unregistered.
    Package* GetAddonPackage(uint32_t id, uint32_t kind) const;
    // Copies the packages of the kind that the store holds to where the program reads them (kind 0:
    // the project; kinds 1 and 2: the add-on's store), without notification; then OnPackagesLoaded.
    void DistributePackages(const PackageStore& store, uint32_t kind);
    // The project's module data under the empty module name: the block takes over the data, the version
    // is their data version and the platform 1 for data written on the platform 'MM', else 2. Answers
    // the host's answer: kErrNoModuleData when the project has none; on any failure the block is
    // empty and version and platform are 0.
    GSErrCode ReadModuleData(MemoryBlock& result, int32_t& version, int32_t& platform);
    // Stores the packages as a store wrote them (PackageStore::WriteTo) as the project's module data
    // under the empty module name, with data version 1 and the running platform's sign. No block, or
    // one without bytes, stores nothing, so that the project keeps its earlier module data. False when
    // the host refused the store.
    bool StoreModuleData(const MemoryBlock* block);
    // "com.morvaine." + the product name in lower case without white space + ".xml".
    String GetSettingsFileName() const;
    // The name a settings file that could not be read is kept under: the settings file's name with
    // ".unreadable" before its extension.
    String GetUnreadableSettingsFileName() const;
    // The folder "Morvaine" in the user's (kind 1) or the all-users (kind 2) settings folder, made when
    // missing with create; null for another kind or when it does not exist afterwards.
    std::unique_ptr<Directory> GetSettingsFolder(uint32_t kind, bool create) const;
    // The settings file's path as the user reads it, whether or not the file or its folder exists.
    String GetSettingsFilePath(uint32_t kind) const;
    // The settings file of the kind, opened for reading and writing with create (made when missing),
    // for reading without; null when the folder or the file does not exist afterwards.
    std::unique_ptr<DataFile> GetSettingsFile(uint32_t kind, bool create) const;
    // Reads the settings file of the kind into the store; true when there is none (nothing read), else
    // whether the XML reader read it.
    bool ReadSettingsFile(PackageStore& store, uint32_t kind);
    // With deleteFile: deletes the settings file of the kind and answers whether it did (false when
    // there is none). Otherwise writes the store (its root "frameworkPreferenceStore" holding the
    // packages its filter accepts) as a complete XML document into a temporary file beside the settings
    // file, which replaces the settings file only when the whole document was written; a failure
    // leaves the old file as it was and answers false.
    bool WriteSettingsFile(PackageStore& store, uint32_t kind, bool deleteFile);
    // The project's module data could not be read when they were last loaded: they are not stored over
    // until a package changes.
    bool IsKeepingModuleData() const { return keepModuleData_; }
    // The settings file of the kind (1 or 2) could not be read when it was last loaded: it is not
    // written over while no package of its kind changes.
    bool IsKeepingSettingsFile(uint32_t kind) const
    {
        return (kind == kUserStorage || kind == kSharedStorage) && unreadableSettings_[kind - kUserStorage].kept;
    }
    // The module-data name under which bytes that could not be read are kept.
    static constexpr const char* kUnreadableDataName = "unreadable";
    const TypeList& GetProjectPackageList() const { return *projectPackages_; }
    // The store of the packages of kinds 1 and 2; null before the first such registration.
    PackageStore* GetAddonStore() const { return addonStore_.get(); }

    Supervisor* GetSupervisor() const { return supervisor_; }
    bool OwnsSupervisor() const { return ownedSupervisor_ != nullptr; }

private:
    // Replaces the supervisor by a new one of its own holding only this add-on.
    void RenewSupervisor();
    // Leaves the supervisor: off a shared one's list; an own one ends, and the add-ons that joined it
    // get supervisors of their own.
    void LeaveSupervisor();
    // The starter presets step of a new or opened project.
    void LoadStarterPresetsIfNeeded();
    // The packages of the kind as the module data would hold them.
    std::unique_ptr<MemoryBlock> WritePackages(uint32_t kind);
    // Stores the bytes as the module data of that name with the version and platform sign; false when
    // the host refuses.
    static bool StoreNamedModuleData(const MemoryBlock& block, const char* name, int32_t version, uint16_t platformSign);
    // Forgets the bytes that could not be read and what the packages were then: another project comes.
    void ForgetUnreadableData();
    // Tells the user that the project's module data could not be read.
    void TellDataUnreadable() const;
    // Renames the settings file of the kind to its unreadable name, over an earlier such copy; true
    // as well when there is no file to keep.
    bool KeepUnreadableSettingsFile(uint32_t kind) const;

    // What is known of a settings file that could not be read.
    struct UnreadableSettings {
        bool kept = false;  // the file could not be read and is kept as it is
        // The packages of its kind as they were then: the file is written over only when they differ.
        std::unique_ptr<MemoryBlock> packages;
    };

    Supervisor* supervisor_ = nullptr;  // the supervisor in use: the own one or one shared with another add-on
    std::unique_ptr<Supervisor> ownedSupervisor_;
    std::unique_ptr<SupervisorVuve> supervisorLink_;
    std::unique_ptr<TypeList> projectPackages_;
    std::unique_ptr<PackageStore> addonStore_;
    std::unique_ptr<std::map<uint32_t, uint32_t>> storageMap_;
    std::unique_ptr<MorvaineLibrary> libraryConfiguration_;
    Publisher* publisherBefore_ = nullptr;  // the add-on publisher this add-on took the place of
    uint32_t postDepth_ = 0;
    bool keepModuleData_ = false;  // the project's module data could not be read: not stored over
    // A copy of the module data that could not be read, with their version and platform sign, kept
    // until a save stores them under kUnreadableDataName; null when there is nothing to keep.
    std::unique_ptr<MemoryBlock> unreadableData_;
    int32_t unreadableVersion_ = 0;
    uint16_t unreadablePlatform_ = 0;
    // The project's packages as they were when the module data could not be read: a save stores over
    // those data only when the packages differ from these.
    std::unique_ptr<MemoryBlock> packagesAtFailedRead_;
    UnreadableSettings unreadableSettings_[2];  // of kinds 1 and 2
    bool environmentChecked_ = false;  // the subscribers' CheckEnvironment pass has run
    bool environmentAccepted_ = false;  // and every subscriber passed it
};

// The one add-on of the module: set by the product's start hook, cleared by its stop hook. Every host
// callback does nothing while it is null.
Addon* GetAddon();
void SetAddon(Addon* addon);

}  // namespace morvaine
