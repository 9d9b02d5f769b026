// GSRoot's character functions over host code pages (host/gs/Types.h names the codes). Code 0 and
// code 2 always mean the current system page.
#pragma once

#include "host/gs/Types.h"

// The number of bytes of the character at text: 0 at the terminator. A width never runs past the
// terminator (a lone lead byte before NUL is one byte).
int32_t CHCharBytes(const char* text, GSCharCode code = GS::kCharCodeDefault);

// The next character; at the terminator, the terminator itself.
const char* CHGetNextCharPtr(const char* text, GSCharCode code = GS::kCharCodeDefault);
char* CHGetNextCharPtr(char* text, GSCharCode code = GS::kCharCodeDefault);

// The first byte of the last character of a NUL-terminated text; the start of an empty text.
const char* CHGetLastCharPtr(const char* text, GSCharCode code = GS::kCharCodeDefault);
char* CHGetLastCharPtr(char* text, GSCharCode code = GS::kCharCodeDefault);

// Whether the byte is a letter or digit of the page on its own (a lead byte is not).
bool CHisAlnum(char c, GSCharCode code = GS::kCharCodeDefault);

// Compares two texts of the given byte lengths (-1: up to the terminator). Case type 1 is byte order
// with letter case significant; any other case type compares case-folded texts.
constexpr int32_t kCHCaseSensitive = 1;
constexpr int32_t kCHCaseInsensitive = 0;
int32_t CHCompareTexts(const char* a, int32_t aLength, const char* b, int32_t bLength, int32_t caseType,
                       GSCharCode code = GS::kCharCodeDefault);

// Case change in place, character by character, over length bytes (-1: up to the terminator). A
// character whose other case the page cannot write in the same number of bytes stays as it is.
void CHtoUpper(char* text, int32_t length = -1, GSCharCode code = GS::kCharCodeDefault);
void CHtoLower(char* text, int32_t length = -1, GSCharCode code = GS::kCharCodeDefault);

// Converts sourceLength bytes (-1: up to the terminator) of text in the given page to UTF-16. With a
// null target, answers the number of units needed; otherwise writes at most targetLength units and
// answers the number written. Bytes the page does not define become '?'.
int32_t CHANSI2Unicode(const char* source, int32_t sourceLength, GS::UniChar* target, int32_t targetLength,
                       GSCharCode code = GS::kCharCodeDefault);

// Converts sourceLength UTF-16 units (-1: up to the terminator) to the given page. With a null target,
// answers the number of bytes needed; otherwise writes at most targetLength bytes (whole characters)
// and answers the number written. A character the page lacks becomes '?'. No terminator is written.
constexpr int32_t kCHReplaceUnknown = 1;
int32_t CHUnicode2ANSI(const GS::UniChar* source, int32_t sourceLength, char* target, int32_t targetLength,
                       GSCharCode code = GS::kCharCodeDefault, int32_t flags = kCHReplaceUnknown);

// Releases the converters kept between conversions.
void CHFreeConversionCaches();

// The largest number of bytes a character of the page can take (1 for a single-byte page), so that
// callers can take a fast path on single-byte pages.
int32_t CHGetMaxCharBytes(GSCharCode code = GS::kCharCodeDefault);

// The page that codes 0 and 2 mean.
GSCharCode CHGetSystemCharCode();
