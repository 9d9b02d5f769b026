#include "framework/foundation/XMLReader.h"

#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/Shipping.h"
#include "framework/foundation/ShippingContainer.h"
#include "framework/foundation/ShippingSides.h"
#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLEntities.h"
#include "framework/foundation/XMLMap.h"
#include "framework/foundation/XMLMapProxy.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace morvaine {
namespace {

// White space in markup: blank, TAB, CR and LF.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the first white space in the text stands; npos when there is none.
size_t FindWhiteSpace(std::string_view text)
{
    for (size_t index = 0; index < text.size(); ++index) {
        if (IsWhiteSpace(text[index]))
            return index;
    }
    return std::string_view::npos;
}

std::string_view TrimStart(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && IsWhiteSpace(text[first]))
        ++first;
    return text.substr(first);
}

std::string_view TrimEnd(std::string_view text)
{
    size_t length = text.size();
    while (length > 0 && IsWhiteSpace(text[length - 1]))
        --length;
    return text.substr(0, length);
}

String MakeString(std::string_view text) { return String(std::string(text).c_str()); }

// Text of the system page in UTF-8; ASCII is the same in both.
std::string PageTextToUTF8(std::string_view text)
{
    if (XMLEntities::IsAscii(text))
        return std::string(text);
    return CodePage(CodePage::kUTF8).Convert(MakeString(text), GS::kCharCodeDefault).GetCString();
}

struct EncodingName {
    const char* name;
    GSCharCode code;
};

// The encodings a declaration may name; any other name switches conversion off (code 0).
constexpr EncodingName kEncodings[] = {
    {"utf-8", CodePage::kUTF8},
    {"utf-16", CodePage::kUTF16},
    {"iso-8859-1", GS::kCharCodeWestern},
    {"iso-8859-9", GS::kCharCodeWestern},
    {"iso-8859-14", GS::kCharCodeWestern},
    {"iso-8859-15", GS::kCharCodeWestern},
    {"windows-1252", GS::kCharCodeWestern},
    {"cp-1252", GS::kCharCodeWestern},
    {"iso-8859-2", GS::kCharCodeCentralEuropean},
    {"windows-1250", GS::kCharCodeCentralEuropean},
    {"cp-1250", GS::kCharCodeCentralEuropean},
    {"iso-8859-4", GS::kCharCodeBaltic},
    {"iso-8859-10", GS::kCharCodeBaltic},
    {"iso-8859-13", GS::kCharCodeBaltic},
    {"iso-8859-16", GS::kCharCodeBaltic},
    {"windows-1257", GS::kCharCodeBaltic},
    {"iso-8859-5", GS::kCharCodeCyrillic},
    {"windows-1251", GS::kCharCodeCyrillic},
    {"iso-8859-7", GS::kCharCodeGreek},
    {"windows-1253", GS::kCharCodeGreek},
    {"iso-8859-3", GS::kCharCodeTurkish},
    {"windows-1254", GS::kCharCodeTurkish},
    {"iso-8859-8", GS::kCharCodeHebrew},
    {"windows-1255", GS::kCharCodeHebrew},
    {"iso-8859-6", GS::kCharCodeArabic},
    {"windows-1256", GS::kCharCodeArabic},
    {"iso-8859-11", GS::kCharCodeThai},
    {"windows-874", GS::kCharCodeThai},
    {"tis-620", GS::kCharCodeThai},
    {"iso-2022-jp", GS::kCharCodeJapanese},
    {"euc-jp", GS::kCharCodeJapanese},
    {"shift-jis", GS::kCharCodeJapanese},
    {"windows-932", GS::kCharCodeJapanese},
    {"windows-950", GS::kCharCodeTradChinese},
    {"big5", GS::kCharCodeTradChinese},
    {"big5-hkscs", GS::kCharCodeTradChinese},
    {"windows-936", GS::kCharCodeSimpChinese},
    {"gb2312", GS::kCharCodeSimpChinese},
    {"cn-euc", GS::kCharCodeSimpChinese},
    {"iso-2022-kr", GS::kCharCodeKorean},
    {"windows-949", GS::kCharCodeKorean},
};

GSCharCode EncodingCode(const String& name)
{
    const String lower = name.ToLower();
    for (const EncodingName& encoding : kEncodings) {
        if (std::strcmp(lower.GetCString(), encoding.name) == 0)
            return encoding.code;
    }
    return 0;
}

