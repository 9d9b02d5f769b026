// The formatting of the characters of a text or a label as the host keeps it in the element memo: the
// paragraph records of the memo's paragraph field, each with its tabs, its character runs and the ends
// of its lines in pointer blocks of their own, and the compact text settings the records of dimensions
// and zones carry. The text record itself is part of the element record (host/acapi/Element.h).
//
// Ranges count characters of the system code page from the start of the text (a paragraph) or of the
// paragraph (a run). A paragraph's pointer blocks belong to the memo: the host's memo disposal
// (ACAPI_DisposeElemMemoHdls) frees them with the paragraph field, and a memo the module fills for the
// host holds blocks the module allocated with the host's memory manager.
#pragma once

#include <cstddef>
#include <cstdint>

// One tab stop of a paragraph.
struct API_TabType {
    int32_t type;  // the host's tab kind code
    int32_t filler1;
    double pos;  // its position
    double filler2;
};
static_assert(sizeof(API_TabType) == 24);
static_assert(offsetof(API_TabType, pos) == 8);

// One run of characters in the same style, within its paragraph.
struct API_RunType {
    int32_t from;  // the first character, from the paragraph's start
    int32_t range;  // the number of characters
    int16_t pen;  // the pen's attribute index
    uint16_t faceBits;  // 1 bold, 2 italic, 4 underline; the other bits are the host's
    int16_t font;  // the font's attribute index
    uint16_t effectBits;  // the host's effects
    double size;  // the character size in paper millimetres
    uint8_t filler[16];
};
static_assert(sizeof(API_RunType) == 40);
static_assert(offsetof(API_RunType, pen) == 8 && offsetof(API_RunType, faceBits) == 10 &&
              offsetof(API_RunType, font) == 12 && offsetof(API_RunType, effectBits) == 14 &&
              offsetof(API_RunType, size) == 16);

// One paragraph: its range of the text, its format and three pointer blocks. The end-of-line block holds
// one value per line of the paragraph: the index, from the paragraph's start, of the line's last
// character (of its first when the line is empty). A null block holds nothing.
struct API_ParagraphType {
    int32_t from;  // the first character, from the text's start
    int32_t range;  // the number of characters
    int32_t just;  // the host's justification code
    int32_t filler1;
    double firstLineIndent;
    double indent;
    double rightIndent;
    double spacing;
    API_TabType* tabs;  // pointer block of tab records
    API_RunType* runs;  // pointer block of run records
    int32_t* eolPos;  // pointer block of line ends
    double extra1;  // two values the host keeps with the paragraph; the module carries them unread
    double extra2;
};
static_assert(sizeof(API_ParagraphType) == 88);
static_assert(offsetof(API_ParagraphType, just) == 8 && offsetof(API_ParagraphType, firstLineIndent) == 16 &&
              offsetof(API_ParagraphType, spacing) == 40 && offsetof(API_ParagraphType, tabs) == 48 &&
              offsetof(API_ParagraphType, runs) == 56 && offsetof(API_ParagraphType, eolPos) == 64 &&
              offsetof(API_ParagraphType, extra1) == 72);

// The text settings inside the records of dimensions and zones.
struct API_CompactTextType {
    int16_t pen;  // the pen's attribute index
    int16_t font;  // the font's attribute index
    int32_t filler;
    double size;  // the character size in paper millimetres
};
static_assert(sizeof(API_CompactTextType) == 16);
static_assert(offsetof(API_CompactTextType, font) == 2 && offsetof(API_CompactTextType, size) == 8);

namespace acapi {

// Text anchor codes run 0 to 8 row by row from the top left: 0 left-top, 1 middle-top, 2 right-top,
// 3 left-middle, 4 centre, 5 right-middle, 6 left-bottom, 7 middle-bottom, 8 right-bottom.
constexpr uint32_t kAnchorLeftBottom = 6;

}  // namespace acapi
