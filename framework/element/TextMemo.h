// The memo part of a text or a label: its styled content, exchanged with the host's element memo, where
// the characters, the paragraph records (each with its tabs, character runs and line ends) and the first
// character of every line are kept apart.
#pragma once

#include "framework/element/StyledString.h"
#include "framework/project/Memo.h"

#include <cstdint>

namespace morvaine {

class TextMemo : public Memo {
public:
    // The host's memo bits of the characters (with the line starts) and of the paragraphs.
    static constexpr uint32_t kMemoMask = 0x180;
    // The host keeps each line start in 16 bits.
    static constexpr uint32_t kLastLineStart = 0xFFFF;

    TextMemo() = default;
    // The loaded flag and the content.
    TextMemo(const TextMemo& other) = default;
    TextMemo& operator=(const TextMemo& other) = default;
    ~TextMemo() override;

    // The loaded flag alone says whether the content is there.
    bool IsLoaded() const override;
    // Writes the content (loaded first when needed): the characters, one paragraph record per ruler
    // with its runs and line ends, and the line starts. False, without the paragraphs and line starts,
    // for an empty content or a content without styles or rulers; false when a paragraph cannot be
    // written (the paragraphs written before stay in the store); false, without line starts, when a
    // line starts past character 65,535, which the host's 16-bit line starts cannot hold.
    bool WriteTo(MemoStore& store) override;
    // Rebuilds the content from the store's characters and paragraphs; each paragraph reaches to the
    // next one's start (or the end), whatever length it says. False, leaving the memo not loaded and
    // the content empty, when the store has no characters.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    // The content, loaded first when needed; the memo keeps it, the caller may change it.
    StyledString& GetContent();
    // Takes a copy of the text, rulers included, which is the memo's content from now on (loaded). With
    // keepStyles the part is loaded first and the new characters take the styles of the former content
    // run by run, and the characters beyond the former runs the last of them; false, with the memo as it
    // was, when the former content cannot be loaded (the host refused it).
    bool SetContent(const StyledString& text, bool keepStyles);

private:
    StyledString content_;
};

}  // namespace morvaine
