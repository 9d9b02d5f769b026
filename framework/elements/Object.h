// The host's objects (type 6) and lamps (type 7): elements placed from a library part of the object type
// (4) or the lamp type (5). An object keeps a copy of its host record and answers from it and from its
// part's parameters: its pens, fill, line type and surface by part, its placement, elevation, angle and
// sizes, the storeys it shows on and the elements it names. Its sizes A and B are lengths when its
// fixed-size flag is set and factors of the part's default sizes otherwise. A lamp is an object of a lamp
// part; its record has the object's layout.
#pragma once

#include "framework/element/ComponentElem.h"
#include "framework/element/IFCMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/StoreyVisibility.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Library;

class Object : public ElementKind<Object, KindRecord<ComponentElem, API_ObjectType, &API_Element::object>>,
               public IFCMemo {
public:
    static constexpr uint8_t kType = 6;
    // The library part type of objects.
    static constexpr int32_t kPartType = 4;
    // The parts of an object beside the whole (0) and its contour (1): the second pen, the cut fill's
    // pen and its background pen. Setting the cut fill's pens takes 6 and 8 as well.
    static constexpr int32_t kFillPart = 3;
    static constexpr int32_t kSecondPenPart = 10;
    static constexpr int32_t kCutFillPenPart = 11;
    static constexpr int32_t kCutFillBackgroundPenPart = 12;

    // The object of a record the host gave, its part named by the record's part index in the link's
    // library.
    Object(const API_Element& record, const ElementVuve& link);
    // The object of a record, placed from the part given.
    Object(const API_Element& record, const ElementVuve& link, const ComponentVuve& part);
    // New objects, not stored yet, with the host's defaults for the part (ApplyDefaults): of the part in
    // the variation; of the part of that name in the library (the project's when null); of the link.
    explicit Object(const ComponentVuve& part, uint32_t variation = 0);
    Object(const String& partName, Library* library, uint32_t variation = 0);
    // A part name read from a host field, in the host's UTF-16 text; one in the system code page.
    Object(const GS::UniString& partName, Library* library, uint32_t variation = 0);
    Object(const char* partName, Library* library, uint32_t variation = 0);
    Object(const ElementVuve& link, const ComponentVuve& part);
    // A new object of the object tool's defaults in the variation, with its default memo (gables and
    // parameters) when withMemo is set; a record of zeros when the host gives no defaults. Its part is
    // the record's part index; its sizes and parameters follow the part unless the memo gave them.
    Object(bool withMemo, uint32_t variation);
    ~Object() override;

    // The link of GetOwnerVuve.
    ElementVuve GetOwner() const override;
    // From the record's two visibility records.
    StoreyVisibility GetStoreyVisibility() const override;
    // The record's text field, at most 16 bytes.
    String GetRecordText() const override;
    // The host's quantities of the object; 0 when the host gives none.
    // The area of the object's faces (the object quantities' surface).
    double GetQuantity16() override;
    // GetQuantity16: the object's faces.
    double GetQuantity17() override;
    // The object's volume.
    double GetQuantity18() override;
    void SetStoreyVisibility(const StoreyVisibility& visibility) override;
    // Whole characters of the text, with the terminator within the 16 bytes of the field.
    void SetRecordText(const String& text) override;

    // ---- Parts: 0 and 1 the contour, 3 the fill, 10 the second pen, 11 and 12 the cut fill's pens ----
    // Parts 0 and 1 the contour's pen, 10, 11 and 12 their pens; pen 0 for any other part.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1; line type 0 for any other.
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0 and 1: the surface; surface 0 for any other.
    Finish GetFinish(int32_t part) override;
    // Parts 0, 1 and 3: a new Fill of the record's fill; null for fill 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0 sets the four pens, 1 the contour's, 6 or 11 the cut fill's, 8 or 12 its background's, 10
    // the second pen; any other part changes nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 3 take a fill of index 1 or more; any other fill or part changes nothing.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;

    // ---- Placement ----
    // The placement point at the absolute elevation.
    MorPoint GetReferencePoint() override;
    // The elevation above the storey the second visibility record's offset reaches from the home storey;
    // with absolute, plus that storey's level (when there is such a storey).
    double GetElevation(bool absolute) override;
    // The rectangle of A by B centred on the centre of the element's bounds, owned by the caller; null
    // without bounds.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The placement point becomes the point's plan coordinates, the absolute elevation its z.
    void SetReferencePoint(const MorPoint& point) override;
    // With absolute, less the level of the storey GetElevation measures from.
    void SetElevation(double elevation, bool absolute) override;
    // The host's object settings dialog, played by the user, on a copy of the record and the memo's
    // parameters. Accepted, the record becomes the one edited, the parameters those the dialog gave
    // (when it gave any) and the part the record's part index. True when the user accepted.
    bool OpenSettingsDialog() override;

    // ---- The library part and its sizes ----
    bool GetComponentFlag() const override;
    void SetComponentFlag(bool flag) override;
    // The part becomes the link's (type 0 taken as an object part) when the library gives an object source
    // of it: the record's part index and fixed-size flag follow the part, the parameters follow as the
    // component element's do with the two flags, and with resetSizes A and B become the part's defaults.
    // Without it A and B keep the lengths they had, stored under the new part's flag (as a factor of its
    // default when it is not of fixed size; a size that was a factor of a default of nought, or whose new
    // default is nought, keeps the record's value). A part of any type but the object's and the lamp's,
    // or one whose source is not an object source, changes nothing.
    void SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters) override;
    // The sizes: the record's A and B, times the part's default size unless the object is of fixed size.
    double GetA() const override;
    double GetB() const override;
    // The record keeps the value, divided by the part's default size unless the object is of fixed size
    // (a default size of 0 leaves the record's factor as it was); the "A" or "B" parameter takes it too.
    void SetA(double value) override;
    void SetB(double value) override;

    // ---- The object's own ----
    // The owner and the second linked element as links in the object's drawing.
    virtual ElementVuve GetOwnerVuve() const;
    virtual ElementVuve GetSecondVuve() const;
    // The record's option4, a flag of the host's.
    virtual bool GetOption4() const;
    // The record's option1, a flag of the host's.
    virtual bool GetOption1() const;
    // The record's option2, a flag of the host's.
    virtual bool GetOption2() const;
    // The record's option3, a flag of the host's.
    virtual bool GetOption3() const;
    // Shown on its home storey and on every storey above and below.
    virtual bool IsOnAllStoreys() const;
    virtual bool IsShownAbove() const;
    virtual bool IsShownBelow() const;
    virtual void SetOwnerVuve(const ElementVuve& owner);
    virtual void SetSecondVuve(const ElementVuve& second);
    // Writes the record's option4.
    virtual void SetOption4(bool on);
    // Writes the record's option1.
    virtual void SetOption1(bool on);
    // Writes the record's option2.
    virtual void SetOption2(bool on);
    // Writes the record's option3.
    virtual void SetOption3(bool on);
    // Parts 0 and 1 only: the three visibility flags, the all-above and the all-below flag.
    virtual void SetShownOnAllStoreys(bool shown, int32_t part);
    virtual void SetShownAbove(bool shown, int32_t part);
    virtual void SetShownBelow(bool shown, int32_t part);
    // The rotation, the turn of the mirror included: a mirrored object turns by half a turn more.
    virtual double GetAngle() const;
    virtual MorPoint GetSecondPoint() const;
    virtual uint16_t GetObjectValue() const;
    virtual bool IsFixedSize() const;
    virtual bool IsMirrored() const;
    virtual uint32_t GetLibraryPartIndex() const;
    // The angle taken into one turn; a mirrored object keeps it less the half turn GetAngle adds.
    virtual void SetAngle(double angle);
    virtual void SetSecondPoint(const MorPoint& point);
    virtual void SetObjectValue(uint16_t value);
    virtual void SetFixedSize(bool fixed);
    virtual void SetMirrored(bool mirrored);
    // The second point and the object value become 0.
    virtual void ClearValues();
    // The record becomes the host's defaults of the object's type and variation, with a memo, placed
    // from the part: its part index, no second point, the part's fixed-size flag (set for a part that is
    // not valid) and the part's default sizes.
    virtual void ApplyDefaults();

