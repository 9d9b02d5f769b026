/*
 * Drives a loaded module through the entry functions it hands out. Attach must succeed first:
 * until then, and again after Detach, the entry calls answer an error code without reaching the
 * module. CheckEnvironment fills the record that GetName and GetDescription read.
 */
#include "standin/sim/Module.h"

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"

#include <cstring>

namespace sim {
namespace {

std::string Field(const char* text, size_t capacity)
{
    // strnlen stops at the field's end, so text filling all its bytes without a terminator is not
    // read past; the copy supplies the terminator.
    return SystemToUtf8(std::string(text, strnlen(text, capacity)).c_str());
}

}  // namespace

Module::Module(GetExportedFunction getExported, SetImportedFunction setImported)
    : getExported_(getExported), setImported_(setImported)
{
}

Module::~Module() { Detach(); }

bool Module::Attach(const Host& host)
{
    // Cleared first, so a function the module leaves unset shows as null below.
    entry_ = acapi::EntryFunctions{};
    if (getExported_ == nullptr || setImported_ == nullptr || getExported_(&entry_) != acapi::kNoError)
        return false;
    if (entry_.checkEnvironment == nullptr || entry_.registerInterface == nullptr || entry_.initialize == nullptr ||
        entry_.freeData == nullptr)
        return false;
    // Handed over only after the checks, so the failing returns above give the module no table.
    setImported_(&host.GetTable());
    attached_ = true;
    return true;
}

void Module::Detach()
{
    // The flag makes a repeated Detach, such as the destructor's, do nothing, and implies
    // setImported_ is not null.
    if (attached_)
        setImported_(nullptr);
    attached_ = false;
}

int32_t Module::CheckEnvironment()
{
    // Reset even when not attached, which leaves no name or description from an earlier call.
    environment_ = API_EnvirParams{};
    return attached_ ? entry_.checkEnvironment(&environment_) : acapi::kAddonUnusable;
}

GSErrCode Module::RegisterInterface() { return attached_ ? entry_.registerInterface() : acapi::kErrMissingFunction; }

GSErrCode Module::Initialize() { return attached_ ? entry_.initialize() : acapi::kErrMissingFunction; }

GSErrCode Module::FreeData() { return attached_ ? entry_.freeData() : acapi::kErrMissingFunction; }

std::string Module::GetName() const { return Field(environment_.addOnName, sizeof environment_.addOnName); }

std::string Module::GetDescription() const
{
    return Field(environment_.addOnDescription, sizeof environment_.addOnDescription);
}

}  // namespace sim
