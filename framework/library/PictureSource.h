// A picture part of the library (library-part type 11).
#pragma once

#include "framework/library/ComponentSource.h"

namespace morvaine {

class PictureSource : public ComponentSource {
public:
    using ComponentSource::ComponentSource;
    PictureSource(const PictureSource& other) = default;
    ~PictureSource() override;

    PictureSource* Clone() const override;
};

}  // namespace morvaine
