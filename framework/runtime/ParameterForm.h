// The value-holding parameter: one sequence of values in row order, the value of cell (row, column) at
// row x GetColumns + column. The number of rows is not stored: it is the number of values divided by
// the columns. The forms hold 16-bit or 32-bit integers, doubles, booleans (packed as bits) or texts;
// the kinds (LongParameter, RealParameter, StringParameter here, the library-part kinds in the library
// layer) add their type codes and text forms.
//
// A 16-bit form keeps the low 16 bits of every integer it is given, and makes a real an integer as the
// 32-bit form does (toward zero, a NaN as 0, the ends of the 32-bit range at most) before it keeps the
// low 16 bits of that: no value, however large, is out of its range. A boolean form takes every real
// other than 0.0 as true, a NaN included.
#pragma once

#include "framework/runtime/Parameter.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Parameters.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvaine {

template <typename T>
class ParameterForm : public Parameter {
    static_assert(std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> ||
                  std::is_same_v<T, bool> || std::is_same_v<T, String>);
    static constexpr bool kText = std::is_same_v<T, String>;
    static constexpr bool kBoolean = std::is_same_v<T, bool>;

public:
    // A table of max(rows x columns, columns) copies of the initial value; an array when the columns or
    // rows are above 1 or the array flag is given; index 0.
    ParameterForm(const String& name, const String& description, const T& initial, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array)
        : Parameter(name, description, flags, columns, 0, array || columns > 1 || rows > 1),
          values_(std::max(rows * columns, columns), initial)
    {
    }
    // The parameter of a library-part record with its values (none for a record that claims more cells
    // than its handle can justify).
    explicit ParameterForm(const API_AddParType& record) : Parameter(record) { ReadLibraryValues(record); }
    // The name of a command parameter record, no values yet (the kinds append the record's value).
    explicit ParameterForm(const API_MDCLParameter& record) : Parameter(record) {}
    ParameterForm(const ParameterForm& other) = default;

    uint64_t GetRows() const override { return values_.size() / GetColumns(); }

    // A count below 1 counts as 1; more rows are added as zero rows; an array keeps its first rows, a
    // scalar cannot lose its row (false).
    bool SetRows(uint64_t count) override
    {
        count = std::max<uint64_t>(count, 1);
        const uint64_t rows = GetRows();
        if (count == rows)
            return true;
        if (count > rows)
            return AddRows(count - rows);
        if (!IsArray())
            return false;
        values_.resize(static_cast<size_t>(count * GetColumns()));
        if constexpr (kText)
            if (read_.size() > values_.size())
                read_.resize(values_.size());
        return true;
    }

    // More columns are added as zero columns; an array keeps the first values of every row; a scalar
    // cannot lose its column (false).
    bool SetColumns(uint64_t count) override
    {
        const uint64_t columns = GetColumns();
        if (count == columns)
            return true;
        if (count > columns)
            return AddColumns(count - columns);
        if (!IsArray())
            return false;
        const uint64_t rows = GetRows();
        std::vector<T> kept;
        kept.reserve(static_cast<size_t>(rows * count));
        for (uint64_t row = 0; row < rows; ++row)
            for (uint64_t column = 0; column < count; ++column)
                kept.push_back(values_[static_cast<size_t>(row * columns + column)]);
        values_.swap(kept);
        ForgetReadTexts();
        return Parameter::SetColumns(count);
    }

    // Grows the columns to include the column and the rows to include the row, then stores the
    // setting's value (StoreValue).
    void SetSetting(const Setting& setting, uint64_t row, uint64_t column) override
    {
        if (column >= GetColumns())
            SetColumns(column + 1);
        if (row >= GetRows())
            SetRows(row + 1);
        StoreValue(ValueOf(setting), row, column);
    }

