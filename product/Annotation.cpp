#include "product/Annotation.h"

#include "framework/element/StyledString.h"
#include "framework/element/TextMemo.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/Storey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/StringUtilities.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/Errors.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

namespace zexlink {

using morvaine::String;

namespace {

using morvaine::Shipping;
using morvaine::XMLTypeProxy;

// The child elements in the order in which they are written.
constexpr const char* kAnnotationItemNames[] = {
    "section", "code", "number", "revision", "zexTitle", "hiddenNumber",
    "originalDisplayTitle", "modelDisplayTitle", "hasBeenReassigned", "isAccepted",
};
constexpr uint32_t kAnnotationAcceptedItem = 9;
constexpr uint32_t kAnnotationTitleItem = 4;
constexpr uint32_t kAnnotationTextItem = 6;
constexpr uint32_t kAnnotationModelTextItem = 7;

// The title or the text of a clause, which notes on the record when the reader had to replace characters
// of it that the system code page cannot hold.
class ClauseTextProxy final : public morvaine::XMLKeptTextProxy {
public:
    ClauseTextProxy(String* target, morvaine::KeptText* kept, const char* name, bool& replaced)
        : XMLKeptTextProxy(target, kept, name), replaced_(replaced)
    {
    }

    void NoteReplacedCharacters(uint32_t) override { replaced_ = true; }

private:
    bool& replaced_;
};

// One text of a clause, compared with the same text of many elements' records, letter case aside: whole
// where either side kept its text whole, else as the system page holds both. The clause's lower-case
// forms are made once.
class ComparedText {
public:
    ComparedText(const String& value, const morvaine::KeptText& kept)
        : value_(value), kept_(kept), keptWhole_(kept.For(value) != nullptr), lower_(value.ToLower())
    {
    }

    bool Matches(const String& other, const morvaine::KeptText& otherKept) const
    {
        if (!keptWhole_ && otherKept.For(other) == nullptr)
            return other.ToLower() == lower_;
        if (!wholeLower_.has_value())
            wholeLower_ = morvaine::LowerCaseUTF8(morvaine::WholeText(value_, kept_));
        return morvaine::LowerCaseUTF8(morvaine::WholeText(other, otherKept)) == *wholeLower_;
    }

private:
    const String& value_;
    const morvaine::KeptText& kept_;
    bool keptWhole_;
    String lower_;
    mutable std::optional<std::string> wholeLower_;
};

// The bytes of an element's user data as a document that must hold an "annotation" element. The reader
// takes any text, and elements it has no item for, as a document without content; reading through this
// outer level tells such data from a record.
class StoredRecordDocument : public morvaine::XMLAssembly {
public:
    explicit StoredRecordDocument(Annotation& record) : record_(record) {}

    // No element has an empty name, so the document's own name matches none.
    const char* GetTagName() const override { return ""; }
    uint32_t GetItemCount() const override { return 1; }
    std::unique_ptr<Shipping> GetItem(uint32_t, bool) override { return nullptr; }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        if (name != Annotation::kTagName)
            return nullptr;
        found_ = true;
        return std::make_unique<morvaine::XMLAssemblyProxy>(record_);
    }

    bool HasRecord() const { return found_; }

private:
    Annotation& record_;
    bool found_ = false;
};

}  // namespace

Annotation::Annotation() { SetDefault(); }

Annotation::Annotation(const Annotation& other) = default;

Annotation& Annotation::operator=(const Annotation& other) = default;

Annotation::~Annotation() = default;

uint32_t Annotation::GetGroupCount() const { return static_cast<uint32_t>(links_.size()); }

uint32_t Annotation::GetItemCount() const { return static_cast<uint32_t>(std::size(kAnnotationItemNames)); }

