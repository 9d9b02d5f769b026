// A list of annotation records, held by value: what the tools gather from the project, send to the
// specification program and receive back, and what the palette and the review report show. Written as
// the element "annotations" holding one "annotation" per record.
#pragma once

#include "product/Annotation.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLArray.h"
#include "host/gs/UniString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace morvaine {
class Drawing;
class Element;
class ProgressMonitor;
class ProgressWindow;
class Project;
}  // namespace morvaine

namespace zexlink {

// The list grows by moving its records: a record that could only be copied would have every text and
// element gathered so far copied again at each growth of a large project's list.
static_assert(std::is_nothrow_move_constructible_v<Annotation>);

// How a gathering over every view of the project ended: it read every view; the person pressed Cancel
// in its window; or the host refused a list of the project's views, so that their annotations are
// unknown. Only a whole gathering may be acted on.
enum class GatheringEnd : uint8_t { kWhole, kCancelled, kViewsUnread };

struct ProjectGathering {
    uint32_t added = 0;  // the records added to the list
    GatheringEnd end = GatheringEnd::kWhole;
};

// Whether the gathering read every view. A command that must stop otherwise tells the person when a view
// list could not be read ("Notification"); a Cancel is the person's own, and nothing is said.
bool GatheredEveryView(const ProjectGathering& gathering);

class AnnotationList : public std::vector<Annotation>, public morvaine::XMLArray {
public:
    static constexpr const char* kTagName = "annotations";

    AnnotationList();
    AnnotationList(const AnnotationList& other);
    AnnotationList& operator=(const AnnotationList& other);
    ~AnnotationList() override;

    // ---- The XML form ----
    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override;
    // Record index (std::out_of_range past the end); nothing in the attribute pass.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    // For "annotation", a new default record at the end; nothing for any other name.
    std::unique_ptr<morvaine::Shipping> NewItem(const morvaine::String& name, const morvaine::String& prefix) override;
    // Empties the list; hasDifferences stays.
    void SetDefault() override;

    // The first record of the clause (equal hiddenNumber, letter case counting), or the end.
    iterator FindByHiddenNumber(const morvaine::String& hiddenNumber);
    const_iterator FindByHiddenNumber(const morvaine::String& hiddenNumber) const;
    // Checks the record of each clause of the list (the first of its hiddenNumber) against the clause;
    // records no clause names keep their states. True, with hasDifferences cleared, when no record
    // differs; false, with hasDifferences set, otherwise.
    bool MergeRetrieved(const AnnotationList& clauses);
    // Keeps, in order, the records whose clause text or shown text holds the text, letter case aside
    // (an empty text keeps them all); answers how many are left. The text is searched whole, in the
    // records' whole texts where they kept them, so that a character the system code page lacks is no
    // '?' that any other such character matches.
    uint32_t FilterByText(const GS::UniString& text);
    // Keeps each record's Ignored elements and the records that have any; answers how many are left.
    uint32_t KeepIgnored();
    // Keeps the records that have a title; answers how many are left.
    uint32_t KeepTitled();

    // ---- Gathering the records that the project's labels and texts carry ----
    // Gathering only reads: an element whose record cannot be read is passed by with its user data as
    // they are, and no element is written back. The records keep the order in which their clauses were
    // first met, one record per clause.

    // Adds the element's record: under the record of its clause when the list has one (which then shows
    // the element's edited text while its own is unedited), else as a new record at the end. The
    // element is linked under its view, on the floor plan under its storey, starting Ignored when its
    // record is marked so and Deleted otherwise. False, with the list and the element unchanged, when
    // the element carries no readable record.
    bool AddElement(morvaine::Element& element);
    // Adds the records of the drawing's labels, then its texts, that carry user data (only the selected
    // ones when asked), stepping the monitor (none: null) once per element tried. Answers the number of
    // records added to the list.
    uint32_t GatherFromDatabase(morvaine::Drawing& drawing, bool selectedOnly, morvaine::ProgressMonitor* monitor);
    // The records of the drawing's selected labels and texts.
    uint32_t GatherSelected(morvaine::Drawing& drawing);
    // The records of every view of the project: the floor plan, then the details, elevations, interior
    // elevations, layouts, sections, worksheets and 3D documents, each list from its last view to its
    // first. With a window, a first phase counts each view's labels and texts and a second reads only
    // the views that have some; the window is asked whether the person pressed Cancel before each view
    // and every few hundred elements, and a Cancel ends the gathering there. Answers the number of
    // records added and how the gathering ended: 0 added, with the list unchanged, when no project is
    // open, or when the host refuses a list of views (nothing is read then).
    ProjectGathering GatherProject(morvaine::ProgressWindow* window);
    // The number of the drawing's labels and texts; the drawing joins the list when it has any. Steps
    // the monitor once.
    static uint32_t CountInDatabase(morvaine::Drawing& drawing, std::vector<morvaine::Drawing*>& databases,
                                    morvaine::ProgressMonitor& monitor);
    // Counts the labels and texts of every view in the order GatherProject reads them, listing the views
    // that have any, in a phase of the window with one step per view, and asking the window before each
    // view whether the person pressed Cancel (the count stops there). Answers the total.
    static uint32_t FindAnnotatedDatabases(morvaine::Project& project, std::vector<morvaine::Drawing*>& databases,
                                           morvaine::ProgressWindow& window);

