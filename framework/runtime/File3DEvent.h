// A file event that carries a shared host object (such as the 3D model being written), holding one
// reference to it for as long as the event lives.
#pragma once

#include "framework/runtime/FileEvent.h"
#include "host/gs/SharedObject.h"

namespace morvaine {

class File3DEvent : public FileEvent {
public:
    // Adds a reference to the object (may be null); the caller keeps its own.
    File3DEvent(uint32_t code, uint16_t shortValue, DataFile* file, const String& text, uint32_t value, bool flag,
                GS::SharedObject* object, Receiver* source = nullptr);
    File3DEvent(const File3DEvent& other);
    File3DEvent& operator=(const File3DEvent& other);
    // Removes the event's reference.
    ~File3DEvent() override;

    GS::SharedObject* GetObject() const { return object_; }

private:
    GS::SharedObject* object_;
};

}  // namespace morvaine
