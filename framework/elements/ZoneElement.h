// The host's zone (type 17): a room of the plan with its name and number, its zone category and its zone
// stamp, a library part of the stamp type (6) whose parameters and gables are the element's component
// memo parts. Its polygon is a polygon memo part; its name and number are UTF-16 texts of its record, its
// elevation a base elevation above its home storey. It keeps a copy of its host record and its IFC data.
#pragma once

#include "framework/element/ComponentElem.h"
#include "framework/element/IFCMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class AttributeVuve;
class Library;
class Storey;
class ZoneCategory;

class ZoneElement : public ElementKind<ZoneElement, KindRecord<ComponentElem, API_ZoneType, &API_Element::zone>>,
                    public PolygonMemo,
                    public IFCMemo {
public:
    static constexpr uint8_t kType = 17;
    // The library part type of zone stamps.
    static constexpr int32_t kStampPartType = 6;
    // The room name and number hold at most this many characters.
    static constexpr uint32_t kRoomNameCharacters = 255;
    static constexpr uint32_t kRoomNumberCharacters = 31;

    // The stamp part of the zone category of the link, by the category's stamp name in the project's
    // library; a link that names no zone category gives an empty name, which names no part.
    static ComponentVuve GetStampVuve(const AttributeVuve& category);

    // New zones, not stored yet, with the host's defaults of the zone tool (ApplyDefaults), stamped with
    // the part (index 0 for none): the part given; the stamp part of that name in the library (the
    // project's for null); the part given, for the link.
    explicit ZoneElement(const ComponentVuve& stamp);
    ZoneElement(const String& stampName, Library* library);
    // A stamp name read from a host field, in the host's UTF-16 text; one in the system code page.
    ZoneElement(const GS::UniString& stampName, Library* library);
    ZoneElement(const char* stampName, Library* library);
    ZoneElement(const ElementVuve& link, const ComponentVuve& stamp);
    // A new zone of the zone tool's defaults, with its default memo (gables, parameters and polygon)
    // when withMemo is set; a record of zeros when the host gives no defaults. Its stamp is the record's
    // stamp, else its category's; its parameters follow the part unless the memo gave them.
    explicit ZoneElement(bool withMemo);
    // A new zone of the category, with the category's stamp.
    explicit ZoneElement(ZoneCategory& category);
    // The zone of a record the host gave: stamped with the part of the record's stamp index, or, when
    // the record has none, with its category's stamp.
    ZoneElement(const API_Element& record, const ElementVuve& link);
    ZoneElement& operator=(const ZoneElement&) = delete;
    ~ZoneElement() override;

    String GetRecordText() const override;
    // Whole characters, at most 15 bytes, always terminated.
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The zone's area (the zone quantities' area).
    double GetQuantity14() override;
    // GetQuantity14: the area.
    double GetQuantity15() override;
    // GetQuantity14: the area.
    double GetQuantity16() override;
    // The zone's volume.
    double GetQuantity18() override;
    // The holes of the polygon; 0 without one.
    int32_t GetHoleCount() override;
    // The summed areas of the polygon's holes, each less its own holes; 0 without a polygon.
    double GetQuantity23() override;
    // The zone's perimeter (the zone quantities' perimeter), not its holes'.
    double GetQuantity25() override;

    // ---- Attributes: parts 0 and 1 the main pen and the finish; 2, 6 and 8 pens ----
    Pen GetPen(int32_t part) override;
    Finish GetFinish(int32_t part) override;
    // Part 0 sets all four pens.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;

    // ---- Geometry ----
    // The polygon's first vertex at the absolute elevation; without a polygon (or an empty one) the
    // reference position.
    MorPoint GetReferencePoint() override;
    // The base elevation; absolute adds the home storey's level.
    double GetElevation(bool absolute) override;
    double GetHeight() override;
    // A copy of the polygon, owned by the caller; null without one.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The polygon moves in plan by the point's offset from the reference point (the position and the
    // reference position stay), and the elevation becomes the point's z (absolute). Nothing changes
    // while the polygon cannot be read.
    void SetReferencePoint(const MorPoint& point) override;
    // With absolute, less the home storey's level.
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host records and memos ----
    // The record with the header from the link and the polygon's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // The gables and the parameters (ComponentElem), and the polygon (bit 1) the mask names; while memos
    // do not load on demand, the polygon too when it is not loaded. With no host memo the polygon stays
    // as it is, marked loaded; after a read the host refused every part stays as it was.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the gables, the parameters and the polygon, mask naming each written and the
    // gables and parameters the host held that were left empty; null, with mask 0, when one cannot be
    // written (a zone without a polygon).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // The stamp index becomes the part's, and the zone is stamped with that part (of the stamp type).
    void SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters) override;

    // ---- The zone's own ----
    // The record's zoneFlag1, a flag of the host's.
    virtual bool GetFlag1() const;
    // The record's zoneFlag2, a flag of the host's.
    virtual bool GetFlag2() const;
    // Writes the record's zoneFlag1.
    virtual void SetFlag1(bool flag);
    // Writes the record's zoneFlag2.
    virtual void SetFlag2(bool flag);
    // The category of the record's index in the current project.
    virtual ZoneCategory GetZoneCategory() const;
    // The zone quantities' value3, a value of the host's.
    virtual double GetZoneQuantity1();
    // The zone quantities' value6.
    virtual double GetZoneQuantity2();
    // The zone quantities' count4, a count of the host's.
    virtual int32_t GetZoneQuantity3();
    // The zone quantities' count5, a count of the host's.
    virtual int32_t GetZoneQuantity4();
    // The zone quantities' value7.
    virtual double GetZoneQuantity5();
    // The zone quantities' value8.
    virtual double GetZoneQuantity6();
    // The zone quantities' value9.
    virtual double GetZoneQuantity7();
    // The zone quantities' value10.
    virtual double GetZoneQuantity8();
    // The zone quantities' value11.
    virtual double GetZoneQuantity9();
    // The zone quantities' value17.
    virtual double GetZoneQuantity10();
    // The zone quantities' value18.
    virtual double GetZoneQuantity11();
    // The zone quantities' value19.
    virtual double GetZoneQuantity12();
    // The zone quantities' value16.
    virtual double GetZoneQuantity13();
    // The zone quantities' value15.
    virtual double GetZoneQuantity14();
    // The zone quantities' value13.
    virtual double GetZoneQuantity15();
    // The zone quantities' value14.
    virtual double GetZoneQuantity16();
    // The zone quantities' value20.
    virtual double GetZoneQuantity17();
    // The zone quantities' value21.
    virtual double GetZoneQuantity18();
    // The zone quantities' value22.
    virtual double GetZoneQuantity19();
    // The category's index, and its stamp: the parameters follow the new part.
    virtual void SetZoneCategory(ZoneCategory& category);
    // The record's zoneValue1, a value of the host's.
    virtual double GetZoneValue1() const;
    // The record's zoneValue2, a value of the host's.
    virtual double GetZoneValue2() const;
    // The stored positions at the absolute elevation.
    virtual MorPoint GetPosition();
    virtual MorPoint GetReferencePosition();
    virtual int32_t GetStampIndex() const;
    virtual String GetRoomNumber() const;
    virtual String GetRoomName() const;
    // Writes the record's zoneValue1.
    virtual void SetZoneValue1(double value);
    virtual void SetHeight(double height);
    // Writes the record's zoneValue2.
    virtual void SetZoneValue2(double value);
    virtual void SetPosition(const MorPoint& point);
    virtual void SetReferencePosition(const MorPoint& point);
    // Writes the record's zoneFlag3, a flag of the host's the zone has no getter for.
    virtual void SetFlag3(uint8_t flag);
    // As UTF-16 text of at most 31 (number) and 255 (name) characters.
    virtual void SetRoomNumber(const String& number);
    virtual void SetRoomName(const String& name);
    // The record becomes the host's defaults of the zone tool, with a memo.
    virtual void ApplyDefaults();

    // The storey the top is bound to; null when none is.
    Storey* GetTopStorey() const;
    // Binds the top to the storey when it lies above the home storey; otherwise unbinds it.
    void SetTopStorey(const Storey& storey);

private:
    // The link of the record's stamp: its stamp index, else its category's stamp.
    static ComponentVuve StampOf(const API_ZoneType& zone, Library* library);
};

}  // namespace morvaine
