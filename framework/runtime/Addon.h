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
#include "framework/foundation/String.h"

#include <cstdint>
#include <map>
#include <memory>

struct API_EnvirParams;

namespace morvaine {

class MorvaineLibrary;
class SupervisorVuve;

class Addon : public Publisher {
public:
    static constexpr uint32_t kProjectStorage = 0;
    static constexpr uint32_t kUserStorage = 1;
    static constexpr uint32_t kSharedStorage = 2;
    // The string list of the add-on's name (item 2) and description (item 3).
    static constexpr int16_t kDescriptionStrings = 32528;

    // A supervisor of its own holding this add-on, and the SupervisorVuve that hands it out, subscribed.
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
    // this add-on from its list), and the library configuration.
    ~Addon() override;

    // ---- Publisher ----
    using Publisher::CheckEnvironment;
    // Keeps the module loaded, makes the extra registration when asked for, registers the host's
    // project and module-data links, then runs the subscribers' pass.
    bool RegisterInterface() override;
    // Keeps the module loaded, installs the host's project and module-data links, runs the subscribers'
    // pass (false when it fails), then loads the all-users and the user's settings packages.
    bool Initialize() override;
    // A host event: HandleProjectEvent, the subscribers, then FilterHostEvent; always false. Any other
    // event: the subscribers, then, when none took it, the other add-ons of the supervisor; true when
    // one took it. An event offered by another add-on is not offered on again.
    bool Publish(Event& event) override;

    // ---- The add-on's own operations ----
    // Keeps the module loaded. With an environment record of the host itself (server application 0):
    // fills the record's name (at most 255 bytes, whole characters) and description ("Version" and the
    // version text, "(build" and the build text")", a line break, then the description given; at most
    // 1023 bytes), runs the subscribers' CheckEnvironment pass and answers GetAddonType when it
    // succeeds. 0 in every other case.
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
    // Moving packages between the project's module data or the settings files and the places the
    // program reads them. Not built yet: these change nothing.
    virtual void LoadPackages(uint32_t kind);
    virtual void SavePackages(uint32_t kind);
    // Puts a copy (an empty copy with emptyCopies) of each package registered for the kind into the
    // store: kind 0 from the project, kinds 1 and 2 from the add-on's store.
    virtual void CollectPackages(PackageStore& store, uint32_t kind, bool emptyCopies);
    // The host's project events of the add-on itself: packages, interface images, starter presets,
    // the supervisor at quit, the library configuration when the libraries change. Always false.
    virtual bool HandleProjectEvent(Event& event);
    // Saves project packages before a save or a send, the settings at quit, and merges module data.
    // Always false.
    virtual bool FilterHostEvent(Event& event);
    // Merges incoming module data into the project's packages. Not built yet: changes nothing.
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

    Supervisor* supervisor_ = nullptr;  // the supervisor in use: the own one or one shared with another add-on
    std::unique_ptr<Supervisor> ownedSupervisor_;
    std::unique_ptr<SupervisorVuve> supervisorLink_;
    std::unique_ptr<TypeList> projectPackages_;
    std::unique_ptr<PackageStore> addonStore_;
    std::unique_ptr<std::map<uint32_t, uint32_t>> storageMap_;
    std::unique_ptr<MorvaineLibrary> libraryConfiguration_;
    uint32_t postDepth_ = 0;
};

// The one add-on of the module: set by the product's start hook, cleared by its stop hook. Every host
// callback does nothing while it is null.
Addon* GetAddon();
void SetAddon(Addon* addon);

}  // namespace morvaine
