// The library configuration of an add-on, read from a library part: the record "morvaineLibrary" with
// a "version" attribute and a "presetList", and the modification time of the file it was last read
// from (not written), by which the add-on decides whether to read the file again.
#pragma once

#include "framework/runtime/PresetList.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class MorvaineLibrary : public XMLAssembly {
public:
    static constexpr const char* kTagName = "morvaineLibrary";

    // Version 0, the null file time and the given preset list (a list of no presets when null); the
    // record owns the list.
    explicit MorvaineLibrary(std::unique_ptr<PresetList> presets = nullptr);
    MorvaineLibrary(const MorvaineLibrary&) = delete;
    MorvaineLibrary& operator=(const MorvaineLibrary&) = delete;

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override;
    // "version" (an attribute), then "presetList"; null past them.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    // Version 0 and the null file time; the preset list stays as it is.
    void SetDefault() override;

    uint32_t GetVersion() const { return version_; }
    void SetVersion(uint32_t version) { version_ = version; }
    // The version as the library states it, which the add-on compares with its own version text.
    String GetVersionText() const;
    PresetList& GetPresetList() const { return *presets_; }
    const DateTime& GetFileTime() const { return fileTime_; }
    void SetFileTime(const DateTime& time) { fileTime_ = time; }

private:
    uint32_t version_ = 0;
    std::unique_ptr<PresetList> presets_;
    DateTime fileTime_;
};

}  // namespace morvaine
