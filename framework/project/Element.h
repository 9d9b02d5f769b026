// The abstract base of every element wrapper of the framework: the element's identity, its pending
// edits and its cached 3D model, and the one table of operations through which the rest of the system
// treats every kind of element alike (identity, storeys, quantities, attributes, geometry, 3D, edits,
// host records and memos, user data). A kind keeps a copy of its host record (ElementKind.h) and overrides
// what applies to it; the base answers neutral values.
//
// An element is made by the element creator registry or a kind's constructor from a link, and lives as
// long as its owner keeps it (drawings hand out owned elements). Getters that answer owned objects
// (Clone, CreateHostRecord, CreateHostMemo, GetFill, GetTextStyle, GetArrowStyle, GetBounds, GetPolygon,
// PopTransformation) hand them to the caller.
#pragma once

#include "framework/project/ComplexProfile.h"
#include "framework/project/Finish.h"
#include "framework/project/Forward.h"
#include "framework/project/Layer.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/project/Phase.h"
#include "framework/project/StoreyVisibility.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Forward.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "host/acapi/ElementHead.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The host records are declared only: the kinds, which hold them, see them whole (ElementKind.h).
union API_Element;
struct API_ElementMemo;

namespace morvaine {

class MemoryBlock;
template <typename T>
class Vector;

// The 2D drawing primitives of an element, shared with whoever writes them out.
using PrimitiveList = std::vector<std::shared_ptr<Primitive>>;

// Appends the element's 2D drawing primitives, as the host draws the element on the floor plan, to the
// list; true when the host delivered them. The element layer installs it; with none an element has no
// primitives and the answer is false.
using ShapePrimitivesReader = bool (*)(Element& element, PrimitiveList& primitives, bool includeHatchLines);
ShapePrimitivesReader GetShapePrimitivesReader();
// Answers the reader installed before.
ShapePrimitivesReader InstallShapePrimitivesReader(ShapePrimitivesReader reader);

class Element {
public:
    // The data version SetUserData writes into the host's user-data record.
    static constexpr int16_t kUserDataVersion = 1;
    // The sign of the other platform in a user-data record: GetUserData answers platform kind 1 for it,
    // 2 for every other sign.
    static constexpr uint16_t kOtherPlatformSign = 19789;  // 0x4D4D

    // A copy of the link; no pending edits, no 3D model.
    explicit Element(const ElementVuve& link);
    // Copies the link and every pending edit, and shares the other's 3D model.
    Element(const Element& other);
    // As the copy: the pending edits become copies of the other's, the 3D model the other's.
    Element& operator=(const Element& other);

    // ---- Storage ----
    // A walk over a drawing makes an element of every link it passes and deletes it at the next, and
    // most kinds carry a whole host record of some 2 KB. The blocks of deleted elements of 1 KB or more
    // are kept, a few on each thread, for the next elements of the same size: the C++ heap serves a
    // block that large only after merging every small block freed since (glibc does), at a cost that
    // grows with the heap, once per element of the walk. A kept block is poisoned for the address
    // sanitizer, so that an element used after its deletion is still caught while its block waits.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // ---- Identity ----
    // Deletes the pending edits and lets go of the 3D model.
    virtual ~Element();
    virtual Element* Clone() const = 0;
    // A Guid and a valid link.
    virtual bool IsValid() const;
    virtual const Guid& GetGuid() const;
    // The database that holds the element; null when the project has none of the link's home key.
    virtual Drawing* GetDrawing() const;
    virtual element_id GetElementID() const;
    virtual uint32_t GetVariation() const;
    virtual const ElementVuve& GetVuve() const;
    // The link of the element that owns this one; the base is owned by none (the empty link).
    virtual ElementVuve GetOwner() const;

    // ---- Storeys ----
    // The base is shown on its home storey only.
    virtual StoreyVisibility GetStoreyVisibility() const;
    // A text field of up to 16 bytes that some kinds keep in their record; empty in the base.
    virtual String GetRecordText() const;
    // The home key names the model and its storey has the index of the given one; the kinds that span
    // storeys test their extent within the tolerance.
    virtual bool IsOnStorey(const Storey& storey, double tolerance);
    virtual bool IsOnHomeStoreyOnly() const;

