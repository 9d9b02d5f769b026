// What the library layer's tests share: the simulated-host fixture with the project and library layers
// installed and the framework started, so that the project's library is a real Library, and the texts of a
// text record.
#pragma once

#include "tests/support/HostFixture.h"
#include "framework/library/Library.h"
#include "framework/library/LibraryLayer.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/Units.h"
#include "standin/sim/Library.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace librarytest {

class LibraryFixture : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        libraryBefore_ = morvaine::GetLibraryServices();
        projectBefore_ = morvaine::GetProjectFactory();
        projectExistsBefore_ = morvaine::GetProjectExistsHook();
        libraryFactoryBefore_ = morvaine::GetLibraryFactory();
        morvaine::InstallProjectLayer();
        factoryBefore_ = morvaine::GetLibraryParameterFactory();
        morvaine::InstallLibraryLayer();
        ASSERT_EQ(morvaine::InitializeFramework(), 0);
    }
    void TearDown() override
    {
        morvaine::TerminateFramework();
        morvaine::InstallLibraryServices(libraryBefore_);
        morvaine::InstallLibraryParameterFactory(factoryBefore_);
        morvaine::InstallLibraryFactory(libraryFactoryBefore_);
        morvaine::InstallProjectExistsHook(projectExistsBefore_);
        morvaine::InstallProjectFactory(projectBefore_);
        HostFixture::TearDown();
    }

    morvaine::Library& TheLibrary() { return *morvaine::HostEnvironment::Get().GetLibrary(); }
    // Makes the folder (a Windows path) on the host's drive.
    static void MakeFolder(const char* path) { morvaine::Directory(morvaine::String(path), true); }
    // A file on the host's drive.
    static morvaine::DataFile MakeFile(const char* path)
    {
        morvaine::DataFile file{morvaine::String(path), morvaine::DataFile::kDefaultMode, true};
        file.Close();
        return file;
    }

private:
    morvaine::LibraryServices* libraryBefore_ = nullptr;
    morvaine::ProjectFactory projectBefore_ = nullptr;
    morvaine::ProjectExistsHook projectExistsBefore_ = nullptr;
    morvaine::LibraryFactory libraryFactoryBefore_ = nullptr;
    morvaine::LibraryParameterFactory factoryBefore_ = nullptr;
};

// A part of the type, named `name`, whose file is "<name>.gsm" in a shared library folder.
inline sim::LibraryPart MakePart(int32_t type, const std::string& name)
{
    sim::LibraryPart part;
    part.type = type;
    part.name = name;
    part.fileName = name + ".gsm";
    part.path = "C:\\Shared Library\\" + part.fileName;
    return part;
}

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
