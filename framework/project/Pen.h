// A pen of the project's pen table: the colour and width that elements, texts and arrows are drawn
// with. Elements report their pens as Pen objects; the attribute database finds the pen nearest to a
// colour and width through them.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/geometry/Colour.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class Pen : public AttributeKind<Pen, API_PenType> {
public:
    static constexpr uint8_t kTypeCode = 1;
    static constexpr bool kKeepsLinkWhenNew = true;
    // The width of a pen the project does not have.
    static constexpr double kDefaultWidth = 0.1;

    // A new pen: index 0, no database, the default record.
    Pen();
    // The pen of the link, unloaded.
    explicit Pen(const AttributeVuve& link);
    // A copy of the host record (the creator's way).
    Pen(const API_Attribute& record, const AttributeVuve& link);
    Pen(const Pen& other) = default;
    Pen& operator=(const Pen& other) = default;
    ~Pen() override;

    Colour GetColour();
    void SetColour(const Colour& colour);
    // The colour as 0xRRGGBB, each component times 255 truncated toward zero. Components are not
    // masked: one above 1.0 spills into the byte above it.
    uint32_t GetRGB();
    // The colour of the low 24 bits of 0xRRGGBB; the top byte is ignored.
    void SetRGB(uint32_t rgb);
    double GetWidth();
    void SetWidth(double width);

    // The same index; colours and widths are not compared.
    bool operator==(const Pen& other) const { return GetIndex().GetIndex() == other.GetIndex().GetIndex(); }

protected:
    // A cleared record of width kDefaultWidth.
    void MakeDefaultRecord(API_PenType& record) override;
};

}  // namespace morvaine
