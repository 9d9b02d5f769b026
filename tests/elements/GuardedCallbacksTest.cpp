// The elements layer's table of host callbacks made to throw: each guarded callback of the layer, called
// by the host while its own work throws, gives the host its answer and the user one internal-error alert.
#include "tests/elements/DraftingTesting.h"
#include "tests/support/ScopedInstall.h"
#include "tests/support/TestProductHooks.h"
#include "framework/elements/Roof.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/RoofPlanes.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <vector>

namespace guardedcallbackstest {
namespace {

// A floor plan whose key cannot be had: an element read into it fails while it learns its home.
class KeylessPlan : public morvaine::Plan {
public:
    explicit KeylessPlan(morvaine::Project& project) : Plan(&project) {}
    morvaine::DatabaseKey GetDatabaseKey() override { throw std::bad_alloc(); }
};

class GuardedCallbacks : public draftingtest::DraftingFixture {
protected:
    sim::FixedRoofPlanes planes_;

private:
    testsupport::ScopedInstall<&sim::InstallRoofDecomposer> decomposer_{&planes_};
};

TEST_F(GuardedCallbacks, NoExceptionReachesTheHost)
{
    struct Row {
        const char* name;
        // Makes the callback's work throw and has the host call it; answers what the host answered.
        std::function<int32_t()> call;
    };
    const std::vector<Row> rows = {
        {"the roof decomposer's part callback, while it makes the plane",
         [this] {
             API_Element plane = draftingtest::RecordOfType(acapi::kRoofType);
             planes_.Set({sim::RoofPlane{plane, sim::MemoParts()}});
             API_Element roof = draftingtest::RecordOfType(acapi::kRoofType);
             roof.header.variationID = 1;
             roof.roof.roofClass = 1;
             const morvaine::Guid guid = AddHost(roof);
             KeylessPlan plan(TheProject());
             morvaine::PolyRoof::RoofList planes;
             morvaine::PolyRoofConverter converter(planes, &plan);
             const int32_t answer = ACAPI_Element_Decompose(guid.GetHostGuid(), &converter);
             EXPECT_TRUE(planes.empty());
             return answer;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::Hooks().internalErrorAlerts = 0;
        EXPECT_EQ(row.call(), 0);
        EXPECT_EQ(testsupport::Hooks().internalErrorAlerts, 1);
    }
}

}  // namespace
}  // namespace guardedcallbackstest
