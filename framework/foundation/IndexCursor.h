// A way to the index-th position of a sequence that is walked by iterator (a list, a map), for callers
// that ask by index: the XML writer asks a container for every item in index order, once per pass, and a
// sequence that went from its first position for each would make the write take time in the square of
// its items.
#pragma once

#include <cstdint>
#include <iterator>

namespace morvaine {

// Keeps the last index it reached and that index's position, and steps on from there to the same or a
// later index, so that indexes asked in order take constant time each; an earlier index starts again
// from the first position. The sequence names its state with a stamp, a number that changes whenever
// the sequence does (a count of its changes, or where none is kept its size, see the holder's contract):
// under another stamp the cursor starts again from the first position, as a change may have moved or
// removed the position it keeps. A copy starts afresh, since its positions would be another sequence's.
template <typename Iterator>
class IndexCursor {
public:
    IndexCursor() = default;
    IndexCursor(const IndexCursor&) {}
    IndexCursor& operator=(const IndexCursor&)
    {
        Reset();
        return *this;
    }

    // The position of the index-th element from first, which the caller knows to exist.
    Iterator Reach(Iterator first, uint32_t index, uint64_t stamp)
    {
        if (!set_ || stamp != stamp_ || index < index_) {
            set_ = true;
            stamp_ = stamp;
            index_ = 0;
            at_ = first;
        }
        at_ = std::next(at_, static_cast<std::ptrdiff_t>(index - index_));
        index_ = index;
        return at_;
    }

    // Forgets the position kept, as after a change the stamp cannot show.
    void Reset() { set_ = false; }

private:
    bool set_ = false;
    uint32_t index_ = 0;
    uint64_t stamp_ = 0;
    Iterator at_{};
};

}  // namespace morvaine
