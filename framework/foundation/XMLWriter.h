// Turns one tree of shipping items into XML text on a DataBufferOut. The writer decides nothing about
// content: names come from GetTagName, attributes from a container's attribute units, text from each
// unit's GetText; it walks the tree, lays the text out, escapes it and encodes it as UTF-8.
//
// The system writes with three option sets:
//   files on disk               declaration, tabs, line breaks, prefixes
//   a record in add-on data     tabs, line breaks, prefixes
//   packages in module data     none
// Layout: one TAB per level when tabs and line breaks are both on; a unit always takes one line (start
// tag, text, end tag, line feed); a line feed follows a start tag only when a child element follows;
// an end tag right after its own start tag is neither broken nor indented.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace morvaine {

class DataBufferOut;
class Shipping;
class ShippingContainer;
class ShippingUnit;
class XMLShipping;
class XMLUnit;

class XMLWriter {
public:
    // The declaration every file begins with (39 bytes).
    static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

    // Writes to output; with none, to a stream of its own that drops everything.
    explicit XMLWriter(DataBufferOut* output = nullptr);
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;
    // The caller's stream is not flushed here; Write flushes.
    virtual ~XMLWriter();

    // Starts afresh (depth 0, default flags) on another stream.
    void SetOutput(DataBufferOut* output);

    // Writes the whole tree of root (written whether enabled or not) and flushes the stream. Tabs take
    // effect only together with line breaks; prefixes put each item's GetPrefix before its element and
    // attribute names. False when an item is not a Shipping, a container's element item is not an
    // XMLShipping, a unit's GetText fails, or the stream reports a failure after a tag; what was written
    // until then stays in the stream.
    //
    // The depth and the last-was-start state carry over from one Write to the next, so several writes
    // append elements one after another on the same stream.
    virtual bool Write(XMLShipping& root, bool declaration, bool tabs, bool lineBreaks, bool prefixes);

private:
    enum class TagKind { kStart, kEmpty, kEnd };
    struct Scratch;
    // The sides of an item the writer works with; null for the sides it lacks.
    using ItemSides = std::tuple<ShippingContainer*, ShippingUnit*, XMLUnit*, XMLShipping*>;

    // Writes an item, given by its XML side and the others, and for a container everything in it.
    bool WriteItem(const XMLShipping& xml, const ItemSides& sides);
    // Appends the qualified name of xml (prefix and ':' when the prefix option is on and it has one).
    void AppendName(const XMLShipping& xml, std::string& text) const;
    // Appends " name=\"value\"" for an attribute unit; false when its text cannot be had.
    bool AppendAttribute(XMLUnit& unit, std::string& tag);
    bool WriteTag(TagKind kind, const std::string& tag);
    // Escapes text and writes it as UTF-8; empty text writes nothing.
    void WriteText(const String& text);
    // Appends text held in the system page to what is written, as UTF-8.
    void AppendEncoded(std::string_view text);
    // Converts what was written from start on, held in the system page, to UTF-8.
    void EncodeWrittenFrom(size_t start);
    // Hands what was written since the last time to the stream.
    void HandOver();

    std::unique_ptr<DataBufferOut> ownOutput_;  // the stream made when the caller gave none
    DataBufferOut* output_;
    uint32_t depth_ = 0;
    bool lastWasStart_ = false;
    bool tabs_ = true;
    bool lineBreaks_ = true;
    bool prefixes_ = false;
    // What the writer keeps from one item to the next, so that a large tree is written without
    // allocating anything of its own for every item.
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace morvaine
