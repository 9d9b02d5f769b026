// The windows and doors: openings placed in a wall, their owner, at a position along the wall's
// reference line and an elevation above its bottom. The two kinds have one host record, which the joinery
// keeps; the opening part follows the header, then five values, the owner's Guid and the placement.
#pragma once

#include "framework/elements/Opening.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ElementKind.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PolyEdge;
class Wall;

class Joinery : public KindRecord<Opening, API_WindowType, &API_Element::window> {
public:
    // An opening of the record (its memo parts not read yet) placed from the part.
    Joinery(const API_Element& record, const ElementVuve& link, const ComponentVuve& part);
    // A new opening of the link, not stored yet, placed from the part; a record of zeros but the header.
    Joinery(const ElementVuve& link, const ComponentVuve& part);
    ~Joinery() override;

    // The owner wall's link.
    ElementVuve GetOwner() const override;
    // The host's quantities of the window or door; 0 when the host gives none.
    // The area of its face on the wall's reference-line side (the window quantities' surface1).
    double GetQuantity14() override;
    // The area of its face on the opposite side (surface2).
    double GetQuantity15() override;
    // The window quantities' value2, a value of the host's.
    double GetQuantity17() override;
    // The opening's volume.
    double GetQuantity18() override;
    // The window quantities' value1, a value of the host's.
    double GetQuantity19() override;
    // The width of the opening in the wall (the window quantities' width).
    double GetOpeningQuantity2() override;
    // The height of the opening in the wall.
    double GetOpeningQuantity3() override;
    // Where the opening starts on the face of its owner wall (GetWallEdge moved by half the wall's
    // thickness to the right); the origin when that cannot be worked out.
    MorPoint GetReferencePoint() override;
    // The wall elevation above the owner wall's elevation; without an owner wall, above the home
    // storey's level (absolute) or 0.
    double GetElevation(bool absolute) override;

    const API_OpeningPart& GetOpeningPart() const override;
    API_OpeningPart& EditOpeningPart() override;

    // ---- The joinery's own ----
    // The owner's Guid in the opening's drawing.
    virtual ElementVuve GetOwnerVuve() const;
    // The owner read from the opening's drawing, owned by the caller; null without a drawing or when
    // the owner is no wall.
    virtual std::unique_ptr<Wall> GetOwnerWall() const;
    virtual void SetOwnerVuve(const ElementVuve& link);
    virtual void SetWallPosition(double position);
    virtual void SetWallElevation(double elevation);
    // Writes the record's joineryValue1.
    virtual void SetJoineryValue1(double value);
    // Writes the record's joineryValue2.
    virtual void SetJoineryValue2(double value);
    // Writes the record's joineryValue3.
    virtual void SetJoineryValue3(double value);
    // Writes the record's joineryValue4.
    virtual void SetJoineryValue4(double value);
    // Writes the record's joineryValue5.
    virtual void SetJoineryValue5(double value);
    virtual double GetWallPosition() const;
    virtual double GetWallElevation() const;
    // The record's joineryValue1, a value of the host's.
    virtual double GetJoineryValue1() const;
    // The record's joineryValue2, a value of the host's.
    virtual double GetJoineryValue2() const;
    // The record's joineryValue3, a value of the host's.
    virtual double GetJoineryValue3() const;
    // The record's joineryValue4, a value of the host's.
    virtual double GetJoineryValue4() const;
    // The record's joineryValue5, a value of the host's.
    virtual double GetJoineryValue5() const;

    // The edge the opening spans along its owner wall's body, at the opening's elevation, and the wall's
    // thickness. False, with both left as they are, without an owner wall or when the opening does not
    // fit the curve of the wall (a radius of 0 or less, or a width above the diameter).
    bool GetWallEdge(PolyEdge& edge, double& thickness) const;

protected:
    // The element is placed from the part from now on (Opening::SetComponentVuve) when the part is of
    // the kind's part type, a part of type 0 being taken as one; a part of any other type changes
    // nothing.
    void SetKindComponentVuve(const ComponentVuve& part, int32_t kindPartType, bool resetSizes,
                              bool resetParameters);
    // The record becomes the host's defaults of the element's type and variation, with a memo, placed
    // from the parameters' part (its index).
    void TakeDefaultRecord();
    // The record becomes the host's defaults of the kind's tool, with a memo, and the element is placed
    // from the part of the kind's part type they name, its sizes and parameters the part's.
    void TakeToolDefaults(int32_t kindPartType);
};

}  // namespace morvaine
