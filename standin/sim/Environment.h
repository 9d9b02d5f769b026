// The host itself as the module asks about it: the application and its language, the working units,
// the tool box and group suspension, the host's special folders and file dialog, the width of a text,
// and the report window.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace acapi {
struct ApplicationInfo;
struct TextLineLengthRecord;
struct ToolBoxItem;
}  // namespace acapi
namespace IO {
class Location;
}

namespace sim {

class Host;

class Environment {
public:
    // Sets the handlers of the area's requests; the working units start as metres, square metres and
    // cubic metres.
    explicit Environment(Host& host);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Working units (host unit numbers as the preference records give them).
    void SetLengthUnit(int32_t unit);
    void SetAreaUnit(int32_t unit);
    void SetVolumeUnit(int32_t unit);

    // The language code 'APPL' reports ("INT" unless set; at most three characters).
    void SetLanguage(const std::string& language) { language_ = language; }
    const std::string& GetLanguage() const { return language_; }

    bool AreGroupsSuspended() const { return groupsSuspended_; }
    void SetGroupsSuspended(bool suspended) { groupsSuspended_ = suspended; }

    // The tool box's active tool (type 0: the arrow).
    int32_t GetToolType() const { return toolType_; }
    uint32_t GetToolVariation() const { return toolVariation_; }
    void SetTool(int32_t type, uint32_t variation)
    {
        toolType_ = type;
        toolVariation_ = variation;
    }

    // The report window's lines (UTF-8), in the order written.
    const std::vector<std::string>& GetReport() const { return report_; }

private:
    void SetHandlers(Host& host);
    GSErrCode TellGroupsSuspended(int32_t& suspended) const;
    GSErrCode ToggleGroupSuspension();
    GSErrCode GetToolBoxMode(acapi::ToolBoxItem& item) const;
    GSErrCode SetToolBoxMode(const acapi::ToolBoxItem& item);
    GSErrCode GetApplicationInfo(acapi::ApplicationInfo& info) const;
    // The record is the preference record of the kind asked for.
    GSErrCode GetPreferences(void* record, intptr_t kind);
    GSErrCode GetTextLineLength(const acapi::TextLineLengthRecord& record, double& width) const;
    GSErrCode GetSpecialFolder(const int32_t& id, IO::Location& location);
    GSErrCode SelectFile(bool& chosen, IO::Location& location, const bool& toOpen);
    GSErrCode WriteReport(const char* text);

    Host& host_;
    std::string language_ = "INT";
    bool groupsSuspended_ = false;
    int32_t toolType_ = 0;
    uint32_t toolVariation_ = 0;
    std::vector<std::string> report_;
};

}  // namespace sim
