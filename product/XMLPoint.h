// A point as a record of the exchange's vocabulary: its coordinates as the child elements "x", "y" and
// "z", and a sweep angle as "sweep", under the name its owner gives. "z" and "sweep" are written only
// when they are not zero within the geometry tolerance, so a plan point without an arc is just x and y.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class XMLPoint : public morvaine::XMLAssembly {
public:
    // Bound to the point, which must outlive the record, and to a sweep of its own; the tag text must
    // outlive the record too.
    XMLPoint(morvaine::MorPoint& point, const char* tag, double sweep = 0.0);

    const char* GetTagName() const override { return tag_; }
    void SetTagName(const char* tag) override { tag_ = tag; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override;
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // The origin and no sweep.
    void SetDefault() override;

    morvaine::MorPoint& GetPoint() const { return point_; }
    double GetSweep() const { return sweep_; }

private:
    morvaine::MorPoint& point_;
    const char* tag_;
    double sweep_;
};

}  // namespace zexlink
