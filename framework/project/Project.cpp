/*
 * Keeps one project's views and answers for its state in the host. The plan, the model and the
 * specification are made with the project, while the other views sit in lists keyed by Guid that
 * are filled from the host at first use and asked for again after a refusal. Lookups by kind and
 * Guid end in those lists, so one view is one object for its holders. The members current_, front_
 * and settled_ cache which database the host has current or in front, and whatever may change that
 * has to forget them. Reset drops what was read from the host. The rest wraps host queries on
 * users, place, notes and layers, and checks a tool's layer before an element is made.
 */
#include "framework/project/Project.h"

#include "framework/project/City.h"
#include "framework/project/Detail.h"
#include "framework/project/Document3D.h"
#include "framework/project/Drawing.h"
#include "framework/project/Elevation.h"
#include "framework/project/InteriorElevation.h"
#include "framework/project/Layer.h"
#include "framework/project/LayerCombination.h"
#include "framework/project/LayerMap.h"
#include "framework/project/Layout.h"
#include "framework/project/Model.h"
#include "framework/project/Navigator.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Plan.h"
#include "framework/project/Section.h"
#include "framework/project/Specification.h"
#include "framework/project/Storey.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/CustomAlert.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostRead.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/StringUtilities.h"
#include "framework/foundation/Units.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Database.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Teamwork.h"
#include "host/io/Location.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace morvaine {
namespace {

// A project reads this once, in its constructor, so a factory must be installed before the project
// is made to have any effect on it.
LibraryFactory gLibraryFactory = nullptr;
// Called as the last step of Project::Reset when one is installed.
IFCPoolsReset gIFCPoolsReset = nullptr;

// The items of the framework's texts that the layer check shows.
constexpr int16_t kCancelItem = 6;
constexpr int16_t kHiddenLayerItem = 11;
constexpr int16_t kLockedLayerItem = 12;
constexpr int16_t kOutsideWorkspaceItem = 13;
constexpr int16_t kMissingLayerItem = 14;
constexpr int16_t kShowLayerItem = 15;
constexpr int16_t kUnlockLayerItem = 16;
constexpr int16_t kEditingItem = 17;
constexpr int16_t kChooseLayerItem = 18;

// The buttons of the layer check.
constexpr int16_t kChooseLayerButton = 1;
// The numbers follow the order in which CheckElementLayer hands its button texts to the alert:
// choose a layer 1, cancel 2, make usable 3.
constexpr int16_t kMakeUsableButton = 3;

// The north the host gives a project without place information.
constexpr double kDefaultNorth = 1.5707963267948966;

// A view of the project and a database Guid; a layout made this way is no master layout.
template <typename T>
T* MakeView(Project* project, const Guid& guid, bool master = false)
{
    // Only Layout's constructor takes the master flag. The branch is chosen at compile time, so
    // the three-argument call is never compiled for the other view types.
    if constexpr (std::is_same_v<T, Layout>)
        return new Layout(project, guid, master);
    else
        return new T(project, guid);
}

// Adds a view of every database Guid of the host's list of a kind that the list does not hold yet (a
// view looked up by its Guid before stays, as its holders know it). kNone when the host lists none,
// kRefused, with the list as it was, when it refuses.
template <typename T>
HostRead FillList(Project* project, DatabaseList<T>& list, uint32_t selector, bool master = false)
{
    OwnedHandle<API_Guid> guids;
    if (ACAPI_Database(selector, guids.Receive()) != acapi::kNoError)
        return HostRead::kRefused;
    // Success without a handle means the host has no views of this kind. Callers count that as
    // listed, unlike a refusal, so they do not ask again.
    if (guids.Get() == nullptr)
        return HostRead::kNone;
    const uint32_t count = guids.GetCount();
    for (uint32_t i = 0; i < count; ++i) {
        const Guid guid(guids[i]);
        // With A already in the list and the host naming A and B, only B is made. This lets a fill
        // be repeated after a refusal without replacing objects that others point to.
        if (list.Find(guid) == nullptr)
            list.Put(guid, MakeView<T>(project, guid, master));
    }
    return HostRead::kRead;
}

}  // namespace

LibraryFactory GetLibraryFactory() { return gLibraryFactory; }

// Answers the factory that was installed before, so that a caller can put it back later.
LibraryFactory InstallLibraryFactory(LibraryFactory factory) { return std::exchange(gLibraryFactory, factory); }

