// The product's preferences as the project keeps them: registered with their defaults at the start,
// stored in the project's module data (without the Annotator's path), read back when the project is
// opened, and read from their XML form.
#include "tests/product/ProductTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace productprefstest {
namespace {

using zexlink::ZEXVuvePrefs;

// Follows the ZEXVuvePrefs package between its object in memory and its XML text, in both
// directions. The ProductPrefs tests start the product and go through the host: changes made to
// the object that Find answers reach the project's record at Save and come back at Open. After the
// project changes, Find is asked again instead of keeping the old pointer. The ZEXVuvePrefsXML
// tests start no product and work on a package of their own.
constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

// Whether the preferences hold their defaults: no specification, no Annotator, every question asked.
void ExpectDefaults(const ZEXVuvePrefs& prefs)
{
    // The checks are EXPECTs, so one run reports all the members that are off and the calling test
    // carries on.
    EXPECT_FALSE(prefs.isSpecification);
    EXPECT_EQ(prefs.specificationPath, "");
    EXPECT_EQ(prefs.annotatorPath, "");
    EXPECT_FALSE(prefs.annotatorFound);
    for (bool flag : {prefs.isUpdateSelectedWarned, prefs.isUpdateAllWarned, prefs.isReplaceSelectedWarned,
                      prefs.isReplaceAllWarned, prefs.isAcceptSelectedWarned, prefs.isAcceptAllWarned})
        EXPECT_TRUE(flag);
}

using ProductPrefs = producttest::StartedProduct;

TEST_F(ProductPrefs, TheProjectKeepsThemThroughSaveAndOpen)
{
    Start();
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    ASSERT_NE(prefs, nullptr);
    ExpectDefaults(*prefs);
    // Each member is moved off its default, so the checks after Open cannot pass on defaults
    // alone. The Annotator pair is set to show that it is left out of the saved text.
    prefs->isSpecification = true;
    prefs->specificationPath = "C:\\Specs\\My Spec.spec";
    prefs->annotatorPath = "C:\\Program Files\\ZEX\\Annotator.exe";
    prefs->annotatorFound = true;
    prefs->isUpdateSelectedWarned = prefs->isUpdateAllWarned = false;
    prefs->isReplaceSelectedWarned = prefs->isReplaceAllWarned = false;
    prefs->isAcceptSelectedWarned = prefs->isAcceptAllWarned = false;

    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    const sim::ModuleDataRecord saved = host_.ModuleData().GetRecords().at("");
    // The text is compared whole: the element names, their order and the booleans written as 1 and
    // 0 are what saved projects hold, so a difference here is a change of the stored format.
    EXPECT_EQ(std::string(saved.bytes.begin(), saved.bytes.end()),
              "<zexlinkPrefs><isSpecification>1</isSpecification><specificationPath>C:\\Specs\\My Spec.spec"
              "</specificationPath><isUpdateSelectedWarned>0</isUpdateSelectedWarned><isUpdateAllWarned>0"
              "</isUpdateAllWarned><isReplaceSelectedWarned>0</isReplaceSelectedWarned><isReplaceAllWarned>0"
              "</isReplaceAllWarned><isAcceptSelectedWarned>0</isAcceptSelectedWarned><isAcceptAllWarned>0"
              "</isAcceptAllWarned></zexlinkPrefs>");

    // A new project has no module data to read them from: it does not take over the closed project's.
    host_.Project().New();
    ASSERT_NE(ZEXVuvePrefs::Find(), nullptr);
    ExpectDefaults(*ZEXVuvePrefs::Find());

    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    // Taken again after Open, as the pointer from before New may no longer be the project's
    // package.
    prefs = ZEXVuvePrefs::Find();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isSpecification);
    EXPECT_EQ(prefs->specificationPath, "C:\\Specs\\My Spec.spec");
    for (bool flag : {prefs->isUpdateSelectedWarned, prefs->isUpdateAllWarned, prefs->isReplaceSelectedWarned,
                      prefs->isReplaceAllWarned, prefs->isAcceptSelectedWarned, prefs->isAcceptAllWarned})
        EXPECT_FALSE(flag);
    // The Annotator is looked up again for every project read.
    EXPECT_EQ(prefs->annotatorPath, "");
    EXPECT_FALSE(prefs->annotatorFound);
}

