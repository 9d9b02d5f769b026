// The memo part that holds an element's 3D bodies and a list of surfaces looked up by index (the
// FinishLookup of its bodies). Nothing of it is read from or written to the host's memo: it keeps what
// code puts into it. A copy shares both lists with the original.
#pragma once

#include "framework/project/Finish.h"
#include "framework/project/FinishLookup.h"
#include "framework/project/Memo.h"
#include "framework/runtime/AttributeIndex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class Body;

class BodyMemo : public Memo, public FinishLookup {
public:
    using BodyList = std::vector<std::shared_ptr<Body>>;
    using FinishList = std::vector<AttributeIndex>;
    // Every part of the host's memo but 0x10000000.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    // No bodies; an empty list of surfaces.
    BodyMemo();
    // The loaded flag, and both lists shared.
    BodyMemo(const BodyMemo& other);
    BodyMemo& operator=(const BodyMemo&) = delete;
    ~BodyMemo() override;

    // The memo holds what it holds: always loaded.
    bool IsLoaded() const override;
    // Writes nothing. After Load with the memo's mask, true when there are no bodies and false when
    // there are: the host's memo cannot carry them.
    bool WriteTo(MemoStore& store) override;
    // Reads nothing: drops the bodies, clears the loaded flag and answers false.
    bool ReadFrom(MemoStore& store) override;

    virtual int32_t GetBodyCount() const;
    // The body of the index; empty for an index outside the list.
    virtual std::shared_ptr<Body> GetBody(int32_t index) const;
    // The list of bodies, made empty on first use, which code may fill.
    virtual std::shared_ptr<BodyList> GetBodies();
    virtual int32_t GetFinishCount() const;
    // The entry of the index takes the finish's index and flag; nothing for an index outside the list.
    virtual void SetFinish(const Finish& finish, int32_t index);
    virtual uint32_t GetMemoMask() const;

    // The surface of the entry of the index; the surface of index 0 outside the list.
    Finish GetFinish(int32_t index) override;
    // The same, by the index widened.
    Finish GetFinish(AttributeIndex index) override;
    // The list of surfaces, which code may add entries to.
    const std::shared_ptr<FinishList>& GetFinishList() const { return finishes_; }

private:
    std::shared_ptr<BodyList> bodies_;  // null until set
    std::shared_ptr<FinishList> finishes_;
};

}  // namespace morvaine
