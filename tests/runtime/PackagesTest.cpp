// The project's data packages before the project layer comes, the add-on's publisher through which
// their events go, and the module-data merge event that carries stores of them.
#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ModuleEvent.h"
#include "framework/runtime/ModuleSubscriber.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/Publisher.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/PackageStore.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using morvaine::Event;
using morvaine::EventKey;
using morvaine::HostEnvironment;
using morvaine::ModuleEvent;
using morvaine::Package;
using morvaine::PackageStore;

using testsupport::Count;

// Hears the package events of one id.
class PackageListener : public morvaine::Subscriber {
public:
    // The package's type is the first half of the key and 0 the second, so packages of other types
    // are not heard.
    void GetEventKeys(std::vector<EventKey>& keys) const override { keys.emplace_back(Count::kType, 0); }
    bool Receive(Event&) override
    {
        ++heard;
        return true;
    }
    int heard = 0;
};

class Packages : public testsupport::RuntimeFixture {};

TEST_F(Packages, AStoredPackageIsAnnouncedThroughTheAddOnWhenAsked)
{
    morvaine::ProjectServices& project = HostEnvironment::Get().GetProject();
    PackageListener listener;
    morvaine::Publisher addon;
    addon.Subscribe(&listener);

    project.SetPackageCopy(Count(3), true);  // nobody stands for the add-on yet
    EXPECT_EQ(listener.heard, 0);

    // Declared after the publisher and the listener, so it is destroyed before both.
    const testsupport::ScopedInstall<&morvaine::InstallAddonPublisher> publisher(&addon);
    project.SetPackageCopy(Count(4), true);
    project.SetPackageCopy(Count(5), false);
    // Of the three stores one is heard. The 3 came before a publisher was installed, the 4 was
    // announced, and the 5 was stored with the flag off.
    EXPECT_EQ(listener.heard, 1);
    // The result tells whether someone took the event: the listener returns true for its own type,
    // and nobody listens for "NONE".
    EXPECT_TRUE(morvaine::PublishPackageEvent(Count::kType));
    EXPECT_FALSE(morvaine::PublishPackageEvent(acapi::FourCC("NONE")));

    // Points at the package held by the project, not at a copy. Both resets below are observed
    // through this one pointer, so the package has to be set back in place and not replaced.
    auto* stored = dynamic_cast<Count*>(project.GetPackage(Count::kType));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count, 5u);
    // Closing the project sets back what does not survive it; the project object's reset keeps it.
    HostEnvironment::Get().Reset();
    EXPECT_EQ(stored->count, 5u);
    project.ResetPackages();
    EXPECT_EQ(stored->count, 0u);
}

// Keeps the merge mode of the last module event, to show that the event arrives with its contents
// whole.
class Merges : public morvaine::ModuleSubscriber {
public:
    bool Handle(ModuleEvent& event) override
    {
        mode = event.GetMergeMode();
        return true;
    }
    uint32_t mode = 0;
};

TEST_F(Packages, AMergeEventOwnsItsStoresAndItsCopiesOwnTheirs)
{
    auto own = std::make_unique<PackageStore>("frameworkPreferenceStore");
    own->SetPackage(std::make_unique<Count>(1), false);
    auto incoming = std::make_unique<PackageStore>("frameworkPreferenceStore");
    incoming->SetPackage(std::make_unique<Count>(2), false);
    auto original = std::make_unique<ModuleEvent>(std::move(own), std::move(incoming), 11, nullptr);
    EXPECT_EQ(original->GetCode(), ModuleEvent::kMerge);

    ModuleEvent copy(*original);
    ASSERT_NE(copy.GetOwnStore(), original->GetOwnStore());
    ASSERT_NE(copy.GetIncomingStore(), original->GetIncomingStore());
    // The original goes before the copy's stores are read. Had the copy shared them, the two
    // lookups below would reach freed memory.
    original.reset();
    EXPECT_EQ(dynamic_cast<Count*>(copy.GetOwnStore()->FindPackage(Count::kType))->count, 1u);
    EXPECT_EQ(dynamic_cast<Count*>(copy.GetIncomingStore()->FindPackage(Count::kType))->count, 2u);

    // Starts with value 3 and no stores, so the assignment has something to overwrite: the value
    // becomes 0 and the stores are new ones.
    ModuleEvent empty(7, nullptr, nullptr, 0, 3);
    empty = copy;
    // Assigning an event to itself must not lose the stores it owns.
    empty = empty;
    EXPECT_EQ(empty.GetValue(), 0);
    EXPECT_NE(empty.GetOwnStore(), copy.GetOwnStore());

    Merges merges;
    morvaine::Publisher publisher;
    publisher.Subscribe(&merges);
    EXPECT_TRUE(publisher.Publish(copy));
    // The mode 11 was given to the original and reaches the subscriber through the copy.
    EXPECT_EQ(merges.mode, 11u);
}

}  // namespace
