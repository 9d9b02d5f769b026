// DG's number formatting. Value types: 3 a real number with two decimals; 6 a length, given in metres
// and shown in the working length unit (metres times the unit's factor, as many decimals as the unit
// shows for a 0.1 mm step, no unit text); 8 a whole number. Other types are written like type 3 (real)
// or type 8 (whole).
#pragma once

#include "host/gs/UniString.h"

#include <cstdint>

constexpr int16_t kDGValueReal = 3;
constexpr int16_t kDGValueLength = 6;
constexpr int16_t kDGValueLong = 8;

GS::UniString DGDoubleToString(double value, int16_t valueType);
GS::UniString DGLongToString(int32_t value, int16_t valueType);

// Reads the leading number of the text (white space before it is skipped); a length is divided by the
// working unit's factor. False when the text does not start with a number.
bool DGStringToDouble(const GS::UniString& text, int16_t valueType, double* value);
