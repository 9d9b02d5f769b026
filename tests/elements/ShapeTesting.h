// What the tests of the shape kinds (meshes, zones, shells, free-form elements) share: the drafting
// fixture with the model kinds registered too, a storey at a level, and a building material of the host.
#pragma once

#include "tests/elements/DraftingTesting.h"
#include "framework/elements/ElementClasses.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Material.h"
#include "framework/project/Pen.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace shapetest {

inline morvaine::Pen PenOf(int16_t index)
{
    return morvaine::Pen(morvaine::AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr));
}

// The index of an attribute, a pattern or a surface.
template <typename Indexed>
int16_t Index(const Indexed& indexed)
{
    return indexed.GetIndex().GetIndex();
}

class ShapeFixture : public draftingtest::DraftingFixture {
protected:
    void SetUp() override
    {
        DraftingFixture::SetUp();
        morvaine::RegisterModelElementCreators();
    }

    // A building material of the host with its cut fill, pens and surface.
    void PutMaterial(int16_t index, int16_t fill, int16_t fillPen, int16_t backgroundPen, int16_t surface)
    {
        API_Attribute record =
            sim::Attributes::MakeRecord(morvaine::Material::kTypeCode, "Material " + std::to_string(index));
        record.header.index = index;
        record.buildingMaterial.cutFill = fill;
        record.buildingMaterial.cutFillPen = fillPen;
        record.buildingMaterial.cutFillBackgroundPen = backgroundPen;
        record.buildingMaterial.surface = surface;
        host_.Attributes().Put(record);
    }
};

}  // namespace shapetest