// The XML declaration, read from the attributes of "<?xml ... ?>".
class XMLDeclaration : public XMLAssembly {
public:
    const char* GetTagName() const override { return "xml"; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(std::size(kNames)); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        if (index >= std::size(kNames))
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(index == 0 ? &version_ : &encoding_, kNames[index], true);
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override
    {
        version_.Clear();
        encoding_.Clear();
        code_ = 0;
    }

    // The code the named encoding stands for; an empty name leaves UTF-8.
    GSCharCode GetCode() const { return encoding_.IsEmpty() ? code_ : EncodingCode(encoding_); }

private:
    static constexpr const char* kNames[] = {"version", "encoding"};

    String version_ = "1.0";
    String encoding_ = "utf-8";
    GSCharCode code_ = CodePage::kUTF8;
};

// Stands in for an element that no item asked for: it takes nothing from it, so reading it consumes
// the element's whole content up to its matching end tag.
class TagSeeker : public XMLArray {
public:
    TagSeeker(const String& name, const String& prefix) : name_(name), prefix_(prefix) {}

    const char* GetTagName() const override { return name_.GetCString(); }
    const char* GetPrefix() const override { return prefix_.GetCString(); }
    uint32_t GetItemCount() const override { return 0; }
    std::unique_ptr<Shipping> GetItem(uint32_t, bool) override { return nullptr; }
    std::unique_ptr<Shipping> NewItem(const String&, const String&) override { return nullptr; }

private:
    String name_;
    String prefix_;
};

// Splits a prefix off a tag's text: a ':' before the first white space (or with none at all).
std::string_view SplitPrefix(std::string_view& text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon > FindWhiteSpace(text))
        return {};
    const std::string_view prefix = text.substr(0, colon);
    text.remove_prefix(colon + 1);
    return prefix;
}

// Whether the text of a tag, from where its element name begins, names the element with a character no
// XML name may hold: white space before the name, or "/", "<", ">", "&", a quote or "=" in it. Such a tag
// is malformed, not a name: "</x/>" is no empty element named "/x", nor "<a=b>" a start tag of "a=b".
bool HoldsNoName(std::string_view text)
{
    if (!text.empty() && IsWhiteSpace(text.front()))
        return true;
    return text.substr(0, FindWhiteSpace(text)).find_first_of("/<>&\"'=") != std::string_view::npos;
}

// The sides of an item that the reader works with; null for the sides it lacks.
using ReaderSides = ShippingSides<XMLShipping, ShippingContainer, XMLAssembly, XMLArray, XMLMap>;

ReaderSides::Found CastForReading(Shipping& item)
{
    auto* container = dynamic_cast<ShippingContainer*>(&item);
    if (container == nullptr)
        return {dynamic_cast<XMLShipping*>(&item), nullptr, nullptr, nullptr, nullptr};
    return {dynamic_cast<XMLShipping*>(&item), container, dynamic_cast<XMLAssembly*>(container),
            dynamic_cast<XMLArray*>(container), dynamic_cast<XMLMap*>(container)};
}

}  // namespace

// The text an item's ReadText is handed, refilled for every text of a document. Its block grows by
// doubling and it keeps the block's size itself, so that a refill only copies the bytes, where an
// assignment would ask the host for the system page and the block's size every time.
class XMLReader::RefilledText : public String {
public:
    void Set(std::string_view text)
    {
        const auto length = static_cast<uint32_t>(text.size());
        if (length > capacity_) {
            // Doubling stops short of the largest block the host holds.
            capacity_ = std::max(length, std::min<uint32_t>(2 * capacity_, INT32_MAX - 1));
            Reserve(capacity_);
        }
        if (text_ == nullptr)
            return;  // only an empty text finds no block
        std::memcpy(text_, text.data(), length);
        text_[length] = 0;
    }

private:
    uint32_t capacity_ = 0;
};

