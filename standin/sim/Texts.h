// The text element (type 15) as the host keeps it: its record (API_TextType, the kind's part of the
// element record), the tool's default record, and the paragraphs of its memo (field 20), each with its
// tabs, runs and line ends in pointer blocks of their own, which the host copies in and out whole.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Text.h"
#include "host/gs/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Element;
class MemoParts;

// The memo's field of the paragraphs, and those of the characters and the line starts.
constexpr int kTextContentField = 15;
constexpr int kTextLineStartsField = 16;
constexpr int kParagraphsField = 20;

// One paragraph record with copies of its blocks: the record's pointers are null, and a block the
// record did not have is none (a block of no records is an empty one).
struct Paragraph {
    API_ParagraphType record{};
    std::optional<std::vector<API_TabType>> tabs;
    std::optional<std::vector<API_RunType>> runs;
    std::optional<std::vector<int32_t>> lineEnds;

    friend bool operator==(const Paragraph& a, const Paragraph& b);
};
using Paragraphs = std::vector<Paragraph>;

// Copies of the whole paragraph records of a handle of the paragraph field, with their blocks (whole
// records of each). None when a record names a block that is no pointer block of the host's memory
// manager: the host takes no memo whose blocks it cannot free.
std::optional<Paragraphs> TakeParagraphs(GSConstHandle handle);
// A new handle of the records with new blocks; null when memory runs out (nothing is left allocated).
GSHandle HandOutParagraphs(const Paragraphs& paragraphs);
// Frees the blocks of each whole record of the handle, then the handle, and sets it null. Blocks that
// are no pointer blocks of the host's are left alone.
void DisposeParagraphs(GSHandle& handle);

// [{"from": 0, "range": 5, "just": 0, "firstLineIndent": 0, "indent": 0, "rightIndent": 0, "spacing":
// 0.003, "extra": [0, 0], "tabs": [{"type": 1, "pos": 10}], "runs": [{"from": 0, "range": 5, "pen": 1,
// "face": 0, "font": 1, "effects": 0, "size": 3}], "lineEnds": [1, 4]}]: a block the record did not have
// is left out. Reading throws std::exception for anything else.
nlohmann::json SaveParagraphs(const Paragraphs& paragraphs);
Paragraphs LoadParagraphs(const nlohmann::json& json);

// The text tool's record before the module gives it settings: anchor 6 (left bottom), size and spacing
// 3.0, pen 1 and font 1, the location at the origin and no box.
void ApplyTextDefaults(API_TextType& text);
// The fields of the text record, as changes of elements and of the tool's defaults take them: where each
// starts in the element record (API_Element) and its size in bytes.
std::vector<std::pair<size_t, size_t>> TextRecordFields();

// What the host's own text tool makes when the user writes the characters (UTF-8) at the location: the
// element becomes a text with the tool's default record there and a memo of the characters in the
// system code page, with one paragraph and one run in the record's style. The element's header fields
// (layer, storey, database) are the caller's.
void MakeUserText(Element& element, double x, double y, const std::string& utf8);
// The user writes other characters (UTF-8) into the text with the host's text tool: they make one
// paragraph in the format of the text's first, and keep the style runs, each from the character where
// it began (the first from the start); runs that began past the new characters go, and the last run
// left reaches to their end. The record keeps its style and place and counts the new lines.
void RewriteUserText(Element& element, const std::string& utf8);

// The characters of a memo's text content (field 15) in UTF-8 between double quotes, each line break,
// quote and backslash written with a backslash before it; two quotes alone for a memo without text.
std::string QuotedCharacters(const MemoParts* memo);

// The box a text takes up in the plane of its database (z 0): its record's width and height, which are
// paper millimetres, in model metres at the database's scale (1:scale), placed so that the location is
// the point of the box the anchor names (an anchor code beyond 8 is taken as left-bottom).
API_Box3D TextBounds(const API_TextType& text, double scale);

// What a transcript tells of a text element: its location, box and characters, from its record and its
// memo.
std::string DescribeText(const API_TextType& text, const MemoParts* memo);

}  // namespace sim
