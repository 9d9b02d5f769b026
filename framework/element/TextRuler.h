// The format of a paragraph of styled text: its tab stops, justification, indents and spacing, as the
// host's paragraph record carries them. A ruler has no table of its own in the host.
#pragma once

#include "framework/foundation/Vector.h"

#include <cstdint>
#include <memory>

struct API_ParagraphType;

namespace morvaine {

class TextRuler {
public:
    // One tab stop: the host's tab kind code and its position.
    class Tab {
    public:
        explicit Tab(uint32_t kind = 0, double position = 0.0) : kind_(kind), position_(position) {}
        Tab(const Tab&) = default;
        Tab& operator=(const Tab&) = default;
        virtual ~Tab();

        // A heap copy owned by the caller.
        virtual Tab* Clone() const;

        uint32_t GetKind() const { return kind_; }
        double GetPosition() const { return position_; }

        bool operator==(const Tab& other) const { return kind_ == other.kind_ && position_ == other.position_; }

    private:
        uint32_t kind_;
        double position_;
    };

    // The tab stops in order; a copy clones each tab.
    class TabList : public Vector<Tab> {};

    static constexpr double kDefaultSpacing = 0.003;

    // An empty tab list and the defaults: justification 0, no indents, spacing kDefaultSpacing.
    TextRuler();
    // The format of a host paragraph record, with one tab per whole tab record of its tab block; a
    // paragraph without a block, or with a block too small for one record, gives a ruler without a tab
    // list.
    explicit TextRuler(const API_ParagraphType& paragraph);
    // Deep copies of the tab list, or none.
    TextRuler(const TextRuler& other);
    TextRuler& operator=(const TextRuler& other);
    virtual ~TextRuler();

    // A heap copy owned by the caller.
    virtual TextRuler* Clone() const;

    // The same format and the same tabs; no tab list equals an empty one.
    bool operator==(const TextRuler& other) const;

    // Null for a ruler without a tab list.
    const TabList* GetTabs() const { return tabs_.get(); }
    // The tab list, made when there is none.
    TabList& GetTabList();
    uint32_t GetJustification() const { return justification_; }
    void SetJustification(uint32_t justification) { justification_ = justification; }
    double GetIndent() const { return indent_; }
    void SetIndent(double indent) { indent_ = indent; }
    double GetFirstLineIndent() const { return firstLineIndent_; }
    void SetFirstLineIndent(double indent) { firstLineIndent_ = indent; }
    double GetRightIndent() const { return rightIndent_; }
    void SetRightIndent(double indent) { rightIndent_ = indent; }
    double GetSpacing() const { return spacing_; }
    void SetSpacing(double spacing) { spacing_ = spacing; }
    // The first of the two values the host keeps with a paragraph, carried unread.
    double GetExtra1() const { return extra1_; }
    // The second of them.
    double GetExtra2() const { return extra2_; }
    void SetExtras(double extra1, double extra2)
    {
        extra1_ = extra1;
        extra2_ = extra2;
    }

    // Writes the format into the paragraph record and gives it a new tab block (a host pointer block of
    // one tab record per tab, with no records when there is no tab list). The tab block the record held
    // before is not freed; the range, the runs and the line ends are the caller's.
    void WriteToParagraph(API_ParagraphType& paragraph) const;

private:
    std::unique_ptr<TabList> tabs_;
    uint32_t justification_ = 0;
    double indent_ = 0.0;
    double firstLineIndent_ = 0.0;
    double rightIndent_ = 0.0;
    double spacing_ = kDefaultSpacing;
    double extra1_ = 0.0;
    double extra2_ = 0.0;
};

}  // namespace morvaine