IFCPoolsReset GetIFCPoolsReset() { return gIFCPoolsReset; }

IFCPoolsReset InstallIFCPoolsReset(IFCPoolsReset reset) { return std::exchange(gIFCPoolsReset, reset); }

// The library factory runs first and is handed a project whose model, plan and specification are
// not made yet, so a factory may keep the reference but must not reach for those three.
Project::Project() : packages_("frameworkPreferenceStore")
{
    if (gLibraryFactory != nullptr)
        library_ = gLibraryFactory(*this);
    model_ = std::make_unique<Model>(this);
    plan_ = std::make_unique<Plan>(this);
    specification_ = std::make_unique<Specification>(this);
}

// Defined here, where the headers of the view types are included, because the unique_ptr members
// need complete types to delete what they hold.
Project::~Project() = default;

// ---- Packages ----------------------------------------------------------------------------------------

Package* Project::GetPackage(uint32_t id) { return packages_.FindPackage(id); }

void Project::SetPackageCopy(const Package& package, bool notify) { packages_.SetPackageCopy(package, notify); }

void Project::SetPackage(std::unique_ptr<Package> package, bool notify)
{
    packages_.SetPackage(std::move(package), notify);
}

void Project::ResetPackages() { packages_.ClearPackages(true); }

// The plan, model and specification objects survive with only their caches cleared, so pointers to
// them stay good. The view lists and the deleted layouts go, so a view pointer taken from them
// must not be used afterwards. The packages are left alone; ResetPackages is for them.
void Project::Reset()
{
    if (library_.database != nullptr)
        library_.database->ClearCache();
    model_->ClearCache();
    plan_->ClearCache();
    users_.reset();
    details_.reset();
    documents3D_.reset();
    elevations_.reset();
    interiorElevations_.reset();
    layouts_.reset();
    deletedLayouts_.clear();
    navigator_.reset();
    sections_.reset();
    worksheets_.reset();
    specification_->ClearCache();
    // Both may point into the lists just dropped, so they must not outlive them.
    current_ = nullptr;
    front_ = nullptr;
    // Without this, SetCurrentDatabase could still match the key of a view from before the reset
    // and skip the host call.
    ForgetCurrentDatabase();
    if (gIFCPoolsReset != nullptr)
        gIFCPoolsReset();
}

// ---- Users -------------------------------------------------------------------------------------------

uint32_t Project::GetUserCount()
{
    // The list itself marks that the host was asked. It is made before the questions, so a project
    // without teamwork, or a refused call, leaves an empty list and a count of 0 that is not asked
    // for again until users_ is reset.
    if (users_ == nullptr) {
        users_ = std::make_unique<UserList>();
        if (IsTeamworkProject()) {
            API_SharingInfo sharing{};
            GSErrCode result = ACAPI_Environment(acapi::kGetSharingInfo, &sharing);
            // The handle is taken over before the result is looked at, so the owner has it on the
            // failing path too.
            OwnedHandle<API_UserInfo> records(sharing.users);
            if (result == acapi::kNoError) {
                const uint32_t count = records.GetCount();
                users_->reserve(count);
                for (uint32_t i = 0; i < count; ++i)
                    users_->push_back(new User(records[i]));
            }
        }
    }
    return users_->size();
}

// GetUserCount is evaluated first and builds the list, so users_ is never null when it is indexed.
// An index at or past the count gives null.
const User* Project::GetUser(uint32_t index) { return index < GetUserCount() ? (*users_)[index] : nullptr; }

// ---- Databases ---------------------------------------------------------------------------------------

Drawing* Project::GetDatabaseOf(const API_DatabaseInfo& info)
{
    // Checked on the host's own value, before the cast to an unsigned kind. A window type outside
    // this range has no view here.
    if (info.typeID < acapi::kDatabaseFloorPlan || info.typeID > acapi::kDatabaseDocument3D)
        return nullptr;
    return GetDatabase(DatabaseKey(static_cast<uint32_t>(info.typeID), Guid(info.databaseUnId)));
}