std::unique_ptr<Shipping> Annotation::GetItem(uint32_t index, bool attributePass)
{
    // No member is an attribute.
    if (attributePass)
        return nullptr;
    String* texts[] = {&section, &code, &number, &revision, &zexTitle, &hiddenNumber, &originalDisplayTitle,
                       &modelDisplayTitle};
    if (index == kAnnotationTitleItem || index == kAnnotationTextItem)
        return std::make_unique<ClauseTextProxy>(texts[index], &keptTexts_[index], kAnnotationItemNames[index],
                                                 charactersReplaced);
    if (index < std::size(texts))
        return std::make_unique<morvaine::XMLKeptTextProxy>(texts[index], &keptTexts_[index],
                                                            kAnnotationItemNames[index]);
    if (index == 8)
        return std::make_unique<XMLTypeProxy<bool>>(&hasBeenReassigned, kAnnotationItemNames[index]);
    if (index == kAnnotationAcceptedItem) {
        auto accepted = std::make_unique<XMLTypeProxy<bool>>(&isAccepted, kAnnotationItemNames[index]);
        accepted->SetEnabled(writeAccepted);
        return accepted;
    }
    return nullptr;
}

std::unique_ptr<Shipping> Annotation::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kAnnotationItemNames);
}

void Annotation::SetDefault()
{
    links_.clear();
    section.Clear();
    revision.Clear();
    zexTitle.Clear();
    originalDisplayTitle.Clear();
    modelDisplayTitle.Clear();
    code.Clear();
    number.Clear();
    hiddenNumber.Clear();
    for (morvaine::KeptText& kept : keptTexts_)
        kept.Clear();
    hasBeenReassigned = false;
    isAccepted = false;
    charactersReplaced = false;
}

void Annotation::TrimTexts()
{
    // One set for the eight texts, rather than one made from the characters for each.
    const String whiteSpace(morvaine::kWhiteSpaceCharacters);
    for (String* text : {&section, &revision, &zexTitle, &originalDisplayTitle, &modelDisplayTitle, &code, &number,
                         &hiddenNumber})
        morvaine::Trim(*text, whiteSpace);
    // What is kept of a text is trimmed alike, so that it still answers for the text trimmed.
    for (morvaine::KeptText& kept : keptTexts_)
        kept.Trim(morvaine::kWhiteSpaceCharacters);
}

bool Annotation::IsValid() const
{
    // The test tidies what it tests. Records are never made const: they live in lists, commands and
    // results, and only their readers see them through a const view.
    const_cast<Annotation*>(this)->TrimTexts();
    return !number.IsEmpty();
}

bool Annotation::operator<(const Annotation& other) const
{
    if (section != other.section)
        return section < other.section;
    if (code != other.code)
        return code < other.code;
    return revision < other.revision;
}

bool Annotation::operator>(const Annotation& other) const { return other < *this; }

bool Annotation::ReadFrom(morvaine::Element& element)
{
    std::unique_ptr<morvaine::MemoryBlock> block = element.GetUserData();
    if (block == nullptr || block->GetSize() == 0)
        return false;
    bool read;
    {
        morvaine::DataBufferIn input(*block, 0);
        morvaine::XMLReader reader(&input);
        StoredRecordDocument document(*this);
        read = reader.Read(document) && document.HasRecord();
    }
    if (auto* text = dynamic_cast<morvaine::TextMemo*>(&element)) {
        modelDisplayTitle = String(text->GetContent());
        // The host hands the text over in the system page. Where that is exactly what the page makes of
        // a text the record keeps whole, the element shows that text: it is compared, reported and
        // written whole. A text whose page form shows an edit is taken as it reads.
        morvaine::KeptText& shown = keptTexts_[kAnnotationModelTextItem];
        if (shown.For(modelDisplayTitle) == nullptr) {
            const morvaine::KeptText& placed = keptTexts_[kAnnotationTextItem];
            if (placed.For(modelDisplayTitle) != nullptr)
                shown = placed;
            else
                shown.Clear();
        }
    }
    return read;
}

