// The identity of one element of the project: its kind, its Guid, the host's neig data of a click or a
// selection, the section element it was seen through, and the databases that hold and show it. A value:
// cheap to copy, owning nothing. It stays meaningful as long as the element exists; the Drawing it
// names through its keys is looked up in the project each time it is asked for, so a link never holds
// a database object of an earlier event.
#pragma once

#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/ElementHead.h"

#include <cstdint>

namespace morvaine {

class ElementVuve {
public:
    // The host's neig id of an element type (0: the type has none, as for 0, 20, 27, 28, 30 and every
    // type above 31).
    static uint32_t ConvertTypeToNeigID(uint8_t type);

    // An empty link: null id, Guids and owner, empty keys, in-index 1.
    ElementVuve() = default;
    // An element still to be created: the kind and variation, no Guid; the home key from the drawing
    // (empty without one).
    ElementVuve(element_id id, uint32_t variation);
    ElementVuve(element_id id, Drawing* drawing, uint32_t variation);
    // The element the host header names, in the drawing (none: empty home key but for the storey).
    explicit ElementVuve(const API_Elem_Head& head, Drawing* drawing = nullptr);
    // The element of the host's neig data (a click or a selection): neig id, Guid, in-index and part;
    // the type stays unknown until first needed.
    explicit ElementVuve(const API_Neig& neig);
    // The element of the Guid. With a drawing the home key is the drawing's and the drawing's lookup
    // completes the link from the host's header of the element (the empty link when the host does not
    // know it); the link is not made from neig data.
    ElementVuve(const Guid& guid, Drawing* drawing);
    // The element of the host's neig data in the drawing: the type is resolved from the neig id at once,
    // and with a drawing the element's header, when the drawing's lookup finds it, gives the kind, the
    // variation and the home storey.
    ElementVuve(const API_Neig& neig, Drawing* drawing);
    ElementVuve(const ElementVuve& other) = default;
    ElementVuve& operator=(const ElementVuve& other) = default;

    // A heap copy; the caller owns it.
    ElementVuve* Clone() const { return new ElementVuve(*this); }

    // The kind; while the type is unknown and a neig id is cached, the host converts the neig id first
    // ('NTOE'; a failure leaves the type 0).
    element_id GetElementID() const
    {
        if (id_.IsNull() && neigId_ != 0)
            ResolveType();
        return id_;
    }
    // The neig id; computed from the type and kept when it is not known yet.
    uint32_t GetNeigID() const;
    uint32_t GetVariation() const { return variation_; }
    const Guid& GetGuid() const { return guid_; }
    element_id GetOwnerID() const { return owner_; }
    const Guid& GetOwnerGuid() const { return ownerGuid_; }
    bool IsFromNeig() const { return origin_ != 0; }
    uint32_t GetInIndex() const { return inIndex_; }
    uint32_t GetPart() const { return part_; }
    const DatabaseKey& GetHomeKey() const { return home_; }
    const DatabaseKey& GetViewKey() const { return view_; }
    // A known type and a Guid (the type resolved first).
    bool IsValid() const;

    // The project's databases that the home and the view keys name; null when it has none.
    Drawing* GetDrawing() const;
    Drawing* GetViewDrawing() const;
    // The project's library and attribute database (the project is made when there is none yet).
    Library* GetLibrary() const;
    Specification* GetSpecification() const;

    // Writes the kind's type, the variation, the Guid and, when the home key names a storey of the
    // floor plan, that storey's index into the header; other fields stay as they are.
    void FillHead(API_Elem_Head& head) const;
    // Clears the header, then writes type, Guid and floor index as FillHead does (the variation stays 0).
    // With resolveSection, a link seen in a view of the project through a section element (owner type
    // 29) names that section element instead.
    void GetHead(API_Elem_Head& head, bool resolveSection) const;
    void GetHead(API_Elem_Head& head) const { GetHead(head, false); }
    // Clears the neig, then writes neig id, Guid, in-index and part; with resolveSection as GetHead, the
    // neig then names the section element (its neig id and the owner Guid). Without the flag the section
    // is always resolved.
    void GetNeig(API_Neig& neig, bool resolveSection) const;
    void GetNeig(API_Neig& neig) const { GetNeig(neig, true); }

    // Takes type (variation byte 0), variation, Guid and home storey from the header; origin 0, neig
    // id 0, in-index 1, part 0.
    void SetHead(const API_Elem_Head& head);
    // Takes origin, neig id, in-index and part of the other link.
    void SetNeigPart(const ElementVuve& other);
    // The home key's kind and Guid from the drawing (none: kind 0, null Guid); the storey stays.
    void SetHomeDrawing(Drawing* drawing);
    // The whole view key from the drawing (none: the empty key with storey 0).
    void SetViewDrawing(Drawing* drawing);
    // As above; with throughSection, a link whose view key names no database of the project yet is
    // first marked as seen through a section element (owner type 29).
    void SetViewDrawing(Drawing* drawing, bool throughSection);
    void SetElementID(element_id id) { id_ = id; }
    // Forgets the neig id, which is computed again from the kind when next asked for.
    void ClearNeigID() { neigId_ = 0; }
    void SetOwnerID(element_id id) { owner_ = id; }
    void SetOwnerGuid(const Guid& guid) { ownerGuid_ = guid; }
    void SetInIndex(uint32_t inIndex) { inIndex_ = inIndex; }
    void SetVariation(uint32_t variation) { variation_ = variation; }
    // The home storey index becomes the storey's; the home database stays.
    void SetHomeStorey(const Storey& storey) { home_.SetStorey(storey); }
    // Sets the Guid; the home key becomes the drawing's, or, without one and while the home key is
    // empty, the floor plan's.
    void SetGuid(const Guid& guid, Drawing* drawing);
    // The Guid alone; the home key stays as it is.
    void ReplaceGuid(const Guid& guid) { guid_ = guid; }

    // With a Guid on the other side: equal Guids, nothing else compared. A Guid only on this side: not
    // equal. Neither: neig ids and in-indexes when both came from neig data, otherwise the kinds; then
    // the owners, owner Guids and both keys.
    bool operator==(const ElementVuve& other) const;
    bool operator!=(const ElementVuve& other) const { return !(*this == other); }
    // The order of sorted lists and maps of links, a strict weak order: by type byte, then by Guid,
    // then by variation byte (0 first). Links of one element stay side by side. (Comparing variation
    // bytes only when both are set would let three links run in a circle.) The types are resolved first.
    bool operator<(const ElementVuve& other) const;
    bool operator>(const ElementVuve& other) const { return other < *this; }

private:
    void ResolveType() const;
    // Seen in a view of the project through a section element.
    bool IsSeenThroughSection() const;

    uint8_t origin_ = 0;  // 1 when made from the host's neig data
    mutable element_id id_;  // resolved from the neig id on demand
    uint32_t variation_ = 0;
    element_id owner_;  // type 29 when seen through the section element that shows it
    mutable uint32_t neigId_ = 0;  // computed from the type on demand
    Guid guid_;
    Guid ownerGuid_;
    uint32_t inIndex_ = 1;
    uint32_t part_ = 0;
    DatabaseKey home_;
    DatabaseKey view_;
};

}  // namespace morvaine
