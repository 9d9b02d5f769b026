#include "framework/runtime/User.h"

namespace morvaine {

User::User(const String& name, uint16_t id) : name_(name), id_(id) {}

User::~User() = default;

int32_t User::Update(uint32_t) { return 0; }

}  // namespace morvaine
