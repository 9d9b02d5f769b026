// What single-plane and polygonal roofs share: a copy of the host's roof record, the contour with its
// edge data, the IFC data, and the attribute, elevation and quantity rules of the modelled shapes
// (ShapeAttributes.h). A roof is made of single-plane roofs, which the kinds hand out.
#pragma once

#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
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

class ElementVuveList;
class Roof;

class Shelter : public KindRecord<Element, API_RoofType, &API_Element::roof>,
                public BorderedPolygonMemo,
                public IFCMemo {
public:
    static constexpr uint8_t kType = 9;
    // The roof classes, which the link carries as its variation.
    static constexpr int32_t kSinglePlane = 0;
    static constexpr int32_t kPolygonal = 1;
    // The host's element type of skylights.
    static constexpr int32_t kSkylightType = 44;

    Shelter& operator=(const Shelter&) = delete;
    ~Shelter() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The area of the underside (the roof quantities' bottomSurface).
    double GetQuantity14() override;
    // The area of the top face.
    double GetQuantity15() override;
    // The area of the edges' faces.
    double GetQuantity16() override;
    // The roof's volume.
    double GetQuantity18() override;
    // The roof quantities' value15, a value of the host's.
    double GetQuantity19() override;
    // The area of the roof's holes (holesSurface).
    double GetQuantity23() override;
    // The length of the holes' edges (holesPerimeter).
    double GetQuantity25() override;
    // The holes of the contour; 0 without one.
    int32_t GetHoleCount() override;

    // ---- Attributes by part: 0 and 1 the contour, 3 the fill, 5, 6, 8, 10 pens, 5 and 7 surfaces, 11
    // and 12 the cut fill's pens ----
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    Finish GetFinish(int32_t part) override;
    // Parts 0, 1 and 3: the composite of a composite structure, else the building material's fill;
    // null for index 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    Material GetMaterial() override;
    int32_t GetStructureType() override;
    // Part 0: the contour's, the pen of part 10 and both cut-fill pens (not 5, 6 and 8); parts 1, 5, 6,
    // 8, 10, 11 and 12 their own.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 3, a composite of index 1 or more: the roof becomes a composite structure of it. A
    // plain fill, or any other part, changes nothing.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1, 5 and 7: the surface with the finish's index and override flag.
    void SetFinish(const Finish& finish, int32_t part) override;
    void SetStructureType(int32_t type) override;

    // ---- Geometry ----
    // The contour's first vertex in plan at the absolute elevation; the origin without a contour.
    MorPoint GetReferencePoint() override;
    // The elevation; absolute adds the home storey's level.
    double GetElevation(bool absolute) override;
    // A copy of the contour with its edge data, owned by the caller; null without one.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The contour (when there is one) moves by the point's offset from the reference point; the
    // elevation becomes the point's z (absolute). Nothing changes while the contour cannot be read.
    void SetReferencePoint(const MorPoint& point) override;
    // With absolute, less the home storey's level; otherwise the value as it is.
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host records and memos ----
    // Reads the contour with its edge data when the mask names any of their bits; while memos do not
    // load on demand, the contour joins the mask when it is not loaded (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the contour with its edge data (BorderedPolygonMemo::CreateContourMemo).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The contour's memo ----
    // The contour is closed before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;
    // The contour's counts in the record: the kind's own count record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    bool HasEdgeTypes() const override;

    // ---- The roof's own ----
    // Whether the roof's own cut-fill pens apply rather than its material's (ownCutFillPens).
    virtual bool GetFlag1() const;
    // The record's roofFlag2, a flag of the host's.
    virtual bool GetFlag2() const;
    // The flag triples (ShapeAttributes.h).
    virtual bool IsFlagTripleSet(int32_t part) const;
    // The second byte of the part's flag triple, a flag of the host's (part 1: mainTriple, else otherTriple).
    virtual uint8_t GetTripleFlag2(int32_t part) const;
    // The third byte of the part's flag triple.
    virtual uint8_t GetTripleFlag3(int32_t part) const;
    virtual int32_t GetOption() const;
    // Writes what GetFlag1 reads.
    virtual void SetFlag1(bool value);
    // Writes the record's roofFlag2.
    virtual void SetFlag2(bool value);
    virtual void SetFlagTriple(uint8_t value, int32_t part);
    // Writes the second byte of the part's flag triple (part 1 the main, 6 the other, 0 both).
    virtual void SetTripleFlag2(uint8_t value, int32_t part);
    // Writes the third byte of the part's flag triple, by the same parts.
    virtual void SetTripleFlag3(uint8_t value, int32_t part);
    virtual void SetOption(int32_t value);
    // The single-plane roofs the roof is made of, and each by its index (null for none).
    virtual int32_t GetRoofCount() = 0;
    virtual Roof* GetRoof(int32_t index) = 0;
    // Appends the skylights the host lists in the roof, as links of the floor plan; a list the host
    // gives none for stays as it was.
    virtual void GetSkylights(ElementVuveList& list);
    virtual double GetThickness();
    // Stores the value as it is.
    virtual void SetThickness(double value);
    // GetQuantity14: the underside.
    virtual double GetShelterQuantity1();
    // GetQuantity15: the top face.
    virtual double GetShelterQuantity2();
    // GetQuantity16: the edges.
    virtual double GetShelterQuantity3();
    // The roof quantities' value12, a value of the host's.
    virtual double GetShelterQuantity4();
    // The roof quantities' value11.
    virtual double GetShelterQuantity5();
    // The roof quantities' value13.
    virtual double GetShelterQuantity6();
    // The roof quantities' value16.
    virtual double GetShelterQuantity7();
    // The roof quantities' value17.
    virtual double GetShelterQuantity8();
    // The roof quantities' value18.
    virtual double GetShelterQuantity9();
    // The roof quantities' value19.
    virtual double GetShelterQuantity10();
    // The roof quantities' value20.
    virtual double GetShelterQuantity11();
    // The roof quantities' value21.
    virtual double GetShelterQuantity12();
    // The roof quantities' value22.
    virtual double GetShelterQuantity13();
    // The roof quantities' value23.
    virtual double GetShelterQuantity14();
    // The roof quantities' value24.
    virtual double GetShelterQuantity15();
    // The slope in radians.
    virtual double GetSlopeAngle() = 0;

    int32_t GetRoofClass() const { return Record().roofClass; }

protected:
    // A roof of the record (copied) and the link.
    Shelter(const API_Element& record, const ElementVuve& link);
    // A new roof of the link, not stored yet: the header from the link, the record otherwise cleared.
    explicit Shelter(const ElementVuve& link);

    // The record's count record of the contour: a single plane's or a polygonal roof's.
    virtual API_Polygon& GetContourCounts() = 0;
    // The link of a roof of the class: type 9 with the class as its variation.
    static ElementVuve RoofVuve(const ElementVuve& link, int32_t roofClass);
    // The record is a roof's of the class.
    static bool IsRoofOfClass(const API_Element& record, int32_t roofClass);
    // The roof tool's defaults of the class, with a memo and the class written.
    void TakeRoofDefaults(int32_t roofClass);

private:
    FlagTriples Triples() const;
};

}  // namespace morvaine
