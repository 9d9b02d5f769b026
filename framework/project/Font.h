// A font of the project's font table: the typeface a text style names. The class reads nothing of the
// record beyond the name, flags and index of every attribute.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class Font : public AttributeKind<Font, API_FontType> {
public:
    static constexpr uint8_t kTypeCode = 10;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new font: index 0, no database, the default record.
    Font();
    // The current project's font of that name, unloaded; index 0 when the project has none of it (fonts
    // are the host's to make, not the module's).
    explicit Font(const String& name);
    // The font of the link, unloaded.
    explicit Font(const AttributeVuve& link);
    // A copy of the host record (the creator's way).
    Font(const API_Attribute& record, const AttributeVuve& link);
    Font(const Font& other) = default;
    Font& operator=(const Font& other) = default;
    ~Font() override;

    // The same index; records are not compared.
    bool operator==(const Font& other) const { return GetIndex().GetIndex() == other.GetIndex().GetIndex(); }
};

}  // namespace morvaine
