// Basic types shared by every host library and the add-on interface.
#pragma once

#include <cstdint>

// Every call of the host answers a 32-bit error code; 0 means success.
using GSErrCode = int32_t;

using GSPtr = char*;
using GSConstPtr = const char*;
using GSHandle = char**;
using GSConstHandle = char* const*;
using GSSize = int32_t;

// A host character code (code page). 0 and 2 both name the current system page.
using GSCharCode = int32_t;

namespace GS {
using UniChar = char16_t;

constexpr GSCharCode kCharCodeDefault = 0;
constexpr GSCharCode kCharCodeSystem = 2;
constexpr GSCharCode kCharCodeWestern = 11;  // Windows-1252
constexpr GSCharCode kCharCodeCentralEuropean = 12;  // 1250
constexpr GSCharCode kCharCodeBaltic = 13;  // 1257
constexpr GSCharCode kCharCodeCyrillic = 14;  // 1251
constexpr GSCharCode kCharCodeGreek = 15;  // 1253
constexpr GSCharCode kCharCodeTurkish = 16;  // 1254
constexpr GSCharCode kCharCodeHebrew = 21;  // 1255
constexpr GSCharCode kCharCodeArabic = 22;  // 1256
constexpr GSCharCode kCharCodeThai = 31;  // 874
constexpr GSCharCode kCharCodeJapanese = 32;  // 932
constexpr GSCharCode kCharCodeTradChinese = 33;  // 950
constexpr GSCharCode kCharCodeSimpChinese = 34;  // 936
constexpr GSCharCode kCharCodeKorean = 35;  // 949
constexpr GSCharCode kCharCodeUTF8 = 99;
}  // namespace GS
