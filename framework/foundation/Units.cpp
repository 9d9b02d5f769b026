/*
 * Translates the host's unit codes into a factor and a kind, and writes quantities in metric units
 * or feet. Preferences are requested from the host at each call and not cached here, so a later
 * call sees a changed setting. The project hook is the only state kept between calls;
 * QuantityToString consults it before asking for units.
 */
#include "framework/foundation/Units.h"

#include "framework/foundation/Numbers.h"
#include "host/acapi/Api.h"
#include "host/acapi/Requests.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace morvaine {

namespace {

ProjectExistsHook projectExistsHook = nullptr;

// Asks 'GPRF' for one kind of preference into a zero-filled record.
template <typename Record>
bool GetPreferences(Record& record, intptr_t kind)
{
    std::memset(&record, 0, sizeof(record));
    // The kind travels in the pointer argument as a plain integer, not as an address; an answer of
    // 0 means success.
    return ACAPI_Environment(acapi::kGetPreferences, &record, reinterpret_cast<void*>(kind)) == 0;
}

// Several host codes share one unit: 3, 4 and 5 all give feet. A code without a case, 0 included,
// gives factor 1.0 and kind 0.
UnitFactor LengthUnit(int32_t hostUnit)
{
    switch (hostUnit) {
    case 1: return {100.0, 1};
    case 2: return {1000.0, 2};
    case 3:
    case 4:
    case 5: return {kFeetPerMetre, 3};
    case 6:
    case 7: return {kInchesPerMetre, 4};
    default: return {};
    }
}

UnitFactor AreaUnit(int32_t hostUnit)
{
    // Area codes are numbered differently from length codes: 2 is the square centimetre here but
    // the millimetre in LengthUnit.
    switch (hostUnit) {
    case 2: return {10000.0, 1};
    case 3: return {1000000.0, 2};
    case 9: return {kSquareFeetPerSquareMetre, 3};
    case 5: return {kInchesPerMetre * kInchesPerMetre, 4};
    default: return {};
    }
}

UnitFactor VolumeUnit(int32_t hostUnit)
{
    // A yard is 36 inches, so a metre is about 1.094 yards and a cubic metre about 1.308 cubic
    // yards.
    constexpr double kYardsPerMetre = kInchesPerMetre / 36.0;
    switch (hostUnit) {
    case 1: return {1.0e6, 1};
    case 2: return {1.0e9, 2};
    case 9: return {kYardsPerMetre * kYardsPerMetre * kYardsPerMetre, 3};
    case 3:
    case 4:
    case 5: return {kCubicFeetPerCubicMetre, 4};
    case 6:
    case 7: return {kInchesPerMetre * kInchesPerMetre * kInchesPerMetre, 5};
    case 10: return {264.172051, 6};
    default: return {};
    }
}

}  // namespace

void ReadUnitPreferences(UnitPreferences& preferences)
{
    // Starting from the defaults keeps a refused request from leaving the caller's earlier unit in
    // place.
    preferences = UnitPreferences();

    acapi::LengthUnitPrefs length;
    if (GetPreferences(length, acapi::kPrefsLengthUnits)) {
        preferences.length = LengthUnit(length.lengthUnit);
    }
    acapi::AreaUnitPrefs area;
    if (GetPreferences(area, acapi::kPrefsAreaUnits)) {
        preferences.area = AreaUnit(area.areaUnit);
    }
    acapi::VolumeUnitPrefs volume;
    if (GetPreferences(volume, acapi::kPrefsVolumeUnits)) {
        preferences.volume = VolumeUnit(volume.volumeUnit);
    }
}

bool UsesMetricUnits()
{
    // A refused request leaves the zeroed record, which reads as metres.
    acapi::LengthUnitPrefs length;
    GetPreferences(length, acapi::kPrefsLengthUnits);
    return length.lengthUnit >= 0 && length.lengthUnit <= 2;
}

int16_t GetDecimalsForUnit(int32_t kind, double step)
{
    double shown = 0.0;
    if (step != 0.0) {
        // The step's power of ten, counted from 0.0001 and rounded to the nearest whole. A step of
        // 0.001 gives 1, so metres show 4 - 1 = 3 decimals, centimetres 2 - 1 = 1 and millimetres
        // none. A step of 0 skips this and shows the full base count.
        shown = std::floor(std::log10(std::fabs(step) * 10000.0) + 0.5);
    }
    double base = 4.0;
    switch (kind) {
    case 1: base = 2.0; break;
    case 2: base = 1.0; break;
    case 3: base = 3.0; break;
    case 4: base = 2.0; break;
    default: break;
    }
    double decimals = base - shown;
    // Written so that a step that is no finite number gives 0 rather than an undefined conversion.
    if (!(decimals > 0.0)) {
        return 0;
    }
    if (decimals > 32767.0) {
        return 32767;
    }
    return static_cast<int16_t>(decimals);
}

ProjectExistsHook GetProjectExistsHook() { return projectExistsHook; }

ProjectExistsHook InstallProjectExistsHook(ProjectExistsHook hook) { return std::exchange(projectExistsHook, hook); }

String QuantityToString(double value, bool volume, double step)
{
    // Snapping comes first, while the value is still metric; after the conversion the same step
    // would be applied to feet.
    value = SnapToStep(value, step);
    // The working length unit decides for areas and volumes too. With imperial lengths in an open
    // project, 10 square metres become about 107.64 square feet.
    if (projectExistsHook != nullptr && projectExistsHook() && !UsesMetricUnits()) {
        value *= volume ? kCubicFeetPerCubicMetre : kSquareFeetPerSquareMetre;
    }
    return NumberToString(value);
}

}  // namespace morvaine
