// The host's column (type 2): a core section of width by depth with a veneer around it, standing at its
// reference point from its bottom up its height; a circular column's section is a circle. It keeps a copy
// of its host record and answers the element operations from it; its gables are its memo part. Its
// section outline in plan is made from the record when first asked for and kept with the column.
#pragma once

#include "framework/elements/ConstructionProfile.h"
#include "framework/element/GableMemo.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ComplexProfile.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PolyEdge;
class Storey;

class Column : public ElementKind<Column, KindRecord<Element, API_ColumnType, &API_Element::column>>,
               public GableMemo,
               public IFCMemo,
               public ConstructionProfile {
public:
    static constexpr uint8_t kType = 2;

    // The column of a record the host gave, no memo part read yet. Not inherited: it is made where the
    // class of the outline the column holds is known.
    Column(const API_Element& record, const ElementVuve& link);
    // A new column, not stored yet, with the host's defaults of the column tool (ApplyDefaults).
    Column();
    // The element part, clones of the gables and the IFC data, and the record; the copy makes its own
    // outline when asked for.
    Column(const Column& other);
    Column& operator=(const Column&) = delete;
    ~Column() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;
    // With the relevant-storeys flag clear, the column is on its home storey only; with it set, on every
    // storey its height range reaches into by more than the tolerance.
    bool IsOnStorey(const Storey& storey, double tolerance) override;
    bool IsOnHomeStoreyOnly() const override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The area of the column's faces (the column quantities' surface).
    double GetQuantity14() override;
    // GetQuantity14: the column's faces.
    double GetQuantity15() override;
    // GetQuantity14: the column's faces.
    double GetQuantity16() override;
    // The column's volume: the core's and the veneer's, asked for in one request.
    double GetQuantity18() override;
    // The average height.
    double GetQuantity19() override;
    // The minimum height.
    double GetQuantity20() override;
    // The maximum height.
    double GetQuantity21() override;
    // The holes of the section outline, their summed areas, and the summed plan perimeters of the holes
    // of GetPolygon's copy.
    int32_t GetHoleCount() override;
    // The summed areas of the section outline's holes.
    double GetQuantity23() override;
    // The summed plan perimeters of the holes of GetPolygon's copy.
    double GetQuantity25() override;

    // ---- Attributes by part ----
    // Parts 0 and 1: the contour's pen; 2: the third; 3: the fourth; 4 and 10: the second; 5: the fifth;
    // 11 and 12: the cut fill's pen and background pen, the column's own when its flag is set, else its
    // core material's; 13: the veneer material's background pen. Pen 0 for others (6 to 9 too).
    Pen GetPen(int32_t part) override;
    // Part 0: the second, the contour's, both own cut-fill, the fourth and the third pens; each part of
    // GetPen its own (not 13); 6 and 8 the own cut-fill pen and its background pen. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 1: the contour's line type; 0 for any other part, which stores nothing.
    LineStyle GetLineStyle(int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1: the surface when it overrides the core material's; otherwise (any other part too)
    // the core material's surface. Setting takes parts 0 and 1 only.
    Finish GetFinish(int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;
    // Parts 0, 1 and 3: a new Fill of the core material's fill; 2: of the veneer material's; null for
    // fill 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // A column's fills are its materials': nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    ComplexProfile GetComplexProfile() override;
    void SetComplexProfile(const ComplexProfile& profile) override;
    int32_t GetStructureType() override;
    void SetStructureType(int32_t type) override;

    // ---- Geometry ----
    // The reference point at the absolute elevation of the bottom.
    MorPoint GetReferencePoint() override;
    // The bottom's elevation; absolute adds the level of the column's storey (0 without one).
    double GetElevation(bool absolute) override;
    double GetHeight() override;
    double GetWidth() override;
    double GetDepth() override;
    // The height.
    double GetLength() override;
    // A copy of the section outline, owned by the caller.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The reference point moves to the point's plan position, the bottom to its z (absolute).
    void SetReferencePoint(const MorPoint& point) override;
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host memos ----
    // Loads the gables the mask names (while memos do not load on demand, the gables when they are not
    // loaded) from the store, or from the drawing's memo of the column into a new store left for the
    // caller.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the gables, the gable bit in mask when it holds any; null when they cannot be
    // written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    int16_t GetProfileField() const override;

    // ---- The column's own ----
    // The record's columnFlag1, a flag of the host's.
    virtual bool GetColumnFlag1() const;
    // The record's columnValue1, a value of the host's.
    virtual uint16_t GetColumnValue1() const;
    // The depth of a circular column whose depth equals its width exactly; 0 otherwise.
    virtual double GetDiameter() const;
    virtual double GetVeneerThickness() const;
    // The core's sizes with the veneer on both sides.
    virtual double GetOverallWidth() const;
    virtual double GetOverallDepth() const;
    // The core's axis through the reference point at the absolute elevation: the width long along the
    // axis angle, or, across, the depth long square to it. The veneer is not included.
    virtual PolyEdge GetAxisEdge(bool across);
    virtual double GetAxisAngle() const;
    // The record's columnValue2: an angle of the host's that the section outline adds to the axis angle.
    virtual double GetColumnValue2() const;
    // The record's columnValue3, a value of the host's.
    virtual double GetColumnValue3() const;
    // The record's columnValue4, a value of the host's.
    virtual int16_t GetColumnValue4() const;
    virtual bool IsCircular() const;
    // The core's volume (the column quantities' coreVolume).
    virtual double GetColumnQuantity1();
    // The veneer's volume.
    virtual double GetColumnQuantity2();
    // The area of the core's faces.
    virtual double GetColumnQuantity3();
    // The area of the veneer's faces.
    virtual double GetColumnQuantity4();
    // GetQuantity14: the column's faces.
    virtual double GetColumnQuantity5();
    // The area of the veneer's bottom (veneerBottomSurface).
    virtual double GetColumnQuantity6();
    // The column quantities' value1, a value of the host's.
    virtual double GetColumnQuantity7();
    // The column quantities' value2, a value of the host's.
    virtual double GetColumnQuantity8();
    // Each setter of a size or an angle drops the outline, which is made again when next asked for.
    virtual void SetWidth(double width);
    virtual void SetDepth(double depth);
    virtual void SetVeneerThickness(double thickness);
    virtual void SetAxisAngle(double angle);
    // Writes the record's columnValue2 (the outline's added angle).
    virtual void SetColumnValue2(double value);
    // Writes the record's columnValue3.
    virtual void SetColumnValue3(double value);
    virtual void SetHeight(double height);
    // Writes the record's columnValue4.
    virtual void SetColumnValue4(int16_t value);
    virtual void SetCircular(bool circular);
    // The record becomes the host's defaults of the column tool, with a memo.
    virtual void ApplyDefaults();
    // The record copy. A change made through it leaves an outline already made as it is; the setters
    // above drop it.
    API_ColumnType& GetColumnRecord() { return Record(); }
    const API_ColumnType& GetColumnRecordConst() const { return Record(); }

private:
    // The outline, made when there is none.
    const MorPolygon& GetOutline();

    std::unique_ptr<MorPolygon> outline_;  // null until asked for
};

}  // namespace morvaine
