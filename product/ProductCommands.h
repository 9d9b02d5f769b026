// The product's command events: a plain event of the family 'ZEXL' whose kind names the tool that
// carries the command out, with no source. The annotation menu raises them, and so may any other code
// of the product; each tool subscribes to its own.
#pragma once

#include "host/acapi/FourCC.h"

#include <cstdint>

namespace zexlink {

constexpr uint32_t kProductFamily = acapi::FourCC("ZEXL");

constexpr uint32_t kSelectSpecificationCommand = acapi::FourCC("SELS");
constexpr uint32_t kPlaceLabelCommand = acapi::FourCC("LABE");
constexpr uint32_t kPlaceAnnotationCommand = acapi::FourCC("PLCA");
constexpr uint32_t kReviewAnnotationCommand = acapi::FourCC("RVWA");
constexpr uint32_t kFindAnnotationCommand = acapi::FourCC("FNDL");
constexpr uint32_t kUpdateAnnotationCommand = acapi::FourCC("UPTL");
constexpr uint32_t kRestoreIgnoredCommand = acapi::FourCC("RSIG");
constexpr uint32_t kDisplayClauseCommand = acapi::FourCC("VWCL");
constexpr uint32_t kDisplayGuidanceCommand = acapi::FourCC("GDNC");
constexpr uint32_t kDisplayManufacturerCommand = acapi::FourCC("MANU");
constexpr uint32_t kAboutCommand = acapi::FourCC("ABDL");

}  // namespace zexlink
