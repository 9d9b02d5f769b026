// The working units the user chose in the host's preferences, and numbers shown in them.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

// Inches per metre: every imperial factor below derives from it.
constexpr double kInchesPerMetre = 39.37007874015748;
constexpr double kFeetPerMetre = kInchesPerMetre / 12.0;
constexpr double kSquareFeetPerSquareMetre = kFeetPerMetre * kFeetPerMetre;
constexpr double kCubicFeetPerCubicMetre = kFeetPerMetre * kFeetPerMetre * kFeetPerMetre;

// One working unit: how many of it make a metre (square metre, cubic metre), and its kind.
// Length kinds: 0 metre, 1 centimetre, 2 millimetre, 3 foot, 4 inch.
// Area kinds: 0 square metre, 1 square centimetre, 2 square millimetre, 3 square foot, 4 square inch.
// Volume kinds: 0 cubic metre, 1 cubic centimetre, 2 cubic millimetre, 3 cubic yard, 4 cubic foot,
// 5 cubic inch, 6 US gallon.
struct UnitFactor {
    double factor = 1.0;
    int32_t kind = 0;
};

struct UnitPreferences {
    UnitFactor length;
    UnitFactor area;
    UnitFactor volume;
};

// Fills all three units from the host's working-unit preferences; a unit the host does not answer for
// stays at the default (factor 1.0, kind 0).
void ReadUnitPreferences(UnitPreferences& preferences);

// Whether the working length unit is metric (metre, centimetre or millimetre). A host that does not
// answer counts as metric.
bool UsesMetricUnits();

// The number of decimals that shows a step (in metres) in a unit of the given length kind; 0 at least.
int16_t GetDecimalsForUnit(int32_t kind, double step);

// Answers whether a project is open. The project layer installs it; with none installed there is no
// project.
using ProjectExistsHook = bool (*)();
// The installed hook, or null.
ProjectExistsHook GetProjectExistsHook();
// Installs the hook (null: none) and answers the one installed before.
ProjectExistsHook InstallProjectExistsHook(ProjectExistsHook hook);

// An area (square metres) or a volume (cubic metres) snapped to step and, when the open project does
// not use metric units, given in square or cubic feet; written in general format.
String QuantityToString(double value, bool volume, double step);

}  // namespace morvaine
