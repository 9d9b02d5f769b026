// A view database of the host (the floor plan, the 3D window, a section, a layout ...): the framework's
// one way to the elements of that database. It makes the element wrappers of its elements, finds and
// walks them by filters, creates and changes elements with their memos, reads and changes the host's
// selection, deletes, draws, groups, locks, edits, trims and links elements, reads their records and
// user data, watches them, zooms and scales its window and reads its names.
//
// An operation on elements first makes the drawing's database the host's current one through the
// project and does nothing more when the host refuses. A Drawing belongs to the project and lives until
// the project's next reset (the floor plan and the 3D window until the module ends): no pointer to one
// is kept from one event to the next.
#pragma once

#include "framework/project/Database.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Forward.h"
#include "framework/project/IteratorBase.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostRead.h"
#include "framework/geometry/Forward.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "host/acapi/Database.h"
#include "host/acapi/ElementHead.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>
#include <span>

union API_Element;

namespace morvaine {

class Transformation;
template <typename T>
class Vector;

// Elements a tool command acts on: any object that can give copies of its links and take the headers
// the host leaves after a successful command.
class ElementSet {
public:
    virtual ~ElementSet();
    // A new list of copies of the set's links; null when it has none to give.
    virtual std::unique_ptr<ElementVuveList> CopyLinks() const = 0;
    // After a successful command: the host's headers of the elements, in the order of CopyLinks. The
    // handle stays the caller's.
    virtual void TakeHeads(API_Elem_Head** heads, int32_t count) = 0;
};

class Drawing : public Database {
public:
    // Which elements a walk of a drawing takes.
    class Filter {
    public:
        Filter(uint32_t hostFlags, element_id id, bool selectedOnly, bool flag, bool userDataOnly);
        Filter(element_id id, bool selectedOnly, bool flag, bool userDataOnly);
        // Any element; the unnamed flag clear.
        Filter(bool selectedOnly, bool userDataOnly);
        Filter(const Filter& other) = default;
        Filter& operator=(const Filter& other) = default;
        virtual ~Filter();

        // A heap copy of every field; the caller owns it.
        virtual Filter* Clone() const;
        // Whether the element, made from a link that passed the filter's other tests, is taken: every
        // element in the base; kinds of filter test the element itself.
        virtual bool Accept(Element& element);

        uint32_t GetHostFlags() const { return hostFlags_; }
        // The kind the elements must have; the null id takes every kind.
        element_id GetElementID() const { return id_; }
        bool GetFlag() const { return flag_; }
        bool IsSelectedOnly() const { return selectedOnly_; }
        bool IsUserDataOnly() const { return userDataOnly_; }
        // In a section or elevation view, elements are judged by the model element a section element
        // stands for.
        bool FollowsCutPlane() const { return followCutPlane_; }

    private:
        uint32_t value_ = 0;
        uint32_t hostFlags_ = 0;
        element_id id_;
        bool flag_ = true;
        bool selectedOnly_ = false;
        bool userDataOnly_ = false;
        bool followCutPlane_ = true;
    };

    // Walks over the elements of a drawing that pass a filter, each made when it is reached (see
    // IteratorBase.h); the default one of each kind is the end of every walk.
    using iterator = morvaine::iterator<Drawing, Element, ElementVuve, Filter, ElementVuveList>;
    using reverse_iterator = morvaine::reverse_iterator<Drawing, Element, ElementVuve, Filter, ElementVuveList>;
    using const_iterator = morvaine::const_iterator<Drawing, Element, ElementVuve, Filter, ElementVuveList>;

    // The drawing of the project's database with that Guid (null for the floor plan and the 3D window).
    Drawing(Project* project, const Guid& databaseGuid);
    ~Drawing() override;

    // Drops the cached selection.
    void ClearCache() override;
    String GetTypeName() const override = 0;