// Always asks the host, and brings both current_ and settled_ up to date with the answer.
Drawing* Project::GetCurrentDatabase()
{
    // Cleared before the call so that a refusal leaves null and not the view known earlier.
    current_ = nullptr;
    API_DatabaseInfo info;
    ZeroBytes(&info, sizeof info);
    if (ACAPI_Database(acapi::kGetCurrentDatabase, &info) == acapi::kNoError)
        current_ = GetDatabaseOf(info);
    // settled_ must describe what the host just reported. When that is no view of ours, it is
    // forgotten, so the next SetCurrentDatabase asks the host instead of trusting an old key.
    if (current_ != nullptr)
        settled_ = DatabaseKey(current_->GetDatabaseType(), current_->GetDatabaseGuid());
    else
        ForgetCurrentDatabase();
    return current_;
}

// Asks the host each time. It leaves current_ and settled_ alone, because the window in front need
// not show the current database.
Drawing* Project::GetFrontWindowDatabase()
{
    front_ = nullptr;
    API_DatabaseInfo info{};
    if (ACAPI_Database(acapi::kGetFrontWindowDatabase, &info) == acapi::kNoError)
        front_ = GetDatabaseOf(info);
    return front_;
}

// Tries the cheapest way first: a matching settled_ key needs no host call, then the host is asked
// what is current, and only when that is another view is it told to change.
bool Project::SetCurrentDatabase(Drawing* drawing)
{
    if (drawing == nullptr)
        return false;
    // The database made current here, or the one the host reported last, stays current until the host
    // next has a say: an outer post, any dialog message, the project's own window and view changes, or
    // opening a project all forget it. Only the module changes the host's current database in between,
    // and it does so here, so asking the host again would only cost a call. The drawing given becomes the
    // known one all the same: another object of the same view may stand for it now.
    const DatabaseKey wanted(drawing->GetDatabaseType(), drawing->GetDatabaseGuid());
    if (settled_.GetKind() != DatabaseKey::kNone && wanted == settled_) {
        current_ = drawing;
        return true;
    }
    // This call also refreshes settled_, so the early return leaves the cache filled for next
    // time.
    if (GetCurrentDatabase() == drawing)
        return true;
    API_DatabaseInfo info{};
    info.typeID = static_cast<int32_t>(drawing->GetDatabaseType());
    info.databaseUnId = drawing->GetDatabaseGuid().GetHostGuid();
    // On a refusal current_ and settled_ keep what GetCurrentDatabase has just read, not the view
    // that was wanted.
    if (ACAPI_Database(acapi::kChangeCurrentDatabase, &info) != acapi::kNoError)
        return false;
    current_ = drawing;
    front_ = nullptr;
    settled_ = wanted;
    return true;
}

bool Project::ChangeWindow(Drawing* drawing)
{
    if (drawing == nullptr)
        return false;
    API_WindowInfo window{};
    window.typeID = static_cast<int32_t>(drawing->GetDatabaseType());
    window.databaseUnId = drawing->GetDatabaseGuid().GetHostGuid();
    // Forgotten before the call, so the cached key is gone even when the host refuses the change.
    ForgetCurrentDatabase();
    if (ACAPI_Automate(acapi::kChangeWindow, &window) != acapi::kNoError)
        return false;
    front_ = drawing;
    // Only the front window is known now. Which database is current is left open until
    // GetCurrentDatabase asks.
    current_ = nullptr;
    return true;
}

Drawing* Project::GetPlanDrawing() { return plan_.get(); }

Navigator* Project::GetNavigator()
{
    if (navigator_ == nullptr)
        navigator_ = std::make_unique<Navigator>();
    return navigator_.get();
}

// The project has one plan and one model, so the Guid is ignored for those kinds. For the others,
// a Guid the lists lack gets a new view, so null is the answer to a kind without views here.
// Layouts and master layouts share one list.
Drawing* Project::GetDatabase(const DatabaseKey& key)
{
    const Guid& guid = key.GetGuid();
    switch (key.GetKind()) {
    case DatabaseKey::kFloorPlan:
        return plan_.get();
    case DatabaseKey::kSection:
        return FindSection(guid);
    case DatabaseKey::kDetail:
        return FindDetail(guid);
    case DatabaseKey::kModel3D:
        return model_.get();
    case DatabaseKey::kLayout:
    case DatabaseKey::kMasterLayout:
        return FindLayout(guid);
    case DatabaseKey::kElevation:
        return FindElevation(guid);
    case DatabaseKey::kInteriorElevation:
        return FindInteriorElevation(guid);
    case DatabaseKey::kWorksheet:
        return FindWorksheet(guid);
    case DatabaseKey::kDocument3D:
        return FindDocument3D(guid);
    default:
        return nullptr;
    }
}

