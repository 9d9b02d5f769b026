#include "framework/library/GDLWriter.h"

#include "framework/library/AttributeParameter.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/project/Attribute.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/Parameter.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Numbers.h"

#include <string>

namespace morvaine {
namespace {

// The status codes of a value list: a point of the contour, the centre of the arc that follows, and
// an arc about that centre through an angle.
constexpr int32_t kContourPoint = 1;
constexpr int32_t kArcCentre = 901;
constexpr int32_t kArcAngle = 4001;

// A piece of a literal between one delimiter. The characters looked at are all below 0x40, which no
// byte inside a double-byte or UTF-8 character of the system page is, so the text is walked by bytes.
void AppendPiece(std::string& literal, const std::string& piece, bool holdsDoubleQuote)
{
    const char delimiter = holdsDoubleQuote ? '\'' : '"';
    literal += delimiter;
    literal += piece;
    literal += delimiter;
}

// The text with every line break (CR LF, LF CR, CR or LF) made one blank.
std::string OnOneLine(const char* text)
{
    std::string line;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '\r' && *c != '\n') {
            line += *c;
            continue;
        }
        line += ' ';
        const char other = *c == '\r' ? '\n' : '\r';
        if (c[1] == other)
            ++c;
    }
    return line;
}

// The value of the attribute as the map binds it; empty when it has none. Only an attribute of index 1
// or more goes to a parameter: index 0 is no attribute, and a row holding 0 would be taken as free by
// the next attribute bound to the same parameter. An argument of another statement (asStatement clear)
// finds or makes its parameter without the map recording anything.
String AttributeValue(Attribute& attribute, AttributeParameterMap& map, int32_t mode, int32_t penSlot,
                      bool skipIfUnchanged, bool asStatement)
{
    const int16_t index = attribute.GetIndex().GetIndex();
    if (index >= 1 && mode != kAttributeLiteral && map.parameterOwner != nullptr) {
        uint64_t row = 0;
        Parameter* parameter = asStatement ? map.FindOrCreateParameter(attribute, row, skipIfUnchanged, penSlot)
                                           : map.FindOrCreateArgumentParameter(attribute, row, penSlot);
        if (parameter != nullptr) {
            String value = parameter->GetName();
            if (parameter->IsArray())
                value += String("[") + NumberToString(row + 1) + String("]");
            return value;
        }
    }
    // A surface with a name is written by it whatever its index: a surface of the 3D window's model
    // has a name and index 0.
    if (attribute.GetType() == Finish::kTypeCode) {
        const String name = attribute.GetName();
        if (!name.IsEmpty())
            return MakeGDLTextLiteral(name);
    }
    if (index < 1)
        return String();
    return NumberToString(index);
}

}  // namespace

DataBufferOut& WriteGDLText(DataBufferOut& out, const char* text) { return out << text; }

DataBufferOut& WriteGDLIndent(DataBufferOut& out, uint16_t indent)
{
    for (uint16_t tab = 0; tab < indent; ++tab)
        out << '\t';
    return out;
}

DataBufferOut& WriteGDLNumber(DataBufferOut& out, double value) { return out << NumberToString(value, kGDLNumberStep); }

DataBufferOut& WriteGDLAngle(DataBufferOut& out, double radians)
{
    return WriteGDLNumber(out, radians * kDegreesPerRadian);
}

String MakeGDLTextLiteral(const String& text)
{
    const std::string line = OnOneLine(text.GetCString());
    std::string literal;
    std::string piece;
    bool holdsDoubleQuote = false;
    bool holdsApostrophe = false;
    for (const char c : line) {
        // A piece ends before the character that would give it both delimiters.
        if ((c == '"' && holdsApostrophe) || (c == '\'' && holdsDoubleQuote)) {
            AppendPiece(literal, piece, holdsDoubleQuote);
            literal += " + ";
            piece.clear();
            holdsDoubleQuote = false;
            holdsApostrophe = false;
        }
        piece += c;
        holdsDoubleQuote = holdsDoubleQuote || c == '"';
        holdsApostrophe = holdsApostrophe || c == '\'';
    }
    AppendPiece(literal, piece, holdsDoubleQuote);
    return String(literal.c_str());
}

DataBufferOut& WriteGDLTextLiteral(DataBufferOut& out, const String& text) { return out << MakeGDLTextLiteral(text); }

DataBufferOut& WriteGDLCoordinate2D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset,
                                    bool trailingComma)
{
    WriteGDLNumber(out, point.GetX() + offset.GetX()) << ", ";
    WriteGDLNumber(out, point.GetY() + offset.GetY());
    if (trailingComma)
        out << ',';
    return out;
}

DataBufferOut& WriteGDLCoordinate3D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset,
                                    bool trailingComma)
{
    WriteGDLNumber(out, point.GetX() + offset.GetX()) << ", ";
    WriteGDLNumber(out, point.GetY() + offset.GetY()) << ", ";
    WriteGDLNumber(out, point.GetZ() + offset.GetZ());
    if (trailingComma)
        out << ',';
    return out;
}

DataBufferOut& WriteGDLVertexData(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent,
                                  int32_t status, bool trailingComma)
{
    WriteGDLIndent(out, indent);
    WriteGDLCoordinate2D(out, point, offset, true) << ' ' << status;
    if (trailingComma)
        out << ',';
    return out << '\n';
}

int32_t WriteGDLPolyEdge(DataBufferOut& out, const PolyEdge& edge, const MorPoint& offset, uint16_t indent,
                         bool trailingComma)
{
    if (edge.IsStraight()) {
        WriteGDLVertexData(out, edge.GetEnd(), offset, indent, kContourPoint, trailingComma);
        return 1;
    }
    WriteGDLVertexData(out, edge.GetCentre(), offset, indent, kArcCentre, true);
    WriteGDLIndent(out, indent) << "0, ";
    WriteGDLAngle(out, edge.GetArcAngle()) << ", " << kArcAngle;
    if (trailingComma)
        out << ',';
    out << '\n';
    return 2;
}

const char* GetGDLAttributeKeyword(uint8_t kind)
{
    switch (kind) {
    case Pen::kTypeCode:
        return "pen ";
    case Fill::kTypeCode:
        return "fill ";
    case Finish::kTypeCode:
        return "material ";
    case LineStyle::kTypeCode:
        return "line_type ";
    default:
        return "";
    }
}

bool WriteGDLAttribute(Attribute& attribute, DataBufferOut& out, AttributeParameterMap& map, uint16_t indent,
                       int32_t penSlot, bool skipIfUnchanged, bool asStatement)
{
    const uint8_t kind = attribute.GetType();
    const AttributeIndex index = attribute.GetIndex();
    const int32_t mode = map.GetMode(kind, penSlot);
    String value;
    if (mode != kAttributeNotWritten && (!skipIfUnchanged || map.NeedsOutput(attribute, penSlot))) {
        value = AttributeValue(attribute, map, mode, penSlot, skipIfUnchanged, asStatement);
        // Only a statement of its own changes what the script has: a pen inside a polygon statement
        // sets no pen for the statements after it.
        if (!value.IsEmpty() && asStatement)
            map.RecordWritten(attribute, penSlot);
    }
    if (value.IsEmpty()) {
        if (asStatement)
            return false;
        value = NumberToString(index.GetIndex());
    }
    WriteGDLIndent(out, indent);
    if (asStatement)
        out << GetGDLAttributeKeyword(kind);
    out << value;
    if (asStatement)
        out << '\n';
    return true;
}

}  // namespace morvaine
