/*
 * Moves named values between Parameter objects and the host's records. Each Fill method clears its
 * record, writes the shared fields and then calls the kind's virtual Write method, which depends
 * on fields already set. The static Create functions go the other way and choose the kind from the
 * record. Cell access runs through GetValueIndex and IsValidCell, which may grow an array.
 */
#include "framework/runtime/Parameter.h"

#include "framework/runtime/LongParameter.h"
#include "framework/runtime/RealParameter.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/Setting.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Parameters.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

LibraryParameterFactory gLibraryParameterFactory = nullptr;

// The 8-bit name of a host record, at most `capacity` bytes and never past a missing terminator.
String RecordName(const char* name, size_t capacity)
{
    if (name == nullptr)
        return String();
    return String(std::string(name, strnlen(name, capacity)).c_str());
}

// A UTF-16 text of a host record, never past a missing terminator.
GS::UniString UnicodeField(const GS::UniChar* text, size_t capacity)
{
    size_t length = 0;
    while (length < capacity && text[length] != 0)
        ++length;
    return GS::UniString(text, static_cast<uint32_t>(length));
}

// Turns a count and an array flag into the stored form, where 0 means scalar: (1, false) gives 0,
// (1, true) gives 1 and (3, false) gives 3.
uint64_t ColumnsFor(uint64_t columns, bool array) { return columns > 1 ? columns : (array ? 1 : 0); }

// The whole zero-terminated UTF-16 texts in the handle.
uint64_t CountTexts(GSConstHandle handle)
{
    const size_t units = static_cast<size_t>(GetHandleSize(handle)) / sizeof(GS::UniChar);
    const auto* text = reinterpret_cast<const GS::UniChar*>(*handle);
    // Counting the zero units counts only closed texts: the units A, B, 0, C hold one whole text,
    // and the trailing C is not counted.
    return static_cast<uint64_t>(std::count(text, text + units, GS::UniChar{0}));
}

}  // namespace

Parameter::Parameter(const String& name, const String& description, uint16_t flags, uint64_t columns,
                     uint16_t index, bool array)
    : name_(name), description_(description), columns_(ColumnsFor(columns, array)), flags_(flags), index_(index)
{
}

Parameter::Parameter(uint64_t columns, bool array) : columns_(ColumnsFor(columns, array)) {}

Parameter::Parameter(const Parameter& other) = default;

Parameter::Parameter(const API_AddParType& record)
    : name_(RecordName(record.name, sizeof record.name)),
      description_(UnicodeField(record.uDescname, std::size(record.uDescname))),
      descriptionRead_(UnicodeField(record.uDescname, std::size(record.uDescname))),
      columns_(record.typeMod == acapi::kParameterArray ? static_cast<uint64_t>(std::max(record.dim2, 1)) : 0),
      flags_(record.flags),
      index_(static_cast<uint16_t>(record.index))
{
}

Parameter::Parameter(const API_MDCLParameter& record)
    : name_(record.name != nullptr ? String(record.name) : String()),
      flags_(static_cast<uint16_t>(record.modified)),
      index_(static_cast<uint16_t>(record.index))
{
}

Parameter::~Parameter() = default;

std::unique_ptr<Setting> Parameter::GetSetting(uint64_t, uint64_t) { return nullptr; }

uint64_t Parameter::GetRows() const { return 1; }

// Never 0, which lets ParameterForm divide its value count by it to get the rows.
uint64_t Parameter::GetColumns() const { return columns_ == 0 ? 1 : columns_; }

bool Parameter::SetColumns(uint64_t count)
{
    // Only the count changes here; ParameterForm rearranges its values first and calls this last,
    // so that count and values agree.
    columns_ = count;
    return true;
}

void Parameter::SetSetting(const Setting&, uint64_t, uint64_t) {}

bool Parameter::IsDifferent(const Parameter& other) const { return !IsEqual(other); }

bool Parameter::FillChangeRecord(API_ChangeParamType& record, uint64_t row, uint64_t column)
{
    record = API_ChangeParamType{};
    GS::UniChar* text = ChangeTextBuffer();
    // Empties the shared buffer, so a numeric kind, which writes no text, leaves the record
    // pointing at an empty one.
    text[0] = 0;
    record.uStrValue = text;
    name_.CopyTo(record.name, sizeof record.name);
    record.index = index_;
    record.ind1 = static_cast<int32_t>(row);
    record.ind2 = static_cast<int32_t>(column);
    // Has to come before the subscripts are raised, because the kind reads them back as a cell
    // counted from 0. Array cell (2, 0) leaves as 3 and 1, while a scalar's (0, 0) stays.
    bool written = WriteChangeValue(record);
    if (IsArray()) {
        ++record.ind1;
        ++record.ind2;
    }
    return written;
}

bool Parameter::FillCommandParameter(API_MDCLParameter& record) const
{
    record = API_MDCLParameter{};
    // Set before WriteCommandValue, where numeric forms choose the integer or the real field by
    // it.
    record.type = GetValueKind();
    record.index = index_;
    record.name = AllocatePtr(static_cast<GSSize>(name_.GetByteLength() + 1));
    std::memcpy(record.name, name_.GetCString(), name_.GetByteLength() + 1);
    // Any set flag bit becomes 1, so the flags' exact value does not survive this record.
    record.modified = flags_ != 0 ? 1 : 0;
    // On false the name block is already allocated, so the record still needs disposing.
    return WriteCommandValue(record);
}

