// Locations: their coordinates in degrees from the host's whole minutes, the location found by its
// coordinates, and the project's own location.
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/City.h"
#include "framework/project/Project.h"
#include "framework/project/Specification.h"
#include "framework/foundation/String.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/ProjectDetails.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::AttributeVuve;
using morvaine::City;
using morvaine::String;

class Cities : public projecttest::AttributeFixture {
protected:
    // Writes the host's record directly, with both coordinates in whole minutes: 3000 stands for
    // 50 degrees. The third value goes into timeZone.
    void PutCity(int16_t index, const std::string& name, int16_t latitude, int16_t longitude, int16_t third = 0)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrLocation, name);
        record.header.index = index;
        record.city.latitude = latitude;
        record.city.longitude = longitude;
        record.city.timeZone = third;
        host_.Attributes().Put(record);
    }
    // The City is made from the link alone, so it shows what the host holds at that index and
    // turns into a new location if there is nothing.
    City Stored(int16_t index) { return City(AttributeVuve(index, City::kTypeCode, &TheSpecification())); }
};

TEST_F(Cities, CoordinatesAreTheMinutesInDegrees)
{
    PutCity(1, "Hamburg", 3059, -90);
    City city = Stored(1);
    EXPECT_DOUBLE_EQ(city.GetFirstCoordinate(), 3059 / 60.0) << "50 degrees 59 minutes, not 50";
    EXPECT_NEAR(city.GetFirstCoordinate(), 50.983333, 1e-6);
    EXPECT_DOUBLE_EQ(city.GetSecondCoordinate(), -1.5);

    // 51.5 * 60 = 3090, a whole number of minutes, so record and answer agree exactly.
    city.SetFirstCoordinate(51.5);
    EXPECT_EQ(city.GetKindRecord().latitude, 3090);
    EXPECT_DOUBLE_EQ(city.GetFirstCoordinate(), 51.5);
    // -0.51 * 60 = -30.6, which is cut to -30 in the record. The getter still answers -0.51 and
    // not -0.5, so the degrees set are kept apart from the minutes.
    city.SetSecondCoordinate(-0.51);
    EXPECT_EQ(city.GetKindRecord().longitude, -30) << "whole minutes, toward zero";
    EXPECT_DOUBLE_EQ(city.GetSecondCoordinate(), -0.51) << "as set";

    // Read, changed elsewhere and stored, a location keeps its minutes; so do coordinates read and set
    // again.
    City again = Stored(1);
    again.SetThirdValue(2);
    ASSERT_TRUE(TheSpecification().StoreAttribute(again));
    EXPECT_EQ(HostAttribute(acapi::kAttrLocation, 1)->city.latitude, 3059);
    // Minutes divided by 60 are often not exact as a double, and multiplying back can land just
    // below the whole number, where cutting toward zero would lose a minute. Both signs are tried.
    for (int16_t minutes : {int16_t{3059}, int16_t{8189}, int16_t{-8189}, int16_t{10799}, int16_t{-5400}}) {
        City each;
        each.GetKindRecord().latitude = minutes;
        each.SetFirstCoordinate(each.GetFirstCoordinate());
        EXPECT_EQ(each.GetKindRecord().latitude, minutes);
    }
    // Degrees beyond what the record holds are held at its bounds.
    City far;
    // 1000 * 60 = 60000 is more than a signed 16-bit field can hold, so the record stops at 32767.
    far.SetSecondCoordinate(1000.0);
    EXPECT_EQ(far.GetKindRecord().longitude, 32767);
}

TEST_F(Cities, ALocationTheProjectDoesNotHaveIsANewOne)
{
    // The location made from a missing index has index 0, so storing it creates one, and in the
    // empty table it gets index 1.
    City unknown = Stored(4);
    EXPECT_DOUBLE_EQ(unknown.GetFirstCoordinate(), 0.0);
    EXPECT_EQ(unknown.GetIndex().GetIndex(), 0);
    EXPECT_EQ(unknown.GetVuve().GetDatabase(), nullptr);
    unknown.SetName("Lisbon");
    ASSERT_TRUE(TheSpecification().StoreAttribute(unknown));
    EXPECT_EQ(unknown.GetIndex().GetIndex(), 1);
}

TEST_F(Cities, ALocationIsFoundWithinADegreeOfBothCoordinates)
{
    EXPECT_EQ(TheSpecification().FindCity(10.0, 50.0).GetIndex(), 0) << "none";
    PutCity(1, "North", 4800, 600);  // 80.0, 10.0
    PutCity(3, "Exact", 3000, 600);  // 50.0, 10.0
    PutCity(5, "Later", 3030, 630);  // 50.5, 10.5
    struct Case {
        const char* name;
        // The second coordinate comes before the first, in the order of FindCity's arguments.
        double second;
        double first;
        int16_t expected;
    };
    // For 10.5, 50.5 "Later" matches exactly, yet index 3 wins because it is within reach and
    // comes earlier. For 11.55, 50.5 the nearest second coordinate is 10.5, which is 1.05 away.
    // For 11.4, 51.4 "Exact" is 1.4 off, "Later" 0.9 in both.
    const std::vector<Case> cases = {
        {"the first in the table that fits", 10.5, 50.5, 3},
        {"a difference of exactly 1.0 in both", 11.0, 51.0, 3},
        {"the arguments in the other order", 50.0, 10.0, 0},
        {"just over a degree", 11.55, 50.5, 0},
        {"only the later within reach", 11.4, 51.4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TheSpecification().FindCity(c.second, c.first).GetIndex(), c.expected);
    }
}

TEST_F(Cities, TheProjectsLocationIsTheStoredOneAtItsPlaceOrANewOne)
{
    EXPECT_EQ(TheProject().GetLocation(), nullptr) << "no place information";

    // The second number comes back as the first coordinate and the first as the second.
    host_.ProjectDetails().GetPlace() = sim::ProjectPlace{-0.25, 51.75, 1.0, 3};
    host_.ProjectDetails().GetNotes()[acapi::kProjectNoteCity] = "Oxford";
    std::unique_ptr<City> made = TheProject().GetLocation();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetIndex().GetIndex(), 0);
    EXPECT_EQ(made->GetName(), String("Oxford"));
    EXPECT_DOUBLE_EQ(made->GetFirstCoordinate(), 51.75);
    EXPECT_DOUBLE_EQ(made->GetSecondCoordinate(), -0.25);
    EXPECT_EQ(made->GetThirdValue(), 3);

    // 3080 / 60 is 51.333, 0.417 from the place's 51.75, and 0.0 is 0.25 from -0.25. Both are
    // within a degree, so the stored location is used instead of a new one.
    PutCity(2, "Oxfordshire", 3080, 0, 9);  // 51.333..., 0.0
    std::unique_ptr<City> stored = TheProject().GetLocation();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetIndex().GetIndex(), 2);
    EXPECT_EQ(stored->GetName(), String("Oxfordshire")) << "the stored name";
    EXPECT_DOUBLE_EQ(stored->GetSecondCoordinate(), 0.0) << "the stored second coordinate";
    EXPECT_DOUBLE_EQ(stored->GetFirstCoordinate(), 51.75) << "the place's";
    EXPECT_EQ(stored->GetThirdValue(), 3) << "the place's";
}

}  // namespace
