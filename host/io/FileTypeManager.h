// The file-type manager: the file types the host knows, each registered by a named manager, and the
// root group through which a type is looked up whichever manager registered it. The host's graphics
// library registers its image types (PNG, BMP and JPEG, host/gx/Image.h) under the manager "GX" before
// anybody else.
#pragma once

#include "host/gs/UniString.h"

#include <cstdint>

namespace FTM {

// A registered type; kUnknownType names none.
using TypeID = int32_t;
constexpr TypeID kUnknownType = 0;

// Decides from a file's contents whether it is of a type.
class FileTypeDetector;

class FileType {
public:
    // Texts are in the system code page; a null description, extension or MIME type is empty. The
    // type and creator codes, the resource and the detector are kept and not consulted. A final type
    // is the end of its group's chain (no subtype is looked for beneath it).
    FileType(const char* description, const char* extension, uint32_t macType, uint32_t macCreator,
             int32_t resourceId, const FileTypeDetector* detector, const char* mimeType, bool final);

    const GS::UniString& GetDescription() const { return description_; }
    // Without the point: "xml".
    const GS::UniString& GetExtension() const { return extension_; }
    const GS::UniString& GetMimeType() const { return mimeType_; }
    uint32_t GetMacType() const { return macType_; }
    uint32_t GetMacCreator() const { return macCreator_; }
    bool IsFinal() const { return final_; }

private:
    GS::UniString description_;
    GS::UniString extension_;
    GS::UniString mimeType_;
    uint32_t macType_;
    uint32_t macCreator_;
    int32_t resourceId_;
    const FileTypeDetector* detector_;
    bool final_;
};

class FileTypeManager {
public:
    explicit FileTypeManager(const char* name);
    // The types it registered stay known to the host.
    ~FileTypeManager() = default;

    // Registers the type under this manager and gives its id; a type with the same extension (letter
    // case ignored) that this manager registered before keeps its id.
    TypeID AddType(const FileType& type);

    // The root group: the type registered by any manager whose extension equals the type's (letter
    // case ignored, the first registered wins); kUnknownType when the host knows none.
    static TypeID SearchForType(const FileType& type);
    // The same by MIME type.
    static TypeID SearchForMime(const char* mimeType);
    // The registered type of the id, or null; it stays valid as long as the process runs.
    static const FileType* GetType(TypeID id);

private:
    GS::UniString name_;
};

}  // namespace FTM