bool Parameter::FillLibraryParameter(API_AddParType& record) const
{
    record = API_AddParType{};
    record.typeID = GetType();
    // WriteLibraryValue goes by this field: a single value is stored in the record itself, an
    // array in a new handle.
    record.typeMod = IsArray() ? acapi::kParameterArray : acapi::kParameterSingle;
    record.index = static_cast<int16_t>(index_);
    name_.CopyTo(record.name, sizeof record.name);
    CopyUnicode(HostText(description_, &descriptionRead_), record.uDescname, sizeof record.uDescname);
    record.dim1 = static_cast<int32_t>(GetRows());
    record.dim2 = static_cast<int32_t>(GetColumns());
    record.flags = flags_;
    return WriteLibraryValue(record);
}

void Parameter::SetColumnCount(uint64_t count) { columns_ = count; }

bool Parameter::IsValidCell(uint64_t row, uint64_t column)
{
    // Columns never grow here, only rows do.
    if (column >= GetColumns())
        return false;
    uint64_t rows = GetRows();
    if (row < rows)
        return true;
    if (!IsArray())
        return false;
    // Adds just enough rows to make the asked one the last: row 5 of a 3-row array adds 5 - 3 + 1
    // = 3 rows, giving 6. Reading a cell can therefore lengthen the array too.
    return AddRows(row - rows + 1);
}

uint64_t Parameter::GetValueIndex(uint64_t row, uint64_t column)
{
    if (!IsValidCell(row, column))
        throw std::out_of_range("");
    // With 3 columns, row 2 and column 1 give 2 x 3 + 1 = 7.
    return row * GetColumns() + column;
}

std::unique_ptr<Parameter> Parameter::CreateFromCommandParameter(const API_MDCLParameter& record)
{
    switch (record.type) {
    case kTextValue:
        return std::make_unique<StringParameter>(record);
    case kIntegerValue:
        return std::make_unique<LongParameter>(record);
    case kRealValue:
        return std::make_unique<RealParameter>(record);
    default:
        return nullptr;
    }
}

std::unique_ptr<Parameter> Parameter::CreateFromLibraryParameter(const API_AddParType& record)
{
    // The claimed size is checked before the factory runs, because a form's constructor ignores
    // the result of reading its values and could not report the failure.
    if (gLibraryParameterFactory == nullptr ||
        !CountLibraryCells(record, record.typeID == acapi::kParameterTypeText).has_value())
        return nullptr;
    return gLibraryParameterFactory(record);
}

std::optional<uint64_t> Parameter::CountLibraryCells(const API_AddParType& record, bool texts)
{
    if (record.typeMod != acapi::kParameterArray)
        return 1;
    // Both factors are below 2^31, so the product fits.
    const uint64_t cells = static_cast<uint64_t>(std::max(record.dim1, 1)) * static_cast<uint64_t>(std::max(record.dim2, 1));
    // Stays 0 for a null handle, so an array without one still passes up to the allowance.
    uint64_t held = 0;
    if (record.value.array != nullptr)
        held = texts ? CountTexts(record.value.array)
                     : static_cast<uint64_t>(GetHandleSize(record.value.array)) / sizeof(double);
    // A handle of 80 bytes holds 10 reals, so up to 1034 cells are accepted and 1035 are refused.
    if (cells > held + kCellsBeyondHandle)
        return std::nullopt;
    return cells;
}

LibraryParameterFactory GetLibraryParameterFactory() { return gLibraryParameterFactory; }

LibraryParameterFactory InstallLibraryParameterFactory(LibraryParameterFactory factory)
{
    return std::exchange(gLibraryParameterFactory, factory);
}

void Parameter::DisposeCommandParameter(API_MDCLParameter** record)
{
    if (record == nullptr || *record == nullptr)
        return;
    KillPtr(&(*record)->name);
    KillPtr(&(*record)->string_par);
    *record = nullptr;
}

GS::UniChar* Parameter::ChangeTextBuffer()
{
    // The length must match the 128 units ParameterForm passes to CopyUnicode when it writes a
    // changed text.
    static GS::UniChar buffer[128];
    return buffer;
}

void Parameter::CopyUnicode(const GS::UniString& text, GS::UniChar* buffer, uint32_t sizeBytes)
{
    if (buffer == nullptr || sizeBytes < sizeof(GS::UniChar))
        return;
    // One unit is kept back for the terminator: 256 bytes leave room for 127 units.
    const uint32_t room = sizeBytes / sizeof(GS::UniChar) - 1;
    uint32_t units = std::min(text.GetLength(), room);
    // A character beyond the basic plane takes two units: one whose second unit does not fit is left out
    // whole rather than written as half a character.
    if (units < text.GetLength() && units > 0 && text[units - 1] >= 0xD800 && text[units - 1] < 0xDC00)
        --units;
    GS::ucsncpy(buffer, text.ToUStr(), units);
    buffer[units] = 0;
}

GS::UniString Parameter::HostText(const String& text, const GS::UniString* read)
{
    // Converting the host text again shows whether the page text was edited since. If it was, the
    // stored copy is stale and the page text is converted instead.
    if (read != nullptr && String(*read) == text)
        return *read;
    return text.ToUniString();
}

}  // namespace morvaine
