// GSRoot's byte-order conversions: numbers read from bytes written on a platform of the given sign are
// turned, in place, into the byte order of the machine that runs the host.
#pragma once

#include <cstdint>

// The sign of the platform whose byte order a number was written in: 'mm' for little-endian machines,
// 'MM' for big-endian ones (the two letters as one 16-bit value). Any other sign is taken as big-endian,
// the order older files of the host were written in by default.
using GSPlatformSign = uint16_t;
constexpr GSPlatformSign kGSLittleEndianSign = static_cast<GSPlatformSign>(('m' << 8) | 'm');
constexpr GSPlatformSign kGSBigEndianSign = static_cast<GSPlatformSign>(('M' << 8) | 'M');

// Each converts the value at the pointer from the byte order of the platform sign to the host's own;
// a null pointer is left alone.
void IVShort(GSPlatformSign from, int16_t* value);
void IVUShort(GSPlatformSign from, uint16_t* value);
void IVLong(GSPlatformSign from, int32_t* value);
void IVULong(GSPlatformSign from, uint32_t* value);
void IVDouble(GSPlatformSign from, double* value);
