/*
 * Keeps a part's sections in a map of owned handles, which is filled from the host when a caller
 * finds it empty. LoadSections gathers everything in a local list and then passes each handle
 * through SetSection, the step that SetSectionHandle also ends in. Readers get a SectionData that
 * either borrows the map's handle or owns a fresh one. When the object is also a ParameterMemo,
 * the map holds a null entry for the parameter definitions, and their data is built from the
 * parameter list on each request.
 */
#include "framework/library/ComponentResourceMemo.h"

#include "framework/library/ParameterHandle.h"
#include "framework/library/ParameterMemo.h"
#include "framework/library/ParameterMemoStore.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/String.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace morvaine {

// ---- SectionList ------------------------------------------------------------------------------------------

ComponentResourceMemo::SectionList::SectionList(const SectionList& other) : received_(other.received_)
{
    // Sharing the handles instead would make both lists free the same blocks in their destructors.
    for (const auto& [code, handle] : other.entries_)
        entries_.emplace(code, CloneHandle(handle));
}

ComponentResourceMemo::SectionList::~SectionList()
{
    for (auto& [code, handle] : entries_)
        KillHandle(&handle);
}

GSHandle ComponentResourceMemo::SectionList::GetHandle(uint32_t code) const
{
    const auto found = entries_.find(code);
    return found != entries_.end() ? found->second : nullptr;
}

void ComponentResourceMemo::SectionList::Put(uint32_t code, GSHandle handle)
{
    auto [entry, added] = entries_.emplace(code, handle);
    // Storing the handle already held must stop here: the code below would free it and then keep
    // the dead handle. A null put over a null entry also ends here.
    if (!added && entry->second == handle)
        return;
    if (!added) {
        KillHandle(&entry->second);
        entry->second = handle;
    }
    // The old text describes the data just replaced, so it must not outlive it. A caller with text
    // for the new data therefore calls KeepReceivedText after Put, not before.
    received_.erase(code);
}

bool ComponentResourceMemo::SectionList::Remove(uint32_t code)
{
    if (!Contains(code))
        return false;
    // Take drops the entry and its received text together, which leaves just the handle to free.
    GSHandle handle = Take(code);
    KillHandle(&handle);
    return true;
}

GSHandle ComponentResourceMemo::SectionList::Take(uint32_t code)
{
    const auto found = entries_.find(code);
    if (found == entries_.end())
        return nullptr;
    GSHandle handle = found->second;
    entries_.erase(found);
    received_.erase(code);
    return handle;
}

const GS::UniString* ComponentResourceMemo::SectionList::GetReceivedText(uint32_t code) const
{
    const auto found = received_.find(code);
    return found != received_.end() ? &found->second : nullptr;
}

void ComponentResourceMemo::SectionList::KeepReceivedText(uint32_t code, GS::UniString text)
{
    // Text is accepted only beside an existing entry, so none can linger for a section that is not
    // held.
    if (entries_.count(code) != 0)
        received_.insert_or_assign(code, std::move(text));
}

// ---- SectionData ------------------------------------------------------------------------------------------

ComponentResourceMemo::SectionData::SectionData(SectionData&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), ownership_(std::exchange(other.ownership_, Ownership::kBorrowed))
{
}

ComponentResourceMemo::SectionData& ComponentResourceMemo::SectionData::operator=(SectionData&& other) noexcept
{
    // On self-assignment Free would clear the very handle that is about to be moved.
    if (this != &other) {
        Free();
        handle_ = std::exchange(other.handle_, nullptr);
        ownership_ = std::exchange(other.ownership_, Ownership::kBorrowed);
    }
    return *this;
}

ComponentResourceMemo::SectionData::~SectionData() { Free(); }

void ComponentResourceMemo::SectionData::Free() noexcept
{
    // Each kind of handle goes back by its own route; a borrowed one is left to the list that owns
    // it.
    switch (ownership_) {
    case Ownership::kBorrowed: break;
    case Ownership::kHandle: HostHandle(handle_).Reset(); break;
    case Ownership::kParameterHandle: ParameterHandle::Dispose(&handle_); break;
    }
    // Returning to the empty borrowed state makes a second Free harmless.
    handle_ = nullptr;
    ownership_ = Ownership::kBorrowed;
}

