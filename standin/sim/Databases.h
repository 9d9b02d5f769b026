// The project's view databases as the host keeps them: the floor plan and the 3D window, which every
// project has, and the sections, details, elevations, interior elevations, worksheets, layouts, master
// layouts and 3D documents, each named by its Guid; which database is current and which window is in
// front; each database's names, layout record, scale, zoom and selection. The requests of
// host/acapi/Database.h and host/acapi/Layout.h, and the project file's "databases" section.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/acapi/Database.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct API_Elem_Head;
struct API_LayoutInfo;

namespace sim {

class Host;

// An element of a database's selection, as the neig that selected it names it.
struct SelectedElement {
    GS::Guid guid;
    uint32_t neigId = 0;
    uint32_t inIndex = 1;
    uint32_t part = 0;
};

// A view database. Texts are UTF-8.
struct Database {
    int32_t type = acapi::kDatabaseFloorPlan;
    GS::Guid guid;  // null for the floor plan and the 3D window
    std::string name;
    std::string reference;  // the reference id
    // Layouts: the master layout, the layout's own number and whether it has one, its custom data.
    GS::Guid masterLayout;
    std::string layoutNumber;
    bool customNumber = false;
    std::map<GS::Guid, std::string> customData;
    double scale = 100.0;  // the drawing scale's denominator
    API_Box zoomBox{-10.0, -10.0, 10.0, 10.0};  // what the window shows
    API_Box extent{0.0, 0.0, 0.0, 0.0};  // the box of what the database holds
    std::vector<API_Box> zoomHistory;  // what the window showed before each zoom, newest last
    double pixelSize = 0.025;  // the model length of one pixel of the window
    // The selection, in the order selected, and its kind (acapi::kSelection...). The 3D window shows
    // the floor plan's elements and keeps no selection of its own.
    std::vector<SelectedElement> selection;
    int32_t selectionKind = 0;
    std::vector<API_Coord> marquee;  // the corners of a marquee selection

    bool IsLayout() const { return type == acapi::kDatabaseLayout || type == acapi::kDatabaseMasterLayout; }
    // "reference name", or the name alone when there is no reference id.
    std::string GetTitle() const;
};

// The words that name the kinds in sessions and transcripts ("section", "master-layout", "3d-document";
// "plan" and "3d" for the floor plan and the 3D window), and back (0 for a word that names no kind).
const char* DatabaseKindName(int32_t type);
int32_t DatabaseKindOf(const std::string& word);
// Whether views of the kind show model elements through section elements (type 29): sections,
// details, elevations, interior elevations and 3D documents, the views that cut or look at the model.
bool ShowsModel(int32_t type);

class Databases : public ProjectSection {
public:
    explicit Databases(Host& host);
    Databases(const Databases&) = delete;
    Databases& operator=(const Databases&) = delete;

    // Every database of the open project: the floor plan, the 3D window, then the views in the order
    // they were made, which is the order the host lists each kind in. A test may reorder the views.
    std::vector<std::unique_ptr<Database>>& GetAll() { return databases_; }
    Database& GetPlan() { return *databases_[0]; }
    Database& Get3D() { return *databases_[1]; }

    // The database of a type and Guid as the requests name it: type 1 and 4 need no Guid, a layout's
    // Guid goes with type 5 or 9, type 0 names a database by its Guid alone. Null when the project has
    // none.
    Database* Find(int32_t type, const GS::Guid& guid);
    Database* FindByGuid(const GS::Guid& guid);
    // The first view of the kind with that name (the floor plan and the 3D window by their kind alone).
    Database* FindByName(int32_t type, const std::string& name);
    // The database that holds the elements a window shows: the floor plan for the 3D window.
    Database& GetElementDatabase(Database& database);
    // The database of an element: by its Guid, the floor plan for the null Guid.
    Database* FindElementDatabase(const GS::Guid& guid);

    // The database the element functions work in, and the one the front window shows.
    Database& GetCurrent() { return *current_; }
    Database& GetFront() { return *front_; }
    void MakeCurrent(Database& database) { current_ = &database; }
    // The database's window comes to the front, and its database becomes current.
    void BringToFront(Database& database) { front_ = current_ = &database; }

    // Makes a view of a kind other than the floor plan and the 3D window, with a new Guid unless one is
    // given. Null for a kind that is no view, or a Guid that is none or that the project uses already.
    Database* Make(int32_t type, const std::string& name, const GS::Guid& guid = GS::Guid());
    // Deletes a view with its elements; the floor plan becomes current and comes to the front in place
    // of it. False for the floor plan and the 3D window.
    bool Delete(Database& database);

    // "section 00000000-0000-4000-8000-000000000001 \"A\"", "floor plan", "3D window".
    static std::string Describe(const Database& database);

    // The section "databases" of the project file: the views in order, [{"type": 2, "guid": ..., "name":
    // ..., "reference": ..., "scale": 100, "zoom": [x1, y1, x2, y2], "extent": [...], "pixelSize": ...,
    // and for layouts "master", "number", "customNumber", "customData": {"guid": "text"}}], the floor
    // plan and the 3D window first with their scale, zoom and extent. A project opens with the floor
    // plan current and in front.
    const char* GetKey() const override { return "databases"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    // A new project has the floor plan and the 3D window only.
    void Clear() override;

private:
    void SetHandlers(Host& host);
    // The current database and the front window.
    GSErrCode GetCurrentDatabase(API_DatabaseInfo& info) const;
    GSErrCode GetFrontWindowDatabase(API_DatabaseInfo& info) const;
    GSErrCode TellDatabase(const Database& database, API_DatabaseInfo& info) const;
    GSErrCode ChangeCurrentDatabase(const API_DatabaseInfo& info);
    GSErrCode ChangeWindow(const API_WindowInfo& window);
    // The databases' information, and the views the module makes and deletes.
    GSErrCode GetDatabaseInfo(API_DatabaseInfo& info);
    GSErrCode ModifyDatabaseInfo(const API_DatabaseInfo& info);
    GSErrCode NewDatabase(API_DatabaseInfo& info);
    GSErrCode DeleteDatabase(const API_DatabaseInfo& info);
    // The Guids of the views of the type, as a new handle (null for none).
    template <int32_t kType>
    GSErrCode ListDatabases(GS::Guid**& guids) const;
    // Drawing and rebuilding, which are only logged.
    GSErrCode DrawElement(const API_Elem_Head& head) const;
    GSErrCode DrawDatabase() const;
    GSErrCode RebuildDatabase() const;
    GSErrCode Rebuild(const bool* regenerate) const;
    // The scale, zoom and pixels of the current database's window.
    GSErrCode GetDrawingScale(double& scale) const;
    GSErrCode ChangeDrawingScale(const double& scale, const bool* zoom);
    GSErrCode GetZoomBox(API_Box& box) const;
    GSErrCode GetExtent(API_Box& box) const;
    GSErrCode PixelToCoord(const API_Point& pixel, API_Coord& coord) const;
    GSErrCode Zoom(const API_Box* box);
    GSErrCode ZoomBack();
    // The layouts' own records.
    GSErrCode GetLayoutInfo(API_LayoutInfo& info, const GS::Guid& guid);
    GSErrCode ChangeLayoutInfo(const API_LayoutInfo& info, const GS::Guid& guid);
    static std::vector<std::unique_ptr<Database>> NewProjectDatabases();

    Host& host_;
    std::vector<std::unique_ptr<Database>> databases_;
    Database* current_ = nullptr;
    Database* front_ = nullptr;
};

}  // namespace sim
