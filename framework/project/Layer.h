// A layer of the project: its name and the flags that decide whether the elements on it are shown and
// may be edited. The layer check before an edit, the elements' own editability test and the edit
// manager read and change its hidden, locked and workspace flags.
//
// Layer 1 always exists and always carries the module's own default layer name ("ArchiCAD Layer" in
// the framework's texts), whatever the host calls it.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Layer : public AttributeKind<Layer, API_LayerType> {
public:
    static constexpr uint8_t kTypeCode = 2;

    // The state of a layer as a layer combination records it: the header's flags and the layer's value.
    class Status {
    public:
        Status() = default;
        Status(uint16_t flags, int32_t value) : flags_(flags), value_(value) {}
        explicit Status(const API_LayerStat& stat) : flags_(stat.flags), value_(stat.value) {}
        virtual ~Status();

        // Clears the record and writes flags and value; the index is the caller's to write.
        virtual void WriteTo(API_LayerStat& stat) const;

        uint16_t GetFlags() const { return flags_; }
        int32_t GetValue() const { return value_; }
        bool IsHidden() const { return (flags_ & acapi::kLayerHidden) != 0; }
        bool IsLocked() const { return (flags_ & acapi::kLayerLocked) != 0; }
        bool IsOutsideWorkspace() const { return (flags_ & acapi::kLayerOutsideWorkspace) != 0; }
        // The layer flag 0x10 (acapi::kLayerFlag10), a flag of the host's.
        bool IsFlag10() const { return (flags_ & acapi::kLayerFlag10) != 0; }
        void SetLocked(bool set) { SetBit(acapi::kLayerLocked, set); }
        void SetHidden(bool set) { SetBit(acapi::kLayerHidden, set); }
        void SetOutsideWorkspace(bool set) { SetBit(acapi::kLayerOutsideWorkspace, set); }
        // Sets or clears the layer flag 0x10.
        void SetFlag10(bool set) { SetBit(acapi::kLayerFlag10, set); }
        void SetValue(int32_t value) { value_ = value; }

    private:
        void SetBit(uint16_t bit, bool set) { flags_ = set ? (flags_ | bit) : (flags_ & ~bit); }

        uint16_t flags_ = 0;
        int32_t value_ = 0;
    };

    // The module's name of layer 1 (item 19 of the framework's texts), read once.
    static String GetDefaultName();

    // A new layer: index 0, no database, the default record.
    Layer();
    // The layer of the link, unloaded.
    explicit Layer(const AttributeVuve& link);
    // The current project's layer of that name; the default layer name names layer 1. A name no layer
    // has gives a new layer of that name (cut to 255 bytes of whole characters), not valid until stored.
    explicit Layer(const String& name);
    // A copy of the host record (the creator's way); layer 1 takes the default layer name.
    Layer(const API_Attribute& record, const AttributeVuve& link);
    Layer(const Layer& other) = default;
    Layer& operator=(const Layer& other) = default;
    ~Layer() override;

    // The creator of layers: a new Layer of a record of type 2, null for any other.
    static std::unique_ptr<Attribute> Create(const API_Attribute& record, const AttributeVuve& link);

    // The flags and the value; each test and setter loads the record, and setters change only the copy.
    Status GetStatus();
    bool IsHidden();
    bool IsLocked();
    // Outside the user's workspace of a shared project.
    bool IsOutsideWorkspace();
    // The layer flag 0x10 (acapi::kLayerFlag10), a flag of the host's.
    bool IsFlag10();
    void SetHidden(bool hidden);
    void SetLocked(bool locked);
    // Sets or clears the layer flag 0x10 in the copy.
    void SetFlag10(bool set);

private:
    void SetFlag(uint16_t bit, bool set);
};

}  // namespace morvaine