// A project saved where the system page is UTF-8, with its specification in a folder that Windows-1252
// cannot show, opened and saved under Windows-1252 after another change: the path is stored again as it
// was (the page shows it with "?"), and written as the page has it only once the module changes it.
TEST_F(ProductPrefs, APathThePageCannotHoldIsStoredAgainAsItWasRead)
{
    // The code page outlasts the test, and a failed ASSERT returns at once; the guard puts the
    // western page back on either way out.
    const auto restore = morvaine::MakeScopeExit([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    // Gives the expected record for one path and one isUpdateAllWarned value, the rest staying
    // fixed. The path is inserted as it stands, so callers pass it in UTF-8 and with its XML
    // escapes.
    auto stored = [](const char* path, const char* updateAll) {
        return std::string("<zexlinkPrefs><isSpecification>1</isSpecification><specificationPath>") + path +
               "</specificationPath><isUpdateSelectedWarned>1</isUpdateSelectedWarned><isUpdateAllWarned>" +
               updateAll +
               "</isUpdateAllWarned><isReplaceSelectedWarned>1</isReplaceSelectedWarned><isReplaceAllWarned>1"
               "</isReplaceAllWarned><isAcceptSelectedWarned>1</isAcceptSelectedWarned><isAcceptAllWarned>1"
               "</isAcceptAllWarned></zexlinkPrefs>";
    };
    // Reads the record anew at each call, so it shows the latest Save.
    auto saved = [this] {
        const sim::ModuleDataRecord record = host_.ModuleData().GetRecords().at("");
        return std::string(record.bytes.begin(), record.bytes.end());
    };
    // The path as the XML holds it, with "&amp;"; the member below gets the same bytes with a
    // plain "&". A hex escape in C++ runs on over the hex digits that follow, so a letter from a
    // to f must not come right after one.
    const char* const whole = "C:\\Specs\\\xCE\xA9mega \xE6\xBC\xA2\xE5\xAD\x97 &amp; Co\\Office.spec";
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    Start();
    ASSERT_NE(ZEXVuvePrefs::Find(), nullptr);
    ZEXVuvePrefs::Find()->isSpecification = true;
    ZEXVuvePrefs::Find()->specificationPath = "C:\\Specs\\\xCE\xA9mega \xE6\xBC\xA2\xE5\xAD\x97 & Co\\Office.spec";
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    ASSERT_EQ(saved(), stored(whole, "1"));

    // The page has to change before Open, so that the stored UTF-8 is read under the page that
    // cannot hold it.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isSpecification);
    // One "?" stands for one character, not one byte: the two-byte sequence before "mega" gives
    // one, the two three-byte sequences after it give two.
    EXPECT_EQ(prefs->specificationPath, "C:\\Specs\\?mega ?? & Co\\Office.spec");
    EXPECT_TRUE(prefs->IsSpecificationPathUnshown());

    // Changes another member, so that Save has something new to write: the flag becomes 0 while
    // the path keeps the bytes first read, not the question marks.
    prefs->isUpdateAllWarned = false;
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(saved(), stored(whole, "0"));

    // These are western bytes, one for each accented letter; the record below has two for each,
    // \xFC becoming \xC3\xBC. Assigning the member is enough to give up the path as read, and the
    // flag stays 0 from the save before.
    ZEXVuvePrefs::Find()->specificationPath = "C:\\Specs\\B\xFCr\xF6\\Office.spec";
    EXPECT_FALSE(ZEXVuvePrefs::Find()->IsSpecificationPathUnshown());
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(saved(), stored("C:\\Specs\\B\xC3\xBCr\xC3\xB6\\Office.spec", "0"));
}

TEST_F(ProductPrefs, AProjectWithoutThemHasTheDefaults)
{
    // Cleared before Start, so that the product comes up on a project without a record.
    host_.ModuleData().GetRecords().clear();
    Start();
    ASSERT_NE(ZEXVuvePrefs::Find(), nullptr);
    ExpectDefaults(*ZEXVuvePrefs::Find());
}

TEST(ZEXVuvePrefsXML, BooleansReadInAnyCaseAndNothingElse)
{
    struct Row {
        const char* text;
        bool read;
        bool value;
    };
    // The second member says whether the text is accepted, the third what it means. "yes" is
    // refused, so its third member is not compared and just sets the starting value.
    for (const Row& row : {Row{"TRUE", true, true}, Row{"True", true, true}, Row{"1", true, true},
                           Row{"FALSE", true, false}, Row{"0", true, false}, Row{"yes", false, false}}) {
        SCOPED_TRACE(row.text);
        ZEXVuvePrefs prefs;
        // Starts at the opposite of the expected value, so a read that reports success without
        // setting the flag fails: for "TRUE" it starts false and has to turn true.
        prefs.isUpdateAllWarned = !row.value;
        const bool read = xmltest::Read(
            prefs, std::string("<zexlinkPrefs><isUpdateAllWarned>") + row.text + "</isUpdateAllWarned></zexlinkPrefs>");
        EXPECT_EQ(read, row.read);
        if (row.read) {
            EXPECT_EQ(prefs.isUpdateAllWarned, row.value);
        }
    }
}

TEST(ZEXVuvePrefsXML, ItemsLeftOutTakeTheirDefaults)
{
    ZEXVuvePrefs prefs;
    prefs.specificationPath = "C:\\Specs\\Old.spec";
    prefs.annotatorPath = "C:\\ZEX\\Annotator.exe";
    prefs.annotatorFound = true;
    prefs.isReplaceAllWarned = false;
    // One item is given, and the others must not keep what they held: isReplaceAllWarned was false
    // and has to come back as true.
    ASSERT_TRUE(xmltest::Read(prefs, "<zexlinkPrefs><isSpecification>1</isSpecification></zexlinkPrefs>"));
    EXPECT_TRUE(prefs.isSpecification);
    EXPECT_EQ(prefs.specificationPath, "");
    EXPECT_TRUE(prefs.isReplaceAllWarned);
    // Setting them back forgets the Annotator found before, too.
    EXPECT_EQ(prefs.annotatorPath, "");
    EXPECT_FALSE(prefs.annotatorFound);
}

TEST(ZEXVuvePrefsXML, ACopyTakesTheUnsavedMembersToo)
{
    ZEXVuvePrefs prefs;
    prefs.annotatorPath = "C:\\ZEX\\Annotator.exe";
    prefs.annotatorFound = true;
    prefs.isSpecification = true;
    std::unique_ptr<morvaine::Package> copy = prefs.Clone();
    // Clone answers the base class. The cast shows that the copy kept its own class, while the
    // unique_ptr goes on owning it.
    auto* copied = dynamic_cast<ZEXVuvePrefs*>(copy.get());
    ASSERT_NE(copied, nullptr);
    // The Annotator pair is not part of the saved XML, so a copy made by writing and reading that
    // text would lose both; Clone has to copy the members themselves.
    EXPECT_EQ(copied->annotatorPath, prefs.annotatorPath);
    EXPECT_TRUE(copied->annotatorFound);
    EXPECT_TRUE(copied->isSpecification);
    EXPECT_EQ(copied->GetType(), acapi::FourCC("ZEXP"));
}

}  // namespace
}  // namespace productprefstest
