// The commands the tools send, each written as its own element:
//
//   command                       element                    carries
//   DisplayClauseCommand          "displayClause"            the paths and, when given, "annotation"
//   DisplayGuidanceCommand        "displayGuidance"          the same
//   DisplayManufacturerCommand    "displayManufacturerInfo"  the same
//   SelectAnnotationCommand       "selectAnnotation"         the paths
//   RetrieveClauseCommand         "retrieveClause"           the paths and "annotations"
//   ReviewAnnotationCommand       "displayReport"            the paths
//   SelectSpecificationCommand    "selectSpecification"      the command id alone
//
// Every command carries its command id as the attribute "commandID".
#pragma once

#include "product/AnnotatedCommand.h"
#include "product/AnnotationList.h"
#include "product/Command.h"
#include "product/PathCommand.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class DisplayClauseCommand : public AnnotatedCommand {
public:
    explicit DisplayClauseCommand(uint32_t commandID) : AnnotatedCommand(commandID) {}
    DisplayClauseCommand* Clone() const override { return new DisplayClauseCommand(*this); }
    const char* GetTagName() const override { return "displayClause"; }
};

class DisplayGuidanceCommand : public AnnotatedCommand {
public:
    explicit DisplayGuidanceCommand(uint32_t commandID) : AnnotatedCommand(commandID) {}
    DisplayGuidanceCommand* Clone() const override { return new DisplayGuidanceCommand(*this); }
    const char* GetTagName() const override { return "displayGuidance"; }
};

class DisplayManufacturerCommand : public AnnotatedCommand {
public:
    explicit DisplayManufacturerCommand(uint32_t commandID) : AnnotatedCommand(commandID) {}
    DisplayManufacturerCommand* Clone() const override { return new DisplayManufacturerCommand(*this); }
    const char* GetTagName() const override { return "displayManufacturerInfo"; }
};

class SelectAnnotationCommand : public PathCommand {
public:
    explicit SelectAnnotationCommand(uint32_t commandID) : PathCommand(commandID) {}
    SelectAnnotationCommand* Clone() const override { return new SelectAnnotationCommand(*this); }
    const char* GetTagName() const override { return "selectAnnotation"; }
};

class ReviewAnnotationCommand : public PathCommand {
public:
    explicit ReviewAnnotationCommand(uint32_t commandID) : PathCommand(commandID) {}
    ReviewAnnotationCommand* Clone() const override { return new ReviewAnnotationCommand(*this); }
    const char* GetTagName() const override { return "displayReport"; }
};

// Asks for the records of the list as the specification has them now. The list is the sender's, who
// keeps it alive until the exchange is over; a copy of the command points to the same list.
class RetrieveClauseCommand : public PathCommand {
public:
    static constexpr uint32_t kAnnotationsItem = 3;

    RetrieveClauseCommand(AnnotationList* annotations, uint32_t commandID);
    RetrieveClauseCommand(const RetrieveClauseCommand& other);
    RetrieveClauseCommand& operator=(const RetrieveClauseCommand& other);
    ~RetrieveClauseCommand() override;

    RetrieveClauseCommand* Clone() const override;
    const char* GetTagName() const override { return "retrieveClause"; }
    // The path command's items and "annotations".
    uint32_t GetItemCount() const override;
    // The list's item; null without a list.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;

    AnnotationList* GetAnnotations() const { return annotations_; }

private:
    AnnotationList* annotations_;  // not owned
};

// Asks the user to choose the specification file in the specification program.
class SelectSpecificationCommand : public Command, public morvaine::XMLAssembly {
public:
    explicit SelectSpecificationCommand(uint32_t commandID) : Command(commandID) {}

    SelectSpecificationCommand* Clone() const override { return new SelectSpecificationCommand(*this); }
    const char* GetTagName() const override { return "selectSpecification"; }
    uint32_t GetItemCount() const override { return Command::GetItemCount(); }
    void SetDefault() override { Command::SetDefault(); }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override
    {
        return Command::GetItem(index, attributesOnly);
    }
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name, const morvaine::String&) override
    {
        return FindItem(name);
    }
};

}  // namespace zexlink
