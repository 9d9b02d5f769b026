// What the library layer's tests share: the simulated-host fixture with the library layer installed and
// the framework started, a project whose library is a real Library, and the texts of a text record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/library/Library.h"
#include "framework/library/LibraryLayer.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/PackageProject.h"
#include "framework/foundation/Directory.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ScopedInstall.h"

namespace librarytest {

class ProjectWithLibrary : public morvaine::PackageProject {
public:
    morvaine::Library* GetLibrary() override { return &library_; }
    void Reset() override { library_.ClearCache(); }

private:
    morvaine::Library library_;
};

class LibraryFixture : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        libraryBefore_ = morvaine::GetLibraryServices();
        factoryBefore_ = morvaine::GetLibraryParameterFactory();
        morvaine::InstallLibraryLayer();
        ASSERT_EQ(morvaine::InitializeFramework(), 0);
    }
    void TearDown() override
    {
        morvaine::TerminateFramework();
        morvaine::InstallLibraryServices(libraryBefore_);
        morvaine::InstallLibraryParameterFactory(factoryBefore_);
        HostFixture::TearDown();
    }

    morvaine::Library& TheLibrary() { return *morvaine::HostEnvironment::Get().GetLibrary(); }
    // Makes the folder (a Windows path) on the host's drive.
    static void MakeFolder(const char* path) { morvaine::Directory(morvaine::String(path), true); }

private:
    testsupport::ScopedInstall<&morvaine::InstallProjectFactory> project_{
        []() -> morvaine::ProjectServices* { return new ProjectWithLibrary; }};
    morvaine::LibraryServices* libraryBefore_ = nullptr;
    morvaine::LibraryParameterFactory factoryBefore_ = nullptr;
};

// The texts of a text record's fields, in order; none for a null record.
inline std::vector<std::string> FieldTexts(const morvaine::TextRecord* record)
{
    std::vector<std::string> texts;
    if (record != nullptr)
        for (const morvaine::TextField* field : *record)
            texts.emplace_back(field->GetText().GetCString());
    return texts;
}

}  // namespace librarytest
