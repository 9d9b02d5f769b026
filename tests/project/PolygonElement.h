// An element kind of the tests' own, until the framework's kinds come: a host record whose part after
// the header holds the polygon's counts, and a polygon memo part read from and written to the host's
// element memo as every kind with memo parts does it. The tests register it for the types they place
// (texts, labels and walls among them), so that creating, changing, walking and reading memos go end to
// end through the drawings and the host.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Memo.h"
#include "framework/project/MemoStore.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <cstring>
#include <initializer_list>
#include <memory>

namespace projecttest {

class PolygonElement : public morvaine::Element, public morvaine::PolygonMemo {
public:
    // Where the kind keeps the polygon's counts in its record: just after the header.
    static constexpr size_t kCountsOffset = sizeof(API_Elem_Head);

    PolygonElement(const API_Element& record, const morvaine::ElementVuve& link) : Element(link), record_(record) {}
    // A new element of the link's kind with the polygon.
    PolygonElement(const morvaine::ElementVuve& link, const morvaine::MorPolygon& polygon) : Element(link)
    {
        link.FillHead(record_.header);
        record_.header.layer = 1;
        SetPolygonCopy(polygon);
    }

    // The creator of the registry, for every type the tests place.
    static std::unique_ptr<Element> Create(const API_Element& record, const morvaine::ElementVuve& link)
    {
        return std::make_unique<PolygonElement>(record, link);
    }
    static void Register(std::initializer_list<uint8_t> types)
    {
        for (uint8_t type : types)
            morvaine::RegisterElementCreator(morvaine::element_id(type, 0), &Create, false);
    }

    Element* Clone() const override { return new PolygonElement(*this); }
    // The record with the link's header fields, and the counts and the memo flag of a held polygon.
    std::unique_ptr<API_Element> CreateHostRecord() override
    {
        if (GetLoadedFlag() && PolygonMemo::IsLoaded())
            GetPolygonCounts(*Counts());
        auto record = std::make_unique<API_Element>(record_);
        GetVuve().FillHead(record->header);
        record->header.variationID = GetVariation();
        record->header.hasMemo = GetLoadedFlag() && PolygonMemo::IsLoaded();
        return record;
    }
    // As every kind: widened to the parts not loaded while memos do not load on demand; the drawing's
    // memo of the element when no store is given; the part marked loaded when there is none.
    void LoadMemo(uint32_t mask, std::unique_ptr<morvaine::MemoStore>& store) override
    {
        ++memoLoads;
        if (!morvaine::MemoLoadOnDemand && !(GetLoadedFlag() && PolygonMemo::IsLoaded()))
            mask |= GetMemoMask();
        if (store == nullptr) {
            if (morvaine::Drawing* drawing = GetDrawing())
                if (morvaine::ElementMemoPtr memo = drawing->GetMemo(GetVuve(), mask))
                    store = std::make_unique<morvaine::ElementMemoStore>(std::move(memo));
        }
        if (store == nullptr) {
            SetLoadedFlag(true);
            return;
        }
        if ((mask & GetMemoMask()) != 0)
            ReadFrom(*store);
    }
    morvaine::ElementMemoPtr CreateHostMemo(uint32_t& mask) override
    {
        mask = 0;
        morvaine::ElementMemoStore store;
        if (!WriteTo(store))
            return nullptr;
        if (store.GetHandle(morvaine::MemoPart::kCoordinates) != nullptr)
            mask |= GetMemoMask();
        return store.Release();
    }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }
    // A copy of the polygon part.
    std::unique_ptr<morvaine::MorPolygon> GetPolygon() override
    {
        const morvaine::MorPolygon* held = PolygonMemo::GetPolygon();
        return std::unique_ptr<morvaine::MorPolygon>(held != nullptr ? held->Clone() : nullptr);
    }

    // With refuseMemo the kind cannot write its polygon (its header still says it has a memo).
    bool CheckCounts(const API_Polygon& counts, morvaine::MemoStore& store) override
    {
        return !refuseMemo && PolygonMemo::CheckCounts(counts, store);
    }

    // The counts live in the record: WriteTo fills them there, ReadFrom reads the host's from there.
    API_Polygon& GetPolygonCountsRecord() override { return *Counts(); }
    const API_Polygon& GetReadCounts(morvaine::MemoStore&) override { return *Counts(); }

    int memoLoads = 0;
    bool refuseMemo = false;

private:
    API_Polygon* Counts() { return reinterpret_cast<API_Polygon*>(record_.bytes + kCountsOffset); }

    API_Element record_;
};

}  // namespace projecttest
