// The host itself: group suspension ('ISSG', and the tool command 'SUSP'), the tool box ('GTBX',
// 'STBX'; a tool's settings dialog 'SETD' belongs to the tools' defaults), the application ('APPL'), the
// working-unit preferences ('GPRF'), the width of a text ('GTLL'), the host's special folders ('GSPF'),
// its own file dialog ('SLPD') and the report window.
//
// The working units are kept by the host libraries, since DG's number formatting reads them too; the
// preference request answers from them. The host's special folders are the file system's special
// locations. A text's width is measured with the same advance for every character:
//   0.6 x size x (1.1 when the face has bold, bit 0) x (1 + 0.1 x (font % 4)),
// so that a width is a deterministic function of font, face, size and character count.

#include "standin/sim/Environment.h"

#include "standin/libs/Preferences.h"
#include "standin/sim/Host.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/dg/FileDialog.h"
#include "host/gs/Characters.h"
#include "host/gs/UniString.h"
#include "host/io/FileSystem.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace sim {
namespace {

std::string ToolText(const acapi::ToolBoxItem& item)
{
    return "type " + std::to_string(item.typeID) + " variation " + std::to_string(item.variationID);
}

}  // namespace

Environment::Environment(Host& host) : host_(host)
{
    standin::GetWorkingUnits() = standin::WorkingUnits{};
    SetHandlers(host);
}

void Environment::SetLengthUnit(int32_t unit) { standin::GetWorkingUnits().length.lengthUnit = unit; }

void Environment::SetAreaUnit(int32_t unit) { standin::GetWorkingUnits().area.areaUnit = unit; }

void Environment::SetVolumeUnit(int32_t unit) { standin::GetWorkingUnits().volume.volumeUnit = unit; }

void Environment::SetHandlers(Host& host)
{
    host.On(Family::Environment, acapi::kAreGroupsSuspended, *this, &Environment::TellGroupsSuspended);
    host.On(Family::Tool, acapi::kToolSuspendGroups, *this, &Environment::ToggleGroupSuspension);
    host.On(Family::Environment, acapi::kGetToolBoxMode, *this, &Environment::GetToolBoxMode);
    host.On(Family::Environment, acapi::kSetToolBoxMode, *this, &Environment::SetToolBoxMode);
    host.On(Family::Environment, acapi::kGetApplicationInfo, *this, &Environment::GetApplicationInfo);
    host.On(Family::Environment, acapi::kGetPreferences, *this, &Environment::GetPreferences);
    host.On(Family::Goodies, acapi::kGetTextLineLength, *this, &Environment::GetTextLineLength);
    host.On(Family::Environment, acapi::kGetSpecialFolder, *this, &Environment::GetSpecialFolder);
    host.On(Family::Interface, acapi::kSelectFile, *this, &Environment::SelectFile);
    host.On(Family::Function, kWriteReport, *this, &Environment::WriteReport);
}

GSErrCode Environment::TellGroupsSuspended(int32_t& suspended) const
{
    suspended = groupsSuspended_ ? 1 : 0;
    return acapi::kNoError;
}

GSErrCode Environment::ToggleGroupSuspension()
{
    groupsSuspended_ = !groupsSuspended_;
    host_.LogDetail(groupsSuspended_ ? "suspended" : "active");
    host_.Notice(groupsSuspended_ ? "groups suspended" : "groups active again");
    return acapi::kNoError;
}

GSErrCode Environment::GetToolBoxMode(acapi::ToolBoxItem& item) const
{
    item.typeID = toolType_;
    item.variationID = toolVariation_;
    return acapi::kNoError;
}

GSErrCode Environment::SetToolBoxMode(const acapi::ToolBoxItem& item)
{
    SetTool(item.typeID, item.variationID);
    host_.LogDetail(ToolText(item));
    return acapi::kNoError;
}

GSErrCode Environment::GetApplicationInfo(acapi::ApplicationInfo& info) const
{
    info.mainVersion = 18;
    info.releaseVersion = 0;
    info.buildNumber = 3006;
    info.platform = 0x5757;
    std::memset(info.language, 0, sizeof info.language);
    std::memcpy(info.language, language_.data(), std::min(language_.size(), sizeof info.language - 1));
    return acapi::kNoError;
}

GSErrCode Environment::GetPreferences(void* record, intptr_t kind)
{
    if (record == nullptr)
        return acapi::kErrBadParameter;
    const standin::WorkingUnits& units = standin::GetWorkingUnits();
    switch (kind) {
    case acapi::kPrefsLengthUnits:
        std::memcpy(record, &units.length, sizeof(units.length));
        host_.LogDetail("length");
        return acapi::kNoError;
    case acapi::kPrefsAreaUnits:
        std::memcpy(record, &units.area, sizeof(units.area));
        host_.LogDetail("area");
        return acapi::kNoError;
    case acapi::kPrefsVolumeUnits:
        std::memcpy(record, &units.volume, sizeof(units.volume));
        host_.LogDetail("volume");
        return acapi::kNoError;
    default:
        return acapi::kErrBadParameter;
    }
}

GSErrCode Environment::GetTextLineLength(const acapi::TextLineLengthRecord& record, double& width) const
{
    if (record.text == nullptr)
        return acapi::kErrBadParameter;
    int32_t characters = 0;
    for (const char* p = record.text; *p != '\0'; p = CHGetNextCharPtr(p))
        ++characters;
    double advance = 0.6 * record.size * ((record.face & 1) != 0 ? 1.1 : 1.0) * (1.0 + 0.1 * (record.font % 4));
    width = characters * advance;
    return acapi::kNoError;
}

GSErrCode Environment::GetSpecialFolder(const int32_t& id, IO::Location& location)
{
    if (id < 0)
        return acapi::kErrBadParameter;
    host_.LogDetail(std::to_string(id));
    return IO::fileSystem.GetSpecialLocation(id, &location);
}

GSErrCode Environment::SelectFile(bool& chosen, IO::Location& location, const bool& toOpen)
{
    DG::FileDialog dialog(toOpen ? DG::FileDialog::Type::OpenFile : DG::FileDialog::Type::Save);
    // The dialog starts in the folder given, or in the folder of the file given.
    IO::Location start = location;
    if (!start.IsEmpty() && IO::Folder(start).GetStatus() != 0)
        start.DeleteLastLocalName();
    dialog.SetFolder(start);
    chosen = dialog.Invoke();
    host_.LogDetail(toOpen ? "open" : "save");
    if (chosen) {
        location = dialog.GetSelectedFile(0);
        GS::UniString path;
        location.ToPath(&path);
        host_.LogDetail(path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8));
    } else {
        host_.LogDetail("cancelled");
    }
    return acapi::kNoError;
}

GSErrCode Environment::WriteReport(const char* text)
{
    if (text == nullptr)
        return acapi::kErrBadParameter;
    report_.push_back(SystemToUtf8(text));
    return acapi::kNoError;
}

}  // namespace sim
