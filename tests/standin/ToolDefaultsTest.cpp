// The simulated host's tool defaults: the default layer of each tool, the default record the module
// reads and the settings it gives a tool, the memo disposal, and the tool's settings dialog where the
// user chooses the default layer.
#include "standin/sim/ToolDefaults.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

using sim::Attributes;

// Reads and changes the defaults through the module's calls, while host_ reaches the same defaults
// from the host's side, so that what one side stores can be checked from the other.
class HostToolDefaults : public testsupport::HostFixture {
protected:
    // The default layer the host gives the tool, the caller's header fields kept; -1 when refused.
    int16_t DefaultLayer(int32_t type, uint32_t variation = 0, API_ElementMemo* memo = nullptr)
    {
        // Type and variation choose the defaults to read; floor 2 is a marker that shows whether
        // the call overwrites a field that belongs to the caller.
        API_Element record;
        record.header.typeID = type;
        record.header.variationID = variation;
        record.header.floorInd = 2;
        if (ACAPI_Element_GetDefaults(&record, memo) != acapi::kNoError)
            return -1;
        EXPECT_EQ(record.header.typeID, type);
        EXPECT_EQ(record.header.floorInd, 2) << "the caller's floor";
        return record.header.layer;
    }
    int16_t MakeLayer(const std::string& name, uint16_t flags = 0)
    {
        int16_t index = 0;
        EXPECT_EQ(host_.Attributes().SetLayer(name, flags, &index), acapi::kNoError);
        return index;
    }
    // What the log tells of the last 'SETD'.
    std::string LastCallDetail() const
    {
        // Searched from the newest entry back, because calls made after the dialog may have been
        // logged behind it.
        for (auto call = host_.GetLog().rbegin(); call != host_.GetLog().rend(); ++call)
            if (call->family == sim::Family::Interface && call->selector == acapi::kOpenToolSettings)
                return call->detail;
        return "<none>";
    }
    GSErrCode OpenSettings(int32_t type, uint32_t variation = 0)
    {
        acapi::ToolBoxItem item{};
        item.typeID = type;
        item.variationID = variation;
        return ACAPI_Interface(acapi::kOpenToolSettings, &item);
    }
};

TEST_F(HostToolDefaults, EachToolHasItsDefaultLayerAndAVariationFallsBackToItsType)
{
    EXPECT_EQ(DefaultLayer(15), 1) << "layer 1 until set";
    // Variation 0 stands for the type itself: it gets layer 5 and variation 7 gets layer 6, so
    // variation 8, which has no entry, has to answer 5.
    host_.ToolDefaults().SetLayer(15, 0, 5);
    host_.ToolDefaults().SetLayer(15, 7, 6);
    EXPECT_EQ(DefaultLayer(15), 5);
    EXPECT_EQ(DefaultLayer(15, 7), 6);
    EXPECT_EQ(DefaultLayer(15, 8), 5) << "a variation without its own takes the type's";
    EXPECT_EQ(DefaultLayer(16), 1);
    // Types 0 and 256 are refused, which the helper turns into -1, a value no layer index here
    // has.
    EXPECT_EQ(DefaultLayer(0), -1);
    EXPECT_EQ(DefaultLayer(256), -1);
    EXPECT_EQ(ACAPI_Element_GetDefaults(nullptr, nullptr), acapi::kErrBadParameter);

    // The defaults belong to the running host, not to the project.
    host_.Project().New();
    EXPECT_EQ(DefaultLayer(15), 5);
}

