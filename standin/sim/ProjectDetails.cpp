// The project's place, notes and users. The notes are 8-bit texts in the system code page, each cut to
// its field; a text that fills its field has no terminator. The users go out as a new handle of records
// that the module frees.

#include "standin/sim/ProjectDetails.h"

#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Teamwork.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// Converts UTF-8 text into a fixed field and cuts it to length - 1 units, so the field always ends
// in a zero, unlike the notes below. The length counts units, not bytes, and must be at least 1,
// because length - 1 would wrap at 0. With a length of 256, a name of 300 units keeps its first
// 255 and field[255] is the zero.
void ToUnicodeField(GS::UniChar* field, size_t length, const std::string& text)
{
    const GS::UniString unicode(text.c_str(), GS::kCharCodeUTF8);
    const size_t used = std::min<size_t>(unicode.GetLength(), length - 1);
    std::copy_n(unicode.ToUStr(), used, field);
    field[used] = 0;
}

}  // namespace

ProjectDetails::ProjectDetails(Host& host) : host_(host) { SetHandlers(host); }

// Project::Reset calls this whenever a project is opened, created or closed, before the loads of a
// newly opened file run. The shared flag is not kept here; it goes with ProjectState.
void ProjectDetails::Clear()
{
    place_.reset();
    notes_ = {};
    users_.clear();
}

void ProjectDetails::SetHandlers(Host& host)
{
    host.On(Family::Environment, acapi::kGetPlaceInfo, *this, &ProjectDetails::GetPlaceInfo);
    host.On(Family::Environment, acapi::kGetProjectNotes, *this, &ProjectDetails::GetProjectNotes);
    host.On(Family::Environment, acapi::kGetSharingInfo, *this, &ProjectDetails::GetSharingInfo);
    host.On(Family::Teamwork, acapi::kTeamworkIsShared, *this, &ProjectDetails::TellShared);
}

GSErrCode ProjectDetails::GetPlaceInfo(API_PlaceInfo& place) const
{
    if (!place_)
        return acapi::kErrGeneral;
    place.longitude = place_->longitude;
    place.latitude = place_->latitude;
    place.north = place_->north;
    place.timeZone = place_->timeZone;
    return acapi::kNoError;
}

GSErrCode ProjectDetails::GetProjectNotes(API_ProjectNoteInfo& notes) const
{
    // Every field is written, so an empty note still puts a zero in its first byte and no old text
    // stays in the caller's record.
    for (size_t i = 0; i < notes_.size(); ++i) {
        // Copied into a string of its own, because the converted UniString is a temporary that
        // ends with this statement.
        const std::string system = GS::UniString(notes_[i].c_str(), GS::kCharCodeUTF8).ToCStr();
        const size_t used = std::min(system.size(), acapi::kProjectNoteLength);
        std::memcpy(notes.notes[i], system.data(), used);
        // A text of exactly kProjectNoteLength bytes leaves no room for the zero; readers must
        // stop at the field's length.
        if (used < acapi::kProjectNoteLength)
            notes.notes[i][used] = 0;
    }
    return acapi::kNoError;
}

GSErrCode ProjectDetails::GetSharingInfo(API_SharingInfo& info) const
{
    // The flag decides, not the list: users loaded from a file stay unreported while the project
    // is not shared.
    if (!host_.Project().GetState().shared)
        return acapi::kErrGeneral;
    host_.LogDetail(std::to_string(users_.size()) + " users");
    info.nUsers = static_cast<int32_t>(users_.size());
    // Set before the early returns, so an empty list or a failed allocation leaves no stale
    // pointer with the caller.
    info.users = nullptr;
    if (users_.empty())
        return acapi::kNoError;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(users_.size() * sizeof(API_UserInfo)), kBMClear, 0);
    if (handle == nullptr)
        return acapi::kErrGeneral;
    // A handle points to the pointer to the block, so the records begin at *handle, while the
    // handle itself is what goes out below.
    auto* records = reinterpret_cast<API_UserInfo*>(*handle);
    for (size_t i = 0; i < users_.size(); ++i) {
        records[i].guid = users_[i].guid;
        // 256 is the capacity ToUnicodeField may fill, terminator included; it must not exceed the
        // name fields of API_UserInfo.
        ToUnicodeField(records[i].loginName, 256, users_[i].loginName);
        ToUnicodeField(records[i].fullName, 256, users_[i].fullName);
        records[i].userId = users_[i].userId;
        records[i].connected = users_[i].connected;
    }
    info.users = reinterpret_cast<API_UserInfo**>(handle);
    return acapi::kNoError;
}

