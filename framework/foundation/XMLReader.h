// Fills an existing tree of shipping items from XML text in a DataBufferIn. The reader builds no
// document of its own: for each element it asks the container being filled for the item that reads it
// (an assembly's GetItemByName, an array's NewItem), hands character data to the current item's
// ReadText and checks each end tag against the item's name. Elements no item asks for are skipped
// with their content; attributes are read exactly like child elements of the same names. An item's
// text is handed over whole: character data and CDATA sections that only comments and processing
// instructions separate are joined first ("a<!-- c -->b" is "ab"), while a child element between two
// pieces hands each over on its own.
//
// A markup token is classified by its leading characters alone: "<?" opens a processing instruction,
// "<!--" a comment, "<![CDATA[" a CDATA section, anything else a tag. So an attribute value may hold
// '?' (a title such as "Why?"), and "<!-- is it? -->" is a comment. A processing instruction ends at
// the first "?>", a comment at the first "-->" (a "--" before it is refused) and a CDATA section at the
// first "]]>": everything between "<![CDATA[" and it, "]" and "]]" included, is the section's text.
//
// The reader takes a small part of XML, the part the system's own documents use:
// - A tag of the document names its element with XML name characters: a name or prefix that holds "/",
//   "<", ">", "&", a quote or "=", or white space before the name, makes the tag malformed, so that an
//   end tag written as an empty element ("</x/>") fails the read instead of being passed over.
// - A document type declaration ("<!DOCTYPE ...>") is refused: it reads as a tag, whose words are no
//   attributes.
// - A '>' inside an attribute value is refused: the tag ends there and leaves the value unclosed.
// - A character reference ("&#233;", "&#xE9;", "&#xe9;") gives the character of its code point, which
//   meets the system page as the document's own characters do: held where the page has it, else "?",
//   counted and kept whole like any character the page lacks. Below 0x80 only a tab, a line end and
//   ASCII from 0x14 up count; those, 0, a surrogate, a value beyond 0x10FFFF and any entity but the
//   five predefined ones read as "?".
// - A byte-order mark decides the encoding, and the encoding a declaration names is then ignored; a
//   document without a mark is in the declared encoding, UTF-8 when there is none. A document without
//   a mark that declares UTF-16 is read as 8-bit text, as if it declared no encoding: only a stream
//   that found a UTF-16 mark reads 16-bit units, and it has turned them into text already.
//
// A failed read keeps what failed and where (GetResult), so a broken settings or result file can be
// reported precisely. Whatever was filled before the failure stays in the target.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvaine {

class DataBufferIn;
class Shipping;
class XMLShipping;

enum class XMLReadStatus {
    kOk,
    // A tag, comment, processing instruction or CDATA section that the data ends inside, or a read
    // error of the stream.
    kUnterminatedMarkup,
    // A comment, processing instruction or CDATA section that goes on after its terminator, or a tag of
    // the document whose element name or prefix holds a character no XML name may hold ("/", "<", ">",
    // "&", a quote, "=", or white space before it): "</x/>" is no empty element named "/x".
    kMalformedMarkup,
    // "<>", "</>" or "</".
    kEmptyTag,
    // An attribute without "=", without a name or without a closing quote, or a name whose '&' has no
    // ';'.
    kMalformedAttributes,
    // An end tag whose name or prefix is not that of the element being read.
    kMismatchedEndTag,
    // An item that answered IsValid false at the end of its element.
    kInvalidItem,
    // The data ended inside an element.
    kUnclosedElement,
    // An item that is not an XMLShipping (or a target that is not a Shipping).
    kNotAnItem,
    // An item whose ReadText refused its text.
    kTextRefused,
    // An XML declaration that could not be read.
    kBadDeclaration,
    // A map that refused an entry.
    kEntryRefused,
    // Elements nested deeper than kMaxDepth.
    kTooDeep,
};

// What a read came to, and where the document stood when it failed.
struct XMLReadResult {
    XMLReadStatus status = XMLReadStatus::kOk;
    uint32_t line = 0;
    uint32_t column = 0;
};

class XMLReader {
public:
    // The deepest nesting of elements a document may have; an attribute counts as one level below its
    // element. Deeper documents fail rather than exhaust the stack.
    static constexpr uint32_t kMaxDepth = 1000;

    // Reads from input, whose character code becomes UTF-8 (99); with none, from a stream of its own
    // that ends at once.
    explicit XMLReader(DataBufferIn* input = nullptr);
    XMLReader(const XMLReader&) = delete;
    XMLReader& operator=(const XMLReader&) = delete;
    virtual ~XMLReader();

