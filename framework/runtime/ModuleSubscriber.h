// A subscriber of the host's module-data merges (key ('HOST', 'MDAT')): a ModuleEvent goes to Handle.
// The first subscriber of the module registers the module-data handler and installs the framework's
// merge callback, once for the whole module.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <vector>

struct API_ModulData;

namespace GS {
class UniString;
}

namespace morvaine {

class ModuleSubscriber : public virtual Subscriber {
public:
    ModuleSubscriber();
    ModuleSubscriber(const ModuleSubscriber& other) = default;
    ModuleSubscriber& operator=(const ModuleSubscriber& other) = default;
    ~ModuleSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A ModuleEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    // The first call in the module registers the module-data handler with the host and answers whether
    // it agreed; later calls answer true.
    bool RegisterInterface() override;
    // The first call in the module installs the merge callback and answers whether the host agreed;
    // later calls answer true.
    bool Initialize() override;
    virtual bool Handle(ModuleEvent& event) = 0;

    // The framework's merge callback. Without a destination: kErrNoDestination. Otherwise (with an
    // add-on) it posts a top-level ModuleEvent (code 1) with two stores of the add-on's project
    // packages, the own one read from the own data and the incoming one, in empty copies, read from the
    // incoming data (either when given); the add-on merges and fills the destination. When the own
    // data are given but cannot be read, the event carries no own store, so that nothing is merged into
    // defaults and stored over the project's data. Answers 0.
    static GSErrCode HandleModuleDataMerge(int32_t mode, const GS::UniString& moduleName, const API_ModulData* own,
                                           const API_ModulData* incoming, API_ModulData* destination);

    // Forgets the calls counted so far, as a module loaded afresh has made none (ForgetModuleState).
    static void ForgetCalls();
};

}  // namespace morvaine
