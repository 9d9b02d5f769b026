// The project's elements as the host keeps them, the element functions the module calls on them, the
// requests the module made to hear of them, and the user's edits of them. Everything the host knows of
// the element kinds lives in this area.
#pragma once

#include "standin/libs/User.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/GuidTable.h"
#include "standin/sim/Guids.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Quantities.h"
#include "host/gs/Array.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct API_DrawingLinkInfo;
namespace GS {
class UniString;
}

namespace sim {

class Host;
class PlanEdit;
struct Database;

// The add-on's data attached to an element: version, platform sign and bytes as module data have
// them, and the add-on's flags word, which the host keeps without reading it.
struct ElementUserData : ModuleDataRecord {
    uint32_t flags = 0;

    ElementUserData() = default;
    ElementUserData(ModuleDataRecord record, uint32_t flagsWord = 0)
        : ModuleDataRecord(std::move(record)), flags(flagsWord)
    {
    }
    friend bool operator==(const ElementUserData&, const ElementUserData&) = default;
};

// A link from one element to another, with the module's flags.
struct ElementLink {
    GS::Guid to;
    uint32_t flags = 0;

    friend bool operator==(const ElementLink&, const ElementLink&) = default;
};

// The trim type with which an element is trimmed by another it is in a trim relation with.
struct ElementTrim {
    GS::Guid by;
    uint32_t type = 0;

    friend bool operator==(const ElementTrim&, const ElementTrim&) = default;
};

// An element of the project: what every kind carries (its header), the bytes of its kind's part of the
// record, and what the host keeps beside the record.
// The fields a walk of many elements reads (the header and the user data) come first, so that they share
// the element's first cache lines.
struct Element {
    int32_t type = 0;  // the host element type number
    uint32_t variation = 0;
    // The header's other fields (API_Elem_Head).
    int16_t floor = 0;
    int16_t layer = 1;
    int16_t renovation = 0;
    bool hasMemo = false;
    uint8_t drawIndex = 0;
    int16_t lockId = 0;
    int16_t lockValue = 0;
    uint64_t modiStamp = 0;
    GS::Guid group;
    GS::Guid hotlink;
    std::optional<ElementUserData> userData;  // the add-on's data attached to the element
    std::string guid;  // the Guid in its text form; the host writes it in capitals
    standin::Coord position;  // where it stands; a move adds the offset
    bool observed = false;  // the module's element observer hears its edits and its deletion
    // The box the element takes up in space ('CABO'), minimum corner first; none for an element without
    // extent in space. A move moves it.
    std::optional<API_Box3D> box;
    GS::Guid database;  // the view database that holds it; null for the floor plan
    // The record after the header (the kind's part of API_Element), without the zero bytes at its end.
    std::vector<uint8_t> record;
    std::vector<ElementLink> links;  // in the order linked
    // The elements in a trim relation with it, in the order the relations were made; each of them lists
    // this one too.
    std::vector<GS::Guid> trims;
    // The trim types with which elements it is in a trim relation with trim it (none: 'TRNO').
    std::vector<ElementTrim> trimTypes;
    // The variable-length parts of its record, by memo field.
    MemoParts memo;
    // The quantities the host answers of it (API_ElementQuantity), without the zero bytes at their end:
    // what a test, a file or its kind gave it; none is all zero.
    std::vector<uint8_t> quantities;
    // What a placed drawing shows ('GDLN'): the view a test or a file links it to; null for none.
    GS::Guid drawingLink;

