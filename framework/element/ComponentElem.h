// The base of every element placed from a library part (objects, lamps, openings, zones, symbol labels):
// the element with its part's parameters and its gables, the two memo parts loaded from the host
// together and written into one host memo, and the link that names its library part. The part's source
// is read from the library on first use and kept until the link changes.
#pragma once

#include "framework/element/GableMemo.h"
#include "framework/library/ComponentParameterMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/Element.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

struct API_ParamOwnerType;

namespace morvaine {

class ComponentSource;

class ComponentElem : public Element, public ComponentParameterMemo, public GableMemo {
public:
    // The element of the link placed from the part the other link names; neither memo part loaded, no
    // source yet.
    ComponentElem(const ElementVuve& link, const ComponentVuve& part);
    // The element part, the parameters with their default sizes, clones of the gables and the part's
    // link; the source is read again when asked for.
    ComponentElem(const ComponentElem& other);
    ComponentElem& operator=(const ComponentElem&) = delete;
    ~ComponentElem() override;

    // The "zzyzx" size parameter.
    double GetHeight() override;
    // LoadParts.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo with the gables and the parameters, and in mask the bits of those it holds and of
    // those the host held that were left empty (so that the host drops them); null, with mask 0, when
    // either cannot be written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // A flag of the kinds that keep one in their records (objects, openings); false here, and its setter
    // does nothing.
    virtual bool GetComponentFlag() const;
    // The element is placed from the part the link names from now on: the source and the 3D model are
    // dropped and the parameters follow the new part (ComponentParameterMemo::Reload with the two flags,
    // not from the defaults).
    virtual void SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters);
    virtual void SetComponentFlag(bool flag);

    // ---- The owner of the parameters ----
    // The link of the part.
    ComponentVuve GetLibraryPart() const override;
    // The element's settings become its tool's defaults (Element::StoreAsDefaults).
    bool StoreAsDefaults() override;
    // For the host's parameter editing: the element's type; an element not created yet edits its tool's
    // defaults of its variation (isDefault is set); a placed one is named by its Guid, or by its
    // variation when the caller asks for its defaults.
    void FillParameterOwner(API_ParamOwnerType& owner, bool& isDefault) override;

    // ---- The part ----
    // The source of the part, which stays the element's; read from the link's library on first use;
    // null without a library or when it gives none.
    ComponentSource* GetComponentSource();
    bool HasComponentSource() { return GetComponentSource() != nullptr; }
    // The part's own and parent identifiers; empty without a source.
    String GetPartID();
    String GetParentID();
    // The part's name; without a source the name the host gives for the element ('GULN'), empty when
    // it gives none.
    String GetPartName();
    // Asks the host to draw the element anew ('RFSH'); true when it did.
    bool RedrawElement();

protected:
    const ComponentVuve& GetPartVuve() const { return part_; }
    // Loads the parameters and gables the mask names (while memos do not load on demand, every one of
    // the two that is not loaded) and answers what the host gave. Without a store, the drawing's host
    // memo of the element is read into a new one left for the caller (kRead). An element that is not in
    // the host (kNone) keeps its gables (marked loaded) and, when the mask names the parameters, gets a
    // store of its part's default parameters, which it reads. After a read the host refused (kRefused)
    // both parts stay as they were, so that a part not loaded is asked for again.
    HostRead LoadParts(uint32_t mask, std::unique_ptr<MemoStore>& store);
    // Reads the tool's defaults into the kind's record (a new element's), with their memo loaded into
    // the element when asked. Without defaults the record is left empty but for the element's header, and
    // the answer is false.
    bool ReadToolDefaults(API_Element& record, bool withMemo);
    // The part's flag that its sizes are lengths rather than factors of its default sizes, the first of
    // the host's details of the part. False, with `flag` as it was, when the element names no part or the
    // host refuses the details: a refused read says nothing of the part.
    bool ReadPartFixedSize(uint8_t& flag) const;

private:
    ComponentVuve part_;
    std::unique_ptr<ComponentSource> source_;  // null until first asked for
};

}  // namespace morvaine
