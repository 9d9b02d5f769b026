// The view databases: the current database and the front window ('GDAT', 'GWIN', 'CDAT', 'CHWD'), the
// database information ('GDBI', 'MDAT', 'NDAT', 'DDAT'), the lists of each kind, the drawing scale, the
// zoom, the pixels of the window ('GSCL', 'CDRS', 'GZOM', 'GEX2', 'PTOC', 'ZOOM', 'DOOM'), the drawing
// and rebuilding requests, which are only logged, and the layouts' own records ('GLAY', 'CLAY').
//
// The host's rules: a new project has the floor plan, current and in front, and the 3D window. The
// module makes layouts and worksheets ('NDAT'); the user makes the other views (Databases::Make). A
// database the module names by type and Guid must be one the project has; the floor plan and the 3D
// window are named by their type alone, a layout by its Guid with type 5 or 9 alike, and type 0 in
// 'GDBI' and 'MDAT' names a database by its Guid alone. Deleting a view deletes its elements. Every
// database the module makes, deletes, makes current or brings to the front is told in the host's
// notices.

#include "standin/sim/Databases.h"

#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Layout.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// One row of the table that pairs a type number of a database with the word used for it in
// descriptions.
struct KindName {
    int32_t type;
    const char* word;
};

// IsView accepts a type only if it has a row here, so a new row also makes a kind that Make,
// Delete, ModifyDatabaseInfo and Load accept. The words must differ from each other, as
// DatabaseKindOf answers with the first row that matches.
constexpr KindName kKindNames[] = {
    {acapi::kDatabaseFloorPlan, "plan"},
    {acapi::kDatabase3D, "3d"},
    {acapi::kDatabaseSection, "section"},
    {acapi::kDatabaseDetail, "detail"},
    {acapi::kDatabaseLayout, "layout"},
    {acapi::kDatabaseMasterLayout, "master-layout"},
    {acapi::kDatabaseElevation, "elevation"},
    {acapi::kDatabaseInteriorElevation, "interior-elevation"},
    {acapi::kDatabaseWorksheet, "worksheet"},
    {acapi::kDatabaseDocument3D, "3d-document"},
};

// A view here is a database named by a Guid, which can be made, renamed and deleted. The floor
// plan and the 3D window have rows in the table too, so they are ruled out by name; a type without
// a row is no view either.
bool IsView(int32_t type)
{
    return type != acapi::kDatabaseFloorPlan && type != acapi::kDatabase3D && DatabaseKindName(type) != nullptr;
}

