// The framework's rich text: a String whose characters have styles (TextStyle) and whose paragraphs
// have formats (TextRuler), each kept in a map by character position where an entry applies up to the
// next one (a run). Positions are characters of the system code page, never byte offsets; Resize alone
// takes bytes, as String's does.
//
// A new text has one default style run and one default ruler at position 0; a text resized to nothing
// has neither until a styled text is appended to it.
#pragma once

#include "framework/element/ApplicationMap.h"
#include "framework/element/TextRuler.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"
#include "host/io/Name.h"

#include <cstdint>

namespace morvaine {

class StyledString : public String {
public:
    class StyleMap : public ApplicationMap<TextStyle> {};
    class RulerMap : public ApplicationMap<TextRuler> {};
    using StyleRun = TextRun<TextStyle>;
    using RulerRun = TextRun<TextRuler>;

    StyledString();
    StyledString(const char* text, uint32_t count = kNone);
    // byteLength copies of the byte.
    StyledString(uint32_t byteLength, char fill);
    // count characters of the text from start; a count of 0, like kNone, takes the rest.
    StyledString(const String& text, uint32_t start = 0, uint32_t count = kNone);
    explicit StyledString(const IO::Name& name);
    StyledString(const GS::UniString& text, uint32_t start, uint32_t count = kNone);
    // The other's text with deep copies of its styles and rulers.
    StyledString(const StyledString& other);
    StyledString& operator=(const StyledString& other);
    // A plain text: reset styles and rulers (Assign).
    using String::operator=;
    ~StyledString() override;

    // ---- String's replaceable operations, and the styled append ----
    StyledString* Clone() const override;
    // First erases the styles and rulers at positions whose characters start at or after byte
    // byteLength (a resize to 0 erases them all; growing erases none), then resizes the text.
    void Resize(uint32_t byteLength) override;
    // Resets the styles and rulers to the first of each, then assigns the text (through Resize, so that
    // an empty text keeps neither, as a resize to 0 does).
    void Assign(const char* text, uint32_t count) override;
    // Resets the styles and rulers to the first of each, then empties the text.
    void Clear() override;
    // Replaces count characters from start by the characters (sourceStart, sourceCount) of the source,
    // which come in the default style and ruler; the characters after the range keep their styles. A
    // start of kNone or past the end appends.
    StyledString& Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart = 0,
                          uint32_t sourceCount = kNone) override;
    // Appends the other's text with its styles; its rulers go to the paragraphs that begin inside the
    // appended text, the first of them dropped when the appended text continues the last paragraph.
    // Appending onto an empty text makes it a copy of the other.
    virtual StyledString& Append(const StyledString& other);
    using String::Append;

    // ---- Runs ----
    uint32_t GetStyleCount() const { return styles_.size(); }
    uint32_t GetRulerCount() const { return rulers_.size(); }
    // The index-th run in position order; the empty run past the last.
    StyleRun GetStyleRun(uint32_t index) const { return styles_.GetRun(index, GetLength()); }
    RulerRun GetRulerRun(uint32_t index) const { return rulers_.GetRun(index, GetLength()); }
    // The run that covers the character; the empty run at or past the end of the text.
    StyleRun GetStyleAt(uint32_t position) const { return styles_.GetRunAt(position, GetLength()); }
    RulerRun GetRulerAt(uint32_t position) const { return rulers_.GetRunAt(position, GetLength()); }
    const StyleMap& GetStyles() const { return styles_; }
    const RulerMap& GetRulers() const { return rulers_; }

    // ---- Formats ----
    // The characters of (start, count) (kNone: to the end) take a copy of the style, the characters
    // after them keep theirs; past the end nothing changes, and on an empty text the first style takes
    // its value.
    void SetStyle(const TextStyle& style, uint32_t start, uint32_t count = kNone);
    void SetRuler(const TextRuler& ruler, uint32_t start, uint32_t count = kNone);

    // ---- Copies ----
    // count characters from start (kNone, or past the end: the rest) with the runs that cover them,
    // moved so that the range starts at 0.
    StyledString GetSubString(uint32_t start, uint32_t count = kNone) const;
    // Case-changed copies with the same runs.
    StyledString ToUpper() const;
    StyledString ToLower() const;

private:
    // Both maps back to one entry each at position 0.
    void ResetMaps();

    StyleMap styles_;
    RulerMap rulers_;
};

}  // namespace morvaine
