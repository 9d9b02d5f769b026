// What the project layer's tests share: the simulated-host fixture with the project layer installed (so
// that the host environment's project is a Project), short ways to make the host's views, elements and
// attributes and to name them, and a module started through its entry functions with the project
// layer.
#pragma once

#include "tests/support/HostFixture.h"
#include "tests/support/StartedAddonTesting.h"
#include "tests/support/TestProductHooks.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/project/Specification.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/geometry/ModelBounds.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Units.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace projecttest {

// The n-th Guid the host gives what it makes: 00000000-0000-4000-8000-00000000000n.
inline morvaine::Guid Nth(uint64_t n) { return morvaine::Guid(sim::Guids::Nth(n)); }

class ProjectFixture : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        projectBefore_ = morvaine::GetProjectFactory();
        projectExistsBefore_ = morvaine::GetProjectExistsHook();
        parentElementBefore_ = morvaine::GetParentElementCreator();
        modelBoundsBefore_ = morvaine::GetModelBoundsHook();
        morvaine::InstallProjectLayer();
    }
    void TearDown() override
    {
        morvaine::HostEnvironment::Get().Release();
        morvaine::InstallModelBoundsHook(modelBoundsBefore_);
        morvaine::InstallParentElementCreator(parentElementBefore_);
        morvaine::InstallProjectExistsHook(projectExistsBefore_);
        morvaine::InstallProjectFactory(projectBefore_);
        HostFixture::TearDown();
    }

    // The host environment's project.
    morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    // A view of the host's of that type and name, with that Guid (a new one when null).
    morvaine::Guid MakeView(int32_t type, const std::string& name, const morvaine::Guid& guid = morvaine::Guid())
    {
        sim::Database* made = host_.Databases().Make(type, name, guid.GetHostGuid());
        EXPECT_NE(made, nullptr) << name;
        return made != nullptr ? morvaine::Guid(made->guid) : morvaine::Guid();
    }
    sim::Database& HostView(const morvaine::Guid& guid) { return *host_.Databases().FindByGuid(guid.GetHostGuid()); }
    // An element of the type the host places in the database (the floor plan for the null Guid).
    morvaine::Guid AddElement(int32_t type, const morvaine::Guid& database = morvaine::Guid())
    {
        sim::Element element;
        element.type = type;
        element.database = database.GetHostGuid();
        sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return added != nullptr ? morvaine::Guid(morvaine::String(added->guid.c_str())) : morvaine::Guid();
    }
    sim::Element& HostElement(const morvaine::Guid& guid) { return *host_.Elements().Find(guid.GetHostGuid()); }

private:
    morvaine::ProjectFactory projectBefore_ = nullptr;
    morvaine::ProjectExistsHook projectExistsBefore_ = nullptr;
    morvaine::ParentElementCreator parentElementBefore_ = nullptr;
    morvaine::ModelBoundsHook modelBoundsBefore_ = nullptr;
};

// With the built-in attribute creators registered, as the framework's start registers them; the test's
// own creators are dropped with them when it ends. The host's tables hold layer 1 alone, so that a test
// sees only the attributes it puts there.
class AttributeFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        host_.Attributes().ClearToFirstLayer();
        morvaine::RegisterBuiltInAttributeCreators();
    }
    void TearDown() override
    {
        morvaine::ReleaseAttributeCreators();
        ProjectFixture::TearDown();
    }

    morvaine::Specification& TheSpecification() { return *TheProject().GetSpecification(); }
    // Puts an attribute of the type into the host's table at the index (replacing one there).
    void PutAttribute(int32_t type, int16_t index, const std::string& name, uint16_t flags = 0)
    {
        API_Attribute record = sim::Attributes::MakeRecord(type, name, flags);
        record.header.index = index;
        host_.Attributes().Put(record);
    }
    const API_Attribute* HostAttribute(int32_t type, int16_t index) { return host_.Attributes().Find(type, index); }
};

// The module started through its entry functions as the host starts it, with the project layer
// installed by the product's hooks.
class StartedProjectFixture : public testsupport::StartedAddon {
protected:
    void SetUp() override
    {
        StartedAddon::SetUp();
        projectBefore_ = morvaine::GetProjectFactory();
        projectExistsBefore_ = morvaine::GetProjectExistsHook();
        testsupport::Hooks().onCreate = [] { morvaine::InstallProjectLayer(); };
    }
    void TearDown() override
    {
        StartedAddon::TearDown();
        morvaine::InstallProjectExistsHook(projectExistsBefore_);
        morvaine::InstallProjectFactory(projectBefore_);
    }

private:
    morvaine::ProjectFactory projectBefore_ = nullptr;
    morvaine::ProjectExistsHook projectExistsBefore_ = nullptr;
};

}  // namespace projecttest
