// A box as a record of the exchange's vocabulary: its two corners as the points "origin" and "end",
// under the name its owner gives.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class XMLBox : public morvaine::XMLAssembly {
public:
    // Bound to the box, which must outlive the record; the tag text must outlive the record too.
    XMLBox(morvaine::Cube& box, const char* tag);

    const char* GetTagName() const override { return tag_; }
    void SetTagName(const char* tag) override { tag_ = tag; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override;
    // The corners as points bound to the box's own.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // Both corners at the origin.
    void SetDefault() override;

private:
    morvaine::Cube& box_;
    const char* tag_;
};

}  // namespace zexlink