const morvaine::KeptText& Annotation::KeptFor(const String& member) const
{
    const String* const texts[] = {&section, &code, &number, &revision, &zexTitle, &hiddenNumber,
                                   &originalDisplayTitle, &modelDisplayTitle};
    for (size_t index = 0; index < std::size(texts); ++index) {
        if (texts[index] == &member)
            return keptTexts_[index];
    }
    static const morvaine::KeptText none;
    return none;
}

const std::string* Annotation::GetWholeText(const String& member) const { return KeptFor(member).For(member); }

void Annotation::TakeEditedText(const Annotation& element)
{
    const morvaine::KeptText& shown = keptTexts_[kAnnotationModelTextItem];
    const morvaine::KeptText& placed = keptTexts_[kAnnotationTextItem];
    const morvaine::KeptText& edited = element.keptTexts_[kAnnotationModelTextItem];
    if (morvaine::SameText(modelDisplayTitle, shown, element.modelDisplayTitle, edited, false) ||
        !morvaine::SameText(originalDisplayTitle, placed, modelDisplayTitle, shown, false))
        return;
    modelDisplayTitle = element.modelDisplayTitle;
    keptTexts_[kAnnotationModelTextItem] = edited;
}

std::unique_ptr<morvaine::MemoryBlock> Annotation::WriteBlock() const
{
    auto block = std::make_unique<morvaine::MemoryBlock>();
    bool written;
    {
        morvaine::DataBufferOut output(*block);
        morvaine::XMLWriter writer(&output);
        // The writer hands out proxies bound to the members; it changes none of them.
        written = writer.Write(const_cast<Annotation&>(*this), false, true, true, true);
        output.Flush();
        written = written && output.GetStatus() == 0 && output.GetError() == acapi::kNoError;
    }
    if (!written || block->GetSize() == 0)
        return nullptr;
    return block;
}

bool Annotation::StoreOn(morvaine::Element& element, bool observe) const
{
    std::unique_ptr<morvaine::MemoryBlock> block = WriteBlock();
    return block != nullptr && element.SetUserData(*block, false, observe, kUserDataFlags);
}

void Annotation::AddVuve(const LinkedElement& entry, const morvaine::Storey* storey)
{
    morvaine::DatabaseKey key = entry.vuve.GetHomeKey();
    if (storey != nullptr)
        key.SetStorey(*storey);
    // Gathering meets the views in one order, and often each new group of a record comes after its
    // last: that group is looked at alone, without a search from the top of the groups, whose nodes
    // were made at other times and lie far apart in a large project.
    if (!links_.empty()) {
        auto last = std::prev(links_.end());
        if (!(last->first < key) && !(key < last->first)) {
            last->second.push_back(entry);
            return;
        }
        if (last->first < key) {
            links_.emplace_hint(links_.end(), key, std::vector<LinkedElement>{entry});
            return;
        }
    }
    links_[key].push_back(entry);
}

AnnotationStatus Annotation::GetStatus() const
{
    if (links_.empty())
        return isAccepted ? AnnotationStatus::kIgnored : AnnotationStatus::kCurrent;
    bool anyIgnored = false;
    bool anyDifferent = false;
    AnnotationStatus lastDifferent = AnnotationStatus::kCurrent;
    for (const auto& [key, entries] : links_)
        for (const LinkedElement& entry : entries) {
            if (entry.status == AnnotationStatus::kIgnored) {
                anyIgnored = true;
            } else if (entry.status != AnnotationStatus::kCurrent) {
                anyDifferent = true;
                lastDifferent = entry.status;
            }
        }
    if (anyDifferent)
        return lastDifferent;
    return anyIgnored ? AnnotationStatus::kIgnored : AnnotationStatus::kCurrent;
}

bool Annotation::IsDifferent() const
{
    const AnnotationStatus status = GetStatus();
    return status != AnnotationStatus::kCurrent && status != AnnotationStatus::kIgnored;
}

