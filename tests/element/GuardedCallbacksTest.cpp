// The element layer's table of host callbacks made to throw: each guarded callback of the layer, called
// by the host while its own work throws, ends the host's call with the callback's fallback answer and
// gives the user one internal-error alert.
#include "tests/project/ProjectTesting.h"
#include "tests/support/TestProductHooks.h"
#include "framework/element/ShapePrimitives.h"
#include "framework/project/Plan.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/ShapePrimitives.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace elementguardstest {
namespace {

using sim::ShapePrimitive;

class ElementGuardedCallbacks : public projecttest::ProjectFixture {};

TEST_F(ElementGuardedCallbacks, NoExceptionReachesTheHost)
{
    struct Row {
        const char* name;
        // Makes the callback's work throw and has the host call it; answers what the framework's call,
        // which the host's call ends in, answers.
        std::function<int32_t()> call;
        int32_t answer;
    };
    const std::vector<Row> rows = {
        {"the shape-primitive callback, while it copies a text: the read stops and answers false",
         [this] {
             const morvaine::Guid guid = AddElement(acapi::kLineType);
             host_.ShapePrimitives().Set(guid.GetHostGuid(), {ShapePrimitive::Hotspot({0, 0}),
                                                              ShapePrimitive::Text({0, 0}, "text")});
             morvaine::ProxyElem element(API_Element(), morvaine::ElementVuve(guid, TheProject().GetPlan()));
             morvaine::PrimitiveList primitives;
             // A first read makes what the reading keeps from one read to the next.
             EXPECT_TRUE(morvaine::ReadShapePrimitives(element, primitives, false));
             primitives.clear();
             testsupport::Hooks().internalErrorAlerts = 0;
             standin::FailAllocations(1);
             return static_cast<int32_t>(morvaine::ReadShapePrimitives(element, primitives, false));
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::Hooks().internalErrorAlerts = 0;
        EXPECT_EQ(row.call(), row.answer);
        EXPECT_EQ(testsupport::Hooks().internalErrorAlerts, 1);
    }
}

}  // namespace
}  // namespace elementguardstest
