// Scope objects that own memory the host hands out: a handle, a pointer block, a record the host fills
// with blocks of its own (freed through the host's function for that record), an array of such records,
// a handle of such records written one after another, and a record that carries locations the host made
// with new. Each gives what it holds back on every path out of its scope; Release hands it over to the
// caller instead. Beside them, a handle locked for the length of a scope, and the handle field of a
// record killed.
#pragma once

#include "framework/foundation/HostMemory.h"
#include "host/gs/Memory.h"
#include "host/gs/Types.h"
#include "host/gs/VAArray.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace morvaine {

// A host handle, killed when the scope ends.
class HostHandle {
public:
    HostHandle() = default;
    explicit HostHandle(GSHandle handle) : handle_(handle) {}
    HostHandle(const HostHandle&) = delete;
    HostHandle& operator=(const HostHandle&) = delete;
    ~HostHandle() { Reset(); }

    GSHandle Get() const { return handle_; }
    // Where a host call that answers a new handle writes it; a handle held before is killed first.
    GSHandle* Slot()
    {
        Reset();
        return &handle_;
    }
    // The caller owns the handle from now on.
    GSHandle Release() { return std::exchange(handle_, nullptr); }
    // Kills the handle held (a host error is ignored: there is nothing left to do with the handle).
    void Reset(GSHandle handle = nullptr)
    {
        if (handle_ != nullptr)
            BMKillHandle(&handle_);
        handle_ = handle;
    }

private:
    GSHandle handle_ = nullptr;
};

// A host pointer block, killed when the scope ends.
class HostPointer {
public:
    HostPointer() = default;
    explicit HostPointer(GSPtr pointer) : pointer_(pointer) {}
    HostPointer(const HostPointer&) = delete;
    HostPointer& operator=(const HostPointer&) = delete;
    ~HostPointer() { Reset(); }

    GSPtr Get() const { return pointer_; }
    GSPtr* Slot()
    {
        Reset();
        return &pointer_;
    }
    GSPtr Release() { return std::exchange(pointer_, nullptr); }
    void Reset(GSPtr pointer = nullptr)
    {
        if (pointer_ != nullptr)
            BMKillPtr(&pointer_);
        pointer_ = pointer;
    }

private:
    GSPtr pointer_ = nullptr;
};

// A host handle of records of any entry type (API_Coord** and the like) in a record's field: the handle is
// killed and the field left null; nothing for a null field. A host error is ignored: there is nothing
// left to do with the handle.
template <typename Entry>
void KillHandleField(Entry**& field)
{
    auto handle = reinterpret_cast<GSHandle>(std::exchange(field, nullptr));
    if (handle != nullptr)
        BMKillHandle(&handle);
}

// A host handle locked for the length of a scope, so that an exception cannot leave it locked. The
// handle stays its owner's.
class HandleLock {
public:
    explicit HandleLock(GSHandle handle) : handle_(handle) { LockHandle(handle_); }
    HandleLock(const HandleLock&) = delete;
    HandleLock& operator=(const HandleLock&) = delete;
    ~HandleLock() { UnlockHandle(handle_); }

    // The handle's bytes as entries of the type, while it is locked.
    template <typename Entry>
    Entry* Entries() const
    {
        return reinterpret_cast<Entry*>(*handle_);
    }

private:
    GSHandle handle_;
};

// A host record (zero-filled at the start) that is given back through Free when the scope ends,
// whatever it holds then. Free must take a record that holds nothing, or that was given back already.
template <typename Record, auto Free>
class HostRecord {
public:
    HostRecord() : record_{} {}
    HostRecord(const HostRecord&) = delete;
    HostRecord& operator=(const HostRecord&) = delete;
    ~HostRecord() { Free(&record_); }

    Record& Get() { return record_; }
    const Record& Get() const { return record_; }
    // The caller owns what the record holds from now on; the record here is zero again.
    Record Release() { return std::exchange(record_, Record{}); }
    // Gives back what the record holds and zero-fills it, for another host call to fill.
    void Reset()
    {
        Free(&record_);
        record_ = Record{};
    }

private:
    Record record_;
};

// A new host handle with room for a number of records, written into it one after another. Each record
// written is the handle's from then on: when the scope ends before the caller takes the handle
// (Release), every record written is given back through Free, then the handle is killed.
template <typename Record, auto Free>
class HostRecordHandle {
public:
    explicit HostRecordHandle(size_t capacity)
        : handle_(AllocateHandle(static_cast<GSSize>(capacity * sizeof(Record)))), capacity_(capacity)
    {
    }
    HostRecordHandle(const HostRecordHandle&) = delete;
    HostRecordHandle& operator=(const HostRecordHandle&) = delete;
    ~HostRecordHandle()
    {
        for (size_t index = 0; index < written_; ++index) {
            Record record;
            std::memcpy(&record, *handle_.Get() + index * sizeof(Record), sizeof(Record));
            Free(&record);
        }
    }

    // Writes the record after those written, which the handle owns from then on. A record beyond the room
    // given is not written but given back through Free at once: false.
    bool Append(Record record)
    {
        if (written_ == capacity_) {
            Free(&record);
            return false;
        }
        CopyBytes(*handle_.Get() + written_ * sizeof(Record), &record, sizeof(Record));
        ++written_;
        return true;
    }
    size_t GetCount() const { return written_; }
    // The caller owns the handle and the records in it from now on.
    GSHandle Release()
    {
        written_ = 0;
        return handle_.Release();
    }

private:
    HostHandle handle_;
    size_t capacity_;
    size_t written_ = 0;
};

// The host's array of result records, every record of which is given back through Free when the scope
// ends.
template <typename Record, auto Free>
class HostRecords {
public:
    HostRecords() = default;
    HostRecords(const HostRecords&) = delete;
    HostRecords& operator=(const HostRecords&) = delete;
    ~HostRecords()
    {
        for (int32_t index = 1; index <= records_.GetSize(); ++index)
            Free(&records_[index]);
    }

    GS::VAArray<Record>& Get() { return records_; }

private:
    GS::VAArray<Record> records_;
};

// A record (zero-filled at the start) with location members that the host fills with locations made by
// new, or that the caller fills so for a host call; every location there is deleted when the scope ends.
// Members are named as pointers to members: LocatedRecord<API_LibPart, &API_LibPart::location>.
template <typename Record, IO::Location* Record::*... Locations>
class LocatedRecord {
public:
    LocatedRecord() : record_{} {}
    LocatedRecord(const LocatedRecord&) = delete;
    LocatedRecord& operator=(const LocatedRecord&) = delete;
    ~LocatedRecord() { FreeLocations(); }

    Record& Get() { return record_; }
    const Record& Get() const { return record_; }
    Record* operator->() { return &record_; }
    const Record* operator->() const { return &record_; }

    // Deletes the locations held and sets the members to null; the rest of the record stays.
    void FreeLocations()
    {
        ((delete (record_.*Locations), (record_.*Locations) = nullptr), ...);
    }
    // Deletes the locations, then zero-fills the record, for another host call to fill.
    void Reset()
    {
        FreeLocations();
        record_ = Record{};
    }

private:
    Record record_;
};

}  // namespace morvaine