    // Starts afresh on another stream.
    void SetInput(DataBufferIn* input);

    // Reads the whole input into target; true when it ended cleanly. The document's root element fills
    // the target's member of that name, or, failing that, the target itself when the names agree.
    virtual bool Read(XMLShipping& target);

    // The input's current line and column; 0 without input.
    uint32_t GetLine() const;
    uint32_t GetColumn() const;
    // The outcome of the last Read; for a failure, the line and column where the document stood.
    const XMLReadResult& GetResult() const { return result_; }

private:
    class Token;
    struct Level;
    struct Attribute;
    class NameTable;
    class RefilledText;
    struct Scratch;

    // Reads the content of one item up to its end tag (or, at depth 0, to the end of the data).
    bool ReadLevel(Shipping& item, uint32_t depth);
    bool ReadLevel(const Level& level);
    // Reads the element of a start tag or an empty element into the item of level that takes it.
    bool ReadElement(const Level& level, const Token& token);
    // Reads one element, given its name and prefix as written, into the item of level that takes it:
    // its attributes, then its content, which is the input up to the end tag or, for an attribute
    // read as an element, the attribute's value.
    bool ReadItem(const Level& level, std::string_view name, std::string_view prefix, bool empty,
                  std::span<const Attribute> attributes, const std::string_view* content);
    // Reads the attributes of a tag into the element's item as if they were its first child elements.
    bool ReadAttributes(std::span<const Attribute> attributes, const Level& level);
    // Reads an attribute's value as the whole content of its element's item, then its end tag.
    bool ReadContent(std::string_view content, Shipping& item, XMLShipping& xml, const String& name,
                     std::string_view prefix);
    // Hands an item that asks for it (ReadsEmptyText) the empty text of an element or attribute that
    // holds none; false when the item refuses it.
    bool ReadEmptyText(Shipping& item, const XMLShipping& xml);
    // Reads the text of elements into item on a stream of its own.
    bool ReadNested(const std::string& elements, Shipping& item);
    bool ReadDeclaration(const Token& token);
    // A text as the document held it, in UTF-8 with its references decoded: built beside the text in the
    // system page from the moment the page cannot hold a character of it, and handed to the item with
    // the text, so that the item can write it back whole.
    struct WholeText {
        bool kept = false;
        std::string utf8;
    };
    // Appends the character data up to the next '<', converted to the system page, references
    // decoded, counting into replaced the characters the page cannot hold; false when that adds nothing.
    // whole follows the text that begins at textStart.
    bool ReadCharacterData(std::string& text, uint32_t& replaced, WholeText& whole, size_t textStart);
    void ReadMarkup(Token& token);
    // Converts the bytes of text from start on, held in the input's character code, to the system page,
    // counting into replaced the characters the page cannot hold (they become '?'). The item that receives
    // the text is told of them before it takes it, so that the user can be told. Once the page lacks a
    // character, whole holds the text from textStart in UTF-8; the answer is where this part of it begins
    // there (std::string::npos while nothing is kept).
    size_t ConvertText(std::string& text, size_t start, uint32_t& replaced, WholeText& whole,
                       size_t textStart) const;
    // Decodes the references in the bytes of text from start on, which are in the system page, counting
    // into replaced the characters they name that the page cannot hold. whole follows the text that
    // begins at textStart, as ConvertText left it (wholeStart, its answer, is where this part begins in
    // it), and begins here when a reference names the first character the page lacks.
    void DecodeReferences(std::string& text, size_t start, uint32_t& replaced, WholeText& whole, size_t textStart,
                          size_t wholeStart);
    // The name or prefix of an element, references decoded; null when an '&' in it has no ';'.
    const String* ReadName(std::string_view text, String& spare);
    bool Fail(XMLReadStatus status);
    bool Fail(XMLReadStatus status, uint32_t line, uint32_t column);

    // Splits a tag's attribute list; false when it is malformed.
    static bool SplitAttributes(std::string_view text, std::vector<Attribute>& attributes);
    static std::string AttributeElements(std::span<const Attribute> attributes);
    static bool IsPlainAttribute(const Attribute& attribute);

    std::unique_ptr<DataBufferIn> ownInput_;  // the stream made when the caller gave none
    DataBufferIn* input_;
    DataBufferIn* document_;  // the caller's stream, whose position a failure reports
    uint32_t openLevels_ = 0;
    XMLReadResult result_;
    // What the reader keeps from one element to the next, so that a large document is read without
    // allocating anything of its own for every element.
    std::unique_ptr<Scratch> scratch_;
    const String lineFeed_{"\n"};  // what follows each attribute read as an element
};

}  // namespace morvaine
