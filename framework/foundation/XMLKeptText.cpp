#include "framework/foundation/XMLKeptText.h"

#include "framework/foundation/CodePage.h"
#include "host/gs/Types.h"

namespace morvaine {

const std::string* KeptText::For(const String& value) const
{
    if (utf8_.empty())
        return nullptr;
    const String read = CodePage(GS::kCharCodeDefault).Convert(String(utf8_.c_str()), CodePage::kUTF8);
    return read == value ? &utf8_ : nullptr;
}

void KeptText::Trim(std::string_view set)
{
    const size_t first = utf8_.find_first_not_of(set);
    if (first == std::string::npos) {
        utf8_.clear();
        return;
    }
    utf8_.erase(utf8_.find_last_not_of(set) + 1);
    utf8_.erase(0, first);
}

}  // namespace morvaine
