// The preset record type the preset layer's tests and benchmarks register (the product registers
// none): a record with a name as its item 2, a material and a width, a time stamp by which a later record
// replaces an earlier one, and a highlight flag. Its type name is also its tag, and a test may register
// it under several type names.
#pragma once

#include "framework/presets/PresetRecord.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLDateTime.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <cstdint>
#include <memory>

namespace presettest {

using morvaine::DateTime;
using morvaine::PresetRecord;
using morvaine::Shipping;
using morvaine::String;

constexpr const char* kWallType = "wallPreset";
constexpr const char* kDoorType = "doorPreset";

class TestPreset : public PresetRecord {
public:
    // Attributes first, then child elements; the name is item 2.
    static constexpr const char* kItemNames[] = {"deleted", "highlighted", "name", "material", "timestamp", "width"};

    explicit TestPreset(const char* type = kWallType, const char* name = "") : name(name), type_(type) {}
    TestPreset(const TestPreset&) = default;

    // ---- XML record ----
    const char* GetTagName() const override { return type_; }
    uint32_t GetItemCount() const override { return 6; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        switch (index) {
        case 0:
            return std::make_unique<morvaine::XMLTypeProxy<bool>>(&deleted, kItemNames[0], true);
        case 1:
            return std::make_unique<morvaine::XMLTypeProxy<bool>>(&highlighted, kItemNames[1], true);
        case 2:
            return std::make_unique<morvaine::XMLTypeProxy<String>>(&name, kItemNames[2], true);
        case 3:
            return std::make_unique<morvaine::XMLTypeProxy<String>>(&material, kItemNames[3], true);
        case 4:
            return std::make_unique<morvaine::XMLDateTime>(&timestamp, kItemNames[4]);
        case 5:
            return std::make_unique<morvaine::XMLTypeProxy<double>>(&width, kItemNames[5]);
        default:
            return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& itemName, const String&) override
    {
        return GetItemFromTable(itemName, kItemNames);
    }
    void SetDefault() override
    {
        name.Clear();
        material.Clear();
        timestamp = DateTime();
        width = 0.0;
        deleted = false;
        highlighted = false;
    }

    // ---- Preset record ----
    String GetName() const override { return name; }
    String GetDisplayName() const override { return name; }
    // A record made later takes the place of an earlier one.
    bool IsReplacedBy(const PresetRecord& incoming) const override
    {
        const auto* other = dynamic_cast<const TestPreset*>(&incoming);
        return other != nullptr && other->timestamp > timestamp;
    }
    bool IsDeleted() const override { return deleted; }
    bool IsHighlighted() const override { return highlighted; }
    void SetName(const String& newName) override { name = newName; }
    void SetDeleted(bool value) override { deleted = value; }
    void SetTimestamp(const DateTime& value) override { timestamp = value; }
    std::unique_ptr<PresetRecord> Clone() const override { return std::make_unique<TestPreset>(*this); }
    String GetType() const override { return type_; }
    // The fields' own objects are no part of these tests.
    morvaine::PresetField* GetField(const String&, const String&) override { return nullptr; }
    const morvaine::PresetField* GetField(const String&, const String&) const override { return nullptr; }
    uint32_t GetFieldCount() const override { return 2; }
    String GetFieldName(uint32_t index) const override { return index == 0 ? "material" : index == 1 ? "width" : ""; }
    PresetRecord* GetSubRecord(uint32_t) override { return nullptr; }
    const PresetRecord* GetSubRecord(uint32_t) const override { return nullptr; }
    void SetFieldValue(const String& field, const morvaine::Setting& value, uint32_t) override
    {
        if (field == "material")
            value.GetText(material);
        else if (field == "width")
            value.GetDouble(width);
    }
    void SetLegacyImport(bool importing) override { legacyImport = importing; }

    String name;
    String material;
    DateTime timestamp;
    double width = 0.0;
    bool deleted = false;
    bool highlighted = false;
    bool legacyImport = false;

private:
    const char* type_;
};

}  // namespace presettest
