// The specification program's answer to a command list, read from its result file: the results in
// file order, each of the kind its element names. A reply message, handed around as a shared pointer.
#pragma once

#include "product/Result.h"
#include "framework/runtime/Message.h"
#include "framework/foundation/List.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "framework/foundation/XMLArray.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class ResultList : public morvaine::Message, public morvaine::XMLArray, public morvaine::Vector<Result> {
public:
    // One default result of every kind, by which an element of a result file is turned into a result.
    using Index = morvaine::List<Result>;

    static constexpr const char* kTagName = "zexResult";

    // The prototypes, made on first use (one of each kind: RetrieveAnnotationResult,
    // SelectAnnotationResult, SelectSpecificationResult), so that a list can read its file whoever
    // asks first. The index lives until DeleteIndex.
    static Index& GetIndex();
    static bool HasIndex();
    // Deletes the index; the next GetIndex makes it again.
    static void DeleteIndex();

    // No results, parent and version empty.
    ResultList();
    // The results are cloned.
    ResultList(const ResultList& other);
    ResultList& operator=(const ResultList& other);
    ~ResultList() override;

    ResultList* Clone() const override;

    // ---- The XML form: the attributes "parent" and "version", then one element per result ----
    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override;
    // Item 0 "parent", 1 "version", then result index - 2 under its own element; only the two
    // attributes in the attribute pass; null past the end.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    // "parent" and "version" give their attributes; the element of a result kind appends a new result
    // of that kind and gives it to fill; nothing for any other name.
    std::unique_ptr<morvaine::Shipping> NewItem(const morvaine::String& name, const morvaine::String& prefix) override;
    // Empties parent and version; the results stay.
    void SetDefault() override;

    // Read from the file; no use is made of them.
    morvaine::String parent;
    morvaine::String version;
};

}  // namespace zexlink
