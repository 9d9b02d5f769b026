// The framework's one view of the open project: its floor plan, 3D window and library, the lists of its
// other view databases (made from the host's lists on first use), the database the host works in and
// the one in its front window, its data packages, its users and what the host tells of the project
// (units, north, notes, file).
//
// There is one Project for the life of the module; the host environment makes it on first use. Opening
// another project does not replace it: every event starts with Reset, which drops the view lists and
// the users and clears the caches of what stays, so that they are read from the host again.
#pragma once

#include "framework/project/DatabaseList.h"
#include "framework/project/Forward.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/User.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

struct API_DatabaseInfo;

namespace morvaine {

// The project's library as the library layer makes it: owned as the database it is, and the same object
// as a Library.
struct ProjectLibrary {
    std::unique_ptr<Database> database;
    Library* library = nullptr;
};
// Makes the library of a new project. The library layer installs it; with none the project has no
// library.
using LibraryFactory = ProjectLibrary (*)(Project& project);
LibraryFactory GetLibraryFactory();
// Answers the factory installed before.
LibraryFactory InstallLibraryFactory(LibraryFactory factory);

// Empties the pools of IFC texts and values at every reset of the project. The element layer installs
// it; with none there is nothing to empty.
using IFCPoolsReset = void (*)();
IFCPoolsReset GetIFCPoolsReset();
// Answers the reset installed before.
IFCPoolsReset InstallIFCPoolsReset(IFCPoolsReset reset);

using DetailList = DatabaseList<Detail>;
using Document3DList = DatabaseList<Document3D>;
using ElevationList = DatabaseList<Elevation>;
using InteriorElevationList = DatabaseList<InteriorElevation>;
// Layouts and master layouts.
using LayoutList = DatabaseList<Layout>;
using SectionList = DatabaseList<Section>;
using WorksheetList = DatabaseList<Worksheet>;

class Project : public ProjectServices {
public:
    // The users of a shared project, owned, in the host's order.
    class UserList : public Vector<User> {};

    // Makes the library (through the installed factory), the 3D window, the floor plan and the package
    // store ("frameworkPreferenceStore"); every list empty.
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project() override;

    // ---- Packages ----
    PackageStore& GetPackageStore() override { return packages_; }
    Package* GetPackage(uint32_t id) override;
    void SetPackageCopy(const Package& package, bool notify) override;
    void SetPackage(std::unique_ptr<Package> package, bool notify) override;
    void ResetPackages() override;

    // Clears the caches of the library, the 3D window and the floor plan; deletes the users, the view
    // lists with their views (and the layouts deleted since the last reset) and the navigator; forgets
    // the current and front databases; empties the IFC pools.
    void Reset() override;

    // ---- Users: read on first use for a shared project, none otherwise ----
    uint32_t GetUserCount() override;
    const User* GetUser(uint32_t index) override;

    // ---- Databases ----
    // The database the host reports as current ('GDAT') or in its front window ('GWIN'); null on failure
    // or for a kind the project does not wrap. The host is asked every time.
    Drawing* GetCurrentDatabase() override;
    Drawing* GetFrontWindowDatabase() override;
    // Makes the drawing current ('CDAT') unless the host reports it current already; false for null and
    // when the host refuses. A change forgets the front window. The database the host last reported
    // current, or that was made current here, is not asked for again until the host has had a say
    // (ForgetCurrentDatabase, run whenever the host calls the module, and at every reset): only the
    // module changes the host's current database in between, and it does so here. On success the
    // drawing given is the known current one (GetKnownCurrentDatabase), asked for or not.
    bool SetCurrentDatabase(Drawing* drawing) override;
    void ForgetCurrentDatabase() override { settled_.Clear(true); }
    // Brings the drawing's window to the front ('CHWD'), which makes its database current too; false for
    // null and when the host refuses.
    bool ChangeWindow(Drawing* drawing) override;
    // What the last of the calls above left known, without asking the host; null when the last call
    // failed or a change made it unknown.
    Drawing* GetKnownCurrentDatabase() const { return current_; }
    Drawing* GetKnownFrontWindowDatabase() const { return front_; }
    Drawing* GetPlanDrawing() override;
    Plan* GetPlan() override { return plan_.get(); }
    Model* GetModel() { return model_.get(); }
    // The attribute database.
    Specification* GetSpecification() override { return specification_.get(); }
    Library* GetLibrary() override { return library_.library; }
    // Made empty on first use.
    Navigator* GetNavigator() override;
    // The view the key names: the plan (1), the 3D window (4), or the view of the key's Guid among the
    // sections (2), details (3), layouts (5 and 9), elevations (10), interior elevations (11),
    // worksheets (12) and 3D documents (13), made when the host did not list it. Null for other kinds.
    Drawing* GetDatabase(const DatabaseKey& key) override;
    DatabaseKey GetDatabaseKey(Drawing* drawing) override;
    // The floor plan's storey of the index; null when it has none.
    Storey* GetStorey(AttributeIndex index) override;
    AttributeIndex GetStoreyIndex(const Storey& storey) override;
    bool GetElementInfo(Drawing* drawing, const Guid& guid, ElementVuve& link, Storey** storey) override;

