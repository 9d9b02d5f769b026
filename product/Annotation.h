// The annotation record: one clause of the written specification as the project shows it. Every text
// and label that displays the clause carries its own copy of the record as XML in its user data; in
// memory a record also collects those elements, grouped by the view that holds them, with the state
// each of them is in.
#pragma once

#include "framework/project/Forward.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLKeptText.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zexlink {

// Where one element stands against the specification. The values are those the palette shows through
// its string list (value + 1).
enum class AnnotationStatus : uint32_t {
    // The element's record could not be read during the last comparison.
    kUnknown = 0,
    // The element shows the clause as the specification has it now.
    kCurrent = 1,
    // The clause or the text shown differ from the specification.
    kChanged = 2,
    // The specification did not return the clause; every gathered element starts so.
    kDeleted = 3,
    // The element's record is marked to ignore differences.
    kIgnored = 4,
};

// One element that carries a record, and its state.
struct LinkedElement {
    morvaine::ElementVuve vuve;
    AnnotationStatus status = AnnotationStatus::kDeleted;
};

class Annotation : public morvaine::XMLAssembly {
public:
    // The elements of a clause by the view that holds them; the floor plan's per storey. Within one view
    // the elements keep the order in which they were added.
    using VuveMap = std::map<morvaine::DatabaseKey, std::vector<LinkedElement>>;

    // The flags word of the user data that holds a record.
    static constexpr uint32_t kUserDataFlags = 0x0100000C;
    static constexpr const char* kTagName = "annotation";

    // Whether "isAccepted" is written. Off unless a tool turns it on for the writes that mark elements
    // as ignored, so that every other write drops the mark. Reading always takes the element.
    static inline bool writeAccepted = false;

    // Every text empty, both flags false, no elements.
    Annotation();
    Annotation(const Annotation& other);
    // A list that grows moves its records instead of copying every text and element of each.
    Annotation(Annotation&& other) noexcept = default;
    Annotation& operator=(const Annotation& other);
    ~Annotation() override;

    // The number of views that hold elements of the record.
    virtual uint32_t GetGroupCount() const;

    // ---- The XML form: the element "annotation" with ten child elements and no attributes ----
    const char* GetTagName() const override { return kTagName; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override;
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // Forgets the elements, empties the eight texts and clears the flags.
    void SetDefault() override;
    // Trims spaces, tabs and line ends from both ends of the eight texts, then answers whether the
    // record has a number. The reader asks it of every record it has filled, so a record read is a
    // record trimmed.
    bool IsValid() const override;

    // Ordered by section, then code, then revision.
    bool operator<(const Annotation& other) const;
    bool operator>(const Annotation& other) const;

    // The clause has a title.
    bool HasTitle() const { return !zexTitle.IsEmpty(); }

    // What the record keeps whole of one of its eight texts (member is that text of this record): the
    // text in UTF-8 while the system code page cannot hold it and the member is what it was read as;
    // null otherwise, when the member itself is the whole text.
    const std::string* GetWholeText(const morvaine::String& member) const;
    // Takes another element's text of the same clause, with what it keeps whole, when it differs from
    // the text this record shows and this record still shows its clause text unedited: a list shows an
    // edited text as soon as one element of the clause carries one. The texts are compared whole.
    void TakeEditedText(const Annotation& element);

    // Reads the record stored on the element. False, leaving the record as it was, when the element
    // has no user data; otherwise whether the data read as a record. A text or a label then gives its
    // current text as modelDisplayTitle, whatever the data held; a text that is what the system code
    // page makes of the shown or the clause text the record keeps whole is that whole text.
    bool ReadFrom(morvaine::Element& element);
    // Stores the record as the element's user data (writing "isAccepted" as writeAccepted says at this
    // moment), observing the element afterwards when asked to. True when the host took the data.
    bool StoreOn(morvaine::Element& element, bool observe) const;
    // The record as the bytes of an element's user data; null when it cannot be written.
    std::unique_ptr<morvaine::MemoryBlock> WriteBlock() const;

    // ---- The elements ----
    const VuveMap& GetLinks() const { return links_; }
    VuveMap& GetLinks() { return links_; }
    // Appends the element under its home view; with a storey, under that storey of the floor plan.
    void AddVuve(const LinkedElement& entry, const morvaine::Storey* storey = nullptr);
    // The state of the whole record. Without elements it is Ignored when the record is marked so,
    // otherwise Current. With elements it is Current when every element is, Ignored when every element
    // that is not Current is Ignored, and otherwise the last Unknown, Changed or Deleted met in map
    // order: an ignored element never hides one that differs, whichever view comes first.
    AnnotationStatus GetStatus() const;
    // The status is neither Current nor Ignored.
    bool IsDifferent() const;
    // Keeps only the Ignored elements (in their order) and the views that still have one; answers
    // whether any view is left.
    bool KeepIgnoredLinks();
    // Compares every element that is not Ignored with the clause as the specification has it now,
    // letter case aside and whole wherever either side kept a text whole, so that a revision in a
    // character the system code page cannot hold still shows: an element whose record or text differs
    // becomes Changed, one that agrees
    // Current, one marked in its own record Ignored, one whose record cannot be read Unknown; an element
    // or view that is gone keeps its state. When the record then differs, it takes the clause's texts
    // and identity (not its mark), so that an update can write them. Answers whether the record is
    // Current or Ignored.
    bool CheckAgainst(const Annotation& clause);
    // Rewrites, without the ignore mark, the record of every Ignored element whose stored record still
    // carries it. Answers the number of elements rewritten; refused receives the number of records the
    // host would not store. An element that is gone or whose record cannot be read counts in neither.
    uint32_t RestoreIgnoredLinks(uint32_t& refused);

    // ---- The clause ----
    morvaine::String section;
    morvaine::String revision;
    morvaine::String zexTitle;
    // The clause text as the specification delivered it: the text placed in the drawing.
    morvaine::String originalDisplayTitle;
    // The text the model shows: the element's own text whenever the record is read from a text or a
    // label.
    morvaine::String modelDisplayTitle;
    morvaine::String code;
    morvaine::String number;
    // The clause's identity: two records are the same clause exactly when these are equal.
    morvaine::String hiddenNumber;
    // Set by the specification program and carried through unchanged.
    bool hasBeenReassigned = false;
    // The user chose to ignore the differences of this element's annotation.
    bool isAccepted = false;
    // Characters of the title or the text that the system code page cannot hold became '?' when the
    // record was read, so that the text placed from it is not the clause's whole text. Never written.
    bool charactersReplaced = false;

private:
    void TrimTexts();
    // What is kept of the member, one of the eight texts of this record.
    const morvaine::KeptText& KeptFor(const morvaine::String& member) const;

    VuveMap links_;
    // The eight texts, in the order they are written, as the record's XML held them when the system code
    // page could not hold them whole: a text left unchanged is written back so.
    std::array<morvaine::KeptText, 8> keptTexts_;
};

// Sets Annotation::writeAccepted for the life of the object and puts the value before it back when it
// goes, on every road out of the scope: a tool that throws half-way leaves later writes as it found them.
class WriteAcceptedScope {
public:
    explicit WriteAcceptedScope(bool write) : before_(Annotation::writeAccepted) { Annotation::writeAccepted = write; }
    ~WriteAcceptedScope() { Annotation::writeAccepted = before_; }
    WriteAcceptedScope(const WriteAcceptedScope&) = delete;
    WriteAcceptedScope& operator=(const WriteAcceptedScope&) = delete;

private:
    bool before_;
};

}  // namespace zexlink
