// A host object shared by reference counting: it is made holding one reference and deletes itself when
// the last reference is removed.
#pragma once

#include <cstdint>

namespace GS {

class SharedObject {
public:
    SharedObject();
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;

    void AddReference();
    // Deletes the object when this was the last reference.
    void RemoveReference();
    int32_t GetReferenceCount() const { return count_; }

protected:
    virtual ~SharedObject();

private:
    int32_t count_;
};

}  // namespace GS