// A UTF-16 field of the module's record: up to its terminator, and no further than the characters the
// field holds besides one (a field without a terminator is cut there).
std::string FromField(const GS::UniChar* field, size_t length)
{
    // The test is written as used + 1 < length so that a length of 0 does not wrap around. A field
    // of 4 characters without a terminator gives its first 3.
    size_t used = 0;
    while (used + 1 < length && field[used] != 0)
        ++used;
    return GS::UniString(field, static_cast<uint32_t>(used)).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// Writes the text into a UTF-16 field, cut to leave room for the terminator.
void ToField(GS::UniChar* field, size_t length, const std::string& text)
{
    // The length must be at least 1, since length - 1 is unsigned. With a field of 4, "Plan" is
    // stored as "Pla" and the terminator; what lies behind the terminator in the field stays as it
    // was.
    const GS::UniString unicode(text.c_str(), GS::kCharCodeUTF8);
    const size_t used = std::min<size_t>(unicode.GetLength(), length - 1);
    std::copy_n(unicode.ToUStr(), used, field);
    field[used] = 0;
}

// An 8-bit field in the system code page, up to its terminator or its end.
std::string FromSystemField(const char* field, size_t length)
{
    // Unlike FromField, this takes the whole field when no terminator is found. The copy into a
    // string supplies the terminator that the UniString constructor needs to find the end.
    const std::string text(field, strnlen(field, length));
    return GS::UniString(text.c_str()).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// The counterpart of FromSystemField: UTF-8 text goes through UTF-16 into the system code page.
// The cut is made after the conversion, because the field's length counts bytes of the code page
// and not of the UTF-8 text.
void ToSystemField(char* field, size_t length, const std::string& text)
{
    const std::string system = GS::UniString(text.c_str(), GS::kCharCodeUTF8).ToCStr();
    const size_t used = std::min(system.size(), length - 1);
    std::memcpy(field, system.data(), used);
    field[used] = 0;
}

// The order xMin, yMin, xMax, yMax is the format of the project file; BoxFromJson reads the
// numbers by position, so both must change together.
Json BoxToJson(const API_Box& box) { return Json::array({box.xMin, box.yMin, box.xMax, box.yMax}); }

API_Box BoxFromJson(const Json& json)
{
    // An array of fewer than four entries, or an entry that is not a number, throws here. During
    // Load that happens before anything of the project is replaced.
    return API_Box{json.at(0).get<double>(), json.at(1).get<double>(), json.at(2).get<double>(),
                   json.at(3).get<double>()};
}

}  // namespace

// The title is derived each time and not stored, so a change of name or reference shows at once.
// Reference "A1" and name "Hall" give "A1 Hall"; without a reference the name stands alone, with
// no leading space.
std::string Database::GetTitle() const { return reference.empty() ? name : reference + " " + name; }

// Null for a type without a row; callers must check before they build a string from it, as
// Describe does.
const char* DatabaseKindName(int32_t type)
{
    for (const KindName& kind : kKindNames)
        if (kind.type == type)
            return kind.word;
    return nullptr;
}

// Layouts, master layouts and worksheets answer false, and so do the floor plan and the 3D window,
// which are not counted here.
bool ShowsModel(int32_t type)
{
    return type == acapi::kDatabaseSection || type == acapi::kDatabaseDetail || type == acapi::kDatabaseElevation ||
           type == acapi::kDatabaseInteriorElevation || type == acapi::kDatabaseDocument3D;
}

// The reverse of DatabaseKindName. The match is exact, so "Plan" is not "plan"; an unknown word
// gives 0, which callers must tell apart from a kind.
int32_t DatabaseKindOf(const std::string& word)
{
    for (const KindName& kind : kKindNames)
        if (word == kind.word)
            return kind.type;
    return 0;
}

Databases::Databases(Host& host) : host_(host)
{
    // The project's two fixed databases must exist before a handler can run, because the handlers
    // use current_ and front_ without a null check.
    Clear();
    SetHandlers(host);
}

// The order is a rule: the floor plan is entry 0 and the 3D window entry 1. Clear and Load reach
// them by these positions. Neither is given a Guid, so they are looked up by type.
std::vector<std::unique_ptr<Database>> Databases::NewProjectDatabases()
{
    std::vector<std::unique_ptr<Database>> databases;
    databases.push_back(std::make_unique<Database>());
    databases.back()->type = acapi::kDatabaseFloorPlan;
    databases.back()->name = "Floor Plan";
    databases.push_back(std::make_unique<Database>());
    databases.back()->type = acapi::kDatabase3D;
    databases.back()->name = "3D Window";
    return databases;
}

void Databases::Clear()
{
    // The old databases go away here, which leaves current_ and front_ dangling until the next
    // line points them at the new floor plan. The elements are not touched.
    databases_ = NewProjectDatabases();
    current_ = front_ = databases_[0].get();
}

// Fixed databases are answered by type with the Guid ignored, even if one is given. For the rest
// the Guid decides, and the type is then checked against what was found, so a section's Guid asked
// for as a worksheet gives null.
Database* Databases::Find(int32_t type, const GS::Guid& guid)
{
    if (type == acapi::kDatabaseFloorPlan)
        return &GetPlan();
    if (type == acapi::kDatabase3D)
        return &Get3D();
    if (guid.IsNull())
        return nullptr;
    Database* database = FindByGuid(guid);
    if (database == nullptr || type == acapi::kDatabaseNone)
        return database;
    // Layouts and master layouts stand in for each other, so a caller that needs one of them in
    // particular must look at the type of the result, as NewDatabase does for its master.
    const bool layouts = type == acapi::kDatabaseLayout || type == acapi::kDatabaseMasterLayout;
    return (layouts ? database->IsLayout() : database->type == type) ? database : nullptr;
}

Database* Databases::FindByGuid(const GS::Guid& guid)
{
    // The floor plan and the 3D window are given no Guid, so without this test a null Guid could
    // match one of them instead of finding nothing.
    if (guid.IsNull())
        return nullptr;
    for (const std::unique_ptr<Database>& database : databases_)
        if (database->guid == guid)
            return database.get();
    return nullptr;
}

// The name of a floor plan or 3D window is ignored. Names of views need not be unique, since Make
// does not compare them; the first of the kind in the project's order is answered.
Database* Databases::FindByName(int32_t type, const std::string& name)
{
    if (type == acapi::kDatabaseFloorPlan || type == acapi::kDatabase3D)
        return Find(type, GS::Guid());
    for (const std::unique_ptr<Database>& database : databases_)
        if (database->type == type && database->name == name)
            return database.get();
    return nullptr;
}

// The 3D window has no elements of its own: it shows those of the floor plan, so work on elements
// is led there. Other databases answer for themselves.
Database& Databases::GetElementDatabase(Database& database)
{
    return database.type == acapi::kDatabase3D ? GetPlan() : database;
}

// For the database of an element a null Guid means the floor plan, whereas FindByGuid takes it as
// no database at all.
Database* Databases::FindElementDatabase(const GS::Guid& guid) { return guid.IsNull() ? &GetPlan() : FindByGuid(guid); }

// A null Guid asks for a fresh one. A given Guid is refused when a database or an element already
// has it. The databases are held by pointer, so the result, like current_ and front_, stays valid
// when the list grows.
Database* Databases::Make(int32_t type, const std::string& name, const GS::Guid& guid)
{
    if (!IsView(type))
        return nullptr;
    GS::Guid made = guid;
    if (made.IsNull())
        made = host_.Guids().New();
    else if (FindByGuid(made) != nullptr || host_.Elements().Find(made) != nullptr)
        return nullptr;
    auto database = std::make_unique<Database>();
    database->type = type;
    database->guid = made;
    database->name = name;
    databases_.push_back(std::move(database));
    return databases_.back().get();
}

bool Databases::Delete(Database& database)
{
    if (!IsView(database.type))
        return false;
    // The elements are found by the database's Guid, so they go first, while the database still
    // exists to give it.
    host_.Elements().DeleteAllIn(database.guid);
    // Both pointers are moved to the floor plan before the erase; otherwise they would point at a
    // destroyed database. The floor plan itself cannot be deleted, so it is there to fall back on.
    if (current_ == &database)
        current_ = &GetPlan();
    if (front_ == &database)
        front_ = &GetPlan();
    // This destroys the object behind the reference, so a caller must not use it after a result of
    // true. The comparison is by address and needs nothing from the destroyed object.
    std::erase_if(databases_, [&](const std::unique_ptr<Database>& d) { return d.get() == &database; });
    return true;
}

std::string Databases::Describe(const Database& database)
{
    if (database.type == acapi::kDatabaseFloorPlan)
        return "floor plan";
    if (database.type == acapi::kDatabase3D)
        return "3D window";
    const char* kind = DatabaseKindName(database.type);
    return std::string(kind != nullptr ? kind : "database") + " " + GuidText(database.guid) + " \"" +
           database.name + "\"";
}

// ---- Requests --------------------------------------------------------------------------------------------

void Databases::SetHandlers(Host& host)
{
    // A code is registered together with its family. ChangeWindow, Rebuild, Zoom and ZoomBack come
    // under Automate and the layout records under Environment; the others come under Database.
    host.On(Family::Database, acapi::kGetCurrentDatabase, *this, &Databases::GetCurrentDatabase);
    host.On(Family::Database, acapi::kGetFrontWindowDatabase, *this, &Databases::GetFrontWindowDatabase);
    host.On(Family::Database, acapi::kChangeCurrentDatabase, *this, &Databases::ChangeCurrentDatabase);
    host.On(Family::Automate, acapi::kChangeWindow, *this, &Databases::ChangeWindow);

    host.On(Family::Database, acapi::kGetDatabaseInfo, *this, &Databases::GetDatabaseInfo);
    host.On(Family::Database, acapi::kModifyDatabaseInfo, *this, &Databases::ModifyDatabaseInfo);
    host.On(Family::Database, acapi::kNewDatabase, *this, &Databases::NewDatabase);
    host.On(Family::Database, acapi::kDeleteDatabase, *this, &Databases::DeleteDatabase);

    // One template serves all eight list requests, with the kind fixed at compile time. A new kind
    // of view needs its own line here to be listed.
    host.On(Family::Database, acapi::kGetLayoutDatabases, *this, &Databases::ListDatabases<acapi::kDatabaseLayout>);
    host.On(Family::Database, acapi::kGetMasterLayoutDatabases, *this,
            &Databases::ListDatabases<acapi::kDatabaseMasterLayout>);
    host.On(Family::Database, acapi::kGetDetailDatabases, *this, &Databases::ListDatabases<acapi::kDatabaseDetail>);
    host.On(Family::Database, acapi::kGetElevationDatabases, *this,
            &Databases::ListDatabases<acapi::kDatabaseElevation>);
    host.On(Family::Database, acapi::kGetInteriorElevationDatabases, *this,
            &Databases::ListDatabases<acapi::kDatabaseInteriorElevation>);
    host.On(Family::Database, acapi::kGetSectionDatabases, *this, &Databases::ListDatabases<acapi::kDatabaseSection>);
    host.On(Family::Database, acapi::kGetWorksheetDatabases, *this,
            &Databases::ListDatabases<acapi::kDatabaseWorksheet>);
    host.On(Family::Database, acapi::kGetDocument3DDatabases, *this,
            &Databases::ListDatabases<acapi::kDatabaseDocument3D>);

    host.On(Family::Database, acapi::kDrawElement, *this, &Databases::DrawElement);
    host.On(Family::Database, acapi::kDrawDatabase, *this, &Databases::DrawDatabase);
    host.On(Family::Database, acapi::kRebuildDatabase, *this, &Databases::RebuildDatabase);
    host.On(Family::Automate, acapi::kRebuild, *this, &Databases::Rebuild);

    host.On(Family::Database, acapi::kGetDrawingScale, *this, &Databases::GetDrawingScale);
    host.On(Family::Database, acapi::kChangeDrawingScale, *this, &Databases::ChangeDrawingScale);
    host.On(Family::Database, acapi::kGetZoomBox, *this, &Databases::GetZoomBox);
    host.On(Family::Database, acapi::kGetExtent, *this, &Databases::GetExtent);
    host.On(Family::Database, acapi::kPixelToCoord, *this, &Databases::PixelToCoord);
    host.On(Family::Automate, acapi::kZoom, *this, &Databases::Zoom);
    host.On(Family::Automate, acapi::kZoomBack, *this, &Databases::ZoomBack);

    host.On(Family::Environment, acapi::kGetLayoutInfo, *this, &Databases::GetLayoutInfo);
    host.On(Family::Environment, acapi::kChangeLayoutInfo, *this, &Databases::ChangeLayoutInfo);
}

// ---- Current database and front window ----

GSErrCode Databases::GetCurrentDatabase(API_DatabaseInfo& info) const { return TellDatabase(*current_, info); }

GSErrCode Databases::GetFrontWindowDatabase(API_DatabaseInfo& info) const { return TellDatabase(*front_, info); }

GSErrCode Databases::TellDatabase(const Database& database, API_DatabaseInfo& info) const
{
    // Only the type and the Guid are filled in; the texts and the master layout of the record stay
    // as the caller left them, and GetDatabaseInfo gives those.
    info.typeID = database.type;
    info.databaseUnId = database.guid;
    // The test spares building the description when nothing is logged.
    if (host_.IsLogging())
        host_.LogDetail(Describe(database));
    return acapi::kNoError;
}

GSErrCode Databases::ChangeCurrentDatabase(const API_DatabaseInfo& info)
{
    // An unknown database is refused before anything changes, so the current one stays current.
    Database* database = Find(info.typeID, info.databaseUnId);
    if (database == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*database));
    MakeCurrent(*database);
    host_.Notice("current database: " + Describe(*database));
    return acapi::kNoError;
}

