// Library-part parameters. The host never keeps a handle the module gave it, nor one it handed out: it
// copies the bytes of each record and of each array's value handle, and hands out new handles.

#include "standin/sim/PartParameters.h"

#include "standin/sim/ProjectFile.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sim {
namespace {

using Json = nlohmann::json;

// Handles, the 'PARD' section and the project file hold records as raw bytes of this size, so a
// change to the size of API_AddParType makes LoadParameters reject what was saved before.
constexpr size_t kRecordSize = sizeof(API_AddParType);
// The code that opens the host's 'PARD' section, then the count and the two sizes.
constexpr uint32_t kParamDefCode = 0x50415244;  // "PARD"

// WriteParamDefinition and ReadParamDefinition copy this with memcpy, so the order and widths of
// the fields are the format: 4 + 4 + 8 + 8 bytes, in the machine's own byte order.
struct ParamDefHeader {
    uint32_t code;
    int32_t count;
    double a;
    double b;
};

// The result carries its length and no closing zero in its count; BytesOfTexts adds the zero when
// the text goes into an array.
std::u16string UnicodeOf(const std::string& utf8)
{
    GS::UniString text(utf8.c_str(), GS::kCharCodeUTF8);
    return std::u16string(text.ToUStr(), text.GetLength());
}

std::string Utf8Of(const GS::UniChar* text, size_t length)
{
    return GS::UniString(text, static_cast<uint32_t>(length)).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// The record starts zeroed, so a name cut to the field's size less one still ends in a zero byte.
// A single value gets dimensions 0 and 0, which GetRows and GetColumns read as 1.
API_AddParType NewRecord(const std::string& name, int32_t type, bool array, int32_t rows, int32_t columns)
{
    API_AddParType record{};
    record.typeID = type;
    record.typeMod = array ? acapi::kParameterArray : acapi::kParameterSingle;
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name - 1));
    record.dim1 = array ? rows : 0;
    record.dim2 = array ? columns : 0;
    return record;
}

// The texts of an array's values, each closed by its zero unit; at most `count`.
std::vector<std::u16string> TextsOf(const std::vector<uint8_t>& values)
{
    // Units after the last zero are dropped, as is an odd last byte: the units A, B, 0, 0, C give
    // "AB" and an empty text, and no text for C.
    std::vector<std::u16string> texts;
    const size_t units = values.size() / sizeof(char16_t);
    std::u16string current;
    for (size_t i = 0; i < units; ++i) {
        char16_t unit;
        // Copied rather than read through a cast pointer, because the bytes are not an array of
        // char16_t.
        std::memcpy(&unit, values.data() + i * sizeof unit, sizeof unit);
        if (unit == 0) {
            texts.push_back(current);
            current.clear();
        } else {
            current.push_back(unit);
        }
    }
    return texts;
}

// The inverse of TextsOf. Resizing with zeros writes the closing unit, so "AB" takes 6 bytes and
// an empty text takes 2, which keeps its place in the order of cells.
std::vector<uint8_t> BytesOfTexts(const std::vector<std::u16string>& texts)
{
    std::vector<uint8_t> bytes;
    for (const std::u16string& text : texts) {
        const size_t start = bytes.size();
        bytes.resize(start + (text.size() + 1) * sizeof(char16_t), 0);
        if (!text.empty())
            std::memcpy(bytes.data() + start, text.data(), text.size() * sizeof(char16_t));
    }
    return bytes;
}

// The accessors call this before CellIndex, which does no checking of its own and would turn a
// negative row into a huge index.
bool IsCell(const PartParameter& parameter, int32_t row, int32_t column)
{
    if (!parameter.IsArray())
        return row == 0 && column == 0;
    return row >= 0 && column >= 0 && row < parameter.GetRows() && column < parameter.GetColumns();
}

// Cells lie row after row: in an array of 2 rows and 3 columns, row 1 and column 2 give 1 * 3 + 2
// = 5, the last cell.
size_t CellIndex(const PartParameter& parameter, int32_t row, int32_t column)
{
    return static_cast<size_t>(row) * static_cast<size_t>(parameter.GetColumns()) + static_cast<size_t>(column);
}

}  // namespace

// The length is bounded by the field, since a record copied from a handle or a file may fill it
// without a closing zero.
std::string PartParameter::GetName() const { return std::string(record.name, strnlen(record.name, sizeof record.name)); }

