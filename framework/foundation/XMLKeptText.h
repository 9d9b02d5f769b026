// A text of a record that the system code page could hold only in part when the record was read: the
// value holds '?' where the page lacks a character, and the text is kept as the document had it, in
// UTF-8, so that the record written back while the value is unchanged loses none of it. A project made
// on a system of one code page and opened and saved on one of another so keeps its texts.
#pragma once

#include "framework/foundation/String.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <string>
#include <string_view>

namespace morvaine {

class KeptText {
public:
    // Keeps the text as the document held it (UTF-8).
    void Keep(std::string_view utf8) { utf8_.assign(utf8); }
    void Clear() { utf8_.clear(); }
    bool IsEmpty() const { return utf8_.empty(); }
    // The kept text, while value is what it reads as in the system code page; null when nothing is
    // kept or the value changed since.
    const std::string* For(const String& value) const;
    // Removes the characters of set (ASCII characters only) from both ends, as the value's reader trims
    // the value.
    void Trim(std::string_view set);

private:
    std::string utf8_;
};

// The value's text whole, in UTF-8: what is kept of it while the value reads as it, else the value itself
// converted from the system page.
std::string WholeText(const String& value, const KeptText& kept);
// The UTF-8 text with each letter in lower case, character by character as the host changes case.
std::string LowerCaseUTF8(std::string text);
// Whether two values read alike: compared whole where what is kept of either still answers for it, else
// as the system page holds them; with ignoreCase, letter case aside (both sides lower-cased first). Two
// texts the page shows alike, such as "grade ?" for "grade α" and "grade β", so differ where
// either was kept whole.
bool SameText(const String& a, const KeptText& aKept, const String& b, const KeptText& bKept, bool ignoreCase);

// A text unit bound to a value and to what is kept of its text: the reader hands it the document's text
// when the page could not hold some of it, and the writer writes that text while the value is unchanged.
class XMLKeptTextProxy : public XMLTypeProxy<String> {
public:
    XMLKeptTextProxy(String* target, KeptText* kept, const char* name) : XMLTypeProxy<String>(target, name), kept_(kept)
    {
    }

    void KeepWholeText(std::string_view utf8) override
    {
        whole_.assign(utf8);
        haveWhole_ = true;
    }
    const std::string* GetWholeText() const override { return kept_->For(*GetTarget()); }
    bool ReadText(const String& text) override
    {
        const bool read = XMLTypeProxy<String>::ReadText(text);
        if (haveWhole_)
            kept_->Keep(whole_);
        else
            kept_->Clear();
        haveWhole_ = false;
        return read;
    }
    void SetDefault() override
    {
        XMLTypeProxy<String>::SetDefault();
        kept_->Clear();
    }

private:
    KeptText* kept_;
    std::string whole_;
    bool haveWhole_ = false;
};

}  // namespace morvaine
