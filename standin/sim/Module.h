// The loaded module as the host drives it: the two functions of the entry protocol, the four entry
// functions they give, and the environment record the first of them fills. zexhost finds the two
// functions in the shared library it opened; a test passes those it is linked with.
#pragma once

#include "host/acapi/Entry.h"
#include "host/acapi/FunctionTable.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <string>

namespace sim {

class Host;

class Module {
public:
    using GetExportedFunction = int32_t (*)(acapi::EntryFunctions* functions);
    using SetImportedFunction = int32_t (*)(const acapi::FunctionTable* table);

    Module(GetExportedFunction getExported, SetImportedFunction setImported);
    // Takes the table back from the module when it was handed over.
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // Hands the host's table to the module and learns its entry functions; false when the module does
    // not give all four.
    bool Attach(const Host& host);
    void Detach();

    // The entry functions, called in whatever order the caller likes (the host's order is the order
    // here). CheckEnvironment hands over a fresh record (server application 0).
    int32_t CheckEnvironment();
    GSErrCode RegisterInterface();
    GSErrCode Initialize();
    GSErrCode FreeData();

    const API_EnvirParams& GetEnvironment() const { return environment_; }
    // The name and description the module gave, as UTF-8.
    std::string GetName() const;
    std::string GetDescription() const;

private:
    GetExportedFunction getExported_;
    SetImportedFunction setImported_;
    acapi::EntryFunctions entry_;
    API_EnvirParams environment_{};
    bool attached_ = false;
};

}  // namespace sim
