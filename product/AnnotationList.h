// A list of annotation records, held by value: what the tools gather from the project, send to the
// specification program and receive back, and what the palette and the review report show. Written as
// the element "annotations" holding one "annotation" per record.
#pragma once

#include "product/Annotation.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zexlink {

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
    std::unique_ptr<morvaine::Shipping> NewItem(const String& name, const String& prefix) override;
    // Empties the list; hasDifferences stays.
    void SetDefault() override;

    // The first record of the clause (equal hiddenNumber, letter case counting), or the end.
    iterator FindByHiddenNumber(const String& hiddenNumber);
    const_iterator FindByHiddenNumber(const String& hiddenNumber) const;
    // Checks the record of each clause of the list (the first of its hiddenNumber) against the clause;
    // records no clause names keep their states. True, with hasDifferences cleared, when no record
    // differs; false, with hasDifferences set, otherwise.
    bool MergeRetrieved(const AnnotationList& clauses);
    // Keeps, in order, the records whose clause text or shown text holds the text, letter case aside
    // (an empty text keeps them all); answers how many are left.
    uint32_t FilterByText(const String& text);
    // Keeps each record's Ignored elements and the records that have any; answers how many are left.
    uint32_t KeepIgnored();
    // Keeps the records that have a title; answers how many are left.
    uint32_t KeepTitled();

    // A merge found a record that differs from the specification.
    bool hasDifferences = false;
};

}  // namespace zexlink
