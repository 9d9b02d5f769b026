// A session file of zexhost: what the host and its user do, one step a line. The format is described in
// the README ("Sessions").
#pragma once

#include "standin/libs/User.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zexhost {

// A value of a command parameter: a whole number, a real or a text.
using ParameterValue = std::variant<int32_t, double, std::string>;

struct CommandParameter {
    std::string name;
    ParameterValue value;
};

// Another module calls a command of the add-on.
struct CommandStep {
    uint32_t command = 0;
    int32_t version = 0;
    std::vector<CommandParameter> parameters;
    bool withResult = true;  // the caller gives a place for the answer
};

// The host calls FreeData now.
struct FreeStep {};

struct SessionStep {
    int line = 0;
    std::string text;  // the line as written, for the transcript
    std::variant<CommandStep, FreeStep, standin::Step> action;

    // A step the user does of their own accord (a menu choice, an action on a modeless dialog, an
    // element edit), or one the host does: each starts a block of the session. The user's answers
    // between two such steps answer what the first of them asks.
    bool StartsBlock() const;
};

struct Session {
    std::vector<SessionStep> steps;
};

// Reads the session; on a line it cannot read, nullopt and the error ("line 3: ...").
std::optional<Session> ReadSession(const std::string& path, std::string& error);
std::optional<Session> ParseSession(const std::string& text, std::string& error);

}  // namespace zexhost
