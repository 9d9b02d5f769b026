/*
 * Holds the command id and status common to the answer kinds and hands them out as items 0 and 1,
 * each a new proxy bound to the member. Lookup by tag ends in lookup by index, and both are
 * virtual, so a kind can place its payload beside these items and leave the rest to this class.
 */
#include "product/Result.h"

#include "product/Status.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <cstdint>

namespace zexlink {

using morvaine::String;

namespace {

// A command id that must read as a decimal number: an answer whose id is no number is a faulty answer,
// not the answer to command 0.
class ResultCommandIDProxy : public morvaine::XMLTypeProxy<uint32_t> {
public:
    explicit ResultCommandIDProxy(uint32_t* commandID)
        : XMLTypeProxy<uint32_t>(commandID, Result::kCommandIDName, true)
    {
    }

    bool ReadText(const String& text) override
    {
        const char* c = text.GetCString();
        uint64_t value = 0;
        // Empty text would skip the loop and read as command 0.
        if (*c == '\0')
            return false;
        for (; *c != '\0'; ++c) {
            if (*c < '0' || *c > '9')
                return false;
            value = value * 10 + static_cast<uint64_t>(*c - '0');
            // Checked after each digit, so the 64-bit value cannot wrap: "4294967296" reaches
            // 429496729 and is refused at the last digit.
            if (value > UINT32_MAX)
                return false;
        }
        // Set once the whole text has passed; a refused text never gets here.
        SetValue(static_cast<uint32_t>(value));
        return true;
    }
};

}  // namespace

Result::Result(uint32_t commandID) : commandID_(commandID), status_(Status::kNoError) {}

Result::Result(const Result& other) = default;

Result& Result::operator=(const Result& other) = default;

Result::~Result() = default;

uint32_t Result::GetCommandID() const { return commandID_; }

uint32_t Result::GetStatus() const { return status_; }

uint32_t Result::GetItemCount() const { return 2; }

void Result::SetCommandID(uint32_t commandID) { commandID_ = commandID; }

void Result::SetStatus(uint32_t status) { status_ = status; }

void Result::SetDefault() { commandID_ = 0; }

// The call is virtual, so a kind's payload is found too.
std::unique_ptr<morvaine::Shipping> Result::FindItem(const String& tag) { return GetItemForTag(tag); }

std::unique_ptr<morvaine::Shipping> Result::GetItem(uint32_t index, bool)
{
    if (index == 0)
        return std::make_unique<ResultCommandIDProxy>(&commandID_);
    if (index == 1)
        return std::make_unique<Status>(&status_);
    return nullptr;
}

std::unique_ptr<morvaine::Shipping> Result::GetItemForTag(const String& tag)
{
    if (tag == kCommandIDName)
        return GetItem(0, false);
    if (tag == Status::kTagName)
        return GetItem(1, false);
    return nullptr;
}

}  // namespace zexlink
