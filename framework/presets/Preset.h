// How one kind of preset binds library parts to the records of the preset database: which parameter
// cells carry the preset's name, an echo of the name last applied, the record's key and a row status,
// which record fields go to which parameters, which rows of array parameters are used, which
// variations of the part are concerned, and which filter narrows the records offered. Each of these is
// an XML record of the add-on's library configuration ("morvaineLibrary").
//
// The element operations (PresetElement.cpp) run the row status protocol over a library-part element:
// the status cell of a row asks to apply the stored preset (0 or 4), to store the element's values as a
// preset (2) or to detach from it (8; 9 is the detached state); 1 marks a row without a preset.
#pragma once

#include "framework/presets/Forward.h"
#include "framework/element/Forward.h"
#include "framework/project/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/List.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace morvaine {

// One library-part parameter cell: the parameter's name, the first row used and the column used.
class PresetParameter : public XMLAssembly {
public:
    static constexpr const char* kTagName = "presetParameter";

    PresetParameter() = default;
    // Column 0.
    PresetParameter(const String& name, uint64_t row) : name(name), row(row) {}
    PresetParameter(const PresetParameter&) = default;
    PresetParameter& operator=(const PresetParameter&) = default;

    virtual PresetParameter* Clone() const { return new PresetParameter(*this); }

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override { return 3; }
    // "name" (an attribute), "row", "column".
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    void SetDefault() override;
    bool IsValid() const override { return !name.IsEmpty(); }

    String name;
    uint64_t row = 0;
    uint64_t column = 0;
};

// The rows of the preset parameters that one element carries: count rows from row.
class IndexRange : public XMLAssembly {
public:
    static constexpr const char* kTagName = "indexRange";

    IndexRange(uint64_t row = 0, uint64_t count = 0) : row(row), count(count) {}

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override { return 2; }
    // "row" and "count", both attributes.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    void SetDefault() override { row = count = 0; }
    bool IsValid() const override { return count > 0; }

    uint64_t row = 0;
    uint64_t count = 0;
};

// Binds one record field to one parameter, with an integer parameter of override flags per row and the
// parameter names the field had in legacy preset files.
class PresetSetting : public XMLArray {
public:
    static constexpr const char* kTagName = "presetSetting";
    using LegacyList = Vector<PresetParameter>;

    PresetSetting(const String& field, const PresetParameter& parameter);
    PresetSetting(const PresetSetting& other);
    PresetSetting& operator=(const PresetSetting&) = delete;
    ~PresetSetting() override;

    virtual PresetSetting* Clone() const { return new PresetSetting(*this); }

    const char* GetTagName() const override { return kTagName; }
    // "field" (an attribute), "parameter", "flags" (written only when it names a parameter), then one
    // "legacy" element per legacy entry.
    uint32_t GetItemCount() const override;
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // Reading a "legacy" element appends an entry.
    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;
    // The field name empty and no legacy entries; the two parameters keep their values.
    void SetDefault() override;
    bool IsValid() const override { return !field.IsEmpty(); }

    const LegacyList* GetLegacyList() const { return legacy_.get(); }
    void AddLegacy(const PresetParameter& entry);

    // Writes the record's field into the element's row i (and its override flag, when there is a flags
    // parameter); true when a cell changed.
    bool WriteToElement(ComponentElem& element, uint64_t i, PresetRecord& record) const;
    // Reads the field (and its override flag) back from the element's row i.
    void ReadFromElement(ComponentElem& element, uint64_t i, PresetRecord& record) const;

    String field;
    PresetParameter parameter;
    PresetParameter flags;

private:
    std::unique_ptr<LegacyList> legacy_;
};

// The settings of a preset in order, each written as a "setting" element.
class PresetSettingList : public List<PresetSetting>, public XMLArray {
public:
    static constexpr const char* kTagName = "presetSettingList";

    PresetSettingList() = default;
    PresetSettingList(const PresetSettingList& other) = default;
    PresetSettingList& operator=(const PresetSettingList&) = delete;

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override { return size(); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // A "setting" element appends a setting with no field and no parameter.
    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;
    void SetDefault() override { DeleteAll(); }

    // Every setting in order; true when any changed a cell.
    bool WriteToElement(ComponentElem& element, uint64_t i, PresetRecord& record) const;
    void ReadFromElement(ComponentElem& element, uint64_t i, PresetRecord& record) const;
};

// Narrows the records offered for an element to those that the key field of a selecting record lists;
// the element's key parameter holds the key of the selecting record.
class PresetFilter : public XMLAssembly {
public:
    static constexpr const char* kTagName = "filter";

