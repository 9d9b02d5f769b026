// The sections of one library part held in memory: its scripts, comment, parameter definitions, preview
// pictures and the rest, each a block of data under a four-character code. They are loaded from the host
// on first use; replacing one changes only the memory copy until the library saves the part. Text
// sections are held as 8-bit text in the system code page with a terminating zero byte, every other
// section as the host's bytes. The parameter definitions of a part whose owner is a parameter memo are
// that memo's list, not bytes of their own. The UTF-16 text the host gave with a text section is kept
// beside it, so that a section left unchanged goes back to the host whole, not in the page's form.
#pragma once

#include "framework/library/Forward.h"
#include "framework/runtime/HostRead.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <map>
#include <memory>

struct API_LibPart;

namespace morvaine {

class ParameterMemo;

class ComponentResourceMemo {
public:
    // The sections by code, in ascending numeric order of the codes (first character in the high byte),
    // each with the data handle it owns; the parameter definitions of a parametric part have none.
    class SectionList {
    public:
        using Entries = std::map<uint32_t, GSHandle>;

        SectionList() = default;
        // Duplicates every handle; the texts received are copied.
        SectionList(const SectionList& other);
        SectionList& operator=(const SectionList&) = delete;
        // Frees every handle.
        virtual ~SectionList();

        uint32_t GetCount() const { return static_cast<uint32_t>(entries_.size()); }
        bool IsEmpty() const { return entries_.empty(); }
        bool Contains(uint32_t code) const { return entries_.count(code) != 0; }
        // The section's handle, or null when it has none (or there is no such section).
        GSHandle GetHandle(uint32_t code) const;
        const Entries& GetEntries() const { return entries_; }
        // Stores the handle (taken; null: an entry without handle), freeing the one it replaces. The text
        // received for the section is dropped unless the handle is the one held.
        void Put(uint32_t code, GSHandle handle);
        // Frees the section's handle and removes it; false when there is no such section.
        bool Remove(uint32_t code);
        // Removes the section without freeing its handle, which the caller takes; null without one.
        GSHandle Take(uint32_t code);
        // The UTF-16 text the host gave with the section's data; null when it gave none, or the data
        // were replaced since.
        const GS::UniString* GetReceivedText(uint32_t code) const;
        // Keeps the text the host gave with the section held under the code.
        void KeepReceivedText(uint32_t code, GS::UniString text);

    private:
        Entries entries_;
        std::map<uint32_t, GS::UniString> received_;
    };

    // The data of a section handed out: the memo's own handle, which stays the memo's, or a new handle
    // that this object owns and gives back when it goes (the parameter definitions of a parametric part,
    // made afresh from its parameters).
    class SectionData {
    public:
        enum class Ownership : uint8_t { kBorrowed, kHandle, kParameterHandle };

        SectionData() = default;
        SectionData(GSHandle handle, Ownership ownership) : handle_(handle), ownership_(ownership) {}
        SectionData(const SectionData&) = delete;
        SectionData& operator=(const SectionData&) = delete;
        SectionData(SectionData&& other) noexcept;
        SectionData& operator=(SectionData&& other) noexcept;
        ~SectionData();

        GSHandle Get() const { return handle_; }
        explicit operator bool() const { return handle_ != nullptr; }
        bool IsOwned() const { return ownership_ != Ownership::kBorrowed; }

    private:
        void Free() noexcept;

        GSHandle handle_ = nullptr;
        Ownership ownership_ = Ownership::kBorrowed;
    };

    // No sections.
    ComponentResourceMemo();
    // A copy of the other's sections with duplicated handles.
    ComponentResourceMemo(const ComponentResourceMemo& other);
    ComponentResourceMemo& operator=(const ComponentResourceMemo&) = delete;
    virtual ~ComponentResourceMemo();

    // The library index of the part; 0 for a part the library does not have yet.
    virtual int32_t GetPartIndex() const = 0;
    // The number of sections, loading them when none are held.
    virtual uint32_t GetSectionCount();
    // The part's current A and B sizes.
    virtual double GetA() const = 0;
    virtual double GetB() const = 0;
    // The part's host record.
    virtual const API_LibPart& GetRecord() const = 0;

    // Reads the part's sections from the host in the host's order. A section the host lists but cannot
    // give is left out; any other failure stops the reading with false, and nothing read is kept: a part
    // is never held with part of its sections, which the next use would take as all of them. A text
    // section whose text the host gives only in its bytes keeps those bytes; one the host gives as text
    // is held in the system code page and keeps the host's text beside it. False for index 0.
    bool LoadSections();
    // The sections as held, loaded first when none are held: kRead when some are held or they were read;
    // kNone for a part the library does not have (index 0: there is nothing to read); kRefused when the
    // host refused to give them (none are held, and the next use asks again).
    HostRead ReadSections();
    // The section's data (loading the sections when none are held); null when there is none. For the
    // parameter definitions of a parametric part: a new handle of the current parameters' records, new on
    // every request.
    SectionData GetSectionHandle(uint32_t code);
    // The section at the position in code order with its code (loading the sections when none are held);
    // null past the end. For the parameter definitions of a parametric part: a new definition section
    // that the host builds from the current parameters and sizes.
    SectionData GetSection(uint32_t position, uint32_t& code);
    // Loads the sections when none are held, then SetSection. While the host refuses to give the
    // sections the handle is freed and nothing changes: a part of unknown sections takes none.
    void SetSectionHandle(uint32_t code, GSHandle handle);
    // Stores the handle under the code, taking it: it replaces the section's handle (null removes the
    // section; null for a section not held changes nothing). The parameter definitions of a parametric
    // part take no handle: the given one is freed, the parameters are loaded and the section becomes the
    // parameter list's.
    void SetSection(uint32_t code, GSHandle handle);
    // Frees the section's handle and removes it; false when there is no such section.
    bool RemoveSection(uint32_t code);
    // The ten text sections: the eight scripts, the comment and the rights text.
    static bool IsTextSection(uint32_t code);

    const SectionList& GetSectionList() const { return *sections_; }

private:
    // The owner's parameter memo when the parameter definitions are its list; null otherwise.
    ParameterMemo* GetParameterOwner();

    std::unique_ptr<SectionList> sections_;
};

}  // namespace morvaine
