// The import of the binary preset files of the framework's older generation into a preset database. Such
// a file holds groups of records, each group naming the record type of its records; every record is made
// as a record of the type registered for that legacy name, its old values are mapped onto the record's
// fields, and every valid record is merged into the database. Nothing is ever written in this format.
#pragma once

#include "framework/presets/FileImport.h"
#include "framework/presets/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

namespace morvaine {

// kImported when the file was read to its end; kCancelled when the user cancelled the progress window;
// kUnreadable when the file could not be read. Records merged before a failure or a cancel stay in the
// database. No alert is shown.
FileImport ImportLegacyPresetFile(PresetDatabase& database, const File& file);
// The same over a byte source that starts at the file's first byte.
FileImport ImportLegacyPresets(PresetDatabase& database, DataBufferIn& source);

// The field name that an old parameter name of the framework maps to, or the name itself.
String TranslateLegacyParameterName(const String& name);

}  // namespace morvaine