    // ---- Elements as wrappers ----
    // The element of the link, owned by the caller: the host's record of it from wherever it is, with
    // the neig data of the selection when the selection holds it; otherwise CreateElement of the link.
    // Null when it cannot be made.
    virtual std::unique_ptr<Element> GetElement(const ElementVuve& link);
    // An element of the selection: with the null id the one the host listed first, otherwise the last
    // of the sorted selection of that kind (variations matching when both are set). Null when there is
    // none.
    virtual std::unique_ptr<Element> GetSelectedElement(element_id id);
    // The number of elements that pass the filter, by the links collected (the user-data test is made
    // when an element is made, so it does not count here); 0 when the database cannot be made current.
    virtual uint32_t CountElements(const Filter& filter);
    // A new host memo of the element's parts that the mask names (0: every part); null when the host
    // refuses.
    virtual ElementMemoPtr GetMemo(const ElementVuve& link, uint32_t mask);
    // Reads the host memo of the element's parts that the mask names (0: every part) into `memo`: kRead
    // with the memo; kNone, without asking the host, for an element not in it yet (no Guid); kRefused,
    // with `memo` null, when the host refuses or this database cannot be made current.
    HostRead ReadMemo(const ElementVuve& link, uint32_t mask, ElementMemoPtr& memo);
    // Writes the element to the host: a new element (with its memo) when asked to create, when it has
    // no Guid yet, or when its link names another database (a copy in this one); otherwise a change of
    // its record, with its memo only when asked for. Afterwards the element holds the host's header and
    // its link names the element made or changed in this database. False, with nothing sent, when the
    // element's header promises a memo it cannot make.
    virtual bool StoreElement(Element& element, bool create, bool withMemo);
    // Changes the element's record and memo parts to those of the source (the element itself when
    // null), the fields the mask element's record marks (the record itself when null); then applies its
    // pending edits.
    virtual bool StoreParameters(Element& element, Element* source = nullptr, Element* mask = nullptr);
    // Puts the element on the layer, the storey and into the group given (null: unchanged), in the
    // element and in the host, which changes exactly those fields. False for an element of another
    // database.
    virtual bool ChangeAttributes(Element& element, const Layer* layer, const Storey* storey, const Guid* group);
    // Applies the element's pending edits, newest first, each taken from it as it goes; false at the
    // first the host refuses (the older ones stay pending).
    virtual bool EditElements(Element& element);
    // Edits the element with the transformation; the element follows the host's link of it.
    virtual bool EditElement(Element& element, const Transformation& transformation);
    // Trims the target with each element in a trim relation with the element, by the trim type the
    // host keeps between the element and that one (those with none are passed by). False at the first
    // host refusal.
    virtual bool TrimElements(Element& element, const ElementVuve& target);
    // The element after the link in a walk made for one element: none in any kind of database.
    virtual std::unique_ptr<Element> GetNextElement(const ElementVuve& link, bool writeBack, Filter& filter);
    // The element of the link when it passes the filter (none: any element), owned by the caller: in a
    // section view with the filter's follow flag, the model element a section element stands for. Null
    // when it does not pass or cannot be made. With a filter of elements that carry user data, the
    // element keeps the user data read for the test for its first GetUserData.
    virtual std::unique_ptr<Element> CreateElement(const ElementVuve& link, Filter* filter);

    // The wrapper of the host record through the element creator registry, the link taking the record's
    // variation; with a memo store, the element's memo parts are read from it at once. Null when no
    // creator takes the record.
    static std::unique_ptr<Element> CreateElementObject(const API_Element& record, const ElementVuve& link,
                                                        std::unique_ptr<MemoStore>* memoStore = nullptr);
    // Appends to the list (when given) the links of the elements that pass the filter's kind, host flags
    // and selection, and answers how many there are. In a cut-plane view with the follow flag and a
    // list, the list's section elements are judged by the model elements they stand for, and those that
    // fail are removed from it (links that were in the list before included). The host's refusals give
    // 0 and leave the list as it was.
    uint32_t CollectElements(const Filter& filter, ElementVuveList* list);
    // Places the iterator on the first element that passes the filter (the reverse iterator on the
    // last), over the links collected now; the iterator keeps its observer, and writes each element back
    // as it steps past it when writeBack is set.
    void GetElements(iterator& elements, bool writeBack, const Filter& filter);
    void GetElementsReverse(reverse_iterator& elements, bool writeBack, const Filter& filter);
    // Marks each link of the list whose model element the view shows through a section element as seen
    // there through that section element, so that selecting it selects what the view shows.
    static void MarkSectionLinks(ElementVuveList& links, Drawing& view);

    // ---- The selection ----
    // The host's selection in this database as it was first read during the current event, sorted;
    // null when nothing is selected. The drawing keeps it, and a selected-only walk may be going over
    // this very list: it changes only by a new selection taking its place.
    virtual ElementVuveList* GetSelection();
    // The links become the selection; no links clear it.
    virtual bool SelectElements(const ElementVuveList& links);
    // The links replace the host's selection.
    virtual bool Select(ElementVuveList& links);
    // Nothing to do in any kind of database.
    virtual void Update();
    // Deselects everything in this database.
    virtual bool ClearSelection();
    // Adds the links (a copy of them, or the list itself) to the host's selection.
    virtual bool AddToSelection(const ElementVuveList& links);
    virtual bool AddToSelection(ElementVuveList& links);
    virtual bool AddVuveToSelection(const ElementVuve& link);
    // Removes the links (a copy of them, or the list itself) from the host's selection.
    virtual bool RemoveFromSelection(const ElementVuveList& links);
    virtual bool RemoveFromSelection(ElementVuveList& links);
    virtual bool RemoveVuveFromSelection(const ElementVuve& link);