// Works as ChangeCurrentDatabase does, but for the front window, and its notice names the database
// as both in front and current.
GSErrCode Databases::ChangeWindow(const API_WindowInfo& window)
{
    Database* database = Find(window.typeID, window.databaseUnId);
    if (database == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*database));
    BringToFront(*database);
    host_.Notice("front window and current database: " + Describe(*database));
    return acapi::kNoError;
}

// ---- Database information ----

GSErrCode Databases::GetDatabaseInfo(API_DatabaseInfo& info)
{
    Database* database = Find(info.typeID, info.databaseUnId);
    if (database == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*database));
    // The type is written back because the caller may have asked with type 0, or with the type of
    // a layout for a master layout; the record then tells the real one.
    info.typeID = database->type;
    info.databaseUnId = database->guid;
    ToField(info.title, acapi::kDatabaseTextLength, database->GetTitle());
    ToField(info.name, acapi::kDatabaseTextLength, database->name);
    ToField(info.ref, acapi::kDatabaseTextLength, database->reference);
    info.masterLayoutUnId = database->masterLayout;
    return acapi::kNoError;
}

GSErrCode Databases::ModifyDatabaseInfo(const API_DatabaseInfo& info)
{
    Database* database = Find(info.typeID, info.databaseUnId);
    if (database == nullptr || !IsView(database->type))
        return acapi::kErrBadParameter;
    // Name and reference are both overwritten, so an empty field clears the stored text. A caller
    // who wants to change one should first read the record with GetDatabaseInfo. The title and the
    // master layout in the record are ignored.
    database->name = FromField(info.name, acapi::kDatabaseTextLength);
    database->reference = FromField(info.ref, acapi::kDatabaseTextLength);
    host_.LogDetail(Describe(*database));
    return acapi::kNoError;
}

