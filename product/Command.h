// The root of the requests sent to the specification program: the number by which its answer refers
// back to the request. Each kind of command adds its members and the XML record it is written as; the
// XML side of a kind forwards to the operations here, which have the record's own names and forms.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class Command {
public:
    // Item 0, the attribute "commandID".
    static constexpr const char* kCommandIDName = "commandID";

    explicit Command(uint32_t commandID = 0);
    Command(const Command& other);
    Command& operator=(const Command& other);
    virtual ~Command();

    // A new heap copy of the same kind; the caller owns it.
    virtual Command* Clone() const = 0;
    virtual uint32_t GetCommandID() const;
    // The command id; each kind adds its members.
    virtual uint32_t GetItemCount() const;
    virtual const char* GetTagName() const = 0;
    virtual void SetCommandID(uint32_t commandID);
    // Command id 0; each kind also resets its members.
    virtual void SetDefault();
    // GetItemForTag.
    virtual std::unique_ptr<morvaine::Shipping> FindItem(const morvaine::String& tag);
    // A new item bound to a member, owned by the caller; null outside the items. With attributesOnly
    // only the command id, the one attribute, is given.
    virtual std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly);
    // The item of the tag; null for a tag the command does not have.
    virtual std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag);

protected:
    uint32_t commandID_;
};

}  // namespace zexlink
