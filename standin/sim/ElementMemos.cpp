// Element memos. The host keeps the bytes of each handle, never the module's handles themselves: what it
// takes it copies, and what it hands out is new, so that the module frees what it allocated and what it
// was given alike, and a memo the module disposes of leaves the project's elements as they were.

#include "standin/sim/ElementMemos.h"

#include "standin/sim/PartParameters.h"
#include "standin/sim/ProjectFile.h"
#include "host/gs/Characters.h"
#include "host/gs/Memory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sim {
namespace {

using Json = nlohmann::json;

using MemoFields = std::array<void*, kMemoFields>;
// FieldsOf, HandOut and DisposeMemo copy a memo to and from this array with memcpy, so the two
// must be equal in size. A pointer added to the record without raising kMemoFields stops the build
// here instead of shifting or cutting the copy.
static_assert(sizeof(MemoFields) == sizeof(API_ElementMemo));

// The bytes of a text in one code page converted to another whole, terminator and any byte after it
// included; characters the target lacks become '?'.
std::vector<uint8_t> Reencoded(const std::vector<uint8_t>& bytes, GSCharCode from, GSCharCode to)
{
    // The conversion goes by way of UTF-16. Each converter is called twice, first with no buffer
    // to learn the length and then to fill one of that length. A negative length is clamped to 0,
    // as the cast to size_t would turn it into a huge one.
    std::vector<uint8_t> converted;
    if (bytes.empty())
        return converted;
    const char* source = reinterpret_cast<const char*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    std::vector<GS::UniChar> units(static_cast<size_t>(std::max(CHANSI2Unicode(source, length, nullptr, 0, from), 0)));
    const auto unitCount = CHANSI2Unicode(source, length, units.data(), static_cast<int32_t>(units.size()), from);
    const auto needed = CHUnicode2ANSI(units.data(), unitCount, nullptr, 0, to, kCHReplaceUnknown);
    converted.resize(static_cast<size_t>(std::max(needed, 0)));
    const auto written = CHUnicode2ANSI(units.data(), unitCount, reinterpret_cast<char*>(converted.data()),
                                        static_cast<int32_t>(converted.size()), to, kCHReplaceUnknown);
    // Cut to what the second call really wrote, so that no zero padding is left at the end.
    converted.resize(static_cast<size_t>(std::max(written, 0)));
    return converted;
}

// Load and Save both convert through here, which is what lets Save compare a fresh conversion with
// the bytes kept.
std::vector<uint8_t> ToSystemPage(const std::string& utf8)
{
    return Reencoded(std::vector<uint8_t>(utf8.begin(), utf8.end()), GS::kCharCodeUTF8, GS::kCharCodeSystem);
}

// Gives a copy, not a view: a caller that changes a slot has to copy the array back into the memo.
MemoFields FieldsOf(const API_ElementMemo& memo)
{
    MemoFields fields;
    std::memcpy(fields.data(), &memo, sizeof fields);
    return fields;
}

// Fields count from 1 and the array from 0, so field 7 sits at index 6. Field 0 would wrap round
// to the largest size_t.
size_t Slot(int field) { return static_cast<size_t>(field - 1); }

// The handle must not be null, as it is dereferenced even when its size is 0; the callers test for
// that first.
std::vector<uint8_t> HandleBytes(GSConstHandle handle)
{
    const auto size = static_cast<size_t>(BMGetHandleSize(handle));
    const auto* bytes = reinterpret_cast<const uint8_t*>(*handle);
    // An empty handle gives an empty vector, which Take still records, so that "there but empty"
    // stays distinct from "not there".
    return size > 0 ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
}

// A new handle of the bytes; null when memory runs out.
GSHandle NewHandle(const std::vector<uint8_t>& bytes)
{
    // No bytes still ask for a handle, of size 0, because HandOut takes a null result for a
    // failure.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// The bytes of a pointer block of the host's; none for an address that is no block.
std::optional<std::vector<uint8_t>> PtrBytes(GSConstPtr block)
{
    const auto size = static_cast<size_t>(BMGetPtrSize(block));
    // The error belongs to the size call just made, so it is asked before any other memory call
    // and before the size is used.
    if (BMError() != 0)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(block);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// A new pointer block of the bytes; null when memory runs out.
GSPtr NewPtr(const std::vector<uint8_t>& bytes)
{
    GSPtr block = BMAllocatePtr(static_cast<GSSize>(bytes.size()), 0, 0);
    if (block != nullptr && !bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// Nulling the caller's handle makes a second call on the same slot do nothing.
void Kill(GSHandle& handle)
{
    if (handle != nullptr)
        BMKillHandle(&handle);
    handle = nullptr;
}

// The contour record's four handles, in the order the record declares them.
std::array<GSHandle*, 4> ContourHandles(API_ContourRecord& record)
{
    // These are the addresses of the record's own members, so callers can read, fill or clear them
    // while the record lives. The order also fixes the index in Contour::handles and the keys 1 to
    // 4 that Save writes; changing it would make saved projects load wrongly.
    return {reinterpret_cast<GSHandle*>(&record.coords), reinterpret_cast<GSHandle*>(&record.pends),
            reinterpret_cast<GSHandle*>(&record.parcs), reinterpret_cast<GSHandle*>(&record.vertexIDs)};
}

// A block too small for a contour record holds no handles the host could know of: only the block goes.
void DisposeContour(API_ContourRecord*& record)
{
    if (record == nullptr)
        return;
    // The handles go before the block, since their addresses are stored inside it. Null ones are
    // skipped by Kill, so a record only partly filled can be disposed of too.
    if (static_cast<size_t>(BMGetPtrSize(reinterpret_cast<GSConstPtr>(record))) >= sizeof(API_ContourRecord))
        for (GSHandle* handle : ContourHandles(*record))
            Kill(*handle);
    auto block = reinterpret_cast<GSPtr>(record);
    BMKillPtr(&block);
    record = nullptr;
}

// MemoMaskOf has this field as the bare number 7, so the two have to change together.
constexpr int kParametersField = 7;

// The library-part parameters of field 7 as the host keeps them: the records with their arrays' values,
// as the host's 'PARD' form has them, so that no value handle of the module's is kept. Bytes that are no
// handle of parameter records (a test may put any bytes there) are kept as they are.
std::vector<uint8_t> TakeParameterField(GSConstHandle handle)
{
    // The raw bytes are read first because they are the fallback when the handle does not parse as
    // parameter records.
    std::vector<uint8_t> bytes = HandleBytes(handle);
    if (bytes.empty())
        return bytes;
    std::optional<PartParameters> parameters = ReadParameterHandle(handle);
    // The two leading numbers are written as 0: the handle gives no values for them, and
    // HandOutParameterField reads back only the parameters.
    return parameters ? WriteParamDefinition(ParamDefinition{0.0, 0.0, std::move(*parameters)}) : bytes;
}

// A new handle of field 7: parameter records with new value handles, or the bytes kept.
GSHandle HandOutParameterField(const std::vector<uint8_t>& bytes)
{
    if (std::optional<ParamDefinition> definition = ReadParamDefinition(bytes.data(), bytes.size())) {
        // A definition without parameters goes out as a handle of size 0, not null, so HandOut
        // does not mistake it for a failed allocation.
        if (definition->parameters.empty())
            return BMAllocateHandle(0, 0, 0);
        return MakeParameterHandle(definition->parameters);
    }
    return NewHandle(bytes);
}

// Turns a JSON key into a field number or throws. A key without a leading number makes std::stoi
// itself throw; one with a tail, such as "12a", parses as 12 with 2 of 3 characters used and is
// refused here.
int FieldNumber(const std::string& key)
{
    size_t used = 0;
    const int field = std::stoi(key, &used);
    if (used != key.size() || field < 1 || field > kMemoFields)
        throw std::runtime_error("a memo field \"" + key + "\" that is no field number");
    return field;
}

}  // namespace

// The range test relies on the CW field numbers being consecutive, from segments to accessories. A
// field numbered between them would be allocated, read and freed as a pointer block and not as a
// handle.
bool IsPointerBlockField(int field)
{
    return field == kDrawingDataField || (field >= kCWSegmentsField && field <= kCWAccessoriesField);
}

// Gives the mask bits that name a field. Several fields may share one bit, and 0 means the field
// has no bit of its own, a case MaskNamesField settles.
uint32_t MemoMaskOf(int field)
{
    switch (field) {
    case 1:
    case 2:
    case 3:
    case 4:
        return acapi::kMemoPolygon;
    case 7:
        return acapi::kMemoParameters;
    case kEdgeTrimsField:
        return acapi::kMemoEdgeTrims;
    case kRoofEdgeTypesField:
        return acapi::kMemoRoofEdgeTypes;
    case kSideSurfacesField:
        return acapi::kMemoSideSurfaces;
    case kPivotCoordsField:
    case kPivotCoordsField + 1:
    case kPivotCoordsField + 2:
    case kPivotCoordsField + 3:
    case kPivotEdgesField:
        return acapi::kMemoPivotPolygon;
    case 8:
        return acapi::kMemoGables;
    case 10:
        return acapi::kMemoHeights;
    case kMeshLevelCoordsField:
    case kMeshLevelEndsField:
        return acapi::kMemoMeshLevels;
    case kSplineDirectionsField:
        return acapi::kMemoPolygon;
    case kDrawingDataField:
        return acapi::kMemoDrawingData;
    case 15:
    case 16:
        return acapi::kMemoTextContent;
    case 20:
        return acapi::kMemoParagraphs;
    // This field has two bits and either one names it: a mask of kMemoPolygon alone brings the
    // section line along with fields 1 to 4 and the spline directions.
    case kSectionLineField:
        return acapi::kMemoSectionLine | acapi::kMemoPolygon;
    case kContourField:
        return acapi::kMemoContour;
    case kWallWindowsField:
        return acapi::kMemoWallWindows;
    case kWallDoorsField:
        return acapi::kMemoWallDoors;
    case kCWSegmentsField:
        return acapi::kMemoCWSegments;
    case kCWFramesField:
        return acapi::kMemoCWFrames;
    case kCWPanelsField:
        return acapi::kMemoCWPanels;
    case kCWJunctionsField:
        return acapi::kMemoCWJunctions;
    case kCWAccessoriesField:
        return acapi::kMemoCWAccessories;
    default:
        return 0;
    }
}

bool MaskNamesField(uint32_t mask, int field)
{
    // One shared bit is enough for a field that has bits. A field without any is named only by a
    // mask that holds the whole of kMemoEveryPart, so a narrower mask neither hands it out nor
    // replaces it.
    const uint32_t bits = MemoMaskOf(field);
    return bits != 0 ? (mask & bits) != 0 : (mask & acapi::kMemoEveryPart) == acapi::kMemoEveryPart;
}

// Copies a memo's parts without changing the memo. One part that cannot be read fails the whole
// take, so a caller never gets half a memo.
std::optional<MemoParts> MemoParts::Take(const API_ElementMemo& memo)
{
    MemoParts parts;
    const MemoFields fields = FieldsOf(memo);
    // Going up by field number leaves handles_ sorted, as the binary search in Set and the
    // comparison in operator== need.
    for (int field = 1; field <= kMemoFields; ++field) {
        void* value = fields[Slot(field)];
        if (value == nullptr)
            continue;
        if (field == kParagraphsField) {
            std::optional<Paragraphs> paragraphs = TakeParagraphs(static_cast<GSConstHandle>(value));
            if (!paragraphs)
                return std::nullopt;
            // The parts are held through a pointer to const, so copies of a MemoParts can share
            // one object; a change puts in a new object and leaves the other copies alone.
            parts.paragraphs_ = std::make_shared<const Paragraphs>(std::move(*paragraphs));
            continue;
        }
        if (field == kParametersField) {
            parts.handles_.emplace_back(static_cast<uint8_t>(field),
                                        TakeParameterField(static_cast<GSConstHandle>(value)));
            continue;
        }
        if (IsPointerBlockField(field)) {
            std::optional<std::vector<uint8_t>> bytes = PtrBytes(static_cast<GSConstPtr>(value));
            if (!bytes)
                return std::nullopt;
            parts.handles_.emplace_back(static_cast<uint8_t>(field), std::move(*bytes));
            continue;
        }
        if (field != kContourField) {
            parts.handles_.emplace_back(static_cast<uint8_t>(field), HandleBytes(static_cast<GSConstHandle>(value)));
            continue;
        }
        // The block must be large enough for a whole record before the counts and handles are read
        // from it.
        if (static_cast<size_t>(BMGetPtrSize(static_cast<GSConstPtr>(value))) < sizeof(API_ContourRecord))
            return std::nullopt;
        auto* record = static_cast<API_ContourRecord*>(value);
        auto contour = std::make_shared<Contour>();
        contour->counts = record->poly;
        const std::array<GSHandle*, 4> handles = ContourHandles(*record);
        // A null handle leaves its entry unset, while an empty one sets it to no bytes; HandOut
        // and Save keep that difference.
        for (size_t i = 0; i < handles.size(); ++i)
            if (*handles[i] != nullptr)
                contour->handles[i] = HandleBytes(*handles[i]);
        parts.contour_ = std::move(contour);
    }
    return parts;
}

// Fills the memo with newly allocated copies of the parts the mask names. It is all or nothing:
// when an allocation fails, what was made is freed, the count is 0 and the result is false.
bool MemoParts::HandOut(API_ElementMemo& memo, uint32_t mask, size_t* count) const
{
    // The memo is overwritten and what it held is not freed, so the caller must have disposed of
    // that before.
    memo = API_ElementMemo{};
    MemoFields fields{};
    size_t written = 0;
    bool made = true;
    for (const auto& [field, bytes] : handles_) {
        if (!MaskNamesField(mask, field))
            continue;
        void* value = field == kParametersField       ? HandOutParameterField(bytes)
                      : IsPointerBlockField(field) ? static_cast<void*>(NewPtr(bytes))
                                                   : NewHandle(bytes);
        // Stored before the test, so that the cleanup below finds whatever was made so far; a null
        // slot does no harm there.
        fields[Slot(field)] = value;
        made = value != nullptr;
        if (!made)
            break;
        ++written;
    }
    if (made && paragraphs_ != nullptr && MaskNamesField(mask, kParagraphsField)) {
        GSHandle handle = HandOutParagraphs(*paragraphs_);
        fields[Slot(kParagraphsField)] = handle;
        made = handle != nullptr;
        if (made)
            ++written;
    }
    API_ContourRecord* record = nullptr;
    if (made && contour_ != nullptr && MaskNamesField(mask, kContourField)) {
        // The block is cleared so that handles not yet filled are null. DisposeContour would
        // otherwise free stray addresses when a later allocation fails.
        record = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(sizeof(API_ContourRecord), kBMClear, 0));
        made = record != nullptr;
        if (made) {
            record->poly = contour_->counts;
            const std::array<GSHandle*, 4> handles = ContourHandles(*record);
            for (size_t i = 0; i < handles.size() && made; ++i)
                if (contour_->handles[i]) {
                    *handles[i] = NewHandle(*contour_->handles[i]);
                    made = *handles[i] != nullptr;
                }
            // The contour counts as one part however many handles it has. With fields 1 to 4 and a
            // contour handed out, the count is 5.
            ++written;
        }
    }
    fields[Slot(kContourField)] = record;
    // The memo has to be written before the failure test, since DisposeMemo frees what it finds in
    // the memo itself.
    std::memcpy(&memo, fields.data(), sizeof memo);
    if (!made) {
        DisposeMemo(memo);
        written = 0;
    }
    if (count != nullptr)
        *count = written;
    return made;
}

// For each field the mask names, the given part takes the place of the one held. A named field
// missing from the given parts stays as it is, or is removed when withDelete is set; fields
// outside the mask are not touched.
void MemoParts::Replace(const MemoParts& given, uint32_t mask, bool withDelete)
{
    for (int field = 1; field <= kMemoFields; ++field) {
        if (!MaskNamesField(mask, field))
            continue;
        if (field == kContourField) {
            // With withDelete a null pointer is assigned as well, which is how the contour is
            // removed.
            if (given.contour_ != nullptr || withDelete)
                contour_ = given.contour_;
        } else if (field == kParagraphsField) {
            if (given.paragraphs_ != nullptr || withDelete)
                paragraphs_ = given.paragraphs_;
        } else if (const std::vector<uint8_t>* bytes = given.Get(field); bytes != nullptr) {
            Set(field, *bytes);
        } else if (withDelete) {
            Remove(field);
        }
    }
}

// Overlays the given parts with no mask: what they have wins, and what they lack stays. Nothing is
// removed.
void MemoParts::Merge(const MemoParts& given)
{
    for (const auto& [field, bytes] : given.handles_)
        Set(field, bytes);
    if (given.contour_ != nullptr)
        contour_ = given.contour_;
    if (given.paragraphs_ != nullptr)
        paragraphs_ = given.paragraphs_;
}

bool MemoParts::Has(int field) const
{
    if (field == kParagraphsField)
        return paragraphs_ != nullptr;
    return field == kContourField ? contour_ != nullptr : Get(field) != nullptr;
}

// Null both for a field not held and for the contour and paragraphs, which are kept apart; Has
// covers those. The pointer holds only until handles_ next changes.
const std::vector<uint8_t>* MemoParts::Get(int field) const
{
    auto found = std::find_if(handles_.begin(), handles_.end(), [&](const auto& part) { return part.first == field; });
    return found != handles_.end() ? &found->second : nullptr;
}

// Keeps handles_ sorted with one entry per field. With 1, 3 and 8 held, setting 7 finds 8 and
// inserts before it, while setting 3 replaces its bytes.
void MemoParts::Set(int field, std::vector<uint8_t> bytes)
{
    // The contour and paragraphs have setters of their own. Raw bytes for them, or for a number
    // out of range, are dropped without an error.
    if (field < 1 || field > kMemoFields || field == kContourField || field == kParagraphsField)
        return;
    auto at = std::lower_bound(handles_.begin(), handles_.end(), field,
                               [](const auto& part, int number) { return part.first < number; });
    if (at != handles_.end() && at->first == field)
        at->second = std::move(bytes);
    else
        handles_.emplace(at, static_cast<uint8_t>(field), std::move(bytes));
}

void MemoParts::SetContour(Contour contour) { contour_ = std::make_shared<const Contour>(std::move(contour)); }

void MemoParts::SetParagraphs(Paragraphs paragraphs)
{
    paragraphs_ = std::make_shared<const Paragraphs>(std::move(paragraphs));
}

// Removing a field that is not held does nothing.
void MemoParts::Remove(int field)
{
    if (field == kContourField)
        contour_.reset();
    else if (field == kParagraphsField)
        paragraphs_.reset();
    else
        std::erase_if(handles_, [&](const auto& part) { return part.first == field; });
}

// Writes an object keyed by field number: Base64 strings for plain bytes, and objects of their own
// for text and contour.
Json MemoParts::Save() const
{
    Json json = Json::object();
    for (const auto& [field, bytes] : handles_) {
        if (field != kTextContentField) {
            json[std::to_string(field)] = Base64(bytes);
        } else if (textAsRead_ && ToSystemPage(*textAsRead_) == bytes) {
            // The loaded text is written back as long as it still converts to the bytes held.
            // Characters the system page lacks became '?' in those bytes, so converting them back
            // would lose the characters. Once the bytes change, the comparison fails and the text
            // is made from them.
            json[std::to_string(field)] = {{"text", *textAsRead_}};
        } else {
            const std::vector<uint8_t> utf8 = Reencoded(bytes, GS::kCharCodeSystem, GS::kCharCodeUTF8);
            json[std::to_string(field)] = {{"text", std::string(utf8.begin(), utf8.end())}};
        }
    }
    if (paragraphs_ != nullptr)
        json[std::to_string(kParagraphsField)] = SaveParagraphs(*paragraphs_);
    if (contour_ != nullptr) {
        Json contour = {{"counts", {contour_->counts.nCoords, contour_->counts.nSubPolys, contour_->counts.nArcs}}};
        // Handles that are unset get no key, so Load leaves them unset again.
        for (size_t i = 0; i < contour_->handles.size(); ++i)
            if (contour_->handles[i])
                contour[std::to_string(i + 1)] = Base64(*contour_->handles[i]);
        json[std::to_string(kContourField)] = std::move(contour);
    }
    return json;
}

// Reads what Save writes and throws on malformed input, either here or from the JSON library's own
// checks, so no partly loaded memo is returned.
MemoParts MemoParts::Load(const Json& json)
{
    if (!json.is_object())
        throw std::runtime_error("a memo that is no object");
    MemoParts parts;
    for (const auto& [key, value] : json.items()) {
        const int field = FieldNumber(key);
        if (field == kParagraphsField) {
            parts.SetParagraphs(LoadParagraphs(value));
            continue;
        }
        if (field == kTextContentField && value.is_object()) {
            std::string text = value.at("text").get<std::string>();
            // Converted before the text is moved into textAsRead_, which Save later compares with
            // these bytes.
            parts.Set(field, ToSystemPage(text));
            parts.textAsRead_ = std::move(text);
            continue;
        }
        if (field != kContourField) {
            // Object keys come in string order, "10" before "2"; the sorted insert in Set restores
            // the order by number. The text field also comes here when its value is a plain Base64
            // string.
            parts.Set(field, FromBase64(value.get<std::string>()));
            continue;
        }
        if (!value.is_object())
            throw std::runtime_error("a contour record that is no object");
        Contour contour;
        const Json& counts = value.at("counts");
        if (!counts.is_array() || counts.size() != 3)
            throw std::runtime_error("a contour record whose \"counts\" are not three numbers");
        // The same order as Save writes: coordinates, sub-polygons, arcs.
        contour.counts =
            API_Polygon{counts.at(0).get<int32_t>(), counts.at(1).get<int32_t>(), counts.at(2).get<int32_t>()};
        for (const auto& [handleKey, handle] : value.items()) {
            if (handleKey == "counts")
                continue;
            size_t used = 0;
            const int number = std::stoi(handleKey, &used);
            if (used != handleKey.size() || number < 1 || number > 4)
                throw std::runtime_error("a contour record's handle \"" + handleKey + "\" that is none of 1 to 4");
            // Keys count from 1, so handle "4" goes to index 3.
            contour.handles[static_cast<size_t>(number - 1)] = FromBase64(handle.get<std::string>());
        }
        parts.SetContour(std::move(contour));
    }
    return parts;
}

// Compares contents, not shared pointers, so a memo and its reloaded copy can be equal.
// textAsRead_ takes no part.
bool operator==(const MemoParts& a, const MemoParts& b)
{
    if (a.handles_ != b.handles_)
        return false;
    // When either side is null, they are equal only if both are; past this test both can be
    // dereferenced.
    if (a.paragraphs_ == nullptr || b.paragraphs_ == nullptr) {
        if (a.paragraphs_ != b.paragraphs_)
            return false;
    } else if (*a.paragraphs_ != *b.paragraphs_) {
        return false;
    }
    if (a.contour_ == nullptr || b.contour_ == nullptr)
        return a.contour_ == b.contour_;
    return *a.contour_ == *b.contour_;
}

// Frees each slot in the way its kind was allocated, so a new kind of field needs a branch here as
// well as in Take and HandOut. Null slots are allowed, which lets HandOut use it on a half-filled
// memo.
void DisposeMemo(API_ElementMemo& memo)
{
    MemoFields fields = FieldsOf(memo);
    for (int field = 1; field <= kMemoFields; ++field) {
        void*& value = fields[Slot(field)];
        if (field == kContourField) {
            auto* record = static_cast<API_ContourRecord*>(value);
            DisposeContour(record);
        } else if (field == kParagraphsField) {
            auto handle = static_cast<GSHandle>(value);
            DisposeParagraphs(handle);
        } else if (IsPointerBlockField(field)) {
            auto block = static_cast<GSPtr>(value);
            if (block != nullptr)
                BMKillPtr(&block);
        } else if (field == kParametersField) {
            // The value handles of its arrays go with it, as the disposal of parameters frees them.
            auto handle = static_cast<GSHandle>(value);
            // Only a handle that parses as parameter records has value handles to free. Other
            // bytes must not be read as such, and go as a plain handle below.
            if (handle != nullptr && ReadParameterHandle(handle))
                DisposeParameterHandle(handle);
            Kill(handle);
        } else {
            auto handle = static_cast<GSHandle>(value);
            Kill(handle);
        }
        value = nullptr;
    }
    // Writes the nulls back, so the memo keeps no freed addresses and disposing of it twice does
    // nothing.
    std::memcpy(&memo, fields.data(), sizeof memo);
}

}  // namespace sim
