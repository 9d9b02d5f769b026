// GSRoot's exceptions.
#pragma once

#include <exception>

namespace GS {

// Thrown by the host libraries' own classes when memory runs out.
class OutOfMemoryException : public std::exception {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

}  // namespace GS
