// The XML side of an item: its element (or attribute) name and namespace prefix. Used as a virtual base
// beside the Shipping classes, so that an object that is several kinds of item has one XML part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvaine {

class XMLShipping {
public:
    XMLShipping() = default;
    XMLShipping(const XMLShipping&) = default;
    XMLShipping& operator=(const XMLShipping&) = default;
    virtual ~XMLShipping() = default;

    // The element or attribute name; the text must stay valid while the item lives.
    virtual const char* GetTagName() const = 0;
    // A namespace prefix, written before the name with a colon when the writer's prefix option is on,
    // and required on reading when not null. Null means none.
    virtual const char* GetPrefix() const { return nullptr; }
    // Items that carry a name of their own take the new one; the text must outlive the item.
    virtual void SetTagName(const char*) {}
    // Told by the reader before it hands the item a text of which count characters (more than 0) became
    // '?' because the system code page cannot hold them; an item whose text must reach the user whole
    // notes it, so that the user can be told.
    virtual void NoteReplacedCharacters(uint32_t) {}
    // Told by the reader, after NoteReplacedCharacters, the text as the document held it: in UTF-8, its
    // references decoded. An item that keeps it can write it back whole (GetWholeText).
    virtual void KeepWholeText(std::string_view) {}
    // The text the writer writes, in UTF-8, in place of the unit's own text; null for the unit's own.
    virtual const std::string* GetWholeText() const { return nullptr; }
    // Whether the reader hands the item an empty text as well: the value of an attribute written as ""
    // and the content of an element without text. Most items take no text as no change; an item that
    // refuses every text but a few names so refuses an empty one too.
    virtual bool ReadsEmptyText() const { return false; }
};

}  // namespace morvaine
