// The project's elements as the user places, moves and deletes them, the notifications the module asked
// for ('CPRJ', 'IELO', 'CNEL'), and the element notifications the user's edits raise.
//
// Each edit of the user is one run of notifications per handler: kNotifyElementBegin, the notifications
// of the elements, kNotifyElementEnd. An element placed of a type the module asked about is reported
// to that request's handler and gets an observer; edits and deletions of elements with an observer go
// to the element observer.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/acapi/Edit.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/gs/Guid.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char* ElementNotificationName(int32_t notification)
{
    switch (notification) {
    case acapi::kNotifyElementNew:
        return "new";
    case acapi::kNotifyElementEdit:
        return "edit";
    case acapi::kNotifyElementDelete:
        return "delete";
    default:
        return "other";
    }
}

API_Elem_Head HeadOf(const Element& element)
{
    API_Elem_Head head{};
    head.typeID = element.type;
    head.variationID = element.variation;
    head.guid.ConvertFromString(element.guid.c_str());
    return head;
}

// One notification for one handler.
struct Pending {
    acapi::ElementEventHandler handler;
    int32_t notification;
    Element element;
};

}  // namespace

void RegisterNotificationRequests(Host& host)
{
    host.SetHandler(Family::Notify, acapi::kCatchProjectEvent, [&host](void* par1, void* par2, void*, void*) {
        auto* mask = static_cast<const uint32_t*>(par1);
        if (mask == nullptr)
            return acapi::kErrBadParameter;
        NotificationHandlers& handlers = host.GetNotificationHandlers();
        handlers.projectHandler = reinterpret_cast<acapi::ProjectEventHandler>(par2);
        handlers.projectMask = handlers.projectHandler != nullptr ? *mask : 0;
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", handlers.projectMask);
        host.LogDetail(text);
        return acapi::kNoError;
    });
    host.SetHandler(Family::Notify, acapi::kInstallElementObserver, [&host](void* par1, void*, void*, void*) {
        host.GetNotificationHandlers().elementObserver = reinterpret_cast<acapi::ElementEventHandler>(par1);
        host.LogDetail(par1 != nullptr ? "installed" : "removed");
        return acapi::kNoError;
    });
    host.SetHandler(Family::Notify, acapi::kCatchNewElement, [&host](void* par1, void* par2, void*, void*) {
        auto* tool = static_cast<const acapi::ToolBoxItem*>(par1);
        const int32_t type = tool != nullptr ? tool->typeID & 0xFF : 0;
        const uint32_t variation = tool != nullptr ? tool->variationID : 0;
        auto handler = reinterpret_cast<acapi::ElementEventHandler>(par2);
        std::vector<NotificationHandlers::NewElementCatch>& catches = host.GetNotificationHandlers().newElementCatches;
        std::erase_if(catches, [&](const NotificationHandlers::NewElementCatch& c) {
            return c.type == type && c.variation == variation;
        });
        if (handler != nullptr)
            catches.push_back(NotificationHandlers::NewElementCatch{type, variation, handler});
        host.LogDetail(type == 0 ? "every type" : "type " + std::to_string(type) + " variation " + std::to_string(variation));
        return acapi::kNoError;
    });
}

Element* Host::FindElement(const std::string& guid)
{
    const std::string wanted = Upper(guid);
    for (Element& element : project_.contents.elements)
        if (Upper(element.guid) == wanted)
            return &element;
    return nullptr;
}

namespace {

// Hands the notifications to their handlers, each handler's in one run between begin and end, in the
// order of each handler's first notification.
void Deliver(Host& host, const std::vector<Pending>& pending, const std::optional<API_ActTranPars>& edit)
{
    std::vector<acapi::ElementEventHandler> handlers;
    for (const Pending& item : pending)
        if (std::find(handlers.begin(), handlers.end(), item.handler) == handlers.end())
            handlers.push_back(item.handler);
    for (acapi::ElementEventHandler handler : handlers) {
        API_NotifyElementType bracket{};
        bracket.notifID = acapi::kNotifyElementBegin;
        handler(&bracket);
        for (const Pending& item : pending) {
            if (item.handler != handler)
                continue;
            host.Notice(std::string("element notification ") + ElementNotificationName(item.notification) +
                        " of type " + std::to_string(item.element.type) + " " + item.element.guid);
            API_NotifyElementType notification{};
            notification.notifID = item.notification;
            notification.elemHead = HeadOf(item.element);
            // The report of the edit is there while its notification is handled, and only then.
            const std::optional<API_ActTranPars> before = host.GetNotifiedEdit();
            if (item.notification == acapi::kNotifyElementEdit)
                host.SetNotifiedEdit(edit);
            handler(&notification);
            host.SetNotifiedEdit(before);
        }
        bracket.notifID = acapi::kNotifyElementEnd;
        handler(&bracket);
    }
}

}  // namespace

std::string Host::PlaceElement(Element element)
{
    if (element.guid.empty()) {
        GS::Guid guid;
        guid.Generate();
        char text[GS::Guid::kTextLength + 1];
        guid.ConvertToString(text);
        element.guid = text;
    }
    std::vector<Pending> pending;
    for (const NotificationHandlers::NewElementCatch& request : notifications_.newElementCatches) {
        if ((request.type == 0 || request.type == element.type) &&
            (request.variation == 0 || request.variation == element.variation)) {
            element.observed = true;
            pending.push_back(Pending{request.handler, acapi::kNotifyElementNew, element});
        }
    }
    project_.contents.elements.push_back(element);
    Deliver(*this, pending, std::nullopt);
    return element.guid;
}

GSErrCode Host::EditElement(const standin::ElementEdit& edit)
{
    Element* element = FindElement(edit.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    std::vector<Pending> pending;
    std::optional<API_ActTranPars> report;
    if (edit.kind == standin::ElementEdit::Kind::Move) {
        element->position.x += edit.offset.x;
        element->position.y += edit.offset.y;
        element->position.z += edit.offset.z;
        API_ActTranPars move{};
        move.typeID = acapi::kEditDrag;
        move.theDisp = API_Coord{edit.offset.x, edit.offset.y};
        move.theDispZ = edit.offset.z;
        report = move;
        if (element->observed && notifications_.elementObserver != nullptr)
            pending.push_back(Pending{notifications_.elementObserver, acapi::kNotifyElementEdit, *element});
    } else {
        // The element is gone before the module hears of it; the notification keeps its header.
        const Element gone = *element;
        std::erase_if(project_.contents.elements, [&](const Element& e) { return &e == element; });
        if (gone.observed && notifications_.elementObserver != nullptr)
            pending.push_back(Pending{notifications_.elementObserver, acapi::kNotifyElementDelete, gone});
    }
    Deliver(*this, pending, report);
    return acapi::kNoError;
}

}  // namespace sim
