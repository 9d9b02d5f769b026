// The host's working-unit preferences, kept in the host libraries because both the simulated host
// (which answers the preference requests) and DG's number formatting read them.
#pragma once

#include "host/acapi/Requests.h"

namespace standin {

struct WorkingUnits {
    acapi::LengthUnitPrefs length{};
    acapi::AreaUnitPrefs area{};
    acapi::VolumeUnitPrefs volume{};
};

// The host's current preferences; a new host starts with metres, square metres and cubic metres.
WorkingUnits& GetWorkingUnits();

// Metres to the working length unit, and the decimals DG shows for that unit.
double LengthUnitFactor();
int LengthUnitDecimals();

}  // namespace standin
