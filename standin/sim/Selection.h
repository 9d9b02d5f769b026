// The selection: each view database keeps its own (Database::selection, in the order selected, with its
// kind); the module reads the current database's with ACAPI_Selection_Get and changes it with
// ACAPI_Element_Select, and the user selects in the front window. The 3D window shows the floor plan's
// elements and shares its selection.
#pragma once

#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <string>
#include <vector>

struct API_Neig;
struct API_SelectionInfo;

namespace sim {

class Host;
struct Database;

class Selection {
public:
    explicit Selection(Host& host);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // The user selects the elements in the front window, in that order, in place of what was selected:
    // by clicking them, or with a marquee around them. No elements deselects everything.
    // kErrBadParameter, with the selection unchanged, for an element the front window does not show.
    GSErrCode Select(const std::vector<GS::Guid>& guids, bool marquee);

    // The database whose selection a window shows (the floor plan's for the 3D window).
    Database& GetSelectionDatabase(Database& window);
    // "2 elements (00000000-...-000000000003, 00000000-...-000000000004)", "none", "marquee of 2 ...".
    static std::string Describe(const Database& database);

private:
    void SetHandlers(Host& host);
    // The current database's selection as a new handle of neigs (ACAPI_Selection_Get).
    GSErrCode GetSelection(API_SelectionInfo& info, API_Neig**& neigs, const bool* onlyEditable);
    // Adds the elements the neigs name to the current database's selection, or takes them out of it
    // (ACAPI_Element_Select).
    GSErrCode SelectNeigs(API_Neig** neigs, const int32_t& count, const bool& add);

    Host& host_;
};

}  // namespace sim