// The Strings of the element names and prefixes a document uses, made once each: the items are asked
// for by String, and a document repeats a few names over and over. The names met last are found again
// in a small table of their own before the whole table is searched.
class XMLReader::NameTable {
public:
    // The String of the text; spare holds it when the table is full, so that no document can make the
    // table large.
    const String& Find(std::string_view text, String& spare)
    {
        if (text.empty())
            return empty_;
        Recent& recent = recent_[RecentSlot(text)];
        if (recent.name != nullptr && recent.key == text)
            return *recent.name;
        const auto found = names_.find(text);
        if (found != names_.end()) {
            recent = {found->first, &found->second};
            return found->second;
        }
        const std::string key(text);
        if (names_.size() >= kMaxNames) {
            spare = key.c_str();
            return spare;
        }
        const auto added = names_.emplace(key, String(key.c_str())).first;
        recent = {added->first, &added->second};
        return added->second;
    }

private:
    static constexpr size_t kMaxNames = 256;
    static constexpr size_t kRecentNames = 64;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    // A name of the table; the key is the table's own text, which stays where it is.
    struct Recent {
        std::string_view key;
        const String* name = nullptr;
    };

    // A slot from the length and the outer characters, which tell the names of a document apart cheaply.
    static size_t RecentSlot(std::string_view text)
    {
        const size_t mixed = text.size() * 31 + static_cast<unsigned char>(text.front()) * 7 +
                             static_cast<unsigned char>(text.back());
        return mixed % kRecentNames;
    }

    std::unordered_map<std::string, String, Hash, std::equal_to<>> names_;
    std::array<Recent, kRecentNames> recent_{};
    const String empty_;
};

// One markup token: its kind and its text (for a tag the name and attributes with the prefix split
// off; for a comment or CDATA section what stands between its delimiters; for a processing
// instruction what follows "<?").
class XMLReader::Token {
public:
    enum class Kind {
        kEndOfData,
        kError,
        kProcessingInstruction,
        kComment,
        kCData,
        kStartTag,
        kEmptyElement,
        kEndTag,
    };

    Kind kind = Kind::kError;
    XMLReadStatus error = XMLReadStatus::kOk;
    // What the token holds, in the markup as read for a tag, else in the content.
    std::string_view text;
    std::string_view prefix;
    std::string content;

    void SetError(XMLReadStatus status)
    {
        kind = Kind::kError;
        error = status;
    }
};

// One attribute of a tag, as written.
struct XMLReader::Attribute {
    std::string_view name;
    std::string_view value;
};

// The item whose content is being read, with what kind of item it is worked out once for all its
// child elements.
struct XMLReader::Level {
    Level(Shipping& item, const ReaderSides::Found& sides, uint32_t depth)
        : item(item), xml(*std::get<XMLShipping*>(sides)), container(std::get<ShippingContainer*>(sides)), depth(depth)
    {
        if (container == nullptr)
            return;
        if (container->IsArray()) {
            array = std::get<XMLArray*>(sides);
            map = std::get<XMLMap*>(sides);
        } else {
            assembly = std::get<XMLAssembly*>(sides);
        }
    }

    Shipping& item;
    XMLShipping& xml;
    ShippingContainer* container;
    uint32_t depth;
    XMLAssembly* assembly = nullptr;  // a container that is not an array
    XMLArray* array = nullptr;
    XMLMap* map = nullptr;
};

// What the reader keeps between one markup token and the next.
struct XMLReader::Scratch {
    // The markup being read, as read and as a token. One token serves every level: a level is done
    // with its token before it reads anything nested, and reads the next one afresh.
    std::string markup;
    Token token;
    // The texts of the open levels not yet handed over, the innermost last.
    std::string texts;
    // An attribute's value, and the names of an element, as they are decoded.
    std::string value;
    std::string decoded;
    // The attributes of the tag being read, which point into the token.
    std::vector<Attribute> attributes;
    // What an item's ReadText is handed.
    RefilledText text;
    String spareName;
    String sparePrefix;
    NameTable names;
    ReaderSides sides{&CastForReading};
};

// Splits the attribute list of a tag: a name, '=', and a value between a pair of the same quote
// character, values as written. False when the list is malformed.
bool XMLReader::SplitAttributes(std::string_view text, std::vector<Attribute>& attributes)
{
    for (text = TrimStart(text); !text.empty(); text = TrimStart(text)) {
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = TrimEnd(TrimStart(text.substr(0, equals)));
        if (name.empty())
            return false;
        size_t open = equals + 1;
        while (open < text.size() && text[open] != '"' && text[open] != '\'')
            ++open;
        if (open == text.size())
            return false;
        const size_t close = text.find(text[open], open + 1);
        if (close == std::string_view::npos)
            return false;
        attributes.push_back({name, text.substr(open + 1, close - open - 1)});
        text.remove_prefix(close + 1);
    }
    return true;
}