// A null drawing gives a default key, not an error.
DatabaseKey Project::GetDatabaseKey(Drawing* drawing) { return drawing != nullptr ? drawing->GetDatabaseKey() : DatabaseKey(); }

Storey* Project::GetStorey(AttributeIndex index) { return plan_->GetStorey(index.GetIndex()); }

AttributeIndex Project::GetStoreyIndex(const Storey& storey) { return storey.GetIndex(); }

bool Project::GetElementInfo(Drawing* drawing, const Guid& guid, ElementVuve& link, Storey** storey)
{
    // Cleared before the drawing is tested, so the caller's pointer is null and not stale when
    // there is no drawing.
    if (storey != nullptr)
        *storey = nullptr;
    return drawing != nullptr && drawing->GetElementInfo(guid, &link, nullptr, storey);
}

// ---- The view lists ----------------------------------------------------------------------------------

template <typename T>
DatabaseList<T>& Project::BuildList(std::unique_ptr<DatabaseList<T>>& list, uint32_t selector)
{
    // The list object is kept through a refusal, so views that Find put into it stay known and a
    // later fill only adds the missing ones.
    if (list == nullptr)
        list = std::make_unique<DatabaseList<T>>();
    // A list the host refused would read as a project without such views: it stays unlisted, and the
    // next use asks again.
    if (!list->IsListed())
        list->SetListed(FillList(this, *list, selector) != HostRead::kRefused);
    return *list;
}

LayoutList& Project::BuildLayouts()
{
    if (layouts_ == nullptr)
        layouts_ = std::make_unique<LayoutList>();
    if (!layouts_->IsListed()) {
        // Both fills run before their results are combined, so a refused layout list does not keep
        // the masters from being read. If either is refused the list stays unlisted, and the next
        // use runs both again, adding only what is missing.
        const bool layouts = FillList(this, *layouts_, acapi::kGetLayoutDatabases, false) != HostRead::kRefused;
        const bool masters = FillList(this, *layouts_, acapi::kGetMasterLayoutDatabases, true) != HostRead::kRefused;
        layouts_->SetListed(layouts && masters);
    }
    return *layouts_;
}

bool Project::ListEveryView()
{
    // The array builds every list before the results are tested. Joining the calls with && would
    // stop at the first refusal and leave the later lists unread.
    const bool listed[] = {
        BuildList(details_, acapi::kGetDetailDatabases).IsListed(),
        BuildList(documents3D_, acapi::kGetDocument3DDatabases).IsListed(),
        BuildList(elevations_, acapi::kGetElevationDatabases).IsListed(),
        BuildList(interiorElevations_, acapi::kGetInteriorElevationDatabases).IsListed(),
        BuildLayouts().IsListed(),
        BuildList(sections_, acapi::kGetSectionDatabases).IsListed(),
        BuildList(worksheets_, acapi::kGetWorksheetDatabases).IsListed(),
    };
    return std::all_of(std::begin(listed), std::end(listed), [](bool each) { return each; });
}

// Answers the listed view, or makes one and puts it into the list, so that a second lookup of the
// same Guid gives the same object. This also serves while the host refuses the list. A view made
// this way belongs to the list like any other.
template <typename T>
T* Project::Find(std::unique_ptr<DatabaseList<T>>& list, uint32_t selector, const Guid& guid)
{
    DatabaseList<T>& views = BuildList(list, selector);
    if (T* view = views.Find(guid))
        return view;
    return views.Put(guid, MakeView<T>(this, guid));
}

// This and the count and index getters below fill their list when it is not listed yet, so even a
// count may call the host. A count of 0 can mean no views or a refused list; ListEveryView tells
// the two apart.
int32_t Project::GetDetailCount() { return static_cast<int32_t>(BuildList(details_, acapi::kGetDetailDatabases).size()); }

Detail* Project::GetDetail(int32_t index) { return BuildList(details_, acapi::kGetDetailDatabases).GetAt(index); }

Detail* Project::FindDetail(const Guid& guid) { return Find(details_, acapi::kGetDetailDatabases, guid); }

int32_t Project::GetDocument3DCount()
{
    return static_cast<int32_t>(BuildList(documents3D_, acapi::kGetDocument3DDatabases).size());
}

