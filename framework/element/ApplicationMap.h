// Formats applied to a text by character position: an owning ordered map from character indexes (not
// byte offsets) to format objects (TextStyle, TextRuler). An entry applies from its position to the next
// entry's, or to the end of the text for the last one: a run. The map does not hold the text, so every
// operation that needs the text's length is given it.
#pragma once

#include "framework/foundation/Map.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace morvaine {

// A run as the queries give it: the object stays the map's. A query that finds nothing gives start 0,
// length 0 and no object.
template <typename T>
struct TextRun {
    uint32_t start = 0;
    uint32_t length = 0;
    T* object = nullptr;
};

template <typename T>
class ApplicationMap : public Map<uint32_t, T> {
    using Base = Map<uint32_t, T>;

public:
    using typename Base::const_iterator;

    // Leaves exactly one entry, at position 0: the object of the former first entry when there was one
    // (the others are deleted), else a new default object. The map owns its objects, so an entry never
    // holds null after a reset.
    void Reset()
    {
        T* first = this->Detach(this->begin());
        this->DeleteAll();
        this->Set(0, first != nullptr ? first : new T());
    }

    // The index-th entry in position order as a run over a text of the given length.
    TextRun<T> GetRun(uint32_t index, uint32_t textLength) const
    {
        if (index >= this->size())
            return {};
        return RunOf(std::next(this->begin(), index), textLength);
    }

    // The run that covers the character position: the entry with the greatest position not above it.
    // Nothing at or past the end of the text.
    TextRun<T> GetRunAt(uint32_t position, uint32_t textLength) const
    {
        if (position >= textLength)
            return {};
        const_iterator after = this->upper_bound(position);
        if (after == this->begin())
            return {};
        return RunOf(std::prev(after), textLength);
    }

    // Gives the characters of (start, count) (kNone: to the end) a copy of the object, in a text of
    // the given length (one of the map's own objects among them). The characters after the range keep the
    // object they had; runs are not merged.
    // On an empty text the first entry's object takes the value; past the end nothing changes.
    void Apply(const T& object, uint32_t start, uint32_t count, uint32_t textLength)
    {
        if (start >= textLength) {
            if (textLength == 0 && !this->empty() && this->begin()->second != nullptr)
                *this->begin()->second = object;
            return;
        }
        if (count == kNone || count > textLength - start)
            count = textLength - start;
        if (count == 0)
            return;
        // The object may be one of the map's own, which the erasing below deletes: it is copied first.
        std::unique_ptr<T> given(CopyOf(object));
        const uint32_t end = start + count;
        // The first entry whose run reaches into the range, and the first entry after the range.
        const_iterator first = this->upper_bound(start);
        if (first != this->begin())
            first = std::prev(first);
        const const_iterator after = this->lower_bound(end);
        if (first == after)
            return;
        // The characters after the range keep the object of the run they were in.
        std::unique_ptr<T> following;
        if (end < textLength && !this->contains(end)) {
            const T* before = std::prev(after)->second;
            if (before != nullptr)
                following.reset(CopyOf(*before));
        }
        if (first->first < start)
            first = std::next(first);
        this->erase(first, after);
        if (following)
            this->Set(end, following.release());
        this->Set(start, given.release());
    }

    // Deletes the entries at positions from the position on.
    void EraseFrom(uint32_t position) { this->erase(this->lower_bound(position), this->end()); }

    // Copies of the entries whose runs overlap the characters (start, count) of a text of the given
    // length, moved so that the range starts at 0: the run that covers start moves to 0.
    void CopyRange(const ApplicationMap& source, uint32_t start, uint32_t count, uint32_t textLength)
    {
        const uint32_t end = start + count;
        for (const_iterator entry = source.begin(); entry != source.end(); ++entry) {
            const TextRun<T> run = source.RunOf(entry, textLength);
            if (run.start >= end)
                break;
            if (run.start + run.length <= start)
                continue;
            this->Set(run.start > start ? run.start - start : 0, CopyOf(run.object));
        }
    }

private:
    static T* CopyOf(const T* object) { return object != nullptr ? CopyOf(*object) : nullptr; }
    static T* CopyOf(const T& object) { return CloneOwned(&object); }

    TextRun<T> RunOf(const_iterator entry, uint32_t textLength) const
    {
        const uint32_t start = entry->first;
        const const_iterator next = std::next(entry);
        const uint32_t end = next != this->end() ? next->first : textLength;
        return {start, end > start ? end - start : 0, entry->second};
    }
};

}  // namespace morvaine