TEST_F(HostToolDefaults, TheMemoComesClearedAndItsDisposalFreesEveryPart)
{
    API_ElementMemo memo{};
    memo.params = BMAllocateHandle(8, kBMClear, 0);
    // The host clears the memo without freeing what it held, so the test keeps the handle aside
    // and frees it itself.
    GSHandle kept = memo.params;
    EXPECT_EQ(DefaultLayer(15, 0, &memo), 1);
    EXPECT_EQ(memo.params, nullptr) << "the host fills the memo: no parts so far";
    BMKillHandle(&kept);

    memo.coords = BMAllocateHandle(16, kBMClear, 0);
    // A handle of zero bytes is still an allocation, so the disposal has to free it and reset its
    // pointer like the others.
    memo.field62 = BMAllocateHandle(0, kBMClear, 0);
    // Unlike its neighbours this part is a plain block with more handles inside. It is allocated
    // cleared so that the handles not set below are null when the disposal goes through them.
    memo.field33 = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(sizeof(API_ContourRecord), kBMClear, 0));
    memo.field33->coords = reinterpret_cast<API_Coord**>(BMAllocateHandle(32, kBMClear, 0));
    memo.field33->vertexIDs = reinterpret_cast<uint32_t**>(BMAllocateHandle(8, kBMClear, 0));
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError) << "the contour record's handles go too";
    // Comparing the whole memo with an empty one catches a stale pointer in any part, not just in
    // those filled above.
    const API_ElementMemo cleared{};
    EXPECT_EQ(std::memcmp(&memo, &cleared, sizeof memo), 0);
    EXPECT_EQ(ACAPI_DisposeElemMemoHdls(nullptr), acapi::kErrBadParameter);
}

