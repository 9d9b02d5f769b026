// The drawing's window: zooming to a box, back or to everything, the drawing scale and the model length
// of a pixel, redrawing and rebuilding.
#include "framework/project/Drawing.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace morvaine {

// The host's automation call takes a non-const pointer, hence the cast. ZoomTo passes a box here
// and Zoom passes null.
GSErrCode Drawing::AskZoom(const API_Box* box) { return ACAPI_Automate(acapi::kZoom, const_cast<API_Box*>(box)); }

GSErrCode Drawing::ZoomTo(const Cube& box)
{
    // When this drawing cannot be made current no zoom is asked for, yet the answer is kNoError,
    // so success does not prove that the view moved.
    if (!MakeCurrent())
        return acapi::kNoError;
    // Normalised as a copy, since the caller's box is const. The plan box takes x and y alone;
    // heights are dropped.
    Cube normal(box);
    normal.Normalise();
    const API_Box plan{normal.GetMin().GetX(), normal.GetMin().GetY(), normal.GetMax().GetX(), normal.GetMax().GetY()};
    return AskZoom(&plan);
}

GSErrCode Drawing::HostCommandDOOM()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Automate(acapi::kZoomBack);
}

GSErrCode Drawing::Zoom() { return AskZoom(nullptr); }

GSErrCode Drawing::SetScale(double scale, bool keepPaperSize)
{
    return ACAPI_Database(acapi::kChangeDrawingScale, &scale, &keepPaperSize);
}

// The extent or the present zoom box, as a flat Cube with both corners at z 0. Null when the
// drawing cannot be made current or the host reports an error, so test it before use.
std::unique_ptr<Cube> Drawing::GetZoomBox(bool extent)
{
    if (!MakeCurrent())
        return nullptr;
    API_Box box{};
    if (ACAPI_Database(extent ? acapi::kGetExtent : acapi::kGetZoomBox, &box) != acapi::kNoError)
        return nullptr;
    return std::make_unique<Cube>(MorPoint(box.xMin, box.yMin, 0.0), MorPoint(box.xMax, box.yMax, 0.0));
}

// A scale of 0.0 stands for failure; check for it before dividing by the result.
double Drawing::GetScale()
{
    if (!MakeCurrent())
        return 0.0;
    double scale = 0.0;
    return ACAPI_Database(acapi::kGetDrawingScale, &scale) == acapi::kNoError ? scale : 0.0;
}

double Drawing::GetPaperScale()
{
    // Two pixels 100 columns apart: the host's pixel record as the 32-bit value 6553600.
    constexpr uint32_t kHundredColumns = 6553600;
    API_Point origin{};
    API_Point across{};
    // 6553600 is 100 * 65536: the upper 16 bits hold 100 and the lower 16 are zero. The copy takes
    // its size from the record, which must therefore be no larger than these four bytes.
    std::memcpy(&across, &kHundredColumns, sizeof across);
    API_Coord first{};
    API_Coord second{};
    if (ACAPI_Database(acapi::kPixelToCoord, &origin, &first) != acapi::kNoError ||
        ACAPI_Database(acapi::kPixelToCoord, &across, &second) != acapi::kNoError)
        return 0.0;
    // The straight distance counts both axes, so a turned view measures the same: offsets of 3 and
    // 4 over the 100 columns give 5 / 100 = 0.05 a pixel.
    return std::hypot(second.x - first.x, second.y - first.y) / 100.0;
}

GSErrCode Drawing::HostCommandDRDB()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Database(acapi::kDrawDatabase);
}

GSErrCode Drawing::Rebuild(bool regenerate)
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Automate(acapi::kRebuild, &regenerate);
}

GSErrCode Drawing::RebuildDatabase()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Database(acapi::kRebuildDatabase);
}

}  // namespace morvaine