Document3D* Project::GetDocument3D(int32_t index)
{
    return BuildList(documents3D_, acapi::kGetDocument3DDatabases).GetAt(index);
}

Document3D* Project::FindDocument3D(const Guid& guid) { return Find(documents3D_, acapi::kGetDocument3DDatabases, guid); }

int32_t Project::GetElevationCount()
{
    return static_cast<int32_t>(BuildList(elevations_, acapi::kGetElevationDatabases).size());
}

Elevation* Project::GetElevation(int32_t index) { return BuildList(elevations_, acapi::kGetElevationDatabases).GetAt(index); }

Elevation* Project::FindElevation(const Guid& guid) { return Find(elevations_, acapi::kGetElevationDatabases, guid); }

int32_t Project::GetInteriorElevationCount()
{
    return static_cast<int32_t>(BuildList(interiorElevations_, acapi::kGetInteriorElevationDatabases).size());
}

InteriorElevation* Project::GetInteriorElevation(int32_t index)
{
    return BuildList(interiorElevations_, acapi::kGetInteriorElevationDatabases).GetAt(index);
}

InteriorElevation* Project::FindInteriorElevation(const Guid& guid)
{
    return Find(interiorElevations_, acapi::kGetInteriorElevationDatabases, guid);
}

int32_t Project::GetLayoutCount() { return static_cast<int32_t>(BuildLayouts().size()); }

Layout* Project::GetLayout(int32_t index) { return BuildLayouts().GetAt(index); }

// Like Find, but over the list that BuildLayouts fills with both kinds. A Guid that is in neither
// is taken for an ordinary layout, not a master.
Layout* Project::FindLayout(const Guid& guid)
{
    LayoutList& layouts = BuildLayouts();
    if (Layout* layout = layouts.Find(guid))
        return layout;
    return layouts.Put(guid, new Layout(this, guid, false));
}

int32_t Project::GetSectionCount() { return static_cast<int32_t>(BuildList(sections_, acapi::kGetSectionDatabases).size()); }

Section* Project::GetSection(int32_t index) { return BuildList(sections_, acapi::kGetSectionDatabases).GetAt(index); }

Section* Project::FindSection(const Guid& guid) { return Find(sections_, acapi::kGetSectionDatabases, guid); }

int32_t Project::GetWorksheetCount()
{
    return static_cast<int32_t>(BuildList(worksheets_, acapi::kGetWorksheetDatabases).size());
}

Worksheet* Project::GetWorksheet(int32_t index) { return BuildList(worksheets_, acapi::kGetWorksheetDatabases).GetAt(index); }

Worksheet* Project::FindWorksheet(const Guid& guid) { return Find(worksheets_, acapi::kGetWorksheetDatabases, guid); }

Layout* Project::NewLayout(const String& name, Drawing* masterLayout, const String& number)
{
    API_DatabaseInfo info{};
    info.typeID = acapi::kDatabaseLayout;
    // Without a master layout the field keeps the zeros the record was made with.
    if (masterLayout != nullptr)
        info.masterLayoutUnId = masterLayout->GetDatabaseGuid().GetHostGuid();
    Drawing::WriteDatabaseText(name, info.name);
    // A new or deleted view may change the host's current database.
    ForgetCurrentDatabase();
    if (ACAPI_Database(acapi::kNewDatabase, &info) != acapi::kNoError)
        return nullptr;
    // The same record carries the answer: the host has written the new database's Guid into it.
    const Guid guid(info.databaseUnId);
    auto layout = std::make_unique<Layout>(this, guid, false);
    if (!number.IsEmpty())
        layout->SetNumber(number);
    // A list built now lists the new layout already; the layout made here replaces that entry.
    return BuildLayouts().Put(guid, layout.release());
}

bool Project::DeleteLayout(const Guid& guid)
{
    // FindLayout also makes sure that layouts_ exists, which the Take below relies on. For an
    // unknown Guid it makes a view, and the host then decides whether there is anything to delete.
    Layout* layout = FindLayout(guid);
    API_DatabaseInfo info{};
    info.typeID = static_cast<int32_t>(layout->GetDatabaseType());
    info.databaseUnId = layout->GetDatabaseGuid().GetHostGuid();
    // A new or deleted view may change the host's current database.
    ForgetCurrentDatabase();
    if (ACAPI_Database(acapi::kDeleteDatabase, &info) != acapi::kNoError)
        return false;
    // Moved out of the list only after the host has deleted the database, so a refusal leaves the
    // list as it was. The object is kept in deletedLayouts_ until Reset because current_, front_
    // or a caller may still point to it.
    std::unique_ptr<Layout> deleted(layouts_->Take(guid));
    deletedLayouts_.push_back(std::move(deleted));
    return true;
}

