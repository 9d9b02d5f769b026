// The arrow of a line, a dimension or a label as one value: its shape, pen and size, and three small
// values the element kinds that have them keep in their own records (they set them after making the
// style and read them back). An attribute of type 0: it is named and passed around like an attribute,
// and stored in no host table.
#pragma once

#include "framework/project/Attribute.h"
#include "framework/project/Pen.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ArrowStyle : public Attribute {
public:
    static constexpr uint8_t kDefaultValue = 30;
    static constexpr double kDefaultSize = 0.1;

    // An arrow of the shape, drawn with pen 1 of the current project, of size 0.1.
    explicit ArrowStyle(int32_t arrowType);
    // The arrow of the host's record, its pen of the current project.
    explicit ArrowStyle(const API_ArrowData& arrow);
    ArrowStyle(const ArrowStyle& other) = default;
    ArrowStyle& operator=(const ArrowStyle& other) = default;
    ~ArrowStyle() override;

    Attribute* Clone() const override;
    uint8_t GetType() const override { return 0; }
    // Arrow styles are not stored as attributes: null.
    std::unique_ptr<API_Attribute> CreateHostRecord() override;
    AttributeDefinition CreateHostDefinition() override;
    // A cleared header of the style's own.
    API_Attr_Head& GetRecord() override { return head_; }

    // Writes the shape, the pen's index and the size into the host's record; its other fields stay.
    void WriteTo(API_ArrowData& arrow) const;

    int32_t GetArrowType() const { return arrowType_; }
    void SetArrowType(int32_t arrowType) { arrowType_ = arrowType; }
    const Pen& GetPen() const { return pen_; }
    Pen& GetPen() { return pen_; }
    void SetPen(const Pen& pen) { pen_ = pen; }
    double GetSize() const { return size_; }
    void SetSize(double size) { size_ = size; }
    uint8_t GetValue() const { return value_; }
    void SetValue(uint8_t value) { value_ = value; }
    // The first of the two flags beside the value; a linear dimension keeps it as its arrowFlag1.
    bool GetFlag1() const { return flag1_ != 0; }
    // The second; a linear dimension keeps it as its arrowFlag2.
    bool GetFlag2() const { return flag2_ != 0; }
    // Sets or clears the first flag.
    void SetFlag1(bool set) { flag1_ = set ? 1 : 0; }
    // Sets or clears the second flag.
    void SetFlag2(bool set) { flag2_ = set ? 1 : 0; }

private:
    API_Attr_Head head_{};
    int32_t arrowType_ = 0;
    Pen pen_;
    double size_ = kDefaultSize;
    uint8_t value_ = kDefaultValue;
    uint8_t flag1_ = 0;
    uint8_t flag2_ = 0;
};

}  // namespace morvaine
