// The Guids the host gives what it makes (elements, views, groups): the n-th is
// 00000000-0000-4000-8000-00000000000n (n in hexadecimal), passing over Guids the project uses, so that
// a session runs the same on every run and its later steps can name what was made. The counter is kept
// in the project file ("nextGuid"), so a project opened again goes on where it stopped. The module's own
// GS::Guid::Generate stays random.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace sim {

class Host;

// A hash of Guids for the host's indexes.
struct GuidHash {
    size_t operator()(const GS::Guid& guid) const;
};

// A Guid as the project file and the log write it, and back (an error for a text that is no Guid).
std::string GuidText(const GS::Guid& guid);
GS::Guid GuidFromText(const std::string& text);

class Guids : public ProjectSection {
public:
    explicit Guids(Host& host) : host_(host) {}
    Guids(const Guids&) = delete;
    Guids& operator=(const Guids&) = delete;

    // The n-th Guid of the counter.
    static GS::Guid Nth(uint64_t n);
    // The next Guid that no element or database of the project has.
    GS::Guid New();
    uint64_t GetNext() const { return next_; }

    const char* GetKey() const override { return "nextGuid"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override { next_ = 1; }

private:
    Host& host_;
    uint64_t next_ = 1;
};

}  // namespace sim
