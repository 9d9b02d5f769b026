#include "framework/foundation/XMLReader.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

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

// Rewrites the attributes of a tag as child elements, "<name>value</name>" and a line feed each,
// values as written. False when the list is malformed.
bool RewriteAttributes(std::string_view text, std::string& elements)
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
        elements += '<';
        elements += name;
        elements += '>';
        elements += text.substr(open + 1, close - open - 1);
        elements += "</";
        elements += name;
        elements += ">\n";
        text.remove_prefix(close + 1);
    }
    return true;
}

}  // namespace

// One markup token: its kind and its text (for a tag the name and attributes with the prefix split
// off; for a comment, processing instruction or CDATA section what stands between its delimiters).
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
};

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
    if (result_.status == XMLReadStatus::kOk) {
        result_.status = status;
        result_.line = document_->GetLine();
        result_.column = document_->GetColumn();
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

bool XMLReader::ReadCharacterData(String& text)
{
    text.Clear();
    input_->ReadUntil('<', &text, false);
    if (text.IsEmpty())
        return false;
    const GSCharCode code = input_->GetCharCode();
    if (code != 0 && (code == CodePage::kUTF16 || !IsAscii(text.GetCString())))
        text = CodePage(GS::kCharCodeDefault).Convert(text, code);
    XMLEntities::DecodeReferences(text);
    return !text.IsEmpty();
}

bool XMLReader::ReadMarkup(Token& token)
{
    token.text.clear();
    token.prefix.clear();

    switch (input_->ReadUntil('<', nullptr, true)) {
    case 0: break;
    case 1: token.kind = Token::Kind::kEndOfData; return true;
    default: token.kind = Token::Kind::kError; token.error = XMLReadStatus::kUnterminatedMarkup; return false;
    }
    String raw;
    if (input_->ReadUntil('>', &raw, true) != 0) {
        token.kind = Token::Kind::kError;
        token.error = XMLReadStatus::kUnterminatedMarkup;
        return false;
    }
    std::string_view text = TrimStart(raw.GetCString());

    // Only the leading characters tell what the markup is, so an attribute value may hold any of them.
    struct Delimited {
        Token::Kind kind;
        std::string_view opening;
        std::string_view terminator;
        bool keepsBrackets;  // whether a '>' inside belongs to the content
    };
    static constexpr Delimited kDelimited[] = {
        {Token::Kind::kProcessingInstruction, "?", "?", false},
        {Token::Kind::kComment, "!--", "--", false},
        {Token::Kind::kCData, "![CDATA[", "]]", true},
    };
    for (const Delimited& delimited : kDelimited) {
        if (text.substr(0, delimited.opening.size()) != delimited.opening)
            continue;
        token.kind = delimited.kind;
        token.text.assign(text.substr(delimited.opening.size()));
        while (token.text.find(delimited.terminator) == std::string::npos) {
            raw.Clear();
            if (input_->ReadUntil('>', &raw, true) != 0) {
                token.kind = Token::Kind::kError;
                token.error = XMLReadStatus::kUnterminatedMarkup;
                return false;
            }
            if (delimited.keepsBrackets)
                token.text += '>';
            token.text += raw.GetCString();
        }
        if (token.text.find(delimited.terminator) != token.text.size() - delimited.terminator.size()) {
            token.kind = Token::Kind::kError;
            token.error = XMLReadStatus::kMalformedMarkup;
            return false;
        }
        if (delimited.kind != Token::Kind::kProcessingInstruction)
            token.text.resize(token.text.size() - delimited.terminator.size());
        return true;
    }

    text = TrimEnd(text);
    if (text.empty()) {
        token.kind = Token::Kind::kError;
        token.error = XMLReadStatus::kEmptyTag;
        return false;
    }
    if (text.back() == '/') {
        text.remove_suffix(1);
        if (text.empty()) {
            token.kind = Token::Kind::kError;
            token.error = XMLReadStatus::kEmptyTag;
            return false;
        }
        token.kind = Token::Kind::kEmptyElement;
        token.text.assign(text);
        return true;
    }
    token.kind = Token::Kind::kStartTag;
    if (text.front() == '/') {
        text.remove_prefix(1);
        token.kind = Token::Kind::kEndTag;
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon < text.find_first_of(kWhiteSpace)) {
        token.prefix.assign(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    token.text.assign(text);
    return true;
}

bool XMLReader::ReadLevel(Shipping& target, uint32_t depth)
{
    auto& targetXML = dynamic_cast<XMLShipping&>(target);
    String text;
    Token token;
    for (;;) {
        if (ReadCharacterData(text) && !target.ReadText(text))
            return Fail(XMLReadStatus::kTextRefused);

        ReadMarkup(token);
        switch (token.kind) {
        case Token::Kind::kProcessingInstruction:
            if (!ReadDeclaration(token))
                return Fail(XMLReadStatus::kBadDeclaration);
            break;
        case Token::Kind::kComment:
            break;
        case Token::Kind::kCData: {
            // The section's characters are the document's: converted like character data, never
            // decoded.
            String content = MakeString(token.text);
            const GSCharCode code = input_->GetCharCode();
            if (code != 0 && (code == CodePage::kUTF16 || !IsAscii(content.GetCString())))
                content = CodePage(GS::kCharCodeDefault).Convert(content, code);
            if (!target.ReadText(content))
                return Fail(XMLReadStatus::kTextRefused);
            break;
        }
        case Token::Kind::kStartTag:
        case Token::Kind::kEmptyElement:
            if (!ReadElement(target, token, depth))
                return false;
            break;
        case Token::Kind::kEndTag: {
            String name = MakeString(token.text);
            if (!XMLEntities::DecodeReferences(name))
                return Fail(XMLReadStatus::kMalformedAttributes);
            const char* prefix = targetXML.GetPrefix();
            if ((prefix != nullptr && token.prefix != prefix) ||
                std::strcmp(name.GetCString(), targetXML.GetTagName()) != 0)
                return Fail(XMLReadStatus::kMismatchedEndTag);
            return target.IsValid() || Fail(XMLReadStatus::kInvalidItem);
        }
        case Token::Kind::kEndOfData:
            return depth == 0 || Fail(XMLReadStatus::kUnclosedElement);
        case Token::Kind::kError:
            return Fail(token.error);
        }
    }
}

bool XMLReader::ReadElement(Shipping& target, const Token& token, uint32_t depth)
{
    // The name, and the attributes rewritten as child elements.
    std::string_view text = TrimStart(token.text);
    const size_t nameEnd = text.find_first_of(kWhiteSpace);
    String name = MakeString(text.substr(0, nameEnd));
    String prefix = MakeString(token.prefix);
    std::string attributes;
    if (nameEnd != std::string_view::npos && !RewriteAttributes(text.substr(nameEnd), attributes))
        return Fail(XMLReadStatus::kMalformedAttributes);
    if (!XMLEntities::DecodeReferences(name) || !XMLEntities::DecodeReferences(prefix))
        return Fail(XMLReadStatus::kMalformedAttributes);
    const bool empty = token.kind == Token::Kind::kEmptyElement;

    // The item that reads the element: a member of the target, a new entry of it, at the top level
    // the target itself, or else a seeker that skips the element.
    std::unique_ptr<Shipping> item;
    auto* container = dynamic_cast<ShippingContainer*>(&target);
    if (container != nullptr && !container->IsArray() && container->GetItemCount() != 0) {
        if (auto* assembly = dynamic_cast<XMLAssembly*>(&target))
            item = assembly->GetItemByName(name, prefix);
    } else if (container != nullptr && container->IsArray()) {
        if (auto* array = dynamic_cast<XMLArray*>(&target))
            item = array->NewItem(name, prefix);
    }
    const bool isEntry = item != nullptr;
    if (item == nullptr && container != nullptr && depth == 0) {
        auto& targetXML = dynamic_cast<XMLShipping&>(target);
        const char* targetPrefix = targetXML.GetPrefix();
        if (std::strcmp(name.GetCString(), targetXML.GetTagName()) == 0 &&
            (targetPrefix == nullptr || std::strcmp(prefix.GetCString(), targetPrefix) == 0)) {
            if (auto* map = dynamic_cast<XMLMap*>(&target))
                item = std::make_unique<XMLMapProxy>(*map);
            else if (auto* array = dynamic_cast<XMLArray*>(&target))
                item = std::make_unique<XMLArrayProxy>(*array);
            else if (auto* assembly = dynamic_cast<XMLAssembly*>(&target))
                item = std::make_unique<XMLAssemblyProxy>(*assembly);
        }
    }
    if (item == nullptr) {
        if (empty)
            return true;
        item = std::make_unique<TagSeeker>(name, prefix);
    }
    if (dynamic_cast<XMLShipping*>(item.get()) == nullptr)
        return Fail(XMLReadStatus::kNotAnItem);

    if (openLevels_ >= kMaxDepth)
        return Fail(XMLReadStatus::kTooDeep);
    ++openLevels_;
    struct LevelGuard {
        uint32_t& levels;
        ~LevelGuard() { --levels; }
    } guard{openLevels_};

    if (dynamic_cast<ShippingContainer*>(item.get()) != nullptr)
        item->SetDefault();
    if (!attributes.empty() && !ReadNested(MakeString(attributes), *item))
        return false;
    if (empty) {
        if (!item->IsValid())
            return Fail(XMLReadStatus::kInvalidItem);
    } else if (!ReadLevel(*item, depth + 1)) {
        return false;
    }
    if (isEntry) {
        if (auto* map = dynamic_cast<XMLMap*>(&target); map != nullptr && !map->AddItem(*item))
            return Fail(XMLReadStatus::kEntryRefused);
    }
    return true;
}

bool XMLReader::ReadNested(const String& text, Shipping& target)
{
    DataBufferIn nested(text, input_->GetCharCode());
    DataBufferIn* outer = input_;
    input_ = &nested;
    const bool read = ReadLevel(target, 0);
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
    if (MakeString(text.substr(0, nameEnd)).ToLower() != "xml" || nameEnd == std::string_view::npos)
        return true;  // another processing instruction, or one without attributes
    std::string attributes;
    if (!RewriteAttributes(text.substr(nameEnd), attributes))
        return false;
    if (attributes.empty())
        return true;
    XMLDeclaration declaration;
    if (!ReadNested(MakeString(attributes), declaration)) {
        result_ = XMLReadResult();  // the caller reports the declaration as a whole
        return false;
    }
    input_->SetCharCode(declaration.GetCode());
    return true;
}

}  // namespace morvaine
