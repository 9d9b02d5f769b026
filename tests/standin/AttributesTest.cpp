#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/acapi/Attributes.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "tests/support/HostFixture.h"

namespace {

using sim::Family;
using SimulatedHost = testsupport::HostFixture;

// Each function reaches its family's slot under its own code: a fault set on that code is what the
// call answers, and the host logged exactly one call of it.
TEST_F(SimulatedHost, AttributeAndToolDefaultFunctionsReachTheirFamilies)
{
    API_Attribute attribute{};
    API_AttributeDef defs{};
    API_ElementMemo memo{};
    int16_t count = 0;
    struct Case {
        const char* name;
        Family family;
        uint32_t code;
        std::function<GSErrCode()> call;
    };
    const std::vector<Case> cases = {
        {"Get", Family::Attribute, acapi::kAttributeGet, [&] { return ACAPI_Attribute_Get(&attribute); }},
        {"GetNum", Family::Attribute, acapi::kAttributeGetNum, [&] { return ACAPI_Attribute_GetNum(2, &count); }},
        {"Search", Family::Attribute, acapi::kAttributeSearch,
         [&] { return ACAPI_Attribute_Search(&attribute.header); }},
        {"Create", Family::Attribute, acapi::kAttributeCreate,
         [&] { return ACAPI_Attribute_Create(&attribute, &defs); }},
        {"Modify", Family::Attribute, acapi::kAttributeModify,
         [&] { return ACAPI_Attribute_Modify(&attribute, nullptr); }},
        {"Delete", Family::Attribute, acapi::kAttributeDelete,
         [&] { return ACAPI_Attribute_Delete(&attribute.header); }},
        {"DeleteMore", Family::Attribute, acapi::kAttributeDeleteMore,
         [&] { return ACAPI_Attribute_DeleteMore(&attribute.header, nullptr); }},
        {"GetDef", Family::Attribute, acapi::kAttributeGetDef,
         [&] { return ACAPI_Attribute_GetDef(2, 1, &defs); }},
        {"DisposeAttrDefsHdls", Family::Attribute, acapi::kAttributeDisposeDefs,
         [&] { return ACAPI_DisposeAttrDefsHdls(&defs); }},
        {"Element_GetDefaults", Family::Element, acapi::kElementGetDefaults,
         [&] { return ACAPI_Element_GetDefaults(nullptr, &memo); }},
        {"DisposeElemMemoHdls", Family::Element, acapi::kElementDisposeMemo,
         [&] { return ACAPI_DisposeElemMemoHdls(&memo); }},
    };
    const GSErrCode kMarker = acapi::Code(0x81069999);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.ClearLog();
        host_.FailCall(c.family, c.code, kMarker);
        EXPECT_EQ(c.call(), kMarker);
        EXPECT_EQ(host_.CountCalls(c.family, c.code), 1u);
        EXPECT_EQ(host_.GetLog().size(), 1u);
    }

    // Without the host's slot, nothing is called.
    acapi::FunctionTable partial;
    SetImportedFuncAddrs(&partial);
    host_.ClearLog();
    EXPECT_EQ(ACAPI_Attribute_GetNum(2, &count), acapi::kErrMissingFunction);
    EXPECT_EQ(ACAPI_Element_GetDefaults(nullptr, nullptr), acapi::kErrMissingFunction);
    EXPECT_TRUE(host_.GetLog().empty());
    SetImportedFuncAddrs(&host_.GetTable());
}

}  // namespace
