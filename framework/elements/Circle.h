// The host's arc (type 21) and circle (type 22), which share one record: an arc of a circle (or of an
// ellipse, by its axis ratio) about a centre from a start angle to an end angle, counter-clockwise unless
// it is reversed. Both are wrapped by this one kind, which reports type 21. It keeps a copy of its host
// record and has no memo parts.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Circle : public ElementKind<Circle, KindRecord<Element, API_ArcType, &API_Element::arc>> {
public:
    static constexpr uint8_t kType = 21;
    static constexpr uint8_t kCircleType = 22;
    // The part whose pen is the arrows'.
    static constexpr int32_t kArrowPart = 17;
    // How far apart the start and end angles may be for the arc to be a whole circle.
    static constexpr double kWholeCircleTolerance = 1e-5;

    // The creator takes arcs and circles alike.
    static bool TakesRecord(const API_Element& record);

    // The arc or circle of a record the host gave.
    using ElementKind::ElementKind;
    // The element of the link with a cleared record.
    explicit Circle(const ElementVuve& link);
    // A new arc, not stored yet, with the host's defaults of the arc tool (ApplyDefaults).
    Circle();
    // A new arc with the defaults, then the arc's centre, radius and angles (SetArc).
    explicit Circle(const MorArc& arc);
    ~Circle() override;

    // Type 21, for arcs and circles alike.
    element_id GetElementID() const override;
    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // Parts 0 and 1: the arc's pen and line type; part 17: the arrows' pen. Pen and line type 0 for any
    // other part, whose setters change nothing.
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // The centre, at z 0.
    MorPoint GetReferencePoint() override;
    // The whole circle's circumference and area, whatever the angles.
    double GetPerimeter() override;
    double GetArea() override;
    // A new polygon of the arc: its start point and its end vertex, carrying the sweep, open. A whole
    // circle's outline is closed and runs the full turn in two halves: its start point and the opposite
    // point, each carrying half the sweep (the first for the closing edge).
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The centre moves to the point's plan position.
    void SetReferencePoint(const MorPoint& point) override;

    // None: an arc has no memo parts (mask 0).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The record's lineFlag, a flag of the host's.
    virtual bool GetFlag1() const;
    // Writes the record's lineFlag.
    virtual void SetFlag1(bool flag);
    // The arc about the centre at z 0 with the radius and the normal (0, 0, 1), from the start angle by
    // the sweep: the turn from the start to the end angle counter-clockwise (in [0, 2 pi)), or clockwise
    // when reversed (in (-2 pi, 0]). A whole circle sweeps 2 pi, or -2 pi reversed. The axis ratio and
    // the main axis do not take part.
    virtual MorArc GetArc();
    // GetReferencePoint.
    virtual MorPoint GetCentre();
    virtual double GetRadius() const;
    virtual double GetStartAngle() const;
    virtual double GetEndAngle() const;
    virtual double GetAxisRatio() const;
    virtual bool IsReversed() const;
    // The start and end angles name the same direction, within kWholeCircleTolerance.
    virtual bool IsWholeCircle() const;
    // The arc's centre, radius and angles, circular (axis ratio 1.0) and counter-clockwise: the
    // reversed flag is cleared, and an arc that turns clockwise is taken from its end angle to its start
    // angle, so that it keeps its points.
    virtual void SetArc(const MorArc& arc);
    virtual void SetRadius(double radius);
    virtual void SetStartAngle(double angle);
    virtual void SetEndAngle(double angle);
    virtual void SetAxisRatio(double ratio);
    virtual void SetReversed(bool reversed);
    // The record becomes the host's defaults of the arc tool, without a memo: a circle of radius 1.0
    // about the origin, main axis along x.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
