/*
 * Keeps a library part's size parameters and defaults in step with the host. LoadDefaults fetches
 * sizes and parameter handle together; the default getters use it through LoadDefaultsOnce and
 * Reload calls it directly, all sharing defaultsLoaded_. The size accessors go by name to cell
 * [0,0] of the list. ApplyParameterLinks needs a strict order at the host: open the owner, change
 * cells, get the parameters, close.
 */
#include "framework/library/ComponentParameterMemo.h"

#include "framework/library/LengthParameter.h"
#include "framework/library/Library.h"
#include "framework/library/ParameterHandle.h"
#include "framework/library/ParameterMemoStore.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/Parameter.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"

#include <algorithm>
#include <cstdint>

namespace morvaine {

ComponentParameterMemo::ComponentParameterMemo() = default;

ComponentParameterMemo::ComponentParameterMemo(const ComponentParameterMemo& other) = default;

ComponentParameterMemo::~ComponentParameterMemo() = default;

HostRead ComponentParameterMemo::LoadDefaults(MemoStore& store, bool useCache)
{
    if (defaultsLoaded_ && useCache)
        return HostRead::kRead;
    const ComponentVuve part = GetLibraryPart();
    Library* library = part.GetLibrary();
    if (library == nullptr)
        return HostRead::kNone;
    int32_t count = 0;
    double a = 0.0;
    double b = 0.0;
    ParameterHandle defaults;
    // Only kRefused ends the load here. A part without parameters answers kNone but still has its
    // sizes stored and counts as loaded.
    const HostRead read = library->ReadPartDefaults(part, &count, &a, &b, defaults);
    if (read == HostRead::kRefused)
        return read;
    defaultA_ = a;
    defaultB_ = b;
    GSHandle* field = store.GetHandleAddress(MemoPart::kParameters);
    // The field may already hold a handle, which is disposed of before it is overwritten; Release
    // then hands the new one to the store, so that it has a single owner.
    ParameterHandle::Dispose(field);
    *field = defaults.Release();
    defaultsLoaded_ = true;
    return read;
}

bool ComponentParameterMemo::LoadDefaultsOnce()
{
    if (!defaultsLoaded_) {
        // Only the two sizes are wanted, so the parameter handle goes into a local store and is
        // dropped with it.
        ParameterMemoStore store;
        LoadDefaults(store, false);
    }
    return defaultsLoaded_;
}

double ComponentParameterMemo::GetDefaultA() { return LoadDefaultsOnce() ? defaultA_ : 0.0; }

double ComponentParameterMemo::GetDefaultB() { return LoadDefaultsOnce() ? defaultB_ : 0.0; }

LengthParameter* ComponentParameterMemo::FindLength(const char* name) const
{
    // A parameter of this name but another type gives null, just as a missing one does. The
    // const_cast lets the const getters and SetLength share this lookup.
    return dynamic_cast<LengthParameter*>(const_cast<Parameter*>(Find(name)));
}

double ComponentParameterMemo::GetLength(const char* name) const
{
    LengthParameter* length = FindLength(name);
    return length != nullptr && length->IsValidCell(0, 0) ? length->GetValue(0, 0) : 0.0;
}

void ComponentParameterMemo::SetLength(const char* name, double value)
{
    if (LengthParameter* length = FindLength(name); length != nullptr && length->IsValidCell(0, 0))
        length->SetValue(value, 0, 0);
}

double ComponentParameterMemo::GetA() const { return GetLength("A"); }

double ComponentParameterMemo::GetB() const { return GetLength("B"); }

double ComponentParameterMemo::GetZzyzx() const { return GetLength("zzyzx"); }

// This does not mark the defaults as loaded: until they are, the next successful LoadDefaults
// overwrites the value set here.
void ComponentParameterMemo::SetDefaultA(double value) { defaultA_ = value; }

void ComponentParameterMemo::SetDefaultB(double value) { defaultB_ = value; }

void ComponentParameterMemo::SetA(double value) { SetLength("A", value); }

void ComponentParameterMemo::SetB(double value) { SetLength("B", value); }

void ComponentParameterMemo::SetZzyzx(double value) { SetLength("zzyzx", value); }

bool ComponentParameterMemo::ApplyParameterVuve(const ParameterVuve& link, bool isDefault, bool storeDefaults)
{
    return ApplyParameterLinks(ParameterVuveList{link}, isDefault, storeDefaults);
}

bool ComponentParameterMemo::ApplyParameterLinks(const ParameterVuveList& links, bool isDefault, bool storeDefaults)
{
    if (links.empty())
        return true;
    API_ParamOwnerType owner{};
    // FillParameterOwner may set isDefault, so the flag is copied into the record and tested for
    // storeDefaults only after this call. It is a by-value parameter, so the caller's flag does
    // not change.
    FillParameterOwner(owner, isDefault);
    owner.isDefault = isDefault;
    if (isDefault && storeDefaults)
        StoreAsDefaults();
    if (ACAPI_Goodies(acapi::kOpenParameters, &owner) != acapi::kNoError)
        return false;
    // The owner is closed on every way out; the way that reaches the end closes it itself, to hear how.
    bool open = true;
    // The lambda reads open by reference when the scope ends, so clearing the flag later is enough
    // to prevent a second close.
    ScopeExit close([&open] {
        if (open)
            ACAPI_Goodies(acapi::kCloseParameters);
    });

    bool changed = true;
    for (const ParameterVuve& link : links) {
        Parameter* parameter = GetParameters().FindParameter(link.GetName(), link.GetIndex());
        // A link whose parameter the list does not have is passed over and does not make the
        // answer false.
        if (parameter == nullptr)
            continue;
        const uint64_t rows = parameter->GetRows();
        const uint64_t columns = parameter->GetColumns();
        // A negative row or column means the whole range. With 3 rows, row -1 covers 0 to 2 and
        // row 1 covers 1 alone; row 5 gives first 5 and end 3, so the loop does not run and
        // nothing counts as failed.
        const uint64_t firstRow = link.GetRow() < 0 ? 0 : static_cast<uint64_t>(link.GetRow());
        const uint64_t endRow = link.GetRow() < 0 ? rows : std::min(rows, firstRow + 1);
        const uint64_t firstColumn = link.GetColumn() < 0 ? 0 : static_cast<uint64_t>(link.GetColumn());
        const uint64_t endColumn = link.GetColumn() < 0 ? columns : std::min(columns, firstColumn + 1);
        for (uint64_t row = firstRow; row < endRow; ++row) {
            for (uint64_t column = firstColumn; column < endColumn; ++column) {
                API_ChangeParamType change{};
                // When the record cannot be filled the host is not called; either failure is
                // remembered and the loop goes on to the next cell.
                if (!parameter->FillChangeRecord(change, row, column) ||
                    ACAPI_Goodies(acapi::kChangeParameter, &change) != acapi::kNoError)
                    changed = false;
            }
        }
    }

    // The values are fetched while the owner is still open, and even after a refused cell, so the
    // memo takes over what the host did accept.
    API_GetParamsType current{};
    const GSErrCode got = ACAPI_Goodies(acapi::kGetParameters, &current);
    ParameterHandle values(current.params);
    if (got != acapi::kNoError)
        return false;
    // The base's name is the memo's private base here: the list meant is the runtime's class.
    morvaine::ParameterList answered;
    answered.ReadFromHostHandle(values.Get());
    // The qualified call goes straight to the base with sizes included, so this class's override
    // and its size setters are not involved.
    ParameterMemo::CopyValuesFrom(answered, false, true, true);
    values.Reset();
    // Cleared before the close is tried, so a failing close is reported once and not repeated by
    // the scope exit.
    open = false;
    if (ACAPI_Goodies(acapi::kCloseParameters) != acapi::kNoError)
        return false;
    return changed;
}

bool ComponentParameterMemo::Reload(bool resetDefaults, bool reloadParameters, bool fromDefaults)
{
    if (!resetDefaults && !reloadParameters)
        return true;
    // Clearing the flag first means that a failed read leaves the defaults not loaded, and the
    // next default getter asks the part again.
    if (resetDefaults)
        defaultsLoaded_ = false;
    // The defaults' handle is needed here even when they were read before, so the cache is not asked.
    ParameterMemoStore defaults;
    // After a reset, kNone can mean no library or a part without parameters; defaultsLoaded_ tells
    // them apart, and only the latter goes on.
    if (LoadDefaults(defaults, false) == HostRead::kRefused || !defaultsLoaded_)
        return false;
    if (!reloadParameters)
        return true;
    // The part's list is read into a list of its own first: the memo's list changes only once the
    // part's parameters are known whole, and only when the memo's own values are known.
    morvaine::ParameterList read;
    if (!read.ReadFromHostHandle(defaults.GetHandle(MemoPart::kParameters)) || !Load(GetMemoMask()))
        return false;
    // Without resetDefaults the sizes are left out of either copy below: with fromDefaults the
    // memo keeps its own, otherwise those of the part's list remain.
    const bool skipSizes = !resetDefaults;
    if (fromDefaults) {
        ParameterMemo::CopyValuesFrom(read, skipSizes, true, false);
        return true;
    }
    // SetParameters replaces the list that GetParameters returns, so the edited values must be
    // copied out first to be laid over the part's list afterwards.
    const morvaine::ParameterList saved(GetParameters());
    ParameterMemo::SetParameters(read);
    ParameterMemo::CopyValuesFrom(saved, skipSizes, true, false);
    return true;
}

void ComponentParameterMemo::CopyValuesFrom(const ParameterMemo& other, bool skipSizes, bool rowsMayDiffer,
                                            bool columnsMayDiffer)
{
    ParameterMemo::CopyValuesFrom(other, skipSizes, rowsMayDiffer, columnsMayDiffer);
    if (skipSizes)
        return;
    // A plain ParameterMemo has no size getters, so for one the base copy above is all that
    // happens.
    if (const auto* component = dynamic_cast<const ComponentParameterMemo*>(&other)) {
        SetA(component->GetA());
        SetB(component->GetB());
        SetZzyzx(component->GetZzyzx());
    }
}

}  // namespace morvaine
