// An element notification of the host: an element of a database was made, changed or deleted, or the
// host begins or ends handing over data. The code is the host's element notification code.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/HostEvent.h"

#include <cstdint>

namespace morvaine {

class DatabaseEvent : public HostEvent {
public:
    // The host's element notification codes the framework's subscribers tell apart.
    static constexpr uint32_t kDataBegin = static_cast<uint32_t>(-1);
    static constexpr uint32_t kDataEnd = static_cast<uint32_t>(-2);
    static constexpr uint32_t kEdit = 4;
    static constexpr uint32_t kDelete = 5;

    DatabaseEvent(uint32_t code, const ElementVuve& element, uint32_t value = 0, uint64_t extra = 0,
                  Receiver* source = nullptr);
    DatabaseEvent(const DatabaseEvent& other) = default;
    DatabaseEvent& operator=(const DatabaseEvent& other) = default;
    ~DatabaseEvent() override;

    // A new heap copy of the same class.
    virtual DatabaseEvent* Clone() const;
    // A new element object for the parent element of the notification (with its memo when asked) into
    // the result slot, which the caller then owns; null when the host cannot read it, or before the
    // project layer has installed its creator.
    virtual void GetParentElement(Element*& result, bool withMemo) const;

    const ElementVuve& GetElement() const { return element_; }
    uint32_t GetValue() const { return value_; }
    uint64_t GetExtra() const { return extra_; }

private:
    ElementVuve element_;
    uint32_t value_;
    uint64_t extra_;
};

// Makes the framework's element object of the element the notification came from; the project layer
// installs it. The caller owns the result (null when there is none).
using ParentElementCreator = Element* (*)(const DatabaseEvent& event, bool withMemo);
// The installed creator, or null.
ParentElementCreator GetParentElementCreator();
// Installs the creator and answers the one installed before. With none (null, and at the start)
// GetParentElement answers null.
ParentElementCreator InstallParentElementCreator(ParentElementCreator creator);

}  // namespace morvaine
