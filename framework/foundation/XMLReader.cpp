#include "framework/foundation/XMLReader.h"

#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/Shipping.h"
#include "framework/foundation/ShippingContainer.h"
#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLEntities.h"
#include "framework/foundation/XMLMap.h"
#include "framework/foundation/XMLMapProxy.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLTypeProxy.h"

namespace morvaine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view TrimStart(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimEnd(std::string_view text)
{
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

String MakeString(std::string_view text) { return String(std::string(text).c_str()); }

bool IsAscii(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    }
    return true;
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
void SplitPrefix(std::string_view& text, std::string& prefix)
{
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon < text.find_first_of(kWhiteSpace)) {
        prefix.assign(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
}

}  // namespace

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
    std::string text;
    std::string prefix;

    void SetError(XMLReadStatus status)
    {
        kind = Kind::kError;
        error = status;
    }
};

// The item whose content is being read, with what kind of item it is worked out once for all its
// child elements.
struct XMLReader::Level {
    Level(Shipping& item, XMLShipping& xml, ShippingContainer* container, uint32_t depth)
        : item(item), xml(xml), container(container), depth(depth)
    {
        if (container == nullptr)
            return;
        if (container->IsArray()) {
            array = dynamic_cast<XMLArray*>(container);
            map = dynamic_cast<XMLMap*>(container);
        } else {
            assembly = dynamic_cast<XMLAssembly*>(container);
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

// One attribute of a tag, as written.
struct XMLReader::Attribute {
    std::string_view name;
    std::string_view value;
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
        const size_t open = text.find_first_of("\"'", equals);
        if (open == std::string_view::npos)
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
    return attribute.name.find_first_of(" \t\r\n/?!<>&") == std::string_view::npos &&
           attribute.value.find('<') == std::string_view::npos;
}

XMLReader::XMLReader(DataBufferIn* input) { SetInput(input); }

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
    auto* item = dynamic_cast<Shipping*>(&target);
    if (item == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);
    return ReadLevel(*item, 0);
}

void XMLReader::ConvertText(String& text) const
{
    // ASCII is the same in every page the input may be in, so only other text is converted. Text is
    // never taken for UTF-16: a UTF-16 stream has already turned its units into the system page.
    const GSCharCode code = input_->GetCharCode();
    if (code != 0 && code != CodePage::kUTF16 && !IsAscii(text.GetCString()))
        text = CodePage(GS::kCharCodeDefault).Convert(text, code);
}

bool XMLReader::ReadCharacterData(String& text)
{
    text.Clear();
    input_->ReadUntil('<', &text, false);
    if (text.IsEmpty())
        return false;
    ConvertText(text);
    XMLEntities::DecodeReferences(text);
    return !text.IsEmpty();
}

void XMLReader::ReadMarkup(Token& token)
{
    token.text.clear();
    token.prefix.clear();

    switch (input_->ReadUntil('<', nullptr, true)) {
    case DataBufferIn::kDelimiterFound: break;
    case DataBufferIn::kDataEnded: token.kind = Token::Kind::kEndOfData; return;
    default: token.SetError(XMLReadStatus::kUnterminatedMarkup); return;
    }
    markup_.Clear();
    if (input_->ReadUntil('>', &markup_, true) != DataBufferIn::kDelimiterFound) {
        token.SetError(XMLReadStatus::kUnterminatedMarkup);
        return;
    }
    std::string_view text = TrimStart(markup_.GetCString());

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
        token.text.assign(text.substr(delimited.opening.size()));
        // The markup ends at the first '>' that follows its terminator directly ("?>", "-->", "]]>"), so
        // a "?" inside an instruction or a "]" or "]]" inside a CDATA section is content.
        while (!endsWith(token.text, delimited.terminator)) {
            markup_.Clear();
            if (input_->ReadUntil('>', &markup_, true) != DataBufferIn::kDelimiterFound) {
                token.SetError(XMLReadStatus::kUnterminatedMarkup);
                return;
            }
            if (delimited.keepsBrackets)
                token.text += '>';
            token.text += markup_.GetCString();
        }
        // A comment may not hold "--" anywhere before its end.
        if (delimited.terminatorOnlyAtEnd &&
            token.text.find(delimited.terminator) != token.text.size() - delimited.terminator.size()) {
            token.SetError(XMLReadStatus::kMalformedMarkup);
            return;
        }
        if (delimited.kind != Token::Kind::kProcessingInstruction)
            token.text.resize(token.text.size() - delimited.terminator.size());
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
        token.text.assign(text);
        return;
    }
    token.kind = Token::Kind::kStartTag;
    if (text.front() == '/') {
        text.remove_prefix(1);
        token.kind = Token::Kind::kEndTag;
    }
    SplitPrefix(text, token.prefix);
    token.text.assign(text);
}

bool XMLReader::ReadLevel(Shipping& item, uint32_t depth)
{
    return ReadLevel(Level(item, dynamic_cast<XMLShipping&>(item), dynamic_cast<ShippingContainer*>(&item), depth));
}

bool XMLReader::ReadLevel(const Level& level)
{
    Shipping& item = level.item;
    const uint32_t depth = level.depth;
    Token token;
    // The item's text: character data and CDATA sections that only comments and processing
    // instructions separate are one text, handed over whole once other markup ends it. A refusal is
    // reported where the text ended.
    std::string text;
    bool hasText = false;
    uint32_t textLine = 0;
    uint32_t textColumn = 0;
    auto noteTextEnd = [&] {
        hasText = true;
        textLine = document_->GetLine();
        textColumn = document_->GetColumn();
    };
    for (;;) {
        if (ReadCharacterData(characterData_)) {
            text.append(characterData_.GetCString(), characterData_.GetByteLength());
            noteTextEnd();
        }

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
            String content = MakeString(token.text);
            ConvertText(content);
            text.append(content.GetCString(), content.GetByteLength());
            noteTextEnd();
            continue;
        }
        default:
            break;
        }
        if (hasText) {
            characterData_ = text.c_str();
            text.clear();
            hasText = false;
            if (!item.ReadText(characterData_))
                return Fail(XMLReadStatus::kTextRefused, textLine, textColumn);
        }

        switch (token.kind) {
        case Token::Kind::kStartTag:
        case Token::Kind::kEmptyElement:
            if (!ReadElement(level, token))
                return false;
            break;
        case Token::Kind::kEndTag: {
            const char* name = token.text.c_str();
            String decoded;
            if (token.text.find('&') != std::string::npos) {
                decoded = name;
                if (!XMLEntities::DecodeReferences(decoded))
                    return Fail(XMLReadStatus::kMalformedAttributes);
                name = decoded.GetCString();
            }
            const char* prefix = level.xml.GetPrefix();
            if ((prefix != nullptr && token.prefix != prefix) || std::strcmp(name, level.xml.GetTagName()) != 0)
                return Fail(XMLReadStatus::kMismatchedEndTag);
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

bool XMLReader::ReadElement(const Level& level, const Token& token, const std::string_view* content)
{
    // The name and the attributes. The scratch names are free again once the element's item is found,
    // before anything nested is read.
    std::string_view text = TrimStart(token.text);
    const size_t nameEnd = text.find_first_of(kWhiteSpace);
    std::vector<Attribute> attributes;
    if (nameEnd != std::string_view::npos && !SplitAttributes(text.substr(nameEnd), attributes))
        return Fail(XMLReadStatus::kMalformedAttributes);
    scratch_.assign(text.substr(0, nameEnd));
    name_ = scratch_.c_str();
    prefix_ = token.prefix.c_str();
    if (!XMLEntities::DecodeReferences(name_) || !XMLEntities::DecodeReferences(prefix_))
        return Fail(XMLReadStatus::kMalformedAttributes);
    const bool empty = token.kind == Token::Kind::kEmptyElement;

    // The item that reads the element: a member of the target, a new entry of it, at the top level
    // the target itself, or else a seeker that skips the element.
    std::unique_ptr<Shipping> item;
    if (level.assembly != nullptr && level.container->GetItemCount() != 0)
        item = level.assembly->GetItemByName(name_, prefix_);
    else if (level.array != nullptr)
        item = level.array->NewItem(name_, prefix_);
    const bool isEntry = item != nullptr;
    if (item == nullptr && level.container != nullptr && level.depth == 0) {
        const char* targetPrefix = level.xml.GetPrefix();
        if (std::strcmp(name_.GetCString(), level.xml.GetTagName()) == 0 &&
            (targetPrefix == nullptr || std::strcmp(prefix_.GetCString(), targetPrefix) == 0)) {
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
        item = std::make_unique<TagSeeker>(name_, prefix_);
    }
    auto* itemXML = dynamic_cast<XMLShipping*>(item.get());
    if (itemXML == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);
    auto* itemContainer = dynamic_cast<ShippingContainer*>(item.get());

    if (openLevels_ >= kMaxDepth)
        return Fail(XMLReadStatus::kTooDeep);
    ++openLevels_;
    struct LevelGuard {
        uint32_t& levels;
        ~LevelGuard() { --levels; }
    } guard{openLevels_};

    if (itemContainer != nullptr)
        item->SetDefault();
    if (!attributes.empty() && !ReadAttributes(attributes, Level(*item, *itemXML, itemContainer, 0)))
        return false;
    if (empty) {
        if (!item->IsValid())
            return Fail(XMLReadStatus::kInvalidItem);
    } else if (content != nullptr) {
        if (!ReadContent(*content, *item, *itemXML, token.prefix))
            return false;
    } else if (!ReadLevel(Level(*item, *itemXML, itemContainer, level.depth + 1))) {
        return false;
    }
    if (isEntry && level.map != nullptr && !level.map->AddItem(*item))
        return Fail(XMLReadStatus::kEntryRefused);
    return true;
}

bool XMLReader::ReadAttributes(std::span<const Attribute> attributes, const Level& level)
{
    Token token;
    token.kind = Token::Kind::kStartTag;
    for (size_t index = 0; index < attributes.size(); ++index) {
        const Attribute& attribute = attributes[index];
        if (!IsPlainAttribute(attribute))
            return ReadNested(AttributeElements(attributes.subspan(index)), level.item);
        std::string_view name = attribute.name;
        token.prefix.clear();
        SplitPrefix(name, token.prefix);
        token.text.assign(name);
        if (!ReadElement(level, token, &attribute.value))
            return false;
        // The line feed after the attribute's element.
        if (!level.item.ReadText(lineFeed_))
            return Fail(XMLReadStatus::kTextRefused);
    }
    return true;
}

bool XMLReader::ReadContent(std::string_view content, Shipping& item, const XMLShipping& xml,
                            const std::string& prefix)
{
    if (!content.empty()) {
        scratch_.assign(content);
        characterData_ = scratch_.c_str();
        ConvertText(characterData_);
        XMLEntities::DecodeReferences(characterData_);
        if (!characterData_.IsEmpty() && !item.ReadText(characterData_))
            return Fail(XMLReadStatus::kTextRefused);
    }
    // The end tag carries the name the start tag had.
    const char* itemPrefix = xml.GetPrefix();
    if ((itemPrefix != nullptr && prefix != itemPrefix) || std::strcmp(name_.GetCString(), xml.GetTagName()) != 0)
        return Fail(XMLReadStatus::kMismatchedEndTag);
    return item.IsValid() || Fail(XMLReadStatus::kInvalidItem);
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
    const size_t nameEnd = text.find_first_of(kWhiteSpace);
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
