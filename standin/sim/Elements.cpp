// The project's elements as the user places, moves and deletes them, the notifications the module asked
// for ('IELO', 'CNEL'), the report of the edit being notified ('TRNP'), the element type of a neig id
// ('NTOE'), and the project file's "elements" section.
//
// Each edit of the user is one run of notifications per handler: kNotifyElementBegin, the notifications
// of the elements, kNotifyElementEnd. An element placed of a type the module asked about is reported
// to that request's handler and gets an observer; edits and deletions of elements with an observer go
// to the element observer. Elements belong to the open project: with none open nothing is placed, and
// no two elements of the project share a Guid (in whatever case and braces it is written).

#include "standin/sim/Elements.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Guid.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"

namespace sim {
namespace {

using Json = nlohmann::json;

// The host's element types by neig id: the neig of the element itself for every type that has one.
const std::map<uint32_t, int32_t>& ElementTypesByNeig()
{
    static const std::map<uint32_t, int32_t> table = {
        {1, 1},   {5, 2},   {6, 3},   {10, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 8},  {17, 9},
        {21, 10}, {27, 11}, {28, 12}, {29, 13}, {31, 14}, {32, 15}, {33, 16}, {34, 17}, {38, 18},
        {40, 19}, {44, 21}, {46, 22}, {48, 23}, {50, 24}, {51, 25}, {53, 26}, {55, 29}, {57, 31},
    };
    return table;
}

// The Guid's text in one form, whatever its case and braces; a text that is no Guid as it is, in capitals.
std::string GuidKey(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) == acapi::kNoError) {
        char canonical[GS::Guid::kTextLength + 1];
        guid.ConvertToString(canonical);
        return canonical;
    }
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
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

}  // namespace

Elements::Elements(Host& host) : host_(host) { SetHandlers(host); }

void Elements::SetHandlers(Host& host)
{
    host.SetHandler(Family::Notify, acapi::kInstallElementObserver, [this, &host](void* par1, void*, void*, void*) {
        observer_ = reinterpret_cast<acapi::ElementEventHandler>(par1);
        host.LogDetail(par1 != nullptr ? "installed" : "removed");
        return acapi::kNoError;
    });
    host.SetHandler(Family::Notify, acapi::kCatchNewElement, [this, &host](void* par1, void* par2, void*, void*) {
        auto* tool = static_cast<const acapi::ToolBoxItem*>(par1);
        const int32_t type = tool != nullptr ? tool->typeID & 0xFF : 0;
        const uint32_t variation = tool != nullptr ? tool->variationID : 0;
        auto handler = reinterpret_cast<acapi::ElementEventHandler>(par2);
        std::erase_if(newElementCatches_,
                      [&](const NewElementCatch& c) { return c.type == type && c.variation == variation; });
        if (handler != nullptr)
            newElementCatches_.push_back(NewElementCatch{type, variation, handler});
        host.LogDetail(type == 0 ? "every type"
                                 : "type " + std::to_string(type) + " variation " + std::to_string(variation));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Function, kGetTranParams, [this, &host](void* par1, void*, void*, void*) {
        auto* transformation = static_cast<API_ActTranPars*>(par1);
        if (transformation == nullptr)
            return acapi::kErrBadParameter;
        if (!notifiedEdit_) {
            host.LogDetail("outside an edit");
            return acapi::kErrGeneral;
        }
        *transformation = *notifiedEdit_;
        host.LogDetail(SelectorText(notifiedEdit_->typeID));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Goodies, acapi::kNeigToElementType, [](void* par1, void* par2, void*, void*) {
        auto* neigId = static_cast<const uint32_t*>(par1);
        auto* typeID = static_cast<int32_t*>(par2);
        if (neigId == nullptr || typeID == nullptr)
            return acapi::kErrBadParameter;
        auto found = ElementTypesByNeig().find(*neigId);
        if (found == ElementTypesByNeig().end())
            return acapi::kErrBadParameter;
        *typeID = found->second;
        return acapi::kNoError;
    });
}

Element* Elements::Find(const std::string& guid)
{
    const std::string wanted = GuidKey(guid);
    for (Element& element : elements_)
        if (GuidKey(element.guid) == wanted)
            return &element;
    return nullptr;
}

void Elements::Deliver(const std::vector<Pending>& pending, const std::optional<API_ActTranPars>& edit)
{
    // In the order of each handler's first notification.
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
            host_.Notice(std::string("element notification ") + ElementNotificationName(item.notification) +
                         " of type " + std::to_string(item.element.type) + " " + item.element.guid);
            API_NotifyElementType notification{};
            notification.notifID = item.notification;
            notification.elemHead = HeadOf(item.element);
            // The report of the edit is there while its notification is handled, and only then.
            const std::optional<API_ActTranPars> before = notifiedEdit_;
            if (item.notification == acapi::kNotifyElementEdit)
                notifiedEdit_ = edit;
            handler(&notification);
            notifiedEdit_ = before;
        }
        bracket.notifID = acapi::kNotifyElementEnd;
        handler(&bracket);
    }
}

