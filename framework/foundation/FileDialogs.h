// The host's file dialogs, through which the user picks a file to open or to save, and the host's own
// file request. File types are registered with the host under the file-type manager
// "morvaineManager". Every dialog gives a new heap DataFile (owned by the caller) or null when the
// user cancels.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/io/Location.h"

#include <cstdint>
#include <vector>

namespace morvaine {

// One filter per label and extension ("XML file (*.xml)"), as many as both lists hold; the filter
// of selectedIndex shows first, and on OK selectedIndex becomes the filter the user left selected
// (it stays as it was on cancel). The dialog starts in startFolder when given. The codes travel with
// the types and are not consulted.
DataFile* ShowSaveFileDialog(const String& title, const std::vector<String>& labels, uint32_t& selectedIndex,
                             const Directory* startFolder, const std::vector<String>& extensions,
                             const std::vector<uint32_t>& codes, int32_t mode);
DataFile* ShowOpenFileDialog(const String& title, const std::vector<String>& labels, uint32_t& selectedIndex,
                             const Directory* startFolder, const std::vector<String>& extensions,
                             const std::vector<uint32_t>& codes, int32_t mode);

// The forms with one type.
DataFile* ShowSaveFileDialog(const String& title, const String& label, const Directory* startFolder,
                             const String& extension, uint32_t code, int32_t mode);
DataFile* ShowOpenFileDialog(const String& title, const String& label, const Directory* startFolder,
                             const String& extension, uint32_t code, int32_t mode);

// The host's own file dialog ('SLPD'), starting at the location when given (which then receives the
// file picked); forSaving asks for a file to save, otherwise for an existing file to open.
DataFile* RequestFileFromHost(IO::Location* location, bool forSaving, int32_t mode);

}  // namespace morvaine
