#include "framework/runtime/User.h"

#include "host/acapi/Teamwork.h"
#include "host/gs/UniString.h"

#include <cstring>

namespace morvaine {
namespace {

// A UTF-16 name field of the host's record; a field without a terminator is taken whole.
template <size_t N>
String NameField(const GS::UniChar (&field)[N])
{
    uint32_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    return String(GS::UniString(field, length));
}

// The byte after the user id, read as a byte: any value but 0 sets the flag.
bool FlagByte(const API_UserInfo& record)
{
    uint8_t byte = 0;
    std::memcpy(&byte, &record.connected, 1);
    return byte != 0;
}

}  // namespace

User::User(const String& name, uint16_t id) : name_(name), id_(id) {}

User::User(const API_UserInfo& record)
    : guid_(record.guid),
      name_(NameField(record.fullName)),
      secondName_(NameField(record.loginName)),
      id_(static_cast<uint16_t>(record.userId)),
      flag_(FlagByte(record))
{
}

User::~User() = default;

int32_t User::Update(uint32_t) { return 0; }

}  // namespace morvaine
