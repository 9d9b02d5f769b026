/*
 * Carries the values of a file event and gives each copy a DataFile of its own, so no two events
 * own the same one.
 */
#include "framework/runtime/FileEvent.h"

namespace morvaine {

// The file is taken over before the text is copied, so it is deleted if that copy throws.
FileEvent::FileEvent(uint32_t code, uint16_t shortValue, DataFile* file, const String& text, uint32_t value,
                     bool flag, Receiver* source)
    : HostEvent(kFileKind, code, source), shortValue_(shortValue), file_(file), text_(text), value_(value), flag_(flag)
{
}

FileEvent::FileEvent(const FileEvent& other)
    : HostEvent(other),
      shortValue_(other.shortValue_),
      file_(other.file_ != nullptr ? new DataFile(*other.file_) : nullptr),
      text_(other.text_),
      value_(other.value_),
      flag_(other.flag_)
{
}

FileEvent& FileEvent::operator=(const FileEvent& other)
{
    if (this == &other)
        return *this;
    HostEvent::operator=(other);
    shortValue_ = other.shortValue_;
    // The new DataFile is made before reset deletes the old one; a throw here leaves the old file
    // in place.
    file_.reset(other.file_ != nullptr ? new DataFile(*other.file_) : nullptr);
    text_ = other.text_;
    value_ = other.value_;
    flag_ = other.flag_;
    return *this;
}

FileEvent::~FileEvent() = default;

uint16_t FileEvent::GetShortValue() const { return shortValue_; }

}  // namespace morvaine
