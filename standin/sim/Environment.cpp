// The environment, interface and automation requests about the host itself: group suspension ('ISSG',
// and the tool command 'SUSP'), the tool box ('GTBX', 'STBX', 'SETD'), the project's information
// ('PROJ'), the application ('APPL'), opening and saving the project ('OPEN', 'SAVE'), and the element
// type of a neig id ('NTOE').

#include <algorithm>
#include <cstring>
#include <map>

#include "host/acapi/Automation.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Location.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

// The host's element types by neig id: the neig of the element itself for every type that has one.
const std::map<uint32_t, int32_t>& ElementTypesByNeig()
{
    static const std::map<uint32_t, int32_t> table = {
        {1, 1},   {5, 2},   {6, 3},   {10, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 8},  {17, 9},
        {21, 10}, {27, 11}, {28, 12}, {29, 13}, {31, 14}, {32, 15}, {33, 16}, {34, 17}, {38, 18},
        {40, 19}, {44, 21}, {46, 22}, {48, 23}, {50, 24}, {51, 25}, {53, 26}, {55, 29}, {57, 31},
    };
    return table;
}

std::string PathOf(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

std::string ToolText(const acapi::ToolBoxItem& item)
{
    return "type " + std::to_string(item.typeID) + " variation " + std::to_string(item.variationID);
}

}  // namespace

void RegisterEnvironmentRequests(Host& host)
{
    host.SetHandler(Family::Environment, acapi::kAreGroupsSuspended, [&host](void* par1, void*, void*, void*) {
        auto* suspended = static_cast<int32_t*>(par1);
        if (suspended == nullptr)
            return acapi::kErrBadParameter;
        *suspended = host.AreGroupsSuspended() ? 1 : 0;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Tool, acapi::kToolSuspendGroups, [&host](void*, void*, void*, void*) {
        host.SetGroupsSuspended(!host.AreGroupsSuspended());
        host.LogDetail(host.AreGroupsSuspended() ? "suspended" : "active");
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetToolBoxMode, [&host](void* par1, void*, void*, void*) {
        auto* item = static_cast<acapi::ToolBoxItem*>(par1);
        if (item == nullptr)
            return acapi::kErrBadParameter;
        item->typeID = host.GetToolType();
        item->variationID = host.GetToolVariation();
        return acapi::kNoError;
    });
    host.SetHandler(Family::Environment, acapi::kSetToolBoxMode, [&host](void* par1, void*, void*, void*) {
        auto* item = static_cast<const acapi::ToolBoxItem*>(par1);
        if (item == nullptr)
            return acapi::kErrBadParameter;
        host.SetTool(item->typeID, item->variationID);
        host.LogDetail(ToolText(*item));
        return acapi::kNoError;
    });
    // The host's own settings dialog of a tool: it runs and closes within the request, without asking
    // the module anything, so the stand-in only records it.
    host.SetHandler(Family::Interface, acapi::kOpenToolSettings, [&host](void* par1, void*, void*, void*) {
        auto* item = static_cast<const acapi::ToolBoxItem*>(par1);
        if (item == nullptr || item->typeID == 0)
            return acapi::kErrBadParameter;
        host.LogDetail(ToolText(*item));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetProjectInfo, [&host](void* par1, void*, void*, void*) {
        auto* info = static_cast<acapi::ProjectInfo*>(par1);
        if (info == nullptr)
            return acapi::kErrBadParameter;
        const ProjectState& project = host.GetProjectState();
        if (!project.open)
            return acapi::kErrProjectInfo;
        info->untitled = project.untitled;
        info->shared = project.shared;
        info->userId = project.shared ? project.userId : 0;
        info->location = project.untitled ? nullptr : new IO::Location(project.path.c_str());
        info->sharedLocation = project.shared ? new IO::Location(project.sharedPath.c_str()) : nullptr;
        return acapi::kNoError;
    });

    host.SetHandler(Family::Environment, acapi::kGetApplicationInfo, [&host](void* par1, void*, void*, void*) {
        auto* info = static_cast<acapi::ApplicationInfo*>(par1);
        if (info == nullptr)
            return acapi::kErrBadParameter;
        info->mainVersion = 18;
        info->releaseVersion = 0;
        info->buildNumber = 3006;
        info->platform = 0x5757;
        std::memset(info->language, 0, sizeof info->language);
        std::memcpy(info->language, host.GetLanguage().data(),
                    std::min(host.GetLanguage().size(), sizeof info->language - 1));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Automate, acapi::kOpenProject, [&host](void* par1, void*, void*, void*) {
        auto* parameters = static_cast<const acapi::FileOpenParameters*>(par1);
        if (parameters == nullptr || parameters->file == nullptr)
            return acapi::kErrBadParameter;
        std::string path = PathOf(*parameters->file);
        host.LogDetail(path);
        if (parameters->fileType != acapi::kProjectFileType || IO::File(*parameters->file).GetStatus() != 0)
            return acapi::kErrGeneral;
        // The project's life goes on inside the request: the module hears the open project close and
        // the new one open before the request answers.
        return host.OpenProject(path);
    });
    host.SetHandler(Family::Automate, acapi::kSaveProject, [&host](void*, void*, void*, void*) {
        host.LogDetail(host.GetProjectState().path);
        return host.SaveProject();
    });

    host.SetHandler(Family::Goodies, acapi::kNeigToElementType, [](void* par1, void* par2, void*, void*) {
        auto* neigId = static_cast<const uint32_t*>(par1);
        auto* typeID = static_cast<int32_t*>(par2);
        if (neigId == nullptr || typeID == nullptr)
            return acapi::kErrBadParameter;
        auto found = ElementTypesByNeig().find(*neigId);
        if (found == ElementTypesByNeig().end())
            return acapi::kErrBadParameter;
        *typeID = found->second;
        return acapi::kNoError;
    });
}

}  // namespace sim