    // The header as the host hands it out, and the fields a header gives the element (all but the Guid).
    // Given the element's Guid (as the host's index has it), the header takes it without reading the
    // text again.
    API_Elem_Head GetHead() const;
    API_Elem_Head GetHead(const GS::Guid& own) const;
    void SetHead(const API_Elem_Head& head);
    // The whole record: the header, then the kind's part.
    void GetRecord(API_Element& element) const;
    void GetRecord(API_Element& element, const GS::Guid& own) const;
    void SetRecord(const API_Element& element);
    // The quantities as the host's record, and the record as its quantities.
    void GetQuantities(API_ElementQuantity& values) const;
    void SetQuantities(const API_ElementQuantity& values);
    // Gives the element the box between two corners, in whichever order their coordinates come.
    void SetBox(const API_Coord3D& corner, const API_Coord3D& otherCorner);
    // A section element (type 29) standing for the element of that type and Guid.
    static Element SectionElementFor(int32_t type, const GS::Guid& parent);
    // What a section element stands for (from its record): null Guid for any other element.
    GS::Guid GetParentGuid() const;
};

// The index of the library part the element's record names (a symbol label's symbol part); none for
// an element whose record names none. The kinds placed from library parts add theirs here.
std::optional<int32_t> LibraryPartOf(const Element& element);

// The host's neig id of an element type's own neig (0 for a type without one), and back.
uint32_t NeigIdOfType(int32_t type);

// A box as the log and the transcript write it: "(xMin, yMin, zMin) to (xMax, yMax, zMax)".
std::string BoxText(const API_Box3D& box);
// A box of the plane: "(xMin, yMin) to (xMax, yMax)".
std::string BoxText(const API_Box& box);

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

    // The open project's elements in the order made, and those a database holds (null: the floor plan),
    // in the order made. Pointers stay valid until the element is deleted or the project closed.
    std::vector<Element*> GetAll();
    std::vector<Element*> GetIn(const GS::Guid& database);
    size_t GetCount() const { return elements_.size(); }
    // The element of that Guid (text form, either case, with or without braces), or null. Found through
    // an index: no lookup walks the elements.
    Element* Find(const std::string& guid);
    Element* Find(const GS::Guid& guid);
    // The element of the Guid a request names, described in the call's log; null, with nothing logged,
    // when the project has none.
    Element* FindDescribed(const GS::Guid& guid);
    // The element of the Guid a request names, when the request's other records are there too
    // (`recordsThere`); null otherwise, with "no element <Guid>" in the call's log ("no element" for a
    // request that names none).
    Element* FindNamed(const API_Guid* guid, bool recordsThere = true);

    // Puts an element in the open project as a project would have it, without telling the module: a
    // test's or a file's element. A Guid is made when it has none. Null, with nothing added, for a Guid
    // that is none or that an element or database of the project has, or a database the project lacks.
    Element* Add(Element element);

    // The user places a new element (a Guid is made when it has none, and written into the element)
    // in the database the element names: the module's requests for new elements of its type hear it
    // (kNotifyElementNew, the element gets an observer). kErrNoProject when no project is open;
    // kErrBadParameter for a Guid that is none or that the project uses already, or a database the
    // project lacks. Nothing is placed or told then.
    GSErrCode Place(Element& element);
    // The user moves, turns, mirrors or deletes elements in one operation, or writes other characters
    // into a text (RewriteUserText, standin/sim/Texts.h): every element changes, then each handler hears
    // of the elements it watches in one run between kNotifyElementBegin and kNotifyElementEnd: the
    // element observer the edit (kNotifyElementEdit, with the move, turn or mirror as the notified edit;
    // a text's edit has none) or the deletion (kNotifyElementDelete) of each element that has an
    // observer, in the order given. A wall's windows and doors go with it: moved, turned or mirrored
    // untold, or deleted and told (each one watched) after the wall. A window or door given with its wall
    // is moved, turned or mirrored once, and told once, as an element of its own.
    // kErrBadParameter, with nothing changed, for an element the project does not have, a mirror about
    // no line, and writing into anything but one text.
    GSErrCode Edit(const standin::ElementEdit& edit);
    // The user locks or unlocks the element (its header's lock field), in whichever database it is;
    // nobody is told. kErrBadParameter for an element the project does not have.
    GSErrCode SetLocked(const std::string& guid, bool locked);
    // Deletes the elements a database holds, as deleting the database does; nobody is told.
    void DeleteAllIn(const GS::Guid& database);

