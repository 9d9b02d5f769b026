// The memo part of an element's gables: the host keeps them as a handle of gable records in the element
// memo; this part holds them as an owned list of Gable objects, loaded on first use through the owning
// element's LoadMemo and written back when the element is stored. Walls, columns, beams and the elements
// placed from library parts mix it in.
#pragma once

#include "framework/element/Gable.h"
#include "framework/element/GableList.h"
#include "framework/project/Memo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class GableMemo : public Memo {
public:
    // The host's memo bit of the gables.
    static constexpr uint32_t kMemoMask = 2;

    // Not loaded; an empty list.
    GableMemo();
    // The loaded flag and clones of the gables.
    GableMemo(const GableMemo& other);
    GableMemo& operator=(const GableMemo&) = delete;
    ~GableMemo() override;

    // Always true: an empty list is a list.
    bool IsLoaded() const override;
    // Loads the part, then writes one gable record per gable, in order, as a new handle into the store's
    // gable field (freeing the handle there). An empty list writes nothing and succeeds; otherwise true
    // when the field holds the new handle.
    bool WriteTo(MemoStore& store) override;
    // Rebuilds the list from the whole records of the store's gable handle; no handle, or no whole
    // record in it, gives the empty list. The part is loaded afterwards, and held by the host when the
    // store had a gable handle: true.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    // Each of these loads the part first.
    uint32_t GetGableCount();
    // The gable at the index, which stays the memo's; null when the part could not be loaded or holds no
    // gable. Throws std::out_of_range ("invalid vector<T> subscript") for an index at or past the count.
    Gable* GetGable(uint32_t index);
    // The changes take the gable and load the part first. A part that cannot be loaded (the host
    // refused its read) is not changed, and the change answers false: a change made over gables never
    // read would be read over by the next load, or would drop the host's gables at the next store.
    // Appends the gable.
    bool AddGable(std::unique_ptr<Gable> gable);
    // Puts the gable before the index; at or past the count it is appended.
    bool InsertGable(std::unique_ptr<Gable> gable, uint32_t index);
    // Puts the gable in place of (and deletes) the gable at the index; at or past the count it is
    // appended.
    bool SetGable(std::unique_ptr<Gable> gable, uint32_t index);
    // Deletes the gable at the index and closes the gap; nothing at or past the count.
    bool RemoveGable(uint32_t index);

private:
    bool LoadGables() { return Load(GetMemoMask()); }

    std::unique_ptr<GableList> gables_;  // never null
};

}  // namespace morvaine