    // ---- Elements ----
    // Reads the element's record (its Guid and kind) without changing the current database; the link
    // becomes the one the record's header gives in this drawing, and the header is copied out when
    // asked for.
    virtual bool ReadElement(ElementVuve& link, API_Elem_Head* header = nullptr);
    // Edits the element of the link with the transformation; the link follows the host's neig of it.
    virtual bool EditElement(ElementVuve& link, const Transformation& transformation);
    virtual bool DeleteElement(const ElementVuve& link);
    // The host's tool commands on a set or a list of elements. An empty set or list still goes to the
    // host, with no elements.
    virtual bool Group(ElementSet& set);
    virtual bool Ungroup(ElementSet& set);
    virtual bool Lock(const ElementVuveList& links);
    virtual bool Lock(ElementSet& set);
    virtual bool Unlock(const ElementVuveList& links);
    virtual bool Unlock(ElementSet& set);
    // Answers false in every kind of database.
    virtual bool Query33();
    // Draws the elements at once; true when each was drawn (and for no elements).
    virtual bool DrawElements(const ElementVuveList& links);

    // ---- The database ----
    // The key of this database: its type and Guid, storey index 0.
    virtual DatabaseKey GetDatabaseKey();
    // The host's name and reference id of the database; empty when the host does not know it.
    virtual String GetName();
    virtual String GetReferenceID();
    // The host's database type of the kind.
    virtual uint32_t GetDatabaseType() const = 0;
    // The kind's item type in the host's navigator.
    virtual int32_t GetNavigatorItemType() const = 0;
    virtual const Guid& GetDatabaseGuid() const { return databaseGuid_; }
    // The host's error code of the last element operation that records one.
    virtual GSErrCode GetLastError() const { return lastError_; }
    virtual Library* GetLibrary();
    virtual Specification* GetSpecification();
    // The drawing an element operation makes current: this one (the 3D window shows the plan's).
    virtual Drawing* GetElementDatabase();
    // Writes the reference id (at most 127 characters); the host's answer.
    virtual GSErrCode SetReferenceID(const String& reference);

    // ---- The window: zoom and scale. Each answers the host's code ----
    virtual GSErrCode ZoomTo(const Cube& box);
    virtual GSErrCode HostCommandDOOM();
    // Shows everything the database holds.
    virtual GSErrCode Zoom();
    virtual GSErrCode SetScale(double scale, bool keepPaperSize);
    // What the window shows, or with extent the box of what the database holds; null on failure.
    virtual std::unique_ptr<Cube> GetZoomBox(bool extent);
    // The drawing scale's denominator; 0 when the host does not give it.
    virtual double GetScale();
    // The model length of one pixel of the window; 0 when the host cannot map pixels.
    virtual double GetPaperScale();
    virtual GSErrCode HostCommandDRDB();
    virtual GSErrCode Rebuild(bool regenerate);
    virtual GSErrCode RebuildDatabase();

    // Reads the host's selection into the cache when it has not been read since the cache was last
    // dropped (an empty selection is remembered as well); true when something is selected.
    virtual bool LoadSelection();
    // A link of this view made to name the section element that shows it; false in most kinds.
    virtual bool RetargetVuve(ElementVuve& link);
    // A copy of the link; when the filter names a kind, the copy takes it.
    virtual ElementVuve CopyVuveWithType(const ElementVuve& link, const Filter& filter);
    // Stores the code as the last error and answers it.
    virtual GSErrCode SetLastError(GSErrCode code);

    // The host's title of the database ("reference name"); empty when the host does not know it.
    String GetTitle();
    // Resolves a link to what it names. A link without a database is taken as one of `drawing`. A
    // section element (type 29) is read in `drawing`: with redirect the link becomes the model element it
    // stands for (home on the floor plan, seen in `drawing` through the section element, whose Guid it
    // keeps as its owner); without, the link keeps naming the section element and takes the model
    // element's kind and Guid as its owner. False when a database cannot be made current or the
    // section element cannot be read.
    bool ResolveVuve(bool redirect, Drawing* drawing, ElementVuve& link);
    // The element of the Guid as this database's element database finds it, each out when asked for:
    // the link its header gives in this drawing (the empty link when the header cannot be read), its
    // layer (index 0 then), and in the floor plan and the 3D window its storey on the floor plan (null
    // elsewhere, and when the plan has no storey of the header's index; the plan keeps it). False when
    // the header was not read; nothing is written when the database cannot be made current.
    bool GetElementInfo(const Guid& guid, ElementVuve* link, Layer* layer = nullptr, Storey** storey = nullptr);
    // Appends to the list a link for each Guid that names an element, in order, as ElementVuve makes it
    // from the Guid and this drawing (its kind and storey from the element's header); answers how many.
    uint32_t AppendLinks(std::span<const API_Guid> guids, ElementVuveList& links);
    // Appends a link of this drawing for every element the element links to, in the host's order;
    // answers how many (0 on failure).
    uint32_t GetLinkedElements(const ElementVuve& link, Vector<ElementVuve>& linked);
    // The element carries user data.
    bool HasUserData(const ElementVuve& link);
    // Deletes the elements in one host call (an empty list makes the call with none).
    bool DeleteElements(const ElementVuveList& links);
    // Deletes the elements of the set; false only when the database cannot be made current.
    bool DeleteElementSet(ElementSet& set);
    // Links the element to each element of the list; true when every link was made.
    bool VuveElements(const ElementVuve& from, const ElementVuveList& to);
    // Starts or stops watching the element's edits and deletion.
    bool SetObserved(const ElementVuve& link, bool observed);