GSErrCode Databases::NewDatabase(API_DatabaseInfo& info)
{
    if (info.typeID != acapi::kDatabaseLayout && info.typeID != acapi::kDatabaseWorksheet)
        return acapi::kErrBadParameter;
    // A layout may be made without a master, but a master that is named must exist and be a master
    // layout. This is checked before Make, so a refused request leaves no half-made layout behind.
    if (info.typeID == acapi::kDatabaseLayout && !info.masterLayoutUnId.IsNull()) {
        const Database* master = FindByGuid(info.masterLayoutUnId);
        if (master == nullptr || master->type != acapi::kDatabaseMasterLayout)
            return acapi::kErrBadParameter;
    }
    Database* database = Make(info.typeID, FromField(info.name, acapi::kDatabaseTextLength));
    if (database == nullptr)
        return acapi::kErrGeneral;
    // Each kind takes only its own field: a layout its master, a worksheet its reference. A
    // reference given for a layout is dropped.
    if (database->type == acapi::kDatabaseLayout)
        database->masterLayout = info.masterLayoutUnId;
    else
        database->reference = FromField(info.ref, acapi::kDatabaseTextLength);
    info.databaseUnId = database->guid;
    host_.LogDetail(Describe(*database));
    host_.Notice("made " + Describe(*database));
    return acapi::kNoError;
}

