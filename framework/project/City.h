// A location of the project: a named place on the earth. The host keeps its two coordinates in whole
// minutes of arc; the class answers them in degrees, with the minutes' fraction. The project's own place
// is answered as a City (Project::GetLocation), and the attribute database finds a location by its
// coordinates (Specification::FindCity).
#pragma once

#include "framework/project/AttributeKind.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <optional>

namespace morvaine {

class City : public AttributeKind<City, API_CityType> {
public:
    static constexpr uint8_t kTypeCode = 7;

    // A new location: index 0, no database, the default record (every field 0).
    City();
    // The location of the link, unloaded. One the project does not have becomes a new location, with
    // index 0 and no database.
    explicit City(const AttributeVuve& link);
    // A copy of the host record (the creator's way).
    City(const API_Attribute& record, const AttributeVuve& link);
    City(const City& other) = default;
    City& operator=(const City& other) = default;
    ~City() override;

    // The coordinates in degrees: as last set, else as the record holds them.
    double GetFirstCoordinate();
    double GetSecondCoordinate();
    // Keeps the degrees as given and stores the whole minutes, truncated toward zero, in the record.
    void SetFirstCoordinate(double degrees);
    void SetSecondCoordinate(double degrees);
    // The record's third value.
    int16_t GetThirdValue() { return GetKindRecord().timeZone; }
    void SetThirdValue(int16_t value) { GetKindRecord().timeZone = value; }

protected:
    // Nothing set, not even the type.
    void MakeDefaultRecord(API_CityType& record) override;

private:
    // The coordinates set since the object was made; the record's minutes answer the others.
    std::optional<double> first_;
    std::optional<double> second_;
};

}  // namespace morvaine
