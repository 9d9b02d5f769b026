// The host's free-form element (type 45): a body of any faces, with surfaces per face group. It keeps a
// copy of its host record and answers the element's operations from it; its bodies and its surfaces by
// index are a BodyMemo, which the host's memo never fills and never receives, and its IFC data an
// IFCMemo. The host keeps the element's own body in its memo: a store names none of its memo parts, so
// the host keeps them.
#pragma once

#include "framework/elements/BodyMemo.h"
#include "framework/elements/PartFinishElement.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class FreeForm : public ElementKind<FreeForm, KindRecord<PartFinishElement, API_MorphType, &API_Element::morph>>,
                 public BodyMemo,
                 public IFCMemo {
public:
    static constexpr uint8_t kType = 45;

    // The free-form element of a record the host gave.
    using ElementKind::ElementKind;
    // A new free-form element, not stored yet, with the host's defaults of its tool (ApplyDefaults).
    FreeForm();
    FreeForm& operator=(const FreeForm&) = delete;
    ~FreeForm() override;

    String GetRecordText() const override;
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // GetQuantity17: the area of the element's faces.
    double GetQuantity16() override;
    // The area of the element's faces (the free-form quantities' surface).
    double GetQuantity17() override;
    // The element's volume.
    double GetQuantity18() override;

    // ---- Attributes by part: 0 and 1 the contour, 3 the second line type and the fill, 6, 8 and 10
    // pens, 11 and 12 the cut fill's pens ----
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0: the contour's, the pens of parts 10, 6 and 8 and both cut-fill pens; parts 1, 6, 8, 10, 11
    // and 12 their own.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // The fill is the material's: nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    // Part 0 both line types; 1 the contour's; 3 the second.
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;

    // ---- Geometry ----
    // The minimum corner of the element's box; the origin without one.
    MorPoint GetReferencePoint() override;
    // The stored elevation; absolute adds the home storey's level.
    double GetElevation(bool absolute) override;
    // With absolute, less the home storey's level.
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host memos ----
    // The memo's bodies are never the host's: reading drops them (BodyMemo::ReadFrom).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // An empty host memo with mask 0, which leaves the host's parts of the element as they are; null
    // when the memo holds bodies, which the host's memo cannot carry.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The free-form element's own ----
    virtual bool IsFlagTripleSet(int32_t part) const;
    // The second byte of the part's flag triple, a flag of the host's (part 1: mainTriple, else otherTriple).
    virtual uint8_t GetTripleFlag2(int32_t part) const;
    // The third byte of the part's flag triple.
    virtual uint8_t GetTripleFlag3(int32_t part) const;
    virtual void SetFlagTriple(uint8_t value, int32_t part);
    // Writes the second byte of the part's flag triple (part 1 the main, 6 the other, 0 both).
    virtual void SetTripleFlag2(uint8_t value, int32_t part);
    // Writes the third byte of the part's flag triple, by the same parts.
    virtual void SetTripleFlag3(uint8_t value, int32_t part);
    // The record becomes the host's defaults of the tool, with a memo.
    virtual void ApplyDefaults();

protected:
    // Parts 0 and 1: the record's surface when it overrides the material's; otherwise the material's.
    Finish GetPartFinish(int32_t part) override;
    void SetPartFinish(const Finish& finish, int32_t part) override;

private:
    FlagTriples Triples() const;
};

}  // namespace morvaine