    // ---- User data ----
    // The element's user data as a new block owned by the caller, with its data version and the writing
    // platform's kind (1 for the other platform, 2 for this one) when asked for. An element without
    // user data answers an empty block (without a handle), not null; null, with both out values 0, only
    // for another host error. The element's database is made current first. An element that holds
    // user data kept by KeepReadUserData answers them, once, instead of asking the host.
    virtual std::unique_ptr<MemoryBlock> GetUserData(int16_t* version = nullptr, int32_t* platformKind = nullptr);
    // Keeps the element's user data as the host has just handed them out (its block, data version and
    // platform sign), for the next GetUserData. A drawing's walk over the elements that carry user data
    // reads them to take the element, and hands them to the element it makes: whoever reads them next
    // then costs the host no second copy of the same bytes. A change of the element's user data or of
    // its identity, and a copy of the element, drop them (the copy asks the host).
    void KeepReadUserData(std::unique_ptr<MemoryBlock> data, int16_t version, uint16_t platformSign);

    // ---- Quantities: 0 in the base but for those named ----
    // The numbered quantity slots and what the kinds answer in them, each read from the host's
    // quantities of the kind unless said otherwise (a kind not named answers the base's value; a
    // window's and a door's come from their common base, Joinery):
    //
    //   slot  holds                      by kind
    //   14    a first surface            wall, window, door: the face on the reference-line side; beam:
    //                                    its right side; slab, roof, mesh: the bottom; shell: the
    //                                    reference side; column: all its faces; skylight: its opening;
    //                                    zone: its area
    //   15    a second surface           wall, window, door, shell: the opposite face; beam: its left
    //                                    side; slab, roof, mesh: the top; column, skylight, zone: slot 14
    //   16    a third surface            wall, slab, roof, mesh, shell: the edges; beam: its ends;
    //                                    object: all its faces; free-form: slot 17; curtain wall: its
    //                                    quantities' value 3; column, zone: slot 14
    //   17    the whole surface          base: the faces of the 3D model; hatch: its area; free-form:
    //                                    its faces; object: slot 16; shell: slots 14 + 15 + 16; window,
    //                                    door: their quantities' value 2; curtain wall: its value 12;
    //                                    curtain-wall panel: its value 1
    //   18    the volume                 wall, column (core and veneer summed), beam, window, door,
    //                                    object, skylight, slab, roof, mesh, shell, free-form, zone
    //   19    the average height, or a   base: slot 18; wall, column: the average height; window, door:
    //         value of the host's        their quantities' value 1; slab: its value 14; roof: its value 15
    //   20    the minimum height         base: GetHeight; wall, column
    //   21    the maximum height         base: GetHeight; wall, column
    //   22    the number of holes        GetHoleCount
    //   23    the area of the holes      beam, slab, roof, mesh, hatch: the host's; column, zone:
    //                                    measured on the polygon; wall: its area in plan instead
    //   24    the cross-section          wall, beam
    //   25    the length of the holes'   slab, roof, mesh, hatch: the host's; wall, column: measured on
    //         edges                      the polygon; beam: 0; zone: its perimeter instead
    //
    // A first surface (slot 14); 0 in the base.
    virtual double GetQuantity14();
    // A second surface (slot 15); 0 in the base.
    virtual double GetQuantity15();
    // A third surface (slot 16); 0 in the base.
    virtual double GetQuantity16();
    // The whole surface (slot 17): in the base the summed area of the valid faces of every body of the
    // element's 3D model, each measured in its own plane; 0 without one.
    virtual double GetQuantity17();
    // The volume (slot 18); 0 in the base.
    virtual double GetQuantity18();
    // The average height, or a value of the host's (slot 19); GetQuantity18 in the base.
    virtual double GetQuantity19();
    // The minimum height (slot 20); GetHeight in the base.
    virtual double GetQuantity20();
    // The maximum height (slot 21); GetHeight in the base.
    virtual double GetQuantity21();
    virtual int32_t GetHoleCount();
    // The area of the holes (slot 23); 0 in the base.
    virtual double GetQuantity23();
    // The cross-section (slot 24); 0 in the base.
    virtual double GetQuantity24();
    // The length of the holes' edges (slot 25); 0 in the base.
    virtual double GetQuantity25();

    // ---- Identity changes ----
    // Takes over the other link but keeps this element's kind, and writes the other's type, variation,
    // Guid and floor index into the host record's header.
    virtual void SetVuve(const ElementVuve& link);
    // The element becomes a new, unplaced one: no Guid, no home database, no owner Guid, in-index 0.
    // Kind, variation, owner kind, neig id and part stay.
    virtual void ResetIdentity();
    virtual void SetVariation(uint32_t variation);
    // Nothing in the base.
    virtual void SetStoreyVisibility(const StoreyVisibility& visibility);
    virtual void SetRecordText(const String& text);

    // ---- User data, observing ----
    // Attaches the block's bytes to the element as its user data (data version 1, this platform's sign,
    // the flags word). An empty block, or one without a handle, is refused without asking the host,
    // whatever allowEmpty says (the callers pass false). With observe, the element is observed
    // afterwards whether or not the host took the data. True when the host stored them; the block keeps
    // its bytes.
    virtual bool SetUserData(const MemoryBlock& data, bool allowEmpty, bool observe, uint32_t flags);
    // True when the host removed the element's user data.
    virtual bool DeleteUserData();
    // The module's element observer hears of the element's edits and deletion, or no longer.
    virtual bool SetObserved(bool observed);

