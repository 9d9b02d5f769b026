// Test controls of the stand-in's graphics library (GX) and of the pictures of the dialogs: failing GX
// calls on demand, counting live pixel maps, and reading the images and icons a module's resources
// hold.
#pragma once

#include "standin/libs/Faults.h"
#include "host/dg/Image.h"
#include "host/gx/Image.h"

#include <cstdint>

namespace standin {

enum class GXCall : uint8_t {
    CreatePixMap,  // GXCreateGSPixMap answers null
    StretchPixMap,  // GXStretchGSPixMap answers GX::kErrBadParameter
    Encode,  // GX::Image::ToEncodedData and WriteToFile answer GX::kErrEncode
    WriteFile,  // GX::Image::WriteToFile answers GX::kErrWrite
};

// The next `times` calls (kAlwaysFail: every call) fail as described above.
void FailGXCall(GXCall call, int32_t times = 1);
void ClearGXFaults();
// For GX itself: whether the call is to fail now.
bool TakeGXFault(GXCall call);

// Pixel maps made and not yet deleted.
int64_t LivePixMaps();

// The picture of the image's resource (type "GBMP") or the icon's (type "GICN") in its module, decoded;
// the empty picture when the module has none or its data are no picture.
GX::Image ReadResourceImage(const DG::Image& image);
GX::Image ReadResourceIcon(const DG::Icon& icon);

}  // namespace standin
