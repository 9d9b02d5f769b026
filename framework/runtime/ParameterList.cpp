/*
 * Keeps parameters in an owned, ordered vector and moves them between that vector and the host's
 * records. Name lookups run through FindIndex, so reads, writes and copies by name share its
 * matching rule. Both readers empty the list first, then append one parameter per usable record,
 * and leave the list empty when a record makes no parameter. Both writers fill one record at a
 * time and hand it over, while a guard owns what has been built until the last step succeeds. A
 * slot may hold null: the loops over values and the command writer pass over it, while
 * WriteToHostHandle fails on it.
 */
#include "framework/runtime/ParameterList.h"

#include "framework/runtime/LongParameter.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/Setting.h"
#include "host/acapi/Api.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"

#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

bool IsSizeParameter(const String& name) { return name == "A" || name == "B" || name == "ZZYZX"; }

// Frees the value handle of an array record made by FillLibraryParameter (a host error is ignored: this
// runs on the way out of a failed write).
void FreeRecordValues(API_AddParType* record)
{
    // The array member is looked at only when typeMod marks the record as an array; other records
    // have no handle to give back.
    if (record->typeMod == acapi::kParameterArray)
        KillHandleField(record->value.array);
}

}  // namespace

ParameterList::ParameterList(uint32_t reserve)
{
    if (reserve != 0)
        parameters_.reserve(reserve);
}

ParameterList::ParameterList(const ParameterList& other) = default;

ParameterList& ParameterList::operator=(const ParameterList& other)
{
    // Assigning a list to itself is skipped, so the vector does not replace its elements while
    // copying from them.
    if (this != &other)
        parameters_ = other.parameters_;
    return *this;
}

ParameterList::~ParameterList() = default;

uint32_t ParameterList::GetCount() const { return parameters_.size(); }

// Linear search on lower-cased names, passing over null slots. Of two parameters named "Width" and
// "WIDTH" only the one at the lower position can be found, so Find, SetValue and the copies reach
// that one too.
uint32_t ParameterList::FindIndex(const String& name) const
{
    const String wanted = name.ToLower();
    for (uint32_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i] != nullptr && parameters_[i]->GetName().ToLower() == wanted)
            return i;
    return kNone;
}

const Parameter* ParameterList::GetAt(uint32_t position) const
{
    // Null can mean two things here: the position is past the end, or the slot itself holds null.
    return position < parameters_.size() ? parameters_[position] : nullptr;
}

Parameter* ParameterList::GetAt(uint32_t position)
{
    return position < parameters_.size() ? parameters_[position] : nullptr;
}

const Parameter* ParameterList::Find(const String& name) const
{
    uint32_t position = FindIndex(name);
    return position == kNone ? nullptr : parameters_[position];
}

Parameter* ParameterList::Find(const String& name)
{
    uint32_t position = FindIndex(name);
    return position == kNone ? nullptr : parameters_[position];
}

std::unique_ptr<Setting> ParameterList::GetValue(const String& name, uint64_t row, uint64_t column) const
{
    const Parameter* parameter = Find(name);
    // Reading a setting may grow an array to hold the row, as the parameter's own reads do.
    return parameter != nullptr ? const_cast<Parameter*>(parameter)->GetSetting(row, column) : nullptr;
}

void ParameterList::RemoveAt(uint32_t position)
{
    // Later parameters move down one position, so positions a caller noted before the call are
    // stale after it.
    if (position < parameters_.size())
        parameters_.erase(parameters_.begin() + position);
}

void ParameterList::RemoveAll() { parameters_.DeleteAll(); }

void ParameterList::SetAt(std::unique_ptr<Parameter> parameter, uint32_t position)
{
    // release() gives the pointer up to the vector, which owns it from then on. A position past
    // the end leaves no gap: with 3 parameters, position 9 appends at 3.
    if (position < parameters_.size())
        parameters_.Replace(position, parameter.release());
    else
        parameters_.push_back(parameter.release());
}

void ParameterList::InsertAt(std::unique_ptr<Parameter> parameter, uint32_t position)
{
    if (position < parameters_.size())
        parameters_.insert(parameters_.begin() + position, parameter.release());
    else
        parameters_.push_back(parameter.release());
}

