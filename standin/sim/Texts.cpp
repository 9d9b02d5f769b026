// The text element: its default record, the paragraphs of its memo and what the transcript tells of it.
//
// The host's rules: a paragraph record's three blocks (tabs, runs, line ends) belong to the memo that
// holds the record. The host copies them when it takes a memo and hands out new ones, so that the module
// frees what it allocated and what it was given alike; the memo disposal frees them before the
// paragraph handle. Only whole records count, in the paragraph handle and in each block.

#include "standin/sim/Texts.h"

#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"
#include "host/gs/Characters.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using Json = nlohmann::json;

// The whole records of a block; none for a null block, and no answer for a pointer that is no block of
// the host's memory manager.
template <typename Record>
bool TakeBlock(const Record* block, std::optional<std::vector<Record>>& records)
{
    records.reset();
    if (block == nullptr)
        return true;
    // The size alone does not tell a foreign pointer from an empty block, so the error state is
    // read right after this call, before another one can change it.
    const GSSize size = BMGetPtrSize(reinterpret_cast<GSConstPtr>(block));
    if (BMError() != 0)
        return false;
    // The division drops an incomplete record at the end: a block of 10 bytes holds two line ends
    // of 4 bytes each.
    const size_t count = static_cast<size_t>(size) / sizeof(Record);
    // Emplaced even for a count of 0, so that an empty block stays distinct from a null one.
    records.emplace(block, block + count);
    return true;
}

// A new block of the records; none for none. False when memory runs out.
template <typename Record>
bool HandOutBlock(const std::optional<std::vector<Record>>& records, Record*& block)
{
    block = nullptr;
    if (!records)
        return true;
    const size_t bytes = records->size() * sizeof(Record);
    // An empty list still asks for a block, of zero bytes; only an absent one leaves the pointer
    // null without an allocation.
    block = reinterpret_cast<Record*>(BMAllocatePtr(static_cast<GSSize>(bytes), kBMClear, 0));
    if (block == nullptr)
        return false;
    if (bytes > 0)
        std::memcpy(block, records->data(), bytes);
    return true;
}

// Works on a pointer the record owns and sets it null afterwards, so that a second pass over the
// same record frees nothing twice.
template <typename Record>
void FreeBlock(Record*& block)
{
    if (block != nullptr) {
        auto pointer = reinterpret_cast<GSPtr>(block);
        // The call gets the address of the local copy, so the record's own pointer has to be
        // nulled separately below.
        BMKillPtr(&pointer);
    }
    block = nullptr;
}

void FreeBlocks(API_ParagraphType& record)
{
    FreeBlock(record.tabs);
    FreeBlock(record.runs);
    FreeBlock(record.eolPos);
}

// A missing key throws in at() and a value of the wrong kind in get(); both are std::exception,
// which is what LoadParagraphs promises its callers.
template <typename T>
T Get(const Json& json, const char* key)
{
    return json.at(key).get<T>();
}

}  // namespace

bool operator==(const Paragraph& a, const Paragraph& b)
{
    const auto& x = a.record;
    const auto& y = b.record;
    // Compared field by field because the three block pointers, null in a Paragraph, have no part
    // in equality; the blocks' contents are compared below.
    const bool sameRecord = x.from == y.from && x.range == y.range && x.just == y.just &&
                            x.firstLineIndent == y.firstLineIndent && x.indent == y.indent &&
                            x.rightIndent == y.rightIndent && x.spacing == y.spacing && x.extra1 == y.extra1 &&
                            x.extra2 == y.extra2;
    const auto sameBytes = [](const auto& one, const auto& other) {
        // An absent block and an empty one are different: saving and handing out keep them apart
        // too.
        if (one.has_value() != other.has_value())
            return false;
        if (!one)
            return true;
        // The test for empty comes before front(), which needs at least one record.
        return one->size() == other->size() &&
               (one->empty() || std::memcmp(one->data(), other->data(), one->size() * sizeof(one->front())) == 0);
    };
    return sameRecord && sameBytes(a.tabs, b.tabs) && sameBytes(a.runs, b.runs) && sameBytes(a.lineEnds, b.lineEnds);
}

