// What the stand-in's fault controls share.
#pragma once

#include <cstdint>

namespace standin {

// The number of times that makes a call fail for good.
constexpr int32_t kAlwaysFail = -1;

}  // namespace standin