GSErrCode Databases::DeleteDatabase(const API_DatabaseInfo& info)
{
    Database* database = Find(info.typeID, info.databaseUnId);
    if (database == nullptr || !IsView(database->type))
        return acapi::kErrBadParameter;
    // A master layout still used by a layout is refused, so that no layout is left naming a
    // deleted master. Databases::Delete does not check this itself.
    if (database->type == acapi::kDatabaseMasterLayout) {
        for (const std::unique_ptr<Database>& layout : databases_)
            if (layout->type == acapi::kDatabaseLayout && layout->masterLayout == database->guid)
                return acapi::kErrBadParameter;
    }
    // The text is taken before Delete, because the notice afterwards can no longer read the
    // destroyed database.
    const std::string described = Describe(*database);
    host_.LogDetail(described);
    Delete(*database);
    host_.Notice("deleted " + described);
    return acapi::kNoError;
}

// The Guids are gathered first, so that the handle can be allocated in one piece at its final
// size: three layouts give a handle of three Guids. The order is that of the project.
template <int32_t kType>
GSErrCode Databases::ListDatabases(GS::Guid**& guids) const
{
    std::vector<GS::Guid> listed;
    for (const std::unique_ptr<Database>& database : databases_)
        if (database->type == kType)
            listed.push_back(database->guid);
    host_.LogDetail(std::to_string(listed.size()));
    // An empty list is answered with a null handle and no error, so callers must test the handle
    // before they read it. It is also null when the allocation fails, but then with an error.
    guids = nullptr;
    if (listed.empty())
        return acapi::kNoError;
    const auto size = static_cast<GSSize>(listed.size() * sizeof(API_Guid));
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (handle == nullptr)
        return acapi::kErrGeneral;
    // The Guids are copied as raw bytes, which holds because API_Guid and GS::Guid are the same
    // type. The handle is not kept here; it passes to the caller.
    std::memcpy(*handle, listed.data(), static_cast<size_t>(size));
    guids = reinterpret_cast<API_Guid**>(handle);
    return acapi::kNoError;
}

