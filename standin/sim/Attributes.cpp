// The project's attributes: the attribute family ('ATGT' get, 'ATNM' count, 'ATSR' search by name,
// 'ATCR' create, 'ATMD' modify, 'ATDL' delete, 'ATDM' delete several, 'ATGD' read a definition, 'ATDD'
// free a definition's handles) and the project file's "attributes" section.
//
// The host keeps one table per type, 1 to 18. A table gives indexes from 1 upwards and never gives one
// twice, not even after the project was saved and opened again: a deleted attribute leaves a gap that
// reading answers with an error, and the count is the highest index in use. A search by name matches
// the whole name byte for byte, and no two attributes of a type share a name. Layer 1 is made with
// every new project and cannot be deleted. The requests need an open project. Every attribute the
// module creates, changes or deletes is told in the host's notices; storing an attribute unchanged
// tells nothing.
//
// The host keeps a copy of the bytes of each definition handle the module hands it; the module's
// handles stay the module's. Reading a definition hands out new handles, which the module frees through
// 'ATDD'. A zone category's stamp parameters (field 15) are parameter records whose arrays hold their
// values in handles of their own: the host copies the values out of the module's value handles, hands
// out new ones, and frees them with the field. A composite's record tells the count of the cores its
// definition holds, whatever the module's record said.
//
// A surface's texture file is kept as the path its location names. A record handed in keeps its location
// the module's; every surface record handed out that names a file carries a new location, which the
// module deletes. A new project holds layer 1 and one attribute each of pens, line types, fills, fonts,
// surfaces and building materials (the README lists them).

#include "standin/sim/Attributes.h"

#include "standin/sim/Host.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// The highest value an int16_t index can hold. Create compares a table's lastIndex with it before
// counting up, so the increment cannot overflow.
constexpr int16_t kLastIndex = 32767;
// The number of handles in a definition record. The arrays here count fields from 0, while
// RecordSizeOfField and the keys of the project file count from 1, so field 12 sits at position
// 11.
constexpr size_t kDefinitionFields = 16;

// The fields of a kind's own part that the project file keeps by name; every other byte of a record goes
// to its "rest". A kind adds its fields here when its record is declared.
enum class FieldKind : uint8_t { UInt8, Int16, UInt16, Int32, UInt32, Double, Colour, WideText };

// Tells where a value sits in a record's bytes and under which key the project file keeps it. The
// offset counts from the start of the whole record, header included for an attribute, and
// FieldSize works out the length from the kind.
struct KindField {
    const char* key;
    size_t offset;
    FieldKind kind;
    size_t units = 0;  // of a WideText: its length in UTF-16 units, terminator included
};

// Looks up the named fields of a type. A type with no entry, such as a fill or a font, gets the
// empty list, and all its bytes beyond the header then travel in "rest". The keys are part of the
// file format: RestOf blanks a named field and Load skips a key it does not find, so after
// renaming a key here the value in an older file would be read as zero.
const std::vector<KindField>& KindFields(int32_t type)
{
    static const std::vector<KindField> none;
    // The texture is a record inside the surface record, so each of its fields needs the two
    // offsets added together.
    constexpr size_t kTexture = offsetof(API_MaterialType, texture);
    static const std::map<int32_t, std::vector<KindField>> fields = {
        {acapi::kAttrPen,
         {{"colour", offsetof(API_PenType, rgb), FieldKind::Colour},
          {"width", offsetof(API_PenType, width), FieldKind::Double}}},
        {acapi::kAttrLayer, {{"value", offsetof(API_LayerType, value), FieldKind::Int32}}},
        {acapi::kAttrSurface,
         {{"surfaceType", offsetof(API_MaterialType, mtype), FieldKind::Int32},
          {"ambient", offsetof(API_MaterialType, ambientPc), FieldKind::UInt16},
          {"diffuse", offsetof(API_MaterialType, diffusePc), FieldKind::UInt16},
          {"specular", offsetof(API_MaterialType, specularPc), FieldKind::UInt16},
          {"transparency", offsetof(API_MaterialType, transpPc), FieldKind::UInt16},
          {"shine", offsetof(API_MaterialType, shine), FieldKind::UInt16},
          {"transparencyAttenuation", offsetof(API_MaterialType, transpAtt), FieldKind::UInt16},
          {"emissionAttenuation", offsetof(API_MaterialType, emissionAtt), FieldKind::UInt16},
          {"surfaceColour", offsetof(API_MaterialType, surfaceRGB), FieldKind::Colour},
          {"specularColour", offsetof(API_MaterialType, specularRGB), FieldKind::Colour},
          {"emissionColour", offsetof(API_MaterialType, emissionRGB), FieldKind::Colour},
          {"textureStatus", kTexture + offsetof(API_Texture, status), FieldKind::UInt16},
          {"textureMissing", kTexture + offsetof(API_Texture, missingPict), FieldKind::UInt8},
          {"textureXSize", kTexture + offsetof(API_Texture, xSize), FieldKind::Double},
          {"textureYSize", kTexture + offsetof(API_Texture, ySize), FieldKind::Double},
          {"textureRotation", kTexture + offsetof(API_Texture, rotAng), FieldKind::Double},
          {"textureName", kTexture + offsetof(API_Texture, texName), FieldKind::WideText,
           acapi::kTextureNameLength}}},
        {acapi::kAttrComposite,
         {{"coreCount", offsetof(API_CompositeType, coreCount), FieldKind::Int16},
          {"useFlags", offsetof(API_CompositeType, useFlags), FieldKind::UInt16}}},
        {acapi::kAttrZoneCategory,
         {{"code", offsetof(API_ZoneCatType, catCode), FieldKind::WideText, acapi::kZoneCategoryTextLength},
          {"stampName", offsetof(API_ZoneCatType, stampName), FieldKind::WideText, acapi::kZoneCategoryTextLength},
          {"colour", offsetof(API_ZoneCatType, rgb), FieldKind::Colour}}},
        {acapi::kAttrLocation,
         {{"latitude", offsetof(API_CityType, latitude), FieldKind::Int16},
          {"longitude", offsetof(API_CityType, longitude), FieldKind::Int16},
          {"timeZone", offsetof(API_CityType, timeZone), FieldKind::Int16}}},
        {acapi::kAttrLayerCombination,
         {{"layerCount", offsetof(API_LayerCombType, layerCount), FieldKind::Int16},
          {"reserved", offsetof(API_LayerCombType, reserved), FieldKind::Int16}}},
        {acapi::kAttrProfile,
         {{"flag1", offsetof(API_ProfileType, flag1), FieldKind::UInt8},
          {"flag2", offsetof(API_ProfileType, flag2), FieldKind::UInt8},
          {"flag3", offsetof(API_ProfileType, flag3), FieldKind::UInt8}}},
        {acapi::kAttrBuildingMaterial,
         {{"cutFill", offsetof(API_BuildingMaterialType, cutFill), FieldKind::Int16},
          {"cutFillPen", offsetof(API_BuildingMaterialType, cutFillPen), FieldKind::Int16},
          {"cutFillBackgroundPen", offsetof(API_BuildingMaterialType, cutFillBackgroundPen), FieldKind::Int16},
          {"surface", offsetof(API_BuildingMaterialType, surface), FieldKind::Int16},
          {"thermalConductivity", offsetof(API_BuildingMaterialType, thermalConductivity), FieldKind::Double},
          {"density", offsetof(API_BuildingMaterialType, density), FieldKind::Double},
          {"heatCapacity", offsetof(API_BuildingMaterialType, heatCapacity), FieldKind::Double}}},
    };
    auto found = fields.find(type);
    return found != fields.end() ? found->second : none;
}

