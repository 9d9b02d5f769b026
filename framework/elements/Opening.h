// What windows, doors and skylights share: each is placed from a library part in another element (a
// wall, a roof), and the part of its host record that follows the header, the opening part, holds the
// same fields for all three: pens, line type, surface, fill, flags, width and height, a text, the
// library part's index and a linked element. A concrete kind keeps the record and hands its opening part
// out; the opening reads and writes it there.
#pragma once

#include "framework/element/ComponentElem.h"
#include "framework/element/IFCMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Opening : public ComponentElem, public IFCMemo {
public:
    // The element of the link placed from the part; neither memo part loaded, no IFC data read.
    Opening(const ElementVuve& link, const ComponentVuve& part);
    // The component part and a copy of the IFC data.
    Opening(const Opening& other);
    Opening& operator=(const Opening&) = delete;
    ~Opening() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;
    // Parts 0 and 1: the contour's pen; 10: the second pen; 11: the cut fill's pen; 12: its background
    // pen. Pen 0 for any other part.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: the line type, the surface; index 0 for any other part.
    LineStyle GetLineStyle(int32_t part) override;
    Finish GetFinish(int32_t part) override;
    // Parts 0, 1 and 3: a new Fill of the cut's fill; null for fill 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0: the contour's, the second and both cut-fill pens; 1: the contour's; 6 or 11: the cut
    // fill's; 8 or 12: its background's; 10: the second. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 3 take a fill of index 1 or more; anything else changes nothing.
    void SetFill(const Pattern& fill, int32_t part) override;
    // Parts 0 and 1.
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;
    // The opening's height.
    double GetHeight() override;
    // An opening is placed by its owner: these change nothing.
    void SetReferencePoint(const MorPoint& point) override;
    void SetElevation(double elevation, bool absolute) override;
    bool GetComponentFlag() const override;
    void SetComponentFlag(bool flag) override;
    // The record names the part's index from now on; then the component's change of part.
    void SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters) override;

    // ---- The opening's own ----
    // The linked element, in the opening's drawing.
    virtual ElementVuve GetOpeningVuve() const;
    // The opening part's option1, a flag of the host's.
    virtual bool GetOpeningOption1() const;
    // The opening part's option2, a flag of the host's.
    virtual bool GetOpeningOption2() const;
    virtual void SetOpeningVuve(const ElementVuve& link);
    // Writes the opening part's option1.
    virtual void SetOpeningOption1(bool option);
    // Writes the opening part's option2.
    virtual void SetOpeningOption2(bool option);
    // The opening part's option5, a flag of the host's.
    virtual bool GetOpeningOption5() const;
    // Writes the opening part's option5.
    virtual void SetOpeningOption5(bool option);
    virtual double GetOpeningWidth() const;
    virtual double GetOpeningHeight() const;
    // The opening part's option4, a flag of the host's.
    virtual bool GetOpeningOption4() const;
    // The opening part's option3, a flag of the host's.
    virtual bool GetOpeningOption3() const;
    // GetQuantity14: a window's or door's face on the reference-line side, a skylight's opening.
    virtual double GetOpeningQuantity1();
    // The width of the opening in its owner: 0 here; a window's and a door's are the host's.
    virtual double GetOpeningQuantity2();
    // The height of the opening in its owner: 0 here; a window's and a door's are the host's.
    virtual double GetOpeningQuantity3();
    virtual void SetOpeningWidth(double width);
    virtual void SetOpeningHeight(double height);
    // Writes the opening part's option4.
    virtual void SetOpeningOption4(bool option);
    // Writes the opening part's option3.
    virtual void SetOpeningOption3(bool option);
    // The opening part of the kind's record, to read and to change.
    virtual const API_OpeningPart& GetOpeningPart() const = 0;
    virtual API_OpeningPart& EditOpeningPart() = 0;
};

}  // namespace morvaine
