// The project's elements as the host keeps them, the requests the module made to hear of them, and the
// user's edits of them. Everything the host knows of the element kinds lives in this area.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/acapi/Edit.h"
#include "host/acapi/Notify.h"
#include "host/gs/Types.h"
#include "standin/libs/User.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/ProjectFile.h"

namespace sim {

class Host;

// An element of the project: what every kind carries.
struct Element {
    int32_t type = 0;  // the host element type number
    uint32_t variation = 0;
    std::string guid;  // the Guid in its text form
    standin::Coord position;  // where it stands; a move adds the offset
    bool observed = false;  // the module's element observer hears its edits and its deletion
    std::optional<ModuleDataRecord> userData;  // the add-on's data attached to the element
};

class Elements : public ProjectSection {
public:
    // A request for new elements of a type (0: of every type) and variation.
    struct NewElementCatch {
        int32_t type = 0;
        uint32_t variation = 0;
        acapi::ElementEventHandler handler = nullptr;
    };

    explicit Elements(Host& host);
    Elements(const Elements&) = delete;
    Elements& operator=(const Elements&) = delete;

    // The open project's elements, in the order placed. A test may set them as a project would have
    // them.
    std::vector<Element>& GetAll() { return elements_; }
    // The element of that Guid (text form, either case, with or without braces), or null.
    Element* Find(const std::string& guid);

    // The user places a new element (a Guid is made when it has none, and written into the element):
    // the module's requests for new elements of its type hear it (kNotifyElementNew, the element gets an
    // observer). kErrNoProject when no project is open; kErrBadParameter for a Guid that is none or that
    // an element of the project already has. Nothing is placed or told then.
    GSErrCode Place(Element& element);
    // The user moves or deletes an element: the element observer hears the edit (kNotifyElementEdit,
    // with the move as the notified edit) or the deletion (kNotifyElementDelete) of an element that
    // has an observer, within a run between kNotifyElementBegin and kNotifyElementEnd.
    // kErrBadParameter for an element the project does not have.
    GSErrCode Edit(const standin::ElementEdit& edit);

    // What the module installed to hear of elements.
    acapi::ElementEventHandler GetObserver() const { return observer_; }
    const std::vector<NewElementCatch>& GetNewElementCatches() const { return newElementCatches_; }

    // While a report is set, an element edit with that transformation is being notified:
    // ACAPI_Notify_GetTranParams answers it. Without one (the default), it answers kErrGeneral.
    void SetNotifiedEdit(const std::optional<API_ActTranPars>& report) { notifiedEdit_ = report; }
    const std::optional<API_ActTranPars>& GetNotifiedEdit() const { return notifiedEdit_; }

    // The section "elements" of the project file: [{"type": ..., "variation": ..., "guid": ...,
    // "position": [x, y, z], "observed": ..., "userData": {...}}].
    const char* GetKey() const override { return "elements"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override { elements_.clear(); }

private:
    // One notification for one handler.
    struct Pending {
        acapi::ElementEventHandler handler;
        int32_t notification;
        Element element;
    };

    void SetHandlers(Host& host);
    // Hands the notifications to their handlers, each handler's in one run between begin and end.
    void Deliver(const std::vector<Pending>& pending, const std::optional<API_ActTranPars>& edit);

    Host& host_;
    std::vector<Element> elements_;
    acapi::ElementEventHandler observer_ = nullptr;
    std::vector<NewElementCatch> newElementCatches_;
    std::optional<API_ActTranPars> notifiedEdit_;
};

}  // namespace sim
