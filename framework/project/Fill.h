// A fill of the project's fill table: the pattern that cut parts, hatches and zones are filled with.
// The class reads nothing of the record beyond the name, flags and index of every attribute, and writes
// no drawing parts of a fill.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/project/Pattern.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class Fill : public AttributeKind<Fill, API_FilltypeType>, public Pattern {
public:
    static constexpr uint8_t kTypeCode = 4;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new fill: index 0, no database, the default record.
    Fill();
    // The fill of the link, unloaded.
    explicit Fill(const AttributeVuve& link);
    // The current project's fill of that name. A name no fill has gives a new fill of that name (cut to
    // 255 bytes of whole characters), which storing creates; an empty name gives an unloaded object of
    // index 0.
    explicit Fill(const String& name);
    // A copy of the host record (the creator's way).
    Fill(const API_Attribute& record, const AttributeVuve& link);
    Fill(const Fill& other) = default;
    Fill& operator=(const Fill& other) = default;
    ~Fill() override;

    // The attribute's answers serve the pattern's questions.
    bool IsValid() override { return Attribute::IsValid(); }
    AttributeIndex GetIndex() const override { return Attribute::GetIndex(); }
    const AttributeVuve& GetVuve() const override { return Attribute::GetVuve(); }
    using Attribute::GetName;
    void GetName(String& name) override { name = Attribute::GetName(); }
};

}  // namespace morvaine
