#include "product/FindUpdate.h"

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ResultKinds.h"
#include "product/ResultReceiver.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/NameRequest.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"

#include <memory>
#include <utility>

namespace zexlink {

using morvaine::String;

namespace {

// The notes of these commands (kNoteStrings).
constexpr int16_t kNoAnnotationsYetNote = 6;
constexpr int16_t kAllCurrentNote = 7;
constexpr int16_t kNoneMatchingNote = 8;
// Counting the views, reading them and waiting for the program.
constexpr int16_t kCheckPhases = 3;

void NotifyCheck(int16_t item) { morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, item)); }

}  // namespace

void CheckAnnotations(bool updateMode, const std::optional<GS::UniString>& searchText)
{
    morvaine::Addon* addon = morvaine::GetAddon();
    if (addon == nullptr || !CheckReady(false))
        return;
    // The records sent to the program are the specification's business: the ignore mark stays out.
    const WriteAcceptedScope markLeftOut(false);

    auto list = std::make_unique<AnnotationList>();
    // One window for the whole command: the exchange reports its wait in it too, so the person can
    // cancel the wait from the window that is showing.
    const std::shared_ptr<morvaine::ProgressWindow> window =
        morvaine::ProgressWindow::Create(morvaine::ResourceText(kProgressStrings, kUpdateProgressTitle), kCheckPhases);
    // A Cancel, or views that could not be read, leave everything as it was: no command file, no Annotator.
    if (!GatheredEveryView(list->GatherProject(window.get())))
        return;
    if (searchText.has_value())
        list->FilterByText(*searchText);
    if (list->empty()) {
        NotifyCheck(searchText.has_value() ? kNoneMatchingNote : kNoAnnotationsYetNote);
        return;
    }

    ResultReceiver receiver;
    CommandList commands(&receiver);
    commands.SetProgressMonitor(window);
    commands.push_back(new RetrieveClauseCommand(list.get(), ResultReceiver::kCommandID));
    if (!addon->Publish(commands))
        return;
    const auto* result = receiver.GetOnlyResult<RetrieveAnnotationResult>();
    if (result == nullptr || !result->hasAnnotations)
        return;
    // Every clause returned is present, titled or not: only a clause the answer leaves out reads as
    // removed from the specification.
    list->MergeRetrieved(result->annotations);

    const bool show = !updateMode || list->hasDifferences;
    AnnotationPalette* palette = AnnotationPalette::GetInstance();
    palette->Show(std::move(list), updateMode);
    if (show) {
        palette->Open(true);
    } else {
        NotifyCheck(kAllCurrentNote);
        palette->Hide();
    }
}

UpdateAnnotation::UpdateAnnotation() = default;

UpdateAnnotation::~UpdateAnnotation() = default;

void UpdateAnnotation::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kUpdateAnnotationCommand);
}

bool UpdateAnnotation::Receive(morvaine::Event&)
{
    const CurrentDatabaseKeeper database;
    if (database.GetRemembered() != nullptr)
        CheckAnnotations(true, std::nullopt);
    return true;
}

FindAnnotation::FindAnnotation() = default;

FindAnnotation::~FindAnnotation() = default;

void FindAnnotation::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kFindAnnotationCommand);
}

bool FindAnnotation::Receive(morvaine::Event&)
{
    const CurrentDatabaseKeeper database;
    if (database.GetRemembered() == nullptr)
        return true;
    morvaine::NameRequest request(nullptr, morvaine::ResourceText(kProgressStrings, kTitleItem),
                                  morvaine::ResourceText(kNoteStrings, kPromptItem), String());
    // The text as typed, whole: under a system page that lacks some of its characters it still finds
    // only the clauses that hold them.
    const GS::UniString& text = request.GetWholeName();
    if (request.WasCancelled())
        return true;
    CheckAnnotations(false, text.IsEmpty() ? std::nullopt : std::optional<GS::UniString>(text));
    return true;
}

}  // namespace zexlink
