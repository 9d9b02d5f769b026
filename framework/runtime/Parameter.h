// One named value of a library part or one argument of an add-on command: a single value or a table of
// rows by columns, with its conversions to and from the host's three parameter records (the library-part
// parameter, the command parameter and the changed-value record) and the framework's settings and texts.
// The kinds that hold values derive from ParameterForm<T> (ParameterForm.h).
//
// Rows and columns count from 0. A column count of 0 marks a scalar (one value; GetColumns reports 1);
// 1 or more an array of that many columns. Reading or writing a cell outside the parameter throws
// std::out_of_range, except that a row past the end of an array first grows the array to include it.
//
// A description (and a text value) read from a host record is kept in the host's UTF-16 text beside its
// page form: while the page text is exactly that text's page form it is written back as it was read, so
// that characters the system code page cannot hold survive a parameter read and written back unchanged.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>
#include <optional>

struct API_AddParType;
struct API_ChangeParamType;
struct API_MDCLParameter;

namespace morvaine {

class Parameter {
public:
    // The host's command-parameter value kinds (GetValueKind).
    static constexpr int32_t kTextValue = 1;
    static constexpr int32_t kIntegerValue = 2;
    static constexpr int32_t kRealValue = 3;

    // The column count stays when it is above 1; otherwise it becomes the array flag (1 for a
    // one-column array, 0 for a scalar).
    Parameter(const String& name, const String& description, uint16_t flags, uint64_t columns, uint16_t index,
              bool array);
    Parameter(uint64_t columns, bool array);
    Parameter(const Parameter& other);
    // Name, description, index and flags of the record; for an array the record's column count, one
    // column when the record gives none.
    explicit Parameter(const API_AddParType& record);
    // Name of the record, empty description, index and flags from the low 16 bits of the record's index
    // and modified flag; a scalar.
    explicit Parameter(const API_MDCLParameter& record);
    Parameter& operator=(const Parameter&) = delete;
    virtual ~Parameter();

    virtual Parameter* Clone() const = 0;
    virtual String GetValueText(uint64_t row, uint64_t column) = 0;
    // A new setting of the kind's type holding the cell's value; the kind's empty value for a cell that
    // is not valid. Null here.
    virtual std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column);
    // 1 here.
    virtual uint64_t GetRows() const;
    // The column count, 1 for a scalar.
    virtual uint64_t GetColumns() const;
    // The host's library-part parameter type.
    virtual int32_t GetType() const = 0;
    virtual int32_t GetValueKind() const = 0;
    virtual bool SetRows(uint64_t count) = 0;
    // Here: stores the count; true.
    virtual bool SetColumns(uint64_t count);
    virtual void SetValueText(const String& text, uint64_t row, uint64_t column) = 0;
    // Nothing here.
    virtual void SetSetting(const Setting& setting, uint64_t row, uint64_t column);
    virtual bool CopyValuesFrom(const Parameter& other, bool rowsMayDiffer, bool columnsMayDiffer) = 0;
    virtual void ResetValues() = 0;
    virtual bool IsEqual(const Parameter& other) const = 0;
    virtual bool IsDifferent(const Parameter& other) const;
    // Clears the record and fills it for the cell: name (at most 31 bytes), index, subscripts (from 1 for
    // an array, as the host counts them) and the value. A text value points into one buffer of the
    // module that the next record filled reuses.
    virtual bool FillChangeRecord(API_ChangeParamType& record, uint64_t row, uint64_t column);
    // Clears the record and fills it: value kind, index, a new name block, the modified flag and the
    // first value. The record's blocks belong to its user from then on (DisposeCommandParameter).
    virtual bool FillCommandParameter(API_MDCLParameter& record) const;
    // Clears the record and fills it: type, single or array, index, name (at most 31 bytes),
    // description (at most 127 characters; the host's own text while unchanged), dimensions, flags and
    // the values.
    virtual bool FillLibraryParameter(API_AddParType& record) const;
    virtual bool WriteCommandValue(API_MDCLParameter& record) const = 0;
    // The value of the cell the record's subscripts name (still counted from 0).
    virtual bool WriteChangeValue(API_ChangeParamType& record) = 0;
    virtual bool WriteLibraryValue(API_AddParType& record) const = 0;
    virtual bool AppendValue(const API_MDCLParameter& record) = 0;
    virtual bool ReadLibraryValues(const API_AddParType& record) = 0;
    virtual bool AddRows(uint64_t count) = 0;
    // Stores the column count; the values are left as they are.
    virtual void SetColumnCount(uint64_t count);

    const String& GetName() const { return name_; }
    void SetName(const String& name) { name_ = name; }
    const String& GetDescription() const { return description_; }
    void SetDescription(const String& description) { description_ = description; }
    uint64_t GetColumnCount() const { return columns_; }
    bool IsArray() const { return columns_ > 0; }
    uint16_t GetFlags() const { return flags_; }
    uint16_t GetIndex() const { return index_; }

    // Whether the cell is inside the parameter; a row past the end of an array grows it to include the
    // row (and is valid when that succeeds).
    bool IsValidCell(uint64_t row, uint64_t column);
    // Row x GetColumns + column of a valid cell; std::out_of_range (empty text) for any other.
    uint64_t GetValueIndex(uint64_t row, uint64_t column);

    // A StringParameter for value kind 1, a LongParameter for 2, a RealParameter for 3, each holding the
    // record's name and value; null for any other kind.
    static std::unique_ptr<Parameter> CreateFromCommandParameter(const API_MDCLParameter& record);
    // The kind for the record's type through the installed factory; null when none is installed, the
    // factory makes none, or the record claims more cells than its value handle can justify.
    static std::unique_ptr<Parameter> CreateFromLibraryParameter(const API_AddParType& record);
    // The cells a library-part record's values fill: 1 for a single value; for an array max(dim1, 1) x
    // max(dim2, 1), computed without overflow. Nullopt for an array that claims more than the values its
    // handle holds (reals, or whole texts for the text type) and kCellsBeyondHandle more: a damaged
    // record, whose cells are never made.
    static std::optional<uint64_t> CountLibraryCells(const API_AddParType& record, bool texts);
    // The zero cells an array may have past the values its handle holds.
    static constexpr uint64_t kCellsBeyondHandle = 1024;
    // Frees the name and text blocks of the record and sets the pointer to null; nothing when either is
    // null. The record itself stays the caller's.
    static void DisposeCommandParameter(API_MDCLParameter** record);

protected:
    // The module's text buffer of changed-value records (127 characters and a terminator).
    static GS::UniChar* ChangeTextBuffer();
    // As much of the text as fits a buffer of sizeBytes bytes with a 16-bit terminator, in whole
    // characters.
    static void CopyUnicode(const GS::UniString& text, GS::UniChar* buffer, uint32_t sizeBytes);
    // The host's text of a page text: `read` while the page text is exactly its page form, otherwise the
    // page text's own.
    static GS::UniString HostText(const String& text, const GS::UniString* read);

private:
    String name_;
    String description_;
    // The description as the host record gave it; empty for a parameter not read from one.
    GS::UniString descriptionRead_;
    uint64_t columns_ = 0;
    uint16_t flags_ = 0;
    uint16_t index_ = 0;
};

// Makes the parameter kind of a library-part parameter record; installed by the library layer.
using LibraryParameterFactory = std::unique_ptr<Parameter> (*)(const API_AddParType& record);
// The installed factory, or null.
LibraryParameterFactory GetLibraryParameterFactory();
// Installs the factory (null: none) and answers the one installed before.
LibraryParameterFactory InstallLibraryParameterFactory(LibraryParameterFactory factory);

}  // namespace morvaine
