// The simulated host application: the function table it hands to the module, the dispatch of every
// request to the handler of its family and selector, faults on demand, the log of every call and the
// notices of what the host did. Each host area (menus, the project, elements ...) is a class of its own
// beside the host, reached through its accessor; a test includes the headers of the areas it drives. A
// test fixture or zexhost makes one host, installs it and hands its table to the module.
#pragma once

#include "standin/libs/ScriptedUser.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace sim {

// Request families by their slot of the function table. Tool is ACAPI_Element_Tool (the selector is the
// tool command); Function gathers the direct functions, each under a code of its own (below).
// Registration, Command, LibPart and Module are the families of host/acapi/Commands.h, Library.h and
// Module.h, under the selectors declared there; Element, ElementVuve, Selection, Teamwork and Attribute
// gather the direct functions of their families, each under the code host/acapi declares for it.
enum class Family : uint8_t {
    Environment, Interface, Goodies, Automate, Database, Tool, Function,
    Registration, Command, LibPart, Module, ModuleData, Notify,
    Element, ElementVuve, Selection, Teamwork, Attribute,
};

// The codes of the direct functions in the log and in faults (family Function).
constexpr uint32_t kOpenUndoableSession = 0x554F504E;  // "UOPN": ACAPI_OpenUndoableSession
constexpr uint32_t kCloseUndoableSession = 0x55434C53;  // "UCLS": ACAPI_CloseUndoableSession
constexpr uint32_t kWriteReport = 0x52455054;  // "REPT": ACAPI_WriteReport
constexpr uint32_t kGetTranParams = 0x54524E50;  // "TRNP": ACAPI_Notify_GetTranParams

const char* FamilyName(Family family);
// "GPRF" for the selector FourCC("GPRF").
std::string SelectorText(uint32_t selector);
// Text the module passed in the system code page, as UTF-8.
std::string SystemToUtf8(const char* text);

struct Call {
    Family family;
    uint32_t selector;
    GSErrCode result;
    std::string detail;  // the arguments that matter, as the handler describes them
    uint64_t sequence;  // its place among the calls, notices, alerts and dialog notes (standin::TakeShownSequence)
};

// The host's areas (each in the header of its name).
class Attributes;
class Commands;
class Databases;
class Elements;
class Environment;
class Guids;
class IFCData;
class Input;
class LayerCombinations;
class Library;
class Menus;
class Model3D;
class ModuleData;
class ProcessWindow;
class Project;
class ProjectDetails;
class Registrations;
class Selection;
class ShapePrimitives;
class Storeys;
class ToolDefaults;
class Undo;
class WallRelations;

class Host {
public:
    using Handler = std::function<GSErrCode(void* par1, void* par2, void* par3, void* par4)>;
    static constexpr int32_t kAlways = -1;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Makes this the host the table's functions reach, and its user the user the host libraries ask.
    // The previous host and user are restored when this one is destroyed.
    void Install();
    static Host& Current();
    static bool HasCurrent();

    const acapi::FunctionTable& GetTable() const { return table_; }

    // The person at this host, played by a script (not strict until told).
    standin::ScriptedUser& GetUser() { return user_; }

    // The handler that answers a request; a request without one answers kErrBadSelector. Each area
    // sets the handlers of its requests when the host makes it.
    void SetHandler(Family family, uint32_t selector, Handler handler);
    // Sets a member function of an area as the handler of the request. The function takes the request's
    // parameters, in order and as many as it uses, by their own types: a pointer is the parameter as
    // the module gave it, null or not (a function pointer included); a whole number is one the module
    // passed in the pointer's place; a reference is a parameter that must be there, and a request
    // without it answers kErrBadParameter without the handler running.
    template <class Area, class... Params>
    void On(Family family, uint32_t selector, Area& area, GSErrCode (Area::*handler)(Params...));
    template <class Area, class... Params>
    void On(Family family, uint32_t selector, const Area& area, GSErrCode (Area::*handler)(Params...) const);
    // Sets a function of no area as the handler of the request: it takes this host, then the request's
    // parameters as a member does.
    template <class... Params>
    void On(Family family, uint32_t selector, GSErrCode (*handler)(Host& host, Params...));