// RestOf and RecordsToJson blank exactly this many bytes once a field is kept by name, so the size
// has to match what ReadAt and WriteAt copy for the kind. Too small a size would leak part of the
// value into "rest", and too large a one would wipe the neighbouring field.
size_t FieldSize(const KindField& field)
{
    switch (field.kind) {
    case FieldKind::UInt8:
        return 1;
    case FieldKind::Int16:
    case FieldKind::UInt16:
        return 2;
    case FieldKind::Int32:
    case FieldKind::UInt32:
        return 4;
    case FieldKind::Double:
        return 8;
    case FieldKind::Colour:
        return sizeof(API_RGBColor);
    case FieldKind::WideText:
        return field.units * sizeof(GS::UniChar);
    }
    return 0;
}

// Copies the value out with memcpy, since a byte offset in a record promises no alignment for T. T
// has to be trivially copyable, and the offset plus its size has to lie inside the record.
template <typename T>
T ReadAt(const uint8_t* record, size_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The type of the argument decides how many bytes are written. That is why FieldFromJson names the
// type in each get call: a plain int passed for an Int16 field would write over the two bytes
// behind it.
template <typename T>
void WriteAt(uint8_t* record, size_t offset, T value)
{
    std::memcpy(record + offset, &value, sizeof value);
}

// A field of the record's bytes (an attribute record, or a record of a definition field).
Json FieldToJson(const uint8_t* record, const KindField& field)
{
    switch (field.kind) {
    case FieldKind::UInt8:
        return ReadAt<uint8_t>(record, field.offset);
    case FieldKind::Int16:
        return ReadAt<int16_t>(record, field.offset);
    case FieldKind::UInt16:
        return ReadAt<uint16_t>(record, field.offset);
    case FieldKind::Int32:
        return ReadAt<int32_t>(record, field.offset);
    case FieldKind::UInt32:
        return ReadAt<uint32_t>(record, field.offset);
    case FieldKind::Double:
        return ReadAt<double>(record, field.offset);
    // A colour becomes an array in the order red, green, blue, and FieldFromJson reads the three
    // positions back in that order.
    case FieldKind::Colour: {
        const auto colour = ReadAt<API_RGBColor>(record, field.offset);
        return Json::array({colour.f_red, colour.f_green, colour.f_blue});
    }
    case FieldKind::WideText: {
        std::u16string text(field.units, u'\0');
        std::memcpy(text.data(), record + field.offset, FieldSize(field));
        // Cuts the text at its first zero unit. With no zero in the field, find answers npos and
        // the smaller value, the full size, keeps every unit: "AB" in a field of 20 units is cut
        // to 2, while 20 units without a terminator stay 20.
        text.resize(std::min(text.find(u'\0'), text.size()));
        return GS::UniString(std::move(text)).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    }
    }
    return nullptr;
}

// The inverse of FieldToJson. A value of the wrong JSON type makes get throw, as do the checks
// below. Load lets the exception pass on, and since it reads into tables of its own, the
// attributes in use stay as they were.
void FieldFromJson(uint8_t* record, const KindField& field, const Json& value)
{
    switch (field.kind) {
    case FieldKind::UInt8:
        WriteAt(record, field.offset, value.get<uint8_t>());
        break;
    case FieldKind::Int16:
        WriteAt(record, field.offset, value.get<int16_t>());
        break;
    case FieldKind::UInt16:
        WriteAt(record, field.offset, value.get<uint16_t>());
        break;
    case FieldKind::Int32:
        WriteAt(record, field.offset, value.get<int32_t>());
        break;
    case FieldKind::UInt32:
        WriteAt(record, field.offset, value.get<uint32_t>());
        break;
    case FieldKind::Double:
        WriteAt(record, field.offset, value.get<double>());
        break;
    case FieldKind::Colour:
        if (!value.is_array() || value.size() != 3)
            throw std::runtime_error(std::string("the colour \"") + field.key + "\" is no three components");
        WriteAt(record, field.offset, API_RGBColor{value[0].get<double>(), value[1].get<double>(), value[2].get<double>()});
        break;
    case FieldKind::WideText: {
        const std::u16string text = GS::UniString(value.get<std::string>().c_str(), GS::kCharCodeUTF8).GetText();
        // The comparison is >= because the terminator needs a unit as well: a field of 8 units
        // takes a text of at most 7.
        if (text.size() >= field.units)
            throw std::runtime_error(std::string("the text \"") + field.key + "\" is longer than the host's field");
        // Clearing the whole field first supplies the terminator and removes whatever a "rest"
        // laid there before, so no old characters follow the new text.
        std::memset(record + field.offset, 0, FieldSize(field));
        std::memcpy(record + field.offset, text.data(), text.size() * sizeof(char16_t));
        break;
    }
    }
}

// The record's bytes that no named field keeps, without the zero bytes at their end.
std::vector<uint8_t> RestOf(const API_Attribute& record)
{
    // Works on a copy, because the blanking below would destroy the record that is being saved.
    API_Attribute rest = record;
    // The header's bytes before the filler are cleared here, since Save writes type, index, flags
    // and name under keys of their own. The filler and what follows it stay and can reach "rest".
    std::memset(&rest.header, 0, offsetof(API_Attr_Head, filler));
    for (const KindField& field : KindFields(record.header.typeID))
        std::memset(rest.bytes + field.offset, 0, FieldSize(field));
    // Counts back from the end to the last byte that is not zero. If that byte is at offset 40 the
    // result has 41 bytes, and a record of zeros gives an empty vector, for which Save writes no
    // "rest". The cut bytes come back by themselves because Load starts from a zeroed record.
    size_t length = API_Attribute::kSize;
    while (length > 0 && rest.bytes[length - 1] == 0)
        --length;
    return std::vector<uint8_t>(rest.bytes, rest.bytes + length);
}

// The definition record's fields as the array of handles they are laid out as.
using DefinitionHandles = std::array<GSHandle, kDefinitionFields>;
// HandlesOf and SetHandles copy the record as one block. A definition record with more fields, or
// with fields of another size, stops the build here and does not get cut off or overrun at run
// time.
static_assert(sizeof(DefinitionHandles) == sizeof(API_AttributeDef));

// Copies only the handle values. The memory behind them is neither duplicated nor taken over, so
// both the record and the array refer to the same blocks afterwards.
DefinitionHandles HandlesOf(const API_AttributeDef& defs)
{
    DefinitionHandles handles;
    std::memcpy(handles.data(), &defs, sizeof handles);
    return handles;
}

// Overwrites all the fields of the record, so a null in the array also replaces a handle the
// record held before.
void SetHandles(API_AttributeDef& defs, const DefinitionHandles& handles)
{
    std::memcpy(&defs, handles.data(), sizeof handles);
}

// Create, Modify, Put and SearchAttribute refuse a name that fails this test, so a name they
// accept ends within its field and has at most kAttrNameLength - 1 bytes.
bool IsTerminated(const char* name) { return std::memchr(name, 0, acapi::kAttrNameLength) != nullptr; }

// strnlen keeps the reading inside the field even for a name without a terminator, and the
// temporary string supplies the zero that SystemToUtf8 needs at the end.
std::string NameOf(const API_Attr_Head& head)
{
    return SystemToUtf8(std::string(head.name, strnlen(head.name, acapi::kAttrNameLength)).c_str());
}

// The name (UTF-8) in the system code page, or nullopt when it does not fit the name field.
std::optional<std::string> SystemName(const std::string& name)
{
    std::string system = GS::UniString(name.c_str(), GS::kCharCodeUTF8).ToCStr(0, GS::UniString::kToEnd,
                                                                               GS::kCharCodeSystem);
    // The length counts bytes of the system code page, not characters, and one byte has to remain
    // for the terminator. An empty name passes; callers that need a name test for that themselves.
    if (system.size() >= acapi::kAttrNameLength)
        return std::nullopt;
    return system;
}

// The state of an attribute as a change tells it: its name and flags.
std::string StateOf(const API_Attribute& record)
{
    std::string text = Attributes::Describe(record);
    // Drop the kind and index, which a change does not alter.
    const size_t quote = text.find('"');
    // For the text 'layer 3 "Walls" hidden' this leaves '"Walls" hidden'. The first quote is the
    // one that opens the name, because neither a kind's name nor the number before it holds a
    // quote.
    return quote != std::string::npos ? text.substr(quote) : text;
}

// The size of the records of a definition field that holds records one after the other (fields 12 and
// 13, a composite's cores and edges); 0 for a field of any bytes.
size_t RecordSizeOfField(size_t field)
{
    // Takes the field's number counted from 1, so ReadDefinition passes its loop position plus
    // one.
    switch (field) {
    case 12:
        return sizeof(API_CompositeCore);
    case 13:
        return sizeof(API_CompositeEdge);
    default:
        return 0;
    }
}

// The bytes of each handle of the module's definition, by field; kErrBadParameter for a field that
// holds no handle of the host's memory, or a part of a record in a field of records.
GSErrCode ReadDefinition(const API_AttributeDef& defs, Attributes::Definition& parts)
{
    // A null handle leaves its part without a value, while a handle of size 0 gives a part that is
    // present and empty. Modify depends on the difference: the first keeps what the attribute had,
    // the second empties it. On an error some parts may already be filled, and the callers drop
    // them all.
    const DefinitionHandles fields = HandlesOf(defs);
    for (size_t i = 0; i < kDefinitionFields; ++i) {
        GSHandle handle = fields[i];
        if (handle == nullptr)
            continue;
        const GSSize size = BMGetHandleSize(handle);
        // The size means something only when the memory call reports no error, so this is asked
        // before the size is used for the remainder test or the copy.
        if (BMError() != 0)
            return acapi::kErrBadParameter;
        // The test for 0 has to come first, since it guards the division. A block of two whole
        // records and one byte more is refused. The test goes by the field alone, whatever the
        // attribute's type is.
        if (const size_t record = RecordSizeOfField(i + 1); record != 0 && static_cast<size_t>(size) % record != 0)
            return acapi::kErrBadParameter;
        if (i == Attributes::kZoneParametersField) {
            // The values of the parameters' arrays are copied out of their handles, which stay the module's.
            std::optional<PartParameters> parameters = ReadParameterHandle(handle);
            if (!parameters)
                return acapi::kErrBadParameter;
            // Parameters are kept in the same byte form as the other fields, so definitions can be
            // compared byte by byte and stored alike. The handles inside the module's records do
            // not get into the kept copy.
            parts[i] = Attributes::ZoneParametersBytes(*parameters);
            continue;
        }
        // For size 0 the vector is empty but still assigned below, which marks the field as given.
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        if (size > 0)
            std::memcpy(bytes.data(), *handle, bytes.size());
        parts[i] = std::move(bytes);
    }
    return acapi::kNoError;
}

// A new handle of a definition field as the host keeps it: a zone category's parameters as parameter
// records, each array with a new value handle; any other field (and parameters kept as bytes of another
// form) as its bytes.
GSHandle HandOutDefinitionField(size_t field, const std::vector<uint8_t>& bytes)
{
    // When the kept bytes cannot be read as parameters, control falls through to the plain copy at
    // the end, so a definition loaded in another form can still be handed out.
    if (field == Attributes::kZoneParametersField)
        if (std::optional<ParamDefinition> kept = ReadParamDefinition(bytes.data(), bytes.size())) {
            // An empty parameter list is answered here with a handle of length 0 and does not go
            // through MakeParameterHandle.
            if (kept->parameters.empty())
                return BMAllocateHandle(0, kBMClear, 0);
            return MakeParameterHandle(kept->parameters);
        }
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// A composite's record tells the count of the cores its definition holds.
void KeepCoreCount(API_Attribute& record, const Attributes::Definition& definition)
{
    // Called wherever an entry gets a definition from the module or from the project file, so that
    // the record and the cores cannot disagree. Other types return at once, because the same bytes
    // of their records mean something else.
    if (record.header.typeID != acapi::kAttrComposite)
        return;
    const auto& cores = definition[Attributes::kCompositeCoresField];
    // Cores that take up the bytes of three records give 3, and a composite without a cores field
    // gives 0, even if its record arrived with another number.
    record.composite.coreCount = static_cast<int16_t>(cores ? cores->size() / sizeof(API_CompositeCore) : 0);
}

// The fields of the records of a composite's cores and edges that the project file keeps by name; the
// other bytes of each record go to its "rest".
const std::vector<KindField>& CoreFields()
{
    // The offsets count from the start of one core, not of the whole field; RecordsToJson and
    // RecordsFromJson apply them to one record at a time.
    static const std::vector<KindField> fields = {
        {"buildingMaterial", offsetof(API_CompositeCore, buildingMaterial), FieldKind::Int16},
        {"fillPen", offsetof(API_CompositeCore, fillPen), FieldKind::Int16},
        {"fillBackgroundPen", offsetof(API_CompositeCore, fillBackgroundPen), FieldKind::Int16},
        {"flags", offsetof(API_CompositeCore, flags), FieldKind::UInt16},
        {"thickness", offsetof(API_CompositeCore, thickness), FieldKind::Double},
    };
    return fields;
}

// Works for the edges as CoreFields does for the cores: a key left out here would still keep its
// bytes, but inside "rest" and not in readable form.
const std::vector<KindField>& EdgeFields()
{
    static const std::vector<KindField> fields = {
        {"lineType", offsetof(API_CompositeEdge, lineType), FieldKind::Int16},
        {"linePen", offsetof(API_CompositeEdge, linePen), FieldKind::Int16},
        {"flags", offsetof(API_CompositeEdge, flags), FieldKind::UInt16},
    };
    return fields;
}

// [{"buildingMaterial": 1, ..., "rest": "<base64>"}]: the field's records one after the other.
Json RecordsToJson(const std::vector<uint8_t>& bytes, size_t recordSize, const std::vector<KindField>& fields)
{
    Json list = Json::array();
    // Steps by whole records and stops when fewer bytes than one record remain, so each pass reads
    // inside the field.
    for (size_t offset = 0; offset + recordSize <= bytes.size(); offset += recordSize) {
        std::vector<uint8_t> record(bytes.begin() + static_cast<ptrdiff_t>(offset),
                                    bytes.begin() + static_cast<ptrdiff_t>(offset + recordSize));
        Json item = Json::object();
        for (const KindField& field : fields) {
            item[field.key] = FieldToJson(record.data(), field);
            // A field is blanked as soon as it has been read, so that what remains in the copy
            // after the loop is exactly what no key holds.
            std::memset(record.data() + field.offset, 0, FieldSize(field));
        }
        // Trimming has to wait until all named fields are read, since their offsets assume a
        // record of full length. RecordsFromJson fills the removed zeros in again.
        while (!record.empty() && record.back() == 0)
            record.pop_back();
        if (!record.empty())
            item["rest"] = Base64(record);
        list.push_back(std::move(item));
    }
    return list;
}

// Rebuilds each record in the reverse order: zeros first, then the bytes of "rest", then the named
// fields on top. A key that is missing leaves what lay beneath it, which is zero for a record that
// RecordsToJson wrote.
std::vector<uint8_t> RecordsFromJson(const Json& list, size_t recordSize, const std::vector<KindField>& fields)
{
    std::vector<uint8_t> bytes;
    for (const Json& item : list) {
        std::vector<uint8_t> record(recordSize);
        if (item.contains("rest")) {
            const std::vector<uint8_t> rest = FromBase64(item.at("rest").get<std::string>());
            // A shorter "rest" is normal, because zeros at the end are not saved. A longer one
            // would be copied past the end of the record.
            if (rest.size() > recordSize)
                throw std::runtime_error("a record of a definition longer than the host's");
            std::copy(rest.begin(), rest.end(), record.begin());
        }
        for (const KindField& field : fields)
            if (item.contains(field.key))
                FieldFromJson(record.data(), field, item.at(field.key));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// A layer combination's definition field 14 holds whole layer-state records.
GSErrCode CheckDefinition(int32_t type, const Attributes::Definition& parts)
{
    // This check is apart from ReadDefinition because it depends on the attribute's type: for
    // types other than a layer combination the same field may hold any number of bytes. A
    // combination without the field passes.
    const auto& states = parts[Attributes::kLayerStatesField];
    if (type == acapi::kAttrLayerCombination && states && states->size() % sizeof(API_LayerStat) != 0)
        return acapi::kErrBadParameter;
    return acapi::kNoError;
}

// What a change of a layer's flags did to it: "unlocked, shown"; empty when it neither locked, unlocked,
// hid nor showed it.
std::string LayerFlagChanges(uint16_t before, uint16_t after)
{
    // Looks at two bits only. Going from locked and hidden to hidden alone gives "unlocked"; a
    // change of any other flag gives an empty text, and the notice then carries no such ending.
    std::string text;
    auto add = [&text](const char* what) { text += (text.empty() ? "" : ", ") + std::string(what); };
    if ((before & acapi::kLayerLocked) != (after & acapi::kLayerLocked))
        add((after & acapi::kLayerLocked) != 0 ? "locked" : "unlocked");
    if ((before & acapi::kLayerHidden) != (after & acapi::kLayerHidden))
        add((after & acapi::kLayerHidden) != 0 ? "hidden" : "shown");
    return text;
}

}  // namespace

// Turns the kept bytes into records by copying. A definition without the field and one with an
// empty field both give an empty list.
std::vector<API_LayerStat> Attributes::LayerStatesOf(const Definition& definition)
{
    std::vector<API_LayerStat> states;
    if (const auto& bytes = definition[kLayerStatesField]) {
        states.resize(bytes->size() / sizeof(API_LayerStat));
        if (!states.empty())
            std::memcpy(states.data(), bytes->data(), states.size() * sizeof(API_LayerStat));
    }
    return states;
}

// The inverse of LayerStatesOf. An empty list gives an empty vector, which still counts as a field
// that is present once it is put into a definition.
std::vector<uint8_t> Attributes::LayerStatesBytes(const std::vector<API_LayerStat>& states)
{
    std::vector<uint8_t> bytes(states.size() * sizeof(API_LayerStat));
    if (!bytes.empty())
        std::memcpy(bytes.data(), states.data(), bytes.size());
    return bytes;
}

// There are three answers: no field gives an empty list, readable bytes give their parameters, and
// bytes of another form give nullopt. Save needs the last one to know that it must write the bytes
// raw.
std::optional<PartParameters> Attributes::ZoneParametersOf(const Definition& definition)
{
    const auto& bytes = definition[kZoneParametersField];
    if (!bytes)
        return PartParameters();
    std::optional<ParamDefinition> kept = ReadParamDefinition(bytes->data(), bytes->size());
    if (!kept)
        return std::nullopt;
    return std::move(kept->parameters);
}

// The two numbers in front of the parameters are written as 0.0; ZoneParametersOf reads the bytes
// back and passes on only the parameters.
std::vector<uint8_t> Attributes::ZoneParametersBytes(const PartParameters& parameters)
{
    return WriteParamDefinition(ParamDefinition{0.0, 0.0, parameters});
}

// The tables hold a new project's attributes before the handlers are registered, so no request can
// meet an empty store.
Attributes::Attributes(Host& host) : host_(host), tables_(NewProjectTables()) { SetHandlers(host); }

// The record starts zeroed, which terminates the name and leaves the index 0 until Create or the
// caller sets it.
API_Attribute Attributes::MakeRecord(int32_t type, const std::string& name, uint16_t flags)
{
    API_Attribute record{};
    record.header.typeID = type;
    record.header.flags = flags;
    // A name that does not fit becomes an empty one. No error is raised here, but Create refuses
    // an empty name with kErrBadParameter.
    const std::string system = SystemName(name).value_or(std::string());
    std::memcpy(record.header.name, system.data(), system.size());
    return record;
}

// Accepts any number, because the request handlers log the kind before they check it. The names
// hold no quotes, which StateOf relies on.
std::string Attributes::KindName(int32_t type)
{
    switch (type) {
    case acapi::kAttrPen:
        return "pen";
    case acapi::kAttrLayer:
        return "layer";
    case acapi::kAttrLineType:
        return "line type";
    case acapi::kAttrFill:
        return "fill";
    case acapi::kAttrComposite:
        return "composite";
    case acapi::kAttrSurface:
        return "surface";
    case acapi::kAttrLocation:
        return "location";
    case acapi::kAttrLayerCombination:
        return "layer combination";
    case acapi::kAttrZoneCategory:
        return "zone category";
    case acapi::kAttrFont:
        return "font";
    case acapi::kAttrProfile:
        return "profile";
    case acapi::kAttrBuildingMaterial:
        return "building material";
    default:
        return "attribute type " + std::to_string(type);
    }
}

// A hidden and locked layer 2 reads 'layer 2 "Walls" hidden locked'. Flags of a layer that have no
// word here are added as one number, and for other types the whole flag value is the number.
// StateOf cuts this text at its first quote, so the name has to stay the first quoted part.
std::string Attributes::Describe(const API_Attribute& record)
{
    const API_Attr_Head& head = record.header;
    std::string text = KindName(head.typeID) + " " + std::to_string(head.index) + " \"" + NameOf(head) + "\"";
    if (head.typeID == acapi::kAttrLayer) {
        if ((head.flags & acapi::kLayerHidden) != 0)
            text += " hidden";
        if ((head.flags & acapi::kLayerLocked) != 0)
            text += " locked";
        if ((head.flags & acapi::kLayerOutsideWorkspace) != 0)
            text += " outside";
        if ((head.flags & ~(acapi::kLayerHidden | acapi::kLayerLocked | acapi::kLayerOutsideWorkspace)) != 0)
            text += " flags " + std::to_string(head.flags & ~(acapi::kLayerHidden | acapi::kLayerLocked |
                                                                acapi::kLayerOutsideWorkspace));
    } else if (head.flags != 0) {
        text += " flags " + std::to_string(head.flags);
    }
    return text;
}

// ---- Reading ----------------------------------------------------------------------------------------

const API_Attribute* Attributes::Find(int32_t type, int16_t index) const
{
    // Looks the table up with find, so asking for an unknown type adds no table. The pointer leads
    // into the stored entry and stays good until that attribute is deleted or the tables are
    // replaced; a change to the attribute shows through it.
    auto table = tables_.find(type);
    if (table == tables_.end())
        return nullptr;
    auto entry = table->second.entries.find(index);
    return entry != table->second.entries.end() ? &entry->second.record : nullptr;
}

// Takes the name in UTF-8, while the records hold it in the system code page, so it is converted
// before the comparison. A name too long for the field cannot belong to an attribute and gives
// null at once.
const API_Attribute* Attributes::FindByName(int32_t type, const std::string& name) const
{
    const std::optional<std::string> system = SystemName(name);
    if (!system)
        return nullptr;
    // Indexes start at 1, so 0 as the exception leaves no attribute out.
    const int16_t index = IndexOfName(type, system->c_str(), 0);
    return index != 0 ? Find(type, index) : nullptr;
}

int16_t Attributes::GetNum(int32_t type) const
{
    auto table = tables_.find(type);
    if (table == tables_.end() || table->second.entries.empty())
        return 0;
    // The map is ordered, so its last key is the highest index. With attributes 1, 2 and 5 the
    // answer is 5, not 3. This can be lower than the table's lastIndex, which does not fall when
    // the last attribute is deleted.
    return table->second.entries.rbegin()->first;
}

// Gives the indexes that exist, in ascending order and without the gaps that a loop from 1 to
// GetNum would meet.
std::vector<int16_t> Attributes::GetIndexes(int32_t type) const
{
    std::vector<int16_t> indexes;
    if (auto table = tables_.find(type); table != tables_.end())
        for (const auto& [index, entry] : table->second.entries)
            indexes.push_back(index);
    return indexes;
}

// Null means that the attribute does not exist. One without a definition gives a pointer to a
// definition whose fields have no value.
const Attributes::Definition* Attributes::GetDefinition(int32_t type, int16_t index) const
{
    auto table = tables_.find(type);
    if (table == tables_.end())
        return nullptr;
    auto entry = table->second.entries.find(index);
    return entry != table->second.entries.end() ? &entry->second.definition : nullptr;
}

// The path is in UTF-8. An empty answer stands both for a surface that names no file and for an
// index with no surface.
std::string Attributes::GetTextureFile(int16_t index) const
{
    auto table = tables_.find(acapi::kAttrSurface);
    if (table == tables_.end())
        return {};
    auto entry = table->second.entries.find(index);
    return entry != table->second.entries.end() ? entry->second.textureFile : std::string();
}

// The counterpart of Find for changes, giving the whole entry with its definition and texture
// path. It does not use tables_[type], which would create a table and so add it to the saved file.
Attributes::Entry* Attributes::FindEntry(int32_t type, int16_t index)
{
    auto table = tables_.find(type);
    if (table == tables_.end())
        return nullptr;
    auto entry = table->second.entries.find(index);
    return entry != table->second.entries.end() ? &entry->second : nullptr;
}

// Compares the raw bytes of the name field up to its terminator and answers the lowest index that
// matches, or 0 for none. Modify passes the attribute's own index as the exception, so that
// keeping its name is no clash.
int16_t Attributes::IndexOfName(int32_t type, const char* name, int16_t except) const
{
    auto table = tables_.find(type);
    if (table == tables_.end())
        return 0;
    for (const auto& [index, entry] : table->second.entries)
        if (index != except && std::strncmp(entry.record.header.name, name, acapi::kAttrNameLength) == 0)
            return index;
    return 0;
}

// ---- Changing ---------------------------------------------------------------------------------------

GSErrCode Attributes::Create(API_Attribute& record, const API_AttributeDef* defs)
{
    // The checks run in order of type and name, then duplicates, then the definition, before any
    // table is touched. A refused request therefore uses up no index and leaves the caller's
    // record as it was.
    const int32_t type = record.header.typeID;
    if (type < acapi::kFirstAttrType || type > acapi::kLastAttrType || !IsTerminated(record.header.name) ||
        record.header.name[0] == '\0')
        return acapi::kErrBadParameter;
    if (IndexOfName(type, record.header.name, 0) != 0)
        return acapi::kErrNameInUse;
    Definition parts;
    if (defs != nullptr)
        if (GSErrCode refused = ReadDefinition(*defs, parts))
            return refused;
    if (GSErrCode refused = CheckDefinition(type, parts))
        return refused;
    // The first attribute of a type creates its table here, with no index given out so far.
    Table& table = tables_[type];
    if (table.lastIndex >= kLastIndex)
        return acapi::kErrGeneral;
    // Numbers go on from the last one given, not from the highest in use: if attribute 5 was the
    // last and has been deleted, the next one gets 6. The index is written into the caller's
    // record first, because MakeEntry copies that record and the caller learns the number from it.
    record.header.index = ++table.lastIndex;
    table.entries[record.header.index] = MakeEntry(record, std::move(parts));
    return acapi::kNoError;
}

GSErrCode Attributes::Modify(const API_Attribute& record, const API_AttributeDef* defs)
{
    // Type and index pick the attribute and everything else in the record replaces what is kept,
    // the name included.
    const int32_t type = record.header.typeID;
    Entry* entry = FindEntry(type, record.header.index);
    if (entry == nullptr || !IsTerminated(record.header.name) || record.header.name[0] == '\0')
        return acapi::kErrBadParameter;
    // Leaves out the attribute itself, so that only another one with the same name causes a
    // refusal.
    if (IndexOfName(type, record.header.name, record.header.index) != 0)
        return acapi::kErrNameInUse;
    // Starts from a copy of the kept definition, because the caller may hand over only the fields
    // it wants to change. With no definition given at all, everything stays.
    Definition parts = entry->definition;
    if (defs != nullptr) {
        Definition given;
        if (GSErrCode refused = ReadDefinition(*defs, given))
            return refused;
        // Checks only the fields given. The entry is still untouched at this point, so a refusal
        // changes nothing.
        if (GSErrCode refused = CheckDefinition(type, given))
            return refused;
        for (size_t i = 0; i < kDefinitionFields; ++i)
            if (given[i])
                parts[i] = std::move(given[i]);
    }
    // MakeEntry builds an entry with an empty full name, so the old one is taken out before the
    // assignment and put back after it. It may stay even when the attribute is renamed, since Save
    // uses it only while it still converts to the name in the record.
    std::string fullName = std::move(entry->fullName);
    *entry = MakeEntry(record, std::move(parts));
    entry->fullName = std::move(fullName);
    return acapi::kNoError;
}

GSErrCode Attributes::Delete(int32_t type, const std::vector<int16_t>& indexes)
{
    // All indexes are checked before the first is erased, so a list with one bad index deletes
    // nothing. An index listed twice passes both times, and the second erase finds nothing to do.
    // The table's lastIndex is not lowered, which keeps the deleted numbers from being given
    // again.
    for (int16_t index : indexes)
        if (FindEntry(type, index) == nullptr || (type == acapi::kAttrLayer && index == 1))
            return acapi::kErrBadParameter;
    for (int16_t index : indexes)
        tables_[type].entries.erase(index);
    return acapi::kNoError;
}

GSErrCode Attributes::SetLayer(const std::string& name, uint16_t flags, int16_t* index)
{
    // The flags this call may set. Other bits are dropped from the argument, and on an existing
    // layer they keep their old value.
    constexpr uint16_t kSet = acapi::kLayerHidden | acapi::kLayerLocked | acapi::kLayerOutsideWorkspace;
    const std::string what = "cannot make the layer \"" + name + "\": ";
    if (!host_.Project().IsOpen()) {
        host_.Notice(what + "no project is open");
        return acapi::kErrNoProject;
    }
    const std::optional<std::string> system = SystemName(name);
    // Both a name that does not fit and an empty one end here, with a notice. Without this test
    // MakeRecord would turn the first into an empty name without saying why.
    if (!system || system->empty()) {
        host_.Notice(what + "a layer's name is not empty and fits the host's record");
        return acapi::kErrBadParameter;
    }
    API_Attribute record{};
    GSErrCode result = acapi::kNoError;
    if (const int16_t found = IndexOfName(acapi::kAttrLayer, system->c_str(), 0); found != 0) {
        // Takes a copy, so that the definition and the remaining record fields are kept and Modify
        // sees a complete record.
        record = *Find(acapi::kAttrLayer, found);
        // Clears the settable flags and then adds the wanted ones. A hidden layer that also has
        // another bit set, given only kLayerLocked, ends up locked and shown, with the other bit
        // still set.
        record.header.flags = static_cast<uint16_t>((record.header.flags & ~kSet) | (flags & kSet));
        result = Modify(record);
    } else {
        record = MakeRecord(acapi::kAttrLayer, name, static_cast<uint16_t>(flags & kSet));
        result = Create(record);
    }
    // By now the record carries the index in both cases: copied from the layer that was found, or
    // given by Create. On failure the caller's variable is left alone.
    if (result == acapi::kNoError && index != nullptr)
        *index = record.header.index;
    return result;
}

// Stores an attribute at an index the caller chooses, replacing what was there. Unlike Create it
// throws on bad input, because a wrong argument here is an error in the calling code and not a
// request to answer. It does not refuse an empty name.
void Attributes::Put(const API_Attribute& record, const Definition& definition)
{
    const int32_t type = record.header.typeID;
    const int16_t index = record.header.index;
    if (type < acapi::kFirstAttrType || type > acapi::kLastAttrType)
        throw std::invalid_argument("no attribute type " + std::to_string(type));
    if (index < 1)
        throw std::invalid_argument("no attribute index " + std::to_string(index));
    if (!IsTerminated(record.header.name) || IndexOfName(type, record.header.name, index) != 0)
        throw std::invalid_argument("the " + KindName(type) + " name is unterminated or taken");
    Table& table = tables_[type];
    table.entries[index] = MakeEntry(record, definition);
    // Raises the last index but does not lower it: with lastIndex 9, putting an attribute at 3
    // leaves 9, and putting one at 12 makes it 12, so Create goes on at 13.
    table.lastIndex = std::max(table.lastIndex, index);
}

// Brings back the complete set of a new project, where ClearToFirstLayer leaves layer 1 alone.
void Attributes::Clear() { tables_ = NewProjectTables(); }

void Attributes::ClearToFirstLayer()
{
    // Removes the tables together with their last indexes, so numbering starts again: the next
    // layer gets 2 and the first attribute of any other type gets 1.
    tables_.clear();
    EnsureFirstLayer(tables_);
}

Attributes::Entry Attributes::MakeEntry(const API_Attribute& record, Definition definition)
{
    // The one way a record from outside becomes an entry, shared by Create, Modify and Put. The
    // full name stays empty here.
    Entry entry{record, std::move(definition), {}};
    KeepCoreCount(entry.record, entry.definition);
    // Only for a surface do these bytes hold a location pointer; in a record of another type they
    // must not be followed.
    if (record.header.typeID == acapi::kAttrSurface) {
        IO::Location* location = record.material.texture.fileLoc;
        GS::UniString path;
        // A location that cannot give a path leaves the texture file empty, and the surface is
        // then kept as one without a file.
        if (location != nullptr && location->ToPath(&path) == acapi::kNoError)
            entry.textureFile = path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
        // The location belongs to the caller and may be gone later, so its address is not kept.
        // This also makes the byte comparison in ModifyAttribute meaningful: two records that
        // differ only in the address of their locations count as equal.
        entry.record.material.texture.fileLoc = nullptr;
    }
    return entry;
}

Attributes::Tables Attributes::NewProjectTables()
{
    Tables tables;
    EnsureFirstLayer(tables);
    // Puts each record at index 1 of its own table and sets lastIndex to match, so the next
    // attribute of that type gets 2. It takes one record per type; a second one would replace the
    // first.
    auto add = [&tables](API_Attribute record) {
        record.header.index = 1;
        Table& table = tables[record.header.typeID];
        table.entries[1] = Entry{record, {}, {}};
        table.lastIndex = 1;
    };
    API_Attribute pen = MakeRecord(acapi::kAttrPen, "Pen 1");
    pen.pen.rgb = API_RGBColor{0.0, 0.0, 0.0};
    pen.pen.width = 0.18;
    add(pen);
    add(MakeRecord(acapi::kAttrLineType, "Solid Line"));
    add(MakeRecord(acapi::kAttrFill, "Solid Fill"));
    add(MakeRecord(acapi::kAttrFont, "Arial"));
    API_Attribute surface = MakeRecord(acapi::kAttrSurface, "Paint - White");
    surface.material.ambientPc = 70;
    surface.material.diffusePc = 80;
    surface.material.surfaceRGB = API_RGBColor{1.0, 1.0, 1.0};
    surface.material.specularRGB = API_RGBColor{1.0, 1.0, 1.0};
    add(surface);
    API_Attribute concrete = MakeRecord(acapi::kAttrBuildingMaterial, "Concrete");
    // The fill, the pens and the surface are named by index. Each 1 refers to an attribute added
    // above, so the material is complete only as long as those are added too.
    concrete.buildingMaterial.cutFill = 1;
    concrete.buildingMaterial.cutFillPen = 1;
    concrete.buildingMaterial.cutFillBackgroundPen = 1;
    concrete.buildingMaterial.surface = 1;
    concrete.buildingMaterial.thermalConductivity = 2.3;
    concrete.buildingMaterial.density = 2400.0;
    concrete.buildingMaterial.heatCapacity = 1000.0;
    add(concrete);
    return tables;
}

void Attributes::EnsureFirstLayer(Tables& tables)
{
    // Creates the layer table if there is none and returns early when layer 1 exists, so a loaded
    // layer 1 keeps its own name and flags.
    Table& layers = tables[acapi::kAttrLayer];
    if (layers.entries.count(1) != 0)
        return;
    API_Attribute first = MakeRecord(acapi::kAttrLayer, kFirstLayerName);
    first.header.index = 1;
    // A project whose layers take the name already keeps it; its layer 1 goes without one.
    for (const auto& [index, entry] : layers.entries)
        if (std::strncmp(entry.record.header.name, first.header.name, acapi::kAttrNameLength) == 0)
            first.header.name[0] = '\0';
    layers.entries[1] = Entry{first, {}, {}};
    // Keeps a higher last index: a project whose layers had reached 7 still gives 8 next.
    layers.lastIndex = std::max<int16_t>(layers.lastIndex, 1);
}

// ---- The module's requests --------------------------------------------------------------------------

GSErrCode Attributes::CheckRequest(int32_t type) const
{
    // The open project is asked for first, so with no project open even an unknown type is
    // answered with kErrNoProject.
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    if (type < acapi::kFirstAttrType || type > acapi::kLastAttrType)
        return acapi::kErrBadParameter;
    return acapi::kNoError;
}

void Attributes::SetHandlers(Host& host)
{
    // The methods bound here check the request, write the log and tell the notices. Create, Modify
    // and Delete do the work beneath them and can also be called directly, in which case nothing
    // is told.
    host.On(Family::Attribute, acapi::kAttributeGet, *this, &Attributes::GetAttribute);
    host.On(Family::Attribute, acapi::kAttributeGetNum, *this, &Attributes::CountAttributes);
    host.On(Family::Attribute, acapi::kAttributeSearch, *this, &Attributes::SearchAttribute);
    host.On(Family::Attribute, acapi::kAttributeCreate, *this, &Attributes::CreateAttribute);
    host.On(Family::Attribute, acapi::kAttributeModify, *this, &Attributes::ModifyAttribute);
    host.On(Family::Attribute, acapi::kAttributeDelete, *this, &Attributes::DeleteAttribute);
    host.On(Family::Attribute, acapi::kAttributeDeleteMore, *this, &Attributes::DeleteAttributes);
    host.On(Family::Attribute, acapi::kAttributeGetDef, *this, &Attributes::GetAttributeDefinition);
    host.On(Family::Attribute, acapi::kAttributeDisposeDefs, *this, &Attributes::DisposeAttributeDefinition);
}

GSErrCode Attributes::GetAttribute(API_Attribute& record)
{
    // Logged before the check, so that a refused request also shows what was asked for. Type and
    // index have to be read here, since the answer overwrites the same record.
    host_.LogDetail(KindName(record.header.typeID) + " " + std::to_string(record.header.index));
    if (GSErrCode refused = CheckRequest(record.header.typeID))
        return refused;
    const Entry* found = FindEntry(record.header.typeID, record.header.index);
    if (found == nullptr)
        return acapi::kErrBadParameter;
    // Replaces the whole record, with a null texture location in it for a surface. The new
    // location can therefore be set only after this copy.
    record = found->record;
    // The receiver deletes the location of the record it was handed.
    if (!found->textureFile.empty())
        record.material.texture.fileLoc = new IO::Location(GS::UniString(found->textureFile.c_str(), GS::kCharCodeUTF8));
    return acapi::kNoError;
}

GSErrCode Attributes::CountAttributes(const int32_t& type, int16_t& count)
{
    host_.LogDetail(KindName(type));
    if (GSErrCode refused = CheckRequest(type))
        return refused;
    // A caller counting from 1 to this number has to expect an error for each gap. On a refusal
    // the count is not written.
    count = GetNum(type);
    return acapi::kNoError;
}

GSErrCode Attributes::SearchAttribute(API_Attr_Head& head)
{
    // This comes before the log line, because a name without an end is a bad request and should
    // not be logged as a name.
    if (!IsTerminated(head.name))
        return acapi::kErrBadParameter;
    host_.LogDetail(KindName(head.typeID) + " \"" + NameOf(head) + "\"");
    if (GSErrCode refused = CheckRequest(head.typeID))
        return refused;
    const int16_t index = IndexOfName(head.typeID, head.name, 0);
    // An unknown name is answered with kErrGeneral, which lets the module tell it apart from a
    // malformed request.
    if (index == 0)
        return acapi::kErrGeneral;
    // Fills in index and flags from the kept header. Find cannot answer null here, because the
    // index was just taken from the same table.
    head = Find(head.typeID, index)->header;
    return acapi::kNoError;
}

GSErrCode Attributes::CreateAttribute(API_Attribute& record, const API_AttributeDef* defs)
{
    if (GSErrCode refused = CheckRequest(record.header.typeID))
        return refused;
    // The log line is written after the work and not before it, since Describe needs the index
    // that Create gives. When Create refuses there is no index, and only the kind is logged.
    const GSErrCode result = Create(record, defs);
    if (result != acapi::kNoError) {
        host_.LogDetail(KindName(record.header.typeID));
        return result;
    }
    host_.LogDetail(Describe(record));
    host_.Notice("attribute created: " + Describe(record));
    return acapi::kNoError;
}

GSErrCode Attributes::ModifyAttribute(const API_Attribute& record, const API_AttributeDef* defs)
{
    host_.LogDetail(KindName(record.header.typeID) + " " + std::to_string(record.header.index));
    if (GSErrCode refused = CheckRequest(record.header.typeID))
        return refused;
    const Entry* entry = FindEntry(record.header.typeID, record.header.index);
    // A full copy, because Modify overwrites the entry in place. It is empty when the attribute
    // does not exist, but then Modify fails and the function returns before the copy is used.
    const std::optional<Entry> before = entry != nullptr ? std::optional<Entry>(*entry) : std::nullopt;
    const GSErrCode result = Modify(record, defs);
    if (result != acapi::kNoError)
        return result;
    const Entry& after = *FindEntry(record.header.typeID, record.header.index);
    // Compares the three parts a change can touch. The record compared is the one stored, so a
    // composite whose module record differs only in its core count tells nothing.
    if (std::memcmp(before->record.bytes, after.record.bytes, API_Attribute::kSize) != 0 ||
        before->definition != after.definition || before->textureFile != after.textureFile) {
        // A layer's change says what it did: what the module unlocks, shows, locks and hides.
        std::string text = "attribute changed: " + Describe(after.record) + " (was " + StateOf(before->record) + ")";
        if (record.header.typeID == acapi::kAttrLayer)
            if (std::string changes = LayerFlagChanges(before->record.header.flags, after.record.header.flags);
                !changes.empty())
                text += ": " + changes;
        host_.Notice(text);
    }
    return acapi::kNoError;
}

GSErrCode Attributes::DeleteTelling(int32_t type, const std::vector<int16_t>& indexes)
{
    // The descriptions are collected before the deletion, because the records are gone afterwards,
    // and told only once it has succeeded.
    std::vector<std::string> gone;
    // An index is described only at its first place in the list: for 4, 4, 6 the second 4 finds
    // the earlier one and is skipped, giving two notices. Indexes that do not exist are passed
    // over here, and Delete then refuses the whole list.
    for (size_t i = 0; i < indexes.size(); ++i)
        if (const API_Attribute* record = Find(type, indexes[i]);
            record != nullptr && std::find(indexes.begin(), indexes.begin() + static_cast<ptrdiff_t>(i), indexes[i]) ==
                                     indexes.begin() + static_cast<ptrdiff_t>(i))
            gone.push_back(Describe(*record));
    const GSErrCode result = Delete(type, indexes);
    if (result == acapi::kNoError)
        for (const std::string& text : gone)
            host_.Notice("attribute deleted: " + text);
    return result;
}

GSErrCode Attributes::DeleteAttribute(const API_Attr_Head& head)
{
    host_.LogDetail(KindName(head.typeID) + " " + std::to_string(head.index));
    if (GSErrCode refused = CheckRequest(head.typeID))
        return refused;
    // Goes through the same path as a list, so the rules for layer 1 and for missing attributes
    // are the same.
    return DeleteTelling(head.typeID, {head.index});
}

GSErrCode Attributes::DeleteAttributes(const API_Attr_Head& head, GSConstPtr indexes)
{
    if (indexes == nullptr)
        return acapi::kErrBadParameter;
    const GSSize size = BMGetPtrSize(indexes);
    // The number of indexes comes from the length of the memory block itself: 6 bytes are three
    // indexes, and an odd length is no list of 16-bit numbers. Only the type is taken from the
    // header; its index is ignored.
    if (BMError() != 0 || size % 2 != 0)
        return acapi::kErrBadParameter;
    std::vector<int16_t> listed(static_cast<size_t>(size / 2));
    std::memcpy(listed.data(), indexes, listed.size() * sizeof(int16_t));
    std::string detail = KindName(head.typeID);
    for (int16_t index : listed) {
        detail += ' ';
        detail += std::to_string(index);
    }
    host_.LogDetail(detail);
    if (GSErrCode refused = CheckRequest(head.typeID))
        return refused;
    return DeleteTelling(head.typeID, listed);
}

GSErrCode Attributes::GetAttributeDefinition(const int32_t& type, const int16_t& index, API_AttributeDef& defs)
{
    host_.LogDetail(KindName(type) + " " + std::to_string(index));
    if (GSErrCode refused = CheckRequest(type))
        return refused;
    const Definition* parts = GetDefinition(type, index);
    // Only a missing attribute is an error. One without a definition succeeds and gets a record of
    // null handles.
    if (parts == nullptr)
        return acapi::kErrBadParameter;
    // Starts with nulls, so a field the attribute does not have is handed out as null and not as
    // whatever the caller's record held.
    DefinitionHandles fields{};
    for (size_t i = 0; i < kDefinitionFields; ++i) {
        if (!(*parts)[i])
            continue;
        fields[i] = HandOutDefinitionField(i, *(*parts)[i]);
    }
    SetHandles(defs, fields);
    return acapi::kNoError;
}

GSErrCode Attributes::DisposeAttributeDefinition(API_AttributeDef& defs) const
{
    // Uses only the handles given, with no look at the tables or the project, so a definition can
    // still be freed after the project has been closed.
    DefinitionHandles fields = HandlesOf(defs);
    // The value handles of the parameters' arrays go with field 15, as the disposal of parameters frees
    // them.
    if (GSHandle& parameters = fields[kZoneParametersField]; parameters != nullptr && ReadParameterHandle(parameters))
        DisposeParameterHandle(parameters);
    for (GSHandle& handle : fields)
        if (handle != nullptr)
            BMKillHandle(&handle);
    // Clears the caller's record, so that freeing the same record twice finds only nulls the
    // second time.
    SetHandles(defs, DefinitionHandles{});
    return acapi::kNoError;
}

// ---- The project file -------------------------------------------------------------------------------

Json Attributes::Save() const
{
    // Writes the tables by type and the attributes by index, since both maps are ordered; the same
    // attributes therefore give the same section.
    Json section = Json::array();
    for (const auto& [type, table] : tables_) {
        Json attributes = Json::array();
        for (const auto& [index, entry] : table.entries) {
            const API_Attribute& record = entry.record;
            const std::string name(record.header.name, strnlen(record.header.name, acapi::kAttrNameLength));
            // The full name is the text as the project file gave it, which may hold letters the
            // system code page lacks. It is written back only while it still converts to the name
            // in the record; after a rename the record's name is written.
            const bool whole = !entry.fullName.empty() && SystemName(entry.fullName) == name;
            Json item = {{"index", index},
                         {"flags", record.header.flags},
                         {"name", whole ? entry.fullName : NameOf(record.header)}};
            for (const KindField& field : KindFields(type))
                item[field.key] = FieldToJson(record.bytes, field);
            if (!entry.textureFile.empty())
                item["textureFile"] = entry.textureFile;
            // Must agree with the loop above: both go by KindFields, so each byte is kept either
            // under a key or in "rest".
            if (std::vector<uint8_t> rest = RestOf(record); !rest.empty())
                item["rest"] = Base64(rest);
            Json definition = Json::object();
            // A field that has a readable form is written under its own key and skips the end of
            // the loop by continue. What is left goes into "definition" as raw bytes.
            for (size_t i = 0; i < kDefinitionFields; ++i) {
                if (!entry.definition[i])
                    continue;
                if (type == acapi::kAttrComposite && i == kCompositeCoresField) {
                    item["cores"] = RecordsToJson(*entry.definition[i], sizeof(API_CompositeCore), CoreFields());
                    continue;
                }
                if (type == acapi::kAttrComposite && i == kCompositeEdgesField) {
                    item["edges"] = RecordsToJson(*entry.definition[i], sizeof(API_CompositeEdge), EdgeFields());
                    continue;
                }
                if (i == kZoneParametersField) {
                    // If the parameters cannot be read, the continue inside is not reached and the
                    // field is saved raw below, so its bytes are not lost.
                    if (std::optional<PartParameters> parameters = ZoneParametersOf(entry.definition)) {
                        item["parameters"] = SaveParameters(*parameters);
                        continue;
                    }
                }
                if (type == acapi::kAttrLayerCombination && i == kLayerStatesField) {
                    Json states = Json::array();
                    for (const API_LayerStat& state : LayerStatesOf(entry.definition))
                        states.push_back({{"layer", state.index}, {"flags", state.flags}, {"value", state.value}});
                    item["layerStates"] = std::move(states);
                    continue;
                }
                // Keys count from 1: position 4 is written as "5", and Load subtracts the one
                // again.
                definition[std::to_string(i + 1)] = Base64(*entry.definition[i]);
            }
            if (!definition.empty())
                item["definition"] = std::move(definition);
            attributes.push_back(std::move(item));
        }
        // The last index is saved as well, because the attributes alone do not show that a higher
        // one was deleted.
        section.push_back({{"type", type}, {"lastIndex", table.lastIndex}, {"attributes", std::move(attributes)}});
    }
    return section;
}

std::function<void()> Attributes::Load(const Json& section)
{
    // A project written before the host kept attributes has those of a new project.
    Tables read = section.is_null() ? NewProjectTables() : Tables();
    if (!section.is_null()) {
        for (const Json& tableJson : section) {
            const int32_t type = tableJson.at("type").get<int32_t>();
            if (type < acapi::kFirstAttrType || type > acapi::kLastAttrType)
                throw std::runtime_error("an attribute table of type " + std::to_string(type));
            Table& table = read[type];
            for (const Json& item : tableJson.at("attributes")) {
                // The record is built in layers: zeros, then "rest", then header and named fields.
                // The order matters, since "rest" covers the record from its first byte and would
                // overwrite values set earlier.
                API_Attribute record{};
                if (item.contains("rest")) {
                    const std::vector<uint8_t> rest = FromBase64(item.at("rest").get<std::string>());
                    if (rest.size() > API_Attribute::kSize)
                        throw std::runtime_error("an attribute record longer than the host's");
                    std::memcpy(record.bytes, rest.data(), rest.size());
                }
                const int16_t index = item.at("index").get<int16_t>();
                // A repeated index is refused, because the later attribute would silently replace
                // the earlier one.
                if (index < 1 || table.entries.count(index) != 0)
                    throw std::runtime_error("an attribute index that is none or is taken");
                record.header.typeID = type;
                record.header.index = index;
                record.header.flags = item.value("flags", uint16_t{0});
                const std::optional<std::string> name = SystemName(item.value("name", std::string()));
                if (!name)
                    throw std::runtime_error("an attribute name longer than the host's");
                // Clears the name field after "rest" was copied, so that the name is terminated
                // and no stray bytes follow it.
                std::memset(record.header.name, 0, sizeof record.header.name);
                std::memcpy(record.header.name, name->data(), name->size());
                for (const KindField& field : KindFields(type))
                    if (item.contains(field.key))
                        FieldFromJson(record.bytes, field, item.at(field.key));
                // Keeps the name as the file has it, for Save to write back, next to the converted
                // one in the record.
                Entry entry{record, {}, {}, item.value("name", std::string())};
                if (type == acapi::kAttrSurface) {
                    // The location the record points to is the host's to make when it hands the record out.
                    entry.record.material.texture.fileLoc = nullptr;
                    entry.textureFile = item.value("textureFile", std::string());
                }
                if (item.contains("definition")) {
                    for (const auto& [key, value] : item.at("definition").items()) {
                        const int field = std::stoi(key);
                        if (field < 1 || field > static_cast<int>(kDefinitionFields))
                            throw std::runtime_error("no definition field " + key);
                        // The file's "15" becomes position 14. The range test before this keeps
                        // the position inside the array.
                        entry.definition[static_cast<size_t>(field - 1)] = FromBase64(value.get<std::string>());
                    }
                }
                // The readable forms are read after the raw "definition", so if a file has both
                // for a field, the readable one counts.
                if (type == acapi::kAttrLayerCombination && item.contains("layerStates")) {
                    std::vector<API_LayerStat> states;
                    for (const Json& state : item.at("layerStates"))
                        states.push_back(API_LayerStat{state.at("layer").get<int16_t>(),
                                                       state.value("flags", uint16_t{0}),
                                                       state.value("value", int32_t{0})});
                    entry.definition[kLayerStatesField] = LayerStatesBytes(states);
                }
                if (type == acapi::kAttrComposite && item.contains("cores"))
                    entry.definition[kCompositeCoresField] =
                        RecordsFromJson(item.at("cores"), sizeof(API_CompositeCore), CoreFields());
                if (type == acapi::kAttrComposite && item.contains("edges"))
                    entry.definition[kCompositeEdgesField] =
                        RecordsFromJson(item.at("edges"), sizeof(API_CompositeEdge), EdgeFields());
                if (item.contains("parameters"))
                    entry.definition[kZoneParametersField] = ZoneParametersBytes(LoadParameters(item.at("parameters")));
                // Has to follow the reading of the cores, and replaces the "coreCount" from the
                // file with the number of cores present.
                KeepCoreCount(entry.record, entry.definition);
                table.entries[index] = std::move(entry);
            }
            // A last index that is missing or too low is raised to the highest index in use: 0
            // with attributes up to 9 becomes 9, so Create cannot give out a number that is taken.
            table.lastIndex = std::max(tableJson.value("lastIndex", int16_t{0}),
                                       table.entries.empty() ? int16_t{0} : table.entries.rbegin()->first);
        }
    }
    // Runs after all tables are read, because only then is it known whether the file brought a
    // layer 1 and whether another layer has its name.
    EnsureFirstLayer(read);
    // Nothing has changed in this object so far; the caller replaces the attributes by calling the
    // function returned. An exception while reading therefore leaves the old tables in place. The
    // function moves the tables out of itself, so it is to be called once, and this object has to
    // exist at that time.
    return [this, read = std::move(read)]() mutable { tables_ = std::move(read); };
}

}  // namespace sim