// ---- Drawing and rebuilding: only logged ----

GSErrCode Databases::DrawElement(const API_Elem_Head& head) const
{
    host_.LogDetail(GuidText(head.guid));
    return acapi::kNoError;
}

GSErrCode Databases::DrawDatabase() const { return acapi::kNoError; }

GSErrCode Databases::RebuildDatabase() const
{
    host_.Notice("rebuilt " + Describe(*current_));
    return acapi::kNoError;
}

GSErrCode Databases::Rebuild(const bool* regenerate) const
{
    // A null pointer counts as false, a plain redraw.
    host_.LogDetail(regenerate != nullptr && *regenerate ? "regenerate" : "redraw");
    return acapi::kNoError;
}

// ---- Scale, zoom and pixels of the current database's window ----

GSErrCode Databases::GetDrawingScale(double& scale) const
{
    scale = current_->scale;
    return acapi::kNoError;
}

GSErrCode Databases::ChangeDrawingScale(const double& scale, const bool* zoom)
{
    // The explicit test for a finite number is needed for infinity and NaN, since neither is
    // caught by the comparison with 0.
    if (!std::isfinite(scale) || scale <= 0.0)
        return acapi::kErrBadParameter;
    host_.LogDetail(std::to_string(scale));
    Database& database = *current_;
    if (zoom != nullptr && *zoom) {
        // The window keeps its size on paper: the part of the plane it shows grows with the scale.
        const double factor = scale / database.scale;
        // The box is stretched about its centre. Going from scale 100 to 200 gives factor 2, so an
        // x range of 0 to 10 has its centre at 5 and becomes -5 to 15. The centre is computed
        // first, as the box is then overwritten. No step is added to zoomHistory.
        API_Box& box = database.zoomBox;
        const double cx = (box.xMin + box.xMax) / 2.0;
        const double cy = (box.yMin + box.yMax) / 2.0;
        box = API_Box{cx + (box.xMin - cx) * factor, cy + (box.yMin - cy) * factor, cx + (box.xMax - cx) * factor,
                      cy + (box.yMax - cy) * factor};
    }
    // Set last, because the factor above needs the old scale.
    database.scale = scale;
    return acapi::kNoError;
}

GSErrCode Databases::GetZoomBox(API_Box& box) const
{
    box = current_->zoomBox;
    return acapi::kNoError;
}

