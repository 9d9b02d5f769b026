// The product's add-on object: it names the product, gives its version and build and its data folder,
// turns unexpected exceptions into the internal-error alert, and makes the product's tools, which it
// owns and subscribes to itself.
#pragma once

#include "framework/runtime/Addon.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/List.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class ZEXVuveAddon : public morvaine::Addon {
public:
    // The product's tools, owned: deleted front to back with the list.
    class ToolList : public morvaine::List<morvaine::Subscriber> {};

    static constexpr const char* kName = "ZEX Rara";
    static constexpr double kVersion = 1.14;
    static constexpr int32_t kBuild = 22;

    // An empty tool list.
    ZEXVuveAddon();
    // Unsubscribes and deletes every tool, then the add-on.
    ~ZEXVuveAddon() override;

    // Shows the internal-error alert.
    void HandleUnexpectedException() override;
    // "1.14"
    morvaine::String GetVersionText() const override;
    // "22"
    morvaine::String GetBuildText() const override;
    // The product's data folder: the folder named by the product's file strings (kFileStrings, item 4) in
    // the user's application data, made when missing; null when there is no such folder afterwards.
    std::unique_ptr<morvaine::Directory> GetUserSettingsFolder() const override;
    // Where the product's data folder belongs, whether or not it exists: its Windows path, without a
    // separator at its end; its name alone when the user's application data cannot be found.
    static morvaine::String GetUserSettingsPath();

    // "ZEX Rara".
    virtual morvaine::String GetName() const;
    // Makes the product's tools, registers its preferences and subscribes every tool; run once, by the
    // product's start.
    virtual void CreateTools();

    const ToolList& GetTools() const { return *tools_; }

    // A version number as its whole part, a point and its hundredths (rounded, at least two digits):
    // 1.14 gives "1.14", 2.05 "2.05" and 3 "3.00".
    static morvaine::String FormatVersion(double version);

private:
    std::unique_ptr<ToolList> tools_;
};

}  // namespace zexlink