// Attributes are read as if they were child elements "<name>value</name>", each followed by a line
// feed. This is the text of those elements.
std::string XMLReader::AttributeElements(std::span<const Attribute> attributes)
{
    std::string elements;
    for (const Attribute& attribute : attributes) {
        elements += '<';
        elements += attribute.name;
        elements += '>';
        elements += attribute.value;
        elements += "</";
        elements += attribute.name;
        elements += ">\n";
    }
    return elements;
}

// Whether an attribute's element would read as a plain start tag of that name, the value as its only
// text and a matching end tag: a name that no markup character turns into something else, and a value
// without '<'. Such an attribute is read without writing its element out.
bool XMLReader::IsPlainAttribute(const Attribute& attribute)
{
    for (const char c : attribute.name) {
        if (IsWhiteSpace(c) || c == '/' || c == '?' || c == '!' || c == '<' || c == '>' || c == '&')
            return false;
    }
    return attribute.value.find('<') == std::string_view::npos;
}

XMLReader::XMLReader(DataBufferIn* input) : scratch_(std::make_unique<Scratch>()) { SetInput(input); }

XMLReader::~XMLReader() = default;

void XMLReader::SetInput(DataBufferIn* input)
{
    ownInput_.reset();
    if (input == nullptr) {
        ownInput_ = std::make_unique<DataBufferIn>();
        input = ownInput_.get();
    }
    input_ = input;
    document_ = input;
    input_->SetCharCode(CodePage::kUTF8);
    openLevels_ = 0;
    result_ = XMLReadResult();
}

uint32_t XMLReader::GetLine() const { return document_->GetLine(); }

uint32_t XMLReader::GetColumn() const { return document_->GetColumn(); }

bool XMLReader::Fail(XMLReadStatus status)
{
    return Fail(status, document_->GetLine(), document_->GetColumn());
}

bool XMLReader::Fail(XMLReadStatus status, uint32_t line, uint32_t column)
{
    if (result_.status == XMLReadStatus::kOk) {
        result_.status = status;
        result_.line = line;
        result_.column = column;
    }
    return false;
}

bool XMLReader::Read(XMLShipping& target)
{
    result_ = XMLReadResult();
    openLevels_ = 0;
    input_ = document_;
    scratch_->texts.clear();
    auto* item = dynamic_cast<Shipping*>(&target);
    if (item == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);
    return ReadLevel(*item, 0);
}

size_t XMLReader::ConvertText(std::string& text, size_t start, uint32_t& replaced, WholeText& whole,
                              size_t textStart) const
{
    // ASCII is the same in every page the input may be in, so only other text is converted. Text is
    // never taken for UTF-16: a UTF-16 stream has already turned its units into the system page.
    const GSCharCode code = input_->GetCharCode();
    const std::string_view piece = std::string_view(text).substr(start);
    const bool ascii = XMLEntities::IsAscii(piece);
    if (code == 0 || code == CodePage::kUTF16 || ascii) {
        if (!whole.kept)
            return std::string::npos;
        const size_t wholeStart = whole.utf8.size();
        if (ascii)
            whole.utf8 += piece;
        else
            whole.utf8 +=
                CodePage(CodePage::kUTF8).Convert(String(text.c_str() + start), GS::kCharCodeDefault).GetCString();
        return wholeStart;
    }
    uint32_t lost = 0;
    const String converted = CodePage(GS::kCharCodeDefault).Convert(String(text.c_str() + start), code, &lost);
    size_t wholeStart = std::string::npos;
    if (lost > 0 || whole.kept) {
        if (!whole.kept) {
            // What came before converted whole: it holds only characters of the page.
            whole.kept = true;
            const std::string before = text.substr(textStart, start - textStart);
            whole.utf8 = CodePage(CodePage::kUTF8).Convert(String(before.c_str()), GS::kCharCodeDefault).GetCString();
        }
        wholeStart = whole.utf8.size();
        whole.utf8 += CodePage(CodePage::kUTF8).Convert(String(text.c_str() + start), code).GetCString();
    }
    replaced += lost;
    text.resize(start);
    text.append(converted.GetCString(), converted.GetByteLength());
    return wholeStart;
}