GSErrCode Databases::GetExtent(API_Box& box) const
{
    box = current_->extent;
    return acapi::kNoError;
}

GSErrCode Databases::PixelToCoord(const API_Point& pixel, API_Coord& coord) const
{
    // A plain multiplication from pixel (0, 0), which maps to the origin; the zoom box plays no
    // part. With a pixel size of 0.025, pixel (40, 20) gives (1, 0.5).
    coord = API_Coord{current_->pixelSize * pixel.h, current_->pixelSize * pixel.v};
    return acapi::kNoError;
}

GSErrCode Databases::Zoom(const API_Box* box)
{
    Database& database = *current_;
    // The old box is saved before it is replaced, so that ZoomBack can return to it. A null box
    // asks for the database's stored extent.
    database.zoomHistory.push_back(database.zoomBox);
    database.zoomBox = box != nullptr ? *box : database.extent;
    host_.LogDetail(box != nullptr ? "box" : "extent");
    host_.Notice("the window of " + Describe(database) + " shows " + BoxText(database.zoomBox));
    return acapi::kNoError;
}

GSErrCode Databases::ZoomBack()
{
    Database& database = *current_;
    // With no earlier zoom left the request changes nothing and is still no error. Each database
    // has its own history, so this steps back only in the current one.
    if (!database.zoomHistory.empty()) {
        database.zoomBox = database.zoomHistory.back();
        database.zoomHistory.pop_back();
    }
    return acapi::kNoError;
}

// ---- Layouts ----

GSErrCode Databases::GetLayoutInfo(API_LayoutInfo& info, const GS::Guid& guid)
{
    Database* layout = FindByGuid(guid);
    if (layout == nullptr || !layout->IsLayout())
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*layout));
    ToSystemField(info.layoutName, sizeof info.layoutName, layout->name);
    std::string number = layout->layoutNumber;
    // Only layouts are counted, and the count includes the layout asked for: with a master layout,
    // layout A and layout B in this order, B gets "2". Deleting A makes it "1". A master layout
    // tells its stored number instead.
    if (!layout->customNumber && layout->type == acapi::kDatabaseLayout) {
        // Layouts without a number of their own are counted in the host's order.
        int32_t counted = 0;
        for (const std::unique_ptr<Database>& database : databases_) {
            if (database->type == acapi::kDatabaseLayout)
                ++counted;
            if (database.get() == layout)
                break;
        }
        number = std::to_string(counted);
    }
    ToSystemField(info.layoutNumber, sizeof info.layoutNumber, number);
    info.customLayoutNumbering = layout->customNumber;
    // A new table is allocated on every successful call, even when there is no custom data, and is
    // not kept here: it is the caller's to free.
    info.customData = new GS::HashTable<API_Guid, GS::UniString>();
    for (const auto& [key, text] : layout->customData)
        info.customData->Put(key, GS::UniString(text.c_str(), GS::kCharCodeUTF8));
    return acapi::kNoError;
}

GSErrCode Databases::ChangeLayoutInfo(const API_LayoutInfo& info, const GS::Guid& guid)
{
    Database* layout = FindByGuid(guid);
    if (layout == nullptr || !layout->IsLayout())
        return acapi::kErrBadParameter;
    layout->name = FromSystemField(info.layoutName, sizeof info.layoutName);
    // A record that came from GetLayoutInfo may bring a counted number back. It is stored, but
    // while customNumber is false a layout goes on being counted.
    layout->layoutNumber = FromSystemField(info.layoutNumber, sizeof info.layoutNumber);
    layout->customNumber = info.customLayoutNumbering;
    // A null table leaves the stored custom data alone, while an empty one clears it. The table
    // replaces the old data as a whole and is not merged with it.
    if (info.customData != nullptr) {
        layout->customData.clear();
        for (const auto& [key, text] : *info.customData)
            layout->customData[key] = text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    }
    host_.LogDetail(Describe(*layout));
    return acapi::kNoError;
}

// ---- The project file ------------------------------------------------------------------------------------

