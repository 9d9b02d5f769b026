// The host's wall (type 1): a straight or curved wall along its reference line from a begin point to an
// end point, standing on its home storey. It keeps a copy of its host record and answers the element
// operations from it; its gables are its memo part, and its plan polygon and its connections to other
// walls come from the host's wall relation query, not from its memo. The windows and doors placed in it
// are listed by the host on demand and never kept.
//
// The code is split by concern: the record and its attributes (Wall.cpp), the host's quantities
// (WallQuantities.cpp), the relations and the polygon (WallRelations.cpp), and the geometry edits and the
// openings (WallEdits.cpp).
#pragma once

#include "framework/elements/ConstructionProfile.h"
#include "framework/element/GableMemo.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ComplexProfile.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class ElementVuveList;
class PolyEdge;
class PolyPoint;
class Storey;

class Wall : public ElementKind<Wall, KindRecord<Element, API_WallType, &API_Element::wall>>,
             public GableMemo,
             public PolygonMemo,
             public IFCMemo,
             public ConstructionProfile {
public:
    static constexpr uint8_t kType = 1;
    // The memo bits under which the host lists a wall's windows and its doors.
    static constexpr uint32_t kWindowsMemoMask = 0x10000;
    static constexpr uint32_t kDoorsMemoMask = 0x20000;
    // Where a connection lies on a wall.
    static constexpr uint32_t kAtBeginning = 2;
    static constexpr uint32_t kBetweenEnds = 4;
    static constexpr uint32_t kAtEnd = 8;

    // One connection of this wall to another wall: the other wall's link (in this wall's drawing), where
    // the connection lies on this wall and where on the other (kAtBeginning, kBetweenEnds, kAtEnd).
    class Relation {
    public:
        Relation(const ElementVuve& other, uint32_t ownPosition, uint32_t otherPosition);
        Relation(const Relation& other) = default;
        Relation& operator=(const Relation& other) = default;
        virtual ~Relation();

        const ElementVuve& GetVuve() const { return other_; }
        uint32_t GetOwnPosition() const { return ownPosition_; }
        uint32_t GetOtherPosition() const { return otherPosition_; }
        // The other wall as the floor plan reads it, owned by the caller; null when it is not a wall or
        // cannot be read.
        std::unique_ptr<Wall> GetWall() const;

    private:
        ElementVuve other_;
        uint32_t ownPosition_;
        uint32_t otherPosition_;
    };

    // The wall of a record the host gave, no memo part read yet.
    using ElementKind::ElementKind;
    // A new wall, not stored yet, with the host's defaults of the wall tool (ApplyDefaults).
    Wall();
    // The element part, clones of the gables and the IFC data, and the record; the polygon is read again
    // when asked for, and the relations too.
    Wall(const Wall& other);
    Wall& operator=(const Wall&) = delete;
    ~Wall() override;

    String GetRecordText() const override;
    // With the relevant-storeys flag clear, the wall is on its home storey only; with it set, on every
    // storey its height range reaches into by more than the tolerance.
    bool IsOnStorey(const Storey& storey, double tolerance) override;
    bool IsOnHomeStoreyOnly() const override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The area of the face on the reference line's side (the wall quantities' surface1).
    double GetQuantity14() override;
    // The area of the opposite face (surface2).
    double GetQuantity15() override;
    // The area of the edges' faces (surface3).
    double GetQuantity16() override;
    // The wall's volume.
    double GetQuantity18() override;
    // The average height.
    double GetQuantity19() override;
    // The minimum height.
    double GetQuantity20() override;
    // The maximum height.
    double GetQuantity21() override;
    // The wall's area in plan.
    double GetQuantity23() override;
    // The area of the cut across the wall.
    double GetQuantity24() override;
    // The holes of the wall's polygon; 0 without one.
    int32_t GetHoleCount() override;
    // The summed plan perimeters of the polygon's holes; 0 without a polygon.
    double GetQuantity25() override;

    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // ---- Attributes by part ----
    // Parts 0 and 1: the contour's pen; 5: the third pen; 10: the second pen; 11 and 12: the cut fill's
    // pen and background pen, the wall's own when flag 1 is set, else its material's. Pen 0 for others.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: the contour's line type; 0 for any other part.
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0, 1 and 4: the first surface, 2: the second, 3: the third, each when it overrides the
    // material's; otherwise (any other part too) the material's surface.
    Finish GetFinish(int32_t part) override;
    // Parts 0, 1 and 3: a new Composite of the composite's index (either sign) for structure type 1,
    // else a new Fill of the material's fill; null for index 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    ComplexProfile GetComplexProfile() override;
    Material GetMaterial() override;
    int32_t GetStructureType() override;
    // Part 0: the contour's, the second and both own cut-fill pens; 1: the contour's; 5: the third;
    // 6 or 11: the own cut-fill pen; 8 or 12: its background pen; 10: the second. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 3 take a composite, which makes the wall a composite wall; anything else is ignored.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0, 1 and 4: the first surface; 2: the second; 3: the third, with the finish's override flag.
    void SetFinish(const Finish& finish, int32_t part) override;
    void SetComplexProfile(const ComplexProfile& profile) override;
    void SetStructureType(int32_t type) override;

    // ---- Geometry ----
    // The begin point at the absolute elevation of the bottom.
    MorPoint GetReferencePoint() override;
    // The bottom's elevation; absolute adds the home storey's level (0 without a home storey).
    double GetElevation(bool absolute) override;
    double GetHeight() override;
    // The plan length of the reference line, straight or curved.
    double GetLength() override;
    // A copy of the wall's plan polygon, owned by the caller; null when the host gives none.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The begin point moves to the point's plan position, the bottom to its z (absolute).
    void SetReferencePoint(const MorPoint& point) override;
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host memos ----
    // Loads the gables the mask names (while memos do not load on demand, the gables when they are not
    // loaded) from the store, or from the drawing's memo of the wall into a new store left for the
    // caller. The polygon bit loads the polygon from the wall relation query instead.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the gables, the gable bit in mask when it holds any; null when they cannot be
    // written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The polygon as a polygon memo part ----
    // The counts the host gave with the polygon last read.
    const API_Polygon& GetReadCounts(MemoStore& store) override;

    int16_t GetProfileField() const override;

    // ---- The wall's own ----
    // Whether the wall's own cut-fill pens apply rather than its material's (the record's ownCutFillPens).
    virtual bool GetFlag1() const;
    // The record's wallFlag, a flag of the host's.
    virtual bool GetFlag2() const;
    // Writes what GetFlag1 reads.
    virtual void SetFlag1(bool flag);
    // Writes the record's wallFlag.
    virtual void SetFlag2(bool flag);
    // The storey offset the record's code stands for; 0 for a code below 1.
    virtual int32_t GetStoreyOffsetCode() const;
    virtual double GetThickness() const;
    // Wall type 1: the end thickness; otherwise the thickness.
    virtual double GetEndThickness() const;
    // The end point at the absolute elevation of the bottom, carrying the arc angle.
    virtual PolyPoint GetEndVertex();
    // The radius of a curved wall's reference line; 0 for a straight wall.
    virtual double GetArcRadius();
    virtual double GetBodyOffset() const;
    virtual double GetBaseOffset() const;
    // The record's wallValue2, a value of the host's.
    virtual double GetWallValue2() const;
    virtual double GetArcAngle() const;
    // The middle line of the body: the reference line moved sideways by half the thickness less the body
    // offset, to its left when the wall is flipped and to its right otherwise.
    virtual PolyEdge GetReferenceEdge();
    virtual uint32_t GetWallType() const;
    // The record's wallValue1, a value of the host's.
    virtual uint32_t GetWallValue1() const;
    // The record's wallValue3.
    virtual uint32_t GetWallValue3() const;
    // The record's wallValue4.
    virtual uint32_t GetWallValue4() const;
    // Appends a link, in the wall's drawing, of each window (door) the host lists for the wall. Nothing
    // without an open project or a drawing.
    virtual void GetWindows(ElementVuveList& list);
    virtual uint32_t CountWindows();
    virtual void GetDoors(ElementVuveList& list);
    virtual uint32_t CountDoors();
    // The plan angle from the begin point to the end point.
    virtual double GetDirectionAngle();
    // GetQuantity14: the face on the reference line's side.
    virtual double GetWallQuantity1();
    // GetQuantity15: the opposite face.
    virtual double GetWallQuantity2();
    // GetQuantity16: the edges' faces.
    virtual double GetWallQuantity3();
    // The area of the faces in the windows' and doors' reveals (the wall quantities' surface4).
    virtual double GetWallQuantity4();
    // The area of the top (surface5).
    virtual double GetWallQuantity5();
    // The wall quantities' value1, a value of the host's.
    virtual double GetWallQuantity6();
    // The wall quantities' value2, a value of the host's.
    virtual double GetWallQuantity7();
    // The length along the body's middle.
    virtual double GetWallQuantity8();
    // The length along the side opposite the reference line (length2).
    virtual double GetWallQuantity9();
    // The area of the windows and doors in the wall.
    virtual double GetWallQuantity10();
    // The length along the reference line's side (length1).
    virtual double GetWallQuantity11();
    // The number of windows and doors in the wall.
    virtual int32_t GetWallQuantity12();
    // Writes the record's wallValue1.
    virtual void SetWallValue1(uint32_t value);
    virtual void SetThickness(double thickness);
    virtual void SetEndThickness(double thickness);
    // The end point moves to the point's plan position, the bottom to its z (absolute).
    virtual void SetEndPoint(const MorPoint& point);
    // The reference line is extended (or trimmed) at its end, or its start, to where the point projects
    // onto its line or circle.
    virtual void ExtendEndTo(const MorPoint& point);
    virtual void ExtendStartTo(const MorPoint& point);
    virtual void SetArcAngle(double angle);
    virtual void SetHeight(double height);
    // Turns the wall about its begin point to the plan angle, keeping its length.
    virtual void SetDirectionAngle(double angle);
    // Moves every window and door of the wall along it by the distance and stores each. Goes through all
    // of them; false when any could not be read, moved or stored, or the host would not list them.
    virtual bool MoveOpenings(double distance);
    // Writes the record's wallValue2.
    virtual void SetWallValue2(double value);
    // Stores the code of the storey offset.
    virtual void SetStoreyOffsetCode(int32_t offset);
    // The record becomes the host's defaults of the wall tool, with a memo; the relations are dropped.
    virtual void ApplyDefaults();
    API_WallType& GetWallRecord() { return Record(); }
    const API_WallType& GetWallRecordConst() const { return Record(); }

    // ---- Connections to other walls ----
    // The number of connections, asking the host when they are not known; 0 when it gives none, in
    // which case it is asked again next time.
    uint32_t GetRelationCount();
    // The connection at the index, which stays the wall's; null when the host gives none. Throws
    // std::out_of_range for an index at or past the count.
    const Relation* GetRelation(uint32_t index);
    // The storey the top is bound to; null when none is.
    Storey* GetTopStorey() const;
    // Binds the top to the storey when it lies above the home storey; otherwise unbinds it.
    void SetTopStorey(const Storey& storey);
    bool IsFlipped() const;

private:
    // Reads the polygon from the host's wall relation query; false when the host gives none.
    bool LoadPolygon();
    // Reads the connections from the host's wall relation query unless they are known; leaves none when
    // the host gives none.
    void BuildRelations();
    // Appends the links of the Guids the host lists under the memo bit; false, appending nothing, when
    // the host refuses the read (a wall no drawing holds has none, and that is no failure).
    bool GetOpenings(uint32_t memoMask, ElementVuveList& list);

    API_Polygon polygonCounts_{};  // of the polygon last read
    std::unique_ptr<std::vector<Relation>> relations_;  // null until asked for
};

}  // namespace morvaine
