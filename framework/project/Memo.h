// One variable-length part of an element (its polygon, gables, parameters, text ...) held in the
// framework's form, loaded from the host's element memo on demand and written back on request. An
// element kind mixes in one Memo per part and provides the part's LoadMemo through its own.
#pragma once

#include "framework/project/Forward.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// How memo parts load. While true (at the start), each part loads from the host on its own when first
// asked for. While false, a load fetches every part of the element that is not loaded yet: an element
// kind's LoadMemo widens its mask by the bits of those parts.
extern bool MemoLoadOnDemand;

class Memo {
public:
    Memo() = default;
    // Copies the loaded flag; each kind copies its part itself.
    Memo(const Memo& other) = default;
    Memo& operator=(const Memo& other) = default;
    virtual ~Memo();

    // The part holds valid data.
    virtual bool IsLoaded() const = 0;
    // Makes sure the part is loaded: with the flag set and the part valid, nothing to do; otherwise
    // loads it through LoadMemo with the mask and no store, and deletes the store that produced.
    // Answers whether the part is now loaded.
    virtual bool Load(uint32_t mask);
    // Loads the parts the mask names through the owning element's LoadMemo. Without a store on entry,
    // the element reads the host's memo into a new store, which it leaves in `store` for the caller.
    // When the host refuses that read (FetchElementMemo's kRefused), the parts stay as they were: a
    // part not loaded stays not loaded, never taken as empty, so that its next use asks again and a
    // store that needs it fails rather than writing less than the host holds.
    virtual void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) = 0;
    // Writes the part into the store's record; false when it cannot.
    virtual bool WriteTo(MemoStore& store) = 0;
    // Rebuilds the part from the store's record and marks it loaded; false when the record is unusable.
    virtual bool ReadFrom(MemoStore& store) = 0;

    bool GetLoadedFlag() const { return loaded_ != 0; }
    void SetLoadedFlag(bool loaded) { loaded_ = loaded ? 1 : 0; }
    // The host's memo may hold the part: it held something when last read, or the element has written
    // some since. A part so marked that is written empty is named in the memo mask, so that the host
    // drops its own and what the element removed stays removed.
    bool GetHeldFlag() const { return held_ != 0; }
    void SetHeldFlag(bool held) { held_ = held ? 1 : 0; }
    // The element removed what the part held: the part is known now, even when it was never read, so
    // that a store loads nothing back, and it is named at the next store so that the host drops its own.
    void MarkRemoved()
    {
        SetLoadedFlag(true);
        SetHeldFlag(true);
    }

private:
    uint8_t loaded_ = 0;
    uint8_t held_ = 0;
};

}  // namespace morvaine
