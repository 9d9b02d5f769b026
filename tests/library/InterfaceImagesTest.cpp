// The add-on's interface images: four files in the embedded library, registered with the host's
// library whenever a project is new, opened or changed from outside.
#include "tests/library/LibraryTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "standin/sim/Library.h"
#include "host/acapi/Library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using morvaine::ProjectEvent;
using morvaine::String;
using sim::Family;

// Sends project events to the add-on and reads from the host's call log what it registered.
// Registrations keeps the register calls in the order they were made, so the comparison covers
// order as well as content. The log grows from call to call, so it is cleared before an event
// whose effect is checked. A folder added with true as the second argument is the embedded
// library, where the images go; without one there must be neither a registration nor a new
// directory.
class InterfaceImages : public librarytest::LibraryFixture {
protected:
    std::vector<std::string> Registrations() const
    {
        std::vector<std::string> registered;
        for (const sim::Call& call : host_.GetLog())
            if (call.family == Family::LibPart && call.selector == acapi::kRegisterLibPart)
                registered.push_back(call.detail);
        return registered;
    }
};

TEST_F(InterfaceImages, AreMadeAndRegisteredInTheEmbeddedLibrary)
{
    MakeFolder("C:\\Project\\Library\\");
    host_.Library().AddFolder("C:\\Project\\Library", true);
    testsupport::TestAddon addon;
    for (uint32_t code : {ProjectEvent::kNewProject, ProjectEvent::kProjectOpened, ProjectEvent::kChangesReceived}) {
        SCOPED_TRACE(code);
        // Without this the second event would be compared with eight registrations.
        host_.ClearLog();
        ProjectEvent event(code);
        addon.PostEvent(event, false);
        const std::string folder = "C:\\Project\\Library\\Morvaine\\Interface Images\\";
        // All four are registered again at each event, though the files are there from the first
        // one.
        EXPECT_EQ(Registrations(), (std::vector<std::string>{
                                       folder + "Zoom_Window_0_nocache.bmp type 11 creator 'GSAC'",
                                       folder + "Zoom_Window_1_nocache.bmp type 11 creator 'GSAC'",
                                       folder + "Preset_Refresh_0_nocache.gdl type 10 creator 'GSAC'",
                                       folder + "Preset_Refresh_1_nocache.gdl type 10 creator 'GSAC'",
                                   }));
    }
    morvaine::DataFile image(String("C:\\Project\\Library\\Morvaine\\Interface Images\\Zoom_Window_0_nocache.bmp"),
                             0, false);
    EXPECT_TRUE(image.Exists());
    EXPECT_EQ(image.GetSize(), 0u);

    // Other project events leave the images alone.
    host_.ClearLog();
    ProjectEvent saved(ProjectEvent::kBeforeSave);
    addon.PostEvent(saved, false);
    EXPECT_TRUE(Registrations().empty());
}

TEST_F(InterfaceImages, WithoutAnEmbeddedLibraryNothingIsMade)
{
    MakeFolder("C:\\Shared\\");
    host_.Library().AddFolder("C:\\Shared");
    testsupport::TestAddon addon;
    // Called directly, so the empty list cannot be put down to an event that was ignored.
    addon.RegisterInterfaceImages();
    EXPECT_TRUE(Registrations().empty());
    EXPECT_FALSE(morvaine::Directory(String("C:\\Shared\\Morvaine\\"), false).Exists());
}

}  // namespace
