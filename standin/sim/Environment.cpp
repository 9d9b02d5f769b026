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

#include <algorithm>
#include <cstring>
#include <string>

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
#include "standin/libs/Preferences.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

std::string ToolText(const acapi::ToolBoxItem& item)
{
    return "type " + std::to_string(item.typeID) + " variation " + std::to_string(item.variationID);
}

GSErrCode GetPreferences(Host& host, void* record, void* kind)
{
    if (record == nullptr)
        return acapi::kErrBadParameter;
    const standin::WorkingUnits& units = standin::GetWorkingUnits();
    switch (reinterpret_cast<intptr_t>(kind)) {
    case acapi::kPrefsLengthUnits:
        std::memcpy(record, &units.length, sizeof(units.length));
        host.LogDetail("length");
        return acapi::kNoError;
    case acapi::kPrefsAreaUnits:
        std::memcpy(record, &units.area, sizeof(units.area));
        host.LogDetail("area");
        return acapi::kNoError;
    case acapi::kPrefsVolumeUnits:
        std::memcpy(record, &units.volume, sizeof(units.volume));
        host.LogDetail("volume");
        return acapi::kNoError;
    default:
        return acapi::kErrBadParameter;
    }
}

GSErrCode GetTextLineLength(void* par1, void* par2)
{
    auto* record = static_cast<const acapi::TextLineLengthRecord*>(par1);
    auto* width = static_cast<double*>(par2);
    if (record == nullptr || width == nullptr || record->text == nullptr)
        return acapi::kErrBadParameter;
    int32_t characters = 0;
    for (const char* p = record->text; *p != '\0'; p = CHGetNextCharPtr(p))
        ++characters;
    double advance = 0.6 * record->size * ((record->face & 1) != 0 ? 1.1 : 1.0) * (1.0 + 0.1 * (record->font % 4));
    *width = characters * advance;
    return acapi::kNoError;
}

GSErrCode SelectFile(Host& host, void* par1, void* par2, void* par3)
{
    auto* chosen = static_cast<bool*>(par1);
    auto* location = static_cast<IO::Location*>(par2);
    auto* toOpen = static_cast<bool*>(par3);
    if (chosen == nullptr || location == nullptr || toOpen == nullptr)
        return acapi::kErrBadParameter;
    DG::FileDialog dialog(*toOpen ? DG::FileDialog::Type::OpenFile : DG::FileDialog::Type::Save);
    // The dialog starts in the folder given, or in the folder of the file given.
    IO::Location start = *location;
    if (!start.IsEmpty() && IO::Folder(start).GetStatus() != 0)
        start.DeleteLastLocalName();
    dialog.SetFolder(start);
    *chosen = dialog.Invoke();
    host.LogDetail(*toOpen ? "open" : "save");
    if (*chosen) {
        *location = dialog.GetSelectedFile(0);
        GS::UniString path;
        location->ToPath(&path);
        host.LogDetail(path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8));
    } else {
        host.LogDetail("cancelled");
    }
    return acapi::kNoError;
}

}  // namespace

Environment::Environment(Host& host)
{
    standin::GetWorkingUnits() = standin::WorkingUnits{};
    SetHandlers(host);
}

void Environment::SetLengthUnit(int32_t unit) { standin::GetWorkingUnits().length.lengthUnit = unit; }

void Environment::SetAreaUnit(int32_t unit) { standin::GetWorkingUnits().area.areaUnit = unit; }

void Environment::SetVolumeUnit(int32_t unit) { standin::GetWorkingUnits().volume.volumeUnit = unit; }

void Environment::SetHandlers(Host& host)
{
    host.SetHandler(Family::Environment, acapi::kAreGroupsSuspended, [this](void* par1, void*, void*, void*) {
        auto* suspended = static_cast<int32_t*>(par1);
        if (suspended == nullptr)
            return acapi::kErrBadParameter;
        *suspended = groupsSuspended_ ? 1 : 0;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Tool, acapi::kToolSuspendGroups, [this, &host](void*, void*, void*, void*) {
        groupsSuspended_ = !groupsSuspended_;
        host.LogDetail(groupsSuspended_ ? "suspended" : "active");
        host.Notice(groupsSuspended_ ? "groups suspended" : "groups active again");
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetToolBoxMode, [this](void* par1, void*, void*, void*) {
        auto* item = static_cast<acapi::ToolBoxItem*>(par1);
        if (item == nullptr)
            return acapi::kErrBadParameter;
        item->typeID = toolType_;
        item->variationID = toolVariation_;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Environment, acapi::kSetToolBoxMode, [this, &host](void* par1, void*, void*, void*) {
        auto* item = static_cast<const acapi::ToolBoxItem*>(par1);
        if (item == nullptr)
            return acapi::kErrBadParameter;
        SetTool(item->typeID, item->variationID);
        host.LogDetail(ToolText(*item));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetApplicationInfo, [this](void* par1, void*, void*, void*) {
        auto* info = static_cast<acapi::ApplicationInfo*>(par1);
        if (info == nullptr)
            return acapi::kErrBadParameter;
        info->mainVersion = 18;
        info->releaseVersion = 0;
        info->buildNumber = 3006;
        info->platform = 0x5757;
        std::memset(info->language, 0, sizeof info->language);
        std::memcpy(info->language, language_.data(), std::min(language_.size(), sizeof info->language - 1));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetPreferences,
                    [&host](void* record, void* kind, void*, void*) { return GetPreferences(host, record, kind); });
    host.SetHandler(Family::Goodies, acapi::kGetTextLineLength,
                    [](void* par1, void* par2, void*, void*) { return GetTextLineLength(par1, par2); });

    host.SetHandler(Family::Environment, acapi::kGetSpecialFolder, [&host](void* par1, void* par2, void*, void*) {
        auto* id = static_cast<int32_t*>(par1);
        auto* location = static_cast<IO::Location*>(par2);
        if (id == nullptr || location == nullptr || *id < 0)
            return acapi::kErrBadParameter;
        host.LogDetail(std::to_string(*id));
        return IO::fileSystem.GetSpecialLocation(*id, location);
    });
    host.SetHandler(Family::Interface, acapi::kSelectFile,
                    [&host](void* par1, void* par2, void* par3, void*) { return SelectFile(host, par1, par2, par3); });

    host.SetHandler(Family::Function, kWriteReport, [this](void* par1, void*, void*, void*) {
        auto* text = static_cast<const char*>(par1);
        if (text == nullptr)
            return acapi::kErrBadParameter;
        report_.push_back(SystemToUtf8(text));
        return acapi::kNoError;
    });
}

}  // namespace sim