void XMLReader::DecodeReferences(std::string& text, size_t start, uint32_t& replaced, WholeText& whole,
                                 size_t textStart, size_t wholeStart)
{
    if (text.find('&', start) == std::string::npos)
        return;
    std::string& decoded = scratch_->decoded;
    decoded.clear();
    uint32_t lost = 0;
    const std::string_view piece = std::string_view(text).substr(start);
    XMLEntities::DecodeReferences(piece, decoded, GS::kCharCodeDefault, &lost);
    if (wholeStart != std::string::npos) {
        // The whole text holds this part as converted, its references not yet decoded.
        std::string wholeDecoded;
        XMLEntities::DecodeReferences(std::string_view(whole.utf8).substr(wholeStart), wholeDecoded, CodePage::kUTF8);
        whole.utf8.resize(wholeStart);
        whole.utf8 += wholeDecoded;
    } else if (lost > 0) {
        // A reference names the first character the page cannot hold: everything before it, this part's
        // references aside, is the page's own, and the references are ASCII in every page.
        whole.kept = true;
        whole.utf8 = PageTextToUTF8(std::string_view(text).substr(textStart, start - textStart));
        XMLEntities::DecodeReferences(PageTextToUTF8(piece), whole.utf8, CodePage::kUTF8);
    }
    replaced += lost;
    text.resize(start);
    text += decoded;
}

bool XMLReader::ReadCharacterData(std::string& text, uint32_t& replaced, WholeText& whole, size_t textStart)
{
    const size_t start = text.size();
    input_->AppendUntil('<', text, false);
    if (text.size() == start)
        return false;
    const size_t wholeStart = ConvertText(text, start, replaced, whole, textStart);
    DecodeReferences(text, start, replaced, whole, textStart, wholeStart);
    return text.size() > start;
}

