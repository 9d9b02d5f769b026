// The parts placed in openings of walls and roofs: windows, doors and skylights.
#pragma once

#include "framework/library/ParametricSource.h"

namespace morvaine {

class OpeningSource : public ParametricSource {
public:
    using ParametricSource::ParametricSource;
    OpeningSource(const OpeningSource& other) = default;
    ~OpeningSource() override;

    OpeningSource* Clone() const override = 0;
};

}  // namespace morvaine
