// One record of the preset database: a named set of values that a library part placed in the project
// takes over through its parameters. The framework knows records only through this interface; an add-on
// that uses presets derives its record types from it and registers one prototype of each with the preset
// database, which makes every further record of the type as a clone of that prototype.
//
// A record is an XML record whose tag name is its type's registered name (the reader finds the type of a
// stored record by its element's name), and whose item 2 is a unit holding the record's name: the user
// database looks names up through that item when it makes them unique.
#pragma once

#include "framework/presets/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PresetRecord : public XMLAssembly {
public:
    // The item through which the user database reads a record's name.
    static constexpr uint32_t kNameItem = 2;

    ~PresetRecord() override;

    virtual String GetName() const = 0;
    // The text a list row shows for the record.
    virtual String GetDisplayName() const = 0;
    // Whether the incoming record, which carries this record's key, takes this one's place when a copy
    // of the database is merged in.
    virtual bool IsReplacedBy(const PresetRecord& incoming) const = 0;
    // A deleted record stays in its database and can be restored.
    virtual bool IsDeleted() const = 0;
    // A state that lists show in red.
    virtual bool IsHighlighted() const = 0;
    virtual void SetName(const String& name) = 0;
    virtual void SetDeleted(bool deleted) = 0;
    // The database gives the placeholders of missing records the zero date through it.
    virtual void SetTimestamp(const DateTime& timestamp) = 0;
    // A new record of the same type with the same contents.
    virtual std::unique_ptr<PresetRecord> Clone() const = 0;
    // The name under which the record's type is registered, which is also its tag name.
    virtual String GetType() const = 0;
    // The field of that name, or null; the default text is what a field made for the asking holds.
    virtual PresetField* GetField(const String& name, const String& defaultText) = 0;
    virtual const PresetField* GetField(const String& name, const String& defaultText) const = 0;
    virtual uint32_t GetFieldCount() const = 0;
    virtual String GetFieldName(uint32_t index) const = 0;
    // The record embedded in the field of that index, or null.
    virtual PresetRecord* GetSubRecord(uint32_t index) = 0;
    virtual const PresetRecord* GetSubRecord(uint32_t index) const = 0;
    // Sets the value of that index of the named field.
    virtual void SetFieldValue(const String& name, const Setting& value, uint32_t index) = 0;
    // Set while the record is being filled from a legacy preset file.
    virtual void SetLegacyImport(bool importing) = 0;
};

}  // namespace morvaine
