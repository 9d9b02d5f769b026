// One user of the project: the host's Teamwork user (a project that is not shared has none of its own,
// and its current user is an unnamed user with id 0).
#pragma once

#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"

#include <cstdint>

struct API_UserInfo;

namespace morvaine {

class User {
public:
    // A user of that name and id: null Guid, empty second name, flag clear.
    User(const String& name, uint16_t id);
    // The host's record of a user of a shared project: its Guid, its full name as the name and its login
    // name as the second name, its user id, and the flag set while the user is connected.
    explicit User(const API_UserInfo& record);
    User(const User& other) = default;
    User& operator=(const User& other) = default;
    virtual ~User();

    const Guid& GetGuid() const { return guid_; }
    const String& GetName() const { return name_; }
    const String& GetSecondName() const { return secondName_; }
    uint16_t GetId() const { return id_; }
    bool GetFlag() const { return flag_; }

    // Called on the current user before incoming module data of merge mode 11 are merged; nothing to do
    // here, and 0.
    int32_t Update(uint32_t mergeMode);

protected:
    Guid guid_;
    String name_;
    String secondName_;
    uint16_t id_ = 0;
    bool flag_ = false;
};

}  // namespace morvaine
