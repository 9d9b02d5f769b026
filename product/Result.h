// The root of the answers the specification program gives: which command an answer refers to and how
// it went. Each kind of answer adds its payload and the XML record it is read as; the XML side of a
// kind forwards to the operations here, which have the record's own names and forms.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class Result {
public:
    // Item 0, the attribute "commandID", and item 1, the attribute "error".
    static constexpr const char* kCommandIDName = "commandID";

    // Status noError.
    explicit Result(uint32_t commandID = 0);
    Result(const Result& other);
    Result& operator=(const Result& other);
    virtual ~Result();

    // A new heap copy of the same kind; the caller owns it.
    virtual Result* Clone() const = 0;
    virtual uint32_t GetCommandID() const;
    // A code of Status.
    virtual uint32_t GetStatus() const;
    // The attributes; each kind adds its payload.
    virtual uint32_t GetItemCount() const;
    virtual const char* GetTagName() const = 0;
    virtual void SetCommandID(uint32_t commandID);
    virtual void SetStatus(uint32_t status);
    // Command id 0; the status stays. Each kind also empties its payload.
    virtual void SetDefault();
    // GetItemForTag.
    virtual std::unique_ptr<morvaine::Shipping> FindItem(const morvaine::String& tag);
    // A new item bound to a member, owned by the caller; null outside the items. The command id must be
    // a number on reading.
    virtual std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly);
    // The item of the tag: each kind's own first, then "commandID" and "error"; null for any other.
    virtual std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag);

protected:
    uint32_t commandID_;
    uint32_t status_;
};

}  // namespace zexlink
