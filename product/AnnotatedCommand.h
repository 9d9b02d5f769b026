// A path command that may carry the annotation record it is about: written after "modelPath" when the
// sender gave one, left out otherwise.
#pragma once

#include "product/Annotation.h"
#include "product/PathCommand.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class AnnotatedCommand : public PathCommand {
public:
    static constexpr uint32_t kAnnotationItem = 3;

    // No record.
    explicit AnnotatedCommand(uint32_t commandID);
    AnnotatedCommand(const AnnotatedCommand& other);
    AnnotatedCommand& operator=(const AnnotatedCommand& other);
    ~AnnotatedCommand() override;

    // The path command's items and "annotation".
    uint32_t GetItemCount() const override;
    // The path command's reset, then the record's, and no record.
    void SetDefault() override;
    // The record's item is enabled only while the command carries one.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;

    // Gives the command a copy of the record to carry.
    void SetAnnotation(const Annotation& record);

    Annotation annotation;
    bool hasAnnotation = false;
};

}  // namespace zexlink