// ---- ComponentResourceMemo --------------------------------------------------------------------------------

ComponentResourceMemo::ComponentResourceMemo() : sections_(std::make_unique<SectionList>()) {}

ComponentResourceMemo::ComponentResourceMemo(const ComponentResourceMemo& other)
    : sections_(std::make_unique<SectionList>(*other.sections_))
{
}

ComponentResourceMemo::~ComponentResourceMemo() = default;

uint32_t ComponentResourceMemo::GetSectionCount()
{
    // The result is not looked at: with nothing held, a refused reading and a part of index 0 both
    // count as 0 sections.
    ReadSections();
    return sections_->GetCount();
}

bool ComponentResourceMemo::IsTextSection(uint32_t code) { return acapi::IsTextSectionCode(code); }

// This is a cast across the object's bases: it succeeds when the complete object also derives from
// ParameterMemo, and gives null for other parts.
ParameterMemo* ComponentResourceMemo::GetParameterOwner() { return dynamic_cast<ParameterMemo*>(this); }

bool ComponentResourceMemo::LoadSections()
{
    const int32_t index = GetPartIndex();
    if (index == 0)
        return false;
    int32_t count = 0;
    HostHandle records;
    if (ACAPI_LibPart_GetSectionList(index, &count, records.Slot()) != acapi::kNoError)
        return false;
    const uint32_t held = static_cast<uint32_t>(GetHandleSize(records.Get()) / sizeof(API_LibPartSection));
    // The loop trusts neither number alone. With a count of 12 and a handle of 10 whole records it
    // reads 10; a negative count reads none.
    const uint32_t listed = count > 0 ? std::min(static_cast<uint32_t>(count), held) : 0;
    // Read into a list of their own: only a reading that reached the end is kept.
    SectionList read;
    std::vector<uint32_t> unavailable;
    for (uint32_t i = 0; i < listed; ++i) {
        API_LibPartSection section{};
        CopyBytes(&section, *records.Get() + i * sizeof(API_LibPartSection), sizeof section);
        const bool text = IsTextSection(section.sectType);
        GS::UniString received;
        HostHandle data;
        // The UTF-16 text is asked for only with text sections; the others pass null.
        const GSErrCode result = ACAPI_LibPart_GetSection(index, &section, data.Slot(), text ? &received : nullptr);
        if (result == acapi::kErrNoLibPartSection) {
            // Removal waits until the loop has finished, so that a later failure leaves the
            // sections held before untouched.
            unavailable.push_back(section.sectType);
            continue;
        }
        // Leaving here destroys the local list, which frees the handles gathered so far; the
        // memo's own list has not been changed yet.
        if (result != acapi::kNoError)
            return false;
        // An empty text beside 40 bytes of data means that the text is in the bytes, so they are
        // kept as they are. An empty text with no data is simply an empty section and is converted
        // like other text.
        const bool asText = text && !(received.IsEmpty() && GetHandleSize(data.Get()) > 0);
        if (asText) {
            GSHandle converted = nullptr;
            StringToHandle(String(received), &converted);
            data.Reset(converted);
        }
        // The list takes over the handle here. Put also clears received text, so the text has to
        // be added afterwards.
        read.Put(section.sectType, data.Release());
        if (asText)
            read.KeepReceivedText(section.sectType, std::move(received));
    }
    // This matters when sections were already held before the call: one the host can no longer
    // give would otherwise stay with its old data.
    for (const uint32_t code : unavailable)
        RemoveSection(code);
    // Sections move over one at a time through SetSection, not by swapping the lists, because
    // parameter definitions may have to become a null entry. Take erases the first entry in each
    // pass, which ends the loop.
    while (!read.IsEmpty()) {
        const uint32_t code = read.GetEntries().begin()->first;
        const GS::UniString* received = read.GetReceivedText(code);
        // The text is copied before Take, which erases the string that the pointer refers to.
        const GS::UniString text = received != nullptr ? *received : GS::UniString();
        const bool asText = received != nullptr;
        SetSection(code, read.Take(code));
        if (asText)
            sections_->KeepReceivedText(code, text);
    }
    return true;
}

