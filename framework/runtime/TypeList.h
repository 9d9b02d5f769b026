// A list of four-character package ids, in the order they were added (the same id may appear twice).
#pragma once

#include <cstdint>
#include <vector>

namespace morvaine {

class TypeList : public std::vector<uint32_t> {
public:
    virtual ~TypeList() = default;
};

}  // namespace morvaine
