// The bytes of a legacy preset file as the preset layer's tests and benchmarks write them: texts and
// numbers in the order the framework's older versions stored them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace presettest {

// The bytes of a legacy file: 0-terminated texts and numbers in the file's byte order.
class LegacyBytes {
public:
    explicit LegacyBytes(bool bigEndian = false) : big_(bigEndian) {}

    LegacyBytes& Text(const char* text)
    {
        bytes_.append(text, std::strlen(text) + 1);
        return *this;
    }
    LegacyBytes& Int(int32_t value) { return Raw(&value, sizeof value); }
    LegacyBytes& Real(double value) { return Raw(&value, sizeof value); }
    LegacyBytes& Byte(char value)
    {
        bytes_ += value;
        return *this;
    }
    // The header of a file of the platform word and version text.
    LegacyBytes& Header(const char* platform, const char* version)
    {
        return Text("MorvainePresetFile").Text(platform).Text(version);
    }
    // A version-2 record with the date text, one named value of kind 0, and no parameters.
    LegacyBytes& Record(const char* name, const char* key, const char* valueName, int32_t value)
    {
        return Text(name).Text(key).Text("31/12/2099/23/59/59/").Int(1).Text(valueName).Int(0).Int(value).Int(0);
    }
    std::string Bytes() const { return bytes_; }

private:
    // Numbers are written little-endian by this machine, and reversed for a big-endian file.
    LegacyBytes& Raw(const void* value, size_t size)
    {
        std::string piece(static_cast<const char*>(value), size);
        if (big_)
            piece.assign(piece.rbegin(), piece.rend());
        bytes_ += piece;
        return *this;
    }

    bool big_;
    std::string bytes_;
};

}  // namespace presettest
