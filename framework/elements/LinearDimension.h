// The host's linear dimension (type 11): a chain of measured points along one direction. It keeps a copy
// of its host record and its chain as its memo part, and keeps the points in order along the dimension
// line: each change of the chain, the direction or the reference point orders them again, projects each
// onto the line as its position, and makes the first one's position the reference point.
#pragma once

#include "framework/elements/Dimension.h"
#include "framework/elements/DimensionMemo.h"
#include "framework/elements/DimensionPoint.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Font.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Vector3;

class LinearDimension : public ElementKind<LinearDimension,
                                           KindRecord<Dimension, API_DimensionType, &API_Element::dimension>>,
                        public DimensionMemo {
public:
    static constexpr uint8_t kType = 11;
    // The parts whose pens are the witness lines', the markers', the text's and the arrows'.
    static constexpr int32_t kWitnessPart = 2;
    static constexpr int32_t kMarkerPart = 8;
    static constexpr int32_t kTextPart = 16;
    static constexpr int32_t kArrowPart = 17;
    // The orientations: free, along x, along y.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kHorizontal = 1;
    static constexpr int32_t kVertical = 2;
    // How far a point must lie from the dimension line, and how large its angle must be, to be projected
    // and turned.
    static constexpr double kLineTolerance = 1e-5;

    // The dimension of the record with an empty chain, not loaded.
    using ElementKind::ElementKind;
    // A new dimension, not stored yet, with the host's defaults of the dimension tool (ApplyDefaults).
    LinearDimension();
    // The element part, copies of the points and the record.
    LinearDimension(const LinearDimension& other);
    LinearDimension& operator=(const LinearDimension& other);
    ~LinearDimension() override;

    // Parts 0 and 1: the dimension line's pen; 2, 8, 16 and 17: the witness lines', the markers', the
    // text's and the arrows'; pen 0 for any other part. Setting part 0 sets the line's, the text's and
    // the arrows' pens.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: a new style of the text settings; null for any other part.
    std::unique_ptr<TextStyle> GetTextStyle(int32_t part) override;
    // Parts 0 and 1: a new arrow style of the arrow record and the three values beside it; null for any
    // other part.
    std::unique_ptr<ArrowStyle> GetArrowStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetTextStyle(const TextStyle& style, int32_t part) override;
    // Parts 0 and 1: the style's shape, pen, size and three values.
    void SetArrowStyle(const ArrowStyle& arrow, int32_t part) override;
    // The reference point, at z 0.
    MorPoint GetReferencePoint() override;
    // The points are ordered along the line through the point (OrderPoints); nothing changes while the
    // chain cannot be read.
    void SetReferencePoint(const MorPoint& point) override;

    // Reads the chain from the host's memo of the element when the mask names it (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the chain; in mask every part when it holds points or the host held some (so
    // that an emptied chain leaves the host none), else none. Null when the chain cannot be read.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The chain: each change orders the points again, and a chain left empty counts 0 points;
    // releasing them sets the count to 0. A chain that cannot be read changes nothing (false) ----
    bool SetPoint(std::unique_ptr<DimensionPoint> point, uint32_t index) override;
    bool InsertPoint(std::unique_ptr<DimensionPoint> point, uint32_t index) override;
    bool ReleasePoints() override;
    bool RemovePoint(uint32_t index) override;
    bool DeleteAll() override;

    // ---- The record's fields ----
    virtual Font GetFont() const;
    virtual Pen GetTextPen() const;
    virtual int32_t GetOrientation() const;
    // The record's mode1: where the texts stand, a code of the host's.
    virtual int32_t GetMode1() const;
    virtual double GetTextSize() const;
    // The record's mode2: how the texts turn, a code of the host's.
    virtual int32_t GetMode2() const;
    // The record's option1, a flag of the host's.
    virtual bool GetOption1() const;
    // The record's option2, a flag of the host's.
    virtual bool GetOption2() const;
    // The record's option3, a flag of the host's.
    virtual bool GetOption3() const;
    // The record's option4, a flag of the host's.
    virtual bool GetOption4() const;
    // The record's option5, a flag of the host's.
    virtual bool GetOption5() const;
    // The record's option6, a flag of the host's.
    virtual bool GetOption6() const;
    // The record's option7, a flag of the host's.
    virtual bool GetOption7() const;
    virtual int32_t GetWitnessForm() const;
    virtual double GetWitnessValue() const;
    virtual int32_t GetArrowType() const;
    virtual Pen GetArrowPen() const;
    virtual double GetArrowSize() const;
    virtual void SetFont(AttributeIndex font);
    virtual void SetTextPen(AttributeIndex pen);
    virtual void SetOrientation(int32_t orientation);
    // Writes the record's mode1.
    virtual void SetMode1(int32_t mode);
    virtual void SetTextSize(double size);
    // Writes the record's mode2.
    virtual void SetMode2(int32_t mode);
    // Writes the record's option1.
    virtual void SetOption1(bool option);
    // Writes the record's option2.
    virtual void SetOption2(bool option);
    // Writes the record's option3.
    virtual void SetOption3(bool option);
    // Writes the record's option4.
    virtual void SetOption4(bool option);
    // Writes the record's option5.
    virtual void SetOption5(bool option);
    // Writes the record's option6.
    virtual void SetOption6(bool option);
    // Writes the record's option7.
    virtual void SetOption7(bool option);
    virtual void SetWitnessForm(int32_t form);
    virtual void SetWitnessValue(const double& value);
    virtual void SetArrowType(int32_t type);
    virtual void SetArrowPen(AttributeIndex pen);
    virtual void SetArrowSize(double size);

    // ---- Direction and points ----
    // The direction becomes the vector's, and the points are ordered again. With snap, a vector within
    // the tolerance (an angle in radians) of the y axis becomes (0, +-1) and orientation 2, one within it
    // of the x axis (+-1, 0) and orientation 1; any other vector is taken as it is, orientation 0. A
    // vector within the tolerance of zero, or a chain that cannot be read, changes nothing.
    virtual void SetDirection(const Vector3& direction, bool snap, double tolerance);
    // Appends the point, then orders the points again. With applyDefaults, the point takes the
    // dimension's witness form and value first. A point that is not valid, or any point while the chain
    // cannot be read, is refused: the answer gives it back (null when it was taken, or for null).
    virtual std::unique_ptr<DimensionPoint> AddPoint(std::unique_ptr<DimensionPoint> point, bool applyDefaults);
    // The record becomes the host's defaults of the dimension tool, with a memo.
    virtual void ApplyDefaults();
    // Orders the points along the dimension line through the point in the direction: each point's
    // location projected onto the line becomes its position, the points are sorted by where their
    // positions lie along the direction (points at the same place keep their order), the count is made
    // the chain's, and the reference point becomes the first point's position, which is the answer (at
    // z 0). Without points the count is 0 and the answer the point given (at z 0), so that a chain
    // emptied keeps its reference point where it was. A chain not loaded yet is loaded first; a loaded
    // one is ordered as it is and never read from the host again; one the host refuses changes nothing
    // (the answer is the reference point).
    virtual MorPoint OrderPoints(const MorPoint& through);

private:
    // The reference point after the points were ordered through the current one.
    void Reorder();
    // Orders the chain again when it is loaded, whether or not the change was made; answers changed.
    bool Reordered(bool changed);
};

}  // namespace morvaine