void ParameterList::Add(std::unique_ptr<Parameter> parameter) { parameters_.push_back(parameter.release()); }

bool ParameterList::SetValue(const Setting& setting, const String& name, uint64_t row, uint64_t column)
{
    Parameter* parameter = Find(name);
    if (parameter == nullptr)
        return false;
    parameter->SetSetting(setting, row, column);
    // True reports only that the name was found; nothing is passed on about how SetSetting treated
    // the value.
    return true;
}

void ParameterList::CopyParameterFrom(const ParameterList& other, const String& name, uint32_t rowCount,
                                      uint32_t columnMarker, bool rowsMayDiffer, bool columnsMayDiffer)
{
    Parameter* own = Find(name);
    const Parameter* theirs = other.Find(name);
    if (own == nullptr || theirs == nullptr || !rowsMayDiffer || !columnsMayDiffer)
        return;
    // The shape is taken before the marker is tested, so a call that copies no values still
    // resizes the own parameter.
    own->SetColumns(theirs->GetColumns());
    own->SetRows(theirs->GetRows());
    if (columnMarker != kNone)
        return;
    if (rowCount == kNone) {
        own->CopyValuesFrom(*theirs, rowsMayDiffer, columnsMayDiffer);
        return;
    }
    auto* source = const_cast<Parameter*>(theirs);
    const uint64_t theirRows = theirs->GetRows();
    // With rowCount 4 and 2 rows in the other, rows 0 and 1 are copied; for rows 2 and 3 the cell
    // of row 0 is read, cleared and stored, which gives an empty setting of that column's kind.
    // With rowCount 1 and 3 rows, the own parameter gets 3 rows but only row 0 is filled from the
    // other.
    for (uint64_t row = 0; row < rowCount; ++row) {
        for (uint64_t column = 0; column < theirs->GetColumns(); ++column) {
            // Rows past the other's end are read as empty values rather than grown into it.
            std::unique_ptr<Setting> value = source->GetSetting(row < theirRows ? row : 0, column);
            if (value == nullptr)
                continue;
            if (row >= theirRows)
                value->Clear();
            own->SetSetting(*value, row, column);
        }
    }
}

void ParameterList::CopyValuesFrom(const ParameterList& other, bool skipSizes, bool rowsMayDiffer,
                                   bool columnsMayDiffer)
{
    // The test compares before it decrements, so the unsigned index ends the loop at 0 instead of
    // wrapping. Own parameters without a namesake in the other list keep their values.
    for (uint32_t i = parameters_.size(); i-- > 0;) {
        Parameter* own = parameters_[i];
        if (own == nullptr || (skipSizes && IsSizeParameter(own->GetName())))
            continue;
        if (const Parameter* theirs = other.Find(own->GetName()))
            own->CopyValuesFrom(*theirs, rowsMayDiffer, columnsMayDiffer);
    }
}

void ParameterList::ResetValues()
{
    for (Parameter* parameter : parameters_)
        if (parameter != nullptr)
            parameter->ResetValues();
}

// Goes through the virtual ResetValues, so a derived list that overrides that one changes this one
// too.
void ParameterList::ClearValues() { ResetValues(); }

Parameter* ParameterList::FindParameter(const String& name, uint16_t index)
{
    // A name that is given decides alone: when it is not found, the index is not tried.
    if (!name.IsEmpty())
        return Find(name);
    return index == 0 ? nullptr : GetAt(index);
}

