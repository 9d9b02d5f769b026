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

    // Version 0, the null file time and the given preset list; when null, the installed factory's list,
    // or a list of no presets without one. The record owns the list.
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

    // The preset list's answers (see PresetList).
    const Preset* FindPreset(const String& type, const String& keyParameter) const
    {
        return presets_->FindPreset(type, keyParameter);
    }
    const Preset* FindPresetForParameter(const String& name, const PresetRecord& record,
                                         const PresetDatabase& database) const
    {
        return presets_->FindPresetForParameter(name, record, database);
    }
    bool UpdateElement(Element& element) const { return presets_->UpdateElement(element); }
    void UpdateAllElements(bool flag) const { presets_->UpdateAllElements(flag); }

private:
    uint32_t version_ = 0;
    std::unique_ptr<PresetList> presets_;
    DateTime fileTime_;
};

}  // namespace morvaine
