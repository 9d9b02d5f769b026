#include "product/RestoreIgnored.h"

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/ConfirmAlert.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/WarnAlert.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"

#include <memory>

namespace zexlink {
namespace {

// The notes of this command (kNoteStrings), and its question (kQuestionStrings).
constexpr int16_t kNothingIgnoredNote = 10;
constexpr int16_t kRestoredCountNote = 11;
constexpr int16_t kRestoreQuestion = 11;

}  // namespace

RestoreIgnored::RestoreIgnored() = default;

RestoreIgnored::~RestoreIgnored() = default;

void RestoreIgnored::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kRestoreIgnoredCommand);
}

bool RestoreIgnored::Receive(morvaine::Event&)
{
    CurrentDatabaseKeeper database;
    if (database.GetRemembered() == nullptr)
        return true;
    if (morvaine::ConfirmAlert().Ask(morvaine::ResourceText(kQuestionStrings, kRestoreQuestion)) != 1)
        return true;

    AnnotationList list;
    {
        const std::shared_ptr<morvaine::ProgressWindow> window =
            morvaine::ProgressWindow::Create(morvaine::ResourceText(kProgressStrings, kUpdateProgressTitle), 3);
        // A Cancel, or views that could not be read, leave every record as it is.
        if (!GatheredEveryView(list.GatherProject(window.get())))
            return true;
    }
    if (list.KeepIgnored() == 0) {
        morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kNothingIgnoredNote));
        return true;
    }

    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    const uint32_t step = host.OpenUndoableSession(morvaine::ResourceText(kStepStrings, kUpdateStep));
    if (step == morvaine::HostEnvironment::kUndoRefused) {
        // Nothing can be stored outside a step: every record stays marked.
        morvaine::WarnAlert().Show(morvaine::ResourceText(kQuestionStrings, kFailedToUpdateWarning));
        return true;
    }
    // The notice counts what was done, not what was found: a clause counts when at least one of its
    // elements was rewritten, and a refused store is reported after it.
    uint32_t restoredClauses = 0;
    uint32_t refusedTotal = 0;
    {
        const morvaine::ScopeExit closeStep([&host, step] {
            if (step != 0)
                host.CloseUndoableSession(step);
        });
        for (Annotation& record : list) {
            uint32_t refused = 0;
            if (record.RestoreIgnoredLinks(refused) > 0)
                ++restoredClauses;
            refusedTotal += refused;
        }
    }
    morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kRestoredCountNote) +
                                 morvaine::NumberToString(restoredClauses));
    if (refusedTotal > 0)
        morvaine::WarnAlert().Show(morvaine::ResourceText(kQuestionStrings, kFailedToUpdateWarning));
    return true;
}

}  // namespace zexlink