bool Annotation::KeepIgnoredLinks()
{
    for (auto group = links_.begin(); group != links_.end();) {
        std::vector<LinkedElement>& entries = group->second;
        std::erase_if(entries, [](const LinkedElement& entry) { return entry.status != AnnotationStatus::kIgnored; });
        group = entries.empty() ? links_.erase(group) : std::next(group);
    }
    return !links_.empty();
}

bool Annotation::CheckAgainst(const Annotation& clause)
{
    const ComparedText clauseSection(clause.section, clause.KeptFor(clause.section));
    const ComparedText clauseRevision(clause.revision, clause.KeptFor(clause.revision));
    const ComparedText clauseTitle(clause.zexTitle, clause.KeptFor(clause.zexTitle));
    const ComparedText clauseText(clause.originalDisplayTitle, clause.KeptFor(clause.originalDisplayTitle));
    const ComparedText clauseCode(clause.code, clause.KeptFor(clause.code));
    const ComparedText clauseNumber(clause.number, clause.KeptFor(clause.number));

    morvaine::ProjectServices& project = morvaine::HostEnvironment::Get().GetProject();
    for (auto& [key, entries] : links_) {
        morvaine::Drawing* drawing = project.GetDatabase(key);
        if (drawing == nullptr)
            continue;
        for (LinkedElement& entry : entries) {
            if (entry.status == AnnotationStatus::kIgnored)
                continue;
            std::unique_ptr<morvaine::Element> element = drawing->GetElement(entry.vuve);
            if (element == nullptr)
                continue;
            Annotation stored;
            if (!stored.ReadFrom(*element)) {
                entry.status = AnnotationStatus::kUnknown;
            } else if (stored.isAccepted) {
                entry.status = AnnotationStatus::kIgnored;
            } else {
                auto matches = [&stored](const ComparedText& text, const String& member) {
                    return text.Matches(member, stored.KeptFor(member));
                };
                const bool same = matches(clauseSection, stored.section) && matches(clauseRevision, stored.revision) &&
                                  matches(clauseTitle, stored.zexTitle) && matches(clauseCode, stored.code) &&
                                  matches(clauseNumber, stored.number) && matches(clauseText, stored.modelDisplayTitle);
                entry.status = same ? AnnotationStatus::kCurrent : AnnotationStatus::kChanged;
            }
        }
    }
    if (IsDifferent()) {
        section = clause.section;
        revision = clause.revision;
        zexTitle = clause.zexTitle;
        originalDisplayTitle = clause.originalDisplayTitle;
        modelDisplayTitle = clause.modelDisplayTitle;
        code = clause.code;
        number = clause.number;
        hiddenNumber = clause.hiddenNumber;
        keptTexts_ = clause.keptTexts_;
        hasBeenReassigned = clause.hasBeenReassigned;
        charactersReplaced = clause.charactersReplaced;
        return false;
    }
    return true;
}

uint32_t Annotation::RestoreIgnoredLinks(uint32_t& refused)
{
    refused = 0;
    uint32_t restored = 0;
    morvaine::ProjectServices& project = morvaine::HostEnvironment::Get().GetProject();
    for (auto& [key, entries] : links_) {
        morvaine::Drawing* drawing = project.GetDatabase(key);
        if (drawing == nullptr)
            continue;
        for (const LinkedElement& entry : entries) {
            if (entry.status != AnnotationStatus::kIgnored)
                continue;
            std::unique_ptr<morvaine::Element> element = drawing->GetElement(entry.vuve);
            if (element == nullptr)
                continue;
            Annotation stored;
            if (!stored.ReadFrom(*element) || !stored.isAccepted)
                continue;
            // The mark goes whatever the writing switch says at this moment.
            stored.isAccepted = false;
            if (stored.StoreOn(*element, false))
                ++restored;
            else
                ++refused;
        }
    }
    return restored;
}

}  // namespace zexlink