    // ---- The view lists: counts, views by position in Guid order (null out of range), and views by
    // Guid (made and kept when the host did not list them). A list the host refuses stays unlisted (it
    // counts the views looked up by Guid alone) and is asked for again at its next use ----
    // Lists every kind of view that is not listed yet; false when the host refuses one of the lists.
    bool ListEveryView();
    int32_t GetDetailCount();
    Detail* GetDetail(int32_t index);
    Detail* FindDetail(const Guid& guid);
    int32_t GetDocument3DCount();
    Document3D* GetDocument3D(int32_t index);
    Document3D* FindDocument3D(const Guid& guid);
    int32_t GetElevationCount();
    Elevation* GetElevation(int32_t index);
    Elevation* FindElevation(const Guid& guid);
    int32_t GetInteriorElevationCount();
    InteriorElevation* GetInteriorElevation(int32_t index);
    InteriorElevation* FindInteriorElevation(const Guid& guid);
    // Layouts and master layouts together.
    int32_t GetLayoutCount();
    Layout* GetLayout(int32_t index);
    Layout* FindLayout(const Guid& guid);
    int32_t GetSectionCount();
    Section* GetSection(int32_t index);
    Section* FindSection(const Guid& guid);
    int32_t GetWorksheetCount();
    Worksheet* GetWorksheet(int32_t index);
    Worksheet* FindWorksheet(const Guid& guid);

    // Makes a layout of the name under the master layout ('NDAT'), with its own number when one is
    // given; null when the host refuses.
    Layout* NewLayout(const String& name, Drawing* masterLayout, const String& number);
    // Deletes the layout of the Guid ('DDAT'). Its view leaves the layout list at once and stays valid
    // until the next reset, for a caller that still holds it; every other layout stays listed.
    bool DeleteLayout(const Guid& guid);
    // Makes a worksheet of the name and reference id ('NDAT'); null when the host refuses.
    Worksheet* NewWorksheet(const String& name, const String& reference);

    // ---- What the host tells of the project; asked every time ----
    // The working length unit is metric.
    bool UsesMetricUnits();
    // The direction of north in the plan (radians); pi/2 when the host has no place information.
    double GetNorthDirection();
    // Fields of the project notes ('GPRN'): the name, the city, notes 7 and 8; empty on failure.
    String GetProjectName();
    String GetProjectCity();
    // The notes' seventh text field (GetProjectNote(6)).
    String GetProjectNote7();
    // The notes' eighth text field (GetProjectNote(7)).
    String GetProjectNote8();
    // The project's file; null for an untitled project or when the host does not tell.
    std::unique_ptr<DataFile> GetProjectFile();
    bool IsTeamworkProject();
    // The project's place ('GPLA') as a location of the project: the stored location at the place's
    // coordinates (within a degree), given the place's latitude and third value; otherwise a new one
    // named after the project notes' city, at the place. Null when the host has no place information.
    std::unique_ptr<City> GetLocation();
    // The layer combination the user made current ('GCLC'), unloaded; empty when the host names none.
    void GetCurrentLayerCombination(std::unique_ptr<LayerCombination>& combination);
    // A copy of the current layer combination's states when there is a combination that holds some;
    // otherwise a snapshot of every layer of the project.
    void GetLayerMap(std::unique_ptr<LayerMap>& map);

    // ---- The layer check before an element is made ----
    // True when the layer the tool's default settings give a new element of the link's kind and
    // variation lets it be made: the layer exists, is shown, unlocked and in the user's workspace.
    // Otherwise, unless silent, the user is asked ("Editing") to choose another layer in the tool's
    // settings, after which the check runs again; to cancel; or, for a hidden or locked layer, to show or
    // unlock it, which is true when the layer could be stored so. Any other answer cancels. False when
    // the defaults cannot be read or the settings dialog cannot be opened.
    bool CheckElementLayer(const ElementVuve& tool, bool silent);

private:
    template <typename T>
    DatabaseList<T>& BuildList(std::unique_ptr<DatabaseList<T>>& list, uint32_t selector);
    LayoutList& BuildLayouts();
    template <typename T>
    T* Find(std::unique_ptr<DatabaseList<T>>& list, uint32_t selector, const Guid& guid);
    // The database of the host's information record, as GetDatabase maps it; null for other kinds.
    Drawing* GetDatabaseOf(const API_DatabaseInfo& info);
    // One of the project notes' text fields (0-based); empty on failure.
    String GetProjectNote(int32_t field);

    ProjectLibrary library_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Plan> plan_;
    std::unique_ptr<UserList> users_;
    std::unique_ptr<DetailList> details_;
    std::unique_ptr<Document3DList> documents3D_;
    std::unique_ptr<ElevationList> elevations_;
    std::unique_ptr<InteriorElevationList> interiorElevations_;
    std::unique_ptr<LayoutList> layouts_;
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<SectionList> sections_;
    std::unique_ptr<WorksheetList> worksheets_;
    std::unique_ptr<Specification> specification_;
    Drawing* current_ = nullptr;  // the last database reported or made current; not owned
    Drawing* front_ = nullptr;  // the last database reported or brought to the front; not owned
    // The key of the database current in the host since it was last asked for or changed here; the
    // empty key once the host has had a say. A key rather than the drawing, which a reset may delete.
    DatabaseKey settled_;
    PackageStore packages_;
    // Layouts deleted since the last reset: gone from the host and the list, still valid for whoever
    // holds them until the reset.
    std::vector<std::unique_ptr<Layout>> deletedLayouts_;
};

}  // namespace morvaine
