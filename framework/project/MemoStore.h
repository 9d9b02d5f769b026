// The accessor of one host memo record (an element's memo or an attribute's definition): it hands out
// the record's handle fields, and their addresses for a Memo to fill. The kinds of store say which
// record they serve and whether it is theirs to free.
#pragma once

#include <memory>

struct API_ElementMemo;

namespace morvaine {

class MemoStore {
public:
    MemoStore() = default;
    MemoStore(const MemoStore&) = delete;
    MemoStore& operator=(const MemoStore&) = delete;
    // A store frees the record it owns with its handles.
    virtual ~MemoStore();
};

// Gives a host element memo back: its handles through the host, then the record.
struct ElementMemoDeleter {
    void operator()(API_ElementMemo* memo) const;
};
// A host element memo on the heap with its handles, owned.
using ElementMemoPtr = std::unique_ptr<API_ElementMemo, ElementMemoDeleter>;

}  // namespace morvaine
