/*
 * Matches each reference an event takes on its shared object with one removal, through
 * construction, copying, assignment and destruction.
 */
#include "framework/runtime/File3DEvent.h"

namespace morvaine {
namespace {

GS::SharedObject* Take(GS::SharedObject* object)
{
    if (object != nullptr)
        object->AddReference();
    return object;
}

}  // namespace

File3DEvent::File3DEvent(uint32_t code, uint16_t shortValue, DataFile* file, const String& text, uint32_t value,
                         bool flag, GS::SharedObject* object, Receiver* source)
    : FileEvent(code, shortValue, file, text, value, flag, source), object_(Take(object))
{
}

File3DEvent::File3DEvent(const File3DEvent& other) : FileEvent(other), object_(Take(other.object_)) {}

File3DEvent& File3DEvent::operator=(const File3DEvent& other)
{
    if (this == &other)
        return *this;
    // The base is assigned first: if copying the file throws, object_ still holds its old
    // reference.
    FileEvent::operator=(other);
    GS::SharedObject* previous = object_;
    // The new reference is taken before the old one is removed, so an object shared by both events
    // keeps a reference throughout.
    object_ = Take(other.object_);
    if (previous != nullptr)
        previous->RemoveReference();
    return *this;
}

File3DEvent::~File3DEvent()
{
    if (object_ != nullptr)
        object_->RemoveReference();
}

}  // namespace morvaine
