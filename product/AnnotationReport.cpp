#include "product/AnnotationReport.h"

#include "product/Annotation.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/PathCommand.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ResultReceiver.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/ReplacementFile.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/Errors.h"

namespace zexlink {

using morvaine::String;

namespace {

constexpr const char* kModelItemNames[] = {PathCommand::kModelPathName, AnnotationList::kTagName};
constexpr const char* kReportItemNames[] = {PathCommand::kZexPathName, AnnotatedModel::kTagName};

// The product's notes (kNoteStrings) for a project without annotations and for one that has never
// been saved.
constexpr int16_t kReportEmptyNote = 6;
constexpr int16_t kReportUnsavedNote = 12;
// The product's error message (kErrorStrings) for a report that cannot be written, followed by its path.
constexpr int16_t kReportNotWrittenAlert = 12;

// Whether the project has a file of its own: the report names it, and an untitled project has none.
bool HasProjectFile()
{
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    return project != nullptr && project->GetProjectFile() != nullptr;
}

}  // namespace

AnnotatedModel::AnnotatedModel() = default;

AnnotatedModel::~AnnotatedModel() = default;

std::unique_ptr<morvaine::Shipping> AnnotatedModel::GetItem(uint32_t index, bool attributePass)
{
    if (attributePass)
        return nullptr;
    if (index == 0)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&modelPath, kModelItemNames[0]);
    if (index == 1)
        return std::make_unique<morvaine::XMLArrayProxy>(annotations);
    return nullptr;
}

std::unique_ptr<morvaine::Shipping> AnnotatedModel::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kModelItemNames);
}

void AnnotatedModel::SetDefault()
{
    modelPath.Clear();
    annotations.SetDefault();
}

bool AnnotatedModel::Fill(morvaine::ProgressWindow* window)
{
    modelPath.Clear();
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    if (project == nullptr)
        return false;
    const std::unique_ptr<morvaine::DataFile> file = project->GetProjectFile();
    if (file == nullptr)
        return false;
    modelPath = file->GetPath();
    return GatheredEveryView(annotations.GatherProject(window));
}

AnnotationReport::AnnotationReport() = default;

AnnotationReport::~AnnotationReport() = default;

std::unique_ptr<morvaine::Shipping> AnnotationReport::GetItem(uint32_t index, bool attributePass)
{
    if (attributePass)
        return nullptr;
    if (index == 0)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&zexPath, kReportItemNames[0]);
    if (index == 1)
        return std::make_unique<morvaine::XMLAssemblyProxy>(model);
    return nullptr;
}

std::unique_ptr<morvaine::Shipping> AnnotationReport::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kReportItemNames);
}

void AnnotationReport::SetDefault()
{
    zexPath.Clear();
    model.SetDefault();
}

bool AnnotationReport::Fill(morvaine::ProgressWindow* window)
{
    zexPath.Clear();
    const ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    if (prefs == nullptr)
        return false;
    zexPath = prefs->specificationPath;
    return model.Fill(window);
}

bool AnnotationReport::WriteTo(const morvaine::Directory& folder, const String& name)
{
    // The report is written into a file of its own first: a write that fails half-way must not cost
    // the person the report that was there before.
    morvaine::ReplacementFile replacement(folder, name);
    morvaine::DataFile* file = replacement.GetFile();
    if (file == nullptr)
        return false;
    bool written;
    {
        morvaine::DataBufferOut output(*file);
        morvaine::XMLWriter writer(&output);
        written = writer.Write(*this, true, true, true, true);
        output.Flush();
        written = written && output.GetStatus() == 0 && output.GetError() == acapi::kNoError;
    }
    return written && replacement.Commit();
}

ReviewAnnotation::ReviewAnnotation() = default;

ReviewAnnotation::~ReviewAnnotation() = default;

void ReviewAnnotation::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kReviewAnnotationCommand);
}

bool ReviewAnnotation::Receive(morvaine::Event&)
{
    CurrentDatabaseKeeper database;
    morvaine::Addon* addon = morvaine::GetAddon();
    if (database.GetRemembered() == nullptr || addon == nullptr)
        return true;
    // A report names the project's file, so an untitled project cannot be reviewed. The person hears so
    // before anything is asked or started, as choosing a specification now would be in vain.
    if (!HasProjectFile()) {
        morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kReportUnsavedNote));
        return true;
    }
    String annotatorPath;
    String specificationPath;
    if (!CheckReady(annotatorPath, specificationPath, false))
        return true;
    // The report shows what the project holds; whether its changes are ignored stays out of it.
    const WriteAcceptedScope markLeftOut(false);

    AnnotationReport report;
    {
        const std::shared_ptr<morvaine::ProgressWindow> window =
            morvaine::ProgressWindow::Create(morvaine::ResourceText(kProgressStrings, kProgressTitle), 3);
        if (!report.Fill(window.get()))
            return true;
    }
    if (report.model.annotations.empty()) {
        morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kReportEmptyNote));
        return true;
    }

    // The report lies beside the specification file and takes its whole name, so every project that
    // uses one specification writes the same report.
    const morvaine::DataFile specification(specificationPath, morvaine::DataFile::kReadMode, false);
    const std::unique_ptr<morvaine::Directory> folder(specification.GetParent());
    String name = specification.GetName();
    const uint32_t lastKept = name.FindLastNotOf(".");
    if (folder == nullptr || lastKept == morvaine::kNone)
        return true;
    name = name.GetSubString(0, lastKept + 1) + "." + AnnotationReport::kExtension;
    if (!report.WriteTo(*folder, name)) {
        // The report that was there before stays as it was, and the program is not asked to show it.
        const morvaine::DataFile target(*folder, name, morvaine::DataFile::kReadMode, false);
        ShowFileError(kReportNotWrittenAlert, target.GetPath());
        return true;
    }

    // Nobody waits: the program shows the report and the command is done.
    CommandList commands(nullptr);
    commands.push_back(new ReviewAnnotationCommand(ResultReceiver::kCommandID));
    addon->Publish(commands);
    return true;
}

}  // namespace zexlink
