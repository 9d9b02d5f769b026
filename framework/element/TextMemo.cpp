#include "framework/element/TextMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/StringUtilities.h"
#include "host/acapi/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// Puts a new handle in the store's field, freeing the one there.
void StoreHandle(MemoStore& store, MemoPart part, GSHandle handle)
{
    GSHandle* field = store.GetHandleAddress(part);
    KillHandle(field);
    *field = handle;
}

// The paragraph's length without the line-break characters that end it.
uint32_t RangeWithoutBreaks(const StyledString& content, uint32_t start, uint32_t length)
{
    if (length == 0)
        return 0;
    const uint32_t last = content.FindLastNotOf("\r\n", start + length - 1);
    if (last == kNone || last < start)
        return length;
    return last - start + 1;
}

// The line ends of the characters [start, start + length): for each line the index, from start, of its
// last character (of its first when it is empty). A range that ends in a CR LF or LF CR pair is split
// with an empty line after the pair; unless the range ends the text, that line is the next paragraph's
// first and not this one's, so that the paragraphs hold as many line ends as the text has line starts.
int32_t* NewLineEnds(const StyledString& content, uint32_t start, uint32_t length)
{
    std::vector<LineRange> lines;
    SplitLines(content, lines, start, start + length);
    if (lines.size() > 1 && lines.back().length == 0 && lines.back().start == start + length &&
        start + length < content.GetLength())
        lines.pop_back();
    auto* ends = reinterpret_cast<int32_t*>(AllocatePtr(static_cast<GSSize>(lines.size() * sizeof(int32_t))));
    for (size_t i = 0; i < lines.size(); ++i)
        ends[i] = static_cast<int32_t>(lines[i].start - start + lines[i].length - (lines[i].length != 0 ? 1 : 0));
    return ends;
}

// Writes the paragraph of the ruler run into the record: its format, range, line ends and character
// runs. False when the ruler or a style is missing.
bool WriteParagraph(const StyledString& content, const StyledString::RulerRun& ruler, API_ParagraphType& record)
{
    if (ruler.object == nullptr)
        return false;
    ruler.object->WriteToParagraph(record);
    const uint32_t start = ruler.start;
    const uint32_t end = start + ruler.length;
    const uint32_t range = RangeWithoutBreaks(content, start, ruler.length);
    record.from = static_cast<int32_t>(start);
    record.range = static_cast<int32_t>(range);
    record.eolPos = NewLineEnds(content, start, ruler.length);

    // The style runs that cover the paragraph, cut to it. A run that starts on the line breaks ending
    // the paragraph lies outside its range: it is left out, and the run before it ends with the range,
    // so that no run is of negative length or reaches past the paragraph.
    std::vector<std::pair<uint32_t, const TextStyle*>> pieces;
    for (uint32_t position = start; position < end;) {
        const StyledString::StyleRun style = content.GetStyleAt(position);
        if (style.object == nullptr)
            return false;
        const uint32_t pieceStart = std::max(position, style.start);
        if (pieceStart < start + range)
            pieces.emplace_back(pieceStart, style.object);
        position = std::min(style.start + style.length, end);
    }
    if (pieces.empty())
        return false;
    record.runs = reinterpret_cast<API_RunType*>(AllocatePtr(static_cast<GSSize>(pieces.size() * sizeof(API_RunType))));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const uint32_t from = pieces[i].first - start;
        // The last run ends with the paragraph's range.
        const uint32_t to = i + 1 < pieces.size() ? pieces[i + 1].first - start : range;
        pieces[i].second->WriteToRun(record.runs[i], static_cast<int32_t>(from),
                                     static_cast<int32_t>(to) - static_cast<int32_t>(from));
    }
    return true;
}

}  // namespace

TextMemo::~TextMemo() = default;

bool TextMemo::IsLoaded() const { return true; }

uint32_t TextMemo::GetMemoMask() const { return kMemoMask; }