    // Only from a form of the same type: takes the other's values, reshaped to the other's rows and
    // columns. Another row or column count is refused unless its flag allows it.
    //
    // The shape goes through SetColumns and SetRows, never the other's raw column count: this parameter
    // keeps its own kind wherever the other's shape fits it, so a scalar copying a 1 x 1 array stays a
    // scalar and an array copying a scalar stays an array. A part's parameter whose values are copied
    // from what an earlier version of the part held is written back to the host as the kind the part
    // now declares. A scalar that cannot take the other's rows (a column of several) keeps the first
    // value: it never holds more values than it writes.
    bool CopyValuesFrom(const Parameter& other, bool rowsMayDiffer, bool columnsMayDiffer) override
    {
        auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
        if (form == nullptr || other.GetType() != GetType())
            return false;
        if ((!rowsMayDiffer && other.GetRows() != GetRows()) ||
            (!columnsMayDiffer && other.GetColumns() != GetColumns()))
            return false;
        if (form != this) {
            SetColumns(other.GetColumns());
            const bool shaped = SetRows(other.GetRows());
            values_ = form->values_;
            if constexpr (kText)
                read_ = form->read_;
            if (!shaped) {
                // Only a scalar refuses rows: it keeps the first value.
                values_.resize(static_cast<size_t>(GetColumns()));
                if constexpr (kText)
                    if (read_.size() > values_.size())
                        read_.resize(values_.size());
            }
        }
        return true;
    }

    void ResetValues() override
    {
        std::fill(values_.begin(), values_.end(), T());
        ForgetReadTexts();
    }

    // Same type, shape and form, and every value equal (a NaN equals nothing). Names, descriptions,
    // flags and indexes are not compared.
    bool IsEqual(const Parameter& other) const override
    {
        auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
        return form != nullptr && other.GetType() == GetType() && other.GetColumns() == GetColumns() &&
               other.GetRows() == GetRows() && values_ == form->values_;
    }

    bool WriteCommandValue(API_MDCLParameter& record) const override
    {
        const T first = values_.empty() ? T() : values_.front();
        if constexpr (kText) {
            record.string_par = AllocatePtr(static_cast<GSSize>(first.GetByteLength() + 1));
            std::memcpy(record.string_par, first.GetCString(), first.GetByteLength() + 1);
            return true;
        } else {
            if (record.type == kIntegerValue) {
                record.int_par = ToInteger(first);
                return true;
            }
            if (record.type == kRealValue) {
                record.float_par = static_cast<double>(first);
                return true;
            }
            return false;
        }
    }

    bool WriteChangeValue(API_ChangeParamType& record) override
    {
        const auto row = static_cast<uint64_t>(record.ind1);
        const auto column = static_cast<uint64_t>(record.ind2);
        const T value = GetValue(row, column);
        if constexpr (kText) {
            GS::UniChar* buffer = ChangeTextBuffer();
            CopyUnicode(HostTextAt(Position(row, column)), buffer, 128 * sizeof(GS::UniChar));
            record.uStrValue = buffer;
        } else {
            record.realValue = static_cast<double>(value);
        }
        return true;
    }

    // A single value: the first value (a text of at most 127 characters); an array: a new handle of
    // every value, reals one after the other or texts each closed by a zero unit. The handle belongs to
    // the record's user.
    bool WriteLibraryValue(API_AddParType& record) const override
    {
        if (record.typeMod == acapi::kParameterSingle) {
            const T first = values_.empty() ? T() : values_.front();
            if constexpr (kText)
                CopyUnicode(values_.empty() ? GS::UniString() : HostTextAt(0), record.value.uStr,
                            128 * sizeof(GS::UniChar));
            else
                record.value.real = static_cast<double>(first);
            return true;
        }
        if (record.typeMod != acapi::kParameterArray)
            return false;
        if constexpr (kText) {
            std::vector<GS::UniChar> units;
            for (size_t position = 0; position < values_.size(); ++position) {
                const GS::UniString text = HostTextAt(position);
                units.insert(units.end(), text.ToUStr(), text.ToUStr() + text.GetLength());
                units.push_back(0);
            }
            GSHandle handle = AllocateHandle(static_cast<GSSize>(units.size() * sizeof(GS::UniChar)));
            if (!units.empty())
                CopyBytes(*handle, units.data(), static_cast<GSSize>(units.size() * sizeof(GS::UniChar)));
            record.value.array = handle;
        } else {
            GSHandle handle = AllocateHandle(static_cast<GSSize>(values_.size() * sizeof(double)));
            for (size_t i = 0; i < values_.size(); ++i) {
                const double real = static_cast<double>(values_[i]);
                std::memcpy(*handle + i * sizeof(double), &real, sizeof real);
            }
            record.value.array = handle;
        }
        return true;
    }

