// The module started as the host starts it, with the layers the elements stand on and the elements
// layer installed by the product's start: the framework's own registrations of element kinds are made.
#pragma once

#include "tests/project/ProjectTesting.h"
#include "tests/support/TestProductHooks.h"
#include "framework/elements/ElementsLayer.h"
#include "framework/project/ProjectLayer.h"

namespace elementstest {

class StartedElements : public projecttest::StartedProjectFixture {
protected:
    void SetUp() override
    {
        StartedProjectFixture::SetUp();
        testsupport::Hooks().onCreate = [] {
            morvaine::InstallProjectLayer();
            morvaine::InstallElementsLayer();
        };
        Start();
    }
};

}  // namespace elementstest
