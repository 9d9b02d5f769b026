/*
 * Hands the records to XML reading and writing one at a time, checks them against retrieved
 * clauses, and narrows them by text, ignored links or title. The filters erase in place and answer
 * the new size. They leave the lookup index as it was, so a search through the index must rebuild
 * it first or check its hits against the records; the merge does both.
 */
#include "product/AnnotationList.h"

#include "framework/foundation/CodePage.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLKeptText.h"
#include "host/gs/Types.h"

#include <algorithm>
#include <string>

namespace zexlink {

using morvaine::String;

AnnotationList::AnnotationList() = default;

// The index is copied with the records. It holds positions and key bytes, not pointers into the
// list, so it fits the copy as well as it fitted the source.
AnnotationList::AnnotationList(const AnnotationList& other) = default;

AnnotationList& AnnotationList::operator=(const AnnotationList& other) = default;

AnnotationList::~AnnotationList() = default;

uint32_t AnnotationList::GetItemCount() const { return static_cast<uint32_t>(size()); }

std::unique_ptr<morvaine::Shipping> AnnotationList::GetItem(uint32_t index, bool attributePass)
{
    if (attributePass)
        return nullptr;
    return std::make_unique<morvaine::XMLAssemblyProxy>(at(index));
}

std::unique_ptr<morvaine::Shipping> AnnotationList::NewItem(const String& name, const String&)
{
    if (name != Annotation::kTagName)
        return nullptr;
    emplace_back();
    return std::make_unique<morvaine::XMLAssemblyProxy>(back());
}

void AnnotationList::SetDefault() { clear(); }

AnnotationList::iterator AnnotationList::FindByHiddenNumber(const String& hiddenNumber)
{
    // Scans the records themselves rather than the index, so the answer holds after any edit, at
    // linear cost.
    return std::find_if(begin(), end(),
                        [&hiddenNumber](const Annotation& record) { return record.hiddenNumber == hiddenNumber; });
}

AnnotationList::const_iterator AnnotationList::FindByHiddenNumber(const String& hiddenNumber) const
{
    return std::find_if(begin(), end(),
                        [&hiddenNumber](const Annotation& record) { return record.hiddenNumber == hiddenNumber; });
}

bool AnnotationList::MergeRetrieved(const AnnotationList& clauses)
{
    // One lookup per clause through a fresh index keeps the merge linear in the size of the project;
    // the list may have been filtered or trimmed since it was gathered.
    RebuildIndex();
    for (const Annotation& clause : clauses) {
        if (Annotation* record = FindIndexed(clause.hiddenNumber, IndexTrust::kCheckRecords))
            record->CheckAgainst(clause);
    }
    hasDifferences = true;
    // Asks every record, not just those matched above, so a difference kept from an earlier merge
    // still gives false. An empty list gives true.
    if (std::any_of(begin(), end(), [](const Annotation& record) { return record.IsDifferent(); }))
        return false;
    hasDifferences = false;
    return true;
}

uint32_t AnnotationList::FilterByText(const GS::UniString& text)
{
    // Every text holds the empty text, which the string search never finds.
    if (text.IsEmpty())
        return static_cast<uint32_t>(size());
    // Where neither side holds a character the page lacks, the page's own search serves; otherwise both
    // are searched whole, in UTF-8, where a character is found only as itself.
    const String searched = String(text).ToLower();
    // A character the page lacks does not survive the round trip, so equality means nothing was
    // lost.
    const bool pageHoldsText = String(text).ToUniString() == text;
    const std::string wholeSearched =
        morvaine::LowerCaseUTF8(text.ToCStr(0, GS::UniString::kToEnd, morvaine::CodePage::kUTF8));
    auto holds = [&](const Annotation& record, const String& member) {
        const std::string* whole = record.GetWholeText(member);
        // A record's whole text takes precedence: the page search runs only when there is none.
        if (whole == nullptr && pageHoldsText)
            return member.ToLower().Find(searched) != morvaine::kNone;
        const std::string memberText =
            whole != nullptr ? *whole
                             : std::string(morvaine::CodePage(morvaine::CodePage::kUTF8)
                                               .Convert(member, GS::kCharCodeDefault)
                                               .GetCString());
        return morvaine::LowerCaseUTF8(memberText).find(wholeSearched) != std::string::npos;
    };
    // If 5 indexed records shrink to 3, indexed_ stays 5; the next FindIndexed sees 5 > 3 and
    // rebuilds the index.
    std::erase_if(*this, [&holds](const Annotation& record) {
        return !holds(record, record.originalDisplayTitle) && !holds(record, record.modelDisplayTitle);
    });
    return static_cast<uint32_t>(size());
}

uint32_t AnnotationList::KeepIgnored()
{
    // The record is not const here because the call also trims its links.
    std::erase_if(*this, [](Annotation& record) { return !record.KeepIgnoredLinks(); });
    return static_cast<uint32_t>(size());
}

uint32_t AnnotationList::KeepTitled()
{
    std::erase_if(*this, [](const Annotation& record) { return !record.HasTitle(); });
    return static_cast<uint32_t>(size());
}

}  // namespace zexlink