    // ---- Attributes, by part (0 every part, 1 the main part, further codes a kind's own) ----
    // The base answers pen 0, the default line type, surface, profile and building material, and no
    // fill, text style or arrow; its setters change nothing.
    virtual Pen GetPen(int32_t part);
    virtual LineStyle GetLineStyle(int32_t part);
    virtual Finish GetFinish(int32_t part);
    // A new Fill, or a composite for a kind that takes one; null for none.
    virtual std::unique_ptr<Pattern> GetFill(int32_t part);
    virtual std::unique_ptr<TextStyle> GetTextStyle(int32_t part);
    virtual std::unique_ptr<ArrowStyle> GetArrowStyle(int32_t part);
    virtual ComplexProfile GetComplexProfile();
    virtual Material GetMaterial();
    // The kinds with a structure type (basic, composite, profile) answer their record's; 0 in the base.
    virtual int32_t GetStructureType();
    // The index of the pen the part has after the call: the pen's for a part the kind sets, the part's
    // present one for a part it leaves (0 where the kind has none). The base sets nothing and answers 0.
    virtual int16_t SetPen(const Pen& pen, int32_t part);
    virtual void SetFill(const Pattern& fill, int32_t part);
    virtual void SetLineStyle(const LineStyle& lineStyle, int32_t part);
    virtual void SetFinish(const Finish& finish, int32_t part);
    virtual void SetTextStyle(const TextStyle& style, int32_t part);
    virtual void SetArrowStyle(const ArrowStyle& arrow, int32_t part);
    virtual void SetComplexProfile(const ComplexProfile& profile);
    virtual void SetStructureType(int32_t type);

    // ---- Geometry ----
    // The origin in the base.
    virtual MorPoint GetReferencePoint();
    // The element's elevation; with absolute, measured from the project's zero rather than the home
    // storey. 0 in the base.
    virtual double GetElevation(bool absolute);
    // The z, x and y extents of GetBounds; 0 without bounds.
    virtual double GetHeight();
    virtual double GetWidth();
    virtual double GetDepth();
    // GetWidth.
    virtual double GetLength();
    // The plan perimeter and the area (holes subtracted) of GetPolygon; 0 without a polygon.
    virtual double GetPerimeter();
    virtual double GetArea();
    // A new box of the element, owned by the caller: the bounds of its 3D model's bodies when it has
    // any, else the host's bounds calculation with both z at the element's elevation (absolute); null
    // when the host cannot tell.
    virtual std::unique_ptr<Cube> GetBounds();
    // GetBounds as the model or the host gives it, the host's z kept: for a kind whose elevation is
    // where its box stands.
    std::unique_ptr<Cube> GetGivenBounds();
    // The element's plan polygon, owned by the caller; none in the base.
    virtual std::unique_ptr<MorPolygon> GetPolygon();
    // The number of pending edits.
    virtual uint32_t GetTransformationCount() const;
    // Appends the element's 2D drawing primitives through the element layer's reader; false without
    // one or when the host delivers none.
    virtual bool GetShapePrimitives(PrimitiveList& primitives, bool includeHatchLines);

    // ---- The 3D model ----
    // The cached model; on first use the element's database is made current and CreateElement3D makes
    // it, which is kept when it is not null.
    virtual std::shared_ptr<Element3D> GetElement3D();
    // A new model of a valid element, built from the host's 3D data of the element's database; null
    // when it has no body.
    virtual std::shared_ptr<Element3D> CreateElement3D();
    virtual void ClearElement3D();

    // ---- Geometry changes and pending edits ----
    // Nothing in the base.
    virtual void SetReferencePoint(const MorPoint& point);
    virtual void SetElevation(double elevation, bool absolute);
    // The edit becomes the newest pending one; the element owns it.
    virtual void AddTransformation(std::unique_ptr<Transformation> transformation);
    // The newest pending edit, taken out for the caller; null when there is none. The list goes with
    // its last edit.
    virtual std::unique_ptr<Transformation> PopTransformation();
    virtual void ClearTransformations();
    // The host's settings dialog of the element's tool ('SETD'); true when the host opened it.
    virtual bool OpenSettingsDialog();

