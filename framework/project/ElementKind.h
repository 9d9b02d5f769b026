// What every element kind does alike with the copy of its host record, written once: keeping the record
// and handing it out (KindRecord), and being made by the element registry's creator and copied by Clone
// (ElementKind). A kind's own class then holds only what is particular to it.
//
// A kind whose record is its own derives from both, the creator and the copy outside:
//
//     class Hotspot : public ElementKind<Hotspot, KindRecord<Element, API_HotspotType, &API_Element::hotspot>>
//
// Where a class between keeps the record (one that doors and windows share, as do the roofs, the shells
// and the section and elevation markers; a curtain-wall part of each kind of part), that class derives
// from KindRecord, and each kind from ElementKind over it.
#pragma once

#include "framework/project/Element.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <memory>
#include <utility>

namespace morvaine {

// A new zero-filled host record, owned by the caller, holding a copy of the record with the header
// written from the link.
std::unique_ptr<API_Element> CopyHostRecord(const API_Element& record, const ElementVuve& link);
// The record becomes the host's defaults of the element's type and variation (it stays as it is when
// the host has none), and its header's memo flag the one given. True when the host gave them.
bool TakeHostDefaults(Element& element, API_Element& record, bool hasMemo);

// Names the constructor of a new element, not stored yet: its record is cleared but for the header,
// which is written from the link the element is made with.
struct NewElement {};
inline constexpr NewElement kNewElement{};

// The copy of the host record an element keeps, of which its kind reads and writes the member kMember
// (Fields, through Record()). Base is the element class the kind builds on (Element, or one that
// derives from it); the arguments after the record, or after kNewElement, are Base's.
template <typename Base, typename Fields, Fields API_Element::*kMember>
class KindRecord : public Base {
public:
    // The element of a copy of the record; pass API_Element() for a cleared record.
    template <typename... BaseArguments>
    KindRecord(const API_Element& record, BaseArguments&&... baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...), record_(record)
    {
    }
    KindRecord(const KindRecord& other) = default;

    // A copy of the record with the header written from the link.
    std::unique_ptr<API_Element> CreateHostRecord() override { return CopyHostRecord(record_, this->GetVuve()); }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }

protected:
    template <typename... BaseArguments>
    explicit KindRecord(NewElement, BaseArguments&&... baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...)
    {
        this->GetVuve().FillHead(record_.header);
    }

    Fields& Record() { return record_.*kMember; }
    const Fields& Record() const { return record_.*kMember; }
    // The record becomes the host's defaults of the element's type and variation (TakeHostDefaults).
    bool TakeDefaults(bool hasMemo) { return TakeHostDefaults(*this, record_, hasMemo); }

private:
    API_Element record_;
};

// A kind of element, Kind, built on Base: the registry's creator of it and its copy. Base's constructors
// are Kind's to use.
template <typename Kind, typename Base>
class ElementKind : public Base {
public:
    using Base::Base;

    // The creator of the element registry: a Kind of the record and the link for a record Kind takes
    // (TakesRecord), null for any other.
    static std::unique_ptr<Element> Create(const API_Element& record, const ElementVuve& link)
    {
        if (!Kind::TakesRecord(record))
            return nullptr;
        return std::make_unique<Kind>(record, link);
    }
    // A record of Kind's element type; a kind that shares its type with another narrows it.
    static bool TakesRecord(const API_Element& record) { return record.header.typeID == Kind::kType; }

    // A copy of the element as its kind, owned by the caller.
    Element* Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }

protected:
    // The link of a new element of Kind's type in the variation, in no drawing yet.
    static ElementVuve NewLink(uint32_t variation = 0) { return ElementVuve(element_id(Kind::kType, 0), variation); }
};

}  // namespace morvaine