protected:
    // A new object of the link and the part with a cleared record, its header from the link; the
    // defaults are applied only when asked for (a lamp applies its own).
    Object(const ElementVuve& link, const ComponentVuve& part, bool applyDefaults);

    // The record becomes the host's defaults, with a memo and the part's index, and no second point.
    void TakeDefaultRecord();
};

class Lamp : public ElementKind<Lamp, Object> {
public:
    static constexpr uint8_t kType = 7;
    // The library part type of lamps.
    static constexpr int32_t kPartType = 5;

    // The lamp of a record the host gave, its part named by the record's part index.
    Lamp(const API_Element& record, const ElementVuve& link);
    Lamp(const API_Element& record, const ElementVuve& link, const ComponentVuve& part);
    // New lamps, not stored yet, with the host's defaults for the part (ApplyDefaults).
    explicit Lamp(const ComponentVuve& part, uint32_t variation = 0);
    Lamp(const String& partName, Library* library, uint32_t variation = 0);
    Lamp(const GS::UniString& partName, Library* library, uint32_t variation = 0);
    Lamp(const char* partName, Library* library, uint32_t variation = 0);
    Lamp(const ElementVuve& link, const ComponentVuve& part);
    // A new lamp of the lamp tool's defaults in the variation (the record alone); its part is the
    // record's part index, its sizes and parameters the part's.
    explicit Lamp(uint32_t variation);
    ~Lamp() override;

    // The record becomes the host's defaults, with a memo and the part's index, and no second point;
    // the sizes stay.
    void ApplyDefaults() override;
};

}  // namespace morvaine