    // The handler set for the request (one answering kErrBadSelector when there is none): a test that
    // sets its own may call it.
    Handler GetHandler(Family family, uint32_t selector) const;
    GSErrCode Dispatch(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4);

    // The next `times` calls of the request (kAlways: every call) answer code without running.
    void FailCall(Family family, uint32_t selector, GSErrCode code, int32_t times = 1);
    void ClearFaults();

    const std::vector<Call>& GetLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The log is kept unless it is switched off (for a benchmark, where keeping it would be most of the
    // work): calls are then answered as ever, faults included, and nothing is added to the log.
    void SetLogging(bool on) { logging_ = on; }
    bool IsLogging() const { return logging_; }
    size_t CountCalls(Family family, uint32_t selector) const;
    // Adds to the detail of the call being answered.
    void LogDetail(const std::string& detail);

    // What the host did to the module (a notification, a merge, a menu choice; each made inside the
    // areas' operations, synchronously, as a real host makes them), or why it refused what the user
    // asked, one line each ("project notification 0x4 (project opened)"), in order, each with its place
    // in the one order of the calls, notices, alerts and dialog notes (standin::TakeShownSequence).
    struct HostNotice {
        std::string text;
        uint64_t sequence;
    };
    const std::vector<HostNotice>& GetNotices() const { return notices_; }
    void Notice(const std::string& text);

    // ---- The areas ----
    sim::Environment& Environment() { return *environment_; }
    sim::Registrations& Registrations() { return *registrations_; }
    sim::Commands& Commands() { return *commands_; }
    sim::Menus& Menus() { return *menus_; }
    sim::ProcessWindow& ProcessWindow() { return *processWindow_; }
    sim::Input& Input() { return *input_; }
    sim::Undo& Undo() { return *undo_; }
    sim::Library& Library() { return *library_; }
    sim::Project& Project() { return *project_; }
    sim::ModuleData& ModuleData() { return *moduleData_; }
    sim::Elements& Elements() { return *elements_; }
    sim::Databases& Databases() { return *databases_; }
    sim::Selection& Selection() { return *selection_; }
    sim::ProjectDetails& ProjectDetails() { return *projectDetails_; }
    sim::Guids& Guids() { return *guids_; }
    sim::Attributes& Attributes() { return *attributes_; }
    sim::Storeys& Storeys() { return *storeys_; }
    sim::LayerCombinations& LayerCombinations() { return *layerCombinations_; }
    sim::ToolDefaults& ToolDefaults() { return *toolDefaults_; }
    sim::IFCData& IFCData() { return *ifcData_; }
    sim::Model3D& Model3D() { return *model3D_; }
    sim::ShapePrimitives& ShapePrimitives() { return *shapePrimitives_; }
    sim::WallRelations& WallRelations() { return *wallRelations_; }

private:
    // Sets `call`, which takes the request's parameters as the types `Params` (see On), as the handler of
    // the request.
    template <class... Params, class Call>
    void SetTypedHandler(Family family, uint32_t selector, Call call);
    // Calls the handler with the request's parameters as the types it takes (see On).
    template <class Call, class... Params, size_t... Indexes>
    static GSErrCode CallTyped(const Call& call, void* const (&pars)[4], std::index_sequence<Indexes...>);

    // The fault set for the request, or its handler's answer.
    GSErrCode Answer(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4);

    struct Fault {
        GSErrCode code;
        int32_t times;
    };

    acapi::FunctionTable table_;
    // Shared, so that a call runs its own reference to the handler even when the handler is replaced
    // while it runs.
    std::map<std::pair<Family, uint32_t>, std::shared_ptr<const Handler>> handlers_;
    std::map<std::pair<Family, uint32_t>, Fault> faults_;
    std::vector<Call> log_;
    std::vector<size_t> answering_;  // log indexes of the calls being answered, innermost last
    std::vector<HostNotice> notices_;
    bool logging_ = true;
    standin::ScriptedUser user_;

    std::unique_ptr<sim::Environment> environment_;
    std::unique_ptr<sim::Registrations> registrations_;
    std::unique_ptr<sim::Commands> commands_;
    std::unique_ptr<sim::Menus> menus_;
    std::unique_ptr<sim::ProcessWindow> processWindow_;
    std::unique_ptr<sim::Input> input_;
    std::unique_ptr<sim::Undo> undo_;
    std::unique_ptr<sim::Library> library_;
    std::unique_ptr<sim::Project> project_;
    std::unique_ptr<sim::ModuleData> moduleData_;
    std::unique_ptr<sim::Elements> elements_;
    std::unique_ptr<sim::Databases> databases_;
    std::unique_ptr<sim::Selection> selection_;
    std::unique_ptr<sim::ProjectDetails> projectDetails_;
    std::unique_ptr<sim::Guids> guids_;
    std::unique_ptr<sim::Attributes> attributes_;
    std::unique_ptr<sim::Storeys> storeys_;
    std::unique_ptr<sim::LayerCombinations> layerCombinations_;
    std::unique_ptr<sim::ToolDefaults> toolDefaults_;
    std::unique_ptr<sim::IFCData> ifcData_;
    std::unique_ptr<sim::Model3D> model3D_;
    std::unique_ptr<sim::ShapePrimitives> shapePrimitives_;
    std::unique_ptr<sim::WallRelations> wallRelations_;

    Host* previous_ = nullptr;
    standin::User* previousUser_ = nullptr;
    bool installed_ = false;
};

namespace detail {

// A request's parameter as the type a typed handler takes it by.
template <class T>
struct RequestParameter {
    static_assert(std::is_pointer_v<T> || std::is_integral_v<T> || std::is_enum_v<T>,
                  "a typed handler takes each parameter by pointer, by reference or as a whole number");
    static bool IsThere(void*) { return true; }
    static T Get(void* par)
    {
        if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
            return reinterpret_cast<T>(par);
        else if constexpr (std::is_pointer_v<T>)
            return static_cast<T>(par);
        else
            return static_cast<T>(reinterpret_cast<intptr_t>(par));
    }
};

template <class T>
struct RequestParameter<T&> {
    static bool IsThere(void* par) { return par != nullptr; }
    static T& Get(void* par) { return *static_cast<T*>(par); }
};

}  // namespace detail

template <class Call, class... Params, size_t... Indexes>
GSErrCode Host::CallTyped(const Call& call, void* const (&pars)[4], std::index_sequence<Indexes...>)
{
    if (!(detail::RequestParameter<Params>::IsThere(pars[Indexes]) && ...))
        return acapi::kErrBadParameter;
    return call(detail::RequestParameter<Params>::Get(pars[Indexes])...);
}

template <class... Params, class Call>
void Host::SetTypedHandler(Family family, uint32_t selector, Call call)
{
    static_assert(sizeof...(Params) <= 4, "a request has four parameters");
    SetHandler(family, selector, [call](void* par1, void* par2, void* par3, void* par4) {
        void* const pars[4] = {par1, par2, par3, par4};
        return CallTyped<Call, Params...>(call, pars, std::index_sequence_for<Params...>{});
    });
}

template <class Area, class... Params>
void Host::On(Family family, uint32_t selector, Area& area, GSErrCode (Area::*handler)(Params...))
{
    SetTypedHandler<Params...>(family, selector,
                               [&area, handler](Params... params) { return (area.*handler)(params...); });
}

template <class Area, class... Params>
void Host::On(Family family, uint32_t selector, const Area& area, GSErrCode (Area::*handler)(Params...) const)
{
    SetTypedHandler<Params...>(family, selector,
                               [&area, handler](Params... params) { return (area.*handler)(params...); });
}

template <class... Params>
void Host::On(Family family, uint32_t selector, GSErrCode (*handler)(Host& host, Params...))
{
    SetTypedHandler<Params...>(family, selector,
                               [this, handler](Params... params) { return handler(*this, params...); });
}

}  // namespace sim
