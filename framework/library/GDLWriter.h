// The text of GDL scripts, the script language of library parts: how numbers, coordinates, texts and
// attribute values are written, and the vertex data of polygon edges. The statements built from them
// are in GDLStatements.h; the drawing primitives of elements write themselves through both.
//
// Every real number is rounded to a step of 0.00001 and then written with six significant digits in
// general notation, as the host's C runtime writes it (0.00001 gives 1e-005, 1234567 gives
// 1.23457e+006). Angles are kept in radians and written in degrees. Within a statement values are
// separated by ", "; a statement line starts with the caller's indentation (that many tabs) and ends
// with one line feed, never a carriage return.
//
// The writers keep no state: what a script has written so far lives in the AttributeParameterMap
// passed along. Once the buffer reports an error it ignores what follows; the writers go on regardless.
#pragma once

#include "framework/library/Forward.h"
#include "framework/project/Forward.h"
#include "framework/geometry/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

// The rounding step of every number written.
constexpr double kGDLNumberStep = 0.00001;
// Angles are kept in radians and written in degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;

// A text unchanged.
DataBufferOut& WriteGDLText(DataBufferOut& out, const char* text);
// The indentation: that many tabs.
DataBufferOut& WriteGDLIndent(DataBufferOut& out, uint16_t indent);
// A real number in the format above.
DataBufferOut& WriteGDLNumber(DataBufferOut& out, double value);
// An angle given in radians, in degrees.
DataBufferOut& WriteGDLAngle(DataBufferOut& out, double radians);

// A text as a GDL string literal that ends where it is meant to end, whatever the text holds: between
// double quotes, or between apostrophes when it holds a double quote but no apostrophe (GDL takes
// either delimiter); one that holds both is written as pieces joined by " + ", each between the
// delimiter it does not hold. A line break (CR LF, LF CR, CR or LF) becomes one blank, since a literal
// cannot span lines. A text without these characters is simply quoted.
String MakeGDLTextLiteral(const String& text);
DataBufferOut& WriteGDLTextLiteral(DataBufferOut& out, const String& text);

// x and y of point + offset, separated by ", "; with trailingComma a "," follows at once.
DataBufferOut& WriteGDLCoordinate2D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset,
                                    bool trailingComma);
// x, y and z of point + offset.
DataBufferOut& WriteGDLCoordinate3D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset,
                                    bool trailingComma);

// One triplet of a value list on a line of its own: the indentation, point + offset as 2D with a
// trailing ",", a blank and the status code; with trailingComma a ","; the line end.
DataBufferOut& WriteGDLVertexData(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent,
                                  int32_t status, bool trailingComma);

// The end of one polygon edge as vertex data, answering the number of triplets written. A straight
// edge is its end point with status 1 (one triplet). An arc is its centre with status 901 and then,
// on the next line, 0, its angle in degrees and status 4001: an arc about that centre through that
// angle (two triplets). With trailingComma the last triplet is followed by a ",".
int32_t WriteGDLPolyEdge(DataBufferOut& out, const PolyEdge& edge, const MorPoint& offset, uint16_t indent,
                         bool trailingComma);

// The keyword of an attribute statement of the kind ("pen ", "fill ", "material ", "line_type "),
// empty for any other kind.
const char* GetGDLAttributeKeyword(uint8_t kind);

// One attribute value (a pen of the pen slot 0 to 3, a fill, a surface or a line type), as the map
// binds it. Nothing in the kind's kAttributeNotWritten mode, nor, with skipIfUnchanged, when the map
// says the script has it already. Otherwise, for an index of 1 or more, the parameter the map finds or
// makes for it (its name, with the 1-based row in brackets for an array); without one a surface that
// has a name is its name as a text literal (whatever its index), any other attribute its index, and an
// index below 1 no value. A statement's value is recorded in the map as written. The value follows the
// indentation, which is written also inside another statement.
//
// asStatement makes the value a statement of its own: the kind's keyword before it, the line end
// after it, and nothing at all when there is no value (an index below 1, or one left out as above).
// Inside another statement (asStatement clear) an argument can never be left empty, so the index
// itself (0 included) is written where there would be no value; and whatever it writes, the map's
// record of the script is not changed for it: only statements set what the statements after them
// draw with.
//
// Answers whether anything was written.
bool WriteGDLAttribute(Attribute& attribute, DataBufferOut& out, AttributeParameterMap& map, uint16_t indent,
                       int32_t penSlot, bool skipIfUnchanged, bool asStatement);

}  // namespace morvaine