    // Puts two elements of the project in a trim relation (each lists the other for the trim query) at
    // the end of their lists, or takes them out of it; the host's trimming makes relations this way, and
    // a test may. Deleting an element ends its relations. False, with nothing changed, when either
    // element is missing, they are the same, or (taking out) they are in no relation.
    bool AddTrimRelation(const GS::Guid& one, const GS::Guid& other);
    bool RemoveTrimRelation(const GS::Guid& one, const GS::Guid& other);
    // The trim type with which the element `one` is trimmed by `by`; a type other than 'TRNO' puts the
    // two in a trim relation when they are in none, and 'TRNO' takes the type away (the relation stays).
    // Taking the relation away takes the types of both ways with it. False, with nothing changed, when
    // either element is missing or they are the same.
    bool SetTrimType(const GS::Guid& one, const GS::Guid& by, uint32_t type);
    uint32_t GetTrimType(const GS::Guid& one, const GS::Guid& by);

    // Whether the user may edit the element (filter bit acapi::kFilterEditable): it is not locked and its
    // layer is neither locked nor hidden.
    bool IsEditable(const Element& element) const;

    // "element 00000000-0000-4000-8000-000000000003 (type 15)".
    static std::string Describe(const Element& element);

    // What the module installed to hear of elements.
    acapi::ElementEventHandler GetObserver() const { return observer_; }
    const std::vector<NewElementCatch>& GetNewElementCatches() const { return newElementCatches_; }

    // While a report is set, an element edit with that transformation is being notified:
    // ACAPI_Notify_GetTranParams answers it. Without one (the default), it answers kErrGeneral.
    void SetNotifiedEdit(const std::optional<API_ActTranPars>& report) { notifiedEdit_ = report; }
    const std::optional<API_ActTranPars>& GetNotifiedEdit() const { return notifiedEdit_; }

