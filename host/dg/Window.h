// DG's windows.
#pragma once

#include <cstdint>

// The identifier of the dialog window in front, 0 when no dialog is open.
int16_t DGGetActiveWindow();
