// 'SLPD': the host's own file dialog, answered by the user like every file dialog.

#include <sys/stat.h>

#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/dg/FileDialog.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "standin/sim/Host.h"

namespace sim {

void RegisterFileRequests(Host& host)
{
    host.SetHandler(Family::Interface, acapi::kSelectFile, [&host](void* par1, void* par2, void* par3, void*) {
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
    });
}

}  // namespace sim