Worksheet* Project::NewWorksheet(const String& name, const String& reference)
{
    API_DatabaseInfo info{};
    info.typeID = acapi::kDatabaseWorksheet;
    Drawing::WriteDatabaseText(name, info.name);
    Drawing::WriteDatabaseText(reference, info.ref);
    // A new or deleted view may change the host's current database.
    ForgetCurrentDatabase();
    if (ACAPI_Database(acapi::kNewDatabase, &info) != acapi::kNoError)
        return nullptr;
    const Guid guid(info.databaseUnId);
    auto worksheet = std::make_unique<Worksheet>(this, guid);
    // The list may be filled from the host only now and so hold this Guid already; as in
    // NewLayout, the worksheet made here takes that entry's place.
    return BuildList(worksheets_, acapi::kGetWorksheetDatabases).Put(guid, worksheet.release());
}

// ---- What the host tells of the project ----------------------------------------------------------------

bool Project::UsesMetricUnits() { return morvaine::UsesMetricUnits(); }

// A refusal gives kDefaultNorth, a quarter turn in radians, so callers always get a usable angle.
double Project::GetNorthDirection()
{
    API_PlaceInfo place{};
    return ACAPI_Environment(acapi::kGetPlaceInfo, &place) == acapi::kNoError ? place.north : kDefaultNorth;
}

// The field is an index into the host's notes, counted from 0, and is used unchecked, so callers
// must pass one that exists. A refusal gives an empty text.
String Project::GetProjectNote(int32_t field)
{
    auto notes = std::make_unique<API_ProjectNoteInfo>();
    if (ACAPI_Environment(acapi::kGetProjectNotes, notes.get()) != acapi::kNoError)
        return String();
    // A text that fills its field has no terminator.
    char text[acapi::kProjectNoteLength + 1] = {};
    // Copies the whole field into a zeroed buffer one byte longer, so the last byte stays zero and
    // ends the text even when the field is full.
    std::memcpy(text, notes->notes[field], acapi::kProjectNoteLength);
    return String(text);
}

String Project::GetProjectName() { return GetProjectNote(acapi::kProjectNoteName); }

String Project::GetProjectCity() { return GetProjectNote(acapi::kProjectNoteCity); }

// Notes count from 0, so the seventh is field 6, and the eighth below is field 7.
String Project::GetProjectNote7() { return GetProjectNote(6); }

String Project::GetProjectNote8() { return GetProjectNote(7); }

std::unique_ptr<DataFile> Project::GetProjectFile()
{
    LocatedRecord<acapi::ProjectInfo, &acapi::ProjectInfo::location, &acapi::ProjectInfo::sharedLocation> info;
    ACAPI_Environment(acapi::kGetProjectInfo, &info.Get());
    // The location decides here, not the result of the call: without one there is no file to name.
    if (info->location == nullptr)
        return nullptr;
    return std::make_unique<DataFile>(*info->location, DataFile::kDefaultMode, false);
}

bool Project::IsTeamworkProject() { return ACAPI_Teamwork_IsShared(); }

// Answers a city the caller owns, or null when the host gives no place or there is no
// specification to search. Nothing is written back to the project.
std::unique_ptr<City> Project::GetLocation()
{
    API_PlaceInfo place{};
    if (ACAPI_Environment(acapi::kGetPlaceInfo, &place) != acapi::kNoError || specification_ == nullptr)
        return nullptr;
    // A location's first coordinate is the place's second (its latitude), and the other way round.
    const AttributeIndex stored = specification_->FindCity(place.longitude, place.latitude);
    // Index 0 means that no stored city fits the place. A new one is then built from the place's
    // own coordinates and time zone, under the city name in the project notes.
    if (stored.GetIndex() == 0) {
        auto city = std::make_unique<City>();
        city->SetName(GetProjectCity());
        city->SetSecondCoordinate(place.longitude);
        city->SetFirstCoordinate(place.latitude);
        city->SetThirdValue(place.timeZone);
        return city;
    }
    // A stored city fits: it is the base, and its latitude and time zone are replaced with the
    // project's own values.
    auto city = std::make_unique<City>(AttributeVuve(stored, City::kTypeCode, specification_.get()));
    city->SetFirstCoordinate(place.latitude);
    city->SetThirdValue(place.timeZone);
    return city;
}

