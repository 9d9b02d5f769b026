// DG's report of the mouse: where it is over a dialog and which modifier keys are held, as the host
// last saw them.
#pragma once

#include <cstddef>
#include <cstdint>

// Modifier keys (DGMousePosData::modifiers): the value for each key held alone.
constexpr int16_t kDGModifierShift = 1;
constexpr int16_t kDGModifierOption = 2;  // Alt
constexpr int16_t kDGModifierCommand = 4;  // Ctrl

struct DGMousePosData {
    int16_t dialogId = 0;  // the dialog the mouse is over, 0 when none
    int16_t item = 0;  // the item it is over, 0 when none
    int32_t h = 0;  // the position in the dialog's co-ordinates
    int32_t v = 0;
    int32_t reserved = 0;
    int16_t modifiers = 0;  // the sum of the keys held
    int16_t filler = 0;
};
static_assert(sizeof(DGMousePosData) == 20);
static_assert(offsetof(DGMousePosData, h) == 4);
static_assert(offsetof(DGMousePosData, v) == 8);
static_assert(offsetof(DGMousePosData, modifiers) == 16);

// Fills the record for the dialog; false (the record zeroed) when the dialog is not there.
bool DGGetMousePosition(int16_t dialogId, DGMousePosData* data);