GSErrCode ProjectDetails::TellShared(bool& shared) const
{
    // Both are asked because the state can be set from outside, flag by flag. Unlike the users'
    // request, an unshared project is an answer here and not an error.
    shared = host_.Project().IsOpen() && host_.Project().GetState().shared;
    host_.LogDetail(shared ? "shared" : "not shared");
    return acapi::kNoError;
}

// The result is an object even for an empty project, never null, so Project::Save always writes
// this section.
Json ProjectDetails::Save() const
{
    Json section = Json::object();
    // Without a place the key is left out, which Load reads back as no place rather than as one at
    // zero degrees.
    if (place_)
        section["place"] = {{"longitude", place_->longitude},
                            {"latitude", place_->latitude},
                            {"north", place_->north},
                            {"timeZone", place_->timeZone}};
    section["notes"] = notes_;
    Json users = Json::array();
    for (const ProjectUser& user : users_)
        users.push_back({{"guid", GuidText(user.guid)},
                         {"loginName", user.loginName},
                         {"fullName", user.fullName},
                         {"userId", user.userId},
                         {"connected", user.connected}});
    section["users"] = users;
    return section;
}

// Works in two steps so that a bad file cannot damage the open project. Everything that can throw
// on the file's content is read into locals here, while the old project is still open;
// Project::Open runs the returned function only after that project was closed and cleared. No
// member may be changed before then. A null section, from a file without "details", yields empty
// values.
std::function<void()> ProjectDetails::Load(const Json& section)
{
    std::optional<ProjectPlace> place;
    std::array<std::string, acapi::kProjectNoteCount> notes;
    std::vector<ProjectUser> users;
    if (!section.is_null()) {
        if (section.contains("place")) {
            const Json& entry = section.at("place");
            // The coordinates and north are required, and at() throws without them; only the time
            // zone may be missing and is then 0.
            place = ProjectPlace{entry.at("longitude").get<double>(), entry.at("latitude").get<double>(),
                                 entry.at("north").get<double>(), entry.value("timeZone", int16_t{0})};
        }
        const Json read = section.value("notes", Json::array());
        // Fewer notes than fields are accepted and leave the rest empty; more are refused, since
        // they would run past the array.
        if (read.size() > notes.size())
            throw std::runtime_error("more notes than the project has fields");
        for (size_t i = 0; i < read.size(); ++i)
            notes[i] = read.at(i).get<std::string>();
        for (const Json& entry : section.value("users", Json::array())) {
            ProjectUser user;
            // The Guid is the one required entry of a user; the others fall back to empty, 0 or
            // false.
            if (user.guid.ConvertFromString(entry.at("guid").get<std::string>().c_str()) != acapi::kNoError)
                throw std::runtime_error("a user without a Guid");
            user.loginName = entry.value("loginName", "");
            user.fullName = entry.value("fullName", "");
            user.userId = entry.value("userId", int16_t{0});
            user.connected = entry.value("connected", false);
            users.push_back(std::move(user));
        }
    }
    // The locals are captured by value because they end with this call. The section itself is held
    // by pointer and must still exist when the function runs.
    return [this, place, notes, users] {
        place_ = place;
        notes_ = notes;
        users_ = users;
    };
}

}  // namespace sim
