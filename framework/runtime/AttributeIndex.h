// The index of an attribute of the project (a storey, a layer, a pen ...): a signed 16-bit index and a
// flag byte, passed to the host as one 32-bit value. Index 0 stands for no attribute, or for one not yet
// stored.
#pragma once

#include <cstdint>

namespace morvaine {

class AttributeIndex {
public:
    constexpr AttributeIndex() = default;
    constexpr AttributeIndex(int16_t index, uint8_t flag = 0) : index_(index), flag_(flag) {}

    constexpr int16_t GetIndex() const { return index_; }
    constexpr uint8_t GetFlag() const { return flag_; }
    constexpr void SetIndex(int16_t index) { index_ = index; }

    friend constexpr bool operator==(const AttributeIndex&, const AttributeIndex&) = default;

private:
    int16_t index_ = 0;
    uint8_t flag_ = 0;
};

}  // namespace morvaine
