// A window part of the library (library-part type 2).
#pragma once

#include "framework/library/OpeningSource.h"

namespace morvaine {

class WindowSource : public OpeningSource {
public:
    using OpeningSource::OpeningSource;
    WindowSource(const WindowSource& other) = default;
    ~WindowSource() override;

    WindowSource* Clone() const override;
};

}  // namespace morvaine