    explicit PresetFilter(const String& type = String()) : type(type) {}
    PresetFilter(const PresetFilter&) = default;

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override { return 3; }
    // "type" and "keyFilterField" (attributes), "keyParameter".
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    void SetDefault() override;
    bool IsValid() const override { return !type.IsEmpty(); }

    // A filter over the project's preset database for the element (the caller owns it), or null when
    // the element names no selecting record of the type with such a key field.
    std::unique_ptr<PresetKeyFilter> CreateKeyFilter(ComponentElem& element) const;

    String type;
    String keyFilterField;
    PresetParameter keyParameter;
};

// The description of one kind of preset.
class Preset : public XMLArray {
public:
    static constexpr const char* kTagName = "preset";
    // The records a walk through nested presets has entered, so that records naming each other are
    // visited once.
    using Visited = std::set<const PresetRecord*>;

    // The four parameters empty, no settings, the index range (0, 1), no subtypes and no filter.
    Preset(const String& type, const String& menuName);
    Preset(const Preset& other);
    Preset& operator=(const Preset&) = delete;
    ~Preset() override;

    virtual Preset* Clone() const { return new Preset(*this); }

    const char* GetTagName() const override { return kTagName; }
    // "type", "menuName" (attributes), "filter" (only when there is one), "nameParameter",
    // "echoParameter", "keyParameter", "statusParameter", "settingList", "indexRange", then one
    // "subtype" per subtype.
    uint32_t GetItemCount() const override;
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // "filter" makes a new filter; "subtype" appends a 0 and reads into it.
    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;
    // Type, menu name and subtypes empty, no filter.
    void SetDefault() override;
    bool IsValid() const override { return !type.IsEmpty() && !menuName.IsEmpty(); }

    PresetFilter* GetFilter() const { return filter_.get(); }
    void SetFilter(std::unique_ptr<PresetFilter> filter);

    // ---- Lookups ----
    // The field name that the parameter maps to: the first setting whose parameter it is (column 0),
    // else the field of the last setting with a legacy entry of that name and that entry's column.
    PresetParameter FindFieldForParameter(const String& name) const;
    // The parameter of the first setting of the field; empty when none.
    PresetParameter FindParameterForField(const String& field) const;
    bool AcceptsSubtype(uint32_t subtype) const;
    // Whether the parameter reaches a field of the record, here or in the presets of its sub-records.
    bool MapsParameter(const String& name, const PresetRecord& record, const PresetDatabase& database) const;
    // Stores the value in the field the parameter reaches (the value index plus the field's column);
    // true when it was stored.
    bool SetFieldFromParameter(PresetRecord& record, const String& name, const Setting& value, uint32_t index,
                               PresetDatabase& database) const;

    // ---- The element (row i counts from each parameter's own row) ----
    // The row status protocol over the index range, then the preset menu; true when a cell changed.
    bool UpdateElement(ComponentElem& element, PresetDatabase& database) const;
    bool ApplyStoredPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const;
    void StoreElementAsPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const;
    bool DetachPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const;
    bool MarkNoPreset(ComponentElem& element, uint64_t i) const;
    bool WriteRecordToElement(const Guid& key, PresetRecord& record, ComponentElem& element, uint64_t i,
                              PresetDatabase& database) const;
    void ReadRecordFromElement(PresetRecord& record, ComponentElem& element, uint64_t i,
                               PresetDatabase& database) const;

    String type;
    String menuName;
    PresetParameter nameParameter;
    PresetParameter echoParameter;
    PresetParameter keyParameter;
    PresetParameter statusParameter;
    PresetSettingList settingList;
    IndexRange indexRange{0, 1};
    std::vector<uint32_t> subtypes;

private:
    bool MapsParameter(const String& name, const PresetRecord& record, const PresetDatabase& database,
                       Visited& visited) const;
    bool SetFieldFromParameter(PresetRecord& record, const String& name, const Setting& value, uint32_t index,
                               PresetDatabase& database, Visited& visited) const;
    bool WriteRecordToElement(const Guid& key, PresetRecord& record, ComponentElem& element, uint64_t i,
                              PresetDatabase& database, Visited& visited) const;
    void ReadRecordFromElement(PresetRecord& record, ComponentElem& element, uint64_t i, PresetDatabase& database,
                               Visited& visited) const;

    std::unique_ptr<PresetFilter> filter_;
};

// The sub-preset of a record type for a key parameter, from the add-on's library configuration; null
// without an add-on or such a preset.
const Preset* FindLibraryPreset(const String& type, const String& keyParameter);

}  // namespace morvaine