    // ---- Host records and memos ----
    // A new host record filled from the element, owned by the caller.
    virtual std::unique_ptr<API_Element> CreateHostRecord() = 0;
    // Loads the memo parts the mask names into the store (Memo::LoadMemo says how a store is made when
    // none is given). Nothing in the base, which has no parts.
    virtual void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store);
    // A new host memo of the element's memo parts and, in mask, the bits of the parts it holds; null
    // for a kind without parts.
    virtual ElementMemoPtr CreateHostMemo(uint32_t& mask) = 0;
    virtual const API_Element& GetHostRecord() const = 0;
    virtual API_Element& GetHostRecord() = 0;
    // Fills the record (cleared first) and the memo with the host's defaults of the tool of the
    // element's type and variation; with no memo given a temporary one is used and given back. False
    // when the host refuses.
    virtual bool GetDefaults(API_Element& record, API_ElementMemo* memo);

    // ---- The header of the host record ----
    Layer GetLayer() const;
    void SetLayer(const Layer& layer);
    // The renovation status.
    Phase GetPhase() const;
    void SetPhase(const Phase& phase);
    Guid GetGroupGuid() const;
    void SetGroupGuid(const Guid& guid);
    Guid GetHotlinkGuid() const;
    void SetHotlinkGuid(const Guid& guid);
    // In a group or placed with a hotlinked module.
    bool IsInGroupOrHotlink() const;
    uint64_t GetModiStamp() const;
    void SetModiStamp(uint64_t stamp);
    uint8_t GetDrawIndex() const;
    void SetDrawIndex(uint8_t index);
    // The value the host keeps beside the lock.
    int16_t GetLockValue() const;
    void SetLockValue(int16_t value);
    bool IsLocked() const;
    // In a shared project the lock is the host's to keep: nothing is written there.
    void SetLocked(bool locked);
    // Neither locked (outside a shared project) nor on a layer that is outside the user's workspace,
    // locked or hidden.
    bool IsEditable() const;

    // ---- Storeys ----
    // Null unless the home key names the model; otherwise its storey on the floor plan, or with
    // relative the storey reached by the offset of GetStoreyVisibility.
    Storey* GetStorey(bool relative) const;
    // The level of the home storey (with relative, of the storey GetStorey(true) gives) into `level`:
    // 0 for an element outside the model or on a storey the plan does not list. False, with 0, while
    // the plan's storeys cannot be read, which is no storey at level 0.
    bool ReadStoreyLevel(double& level, bool relative = false) const;
    // ReadStoreyLevel's level, 0 when the storeys cannot be read.
    double GetStoreyLevel(bool relative = false) const;
    // Sets a record's elevation measured from the storey (GetStorey(relative)) to the elevation given,
    // absolute or already measured from it. While the storeys cannot be read an absolute elevation
    // changes nothing and the answer is false: measured from a level of 0 it would put the element
    // elsewhere.
    bool SetStoreyElevation(double& field, double elevation, bool absolute, bool relative = false) const;
    // The home storey becomes the storey; with clearOffset the storey offset of the element's
    // visibility record becomes 0.
    void SetStorey(const Storey& storey, bool clearOffset);

    // ---- Links between elements, the host's trim relations ----
    // Links this element to the other with the flags; true when the host did.
    bool Rara(const ElementVuve& other, uint32_t flags);
    // Removes the link from this element to the other; true when the host did.
    bool Unlink(const ElementVuve& other);
    // The flags of the link from this element to the other; 0 when the host reports an error.
    uint32_t GetVuveFlags(const ElementVuve& other) const;
    // Appends links of the elements this one links to, through its database; answers how many.
    uint32_t GetLinkedElements(Vector<ElementVuve>& linked);
    // Appends links, in the element's database, of the elements in a trim relation with it that
    // resolve there; answers how many. Nothing without a database.
    uint32_t GetTrimElements(ElementVuveList& links);

    // ---- Defaults and memos ----
    // Makes the element's settings the defaults of its tool. Refused without asking the host when the
    // header says the element has a memo but none could be made. True when the host took them.
    bool StoreAsDefaults();
    // Loads every memo part at once; MemoLoadOnDemand is restored afterwards, also when the load throws.
    void LoadAllMemos();

private:
    // The bounds of the 3D model's bodies (fromModel set), else the host's bounds calculation as it
    // answers; null when neither gives a box.
    std::unique_ptr<Cube> ReadBounds(bool& fromModel);
    // The header of the host record.
    const API_Elem_Head& Head() const;
    API_Elem_Head& Head();

    ElementVuve link_;
    std::unique_ptr<TransformList> transformations_;  // newest first; none while nothing is pending
    std::shared_ptr<Element3D> element3D_;
    // User data kept by KeepReadUserData until the next GetUserData; none most of the time.
    std::unique_ptr<MemoryBlock> readUserData_;
    int16_t readUserDataVersion_ = 0;
    uint16_t readUserDataSign_ = 0;
};

}  // namespace morvaine
