// The preset database: the user database of preset records, keyed by Guid. It lives in the project as the
// data package 'PSET' (element "presetDatabase") that the add-on writes into the project's module data and
// reads back, and in preset files, whose root "morvainePresets" holds one "presetDatabase" element.
//
// Records are made through a registry of record types that every preset database shares: an add-on that
// uses presets registers one prototype per record type at start-up, and each record of a type is a clone
// of its prototype. The first registration also registers the 'PSET' package with the add-on. The
// registry lives until ReleaseRecordTypes, which the framework's stop runs.
#pragma once

#include "framework/presets/Forward.h"
#include "framework/presets/PresetRecord.h"
#include "framework/presets/UserDatabase.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "host/acapi/FourCC.h"

#include <cstdint>
#include <map>
#include <memory>

namespace morvaine {

class PresetDatabase : public UserDatabase<PresetRecord, PresetDatabase, UserDatabaseCollection, Guid> {
public:
    // The registry's prototypes by record type name.
    using PresetMap = std::map<String, std::unique_ptr<PresetRecord>>;

    static constexpr uint32_t kType = acapi::FourCC("PSET");
    static constexpr const char* kTagName = "presetDatabase";
    // The root element of a preset file: the tag a collection takes when a database appends itself.
    static constexpr const char* kCollectionTagName = "morvainePresets";

    PresetDatabase() = default;
    // The same entries sharing their records, and the same default key.
    PresetDatabase(const PresetDatabase& other) = default;
    ~PresetDatabase() override;

    // ---- Package ----
    const char* GetTagName() const override { return kTagName; }
    // A copy sharing the records (see the copy constructor).
    std::unique_ptr<Package> Clone() const override;
    // A new empty database.
    std::unique_ptr<Package> CreateEmpty() const override;
    uint32_t GetType() const override { return kType; }
    // The add-on's end: the record-type registry goes (ReleaseRecordTypes).
    void OnClose() override;

    // ---- The user database ----
    // The collection's tag becomes "morvainePresets", and it receives a FilteredProxy with the filters
    // over this database, or with copy over a copy of every record (CloneFiltered without a filter), which
    // the collection then keeps as its package 'PSET'. Written, the collection holds the records that the
    // filters accept; read, it merges each accepted record into the database behind the proxy. Without
    // copy the collection does not own this database, which must outlive the collection's use.
    void AppendTo(UserDatabaseCollection& collection, bool copy, const FilterList& filters) override;
    // The copy the package makes of itself for a store (Package::Copy); a database answers a copy that
    // shares its records.
    std::unique_ptr<Package> ForwardToArgument(const Package& object) const override;
    // A new record of the type that the legacy type name maps to, cleared and given the name; null when
    // the name maps to no registered type. The mapped type becomes the current type.
    virtual RecordPointer CreateRecordForLegacyType(const String& legacyType, const String& name) const;

    // Whether any record, deleted ones included, is of the type.
    bool HasRecordOfType(const String& type) const;
    // Writes the names of the live records of the type that the key filter (when given) accepts into the
    // array parameter's rows, sorted, one per row in column 0; without such records, one empty row.
    // Answers whether the parameter changed. A parameter that is no array is left alone.
    bool WritePresetMenu(StringParameter& parameter, const String& type, const Filter* keyFilter) const;

    // ---- The registry of record types ----
    // Registers the prototype (the registry takes it) under its GetType with a display name and,
    // when not empty, a legacy type name. Nothing for a null prototype or an empty display name; nothing
    // either for a type registered already (its first registration stays, display name included). The
    // first registration registers an empty preset database as the add-on's project package 'PSET'.
    static void RegisterRecordType(std::unique_ptr<PresetRecord> prototype, const String& displayName,
                                   const String& legacyName);
    // Makes a registered type the current one, named by its type name or, with isDisplayName, by its
    // display name; false (and the current type stays) when no registered type carries the name.
    static bool SelectRecordType(const String& name, bool isDisplayName);
    // A clone of the prototype of the type, or of the current type for an empty name (at first the
    // first type in name order); null when the type is not registered or nothing is.
    static std::unique_ptr<PresetRecord> CreateRecord(const String& type);
    // Deletes the registry; the next registration starts a new one.
    static void ReleaseRecordTypes();
    // The display name of a registered type; empty for any other.
    static String GetDisplayName(const String& type);
    // The display names of the registered types, by type name; empty when none is registered.
    static std::map<String, String> GetDisplayNames();
};

// The project's preset database (its package 'PSET'), or null.
PresetDatabase* GetProjectPresetDatabase();

}  // namespace morvaine
