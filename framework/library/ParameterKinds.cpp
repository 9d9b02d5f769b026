/*
 * Turns a host parameter record into the parameter object of its kind. The record's type code
 * picks the class, and the whole record goes to that class's constructor, which takes its values
 * from it.
 */
#include "framework/library/ParameterKinds.h"

#include "framework/library/AngleParameter.h"
#include "framework/library/BooleanParameter.h"
#include "framework/library/ColourParameter.h"
#include "framework/library/FillParameter.h"
#include "framework/library/IntegerParameter.h"
#include "framework/library/IntensityParameter.h"
#include "framework/library/LengthParameter.h"
#include "framework/library/LineStyleParameter.h"
#include "framework/library/MaterialParameter.h"
#include "framework/library/PenParameter.h"
#include "framework/library/SeparatorParameter.h"
#include "framework/library/SwitchParameter.h"
#include "framework/library/TitleParameter.h"
#include "framework/runtime/RealParameter.h"
#include "framework/runtime/StringParameter.h"
#include "host/acapi/Parameters.h"

namespace morvaine {

// The caller owns the result. InstallLibraryLayer passes this function by address as the library
// parameter factory, so its signature must keep fitting that hook.
std::unique_ptr<Parameter> CreateParameterOfType(const API_AddParType& record)
{
    switch (record.typeID) {
    case 1:
        return std::make_unique<IntegerParameter>(record);
    case 2:
        return std::make_unique<LengthParameter>(record);
    case 3:
        return std::make_unique<AngleParameter>(record);
    case 4:
        return std::make_unique<RealParameter>(record);
    case 5:
        return std::make_unique<SwitchParameter>(record);
    case 6:
        return std::make_unique<ColourParameter>(record);
    case 7:
        return std::make_unique<IntensityParameter>(record);
    // The code chosen here has to agree with the class's own GetType: a record with typeID 8
    // becomes a LineStyleParameter, which answers 8, and 9 gives a MaterialParameter, which
    // answers 9.
    case 8:
        return std::make_unique<LineStyleParameter>(record);
    case 9:
        return std::make_unique<MaterialParameter>(record);
    case 10:
        return std::make_unique<FillParameter>(record);
    case 11:
        return std::make_unique<PenParameter>(record);
    case 12:
        return std::make_unique<StringParameter>(record);
    case 13:
        return std::make_unique<BooleanParameter>(record);
    case 14:
        return std::make_unique<SeparatorParameter>(record);
    case 15:
        return std::make_unique<TitleParameter>(record);
    // A code outside 1 to 15, such as 0 or 16, makes no parameter, so callers must test for null.
    // A new kind needs its own case above, or its records end here.
    default:
        return nullptr;
    }
}

}  // namespace morvaine
