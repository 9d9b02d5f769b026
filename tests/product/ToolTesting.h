// What the tests of the tools that work over the whole project share: the started product with the
// project saved as "C:\Projects\House.pln" and, for the tools that talk to the Annotator, the stand-in
// Annotator run in-process on a small catalogue, a specification chosen, and texts carrying records
// placed on the floor plan.
#pragma once

#include "tests/product/ExchangeTesting.h"
#include "product/Annotation.h"
#include "product/ProductCommands.h"
#include "framework/element/Text.h"
#include "framework/project/Element.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NameRequest.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/ProcessWindow.h"
#include "standin/sim/Project.h"
#include "standin/sim/Undo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tooltest {

constexpr const char* kSpecification = "C:\\Specs\\Office.spec";
constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

// Two clauses: "Brick wall" (H1, with the record of the examples, F10 C1 110 A "Walls") and "Cavity
// trays" (H2).
const char* const kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<specification name=\"Office\">\n"
    "\t<section name=\"F10\">\n"
    "\t\t<clause code=\"C1\" number=\"110\" revision=\"A\" hiddenNumber=\"H1\">\n"
    "\t\t\t<title>Walls</title>\n"
    "\t\t\t<text>Brick wall</text>\n"
    "\t\t</clause>\n"
    "\t\t<clause code=\"C2\" number=\"385\" revision=\"B\" hiddenNumber=\"H2\">\n"
    "\t\t\t<title>Trays</title>\n"
    "\t\t\t<text>Cavity trays</text>\n"
    "\t\t</clause>\n"
    "\t</section>\n"
    "</specification>\n";

// The record of a catalogue clause as the placing tools store it.
inline zexlink::Annotation CatalogueRecord(const char* hiddenNumber = "H1")
{
    zexlink::Annotation record;
    record.section = "F10";
    const bool walls = std::string(hiddenNumber) == "H1";
    record.code = walls ? "C1" : "C2";
    record.number = walls ? "110" : "385";
    record.revision = walls ? "A" : "B";
    record.zexTitle = walls ? "Walls" : "Trays";
    record.hiddenNumber = hiddenNumber;
    record.originalDisplayTitle = walls ? "Brick wall" : "Cavity trays";
    return record;
}

// The started product with the project saved as "C:\Projects\House.pln"; whether records are written
// with the ignore mark is put back as it was after each test.
class TitledProject : public exchangetest::ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        writeAcceptedBefore_ = zexlink::Annotation::writeAccepted;
        sim::ProjectState& state = host_.Project().GetState();
        state.untitled = false;
        state.path = kProjectFile;
    }
    void TearDown() override
    {
        zexlink::Annotation::writeAccepted = writeAcceptedBefore_;
        ExchangeFixture::TearDown();
    }

    static morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    static morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    static std::unique_ptr<morvaine::Element> GetElement(const morvaine::Guid& guid)
    {
        return Plan().GetElement(morvaine::ElementVuve(guid, &Plan()));
    }
    // The record the element carries now.
    static zexlink::Annotation StoredRecord(const morvaine::Guid& guid)
    {
        zexlink::Annotation record;
        std::unique_ptr<morvaine::Element> element = GetElement(guid);
        EXPECT_NE(element, nullptr);
        if (element != nullptr) {
            EXPECT_TRUE(record.ReadFrom(*element));
        }
        return record;
    }

private:
    bool writeAcceptedBefore_ = false;
};

// A titled project with the stand-in Annotator run in-process on the catalogue, chosen as the project's
// specification.
class AnnotatedProject : public TitledProject {
protected:
    void SetUp() override
    {
        TitledProject::SetUp();
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
        ChooseSpecification(kSpecification);
        WriteFile(RealPath(kSpecification), kCatalogue);
    }
    void TearDown() override
    {
        annotator_.reset();
        TitledProject::TearDown();
    }

    // The person's answer to Find's request for the text to look for: the text typed and OK, or Cancel
    // when there is no text.
    void WillAnswerFindRequest(const char* text)
    {
        constexpr int32_t kRequest = morvaine::NameRequest::kDialogResource;
        constexpr int16_t kOK = 1;
        constexpr int16_t kCancel = 2;
        constexpr int16_t kTextField = 4;
        if (text == nullptr) {
            User().Add(standin::DialogAction::ClickItem(kCancel, kRequest));
            return;
        }
        User().Add(standin::DialogAction::SetItemText(kTextField, text, kRequest));
        User().Add(standin::DialogAction::ClickItem(kOK, kRequest));
    }

    // A text on the floor plan (on the storey when given) showing the content and carrying the record;
    // an ignored record carries "isAccepted".
    morvaine::Guid Place(const zexlink::Annotation& record, const char* content = nullptr,
                         const morvaine::Storey* storey = nullptr)
    {
        morvaine::Text text(content != nullptr ? morvaine::String(content) : record.originalDisplayTitle);
        if (storey != nullptr)
            text.SetStorey(*storey, true);
        EXPECT_TRUE(Plan().StoreElement(text, false, true));
        const zexlink::WriteAcceptedScope mark(record.isAccepted);
        EXPECT_TRUE(record.StoreOn(text, false));
        return text.GetGuid();
    }
    // The commands the Annotator was given, one log line each, without the revisions.
    std::vector<std::string> AnnotatorLog() const { return annotator_->GetLog(); }
    const std::vector<sim::UndoStep>& Steps() { return host_.Undo().GetSteps(); }

    std::unique_ptr<annotator::InProcessAnnotator> annotator_;
};

}  // namespace tooltest