    // The section "elements" of the project file: [{"type": ..., "variation": ..., "guid": ...,
    // "database": ..., "position": [x, y, z], "observed": ..., the header's fields by name, "record":
    // base64, "links": [{"guid": ..., "flags": ...}], "trims": [guid, ...], "trimTypes": [{"by": guid,
    // "type": "TRIN"}], "box": [x1, y1, z1, x2, y2, z2], "userData": {"version": ..., "platform": ...,
    // "flags": ..., "text" or "base64": ...}, "memo": {by field number, as MemoParts::Save keeps
    // it}, "quantities": base64, "drawingLink": guid}]. An element without "database" is on the floor
    // plan, as every element of files written before views were kept; user data without "flags" have
    // flags 0.
    const char* GetKey() const override { return "elements"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override;

private:
    // One notification for one handler, with the report of the edit it tells of.
    struct Pending {
        acapi::ElementEventHandler handler;
        int32_t notification;
        Element element;
        std::optional<API_ActTranPars> edit;
    };
    // An element in its database's list, with its Guid; no element where one was removed.
    struct InDatabase {
        GS::Guid guid;
        Element* element;
    };
    // The elements of one database in the order made, in one array: the host's element lists walk a
    // database's elements from the first to the last, several times a request, and an array lets that
    // walk read ahead where a list of nodes would wait for each node before it could ask for the next.
    // A removed element leaves a hole, which walks pass by, until the holes make up half of the array.
    struct DatabaseElements {
        std::vector<InDatabase> entries;
        size_t holes = 0;
    };
    // Where an element is kept: in the list of all, and at its position in its database's array.
    struct Slot {
        std::list<Element>::iterator element;
        size_t inDatabase = 0;
    };

    // The requests of each file of the area, one line a request.
    void SetHandlers(Host& host);
    void SetChangeHandlers(Host& host);
    void SetQueryHandlers(Host& host);
    void SetDraftingHandlers(Host& host);

    // The element functions, the notifications the module asks for, links, bounds and the tool commands
    // (Elements.cpp).
    GSErrCode InstallObserver(acapi::ElementEventHandler handler);
    GSErrCode CatchNewElement(const acapi::ToolBoxItem* tool, acapi::ElementEventHandler handler);
    GSErrCode GetTranParams(API_ActTranPars& transformation);
    GSErrCode NeigToElementType(const uint32_t& neigId, int32_t& typeID) const;
    GSErrCode GetElement(API_Element& record);
    GSErrCode GetElementFromAnywhere(const API_Guid& guid, API_Element& record);
    GSErrCode GetHeader(API_Elem_Head& head);
    GSErrCode DeleteElements(API_Elem_Head** heads, const int32_t& count);
    GSErrCode EditElements(API_Neig** neigs, const int32_t& count, const API_EditPars& pars);
    GSErrCode GetUserData(const API_Elem_Head& head, API_ElementUserData& userData);
    GSErrCode SetUserData(const API_Elem_Head& head, const API_ElementUserData& userData);
    GSErrCode DeleteUserData(const API_Elem_Head& head);
    GSErrCode GetTrimElements(const API_Guid& guid, API_Guid**& trims, uint32_t& count);
    GSErrCode AttachObserver(const API_Elem_Head& head);
    GSErrCode DetachObserver(const API_Elem_Head& head);
    GSErrCode Link(const API_Guid& from, const API_Guid& to, const uint32_t* flags);
    GSErrCode GetLinks(const API_Guid& guid, API_Guid**& links, uint32_t& count);
    GSErrCode Unlink(const API_Guid& from, const API_Guid& to);
    GSErrCode GetLinkFlags(const API_Guid& from, const API_Guid& to, uint32_t& flags);
    GSErrCode CalcBounds(const API_Elem_Head& head, API_Box3D& box);
    GSErrCode Group(API_Elem_Head** heads, const int32_t& count);
    GSErrCode Ungroup(API_Elem_Head** heads, const int32_t& count);
    GSErrCode Lock(API_Elem_Head** heads, const int32_t& count);
    GSErrCode Unlock(API_Elem_Head** heads, const int32_t& count);
    // A tool command on the elements the heads name: each is changed as the command does, and told as
    // `done` ("grouped").
    GSErrCode RunToolCommand(uint32_t command, const char* done, API_Elem_Head** heads, int32_t count);
    // The copy a drag or another edit without delete makes of the element, edited; null when it cannot
    // be added.
    Element* AddEditedCopy(const Element& element, const PlanEdit& edit);

    // Making and changing elements, their memos, lists and filters, and trimming (ElementChanges.cpp).
    GSErrCode CreateElement(API_Element& record, const API_ElementMemo* memo);
    GSErrCode ChangeElement(API_Element& record, const API_Element* mask, const API_ElementMemo* memo,
                            const acapi::ElementChangeQuery& query);
    GSErrCode ChangeParameters(const GS::Array<API_Elem_Head>& heads, const API_Element& values,
                               const API_ElementMemo* memo, const API_Element& mask);
    GSErrCode GetMemo(const API_Guid& guid, API_ElementMemo& memo, const uint32_t* mask);
    GSErrCode GetParentElement(API_Element& record, API_ElementMemo* memo, const uint32_t* mask);
    GSErrCode GetElementList(const acapi::ElementListQuery& query, GS::Array<API_Guid>& list);
    GSErrCode FilterElement(const API_Guid& guid, acapi::ElementFilterQuery& query);
    GSErrCode AnswerTrimType(const API_Guid& trimmed, const API_Guid& trimming, uint32_t& type);
    GSErrCode TrimElementsWith(const GS::Array<API_Guid>& guids, const API_Guid& with, const uint32_t& type);
    // Whether the element may take the changed record: unlocked, and placed where the record's header
    // puts it when it moves it to another layer or storey; the reason goes to the call's log.
    GSErrCode CheckChange(const Element& element, const API_Element& changed);

    // The name of an element's library part, redrawing an element, its quantities, the elements
    // connected to it and its parts (ElementQueries.cpp).
    GSErrCode GetLibPartName(const API_Guid* guid, GS::UniString* name);
    GSErrCode RedrawElement(const API_Elem_Head* head);
    GSErrCode GetQuantities(const API_Guid* guid, const API_QuantityPar* params, API_Quantities* quantities,
                            const API_ElementQuantity* mask);
    GSErrCode GetConnectedElements(const API_Guid* guid, const int32_t* connectedType,
                                   GS::Array<API_Guid>* connected);
    GSErrCode DecomposeElement(const API_Guid* guid, API_ElementDecomposerInterface* decomposer);

    // The vertices of an element ('NTOC') and the link of a placed drawing ('GDLN') (DraftingElements.cpp).
    GSErrCode NeigToCoord(const API_Neig* neig, API_Coord* coord, API_Coord3D* coord3D);
    GSErrCode GetDrawingLink(const API_Guid* guid, API_DrawingLinkInfo* link);

    // Why the host would refuse an element of that header in the database: kErrBadParameter for a layer
    // the project lacks, or a floor plan element on a storey it lacks; kErrNotEditable for a locked
    // layer. `why` tells it.
    GSErrCode CheckPlace(const API_Elem_Head& head, const Database& database, std::string& why) const;
    // Why the host would refuse to change the element: kErrNotEditable when it is locked or on a locked
    // layer.
    GSErrCode CheckChangeable(const Element& element, std::string& why) const;
    // The record the host hands out, with the element's own Guid: a section element tells what it stands
    // for as that element is now.
    void FillRecord(const Element& element, const GS::Guid& own, API_Element& record);
    // Inserts an element whose Guid and database were checked.
    Element* Insert(Element element, const GS::Guid& guid);
    // Removes the element, its place in selections and the links to it.
    void Remove(const GS::Guid& guid);
    // The Guid to give a new element: the given one checked (null when it cannot be used), or a new one.
    std::optional<GS::Guid> GuidFor(const std::string& given, std::string& problem);
    // Edits the element as the host's edit does (a wall's windows and doors go with it, except those
    // among `editedToo`, which the same operation edits on their own: each moves once) and tells it in
    // the notices; nobody hears of it yet.
    void EditElement(Element& element, const PlanEdit& edit, const std::vector<Element*>& editedToo = {});
    // Deletes the element, and a wall's windows and doors with it, telling each in the notices (the
    // element's own after `verb`); the observer's notifications of those it watches join `pending`.
    // Pointers to the deleted elements are no longer valid afterwards.
    void DeleteElement(Element& element, const std::string& verb, std::vector<Pending>& pending);
    // Hands the notifications to their handlers, each handler's in one run between begin and end. A
    // handler is never called from inside another: what arises while one runs is told in a new run
    // once the outermost has returned.
    void Deliver(std::vector<Pending> pending);
    // The observer's notification of an element the module edited, changed, trimmed or deleted.
    void NotifyObserver(std::vector<Pending>& pending, int32_t notification, const Element& element,
                        const std::optional<API_ActTranPars>& edit = std::nullopt);

    Host& host_;
    std::list<Element> elements_;
    GuidTable<Slot> index_;
    std::unordered_map<GS::Guid, DatabaseElements, GuidHash> byDatabase_;
    std::unordered_map<GS::Guid, std::vector<GS::Guid>, GuidHash> linkedFrom_;  // the elements that link to one
    acapi::ElementEventHandler observer_ = nullptr;
    std::vector<NewElementCatch> newElementCatches_;
    std::optional<API_ActTranPars> notifiedEdit_;
    // The element of the notification being handled (as it was when the notification arose); null
    // outside one.
    const Element* notifiedElement_ = nullptr;
    // The elements deleted in the run being told, as they were: their links are answered until the run
    // ends.
    std::vector<const Element*> goneInRun_;
    int32_t delivering_ = 0;  // runs under way, outermost first
    std::vector<Pending> waiting_;  // what arose while a run was under way
};

}  // namespace sim