std::optional<Paragraphs> TakeParagraphs(GSConstHandle handle)
{
    // A null or empty handle gives an empty list, which is an answer; nullopt is kept for a record
    // with a foreign block.
    Paragraphs paragraphs;
    if (handle == nullptr || *handle == nullptr)
        return paragraphs;
    const size_t count = static_cast<size_t>(BMGetHandleSize(handle)) / sizeof(API_ParagraphType);
    const auto* records = reinterpret_cast<const API_ParagraphType*>(*handle);
    for (size_t i = 0; i < count; ++i) {
        Paragraph paragraph;
        // The record is copied whole and its pointers are then cleared, because they name blocks
        // that still belong to the caller's memo; the contents go into the vectors instead.
        paragraph.record = records[i];
        paragraph.record.tabs = nullptr;
        paragraph.record.runs = nullptr;
        paragraph.record.eolPos = nullptr;
        // Stopping halfway leaks nothing: what was taken so far lives in vectors, and the caller's
        // blocks are untouched.
        if (!TakeBlock(records[i].tabs, paragraph.tabs) || !TakeBlock(records[i].runs, paragraph.runs) ||
            !TakeBlock(records[i].eolPos, paragraph.lineEnds))
            return std::nullopt;
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

GSHandle HandOutParagraphs(const Paragraphs& paragraphs)
{
    // The clearing matters for the failure path below: records not reached yet have null pointers,
    // so disposal passes over them.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(paragraphs.size() * sizeof(API_ParagraphType)), kBMClear, 0);
    if (handle == nullptr)
        return nullptr;
    auto* records = reinterpret_cast<API_ParagraphType*>(*handle);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // This copy brings null block pointers with it, and each HandOutBlock call then fills in
        // one of them. If a call fails, the pointers after it are still null.
        records[i] = paragraphs[i].record;
        if (!HandOutBlock(paragraphs[i].tabs, records[i].tabs) || !HandOutBlock(paragraphs[i].runs, records[i].runs) ||
            !HandOutBlock(paragraphs[i].lineEnds, records[i].eolPos)) {
            // Frees the blocks handed out for this and the earlier records together with the
            // handle, so the caller has nothing to free after a null answer.
            DisposeParagraphs(handle);
            return nullptr;
        }
    }
    return handle;
}

void DisposeParagraphs(GSHandle& handle)
{
    if (handle == nullptr)
        return;
    // A handle without contents has no blocks to free but is still killed itself.
    if (*handle != nullptr) {
        const size_t count = static_cast<size_t>(BMGetHandleSize(handle)) / sizeof(API_ParagraphType);
        auto* records = reinterpret_cast<API_ParagraphType*>(*handle);
        // The blocks go first because the only pointers to them lie in the handle's own memory.
        for (size_t i = 0; i < count; ++i)
            FreeBlocks(records[i]);
    }
    BMKillHandle(&handle);
    handle = nullptr;
}

Json SaveParagraphs(const Paragraphs& paragraphs)
{
    // Begun as an array so that no paragraphs are written as [] and not as null, which
    // LoadParagraphs refuses.
    Json list = Json::array();
    for (const Paragraph& paragraph : paragraphs) {
        const API_ParagraphType& r = paragraph.record;
        // The keys here and in LoadParagraphs must stay the same. The two extras become a JSON
        // array, since nlohmann makes an object of a braced list only when each element is a pair
        // that begins with a string.
        Json json = {{"from", r.from},
                     {"range", r.range},
                     {"just", r.just},
                     {"firstLineIndent", r.firstLineIndent},
                     {"indent", r.indent},
                     {"rightIndent", r.rightIndent},
                     {"spacing", r.spacing},
                     {"extra", {r.extra1, r.extra2}}};
        // An empty block is written as [] and an absent one gets no key; reading tells them apart
        // by the key.
        if (paragraph.tabs) {
            Json tabs = Json::array();
            for (const API_TabType& tab : *paragraph.tabs)
                tabs.push_back({{"type", tab.type}, {"pos", tab.pos}});
            json["tabs"] = std::move(tabs);
        }
        if (paragraph.runs) {
            Json runs = Json::array();
            for (const API_RunType& run : *paragraph.runs)
                runs.push_back({{"from", run.from},
                                {"range", run.range},
                                {"pen", run.pen},
                                {"face", run.faceBits},
                                {"font", run.font},
                                {"effects", run.effectBits},
                                {"size", run.size}});
            json["runs"] = std::move(runs);
        }
        if (paragraph.lineEnds)
            json["lineEnds"] = *paragraph.lineEnds;
        list.push_back(std::move(json));
    }
    return list;
}

Paragraphs LoadParagraphs(const Json& json)
{
    // Checked first because nlohmann would also iterate over an object's values, and would take
    // null for an empty list.
    if (!json.is_array())
        throw std::runtime_error("paragraphs that are no list");
    Paragraphs paragraphs;
    for (const Json& item : json) {
        Paragraph paragraph;
        API_ParagraphType& r = paragraph.record;
        r.from = Get<int32_t>(item, "from");
        r.range = Get<int32_t>(item, "range");
        r.just = Get<int32_t>(item, "just");
        r.firstLineIndent = Get<double>(item, "firstLineIndent");
        r.indent = Get<double>(item, "indent");
        r.rightIndent = Get<double>(item, "rightIndent");
        r.spacing = Get<double>(item, "spacing");
        const Json& extra = item.at("extra");
        // The size is checked so that a third number is refused and not silently dropped.
        if (!extra.is_array() || extra.size() != 2)
            throw std::runtime_error("a paragraph whose \"extra\" are not two numbers");
        r.extra1 = extra.at(0).get<double>();
        r.extra2 = extra.at(1).get<double>();
        if (item.contains("tabs")) {
            // Emplaced before the loop so that an empty list gives an empty block and not an
            // absent one; the runs below do the same.
            paragraph.tabs.emplace();
            for (const Json& tab : item.at("tabs")) {
                API_TabType record{};
                record.type = Get<int32_t>(tab, "type");
                record.pos = Get<double>(tab, "pos");
                paragraph.tabs->push_back(record);
            }
        }
        if (item.contains("runs")) {
            paragraph.runs.emplace();
            for (const Json& run : item.at("runs")) {
                API_RunType record{};
                record.from = Get<int32_t>(run, "from");
                record.range = Get<int32_t>(run, "range");
                record.pen = Get<int16_t>(run, "pen");
                record.faceBits = Get<uint16_t>(run, "face");
                record.font = Get<int16_t>(run, "font");
                record.effectBits = Get<uint16_t>(run, "effects");
                record.size = Get<double>(run, "size");
                paragraph.runs->push_back(record);
            }
        }
        if (item.contains("lineEnds"))
            paragraph.lineEnds = item.at("lineEnds").get<std::vector<int32_t>>();
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

// Leaves option, multiStyle and nLine as the caller had them; WriteUserCharacters sets nLine once
// the characters are known.
void ApplyTextDefaults(API_TextType& text)
{
    text.pen = 1;
    text.font = 1;
    text.faceBits = 0;
    text.anchor = acapi::kAnchorLeftBottom;
    text.just = 0;
    text.size = 3.0;
    text.spacing = 3.0;
    text.loc = API_Coord{0.0, 0.0};
    text.width = 0.0;
    text.height = 0.0;
}

std::vector<std::pair<size_t, size_t>> TextRecordFields()
{
// The offset counts from the start of API_Element, not of API_TextType, because ToolDefaults
// applies it to the bytes of the whole element record. A text field missing from this list is
// passed over when the tool's defaults change.
#define TEXT_FIELD(name) std::pair<size_t, size_t>{offsetof(API_Element, text.name), sizeof(API_TextType::name)}
    return {TEXT_FIELD(pen),    TEXT_FIELD(faceBits), TEXT_FIELD(font),   TEXT_FIELD(anchor), TEXT_FIELD(just),
            TEXT_FIELD(size),   TEXT_FIELD(spacing),  TEXT_FIELD(loc),    TEXT_FIELD(width),  TEXT_FIELD(height),
            TEXT_FIELD(option), TEXT_FIELD(multiStyle), TEXT_FIELD(nLine)};
#undef TEXT_FIELD
}

namespace {

// Characters the user writes, in the system code page, with their lines (first character and length,
// counted in characters) and the last character that is no line break. CR, LF and the pairs CR LF and
// LF CR each end a line; a break that ends the text starts no line after it.
struct UserCharacters {
    std::string content;
    std::vector<std::pair<int32_t, int32_t>> lines;
    // Stays -1 for a text without a character other than line breaks, so that lastShown + 1 gives
    // a range of 0.
    int32_t lastShown = -1;
};

// Walks the converted text with two counters: offset goes by bytes, count by characters, and a
// character may take several bytes. "ab\r\ncd" gives the lines (0, 2) and (4, 2), with lastShown
// 5.
UserCharacters SplitUserCharacters(const std::string& utf8)
{
    UserCharacters text;
    text.content =
        GS::UniString(utf8.c_str(), GS::kCharCodeUTF8).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeSystem);
    const std::string& content = text.content;
    int32_t count = 0;
    int32_t lineStart = 0;
    for (size_t offset = 0; offset < content.size(); ++count) {
        const char c = content[offset];
        if (c != '\r' && c != '\n') {
            text.lastShown = count;
            const int32_t bytes = CHCharBytes(content.c_str() + offset, GS::kCharCodeSystem);
            // At least one byte is always taken, so the loop ends even if the length comes back as
            // 0.
            offset += static_cast<size_t>(std::max<int32_t>(1, bytes));
            continue;
        }
        text.lines.emplace_back(lineStart, count - lineStart);
        ++offset;
        // Only two different break characters make a pair: "\r\n" is one break, while "\n\n" is
        // two and has an empty line between them.
        if (offset < content.size() && (content[offset] == '\r' || content[offset] == '\n') && content[offset] != c) {
            ++offset;
            ++count;
        }
        // At this point count is still the index of the break's last character, as the loop adds
        // to it only afterwards; the next line starts one further.
        lineStart = count + 1;
    }
    // Adds a last line that no break ended. An empty text gets the line (0, 0), so there is never
    // a text without lines.
    if (lineStart < count || text.lines.empty())
        text.lines.emplace_back(lineStart, count - lineStart);
    return text;
}

// The element's memo becomes the characters in the one paragraph (whose format and runs the caller
// gives), with its line ends and the line starts; the record counts the lines.
void WriteUserCharacters(Element& element, const UserCharacters& text, Paragraph paragraph)
{
    // The record is read back and only its line count changed, so the element must already hold
    // its text record when this is called.
    API_Element record;
    element.GetRecord(record);
    record.text.nLine = static_cast<uint32_t>(text.lines.size());
    element.SetRecord(record);
    paragraph.record.from = 0;
    // Breaks at the end of the text are outside the range: "ab\r\n" has a range of 2, though its
    // content keeps all four characters.
    paragraph.record.range = text.lastShown + 1;
    paragraph.lineEnds.emplace();
    std::vector<uint8_t> starts;
    for (const auto& [first, length] : text.lines) {
        // A line end is the index of the line's last character, or the line's start when it is
        // empty. "ab\n\ncd" has the lines (0, 2), (3, 0) and (4, 2), hence the ends 1, 3 and 5.
        paragraph.lineEnds->push_back(first + length - (length != 0 ? 1 : 0));
        const auto low = static_cast<uint16_t>(first);
        // Each start takes two bytes, the low one first: 300 is stored as 44, 1.
        starts.push_back(static_cast<uint8_t>(low & 0xFF));
        starts.push_back(static_cast<uint8_t>(low >> 8));
    }
    std::vector<uint8_t> characters(text.content.begin(), text.content.end());
    characters.push_back(0);
    // Drops all former parts, not just the three set below. The paragraph comes in by value, so
    // nothing taken from the old memo is lost here.
    element.memo = MemoParts();
    element.memo.Set(kTextContentField, std::move(characters));
    element.memo.Set(kTextLineStartsField, std::move(starts));
    element.memo.SetParagraphs(Paragraphs{std::move(paragraph)});
}

}  // namespace

void MakeUserText(Element& element, double x, double y, const std::string& utf8)
{
    API_Element record;
    // Starts from the element's own header, so that layer, storey and database stay as the caller
    // set them; only the type and the memo flag are changed.
    record.header = element.GetHead();
    record.header.typeID = acapi::kTextElementType;
    record.header.hasMemo = true;
    ApplyTextDefaults(record.text);
    record.text.loc = API_Coord{x, y};
    // Must come before WriteUserCharacters, which reads this record back to add the line count.
    element.SetRecord(record);

    const UserCharacters text = SplitUserCharacters(utf8);
    Paragraph paragraph;
    paragraph.record.spacing = 0.003;
    API_RunType run{};
    // The one run covers the same characters as the paragraph. It is made for an empty text too,
    // with a range of 0, so that the style is not lost.
    run.range = text.lastShown + 1;
    run.pen = record.text.pen;
    run.font = record.text.font;
    run.size = record.text.size;
    paragraph.runs.emplace(1, run);
    WriteUserCharacters(element, text, std::move(paragraph));
}

void RewriteUserText(Element& element, const std::string& utf8)
{
    const UserCharacters text = SplitUserCharacters(utf8);
    const int32_t range = text.lastShown + 1;
    // The memo is made anew only at the end, so the former paragraphs can be read until then.
    const Paragraphs* former = element.memo.GetParagraphs();
    Paragraph paragraph;
    paragraph.record.spacing = 0.003;
    if (former != nullptr && !former->empty()) {
        // Only the format counts here: WriteUserCharacters sets from, range and the line ends anew
        // for the new characters.
        paragraph.record = former->front().record;
        paragraph.tabs = former->front().tabs;
    }
    // The former runs where they stood in the whole text, in order.
    std::vector<API_RunType> runs;
    if (former != nullptr)
        for (const Paragraph& each : *former)
            if (each.runs)
                for (const API_RunType& run : *each.runs) {
                    API_RunType placed = run;
                    // A run's start counts from its paragraph, and the new text is a single
                    // paragraph: a run at 2 in a paragraph that starts at 6 is placed at 8.
                    placed.from = each.record.from + run.from;
                    runs.push_back(placed);
                }
    // Without former runs the style comes from the element's record, so the list is never empty
    // from here on.
    if (runs.empty()) {
        API_Element record;
        element.GetRecord(record);
        API_RunType run{};
        run.pen = record.text.pen;
        run.font = record.text.font;
        run.faceBits = record.text.faceBits;
        run.size = record.text.size;
        runs.push_back(run);
    }
    // Each run keeps its style from where it began; the runs that begin past the new characters go, and
    // the last one left reaches to their end.
    std::vector<API_RunType> kept;
    // Relies on the runs being in ascending order, as it stops at the first one past the end. The
    // first run is kept even when the new text is empty, so kept.front() below is always valid.
    for (const API_RunType& run : runs) {
        if (!kept.empty() && run.from >= range)
            break;
        kept.push_back(run);
    }
    kept.front().from = 0;
    // A run reaches to the start of the next, and the last to the end of the text. Runs at 0, 4
    // and 9 with a new range of 6 leave two, with ranges 4 and 2.
    for (size_t i = 0; i < kept.size(); ++i)
        kept[i].range = (i + 1 < kept.size() ? kept[i + 1].from : range) - kept[i].from;
    paragraph.runs = std::move(kept);
    WriteUserCharacters(element, text, std::move(paragraph));
}

API_Box3D TextBounds(const API_TextType& text, double scale)
{
    // A width of 50 mm on paper at 1:100 is 50 * 100 / 1000 = 5 m in the model.
    const double width = text.width * scale / 1000.0;
    const double height = text.height * scale / 1000.0;
    const uint32_t anchor = text.anchor <= 8 ? text.anchor : acapi::kAnchorLeftBottom;
    // Columns left to right, rows top to bottom.
    const double column = static_cast<double>(anchor % 3);
    // Codes 0 to 2 are the top row, 3 to 5 the middle and 6 to 8 the bottom; code 6 is column 0,
    // row 2.
    const double row = static_cast<double>(anchor / 3);
    API_Box3D box{};
    // Each column step moves the box left by half its width, each row step moves it up by half its
    // height. Anchor 7 (column 1, row 2) at (10, 20) with a box of 5 by 2 gives x from 7.5 to 12.5
    // and y from 20 to 22.
    box.xMin = text.loc.x - column * width / 2.0;
    box.xMax = box.xMin + width;
    box.yMax = text.loc.y + row * height / 2.0;
    box.yMin = box.yMax - height;
    return box;
}

std::string QuotedCharacters(const MemoParts* memo)
{
    std::string content;
    const std::vector<uint8_t>* bytes = memo != nullptr ? memo->Get(kTextContentField) : nullptr;
    if (bytes != nullptr) {
        const auto* characters = reinterpret_cast<const char*>(bytes->data());
        // Ends at the first zero byte or at the end of the field, so content without a closing
        // zero is not read past its end.
        content.assign(characters, strnlen(characters, bytes->size()));
    }
    std::string quoted;
    // Escaping is done after the conversion because in some double-byte system pages the second
    // byte of a character can equal a backslash; in UTF-8 such a byte stands only for the
    // character itself.
    for (char c : SystemToUtf8(content.c_str())) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else
            quoted += c;
    }
    return "\"" + quoted + "\"";
}

std::string DescribeText(const API_TextType& text, const MemoParts* memo)
{
    // Width and height are given as the record holds them, in paper millimetres, not scaled to the
    // model as in TextBounds.
    return "at " + PointText(text.loc) + ", " + NumberText(text.width) + " by " +
           NumberText(text.height) + ", " + QuotedCharacters(memo);
}

}  // namespace sim
