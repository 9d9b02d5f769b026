// What the tests of walls and their openings share: the drafting fixture with the model kinds' creators
// registered, storeys, and host records of walls and of openings in them.
#pragma once

#include "tests/elements/DraftingTesting.h"
#include "framework/elements/ElementClasses.h"
#include "framework/elements/Wall.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace walltest {

// The record of a straight wall (arc angle 0) from begin to end, on the home storey, with the bottom and
// the thickness given; its reference line is the middle of its body (body offset half the thickness).
inline API_Element WallRecord(API_Coord begin, API_Coord end, double thickness = 0.3, double bottom = 0.0,
                              int16_t storey = 0)
{
    API_Element record = draftingtest::RecordOfType(acapi::kWallType);
    record.header.floorInd = storey;
    API_WallType& wall = record.wall;
    wall.begC = begin;
    wall.endC = end;
    wall.thickness = thickness;
    wall.endThickness = thickness;
    wall.bodyOffset = thickness / 2.0;
    wall.height = 3.0;
    wall.bottom = bottom;
    return record;
}

// The record of a window (or a door) in the wall, at the position along it and the elevation above its
// bottom, of the width.
inline API_Element OpeningRecord(const morvaine::Guid& wall, double position, double width = 1.0,
                                 double elevation = 0.0, int32_t type = acapi::kWindowType)
{
    API_Element record = draftingtest::RecordOfType(type);
    record.window.owner = wall.GetHostGuid();
    record.window.wallPosition = position;
    record.window.wallElevation = elevation;
    record.window.opening.width = width;
    record.window.opening.height = 1.5;
    return record;
}

class WallFixture : public draftingtest::DraftingFixture {
protected:
    void SetUp() override
    {
        DraftingFixture::SetUp();
        morvaine::RegisterModelElementCreators();
    }

    // A wall of the floor plan made from the record, read back as a wall.
    std::unique_ptr<morvaine::Wall> AddWall(const API_Element& record, morvaine::Guid* guid = nullptr)
    {
        const morvaine::Guid added = AddHost(record);
        if (guid != nullptr)
            *guid = added;
        return Read<morvaine::Wall>(added);
    }
};

}  // namespace walltest