Json Databases::Save() const
{
    Json section = Json::array();
    for (const std::unique_ptr<Database>& database : databases_) {
        // The double braces make an object with the one key "type", not an array.
        Json entry = {{"type", database->type}};
        // The floor plan and the 3D window are written without Guid and name, since Load finds
        // them by type. Which database is current or in front and the zoom history are not saved.
        if (IsView(database->type)) {
            entry["guid"] = GuidText(database->guid);
            entry["name"] = database->name;
            if (!database->reference.empty())
                entry["reference"] = database->reference;
        }
        if (database->IsLayout()) {
            if (!database->masterLayout.IsNull())
                entry["master"] = GuidText(database->masterLayout);
            entry["number"] = database->layoutNumber;
            entry["customNumber"] = database->customNumber;
            Json customData = Json::object();
            for (const auto& [key, text] : database->customData)
                customData[GuidText(key)] = text;
            entry["customData"] = customData;
        }
        entry["scale"] = database->scale;
        entry["zoom"] = BoxToJson(database->zoomBox);
        entry["extent"] = BoxToJson(database->extent);
        entry["pixelSize"] = database->pixelSize;
        section.push_back(std::move(entry));
    }
    return section;
}

std::function<void()> Databases::Load(const Json& section)
{
    // Everything is read into a separate list, and the project changes only when the returned
    // function runs. An exception on the way therefore leaves the open project as it was. A null
    // section gives the databases of a new project.
    std::vector<std::unique_ptr<Database>> read = NewProjectDatabases();
    if (!section.is_null()) {
        for (const Json& entry : section) {
            const auto type = entry.at("type").get<int32_t>();
            Database* database = nullptr;
            if (type == acapi::kDatabaseFloorPlan || type == acapi::kDatabase3D) {
                // The two fixed databases already exist in the list, so their entries only fill
                // them in. A file that lacks them still loads with both.
                database = read[type == acapi::kDatabaseFloorPlan ? 0 : 1].get();
            } else if (IsView(type)) {
                read.push_back(std::make_unique<Database>());
                database = read.back().get();
                database->type = type;
                database->guid = GuidFromText(entry.at("guid").get<std::string>());
                if (database->guid.IsNull())
                    throw std::runtime_error("a view without a Guid");
                // The loop stops before the last entry, which is the view just added and would
                // otherwise match itself.
                for (size_t i = 0; i + 1 < read.size(); ++i)
                    if (read[i]->guid == database->guid)
                        throw std::runtime_error("two views of one Guid");
                database->name = entry.value("name", "");
                database->reference = entry.value("reference", "");
            } else {
                throw std::runtime_error("a database of type " + std::to_string(type));
            }
            if (database->IsLayout()) {
                if (entry.contains("master"))
                    database->masterLayout = GuidFromText(entry.at("master").get<std::string>());
                database->layoutNumber = entry.value("number", "");
                database->customNumber = entry.value("customNumber", false);
                const Json customData = entry.value("customData", Json::object());
                for (const auto& [key, text] : customData.items())
                    database->customData[GuidFromText(key)] = text.get<std::string>();
            }
            // Scale and pixel size have defaults for entries that lack them; a missing zoom or
            // extent keeps the box that a new Database has.
            database->scale = entry.value("scale", 100.0);
            if (entry.contains("zoom"))
                database->zoomBox = BoxFromJson(entry.at("zoom"));
            if (entry.contains("extent"))
                database->extent = BoxFromJson(entry.at("extent"));
            database->pixelSize = entry.value("pixelSize", 0.025);
        }
    }
    // Held in a shared block: what Load answers must be copyable.
    auto loaded = std::make_shared<std::vector<std::unique_ptr<Database>>>(std::move(read));
    // To be run once: it moves the list out of the shared block, and a second run would find no
    // floor plan at entry 0. It holds a plain pointer to this object, which must still exist by
    // then.
    return [this, loaded] {
        databases_ = std::move(*loaded);
        current_ = front_ = databases_[0].get();
    };
}

}  // namespace sim
