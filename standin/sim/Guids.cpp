/*
 * Makes Guids from a counter and turns Guids to and from text. New steps the counter until it
 * meets a Guid that neither the elements nor the databases hold. Save writes the counter, and Load
 * checks a saved one before handing back the function that puts it in place.
 */
#include "standin/sim/Guids.h"

#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace sim {

size_t GuidHash::operator()(const GS::Guid& guid) const
{
    uint64_t halves[2];
    static_assert(sizeof halves == sizeof guid);
    std::memcpy(halves, &guid, sizeof halves);
    // The product comes before the xor, so Guids whose two halves are equal do not all hash alike.
    return std::hash<uint64_t>()(halves[0] * 0x9E3779B97F4A7C15ull ^ halves[1]);
}

std::string GuidText(const GS::Guid& guid)
{
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

GS::Guid GuidFromText(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError)
        throw std::runtime_error("\"" + text + "\" is no Guid");
    return guid;
}

GS::Guid Guids::Nth(uint64_t n)
{
    char text[GS::Guid::kTextLength + 1];
    // 255 gives 00000000-0000-4000-8000-0000000000FF.
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012llX", static_cast<unsigned long long>(n));
    GS::Guid guid;
    guid.ConvertFromString(text);
    return guid;
}

GS::Guid Guids::New()
{
    for (;;) {
        // The counter moves on even when the Guid is taken, so none is tried twice.
        const GS::Guid guid = Nth(next_++);
        if (host_.Elements().Find(guid) == nullptr && host_.Databases().FindByGuid(guid) == nullptr)
            return guid;
    }
}

nlohmann::json Guids::Save() const { return next_; }

std::function<void()> Guids::Load(const nlohmann::json& section)
{
    uint64_t next = 1;
    if (!section.is_null()) {
        next = section.get<uint64_t>();
        if (next == 0)
            throw std::runtime_error("a Guid counter of 0");
    }
    // The counter stays as it was until this function is called.
    return [this, next] { next_ = next; };
}

}  // namespace sim