// A change of defaults takes exactly the fields whose first mask byte is 0xFF, and the memo's parts;
// the default record and memo answer them from then on, in any project. Type 27 is of a kind that gives
// no fields of its own, so that each byte of its part is a field.
TEST_F(HostToolDefaults, AChangeTakesTheMaskedFieldsAndTheMemo)
{
    constexpr size_t kKind = sizeof(API_Elem_Head);  // the first byte of the kind's part
    API_Element settings;
    settings.header.typeID = 27;
    // The Guid and the floor are filled in and masked like the rest, yet must not turn into
    // defaults: the read below expects a null Guid and the reader's own floor.
    settings.header.guid = sim::Guids::Nth(4);
    settings.header.floorInd = 5;
    settings.header.layer = 3;
    settings.header.renovationStatus = 2;
    settings.header.drawIndex = 7;
    settings.bytes[kKind] = 0x11;
    settings.bytes[kKind + 1] = 0x22;
    settings.bytes[kKind + 40] = 0x33;
    API_Element mask;
    std::memset(mask.bytes, 0xFF, sizeof mask.bytes);
    // One header field and one byte of the kind's part are masked out, so that the read below can
    // show that fields not taken keep the caller's values.
    mask.bytes[offsetof(API_Elem_Head, drawIndex)] = 0;
    mask.bytes[kKind + 40] = 0;
    API_ElementMemo memo{};
    memo.coords = BMAllocateHandle(3, 0, 0);
    std::memcpy(*memo.coords, "abc", 3);
    memo.field33 = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(8, kBMClear, 0));
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(&settings, &memo, &mask), acapi::kErrBadParameter)
        << "a block too small for a contour record";
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError);
    // The disposal emptied the memo, so its parts are made afresh for the call that is to succeed.
    memo.coords = BMAllocateHandle(3, 0, 0);
    std::memcpy(*memo.coords, "abc", 3);
    memo.field33 = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(sizeof(API_ContourRecord), kBMClear, 0));
    memo.field33->poly.nCoords = 4;
    memo.field33->pends = reinterpret_cast<int32_t**>(BMAllocateHandle(8, kBMClear, 0));
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, &memo, &mask), acapi::kNoError);
    // Of the 1956 fields five are in the header, which leaves 1951 single bytes: the kind's part
    // has 1952, and the one at offset 40 is masked out. The two memo parts are coords and field33.
    EXPECT_EQ(host_.GetLog().back().detail, "type 27: 1956 fields, layer 3, a memo of 2 parts")
        << "five settings of the header and each byte of the kind's part but one";
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError) << "the memo stays the caller's";

    // Reads a default record that starts with floor 1, draw index 9 and byte 0x44. These differ
    // from what was stored, so a field the host fills can be told from one it leaves alone.
    const auto defaults = [](int32_t type, uint32_t variation, API_ElementMemo* into) {
        API_Element record;
        record.header.typeID = type;
        record.header.variationID = variation;
        record.header.floorInd = 1;
        record.header.drawIndex = 9;
        record.bytes[sizeof(API_Elem_Head) + 40] = 0x44;
        EXPECT_EQ(ACAPI_Element_GetDefaults(&record, into), acapi::kNoError);
        return record;
    };
    host_.Project().New();
    // The memo handed to the change has been disposed of by now, so the parts read here have to
    // come from copies the host keeps. The reader owns what it gets and disposes of it in turn.
    API_ElementMemo read{};
    API_Element record = defaults(27, 0, &read);
    EXPECT_EQ(record.header.layer, 3);
    EXPECT_EQ(record.header.renovationStatus, 2);
    EXPECT_EQ(record.header.drawIndex, 9) << "not taken: the caller's";
    EXPECT_EQ(record.header.floorInd, 1) << "the place is the caller's";
    EXPECT_TRUE(record.header.guid.IsNull()) << "a Guid is no setting";
    EXPECT_EQ(record.bytes[kKind], 0x11);
    EXPECT_EQ(record.bytes[kKind + 1], 0x22);
    EXPECT_EQ(record.bytes[kKind + 40], 0x44) << "not taken: the caller's";
    ASSERT_NE(read.coords, nullptr);
    EXPECT_EQ(std::string(*read.coords, static_cast<size_t>(BMGetHandleSize(read.coords))), "abc");
    ASSERT_NE(read.field33, nullptr);
    EXPECT_EQ(BMGetPtrSize(reinterpret_cast<GSPtr>(read.field33)), GSSize{sizeof(API_ContourRecord)});
    EXPECT_EQ(read.field33->poly.nCoords, 4);
    ASSERT_NE(read.field33->pends, nullptr);
    EXPECT_EQ(BMGetHandleSize(reinterpret_cast<GSHandle>(read.field33->pends)), 8);
    EXPECT_EQ(read.field33->coords, nullptr);
    EXPECT_EQ(read.params, nullptr);
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&read), acapi::kNoError);

    // A variation's change starts from its type's; the type keeps its own.
    API_Element layerOnly;
    layerOnly.header.typeID = 27;
    layerOnly.header.variationID = 8;
    layerOnly.header.layer = 6;
    layerOnly.header.renovationStatus = 3;
    API_Element layerMask;
    layerMask.bytes[offsetof(API_Elem_Head, layer)] = acapi::kMaskTakeField;
    // Marks the second byte of renovationStatus and leaves the first at zero, so the 3 set above
    // is not taken and the variation keeps the 2 of its type.
    layerMask.bytes[offsetof(API_Elem_Head, renovationStatus) + 1] = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&layerOnly, nullptr, &layerMask), acapi::kNoError);
    EXPECT_EQ(host_.GetLog().back().detail, "type 27 variation 8: 1 field, layer 6")
        << "a field is taken by its first mask byte alone";
    record = defaults(27, 8, &read);
    EXPECT_EQ(record.header.layer, 6);
    EXPECT_EQ(record.header.renovationStatus, 2);
    EXPECT_EQ(record.bytes[kKind], 0x11);
    EXPECT_NE(read.coords, nullptr);
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&read), acapi::kNoError);
    EXPECT_EQ(defaults(27, 0, nullptr).header.layer, 3);

    // A kind that gives its fields has them taken whole by their first mask byte (type 28 has no
    // defaults of its own).
    host_.ToolDefaults().SetKindFields(28, {{kKind, 4}});
    // The kind's single field is the four bytes at its start. The fifth byte, 'v', lies in no
    // field, so its mask byte has no effect and it reads back as zero.
    API_Element kind;
    kind.header.typeID = 28;
    std::memcpy(kind.bytes + kKind, "wxyz", 4);
    kind.bytes[kKind + 4] = 'v';
    API_Element kindMask;
    kindMask.bytes[kKind] = acapi::kMaskTakeField;
    kindMask.bytes[kKind + 4] = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&kind, nullptr, &kindMask), acapi::kNoError);
    record = defaults(28, 0, nullptr);
    // The explicit length of 5 keeps the zero byte in the comparison; built without it, the
    // expected string would end after "wxyz".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.bytes + kKind), 5), std::string("wxyz\0", 5));

    // Refused, nothing changes.
    settings.header.typeID = 0;
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kErrBadParameter);
    settings.header.typeID = 27;
    // Layer 9 serves as a trace: had one of the refused calls below taken the settings, the last
    // check would find 9 instead of 3.
    settings.header.layer = 9;
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(nullptr, nullptr, &mask), acapi::kErrBadParameter);
    // Makes the host answer the change with an error although its arguments are acceptable, to
    // show that a failed call leaves the defaults alone too.
    host_.FailCall(sim::Family::Element, acapi::kElementChangeDefaults, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kErrGeneral);
    EXPECT_EQ(DefaultLayer(27), 3);
}

