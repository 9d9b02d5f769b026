// The memo part of a linear dimension: its chain of measured points, which the host's memo keeps as an
// array of dimension element records. Every operation on the chain loads it first; the chain counts as
// loaded once it was read (or the element has no memo to read), so a load never reads the host's chain
// over the points collected since. A chain the host refuses to give stays unread: a change of it is
// refused and a write of it fails, so that nothing is written over the host's points unseen.
#pragma once

#include "framework/elements/DimensionPoint.h"
#include "framework/project/Memo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Vector.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class DimensionMemo : public Memo {
public:
    using PointList = Vector<DimensionPoint>;

    // Every part: the chain has no bit of its own.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    // An empty chain, not loaded.
    DimensionMemo();
    // The loaded flag and copies of the points.
    DimensionMemo(const DimensionMemo& other);
    DimensionMemo& operator=(const DimensionMemo& other);
    ~DimensionMemo() override;

    // The loaded flag alone says whether the chain was read: a chain of any length, none included, is a
    // chain.
    bool IsLoaded() const override;
    // Loads the chain, then writes one dimension element record per point, in order, as a new handle
    // into the store's dimension element field (the handle there freed first). An empty chain writes
    // nothing and succeeds; a chain that cannot be read fails. Host memory failures propagate as
    // std::bad_alloc.
    bool WriteTo(MemoStore& store) override;
    // Deletes the points, then makes one point of each whole record of the store's dimension element
    // handle. The chain is loaded afterwards either way, and counts as held by the host when it read
    // points; false, with the chain empty, when the store has no such handle or no whole record in it.
    bool ReadFrom(MemoStore& store) override;

    // Each of these loads the chain first and takes the point given; a point it does not keep is deleted.
    // Each answers whether it changed the chain: false, changing nothing, also when the chain cannot be
    // read.
    // A point in place of (and deleting) the one at the index; nothing for an index outside the chain.
    virtual bool SetPoint(std::unique_ptr<DimensionPoint> point, uint32_t index);
    // A point before the index; appended (AddPoint) for an index outside the chain.
    virtual bool InsertPoint(std::unique_ptr<DimensionPoint> point, uint32_t index);
    // A point appended; nothing for null.
    virtual bool AddPoint(std::unique_ptr<DimensionPoint> point);
    // Empties the chain without deleting the points: they belong to whoever holds them (each has been
    // handed out through GetPoint).
    virtual bool ReleasePoints();
    // Deletes the point at the index and closes the gap; nothing for an index outside the chain.
    virtual bool RemovePoint(uint32_t index);
    // Deletes every point.
    virtual bool DeleteAll();
    virtual uint32_t GetMemoMask() const;

    // These load the chain first too; a chain that cannot be read holds no point.
    uint32_t GetCount();
    // The point at the index, which stays the chain's; null outside the chain.
    DimensionPoint* GetPoint(uint32_t index);
    // The index of the first point from the start whose element is the link's; -1 when none is.
    int32_t FindPoint(const ElementVuve& link, uint32_t start);

protected:
    // The chain as it is, not loaded: for the owner's own reordering.
    PointList& Points() { return points_; }
    // Whether the chain is loaded now.
    bool LoadChain() { return Load(GetMemoMask()); }

private:
    PointList points_;
};

}  // namespace morvaine
