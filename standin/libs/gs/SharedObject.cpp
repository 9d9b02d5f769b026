/*
 * Counts references from 1 at construction; the RemoveReference that reaches 0 deletes the object.
 */
#include "host/gs/SharedObject.h"

namespace GS {

SharedObject::SharedObject() : count_(1) {}

SharedObject::~SharedObject() = default;

void SharedObject::AddReference() { ++count_; }

void SharedObject::RemoveReference()
{
    if (--count_ == 0)
        delete this;
}

}  // namespace GS