double PartParameter::GetReal(int32_t row, int32_t column) const
{
    if (!IsCell(*this, row, column))
        return 0.0;
    if (!IsArray())
        return record.value.real;
    const size_t offset = CellIndex(*this, row, column) * sizeof(double);
    // The stored bytes may be fewer than the dimensions call for, as nothing ties the two together
    // when a parameter is read or built; a missing cell reads as 0.0.
    if (offset + sizeof(double) > values.size())
        return 0.0;
    double value;
    std::memcpy(&value, values.data() + offset, sizeof value);
    return value;
}

std::string PartParameter::GetText(int32_t row, int32_t column) const
{
    if (!IsCell(*this, row, column))
        return {};
    if (!IsArray()) {
        size_t length = 0;
        // The bound stops the scan when the text fills the whole field and has no zero unit.
        while (length < std::size(record.value.uStr) && record.value.uStr[length] != 0)
            ++length;
        return Utf8Of(record.value.uStr, length);
    }
    // Texts differ in length, so a cell has no fixed offset: all of them are split first and then
    // counted. A cell past the last stored text reads as empty.
    const std::vector<std::u16string> texts = TextsOf(values);
    const size_t index = CellIndex(*this, row, column);
    return index < texts.size() ? Utf8Of(texts[index].data(), texts[index].size()) : std::string();
}

bool PartParameter::SetReal(double value, int32_t row, int32_t column)
{
    if (!IsCell(*this, row, column))
        return false;
    if (!IsArray()) {
        record.value.real = value;
        return true;
    }
    const size_t cells = static_cast<size_t>(GetRows()) * static_cast<size_t>(GetColumns());
    // Grows a short store to every cell the dimensions promise before writing. The new bytes are
    // zero, so the cells not yet set read as 0.0; a longer store keeps its tail.
    if (values.size() < cells * sizeof(double))
        values.resize(cells * sizeof(double), 0);
    std::memcpy(values.data() + CellIndex(*this, row, column) * sizeof(double), &value, sizeof value);
    return true;
}

bool PartParameter::SetText(const GS::UniChar* text, int32_t row, int32_t column)
{
    // The text is null-checked before its length is counted up to the zero unit, which the caller
    // must supply.
    if (text == nullptr || !IsCell(*this, row, column))
        return false;
    size_t length = 0;
    while (text[length] != 0)
        ++length;
    if (!IsArray()) {
        // One unit is held back for the closing zero; a longer text is cut. Clearing the whole
        // field first removes what is left of a longer old text.
        const size_t kept = std::min(length, std::size(record.value.uStr) - 1);
        std::fill(std::begin(record.value.uStr), std::end(record.value.uStr), 0);
        std::copy_n(text, kept, record.value.uStr);
        return true;
    }
    // A text of another length shifts all that follow it, so the array is split, changed and
    // written anew.
    std::vector<std::u16string> texts = TextsOf(values);
    const size_t cells = static_cast<size_t>(GetRows()) * static_cast<size_t>(GetColumns());
    // Cells without a text yet become empty ones, so the index below is in range; texts beyond the
    // dimensions are kept.
    texts.resize(std::max(texts.size(), cells));
    texts[CellIndex(*this, row, column)] = std::u16string(text, length);
    values = BytesOfTexts(texts);
    return true;
}

PartParameter RealParameter(const std::string& name, double value, int32_t type)
{
    PartParameter parameter;
    parameter.record = NewRecord(name, type, false, 0, 0);
    parameter.record.value.real = value;
    return parameter;
}

PartParameter TextParameter(const std::string& name, const std::string& text)
{
    PartParameter parameter;
    parameter.record = NewRecord(name, acapi::kParameterTypeText, false, 0, 0);
    const std::u16string units = UnicodeOf(text);
    // At most the field's size less one is copied, and the zeroed record supplies the closing
    // zero.
    std::copy_n(units.data(), std::min(units.size(), std::size(parameter.record.value.uStr) - 1),
                parameter.record.value.uStr);
    return parameter;
}