HostRead ComponentResourceMemo::ReadSections()
{
    // An empty list is the only sign of not being loaded. A part for which the host lists no
    // sections is therefore read again on each use, and still answers kRead.
    if (!sections_->IsEmpty())
        return HostRead::kRead;
    if (GetPartIndex() == 0)
        return HostRead::kNone;
    return LoadSections() ? HostRead::kRead : HostRead::kRefused;
}

ComponentResourceMemo::SectionData ComponentResourceMemo::GetSectionHandle(uint32_t code)
{
    ReadSections();
    if (code == acapi::kSectParamDef) {
        if (ParameterMemo* owner = GetParameterOwner()) {
            GSHandle parameters = nullptr;
            // The parameters are loaded first so that the handle is written from the current list;
            // if either step fails, the caller gets an empty SectionData.
            if (!owner->Load(owner->GetMemoMask()) || !owner->GetParameters().WriteToHostHandle(&parameters))
                return SectionData();
            return SectionData(parameters, SectionData::Ownership::kParameterHandle);
        }
    }
    // The borrowed handle is good only until the section is replaced, removed or taken, so callers
    // should not keep it across such calls.
    return SectionData(sections_->GetHandle(code), SectionData::Ownership::kBorrowed);
}

ComponentResourceMemo::SectionData ComponentResourceMemo::GetSection(uint32_t position, uint32_t& code)
{
    ReadSections();
    // Past the end, code keeps the value the caller gave it.
    if (position >= sections_->GetCount())
        return SectionData();
    auto entry = sections_->GetEntries().begin();
    // Map iterators move one entry at a time, so the cost of a call grows with the position.
    std::advance(entry, position);
    code = entry->first;
    if (code == acapi::kSectParamDef) {
        if (ParameterMemo* owner = GetParameterOwner()) {
            // Parameters the host would not give are no definitions: an empty list would stand for them.
            if (!owner->Load(owner->GetMemoMask()))
                return SectionData();
            ParameterMemoStore parameters;
            if (owner->WriteTo(parameters)) {
                // The host call takes the sizes by address, so it gets local copies and cannot
                // alter the part's own values.
                double a = GetA();
                double b = GetB();
                HostHandle definition;
                if (ACAPI_LibPart_GetSect_ParamDef(&GetRecord(), parameters.GetHandle(MemoPart::kParameters), &a, &b,
                                                   nullptr, definition.Slot(), nullptr) == acapi::kNoError)
                    return SectionData(definition.Release(), SectionData::Ownership::kHandle);
            }
        }
    }
    // A definition that could not be built also ends up here; SetSection stored null for it, so
    // the result is empty.
    return SectionData(entry->second, SectionData::Ownership::kBorrowed);
}

void ComponentResourceMemo::SetSectionHandle(uint32_t code, GSHandle handle)
{
    // The handle is the memo's from the call on, also when loading throws or is refused.
    HostHandle taken(handle);
    // Only a refusal stops the change. kNone goes on, which lets a part that is not in the library
    // yet collect its sections.
    if (ReadSections() == HostRead::kRefused)
        return;
    SetSection(code, taken.Release());
}

void ComponentResourceMemo::SetSection(uint32_t code, GSHandle handle)
{
    if (code == acapi::kSectParamDef) {
        if (ParameterMemo* owner = GetParameterOwner()) {
            // This owner frees the given handle when the block is left, also if loading throws.
            HostHandle given(handle);
            owner->Load(owner->GetMemoMask());
            // The null entry marks the section as present, so it is counted and has its position
            // in the code order although it holds no bytes.
            sections_->Put(code, nullptr);
            return;
        }
    }
    // Null removes the section here, so SetSection leaves null entries for nothing but parameter
    // definitions kept by a parameter memo.
    if (handle == nullptr) {
        sections_->Remove(code);
        return;
    }
    sections_->Put(code, handle);
}

bool ComponentResourceMemo::RemoveSection(uint32_t code) { return sections_->Remove(code); }

}  // namespace morvaine
