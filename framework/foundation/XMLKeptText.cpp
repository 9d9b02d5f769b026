/*
 * Keeps a UTF-8 form of a text beside its system code page form, for characters the page cannot
 * hold. WholeText and SameText first ask For whether the kept form still belongs to the value, and
 * convert the page text when it does not.
 */
#include "framework/foundation/XMLKeptText.h"

#include "framework/foundation/CodePage.h"
#include "host/gs/Characters.h"
#include "host/gs/Types.h"

#include <utility>

namespace morvaine {

const std::string* KeptText::For(const String& value) const
{
    if (utf8_.empty())
        return nullptr;
    // A value changed since the text was kept no longer equals this conversion, so the outdated
    // kept text is ignored.
    const String read = CodePage(GS::kCharCodeDefault).Convert(String(utf8_.c_str()), CodePage::kUTF8);
    return read == value ? &utf8_ : nullptr;
}

namespace {

std::string PageTextToUTF8(const String& value)
{
    return CodePage(CodePage::kUTF8).Convert(value, GS::kCharCodeDefault).GetCString();
}

}  // namespace

std::string WholeText(const String& value, const KeptText& kept)
{
    if (const std::string* whole = kept.For(value))
        return *whole;
    return PageTextToUTF8(value);
}

std::string LowerCaseUTF8(std::string text)
{
    if (!text.empty())
        CHtoLower(text.data(), static_cast<int32_t>(text.size()), CodePage::kUTF8);
    return text;
}

bool SameText(const String& a, const KeptText& aKept, const String& b, const KeptText& bKept, bool ignoreCase)
{
    const std::string* aWhole = aKept.For(a);
    const std::string* bWhole = bKept.For(b);
    if (aWhole == nullptr && bWhole == nullptr)
        return ignoreCase ? a.ToLower() == b.ToLower() : a == b;
    // One kept text is enough to compare both sides in UTF-8, since different characters missing
    // from the page can look alike there.
    std::string aText = aWhole != nullptr ? *aWhole : PageTextToUTF8(a);
    std::string bText = bWhole != nullptr ? *bWhole : PageTextToUTF8(b);
    if (ignoreCase)
        return LowerCaseUTF8(std::move(aText)) == LowerCaseUTF8(std::move(bText));
    return aText == bText;
}

void KeptText::Trim(std::string_view set)
{
    const size_t first = utf8_.find_first_not_of(set);
    if (first == std::string::npos) {
        utf8_.clear();
        return;
    }
    // The tail goes first, because erasing the head would shift the positions.
    utf8_.erase(utf8_.find_last_not_of(set) + 1);
    utf8_.erase(0, first);
}

}  // namespace morvaine