    // A merge found a record that differs from the specification.
    bool hasDifferences = false;

private:
    // How far a lookup in the index trusts it.
    enum class IndexTrust {
        // The list may have been changed otherwise than by appending since the index was made: an entry
        // is taken only when its record still has the hiddenNumber.
        kCheckRecords,
        // The index was just made: an entry of the hash that names a record of another hiddenNumber is
        // passed by (two hiddenNumbers that share their hash).
        kFresh,
        // A gathering walk, which changes the list only by appending its own records: an entry that holds
        // its hiddenNumber itself is taken without reading the record.
        kWalk,
    };
    // The record of the clause, found through the index (made again when it no longer fits the list);
    // null when the list has none.
    Annotation* FindIndexed(const morvaine::String& hiddenNumber, IndexTrust trust);
    // Makes the index of the records as the list holds them now.
    void RebuildIndex();
    // AddElement with an index that fits the list, reading the element's record into the scratch record
    // (whose texts keep their storage from one element to the next); `walking` within a gathering walk.
    bool AddIndexed(morvaine::Element& element, Annotation& scratch, bool walking);
    // Adds the records of the drawing's labels and texts to `added` as GatherFromDatabase does, with an
    // index that fits the list. With a window, asks it every kElementsBetweenCancelQueries elements whether the person
    // pressed Cancel; false when they did, the walk ending there.
    bool GatherIndexed(morvaine::Drawing& drawing, bool selectedOnly, morvaine::ProgressMonitor* monitor,
                       morvaine::ProgressWindow* window, uint32_t& added);
    // How many elements a walk reads between two questions to the window: a large view takes a while, and
    // asking the host at every element would cost as much as reading it.
    static constexpr uint32_t kElementsBetweenCancelQueries = 256;

    // The longest hiddenNumber an entry of the index holds itself.
    static constexpr size_t kHeldKeyLength = 19;
    // One entry of the index: the hash of a clause's hiddenNumber, the position of its first record plus
    // one (0: an empty entry) and the hiddenNumber itself when it is short enough (as clause numbers are),
    // so that a walk finds its record without reading the record: in a large project the walk meets a
    // clause again view after view, long after its record was last at hand.
    struct IndexEntry {
        uint64_t hash = 0;
        uint32_t position = 0;
        uint8_t keyLength = 0;  // past kHeldKeyLength: the key is the record's alone
        char key[kHeldKeyLength] = {};
    };
    // The entry of the record whose hiddenNumber is the key, else the empty entry where it would go.
    // Null, unless the index is trusted, when an entry of the key names a position past the end or a
    // record of another hiddenNumber: the list was changed otherwise than by appending since the index
    // was made. The index has at least one empty entry.
    IndexEntry* Probe(uint64_t hash, std::string_view key, IndexTrust trust);
    // Takes the record at the position into the index, unless a record of its clause is in it already.
    void IndexRecord(size_t position);
    // Makes room for one more entry, keeping at most half of them used.
    void ReserveEntry();

    // The position of each clause's first record by its hiddenNumber, covering the first indexed_
    // records: one array searched from the hash's place on, so that a lookup reads one entry, or a few
    // side by side, where a table of nodes would follow pointers over the heap. Records appended since
    // are taken in at the next lookup, and an entry that no longer names its record has the index made
    // again. AddElement, GatherFromDatabase and GatherProject start from a fresh index, so that other
    // changes made to the list in between cannot mislead them.
    std::vector<IndexEntry> entries_;  // a power of two in number, or none
    size_t used_ = 0;
    size_t indexed_ = 0;
};

}  // namespace zexlink
