// A line type of the project. Elements report the line types of their parts as LineStyle objects, the
// GDL writer names line types through them and line-type parameters of library parts find or create
// them. Beyond the name, flags and index of every attribute the class reads nothing of the record: its
// drawing parts are neither read nor written.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class LineStyle : public AttributeKind<LineStyle, API_LinetypeType> {
public:
    static constexpr uint8_t kTypeCode = 3;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new line type: index 0, no database, the default record.
    LineStyle();
    // The current project's line type of that index, unloaded.
    explicit LineStyle(AttributeIndex index);
    // The line type of the link, unloaded.
    explicit LineStyle(const AttributeVuve& link);
    // The current project's line type of that name. A name no line type has gives a new line type of
    // that name (cut to 255 bytes of whole characters), which storing creates; an empty name gives an
    // unloaded object of index 0.
    explicit LineStyle(const String& name);
    // A copy of the host record (the creator's way).
    LineStyle(const API_Attribute& record, const AttributeVuve& link);
    LineStyle(const LineStyle& other) = default;
    LineStyle& operator=(const LineStyle& other) = default;
    ~LineStyle() override;

    // The same index; names are not compared.
    bool operator==(const LineStyle& other) const
    {
        return GetIndex().GetIndex() == other.GetIndex().GetIndex();
    }
};

}  // namespace morvaine
