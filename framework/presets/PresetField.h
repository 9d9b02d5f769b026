// The fields of preset records as the framework sees them: a value with an override flag that goes into
// a library-part parameter cell and comes back from one, and the kind of field whose value is the key of
// another record of the preset database. An add-on that registers a record type supplies the classes.
#pragma once

#include "framework/presets/PresetDatabase.h"

#include <cstdint>

namespace morvaine {

class Parameter;

class PresetField {
public:
    PresetField() = default;
    PresetField(const PresetField&) = default;
    PresetField& operator=(const PresetField&) = default;
    virtual ~PresetField();

    // A field whose override flag is set keeps its value when the element's parameters change, so its
    // parameter cell is neither written nor read.
    bool IsOverridden() const { return overridden_; }
    void SetOverridden(bool overridden) { overridden_ = overridden; }

    // Puts the field's value into the cell (row, column 0) of the parameter; true when the parameter
    // changed.
    virtual bool WriteToParameter(Parameter& parameter, uint64_t row) const = 0;
    // Takes the field's value from the cell (row, column 0).
    virtual void ReadFromParameter(const Parameter& parameter, uint64_t row) = 0;

private:
    bool overridden_ = false;
};

// A field holding a value of the setting kind S whose plain value is V. The kind the framework follows is
// PresetFieldType<IDSetting, Guid>: the key of another record, through which presets nest.
template <typename S, typename V>
class PresetFieldType : public PresetField {
public:
    static constexpr uint32_t kNotFound = 4294967295u;

    virtual V GetValue() const = 0;
    // The position of the entry's key among the field's values; kNotFound when it is not there.
    virtual uint32_t FindKey(const PresetDatabase::Entry& entry) const = 0;
    virtual void SetValue(const V& value) = 0;
};

class IDSetting;
using PresetKeyField = PresetFieldType<IDSetting, Guid>;

// Offers only the records whose keys the selecting record's key field holds.
class PresetKeyFilter : public PresetDatabase::Filter {
public:
    // The field stays the selecting record's; the filter must not outlive it.
    explicit PresetKeyFilter(const PresetKeyField& field) : field_(field) {}

    bool Accept(const PresetDatabase::Entry& entry) const override
    {
        return field_.FindKey(entry) != PresetKeyField::kNotFound;
    }

private:
    const PresetKeyField& field_;
};

}  // namespace morvaine
