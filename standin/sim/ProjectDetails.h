// What the project tells of itself beyond its name and place on disk: its place on the earth ('GPLA'),
// its notes ('GPRN') and, for a shared project, its users ('SHAR' and the is-shared query); and the
// project file's "details" section, which keeps all three.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/acapi/Environment.h"
#include "host/gs/Guid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct API_SharingInfo;

namespace sim {

class Host;

// A user of the shared project. Names are UTF-8.
struct ProjectUser {
    GS::Guid guid;
    std::string loginName;
    std::string fullName;
    int16_t userId = 0;
    bool connected = false;
};

// The project's place: two geographic coordinates in degrees, north in radians, a time zone in hours.
struct ProjectPlace {
    double longitude = 0.0;
    double latitude = 0.0;
    double north = 1.5707963267948966;
    int16_t timeZone = 0;
};

class ProjectDetails : public ProjectSection {
public:
    explicit ProjectDetails(Host& host);
    ProjectDetails(const ProjectDetails&) = delete;
    ProjectDetails& operator=(const ProjectDetails&) = delete;

    // The place, once it was given (a new project has none: 'GPLA' answers kErrGeneral).
    std::optional<ProjectPlace>& GetPlace() { return place_; }
    // The notes' fields by index (acapi::kProjectNoteName, acapi::kProjectNoteCity, ...), UTF-8.
    std::array<std::string, acapi::kProjectNoteCount>& GetNotes() { return notes_; }
    // The shared project's users, in the host's order. Whether the project is shared is the project's
    // state (ProjectState::shared); 'SHAR' answers the users only then.
    std::vector<ProjectUser>& GetUsers() { return users_; }

    // The section "details": {"place": {"longitude": ..., "latitude": ..., "north": ..., "timeZone": ...},
    // "notes": ["", "Name", ...], "users": [{"guid": ..., "loginName": ..., "fullName": ..., "userId": ...,
    // "connected": ...}]}.
    const char* GetKey() const override { return "details"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override;

private:
    void SetHandlers(Host& host);
    GSErrCode GetPlaceInfo(API_PlaceInfo& place) const;
    GSErrCode GetProjectNotes(API_ProjectNoteInfo& notes) const;
    GSErrCode GetSharingInfo(API_SharingInfo& info) const;
    GSErrCode TellShared(bool& shared) const;

    Host& host_;
    std::optional<ProjectPlace> place_;
    std::array<std::string, acapi::kProjectNoteCount> notes_;
    std::vector<ProjectUser> users_;
};

}  // namespace sim
