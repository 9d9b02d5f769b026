// What the tests of the product's records share: the simulated host with the project layer and the
// text creator, texts placed on the floor plan with a record stored on them, and short ways to fill a
// record and to read what the host keeps as an element's user data.
#pragma once

#include "tests/project/ProjectTesting.h"
#include "product/Annotation.h"
#include "framework/element/Text.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/sim/Elements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace recordtest {

using morvaine::Guid;
using morvaine::String;
using zexlink::Annotation;
using zexlink::AnnotationStatus;

// The clause of the examples: F10 C1 110 A "Walls" H1 "Brick wall" (another text or hidden number makes
// a revised or another clause).
inline Annotation Clause(const char* text = "Brick wall", const char* hiddenNumber = "H1")
{
    Annotation clause;
    clause.section = "F10";
    clause.code = "C1";
    clause.number = "110";
    clause.revision = "A";
    clause.zexTitle = "Walls";
    clause.hiddenNumber = hiddenNumber;
    clause.originalDisplayTitle = text;
    return clause;
}

class RecordFixture : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        writeAcceptedBefore_ = Annotation::writeAccepted;
        morvaine::RegisterBuiltInElementCreators();
        morvaine::RegisterElementCreator(morvaine::element_id(morvaine::Text::kType, 0), &morvaine::Text::Create, false);
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        Annotation::writeAccepted = writeAcceptedBefore_;
        AttributeFixture::TearDown();
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }

    // A text of the content on the floor plan; the null Guid when the host refused it.
    Guid PlaceText(const char* content)
    {
        morvaine::Text text(content);
        EXPECT_TRUE(Plan().StoreElement(text, false, true));
        return text.GetGuid();
    }
    // A text of the content with the record stored on it, as the placing tools store it.
    Guid PlaceAnnotatedText(const char* content, const Annotation& record)
    {
        const Guid guid = PlaceText(content);
        std::unique_ptr<morvaine::Element> text = GetElement(guid);
        EXPECT_NE(text, nullptr);
        if (text != nullptr) {
            EXPECT_TRUE(record.StoreOn(*text, false));
        }
        return guid;
    }
    morvaine::ElementVuve Vuve(const Guid& guid) { return morvaine::ElementVuve(guid, &Plan()); }
    std::unique_ptr<morvaine::Element> GetElement(const Guid& guid) { return Plan().GetElement(Vuve(guid)); }
    // The bytes of the element's user data as the host keeps them; empty when it has none.
    std::string StoredBytes(const Guid& guid)
    {
        const sim::Element& element = HostElement(guid);
        if (!element.userData)
            return std::string();
        return std::string(element.userData->bytes.begin(), element.userData->bytes.end());
    }

private:
    bool writeAcceptedBefore_ = false;
};

}  // namespace recordtest
