// A request to the specification program: an event that a tool publishes and the communicator takes,
// and at the same time the document the communicator writes into the command file. It owns its
// commands and writes them in order.
#pragma once

#include "product/Command.h"
#include "product/ProductCommands.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "framework/foundation/XMLArray.h"
#include "host/acapi/FourCC.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zexlink {

class CommandList : public morvaine::Event, public morvaine::XMLArray, public morvaine::Vector<Command> {
public:
    static constexpr morvaine::EventKey kEventKey{kProductFamily, acapi::FourCC("TZEX")};
    static constexpr const char* kTagName = "zexCommand";
    static constexpr const char* kParent = "ArchiCAD";
    static constexpr const char* kVersion = "17";

    // A list without commands whose answer goes to the source; null for commands that need no answer.
    explicit CommandList(morvaine::Receiver* source);
    // The commands are cloned; the progress monitor is shared.
    CommandList(const CommandList& other);
    CommandList& operator=(const CommandList& other);
    ~CommandList() override;

    // ---- The XML form: the attributes "parent" and "version", then one element per command ----
    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override;
    // Item 0 "parent", 1 "version", then command index - 2 under its own element; only the two
    // attributes in the attribute pass; null past the end.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    // The list is never read back.
    std::unique_ptr<morvaine::Shipping> NewItem(const morvaine::String& name, const morvaine::String& prefix) override;
    // Parent "ArchiCAD", version "17"; the commands stay.
    void SetDefault() override;

    // The monitor of the sender's own that the exchange reports to; none unless the sender gives one.
    const std::shared_ptr<morvaine::ProgressWindow>& GetProgressMonitor() const { return monitor_; }
    void SetProgressMonitor(std::shared_ptr<morvaine::ProgressWindow> monitor) { monitor_ = std::move(monitor); }

    morvaine::String parent;
    morvaine::String version;

private:
    std::shared_ptr<morvaine::ProgressWindow> monitor_;
};

}  // namespace zexlink
