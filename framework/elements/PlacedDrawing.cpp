/*
 * Represents a placed drawing as a host record plus two optional memo parts, a clip polygon and a
 * block of drawing data. LoadMemo fills both parts from a store; CreateHostRecord and
 * CreateHostMemo turn the current state back into what the host takes. The clipRemoved_ flag, set
 * by SetPolygon, ties these together: it tells a clip that was taken away from one that was never
 * there or could not be read. The record's counts and memo flag therefore have to agree with the
 * parts the memo names.
 */
#include "framework/elements/PlacedDrawing.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/geometry/Primitives.h"

#include <array>
#include <exception>
#include <vector>

namespace morvaine {
namespace {

// The one pen of the record, of parts 0 and 1.
std::array<PartPen, 1> DrawingPens(API_DrawingType& record) { return {{{1, &record.pen, true}}}; }

// Where a placed drawing is placed by default: by the centre of its box.
constexpr int32_t kCentreAnchor = 4;

bool HoldsDrawingData(const MemoStore& store) { return store.GetDrawingData() != nullptr; }

}  // namespace

// ---- DrawingDataMemo --------------------------------------------------------------------------------------

DrawingDataMemo::DrawingDataMemo(const DrawingDataMemo& other) : Memo(other), data_(ClonePtr(other.data_.Get())) {}

DrawingDataMemo& DrawingDataMemo::operator=(const DrawingDataMemo& other)
{
    if (this != &other) {
        // Cloned before anything is changed, so a clone that throws leaves this object as it was.
        GSPtr copy = ClonePtr(other.data_.Get());
        Memo::operator=(other);
        data_.Reset(copy);
    }
    return *this;
}

DrawingDataMemo::~DrawingDataMemo() = default;

// Does not reflect whether the data were read; CreateHostRecord asks GetLoadedFlag for that.
bool DrawingDataMemo::IsLoaded() const { return true; }

bool DrawingDataMemo::WriteTo(MemoStore& store)
{
    try {
        // Having no data to write counts as success, and the store's field is then left alone.
        if (!Load(GetMemoMask()) || data_.Get() == nullptr)
            return true;
        // The store gets a copy of its own, made before the old block is freed, so a throwing
        // clone leaves the store's block in place.
        GSPtr copy = ClonePtr(data_.Get());
        GSPtr* field = store.GetDrawingDataAddress();
        if (*field != nullptr)
            KillPtr(field);
        *field = copy;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DrawingDataMemo::ReadFrom(MemoStore& store)
{
    try {
        data_.Reset(ClonePtr(store.GetDrawingData()));
        // A store without data still ends up loaded but not held. That separates data known to be
        // absent from data that could not be read, where a throwing clone leaves the loaded flag
        // unset.
        SetHeldFlag(data_.Get() != nullptr);
        SetLoadedFlag(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

uint32_t DrawingDataMemo::GetMemoMask() const { return kMemoMask; }

GSPtr DrawingDataMemo::GetDrawingData()
{
    // A failed load is not reported separately; the result is whatever block is held, possibly
    // null. The memo keeps ownership of it.
    Load(GetMemoMask());
    return data_.Get();
}

void DrawingDataMemo::SetDrawingData(GSPtr data)
{
    // Takes the block over without copying it. Passing the block already held must skip the reset,
    // which could free the very data being kept.
    if (data != data_.Get())
        data_.Reset(data);
    // No block clears the data as ClearDrawingData does.
    if (data_.Get() == nullptr)
        MarkRemoved();
    else
        SetLoadedFlag(true);
}

void DrawingDataMemo::ClearDrawingData()
{
    data_.Reset();
    MarkRemoved();
}

// ---- PlacedDrawing ----------------------------------------------------------------------------------------

PlacedDrawing::PlacedDrawing(const API_DatabaseInfo& database) : ElementKind(kNewElement, NewLink())
{
    // Must come before ApplyDefaults, which saves this guid from the record and puts it back.
    Record().drawingGuid = database.databaseUnId;
    ApplyDefaults();
}

PlacedDrawing::~PlacedDrawing() = default;

Pen PlacedDrawing::GetPen(int32_t part) { return GetPartPen(DrawingPens(Record()), part); }

int16_t PlacedDrawing::SetPen(const Pen& pen, int32_t part) { return SetPartPen(DrawingPens(Record()), pen, part); }

MorPoint PlacedDrawing::GetReferencePoint() { return MorPoint(Record().pos); }

std::unique_ptr<MorPolygon> PlacedDrawing::GetPolygon()
{
    // The caller gets its own clone, so editing it has no effect on the drawing until it is passed
    // to SetPolygon.
    const MorPolygon* polygon = clipRemoved_ ? nullptr : PolygonMemo::GetPolygon();
    return std::unique_ptr<MorPolygon>(polygon != nullptr ? polygon->Clone() : nullptr);
}

void PlacedDrawing::SetReferencePoint(const MorPoint& point) { Record().pos = point.GetCoord(); }

std::unique_ptr<API_Element> PlacedDrawing::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // A clip the host holds but would not give stays the host's: its counts stand as the host gave them,
    // and so does the memo flag while the data could not be read either.
    bool clipped = false;
    if (clipRemoved_)
        record->drawing.poly = API_Polygon{};
    else if (!GetPolygonCounts(record->drawing.poly))
        clipped = !PolygonMemo::GetLoadedFlag() && record->drawing.poly.nCoords > 0;
    else
        clipped = true;
    // This call tries to load the data, so it has to come before the loaded flag is tested below.
    const bool data = GetDrawingData() != nullptr;
    // The host's flag is replaced only when the answer is known. With no clip and data read as
    // absent it becomes false; with no clip and unread data it stays as the host set it.
    if (clipped || data || DrawingDataMemo::GetLoadedFlag())
        record->header.hasMemo = clipped || data;
    return record;
}

void PlacedDrawing::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // Both bases are memos with a mask of their own, so the casts and qualified names choose which
    // one each row means.
    const KindMemoPart parts[] = {{static_cast<PolygonMemo*>(this), PolygonMemo::GetMemoMask(), &HoldsCoordinates},
                                  {static_cast<DrawingDataMemo*>(this), DrawingDataMemo::GetMemoMask(),
                                   &HoldsDrawingData}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr PlacedDrawing::CreateHostMemo(uint32_t& mask)
{
    // A drawing need not be clipped: without a polygon only its data are written, and a drawing that has
    // data but no polygon can still be stored.
    std::vector<KindMemoPart> parts;
    if (!clipRemoved_ && PolygonMemo::GetPolygon() != nullptr)
        parts.push_back({static_cast<PolygonMemo*>(this), PolygonMemo::GetMemoMask(), &HoldsCoordinates});
    // Listed even without data, since WriteTo then answers true and writes nothing.
    parts.push_back({static_cast<DrawingDataMemo*>(this), DrawingDataMemo::GetMemoMask(), &HoldsDrawingData});
    ElementMemoPtr memo = CreateKindMemo(parts, mask);
    // A removed clip is named without being written, so that the host drops its polygon.
    if (memo != nullptr && clipRemoved_)
        mask |= PolygonMemo::GetMemoMask();
    return memo;
}

const API_Polygon& PlacedDrawing::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

void PlacedDrawing::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // A clip is closed before it is stored, whatever the caller passed.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    // Has to be tested before the move below, after which the pointer is null and every clip would
    // count as removed. A later polygon clears the flag again.
    clipRemoved_ = polygon == nullptr;
    PolygonMemo::SetPolygon(std::move(polygon));
}

String PlacedDrawing::GetCustomNumber() const
{
    return Record().numberingType == acapi::kDrawingNameCustom ? ReadRecordText(Record().number) : String();
}

String PlacedDrawing::GetCustomName() const
{
    return Record().nameType == acapi::kDrawingNameCustom ? ReadRecordText(Record().name) : String();
}

MorPoint PlacedDrawing::GetPosition2() const { return MorPoint(Record().pos2); }

Guid PlacedDrawing::GetDrawingGuid() const { return Guid(Record().drawingGuid); }

Guid PlacedDrawing::GetVuveGuid() const
{
    // The link is looked up by this element's guid, and a host error gives an empty Guid.
    API_Guid guid = GetGuid().GetHostGuid();
    API_DrawingLinkInfo link{};
    if (ACAPI_Database(acapi::kGetDrawingLink, &guid, &link) != acapi::kNoError)
        return Guid();
    return Guid(link.linkGuid);
}

void PlacedDrawing::SetDrawingFlag(uint8_t flag) { Record().drawingFlag = flag; }

void PlacedDrawing::SetBounds(const Cube& bounds)
{
    const Geometry::Box2DData box = bounds.GetBox2D();
    // The box is filled by position, both minimums before both maximums; the height of the bounds
    // is dropped.
    Record().bounds = API_Box{box.xMin, box.yMin, box.xMax, box.yMax};
}

void PlacedDrawing::SetPosition2(const MorPoint& point) { Record().pos2 = point.GetCoord(); }

void PlacedDrawing::ApplyDefaults()
{
    // Taking the defaults may overwrite the record, so the guid is saved first and restored after.
    // Anchor and scale are also set afterwards, so that they win over the defaults.
    const API_Guid view = Record().drawingGuid;
    TakeDefaults(false);
    Record().anchorPoint = kCentreAnchor;
    Record().drawingGuid = view;
    Record().scale = 1.0;
}

void PlacedDrawing::SetTitle(const String& name)
{
    Library* library = HostEnvironment::Get().GetLibrary();
    // Cleared first, so an empty name, a missing library or an unknown part all leave the drawing
    // without a title.
    Record().titleIndex = 0;
    if (library == nullptr || name.IsEmpty())
        return;
    const ComponentVuve part(name, 0, library);
    Record().titleIndex = part.IsValid() ? part.GetIndex() : 0;
}

}  // namespace morvaine
