/*
 * Joins a memo part that loads on demand with a parameter list. Most list operations run LoadList,
 * which asks the memo base to load, and then call the list base's version by its qualified name.
 * ReadFrom fills the list from a store and sets the loaded and held flags; WriteTo takes the list
 * back to a store. When loading fails, lookups and value changes work on the list as it stands,
 * while RemoveAt, SetAt, InsertAt and Add do nothing.
 */
#include "framework/library/ParameterMemo.h"

#include "framework/library/ParameterHandle.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/Parameter.h"

#include <utility>

namespace morvaine {

ParameterMemo::ParameterMemo() = default;

ParameterMemo::ParameterMemo(const ParameterMemo& other) : Memo(other), ParameterList(other) {}

ParameterMemo::~ParameterMemo() = default;

// Not the loaded flag that ReadFrom and SetParameters set: this answer is true even before the
// first read.
bool ParameterMemo::IsLoaded() const { return true; }

// Load is not const, so the const lookups reach it through this cast.
bool ParameterMemo::LoadList() const { return const_cast<ParameterMemo*>(this)->Load(GetMemoMask()); }

bool ParameterMemo::WriteTo(MemoStore& store)
{
    LoadList();
    // Returns before the field is touched, so a handle already in the store stays there.
    if (ParameterList::GetCount() == 0)
        return true;
    GSHandle* field = store.GetHandleAddress(MemoPart::kParameters);
    // The old handle has to go back before the write puts a new one into the same field.
    ParameterHandle::Dispose(field);
    return WriteToHostHandle(field) && *field != nullptr;
}

bool ParameterMemo::ReadFrom(MemoStore& store)
{
    // Cleared first, so that the old list does not count as loaded while it is being replaced.
    SetLoadedFlag(false);
    // Read into a list of its own: the memo's list operations would load while it is being read.
    ParameterList read;
    const GSHandle handle = store.GetHandle(MemoPart::kParameters);
    const bool done = read.ReadFromHostHandle(handle);
    ParameterList::operator=(done ? read : ParameterList());
    // Held follows the handle, not the result: a handle that cannot be read leaves the part held
    // but not loaded.
    SetHeldFlag(handle != nullptr);
    SetLoadedFlag(done);
    return done;
}

uint32_t ParameterMemo::GetParameterCount()
{
    LoadList();
    return ParameterList::GetCount();
}

ParameterList& ParameterMemo::GetParameters()
{
    LoadList();
    return *this;
}

const ParameterList& ParameterMemo::GetParameters() const
{
    LoadList();
    return *this;
}

void ParameterMemo::SetParameters(const ParameterList& list)
{
    ParameterList::operator=(list);
    SetLoadedFlag(true);
    SetHeldFlag(true);
}

void ParameterMemo::CopyValuesFrom(const ParameterMemo& other, bool skipSizes, bool rowsMayDiffer,
                                   bool columnsMayDiffer)
{
    // GetParameters loads the other memo; the overload called here then loads this one.
    CopyValuesFrom(other.GetParameters(), skipSizes, rowsMayDiffer, columnsMayDiffer);
}

void ParameterMemo::CopyValuesFrom(const ParameterList& other, bool skipSizes, bool rowsMayDiffer,
                                   bool columnsMayDiffer)
{
    LoadList();
    // The qualified name matters: a plain call would come back to this override without end.
    ParameterList::CopyValuesFrom(other, skipSizes, rowsMayDiffer, columnsMayDiffer);
}

void ParameterMemo::CopyParameterFrom(const ParameterList& other, const String& name, uint32_t rowCount,
                                      uint32_t columnMarker, bool rowsMayDiffer, bool columnsMayDiffer)
{
    LoadList();
    ParameterList::CopyParameterFrom(other, name, rowCount, columnMarker, rowsMayDiffer, columnsMayDiffer);
}

void ParameterMemo::ResetValues()
{
    LoadList();
    ParameterList::ResetValues();
}

void ParameterMemo::ClearValues()
{
    LoadList();
    ParameterList::ClearValues();
}

uint32_t ParameterMemo::GetMemoMask() const { return kMemoMask; }

uint32_t ParameterMemo::FindIndex(const String& name) const
{
    LoadList();
    return ParameterList::FindIndex(name);
}

const Parameter* ParameterMemo::GetAt(uint32_t position) const
{
    LoadList();
    return ParameterList::GetAt(position);
}

Parameter* ParameterMemo::GetAt(uint32_t position)
{
    LoadList();
    return ParameterList::GetAt(position);
}

const Parameter* ParameterMemo::Find(const String& name) const
{
    LoadList();
    return ParameterList::Find(name);
}

Parameter* ParameterMemo::Find(const String& name)
{
    LoadList();
    return ParameterList::Find(name);
}

void ParameterMemo::RemoveAt(uint32_t position)
{
    if (LoadList())
        ParameterList::RemoveAt(position);
}

void ParameterMemo::RemoveAll()
{
    // The list is known whatever the host holds: empty.
    ParameterList::RemoveAll();
    MarkRemoved();
}

void ParameterMemo::SetAt(std::unique_ptr<Parameter> parameter, uint32_t position)
{
    // When the load fails, the parameter handed in is destroyed with the argument.
    if (LoadList())
        ParameterList::SetAt(std::move(parameter), position);
}

void ParameterMemo::InsertAt(std::unique_ptr<Parameter> parameter, uint32_t position)
{
    if (LoadList())
        ParameterList::InsertAt(std::move(parameter), position);
}

void ParameterMemo::Add(std::unique_ptr<Parameter> parameter)
{
    if (LoadList())
        ParameterList::Add(std::move(parameter));
}

}  // namespace morvaine
