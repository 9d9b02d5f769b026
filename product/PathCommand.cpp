/*
 * Takes both paths from the current project and offers them as XML items behind the inherited
 * command id. The constructor and SetDefault go through TakePaths, so a command set back to
 * defaults reads the project afresh. Lookup by tag leads to GetItem, which wraps the member
 * itself.
 */
#include "product/PathCommand.h"

#include "product/ZEXVuvePrefs.h"
#include "framework/project/Project.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/XMLTypeProxy.h"

namespace zexlink {

using morvaine::String;

PathCommand::PathCommand(uint32_t commandID) : Command(commandID) { TakePaths(); }

// A copy keeps the paths its source took and does not ask the project again.
PathCommand::PathCommand(const PathCommand& other) = default;

PathCommand& PathCommand::operator=(const PathCommand& other) = default;

PathCommand::~PathCommand() = default;

// Index 0 is the inherited item, 1 and 2 the paths; a further item also needs the range test in
// GetItem and a branch in GetItemForTag.
uint32_t PathCommand::GetItemCount() const { return 3; }

void PathCommand::SetDefault()
{
    Command::SetDefault();
    TakePaths();
}

void PathCommand::TakePaths()
{
    zexPath.Clear();
    modelPath.Clear();
    // Reset first, so that an early return leaves empty paths counted as shown rather than the
    // previous project's answer.
    modelPathShown_ = true;
    if (const ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find())
        zexPath = prefs->specificationPath;
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    if (project == nullptr)
        return;
    if (std::unique_ptr<morvaine::DataFile> file = project->GetProjectFile()) {
        modelPath = file->GetPath();
        modelPathShown_ = file->IsPathShown();
    }
}

std::unique_ptr<morvaine::Shipping> PathCommand::GetItem(uint32_t index, bool attributesOnly)
{
    if (index == 0 || index > 2)
        return Command::GetItem(index, attributesOnly);
    // Both paths are elements, not attributes, so an attribute pass gets nothing for them.
    if (attributesOnly)
        return nullptr;
    return std::make_unique<morvaine::XMLTypeProxy<String>>(index == 1 ? &zexPath : &modelPath,
                                                             index == 1 ? kZexPathName : kModelPathName);
}

std::unique_ptr<morvaine::Shipping> PathCommand::GetItemForTag(const String& tag)
{
    if (tag == kZexPathName)
        return GetItem(1, false);
    if (tag == kModelPathName)
        return GetItem(2, false);
    return Command::GetItemForTag(tag);
}

std::unique_ptr<morvaine::Shipping> PathCommand::GetItemByName(const String& name, const String&)
{
    return FindItem(name);
}

}  // namespace zexlink
