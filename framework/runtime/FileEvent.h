// An event about a file (key ('HOST', 'FILE')): a code, a 16-bit value, the file (owned, may be null), a
// text, a 32-bit value and a flag.
#pragma once

#include "framework/runtime/HostEvent.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class FileEvent : public HostEvent {
public:
    // Takes the file over.
    FileEvent(uint32_t code, uint16_t shortValue, DataFile* file, const String& text, uint32_t value, bool flag,
              Receiver* source = nullptr);
    // The copy gets a DataFile of its own for the same file.
    FileEvent(const FileEvent& other);
    FileEvent& operator=(const FileEvent& other);
    ~FileEvent() override;

    virtual uint16_t GetShortValue() const;

    DataFile* GetFile() const { return file_.get(); }
    const String& GetText() const { return text_; }
    uint32_t GetValue() const { return value_; }
    bool GetFlag() const { return flag_; }

private:
    uint16_t shortValue_;
    std::unique_ptr<DataFile> file_;
    String text_;
    uint32_t value_;
    bool flag_;
};

}  // namespace morvaine