// In the tool's settings dialog the user chooses a layer of the project by name, or closes it; either
// way the request succeeds.
TEST_F(HostToolDefaults, TheSettingsDialogLetsTheUserChooseTheDefaultLayer)
{
    const int16_t notes = MakeLayer("Notes");
    // The answer is queued before the request, because the dialog call takes it while it runs.
    User().Add(standin::ToolSettings::ChooseLayer("Notes"));
    // 0x0100 | 15 is 271, and its low byte is 15 again, so the bits above must not reach the
    // lookup of the defaults.
    ASSERT_EQ(OpenSettings(0x0100 | 15), acapi::kNoError) << "the low byte is the element type";
    EXPECT_EQ(DefaultLayer(15), notes);
    EXPECT_EQ(host_.GetNotices().back().text, "the default layer of the tool of type 15 is now layer 2 \"Notes\"");
    EXPECT_EQ(LastCallDetail(), "type 15: layer 2");

    User().Add(standin::ToolSettings::Close());
    ASSERT_EQ(OpenSettings(15), acapi::kNoError);
    EXPECT_EQ(LastCallDetail(), "type 15: closed");
    EXPECT_EQ(DefaultLayer(15), notes);

    // A name the project lacks changes neither the default nor the success of the call; the
    // mismatch surfaces in what Finish returns.
    User().Add(standin::ToolSettings::ChooseLayer("Missing"));
    ASSERT_EQ(OpenSettings(15), acapi::kNoError);
    EXPECT_EQ(DefaultLayer(15), notes);
    EXPECT_EQ(User().Finish(),
              (std::vector<std::string>{"the settings of the tool of type 15 offer no layer \"Missing\""}));

    EXPECT_EQ(OpenSettings(0), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Interface(acapi::kOpenToolSettings), acapi::kErrBadParameter);
}

// An alert whose last button would act is answered with Cancel when nobody scripted it.
TEST_F(HostToolDefaults, AnUnscriptedAlertIsLeftThroughItsCancelButton)
{
    // A user of its own with no answers queued, apart from the fixture's, so that the fallback
    // choices are what is tested.
    standin::ScriptedUser cautious(false);
    standin::AlertRequest request;
    request.buttons = {"Choose Layer", "Cancel", "Show Layer"};
    // Buttons are numbered from 1: Cancel, in the middle of three, is 2, while the last button
    // would be 3.
    EXPECT_EQ(cautious.AnswerAlert(request), 2);
    request.buttons = {"OK", "Don't Save"};
    EXPECT_EQ(cautious.AnswerAlert(request), 2) << "without a Cancel button, the last";
    standin::ToolSettingsRequest settings{15, 0};
    // An empty layer means the dialog was closed without a choice, so an unscripted dialog leaves
    // the defaults as they are.
    EXPECT_FALSE(cautious.SetToolSettings(settings).layer.has_value());
}

}  // namespace
