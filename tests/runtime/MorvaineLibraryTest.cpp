// The library configuration record: its exact text both ways, and its defaults.
#include "framework/runtime/MorvaineLibrary.h"

#include "tests/support/HostFixture.h"
#include "tests/support/XMLRoundTrip.h"
#include "framework/foundation/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvaine::DateTime;
using morvaine::MorvaineLibrary;

// Adds nothing to the host fixture; it only gives these tests a suite of their own.
class LibraryConfiguration : public testsupport::HostFixture {};

TEST_F(LibraryConfiguration, WritesItsExactTextAndReadsBack)
{
    // The first lambda makes the record to write, the second one to read into. The second sets no
    // version, so a 3 found there has to come from the text.
    xmltest::ExpectRoundTrip({"library configuration",
                              [] {
                                  auto library = std::make_unique<MorvaineLibrary>();
                                  library->SetVersion(3);
                                  return library;
                              },
                              [] { return std::make_unique<MorvaineLibrary>(); },
                              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                              "<morvaineLibrary version=\"3\">\n"
                              "\t<presetList/>\n"
                              "</morvaineLibrary>\n"});
}

TEST_F(LibraryConfiguration, DefaultsKeepThePresetList)
{
    MorvaineLibrary library;
    // Version and file time are moved off their defaults first; otherwise the checks below would
    // hold even if SetDefault did nothing.
    library.SetVersion(4);
    library.SetFileTime(DateTime(true));
    library.SetDefault();
    EXPECT_EQ(library.GetVersion(), 0u);
    EXPECT_EQ(library.GetFileTime(), DateTime());
    // The two items are the record's own, not presets: the preset list is one of them and is
    // empty. Items count from 0, so index 2 is the first past the end and gives null.
    EXPECT_EQ(library.GetItemCount(), 2u);
    EXPECT_EQ(library.GetItem(2, false), nullptr);
    EXPECT_STREQ(library.GetPresetList().GetTagName(), "presetList");
    EXPECT_EQ(library.GetPresetList().GetItemCount(), 0u);
    library.SetVersion(12);
    EXPECT_EQ(library.GetVersionText(), "12");
}

}  // namespace
