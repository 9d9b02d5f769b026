// The host's error codes. Only the codes the module tells apart keep their exact values; every other
// non-zero code is a failure.
#pragma once

#include "host/gs/Types.h"

namespace acapi {

constexpr GSErrCode Code(uint32_t value) { return static_cast<GSErrCode>(value); }

constexpr GSErrCode kNoError = 0;
constexpr GSErrCode kErrGeneral = Code(0x81060001);  // an unspecified failure
constexpr GSErrCode kErrCancel = Code(0x81060003);  // the user cancelled the process window or a dialog
constexpr GSErrCode kErrBadParameter = Code(0x81060004);  // a missing or malformed argument
constexpr GSErrCode kErrBadSelector = Code(0x81060005);  // a request the host does not know
constexpr GSErrCode kErrNameInUse = Code(0x81060026);  // a name that another attribute of its type holds
constexpr GSErrCode kErrBadName = Code(0x81060067);  // a file name that cannot be used
constexpr GSErrCode kErrNoDestination = Code(0x81060068);  // a module-data merge without a destination
constexpr GSErrCode kErrNoUserData = Code(0x8106006D);  // an element without user data
constexpr GSErrCode kErrProjectInfo = Code(0x810600CB);  // the project-information request
constexpr GSErrCode kErrLibPartOlder = Code(0x810600D1);  // identifier comparison: an older revision
constexpr GSErrCode kErrLibPartNewer = Code(0x810600D2);  // identifier comparison: a newer revision
constexpr GSErrCode kErrMissingFunction = Code(0x81060387);  // the host's table has no such function
constexpr GSErrCode kErrModuleMissing = Code(0x81060390);  // a command call to a module not loaded
constexpr GSErrCode kErrCommandMissing = Code(0x81060391);  // a command the called module does not offer
// The project holds no module data under the name asked for: an answer of its own, not a failure, so
// that a project that never had data is told apart from data the host could not give.
constexpr GSErrCode kErrNoModuleData = Code(0x81060070);
// No project is open: the module-data requests answer it, since there is no project to read module data
// from or store them in (kErrProjectInfo stays the answer of the project-information request).
constexpr GSErrCode kErrNoProject = Code(0x810600CC);
// The element, or the layer it is on or would go to, is locked: the host changes nothing of it.
constexpr GSErrCode kErrNotEditable = Code(0x81060030);
// A library part has no section of the kind asked for: the reader leaves that section out.
constexpr GSErrCode kErrNoLibPartSection = Code(0x810600CD);
// The module's answer to the host's stream of an element's shape primitives: stop sending.
constexpr GSErrCode kErrStopShapePrimitives = Code(0x81060388);

}  // namespace acapi
