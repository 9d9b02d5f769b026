// A link to one library part of a Library: its library-part type and its index in the loaded library
// (from 1; 0 for none). Copied by value. A link stays meaningful only while the library it names is
// loaded: the host renumbers parts when the libraries change.
#pragma once

#include "framework/library/Forward.h"
#include "framework/foundation/FamilyGuid.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

#include <cstdint>

struct API_LibPart;

namespace morvaine {

class ComponentVuve {
public:
    // Type 0, index 0, no library.
    ComponentVuve();
    // Type and index of the host's record. With a null library and an index other than 0 the link
    // names the project's library.
    ComponentVuve(const API_LibPart& record, Library* library);
    ComponentVuve(int32_t index, int32_t type, Library* library);
    // The part of that name in the library (the project's when null): found by its name, or by the name
    // with ".gsm" as its file's name. The type is the part's, or the given one when the lookup gives
    // none; the index 0 when there is no such part.
    ComponentVuve(const String& name, int32_t type, Library* library);
    // The same lookup with the host's own UTF-16 text of the name, for a name read from a host field:
    // the library's search gets it unconverted.
    ComponentVuve(const GS::UniString& name, int32_t type, Library* library);
    // A name in the system code page, as a String.
    ComponentVuve(const char* name, int32_t type, Library* library);
    // The part with that identifier in the library (the project's when null), as the name constructor
    // finds one by its name.
    ComponentVuve(const FamilyGuid& uniqueId, int32_t type, Library* library);
    ComponentVuve(const ComponentVuve& other) = default;
    ComponentVuve& operator=(const ComponentVuve& other) = default;
    // Type and index of the record; no library.
    ComponentVuve& operator=(const API_LibPart& record);
    virtual ~ComponentVuve();

    virtual ComponentVuve* Clone() const;

    int32_t GetType() const { return type_; }
    void SetType(int32_t type) { type_ = type; }
    int32_t GetIndex() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }
    Library* GetLibrary() const { return library_; }
    void SetLibrary(Library* library) { library_ = library; }

    // The index is not 0.
    bool IsValid() const { return index_ != 0; }
    // The same index, type and library.
    bool operator==(const ComponentVuve& other) const;

private:
    int32_t type_ = 0;
    int32_t index_ = 0;
    Library* library_ = nullptr;
};

}  // namespace morvaine
