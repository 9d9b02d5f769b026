// The kinds of answer the specification program gives, each the element of the command it answers
// with its payload as item 2, and each the XML record it is read as.
//
//   kind                        element               payload            valid after reading when
//   SelectSpecificationResult   "selectSpecification" "zexPath" text     cancelled, not found, or a path came
//   SelectAnnotationResult      "selectAnnotation"    "annotation"       at most one record, and cancelled,
//                                                                        not found without a record, or
//                                                                        the record is valid
//   RetrieveAnnotationResult    "retrieveClause"      "annotations"      cancelled, not found without a
//                                                                        list, or the list came and is valid
//
// "Not found" is the status clauseNotFound or specificationNotFound: the program says what it could not
// find, which is an answer of its own and needs no payload.
#pragma once

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/Result.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class SelectSpecificationResult : public Result, public morvaine::XMLAssembly {
public:
    static constexpr const char* kTagName = "selectSpecification";

    explicit SelectSpecificationResult(uint32_t commandID = 0);
    SelectSpecificationResult(const SelectSpecificationResult& other);
    ~SelectSpecificationResult() override;

    SelectSpecificationResult* Clone() const override;
    uint32_t GetItemCount() const override;
    const char* GetTagName() const override { return kTagName; }
    // Command id 0, no path.
    void SetDefault() override;
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    bool IsValid() const override;

    // The specification file the user chose in the specification program.
    morvaine::String path;
    // Characters of the path that the system code page cannot hold became '?' when it was read: the path
    // names no file on this system.
    bool pathCharactersReplaced = false;
};

class SelectAnnotationResult : public Result, public morvaine::XMLAssembly {
public:
    static constexpr const char* kTagName = "selectAnnotation";

    explicit SelectAnnotationResult(uint32_t commandID = 0);
    SelectAnnotationResult(const SelectAnnotationResult& other);
    ~SelectAnnotationResult() override;

    SelectAnnotationResult* Clone() const override;
    uint32_t GetItemCount() const override;
    const char* GetTagName() const override { return kTagName; }
    // Command id 0, the record reset, no record carried.
    void SetDefault() override;
    // Asking for the record outside the attributes marks it carried.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    bool IsValid() const override;

    // The clause the user picked.
    Annotation annotation;
    // The answer carried the element "annotation".
    bool hasAnnotation = false;

private:
    // The "annotation" elements the answer carried. The person picks one clause: an answer of two is
    // none, whichever of them would be placed.
    uint32_t annotationCount_ = 0;
};

class RetrieveAnnotationResult : public Result, public morvaine::XMLAssembly {
public:
    static constexpr const char* kTagName = "retrieveClause";

    explicit RetrieveAnnotationResult(uint32_t commandID = 0);
    RetrieveAnnotationResult(const RetrieveAnnotationResult& other);
    ~RetrieveAnnotationResult() override;

    RetrieveAnnotationResult* Clone() const override;
    uint32_t GetItemCount() const override;
    const char* GetTagName() const override { return kTagName; }
    // Command id 0, the list emptied, no list carried.
    void SetDefault() override;
    // Asking for the list outside the attributes marks it carried.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    bool IsValid() const override;

    // The clauses as the specification has them now.
    AnnotationList annotations;
    // The answer carried the element "annotations".
    bool hasAnnotations = false;
};

}  // namespace zexlink
