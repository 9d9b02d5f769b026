// What the runtime needs of the open project: its data packages, its caches, its users, and its
// databases and storeys as pointers the runtime hands on without looking into them. The project layer's
// Project implements it and installs a factory of it; until then the host environment makes a
// PackageProject.
#pragma once

#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/Forward.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ProjectServices {
public:
    virtual ~ProjectServices();

    // The project's data packages, kept in its store ("frameworkPreferenceStore").
    virtual PackageStore& GetPackageStore() = 0;
    // The package of that id, or null; the project keeps it.
    virtual Package* GetPackage(uint32_t id) = 0;
    // Stores a copy (or the package itself) under the package's id; with notify, the package's event
    // (id, 0) is published through the add-on.
    virtual void SetPackageCopy(const Package& package, bool notify) = 0;
    virtual void SetPackage(std::unique_ptr<Package> package, bool notify) = 0;
    // Sets back every package that does not survive a reset; run when the project is closed.
    virtual void ResetPackages() = 0;

    // Drops every cached database and list; the object itself stays.
    virtual void Reset() = 0;

    // The project's users: loaded from the host on first use for a shared project, none otherwise;
    // null past the count. The project keeps them.
    virtual uint32_t GetUserCount() = 0;
    virtual const User* GetUser(uint32_t index) = 0;

    // The database the host reports as current ('GDAT') or in the front window ('GWIN'), as the
    // project's cached Drawing; null for one the project does not know.
    virtual Drawing* GetCurrentDatabase() = 0;
    virtual Drawing* GetFrontWindowDatabase() = 0;
    // Makes the drawing the host's current database; true when it already was or the change succeeded.
    virtual bool SetCurrentDatabase(Drawing* drawing) = 0;
    // The host has had a say (it has called the module, or run a command that may change its windows):
    // the database current in it is to be asked for again before it is relied on. Nothing to forget for
    // a project that keeps none.
    virtual void ForgetCurrentDatabase() {}
    // Brings the drawing's window to the front; true when the host did.
    virtual bool ChangeWindow(Drawing* drawing) = 0;
    // The floor plan as the Drawing that SetCurrentDatabase takes (the object GetPlan answers).
    virtual Drawing* GetPlanDrawing() = 0;
    virtual Plan* GetPlan() = 0;
    virtual Specification* GetSpecification() = 0;
    virtual Library* GetLibrary() = 0;
    virtual Navigator* GetNavigator() = 0;
    // The database the key names; null when the project has none.
    virtual Drawing* GetDatabase(const DatabaseKey& key) = 0;
    // The key of the drawing; the empty key for null.
    virtual DatabaseKey GetDatabaseKey(Drawing* drawing) = 0;

    // The storey of the floor plan with that index; null when the plan has none of that index.
    virtual Storey* GetStorey(AttributeIndex index) = 0;
    // The index of one of the plan's storeys.
    virtual AttributeIndex GetStoreyIndex(const Storey& storey) = 0;
    // The drawing's lookup of an element by its Guid: with the drawing's element database made current,
    // the host's header of the element becomes `link` (a link of the drawing), and `storey` the storey
    // the drawing reports for it (null when none). When the header cannot be read `link` becomes the
    // empty link; when the database cannot be made current `link` is left as it is. True when the header
    // was read.
    virtual bool GetElementInfo(Drawing* drawing, const Guid& guid, ElementVuve& link, Storey** storey) = 0;
};

// Makes the project object; the caller owns what it answers.
using ProjectFactory = ProjectServices* (*)();
// The installed factory, or null.
ProjectFactory GetProjectFactory();
// The project layer installs the factory of its Project; answers the factory installed before. With
// none (null, and at the start) the host environment makes a PackageProject. A project made already
// stays until the host environment's Release.
ProjectFactory InstallProjectFactory(ProjectFactory factory);

}  // namespace morvaine
