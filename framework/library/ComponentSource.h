// A library part as the framework sees it: a copy of the host's record of the part and its link. The
// library makes sources through its creator registry; the kinds of part derive from it.
#pragma once

#include "framework/library/ComponentVuve.h"
#include "framework/library/Forward.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/FamilyGuid.h"
#include "framework/foundation/File.h"
#include "framework/foundation/String.h"
#include "host/acapi/Library.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ComponentSource {
public:
    // A part still to be made: a zeroed record of the link's type and index, its definition missing.
    explicit ComponentSource(const ComponentVuve& link);
    // A copy of the record (and of its location, when it has one) and the link.
    ComponentSource(const API_LibPart& record, const ComponentVuve& link);
    ComponentSource(const ComponentSource& other);
    ComponentSource& operator=(const ComponentSource&) = delete;
    virtual ~ComponentSource();

    virtual ComponentSource* Clone() const = 0;
    virtual int32_t GetPartIndex() const;
    virtual FamilyGuid GetOwnID() const;
    virtual FamilyGuid GetParentID() const;
    // The record copy; its location, when set, is the source's own.
    virtual const API_LibPart& GetRecord() const;

    // The part's name and its file's name.
    String GetName() const;
    String GetFileName() const;
    // The name up to its last ".", or the whole name without one.
    String GetBaseName() const;
    // The definition is there and the link names a part of a library.
    bool IsValid() const;
    const ComponentVuve& GetVuve() const { return link_; }
    // Copies the link and takes its index into the record.
    void SetVuve(const ComponentVuve& link);
    // Index 0 and no library; the type stays.
    void ClearVuve();
    // The identifier texts of the part and of its parent, at most their first 127 bytes.
    void SetOwnID(const String& id);
    void SetParentID(const String& id);
    // The record's word after the creator code, which the host renews when it saves a part.
    uint16_t GetRecordWord() const { return record_.recordWord; }
    void SetRecordWord(uint16_t value) { record_.recordWord = value; }
    // The record's third and fourth flag bytes, as they stand.
    bool GetThirdFlag() const { return record_.flag3; }
    void SetThirdFlag(bool flag) { record_.flag3 = flag; }
    bool GetFourthFlag() const { return record_.flag4; }
    void SetFourthFlag(bool flag) { record_.flag4 = flag; }
    // The host library counts this part as the parent or as one of the parent's subtypes.
    bool IsSubtypeOf(const FamilyGuid& parentId) const;
    // How the host library relates this part's identifier to the other (FamilyGuid::Compare).
    int32_t CompareID(const FamilyGuid& id) const;
    // The part's file becomes the given one: its location (none for a file without one) and its name as
    // both the part's name and the file's name (at most 127 characters).
    void SetFile(const File& file);

    // A new data file (read and write, never created) on the part's file; null when the part has no
    // location.
    std::unique_ptr<DataFile> OpenFile() const;

private:
    void TakeLocation(const IO::Location* location);

    API_LibPart record_;
    std::unique_ptr<IO::Location> location_;
    ComponentVuve link_;
};

}  // namespace morvaine
