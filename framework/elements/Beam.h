// The host's beam (type 3): a body of its height along its reference line from a begin point to an end
// point, at its elevation above its home storey. It keeps a copy of its host record and answers the
// element operations from it; its gables are its memo part. It has no section outline in plan.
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

class Beam : public ElementKind<Beam, KindRecord<Element, API_BeamType, &API_Element::beam>>,
             public GableMemo,
             public IFCMemo,
             public ConstructionProfile {
public:
    static constexpr uint8_t kType = 3;

    // The beam of a record the host gave, no memo part read yet.
    using ElementKind::ElementKind;
    // A new beam, not stored yet, with the host's defaults of the beam tool (ApplyDefaults).
    Beam();
    Beam& operator=(const Beam&) = delete;
    ~Beam() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none); GetQuantity19 is GetQuantity18 ----
    // The area of the faces on the reference line's right side (the beam quantities' rightSurface).
    double GetQuantity14() override;
    // The area of the faces on its left side.
    double GetQuantity15() override;
    // The area of the faces at the ends.
    double GetQuantity16() override;
    // The beam's volume.
    double GetQuantity18() override;
    // The area of the holes through the beam (holesSurface).
    double GetQuantity23() override;
    // The area of the cut across the beam.
    double GetQuantity24() override;
    // A beam has no section outline: no holes, and 0 for their perimeters.
    int32_t GetHoleCount() override;
    // 0: there are no holes to measure.
    double GetQuantity25() override;

    // ---- Attributes by part ----
    // Parts 0 and 1: the contour's pen; 2: the second; 4: the fourth; 10: the third; 11 and 12: the cut
    // fill's pen and background pen, the beam's own when its flag is set, else its material's. Pen 0 for
    // others (3 and 5 to 9 too).
    Pen GetPen(int32_t part) override;
    // Part 0: the third, the contour's, both own cut-fill and the second pens (not the fourth); each part
    // of GetPen its own; 6 and 8 the own cut-fill pen and its background pen. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 1: the contour's line type; 2: the second; 0 for any other part, which stores nothing.
    LineStyle GetLineStyle(int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1, 2, 3, 5 and 7: the part's surface when it overrides the material's; otherwise (any
    // other part too) the material's surface.
    Finish GetFinish(int32_t part) override;
    // Parts 0 and 1: all five surfaces; 2, 3, 5 and 7: the part's own; 6: the surface of parts 0 and 1.
    // Others: nothing.
    void SetFinish(const Finish& finish, int32_t part) override;
    // Parts up to 1 and part 3: a new Fill of the material's fill; null for fill 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // A beam's fill is its material's: nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    ComplexProfile GetComplexProfile() override;
    void SetComplexProfile(const ComplexProfile& profile) override;

    // ---- Geometry ----
    // The begin point at the absolute elevation.
    MorPoint GetReferencePoint() override;
    // The elevation; absolute adds the level of the beam's storey (0 without one).
    double GetElevation(bool absolute) override;
    double GetHeight() override;
    // The plan distance from the begin point to the end point.
    double GetLength() override;
    // None: a beam has no polygon.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The begin point moves to the point's plan position, the elevation to its z (absolute).
    void SetReferencePoint(const MorPoint& point) override;
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host memos ----
    // Loads the gables the mask names (while memos do not load on demand, the gables when they are not
    // loaded) from the store, or from the drawing's memo of the beam into a new store left for the caller.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the gables, the gable bit in mask when it holds any; null when they cannot be
    // written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    int16_t GetProfileField() const override;

    // ---- The beam's own ----
    // The record's beamValue1, a value of the host's.
    virtual double GetBeamValue1() const;
    // The end point at the absolute elevation.
    virtual MorPoint GetEndPoint();
    // The reference line from the begin point to the end point, straight.
    virtual PolyEdge GetReferenceEdge();
    // The length along the reference line's right side (the beam quantities' rightLength).
    virtual double GetBeamQuantity1();
    // The length along its left side.
    virtual double GetBeamQuantity2();
    // GetQuantity15: the faces on the left side.
    virtual double GetBeamQuantity3();
    // GetQuantity14: the faces on the right side.
    virtual double GetBeamQuantity4();
    // The area of the top (topSurface).
    virtual double GetBeamQuantity5();
    // The area of the bottom (bottomSurface).
    virtual double GetBeamQuantity6();
    // Writes the record's beamValue1.
    virtual void SetBeamValue1(double value);
    // The end point moves to the point's plan position, the elevation to its z (absolute).
    virtual void SetEndPoint(const MorPoint& point);
    virtual void SetHeight(double height);
    // The record becomes the host's defaults of the beam tool, with a memo.
    virtual void ApplyDefaults();
    API_BeamType& GetBeamRecord() { return Record(); }
    const API_BeamType& GetBeamRecordConst() const { return Record(); }
};

}  // namespace morvaine
