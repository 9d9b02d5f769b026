/*
 * Keeps bodies and surface indices in two vectors held by shared pointers and hands them out by
 * checked index. The surface list exists from construction on, while the body list stays null
 * until GetBodies makes it, which is why the other body accessors go through the null test in
 * GetBodyCount.
 */
#include "framework/elements/BodyMemo.h"

#include "framework/project/Body.h"

namespace morvaine {

BodyMemo::BodyMemo() : finishes_(std::make_shared<FinishList>()) {}

BodyMemo::BodyMemo(const BodyMemo& other)
    : Memo(other), FinishLookup(other), bodies_(other.bodies_), finishes_(other.finishes_)
{
}

BodyMemo::~BodyMemo() = default;

bool BodyMemo::IsLoaded() const { return true; }

bool BodyMemo::WriteTo(MemoStore& /*store*/)
{
    Load(GetMemoMask());
    return GetBodyCount() == 0;
}

bool BodyMemo::ReadFrom(MemoStore& /*store*/)
{
    SetLoadedFlag(false);
    // Drops this object's share only: a copy made earlier keeps the bodies, and the surfaces stay.
    bodies_.reset();
    return false;
}

int32_t BodyMemo::GetBodyCount() const { return bodies_ != nullptr ? static_cast<int32_t>(bodies_->size()) : 0; }

std::shared_ptr<Body> BodyMemo::GetBody(int32_t index) const
{
    if (index < 0 || index >= GetBodyCount())
        return nullptr;
    return (*bodies_)[static_cast<size_t>(index)];
}

std::shared_ptr<BodyMemo::BodyList> BodyMemo::GetBodies()
{
    // A copy taken while the pointer is still null shares nothing made here; it builds its own
    // list.
    if (bodies_ == nullptr)
        bodies_ = std::make_shared<BodyList>();
    return bodies_;
}

int32_t BodyMemo::GetFinishCount() const { return static_cast<int32_t>(finishes_->size()); }

void BodyMemo::SetFinish(const Finish& finish, int32_t index)
{
    if (index >= 0 && index < GetFinishCount())
        (*finishes_)[static_cast<size_t>(index)] = finish.GetIndex();
}

uint32_t BodyMemo::GetMemoMask() const { return kMemoMask; }

Finish BodyMemo::GetFinish(int32_t index)
{
    if (index >= 0 && index < GetFinishCount())
        return Finish((*finishes_)[static_cast<size_t>(index)]);
    return Finish(AttributeIndex(0));
}

Finish BodyMemo::GetFinish(AttributeIndex index) { return GetFinish(static_cast<int32_t>(index.GetIndex())); }

}  // namespace morvaine