    // Appends the record's value: an integer or a real (an integer form truncates it toward zero); a
    // text form takes the record's text whatever its kind.
    bool AppendValue(const API_MDCLParameter& record) override
    {
        if constexpr (kText) {
            values_.push_back(record.string_par != nullptr ? String(record.string_par) : String());
            return true;
        } else {
            if (record.type == kIntegerValue) {
                values_.push_back(FromInteger(record.int_par));
                return true;
            }
            if (record.type == kRealValue) {
                values_.push_back(FromReal(record.float_par));
                return true;
            }
            return false;
        }
    }

    // Appends the record's values: one for a single value, rows x columns (each at least 1) from the
    // record's handle for an array. A handle shorter than that gives the values it holds and zero values
    // for the rest; one that cannot justify the cells the record claims (CountLibraryCells) gives none
    // and false. The text form keeps each text as the host gave it beside its page form.
    bool ReadLibraryValues(const API_AddParType& record) override
    {
        if (record.typeMod == acapi::kParameterSingle) {
            if constexpr (kText)
                AppendText(UnicodeText(record.value.uStr, std::size(record.value.uStr)));
            else
                values_.push_back(FromReal(record.value.real));
            return true;
        }
        if (record.typeMod != acapi::kParameterArray || record.value.array == nullptr)
            return false;
        const std::optional<uint64_t> cells = CountLibraryCells(record, kText);
        if (!cells.has_value())
            return false;
        const auto count = static_cast<size_t>(*cells);
        values_.reserve(values_.size() + count);
        GSHandle handle = record.value.array;
        const size_t bytes = static_cast<size_t>(GetHandleSize(handle));
        LockHandle(handle);
        if constexpr (kText) {
            std::vector<GS::UniString> texts;
            const auto* units = reinterpret_cast<const GS::UniChar*>(*handle);
            const size_t available = bytes / sizeof(GS::UniChar);
            size_t position = 0;
            while (texts.size() < count && position < available) {
                size_t end = position;
                while (end < available && units[end] != 0)
                    ++end;
                if (end == available)
                    break;  // a text without its terminator is not a whole text
                texts.emplace_back(units + position, static_cast<uint32_t>(end - position));
                position = end + 1;
            }
            // A handle that ends early holds no usable texts.
            if (texts.size() < count)
                texts.assign(count, GS::UniString());
            for (GS::UniString& text : texts)
                AppendText(std::move(text));
        } else {
            const size_t available = std::min(count, bytes / sizeof(double));
            for (size_t i = 0; i < available; ++i) {
                double real = 0.0;
                std::memcpy(&real, *handle + i * sizeof(double), sizeof real);
                values_.push_back(FromReal(real));
            }
            values_.resize(values_.size() + (count - available), T());
        }
        UnlockHandle(handle);
        return true;
    }

    // Arrays only: count zero rows at the end.
    bool AddRows(uint64_t count) override
    {
        if (!IsArray())
            return false;
        values_.resize(values_.size() + static_cast<size_t>(count * GetColumns()), T());
        return true;
    }