void XMLReader::ReadMarkup(Token& token)
{
    token.text = {};
    token.prefix = {};

    switch (input_->ReadUntil('<', nullptr, true)) {
    case DataBufferIn::kDelimiterFound: break;
    case DataBufferIn::kDataEnded: token.kind = Token::Kind::kEndOfData; return;
    default: token.SetError(XMLReadStatus::kUnterminatedMarkup); return;
    }
    std::string& markup = scratch_->markup;
    markup.clear();
    if (input_->AppendUntil('>', markup, true) != DataBufferIn::kDelimiterFound) {
        token.SetError(XMLReadStatus::kUnterminatedMarkup);
        return;
    }
    std::string_view text = TrimStart(markup);

    // Only the leading characters tell what the markup is, so an attribute value may hold any of them.
    struct Delimited {
        Token::Kind kind;
        std::string_view opening;
        std::string_view terminator;
        bool keepsBrackets;  // whether a '>' inside belongs to the content
        bool terminatorOnlyAtEnd;  // whether the terminator may not stand inside the content
    };
    static constexpr Delimited kDelimited[] = {
        {Token::Kind::kProcessingInstruction, "?", "?", false, false},
        {Token::Kind::kComment, "!--", "--", false, true},
        {Token::Kind::kCData, "![CDATA[", "]]", true, false},
    };
    auto endsWith = [](const std::string& text, std::string_view end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    for (const Delimited& delimited : kDelimited) {
        if (text.substr(0, delimited.opening.size()) != delimited.opening)
            continue;
        token.kind = delimited.kind;
        std::string& content = token.content;
        content.assign(text.substr(delimited.opening.size()));
        // The markup ends at the first '>' that follows its terminator directly ("?>", "-->", "]]>"), so
        // a "?" inside an instruction or a "]" or "]]" inside a CDATA section is content.
        while (!endsWith(content, delimited.terminator)) {
            if (delimited.keepsBrackets)
                content += '>';
            if (input_->AppendUntil('>', content, true) != DataBufferIn::kDelimiterFound) {
                token.SetError(XMLReadStatus::kUnterminatedMarkup);
                return;
            }
        }
        // A comment may not hold "--" anywhere before its end.
        if (delimited.terminatorOnlyAtEnd &&
            content.find(delimited.terminator) != content.size() - delimited.terminator.size()) {
            token.SetError(XMLReadStatus::kMalformedMarkup);
            return;
        }
        if (delimited.kind != Token::Kind::kProcessingInstruction)
            content.resize(content.size() - delimited.terminator.size());
        token.text = content;
        return;
    }

    text = TrimEnd(text);
    if (text.empty()) {
        token.SetError(XMLReadStatus::kEmptyTag);
        return;
    }
    if (text.back() == '/') {
        text.remove_suffix(1);
        if (text.empty()) {
            token.SetError(XMLReadStatus::kEmptyTag);
            return;
        }
        token.kind = Token::Kind::kEmptyElement;
    } else {
        token.kind = Token::Kind::kStartTag;
        if (text.front() == '/') {
            text.remove_prefix(1);
            token.kind = Token::Kind::kEndTag;
        }
        token.prefix = SplitPrefix(text);
    }
    // The document's own tags must name their elements, right after the '<' ("< a>" names nothing). The
    // elements an attribute list is read as keep the attributes' names as written, which the attribute
    // rules alone judge.
    const bool spaceBeforeName = !markup.empty() && IsWhiteSpace(markup.front());
    if (input_ == document_ && (spaceBeforeName || HoldsNoName(token.prefix) || HoldsNoName(text))) {
        token.SetError(XMLReadStatus::kMalformedMarkup);
        return;
    }
    token.text = text;
}

bool XMLReader::ReadLevel(Shipping& item, uint32_t depth)
{
    const ReaderSides::Found sides = scratch_->sides.Find(item);
    if (std::get<XMLShipping*>(sides) == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);
    return ReadLevel(Level(item, sides, depth));
}

bool XMLReader::ReadLevel(const Level& level)
{
    Shipping& item = level.item;
    const uint32_t depth = level.depth;
    Token& token = scratch_->token;
    // The item's text: character data and CDATA sections that only comments and processing
    // instructions separate are one text, handed over whole once other markup ends it. It is kept at
    // the end of the texts of the levels around, and a refusal is reported where it ended.
    std::string& texts = scratch_->texts;
    const size_t textStart = texts.size();
    bool hasText = false;
    uint32_t textReplaced = 0;  // characters of the text that the system page cannot hold
    WholeText whole;  // the text in UTF-8, once the page cannot hold all of it
    uint32_t textLine = 0;
    uint32_t textColumn = 0;
    bool textHanded = false;
    auto noteTextEnd = [&] {
        hasText = true;
        textLine = document_->GetLine();
        textColumn = document_->GetColumn();
    };
    for (;;) {
        if (ReadCharacterData(texts, textReplaced, whole, textStart))
            noteTextEnd();

        ReadMarkup(token);
        switch (token.kind) {
        case Token::Kind::kProcessingInstruction:
            if (!ReadDeclaration(token))
                return Fail(XMLReadStatus::kBadDeclaration);
            continue;
        case Token::Kind::kComment:
            continue;
        case Token::Kind::kCData: {
            // The section's characters are the document's: converted like character data, never
            // decoded.
            const size_t start = texts.size();
            texts += token.text;
            ConvertText(texts, start, textReplaced, whole, textStart);
            noteTextEnd();
            continue;
        }
        default:
            break;
        }
        if (hasText) {
            scratch_->text.Set(std::string_view(texts).substr(textStart));
            texts.resize(textStart);
            hasText = false;
            if (textReplaced > 0) {
                level.xml.NoteReplacedCharacters(textReplaced);
                level.xml.KeepWholeText(whole.utf8);
            }
            textReplaced = 0;
            whole.kept = false;
            whole.utf8.clear();
            if (!item.ReadText(scratch_->text))
                return Fail(XMLReadStatus::kTextRefused, textLine, textColumn);
            textHanded = true;
        }

        switch (token.kind) {
        case Token::Kind::kStartTag:
        case Token::Kind::kEmptyElement:
            if (!ReadElement(level, token))
                return false;
            break;
        case Token::Kind::kEndTag: {
            std::string_view name = token.text;
            if (name.find('&') != std::string_view::npos) {
                std::string& decoded = scratch_->decoded;
                decoded.clear();
                if (!XMLEntities::DecodeReferences(name, decoded))
                    return Fail(XMLReadStatus::kMalformedAttributes);
                name = decoded;
            }
            const char* prefix = level.xml.GetPrefix();
            if ((prefix != nullptr && token.prefix != prefix) || name != level.xml.GetTagName())
                return Fail(XMLReadStatus::kMismatchedEndTag);
            if (!textHanded && !ReadEmptyText(item, level.xml))
                return false;
            return item.IsValid() || Fail(XMLReadStatus::kInvalidItem);
        }
        case Token::Kind::kEndOfData:
            return depth == 0 || Fail(XMLReadStatus::kUnclosedElement);
        case Token::Kind::kError:
            return Fail(token.error);
        case Token::Kind::kProcessingInstruction:
        case Token::Kind::kComment:
        case Token::Kind::kCData:
            break;  // taken above
        }
    }
}

bool XMLReader::ReadElement(const Level& level, const Token& token)
{
    std::string_view text = TrimStart(token.text);
    const size_t nameEnd = FindWhiteSpace(text);
    std::vector<Attribute>& attributes = scratch_->attributes;
    attributes.clear();
    if (nameEnd != std::string_view::npos && !SplitAttributes(text.substr(nameEnd), attributes))
        return Fail(XMLReadStatus::kMalformedAttributes);
    return ReadItem(level, text.substr(0, nameEnd), token.prefix, token.kind == Token::Kind::kEmptyElement,
                    attributes, nullptr);
}

const String* XMLReader::ReadName(std::string_view text, String& spare)
{
    if (text.find('&') != std::string_view::npos) {
        std::string& decoded = scratch_->decoded;
        decoded.clear();
        if (!XMLEntities::DecodeReferences(text, decoded))
            return nullptr;
        text = decoded;
    }
    return &scratch_->names.Find(text, spare);
}

bool XMLReader::ReadItem(const Level& level, std::string_view nameText, std::string_view prefixText, bool empty,
                         std::span<const Attribute> attributes, const std::string_view* content)
{
    const String* name = ReadName(nameText, scratch_->spareName);
    const String* prefix = name != nullptr ? ReadName(prefixText, scratch_->sparePrefix) : nullptr;
    if (prefix == nullptr)
        return Fail(XMLReadStatus::kMalformedAttributes);

    // The item that reads the element: a member of the target, a new entry of it, at the top level
    // the target itself, or else a seeker that skips the element.
    std::unique_ptr<Shipping> item;
    if (level.assembly != nullptr && level.container->GetItemCount() != 0)
        item = level.assembly->GetItemByName(*name, *prefix);
    else if (level.array != nullptr)
        item = level.array->NewItem(*name, *prefix);
    const bool isEntry = item != nullptr;
    if (item == nullptr && level.container != nullptr && level.depth == 0) {
        const char* targetPrefix = level.xml.GetPrefix();
        if (std::strcmp(name->GetCString(), level.xml.GetTagName()) == 0 &&
            (targetPrefix == nullptr || std::strcmp(prefix->GetCString(), targetPrefix) == 0)) {
            if (level.map != nullptr)
                item = std::make_unique<XMLMapProxy>(*level.map);
            else if (level.array != nullptr)
                item = std::make_unique<XMLArrayProxy>(*level.array);
            else if (level.assembly != nullptr)
                item = std::make_unique<XMLAssemblyProxy>(*level.assembly);
        }
    }
    if (item == nullptr) {
        if (empty)
            return true;
        item = std::make_unique<TagSeeker>(*name, *prefix);
    }
    const ReaderSides::Found sides = scratch_->sides.Find(*item);
    auto* const xml = std::get<XMLShipping*>(sides);
    if (xml == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);

    if (openLevels_ >= kMaxDepth)
        return Fail(XMLReadStatus::kTooDeep);
    ++openLevels_;
    struct LevelGuard {
        uint32_t& levels;
        ~LevelGuard() { --levels; }
    } guard{openLevels_};

    if (std::get<ShippingContainer*>(sides) != nullptr)
        item->SetDefault();
    if (!attributes.empty() && !ReadAttributes(attributes, Level(*item, sides, 0)))
        return false;
    if (empty) {
        if (!ReadEmptyText(*item, *xml))
            return false;
        if (!item->IsValid())
            return Fail(XMLReadStatus::kInvalidItem);
    } else if (content != nullptr) {
        if (!ReadContent(*content, *item, *xml, *name, prefixText))
            return false;
    } else if (!ReadLevel(Level(*item, sides, level.depth + 1))) {
        return false;
    }
    if (isEntry && level.map != nullptr && !level.map->AddItem(*item))
        return Fail(XMLReadStatus::kEntryRefused);
    return true;
}

bool XMLReader::ReadAttributes(std::span<const Attribute> attributes, const Level& level)
{
    for (size_t index = 0; index < attributes.size(); ++index) {
        const Attribute& attribute = attributes[index];
        if (!IsPlainAttribute(attribute))
            return ReadNested(AttributeElements(attributes.subspan(index)), level.item);
        std::string_view name = attribute.name;
        const std::string_view prefix = SplitPrefix(name);
        if (!ReadItem(level, name, prefix, false, {}, &attribute.value))
            return false;
        // The line feed after the attribute's element.
        if (!level.item.ReadText(lineFeed_))
            return Fail(XMLReadStatus::kTextRefused);
    }
    return true;
}

bool XMLReader::ReadContent(std::string_view content, Shipping& item, XMLShipping& xml, const String& name,
                            std::string_view prefix)
{
    std::string& value = scratch_->value;
    value.assign(content);
    uint32_t replaced = 0;
    WholeText whole;
    if (!value.empty()) {
        const size_t wholeStart = ConvertText(value, 0, replaced, whole, 0);
        DecodeReferences(value, 0, replaced, whole, 0, wholeStart);
    }
    if (value.empty()) {
        if (!ReadEmptyText(item, xml))
            return false;
    } else {
        if (replaced > 0) {
            xml.NoteReplacedCharacters(replaced);
            xml.KeepWholeText(whole.utf8);
        }
        scratch_->text.Set(value);
        if (!item.ReadText(scratch_->text))
            return Fail(XMLReadStatus::kTextRefused);
    }
    // The end tag carries the name the start tag had.
    const char* itemPrefix = xml.GetPrefix();
    if ((itemPrefix != nullptr && prefix != itemPrefix) || std::strcmp(name.GetCString(), xml.GetTagName()) != 0)
        return Fail(XMLReadStatus::kMismatchedEndTag);
    return item.IsValid() || Fail(XMLReadStatus::kInvalidItem);
}

bool XMLReader::ReadEmptyText(Shipping& item, const XMLShipping& xml)
{
    if (!xml.ReadsEmptyText())
        return true;
    scratch_->text.Set(std::string_view(""));
    return item.ReadText(scratch_->text) || Fail(XMLReadStatus::kTextRefused);
}

bool XMLReader::ReadNested(const std::string& elements, Shipping& item)
{
    DataBufferIn nested(elements.data(), static_cast<uint32_t>(elements.size()), input_->GetCharCode());
    DataBufferIn* outer = input_;
    input_ = &nested;
    const bool read = ReadLevel(item, 0);
    input_ = outer;
    return read;
}

bool XMLReader::ReadDeclaration(const Token& token)
{
    std::string_view text = token.text;
    while (!text.empty() && text.back() == '?')
        text.remove_suffix(1);
    text = TrimStart(text);
    const size_t nameEnd = FindWhiteSpace(text);
    if (nameEnd == std::string_view::npos || MakeString(text.substr(0, nameEnd)).ToLower() != "xml")
        return true;  // another processing instruction, or one without attributes
    std::vector<Attribute> attributes;
    if (!SplitAttributes(text.substr(nameEnd), attributes))
        return false;
    if (attributes.empty())
        return true;
    XMLDeclaration declaration;
    if (!ReadNested(AttributeElements(attributes), declaration)) {
        result_ = XMLReadResult();  // the caller reports the declaration as a whole
        return false;
    }
    // A document that opened with a byte-order mark is in the encoding the mark showed, and its stream
    // already turns UTF-16 into text of the stream's code: a declared encoding would only garble it.
    // Without a mark the stream hands over the document's bytes one at a time, which UTF-16 they cannot
    // be whatever the declaration says: such a document stays in the encoding it is read in.
    const GSCharCode declared = declaration.GetCode();
    if (document_->GetEncoding() == 0 && declared != CodePage::kUTF16)
        input_->SetCharCode(declared);
    return true;
}

}  // namespace morvaine
