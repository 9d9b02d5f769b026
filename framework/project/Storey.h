// A storey of the floor plan: its index, the floor number the user sees, its name, its level and its
// height. Storeys are no attributes of the host's tables; they are attributes of type 0, so that they
// can be named, listed and compared like attributes, and are never valid as attributes.
//
// The floor plan makes its storeys from the host's storey settings and keeps them until its cache is
// cleared, at the start of every event: a pointer to one of its storeys is valid until then. Storeys
// made otherwise belong to their maker.
#pragma once

#include "framework/project/Attribute.h"
#include "framework/project/Forward.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

struct API_StoryType;

namespace morvaine {

class Storey : public Attribute {
public:
    // Where an elevation lies against a storey (GetElevationPosition).
    static constexpr int32_t kAbove = 1;
    static constexpr int32_t kAtFloor = 2;
    static constexpr int32_t kWithin = 4;
    static constexpr int32_t kAtTop = 8;
    static constexpr int32_t kBelow = 16;

    // A storey of the owner's; floor number 0.
    Storey(Plan* owner, const String& name, AttributeIndex index, double level, double height);
    // The storey of the host's record, with the height the owner gives it.
    Storey(Plan* owner, const API_StoryType& record, double height);
    // The storey of the link's index on the project's floor plan, without name, level or height.
    explicit Storey(const AttributeVuve& link);
    Storey(const Storey& other) = default;
    Storey& operator=(const Storey& other) = default;
    ~Storey() override;

    Attribute* Clone() const override;
    uint8_t GetType() const override { return 0; }
    // The storey's index.
    AttributeIndex GetIndex() const override { return index_; }
    String GetName() override { return name_; }
    void SetName(const String& name) override { name_ = name; }
    // Storeys are not stored as attributes: null.
    std::unique_ptr<API_Attribute> CreateHostRecord() override;
    AttributeDefinition CreateHostDefinition() override;
    // A cleared header of the storey's own.
    API_Attr_Head& GetRecord() override { return head_; }
    virtual void SetIndex(AttributeIndex index) { index_ = index; }

    // The same floor plan and the same index; names, levels and heights are not compared.
    bool operator==(const Storey& other) const;

    // Where the elevation lies, within the tolerance: at the floor level (kAtFloor, which wins when both
    // floor and top are near), at the top (kAtTop), below (kBelow), above (kAbove) or within (kWithin).
    int32_t GetElevationPosition(double elevation, double tolerance) const;

    Plan* GetOwner() const { return owner_; }
    // The number the user sees for the storey.
    int16_t GetFloorId() const { return floorId_; }
    double GetLevel() const { return level_; }
    double GetHeight() const { return height_; }
    // Set by default; built from a host record, set when the record's flag is clear.
    bool GetFlag() const { return flag_ != 0; }

private:
    API_Attr_Head head_{};
    Plan* owner_;  // not owned
    String name_;
    AttributeIndex index_;
    int16_t floorId_ = 0;
    double level_ = 0.0;
    double height_ = 0.0;
    uint8_t flag_ = 1;
};

}  // namespace morvaine