    // The value of the cell (see Parameter for the cells that throw); std::out_of_range ("invalid
    // vector<T> subscript", "invalid vector<bool> subscript" for a boolean form) when the cell lies past
    // the values held.
    virtual T GetValue(uint64_t row, uint64_t column) { return values_[Position(row, column)]; }
    virtual void SetValue(T value, uint64_t row, uint64_t column) { values_[Position(row, column)] = std::move(value); }
    // As SetValue, except that a real that is not a number or infinite leaves the cell as it is.
    virtual void StoreValue(const T& value, uint64_t row, uint64_t column)
    {
        const size_t position = Position(row, column);
        if constexpr (std::is_same_v<T, double>)
            if (!std::isfinite(value))
                return;
        values_[position] = value;
    }
    // Every row gets count zero values after its last one; a scalar widened becomes an array.
    virtual bool AddColumns(uint64_t count)
    {
        const uint64_t columns = GetColumns();
        const uint64_t rows = GetRows();
        const uint64_t wider = columns + count;
        std::vector<T> grown;
        grown.reserve(static_cast<size_t>(rows * wider));
        for (uint64_t row = 0; row < rows; ++row) {
            auto start = values_.begin() + static_cast<std::ptrdiff_t>(row * columns);
            grown.insert(grown.end(), start, start + static_cast<std::ptrdiff_t>(columns));
            grown.resize(grown.size() + static_cast<size_t>(count), T());
        }
        values_.swap(grown);
        ForgetReadTexts();
        SetColumnCount(wider);
        return true;
    }

    const std::vector<T>& GetValues() const { return values_; }

protected:
    // The position of a valid cell inside the values.
    size_t Position(uint64_t row, uint64_t column)
    {
        const uint64_t position = GetValueIndex(row, column);
        if (position >= values_.size())
            throw std::out_of_range(kBoolean ? "invalid vector<bool> subscript" : "invalid vector<T> subscript");
        return static_cast<size_t>(position);
    }
    // The value of the cell without throwing; false when the cell is not valid or not held.
    bool TryGetValue(uint64_t row, uint64_t column, T& value)
    {
        if (!IsValidCell(row, column))
            return false;
        const uint64_t position = row * GetColumns() + column;
        if (position >= values_.size())
            return false;
        value = values_[static_cast<size_t>(position)];
        return true;
    }

    // One sequence for every form; a boolean form's is packed as bits.
    std::vector<T> values_;

private:
    struct NoTexts {};

    // The text form's text of the value at the position for a host record: the host's own while the
    // value is unchanged.
    GS::UniString HostTextAt(size_t position) const
        requires kText
    {
        return HostText(values_[position], position < read_.size() ? &read_[position] : nullptr);
    }
    // Appends a value read from a host record, keeping the host's text of it at its position.
    void AppendText(GS::UniString text)
        requires kText
    {
        read_.resize(values_.size());
        values_.push_back(String(text));
        read_.push_back(std::move(text));
    }
    // The values moved or were cleared: no value is what was read at its position any more.
    void ForgetReadTexts()
    {
        if constexpr (kText)
            read_.clear();
    }

    static T ValueOf(const Setting& setting)
    {
        if constexpr (kText) {
            String value;
            setting.GetText(value);
            return value;
        } else if constexpr (std::is_same_v<T, double>) {
            double value = 0.0;
            setting.GetDouble(value);
            return value;
        } else if constexpr (kBoolean) {
            bool value = false;
            setting.GetBool(value);
            return value;
        } else {
            int32_t value = 0;
            setting.GetInt32(value);
            return FromInteger(value);
        }
    }
    static T FromInteger(int32_t integer)
    {
        if constexpr (kBoolean)
            return integer != 0;
        else if constexpr (std::is_same_v<T, int16_t>)
            return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(integer)));
        else
            return static_cast<T>(integer);
    }
    static T FromReal(double real)
    {
        if constexpr (std::is_same_v<T, double>)
            return real;
        else if constexpr (kBoolean)
            return real != 0.0;  // a NaN is not 0.0
        else
            return FromInteger(TruncateToInt32(real));
    }
    static int32_t ToInteger(const T& value)
    {
        if constexpr (std::is_same_v<T, double>)
            return TruncateToInt32(value);
        else if constexpr (kBoolean)
            return value ? 1 : 0;
        else
            return static_cast<int32_t>(value);
    }
    static GS::UniString UnicodeText(const GS::UniChar* text, size_t capacity)
    {
        size_t length = 0;
        while (length < capacity && text[length] != 0)
            ++length;
        return GS::UniString(text, static_cast<uint32_t>(length));
    }

    // The text form's texts as host records gave them, by position of the value each was read into;
    // shorter than the values when later values were not read.
    [[no_unique_address]] std::conditional_t<kText, std::vector<GS::UniString>, NoTexts> read_;
};

}  // namespace morvaine