// The number of values is not checked against rows times columns: with 2 by 2 and three values,
// GetReal gives 0.0 for row 1, column 1.
PartParameter RealArrayParameter(const std::string& name, int32_t rows, int32_t columns,
                                 const std::vector<double>& values, int32_t type)
{
    PartParameter parameter;
    parameter.record = NewRecord(name, type, true, rows, columns);
    parameter.values.resize(values.size() * sizeof(double));
    if (!values.empty())
        std::memcpy(parameter.values.data(), values.data(), parameter.values.size());
    return parameter;
}

// The texts are stored in the order given, row after row. When fewer are given than there are
// cells, GetText reads the rest as empty.
PartParameter TextArrayParameter(const std::string& name, int32_t rows, int32_t columns,
                                 const std::vector<std::string>& values)
{
    PartParameter parameter;
    parameter.record = NewRecord(name, acapi::kParameterTypeText, true, rows, columns);
    std::vector<std::u16string> texts;
    for (const std::string& value : values)
        texts.push_back(UnicodeOf(value));
    parameter.values = BytesOfTexts(texts);
    return parameter;
}

std::optional<PartParameters> ReadParameterHandle(GSConstHandle handle)
{
    PartParameters parameters;
    if (handle == nullptr)
        return parameters;
    // BMError tells of the latest memory call, so it is read right after each size query, before
    // another call can replace its answer.
    const auto size = static_cast<size_t>(BMGetHandleSize(handle));
    if (BMError() != 0 || size % kRecordSize != 0)
        return std::nullopt;
    for (size_t offset = 0; offset < size; offset += kRecordSize) {
        PartParameter parameter;
        std::memcpy(&parameter.record, *handle + offset, kRecordSize);
        if (parameter.IsArray()) {
            GSHandle values = parameter.record.value.array;
            // The parameter keeps a copy of the bytes instead of the caller's handle, so it stays
            // valid after the caller frees that handle. A null value handle gives an array with no
            // stored values.
            parameter.record.value.array = nullptr;
            if (values != nullptr) {
                const auto bytes = static_cast<size_t>(BMGetHandleSize(values));
                if (BMError() != 0)
                    return std::nullopt;
                if (bytes > 0)
                    parameter.values.assign(reinterpret_cast<const uint8_t*>(*values),
                                            reinterpret_cast<const uint8_t*>(*values) + bytes);
            }
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

// The caller owns the result and frees it with DisposeParameterHandle, which also reaches the
// value handles made here.
GSHandle MakeParameterHandle(const PartParameters& parameters)
{
    if (parameters.empty())
        return nullptr;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(parameters.size() * kRecordSize), 0, 0);
    if (handle == nullptr)
        return nullptr;
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The new value handle goes into a copy of the record, so the parameters passed in keep
        // their null one.
        API_AddParType record = parameters[i].record;
        if (parameters[i].IsArray()) {
            // An array with no stored values still asks for a handle, of size 0.
            GSHandle values = BMAllocateHandle(static_cast<GSSize>(parameters[i].values.size()), 0, 0);
            if (values == nullptr) {
                DisposeParameterHandle(handle);
                return nullptr;
            }
            if (!parameters[i].values.empty())
                std::memcpy(*values, parameters[i].values.data(), parameters[i].values.size());
            record.value.array = values;
        }
        std::memcpy(*handle + i * kRecordSize, &record, kRecordSize);
    }
    return handle;
}

void DisposeParameterHandle(GSHandle& handle)
{
    if (handle == nullptr)
        return;
    // The value handles can be reached only through the records, so they must be freed before the
    // handle that holds them. When the size cannot be had, the records are not walked.
    const auto size = static_cast<size_t>(BMGetHandleSize(handle));
    if (BMError() == 0) {
        for (size_t offset = 0; offset + kRecordSize <= size; offset += kRecordSize) {
            API_AddParType record;
            std::memcpy(&record, *handle + offset, kRecordSize);
            if (record.typeMod == acapi::kParameterArray && record.value.array != nullptr) {
                // Passed over when it is no live handle (BMKillHandle refuses those).
                BMKillHandle(&record.value.array);
            }
        }
    }
    BMKillHandle(&handle);
    // Set here so that the caller's variable is null whatever BMKillHandle did, and a second call
    // returns at once.
    handle = nullptr;
}

// After the header, each parameter is its record, a 32-bit count of value bytes and those bytes.
// An array of two reals takes the record's size + 4 + 16; a single value normally has a count of
// 0.
std::vector<uint8_t> WriteParamDefinition(const ParamDefinition& definition)
{
    ParamDefHeader header{kParamDefCode, static_cast<int32_t>(definition.parameters.size()), definition.a,
                          definition.b};
    std::vector<uint8_t> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (const PartParameter& parameter : definition.parameters) {
        // An offset is kept rather than a pointer, because the resize may move the buffer.
        const size_t start = bytes.size();
        const auto valueBytes = static_cast<uint32_t>(parameter.values.size());
        bytes.resize(start + kRecordSize + sizeof valueBytes + parameter.values.size());
        std::memcpy(bytes.data() + start, &parameter.record, kRecordSize);
        std::memcpy(bytes.data() + start + kRecordSize, &valueBytes, sizeof valueBytes);
        if (valueBytes > 0)
            std::memcpy(bytes.data() + start + kRecordSize + sizeof valueBytes, parameter.values.data(), valueBytes);
    }
    return bytes;
}

// Checks each length before reading what it covers. The count in the header reserves nothing, so
// one that is too large merely ends at the first record that is not there.
std::optional<ParamDefinition> ReadParamDefinition(const uint8_t* bytes, size_t size)
{
    ParamDefHeader header;
    if (bytes == nullptr || size < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes, sizeof header);
    if (header.code != kParamDefCode || header.count < 0)
        return std::nullopt;
    ParamDefinition definition{header.a, header.b, {}};
    size_t offset = sizeof header;
    for (int32_t i = 0; i < header.count; ++i) {
        uint32_t valueBytes = 0;
        // The offset never passes the size, so the subtraction cannot wrap around, whereas adding
        // a large length to the offset might.
        if (size - offset < kRecordSize + sizeof valueBytes)
            return std::nullopt;
        PartParameter parameter;
        std::memcpy(&parameter.record, bytes + offset, kRecordSize);
        std::memcpy(&valueBytes, bytes + offset + kRecordSize, sizeof valueBytes);
        offset += kRecordSize + sizeof valueBytes;
        if (size - offset < valueBytes)
            return std::nullopt;
        // A handle stored in bytes means nothing here, so an array's is set null, as PartParameter
        // requires; a single value is left as read.
        parameter.record.value.array = parameter.IsArray() ? nullptr : parameter.record.value.array;
        parameter.values.assign(bytes + offset, bytes + offset + valueBytes);
        offset += valueBytes;
        definition.parameters.push_back(std::move(parameter));
    }
    // The parameters must use up the section exactly; bytes left over make it invalid.
    if (offset != size)
        return std::nullopt;
    return definition;
}

Json SaveParameters(const PartParameters& parameters)
{
    Json list = Json::array();
    for (const PartParameter& parameter : parameters) {
        std::vector<uint8_t> record(kRecordSize);
        std::memcpy(record.data(), &parameter.record, kRecordSize);
        Json entry = {{"name", GS::UniString(parameter.GetName().c_str()).ToCStr(0, GS::UniString::kToEnd,
                                                                                  GS::kCharCodeUTF8)},
                      {"type", parameter.record.typeID},
                      {"array", parameter.IsArray()},
                      {"record", Base64(record)}};
        // Only arrays have their value bytes written, since a single value lies within the record.
        if (parameter.IsArray())
            entry["values"] = Base64(parameter.values);
        list.push_back(std::move(entry));
    }
    return list;
}

// Rebuilds each parameter from "record" and "values" alone, so editing the other keys in the file
// has no effect.
PartParameters LoadParameters(const Json& json)
{
    PartParameters parameters;
    for (const Json& entry : json) {
        const std::vector<uint8_t> record = FromBase64(entry.at("record").get<std::string>());
        // The size must be checked before the copy below, which reads a whole record.
        if (record.size() != kRecordSize)
            throw std::runtime_error("a parameter record that is not one");
        PartParameter parameter;
        std::memcpy(&parameter.record, record.data(), kRecordSize);
        if (parameter.IsArray()) {
            parameter.record.value.array = nullptr;
            // An array without this key loads with no stored values, and its cells then read as
            // 0.0 or empty.
            if (entry.contains("values"))
                parameter.values = FromBase64(entry.at("values").get<std::string>());
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

}  // namespace sim