GSErrCode Elements::Place(Element& element)
{
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot place an element: no project is open");
        return acapi::kErrNoProject;
    }
    if (element.guid.empty()) {
        GS::Guid guid;
        guid.Generate();
        char text[GS::Guid::kTextLength + 1];
        guid.ConvertToString(text);
        element.guid = text;
    } else if (GS::Guid guid; guid.ConvertFromString(element.guid.c_str()) != acapi::kNoError) {
        host_.Notice("cannot place an element: " + element.guid + " is no Guid");
        return acapi::kErrBadParameter;
    } else if (Find(element.guid) != nullptr) {
        host_.Notice("cannot place an element: the project has an element " + element.guid + " already");
        return acapi::kErrBadParameter;
    }
    std::vector<Pending> pending;
    for (const NewElementCatch& request : newElementCatches_) {
        if ((request.type == 0 || request.type == element.type) &&
            (request.variation == 0 || request.variation == element.variation)) {
            element.observed = true;
            pending.push_back(Pending{request.handler, acapi::kNotifyElementNew, element});
        }
    }
    elements_.push_back(element);
    Deliver(pending, std::nullopt);
    return acapi::kNoError;
}

GSErrCode Elements::Edit(const standin::ElementEdit& edit)
{
    Element* element = Find(edit.guid);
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
        if (element->observed && observer_ != nullptr)
            pending.push_back(Pending{observer_, acapi::kNotifyElementEdit, *element});
    } else {
        // The element is gone before the module hears of it; the notification keeps its header.
        const Element gone = *element;
        std::erase_if(elements_, [&](const Element& e) { return &e == element; });
        if (gone.observed && observer_ != nullptr)
            pending.push_back(Pending{observer_, acapi::kNotifyElementDelete, gone});
    }
    Deliver(pending, report);
    return acapi::kNoError;
}

Json Elements::Save() const
{
    Json section = Json::array();
    for (const Element& element : elements_) {
        Json entry = {{"type", element.type},
                      {"variation", element.variation},
                      {"guid", element.guid},
                      {"position", {element.position.x, element.position.y, element.position.z}},
                      {"observed", element.observed}};
        if (element.userData)
            entry["userData"] = RecordToJson(*element.userData);
        section.push_back(std::move(entry));
    }
    return section;
}

std::function<void()> Elements::Load(const Json& section)
{
    std::vector<Element> read;
    if (!section.is_null()) {
        for (const Json& entry : section) {
            Element element;
            element.type = entry.at("type").get<int32_t>();
            element.variation = entry.value("variation", 0u);
            element.guid = entry.at("guid").get<std::string>();
            const Json& position = entry.value("position", Json::array({0.0, 0.0, 0.0}));
            element.position = standin::Coord{position.at(0).get<double>(), position.at(1).get<double>(),
                                              position.at(2).get<double>()};
            element.observed = entry.value("observed", false);
            if (entry.contains("userData"))
                element.userData = RecordFromJson(entry.at("userData"));
            read.push_back(std::move(element));
        }
    }
    return [this, read = std::move(read)]() mutable { elements_ = std::move(read); };
}

}  // namespace sim