void Project::GetCurrentLayerCombination(std::unique_ptr<LayerCombination>& combination)
{
    // Emptied first, so that a refusal leaves the caller with null and not with the combination
    // passed in.
    combination.reset();
    int16_t index = 0;
    if (ACAPI_Environment(acapi::kGetCurrentLayerCombination, &index) != acapi::kNoError)
        return;
    combination = std::make_unique<LayerCombination>(AttributeVuve(index, LayerCombination::kTypeCode, nullptr));
}

// The map is never null afterwards: it is a copy of the current combination's states, or a new map
// when there is no combination or it has no states.
void Project::GetLayerMap(std::unique_ptr<LayerMap>& map)
{
    std::unique_ptr<LayerCombination> combination;
    GetCurrentLayerCombination(combination);
    if (combination != nullptr) {
        if (const LayerMap* states = combination->GetLayerMap()) {
            // Copied because the combination is destroyed when this function returns.
            map = std::make_unique<LayerMap>(*states);
            return;
        }
    }
    map = std::make_unique<LayerMap>(true);
}

// ---- The layer check -----------------------------------------------------------------------------------

bool Project::CheckElementLayer(const ElementVuve& tool, bool silent)
{
    for (;;) {
        // A fresh zeroed element on each pass, so nothing from the defaults read before the tool
        // settings dialog carries over.
        auto element = std::make_unique<API_Element>();
        tool.GetHead(element->header);
        element->header.variationID = tool.GetVariation();
        GSErrCode result = acapi::kNoError;
        {
            // Only the element's header is needed. The inner scope ends the memo's life before any
            // dialog opens.
            HostRecord<API_ElementMemo, &ACAPI_DisposeElemMemoHdls> memo;
            result = ACAPI_Element_GetDefaults(element.get(), &memo.Get());
        }
        if (result != acapi::kNoError)
            return false;

        Layer layer(AttributeVuve(element->header.layer, Layer::kTypeCode, nullptr));
        const bool valid = layer.IsValid();
        if (valid && !layer.IsOutsideWorkspace() && !layer.IsLocked() && !layer.IsHidden())
            return true;
        if (silent)
            return false;

        // Only a hidden or a locked layer can be made usable here, by the third button.
        int16_t messageItem = kHiddenLayerItem;
        // The starting values are the hidden case, the one left when no test below applies. The
        // order matters for a layer with several states: one both locked and hidden gets the
        // locked message and the unlock button.
        int16_t thirdItem = kShowLayerItem;
        if (!valid) {
            messageItem = kMissingLayerItem;
            thirdItem = 0;
        } else if (layer.IsOutsideWorkspace()) {
            messageItem = kOutsideWorkspaceItem;
            thirdItem = 0;
        } else if (layer.IsLocked()) {
            messageItem = kLockedLayerItem;
            thirdItem = kUnlockLayerItem;
        }
        String message = FrameworkText(messageItem);
        // The text holds $1 where the layer's name belongs.
        ReplaceAll(message, "$1", layer.GetName());
        CustomAlert alert(FrameworkText(kEditingItem), FrameworkText(kChooseLayerItem), FrameworkText(kCancelItem),
                          thirdItem != 0 ? FrameworkText(thirdItem) : String());
        const int16_t answer = alert.Ask(message);
        if (answer == kChooseLayerButton) {
            // If the dialog cannot be opened, the check ends here; going round again would only
            // show the same alert.
            if (!HostEnvironment::Get().OpenToolSettingsDialog(tool))
                return false;
            continue;  // the user may have chosen another layer: read the defaults again
        }
        // The second test keeps a third answer from changing a layer that is missing or outside
        // the workspace, for which no such button was offered.
        if (answer == kMakeUsableButton && thirdItem != 0) {
            // Both states are cleared whichever one the message named. A layer locked and hidden
            // would otherwise still be unusable after being unlocked.
            layer.SetLocked(false);
            layer.SetHidden(false);
            // The element may be made only when the layer really is usable now.
            return specification_->StoreAttribute(layer);
        }
        // Cancel, and any answer the alert did not offer.
        return false;
    }
}

}  // namespace morvaine