bool TextMemo::WriteTo(MemoStore& store)
{
    Load(GetMemoMask());
    if (content_.IsEmpty())
        return false;
    StringToHandle(content_, store.GetHandleAddress(MemoPart::kTextContent));
    if (content_.GetStyleCount() == 0 || content_.GetRulerCount() == 0)
        return false;

    const uint32_t paragraphCount = content_.GetRulerCount();
    const auto paragraphBytes = static_cast<GSSize>(paragraphCount * sizeof(API_ParagraphType));
    StoreHandle(store, MemoPart::kParagraphs, AllocateHandle(paragraphBytes));
    GSHandle paragraphs = store.GetHandle(MemoPart::kParagraphs);
    bool written = true;
    {
        LockHandle(paragraphs);
        const ScopeExit unlock([paragraphs] { UnlockHandle(paragraphs); });
        auto* records = reinterpret_cast<API_ParagraphType*>(*paragraphs);
        for (uint32_t i = 0; i < paragraphCount && written; ++i)
            written = WriteParagraph(content_, content_.GetRulerRun(i), records[i]);
    }

    std::vector<LineRange> lines;
    SplitLines(content_, lines);
    if (std::any_of(lines.begin(), lines.end(), [](const LineRange& line) { return line.start > kLastLineStart; }))
        return false;
    GSHandle starts = AllocateHandle(static_cast<GSSize>(lines.size() * sizeof(uint16_t)));
    for (size_t i = 0; i < lines.size(); ++i)
        reinterpret_cast<uint16_t*>(*starts)[i] = static_cast<uint16_t>(lines[i].start);
    StoreHandle(store, MemoPart::kTextLineStarts, starts);
    return written;
}

bool TextMemo::ReadFrom(MemoStore& store)
{
    SetLoadedFlag(false);
    content_.Clear();
    const GSHandle text = store.GetHandle(MemoPart::kTextContent);
    if (text == nullptr || *text == nullptr)
        return false;
    HandleToString(&text, content_);

    const GSHandle paragraphs = store.GetHandle(MemoPart::kParagraphs);
    if (paragraphs == nullptr) {
        SetLoadedFlag(true);
        return true;
    }
    const auto count = static_cast<size_t>(GetHandleSize(paragraphs)) / sizeof(API_ParagraphType);
    const int64_t length = content_.GetLength();
    LockHandle(paragraphs);
    const ScopeExit unlock([paragraphs] { UnlockHandle(paragraphs); });
    auto* records = reinterpret_cast<API_ParagraphType*>(*paragraphs);
    for (size_t i = 0; i < count; ++i) {
        API_ParagraphType& paragraph = records[i];
        // The host's lengths are not trusted: a paragraph reaches to the next one.
        const int64_t end = i + 1 < count ? records[i + 1].from : length;
        paragraph.range = static_cast<int32_t>(end - paragraph.from);
        if (paragraph.from < 0 || paragraph.range <= 0)
            continue;
        const auto start = static_cast<uint32_t>(paragraph.from);
        const auto range = static_cast<uint32_t>(paragraph.range);
        content_.SetRuler(TextRuler(paragraph), start, range);
        const size_t runCount =
            static_cast<size_t>(GetPtrSize(reinterpret_cast<GSConstPtr>(paragraph.runs))) / sizeof(API_RunType);
        for (size_t j = 0; j < runCount; ++j) {
            const API_RunType& run = paragraph.runs[j];
            if (run.from < 0)
                continue;
            // The last run reaches to the paragraph's end, and a later paragraph's styles go over it.
            const uint32_t characters = j + 1 < runCount ? static_cast<uint32_t>(std::max(run.range, 0)) : range;
            content_.SetStyle(TextStyle(run), start + static_cast<uint32_t>(run.from), characters);
        }
    }
    SetLoadedFlag(true);
    return true;
}

StyledString& TextMemo::GetContent()
{
    Load(GetMemoMask());
    return content_;
}

bool TextMemo::SetContent(const StyledString& text, bool keepStyles)
{
    // Only the styles to keep need the former content; a content the host refused cannot give them.
    if (keepStyles && !Load(GetMemoMask()))
        return false;
    // Whether the host holds a content is known from its read: an empty content then takes the place of
    // the host's. When the host refuses that read, the part is named at the next store as one the host
    // may hold, which costs nothing when it holds none.
    if (!keepStyles && !Load(GetMemoMask()))
        SetHeldFlag(true);
    const StyledString former = content_;
    content_ = text;
    // Once replaced, the content is the memo's: a later use must not read the former text back.
    SetLoadedFlag(true);
    if (!keepStyles)
        return true;
    TextStyle style;
    uint32_t covered = 0;
    for (uint32_t i = 0; i < former.GetStyleCount(); ++i) {
        const StyledString::StyleRun run = former.GetStyleRun(i);
        if (run.length == 0 || run.object == nullptr)
            continue;
        style = *run.object;
        covered += run.length;
        content_.SetStyle(style, run.start, run.length);
    }
    if (covered < content_.GetLength())
        content_.SetStyle(style, covered, kNone);
    return true;
}

}  // namespace morvaine
