/*
 * Holds the one mutable record of working units and derives from its length unit the factor and
 * decimals for showing metres. Both are worked out at each call, so a changed unit takes effect at
 * once.
 */
#include "standin/libs/Preferences.h"

namespace standin {

WorkingUnits& GetWorkingUnits()
{
    static WorkingUnits units;
    return units;
}

double LengthUnitFactor()
{
    constexpr double kInchesPerMetre = 39.37007874015748;
    switch (GetWorkingUnits().length.lengthUnit) {
    case 1:
        return 100.0;
    case 2:
        return 1000.0;
    case 3:
    case 4:
    case 5:
        // Twelve inches to the foot, so 1 metre gives about 3.28.
        return kInchesPerMetre / 12.0;
    case 6:
    case 7:
        return kInchesPerMetre;
    default:
        return 1.0;
    }
}

int LengthUnitDecimals()
{
    // The decimals that show a 0.1 mm step in the unit.
    switch (GetWorkingUnits().length.lengthUnit) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
    case 4:
    case 5:
        return 3;
    case 6:
    case 7:
        return 2;
    default:
        return 4;
    }
}

}  // namespace standin
