/*
 * Presents a box as two nested points that work directly on the box's corners, so whatever is read
 * into a point lands in the box.
 */
#include "product/XMLBox.h"

#include "product/XMLPoint.h"
#include "framework/geometry/Cube.h"

#include <iterator>

namespace zexlink {

using morvaine::String;

namespace {

constexpr const char* kBoxItemNames[] = {"origin", "end"};

}  // namespace

XMLBox::XMLBox(morvaine::Cube& box, const char* tag) : box_(box), tag_(tag) {}

uint32_t XMLBox::GetItemCount() const { return static_cast<uint32_t>(std::size(kBoxItemNames)); }

std::unique_ptr<morvaine::Shipping> XMLBox::GetItem(uint32_t index, bool attributePass)
{
    if (attributePass || index >= std::size(kBoxItemNames))
        return nullptr;
    // Index 0 is "origin" and the minimum corner, index 1 "end" and the maximum; the order must
    // match kBoxItemNames.
    return std::make_unique<XMLPoint>(index == 0 ? box_.GetMin() : box_.GetMax(), kBoxItemNames[index]);
}

std::unique_ptr<morvaine::Shipping> XMLBox::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kBoxItemNames);
}

void XMLBox::SetDefault() { box_ = morvaine::Cube(); }

}  // namespace zexlink
