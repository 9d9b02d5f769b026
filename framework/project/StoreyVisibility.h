// On which storeys an element is shown: on its home storey, on all storeys above or below, on a number
// of storeys above and below; with the storey offset and flag of the element's second visibility record,
// which is written back as it came. A value.
#pragma once

#include <cstdint>

struct API_StoryOffset;
struct API_StoryVisibility;

namespace morvaine {

class StoreyVisibility {
public:
    StoreyVisibility() = default;
    // Shown on the home storey, on `above` storeys above and `below` storeys below, and with `all` on
    // every storey above and below; offset 0 and its flag clear.
    StoreyVisibility(int16_t above, int16_t below, bool all);
    StoreyVisibility(const API_StoryVisibility& visibility, const API_StoryOffset& offset);
    StoreyVisibility(const StoreyVisibility& other) = default;
    StoreyVisibility& operator=(const StoreyVisibility& other) = default;

    // Clear the record, then write the fields.
    void WriteTo(API_StoryVisibility& visibility) const;
    void WriteSecondTo(API_StoryOffset& offset) const;

    int16_t GetRelativeAbove() const { return relativeAbove_; }
    int16_t GetRelativeBelow() const { return relativeBelow_; }
    int16_t GetOffset() const { return offset_; }
    bool GetOffsetFlag() const { return offsetFlag_ != 0; }
    bool IsShownOnHome() const { return showOnHome_ != 0; }
    bool IsShownAllAbove() const { return showAllAbove_ != 0; }
    bool IsShownAllBelow() const { return showAllBelow_ != 0; }

    friend bool operator==(const StoreyVisibility&, const StoreyVisibility&) = default;

private:
    int16_t relativeAbove_ = 0;
    int16_t relativeBelow_ = 0;
    int16_t offset_ = 0;
    uint8_t offsetFlag_ = 0;
    uint8_t showOnHome_ = 0;
    uint8_t showAllAbove_ = 0;
    uint8_t showAllBelow_ = 0;
};

}  // namespace morvaine