    // Writes a name or a reference id into a text field of the host's database information: at most 127
    // characters, the rest of the field cleared.
    static void WriteDatabaseText(const String& text, GS::UniChar (&field)[acapi::kDatabaseTextLength]);

    Project* GetProject() const { return project_; }
    // Marked as a marquee when the host's selection was last read.
    bool IsMarqueeSelection() const { return marquee_; }
    // The first link of the host's selection when it was last read, in the host's order.
    const ElementVuve& GetFirstSelected() const { return firstSelected_; }

protected:
    // Makes this database, or the one element operations work in, the host's current one.
    bool MakeCurrent();
    bool MakeElementDatabaseCurrent();
    // Fills the record with the host's information of this database ('GDBI'); the host's answer.
    GSErrCode ReadDatabaseInfo(API_DatabaseInfo& info);
    // A UTF-16 text field of a host record as text; a field without a terminator is taken whole.
    static String TextOf(const GS::UniChar (&field)[acapi::kDatabaseTextLength]);

private:
    // Section elements stand for the model elements of a cut-plane view.
    bool IsCutPlaneView() const;
    // The element's header, in the database that is current; the host's error is the last error.
    bool ReadHeader(const API_Guid& guid, API_Elem_Head& head);
    // The floor plan's storey of the header's floor index, for the floor plan and the 3D window; null
    // for other drawings and for an index the plan has no storey of.
    Storey* GetHomeStorey(const API_Elem_Head& head);
    // CreateElementObject without a memo store, on a link of the caller's own, which takes the record's
    // variation.
    static std::unique_ptr<Element> MakeElementObject(const API_Element& record, ElementVuve& link);
    // ResolveVuve in this drawing, once its element database has been made current.
    bool ResolveInElementDatabase(bool redirect, ElementVuve& link);
    // The selection's entry for the element of the link (the first not ordered before it, when it names
    // the same Guid), found by binary search in the sorted selection; null when there is none or no
    // selection was read.
    const ElementVuve* FindSelected(const ElementVuve& link);
    // The selection becomes the list (none: to be read from the host when next asked for).
    void KeepSelection(std::unique_ptr<ElementVuveList> selection);
    // The links a walk with the filter goes over, as CollectElements gives them.
    std::shared_ptr<ElementVuveList> CollectForWalk(const Filter& filter);
    // Adds the links to the host's selection in this database and drops the cached selection.
    bool AddLinks(ElementVuveList& links, bool resolveSection);
    // Selects or deselects the links in the host's current database.
    GSErrCode SelectInHost(const ElementVuveList& links, bool add, bool resolveSection);
    // A tool command on the links; with a set, the set takes the headers afterwards.
    bool RunTool(const ElementVuveList& links, uint32_t command, ElementSet* set);
    bool RunTool(ElementSet& set, uint32_t command);
    // 'ZOOM' with or without a box.
    GSErrCode AskZoom(const API_Box* box);

    Project* project_;
    Guid databaseGuid_;
    ElementVuve firstSelected_;
    std::shared_ptr<ElementVuveList> selection_;
    struct SelectionIndex;
    std::unique_ptr<SelectionIndex> selectionIndex_;  // made on first use; goes with the selection
    bool selectionRead_ = false;  // the host's selection was read since the cache was last dropped
    GSErrCode lastError_ = 0;
    bool marquee_ = false;
};

// What the element iterators need of a drawing: the link's database, the element of a link, and the
// element written back through the database its link names.
template <>
struct IterationTraits<Drawing> {
    static Drawing* GetContainer(const ElementVuve& link);
    static Element* MakeItem(Drawing& drawing, const ElementVuve& link, Drawing::Filter& filter);
    static Element* GetNext(Drawing& drawing, const ElementVuve& link, bool forward, Drawing::Filter& filter);
    static bool Store(Drawing& drawing, Element& element);
    static ElementVuve GetLink(const Element& element);
};

}  // namespace morvaine