Parameter* ParameterList::ParameterAt(uint32_t position) const
{
    // Unlike GetAt, a bad position is an exception here rather than null.
    if (position >= parameters_.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return parameters_[position];
}

bool ParameterList::ReadFromCommandParameters(GSHandle parameters)
{
    RemoveAll();
    if (parameters == nullptr)
        return true;
    int32_t count = 0;
    if (ACAPI_Goodies(acapi::kGetParameterCount, parameters, &count) != acapi::kNoError)
        return false;
    // Host indices run from 1 to count. For a count of 3, record 3 lands at position 0 and record
    // 1 at position 2; a record skipped on an error leaves no gap.
    for (int32_t index = count; index >= 1; --index) {
        API_MDCLParameter record{};
        record.index = index;
        if (ACAPI_Goodies(acapi::kGetParameter, parameters, &record) != acapi::kNoError)
            continue;
        std::unique_ptr<Parameter> parameter = Parameter::CreateFromCommandParameter(record);
        if (parameter == nullptr) {
            // Parameters already read are dropped as well, so a failed read does not leave a
            // partial list.
            RemoveAll();
            return false;
        }
        Add(std::move(parameter));
    }
    return true;
}

bool ParameterList::WriteToCommandParameters(GSHandle* parameters, bool create, uint32_t commandId,
                                             uint32_t commandVersion) const
{
    if (parameters == nullptr)
        return false;
    if (create && ACAPI_Goodies(acapi::kInitParameterList, parameters) != acapi::kNoError)
        return false;
    // Adds one parameter; the host takes its blocks only when it takes the record.
    auto add = [parameters](const Parameter& parameter) {
        API_MDCLParameter record{};
        // The host is called only if the record could be filled. Either failure ends in the
        // disposal below, since the record's blocks are still ours until the host accepts it.
        bool added = parameter.FillCommandParameter(record) &&
                     ACAPI_Goodies(acapi::kAddParameter, *parameters, &record) == acapi::kNoError;
        if (!added) {
            // The dispose call takes the address of a pointer, hence this local.
            API_MDCLParameter* refused = &record;
            Parameter::DisposeCommandParameter(&refused);
        }
        return added;
    };
    // Whatever ends the writing early, an exception included, frees the list.
    ScopeExit freeList([parameters] {
        // The guard is also active when create is false, so a refused record then frees the list
        // the caller passed in and nulls its slot.
        ACAPI_Goodies(acapi::kFreeParameterList, parameters);
        *parameters = nullptr;
    });
    for (const Parameter* parameter : parameters_)
        if (parameter != nullptr && !add(*parameter))
            return false;
    // The two extra parameters are temporaries, written after the list's own and not stored in it.
    // If "command_id" fails, "command_version" is not tried.
    if (commandId != 0 && !(add(LongParameter("command_id", static_cast<int32_t>(commandId))) &&
                            add(LongParameter("command_version", static_cast<int32_t>(commandVersion)))))
        return false;
    // Everything was added: disarming the guard leaves the list to the caller.
    freeList.Release();
    return true;
}

bool ParameterList::ReadFromHostHandle(GSHandle parameters)
{
    RemoveAll();
    if (parameters == nullptr)
        return true;
    // Integer division ignores trailing bytes that do not make up a whole record.
    const auto count = static_cast<size_t>(GetHandleSize(parameters)) / sizeof(API_AddParType);
    for (size_t i = 0; i < count; ++i) {
        API_AddParType record;
        // The handle is dereferenced again for each record, so no pointer into its block is held
        // across the creation of a parameter.
        CopyBytes(&record, *parameters + i * sizeof(API_AddParType), sizeof(API_AddParType));
        std::unique_ptr<Parameter> parameter = Parameter::CreateFromLibraryParameter(record);
        if (parameter == nullptr) {
            RemoveAll();
            return false;
        }
        Add(std::move(parameter));
    }
    return true;
}

bool ParameterList::WriteToHostHandle(GSHandle* parameters) const
{
    if (parameters == nullptr)
        return false;
    *parameters = nullptr;
    // Whatever ends the writing early, an exception included: the records written so far own value
    // handles of their own, which go back with the handle, and so does the record being filled.
    HostRecordHandle<API_AddParType, &FreeRecordValues> made(parameters_.size());
    for (const Parameter* parameter : parameters_) {
        HostRecord<API_AddParType, &FreeRecordValues> record;
        // A null slot is a failure here, not a skip, so a handle that is returned has exactly one
        // record per list position.
        if (parameter == nullptr || !parameter->FillLibraryParameter(record.Get()))
            return false;
        // Ownership of the record's value handle passes from the single-record guard to the
        // growing handle, so one of the two is responsible for it at a time.
        made.Append(record.Release());
    }
    *parameters = made.Release();
    return true;
}

}  // namespace morvaine
