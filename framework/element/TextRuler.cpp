/*
 * Converts paragraph formats between the host's paragraph records and rulers that own their tab
 * lists. TextMemo builds a ruler from each usable paragraph record it reads, and calls
 * WriteToParagraph when it writes the records back. Between the two, rulers are copied by value,
 * and each copy gets a tab list of its own. A missing tab list is a valid state throughout, so the
 * methods here test tabs_ before they use it.
 */
#include "framework/element/TextRuler.h"

#include "framework/foundation/HostMemory.h"
#include "host/acapi/Text.h"

#include <cstring>

namespace morvaine {

TextRuler::Tab::~Tab() = default;

TextRuler::Tab* TextRuler::Tab::Clone() const { return new Tab(*this); }

TextRuler::TextRuler() : tabs_(std::make_unique<TabList>()) {}

TextRuler::TextRuler(const API_ParagraphType& paragraph)
    : justification_(static_cast<uint32_t>(paragraph.just)),
      indent_(paragraph.indent),
      firstLineIndent_(paragraph.firstLineIndent),
      rightIndent_(paragraph.rightIndent),
      spacing_(paragraph.spacing),
      extra1_(paragraph.extra1),
      extra2_(paragraph.extra2)
{
    // The record has no tab count, so the count comes from the block's byte size. The division
    // drops an incomplete record at the end: with records of 16 bytes, a block of 40 bytes gives
    // two tabs.
    const auto count =
        static_cast<size_t>(GetPtrSize(reinterpret_cast<GSConstPtr>(paragraph.tabs))) / sizeof(API_TabType);
    // Returning here leaves tabs_ null, which the default constructor never does.
    if (count == 0)
        return;
    tabs_ = std::make_unique<TabList>();
    for (size_t i = 0; i < count; ++i) {
        const API_TabType& tab = paragraph.tabs[i];
        tabs_->push_back(new Tab(static_cast<uint32_t>(tab.type), tab.pos));
    }
}

TextRuler::TextRuler(const TextRuler& other)
    : tabs_(other.tabs_ != nullptr ? std::make_unique<TabList>(*other.tabs_) : nullptr),
      justification_(other.justification_),
      indent_(other.indent_),
      firstLineIndent_(other.firstLineIndent_),
      rightIndent_(other.rightIndent_),
      spacing_(other.spacing_),
      extra1_(other.extra1_),
      extra2_(other.extra2_)
{
}

TextRuler& TextRuler::operator=(const TextRuler& other)
{
    if (this != &other) {
        // The copy is complete before the old list is replaced, so a failed allocation leaves this
        // ruler unchanged.
        std::unique_ptr<TabList> tabs = other.tabs_ != nullptr ? std::make_unique<TabList>(*other.tabs_) : nullptr;
        tabs_ = std::move(tabs);
        justification_ = other.justification_;
        indent_ = other.indent_;
        firstLineIndent_ = other.firstLineIndent_;
        rightIndent_ = other.rightIndent_;
        spacing_ = other.spacing_;
        extra1_ = other.extra1_;
        extra2_ = other.extra2_;
    }
    return *this;
}

TextRuler::~TextRuler() = default;

TextRuler* TextRuler::Clone() const { return new TextRuler(*this); }

bool TextRuler::operator==(const TextRuler& other) const
{
    // A null list counts as zero tabs, so the loop below does not run and neither null list is
    // dereferenced.
    const uint32_t tabCount = tabs_ != nullptr ? tabs_->size() : 0;
    const uint32_t otherTabCount = other.tabs_ != nullptr ? other.tabs_->size() : 0;
    if (tabCount != otherTabCount)
        return false;
    for (uint32_t i = 0; i < tabCount; ++i) {
        const Tab* tab = (*tabs_)[i];
        const Tab* otherTab = (*other.tabs_)[i];
        // Two null entries match, and one null entry against a tab does not. Positions are
        // compared exactly, without a tolerance.
        if ((tab == nullptr) != (otherTab == nullptr) || (tab != nullptr && !(*tab == *otherTab)))
            return false;
    }
    return justification_ == other.justification_ && indent_ == other.indent_ &&
           firstLineIndent_ == other.firstLineIndent_ && rightIndent_ == other.rightIndent_ &&
           spacing_ == other.spacing_ && extra1_ == other.extra1_ && extra2_ == other.extra2_;
}

TextRuler::TabList& TextRuler::GetTabList()
{
    // Creating the list does not change the result of operator==, since an empty list equals none.
    if (tabs_ == nullptr)
        tabs_ = std::make_unique<TabList>();
    return *tabs_;
}

void TextRuler::WriteToParagraph(API_ParagraphType& paragraph) const
{
    const uint32_t count = tabs_ != nullptr ? tabs_->size() : 0;
    // A new block is made even for zero tabs, so the record never keeps a pointer to its former
    // tabs.
    auto* tabs = reinterpret_cast<API_TabType*>(AllocatePtr(static_cast<GSSize>(count * sizeof(API_TabType))));
    for (uint32_t i = 0; i < count; ++i) {
        const Tab* tab = (*tabs_)[i];
        if (tab == nullptr)
            continue;
        tabs[i].type = static_cast<int32_t>(tab->GetKind());
        tabs[i].pos = tab->GetPosition();
    }
    paragraph.tabs = tabs;
    paragraph.just = static_cast<int32_t>(justification_);
    paragraph.firstLineIndent = firstLineIndent_;
    paragraph.indent = indent_;
    paragraph.rightIndent = rightIndent_;
    paragraph.spacing = spacing_;
    paragraph.extra1 = extra1_;
    paragraph.extra2 = extra2_;
}

}  // namespace morvaine
