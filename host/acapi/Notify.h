// Notifications: the host tells the add-on of the project's life (new, opened, saved, closed, the
// application quitting, the changes of a shared project) and of changes to elements, by calling the
// handlers the add-on installed. The host calls them synchronously, also from inside a call the add-on
// is making (opening or saving the project, editing an element).
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

struct API_ElementMemo;

namespace acapi {

struct ToolBoxItem;

// ---- Project notifications ---------------------------------------------------------------------------
// Each is one bit, so that a set of them is a mask.
constexpr uint32_t kNotifyNewProject = 0x1;  // a new, untitled project
constexpr uint32_t kNotifyNewAndReset = 0x2;  // a new project with the settings reset
constexpr uint32_t kNotifyProjectOpened = 0x4;
constexpr uint32_t kNotifyBeforeSave = 0x8;  // the project is about to be saved
constexpr uint32_t kNotifyProjectSaved = 0x10;
constexpr uint32_t kNotifyProjectClosed = 0x20;
constexpr uint32_t kNotifyQuit = 0x40;  // the application quits
constexpr uint32_t kNotifyTemporarySave = 0x80;  // the project is saved for a backup
constexpr uint32_t kNotifyBeforeOpen = 0x100;
constexpr uint32_t kNotifyBeforeClose = 0x200;
constexpr uint32_t kNotifyBeforeSaveAs = 0x400;
constexpr uint32_t kNotifyProjectRenamed = 0x800;
constexpr uint32_t kNotifyChangesSent = 0x8000;  // the user sent changes to the shared project
constexpr uint32_t kNotifyChangesReceived = 0x10000;  // the user received changes from the shared project
constexpr uint32_t kNotifySharedProjectJoined = 0x40000;
constexpr uint32_t kNotifySharedProjectLeft = 0x80000;
constexpr uint32_t kNotifyReservationChanged = 0x100000;
constexpr uint32_t kNotifyLibrariesChanged = 0x200000;  // the loaded libraries changed
constexpr uint32_t kNotifyUndoRedo = 0x1000000;
constexpr uint32_t kNotifyUserChanged = 0x2000000;

// The add-on's handler of project notifications: the notification and a parameter that depends on it
// (0 for all those above). Its answer is ignored.
using ProjectEventHandler = GSErrCode (*)(uint32_t notification, int32_t parameter);

// ---- Element notifications ---------------------------------------------------------------------------
constexpr int32_t kNotifyElementBegin = -1;  // a run of element notifications begins (no element)
constexpr int32_t kNotifyElementEnd = -2;  // the run ends (no element)
constexpr int32_t kNotifyElementNew = 1;  // an element was made
constexpr int32_t kNotifyElementEdit = 4;  // an element was moved, turned, mirrored or stretched
constexpr int32_t kNotifyElementDelete = 5;  // an element was deleted

}  // namespace acapi

// What an element notification carries: the notification and the element's header (the header of an
// element that is gone for a deletion; a zeroed header for the begin and the end of a run).
struct API_NotifyElementType {
    int32_t notifID;
    int32_t filler;
    API_Elem_Head elemHead;
    uint8_t reserved[16];
};
static_assert(sizeof(API_NotifyElementType) == 120);
static_assert(offsetof(API_NotifyElementType, elemHead) == 8);

namespace acapi {

// The add-on's handler of element notifications. Its answer is ignored.
using ElementEventHandler = GSErrCode (*)(const API_NotifyElementType* notification);

// ---- The notification family (FunctionTable::notify) ------------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kCatchProjectEvent = FourCC("CPRJ");
constexpr uint32_t kInstallElementObserver = FourCC("IELO");
constexpr uint32_t kCatchNewElement = FourCC("CNEL");
constexpr uint32_t kGetParentElement = FourCC("NPAR");

}  // namespace acapi

// Asks for the project notifications in the mask, to be handed to the handler; replaces what was asked
// before. A null handler or an empty mask asks for none.
GSErrCode ACAPI_Notify_CatchProjectEvent(uint32_t notifications, acapi::ProjectEventHandler handler);
// Installs the handler of the notifications about elements that have an observer: their edits and
// deletions, each run of them between a begin and an end. Replaces the handler installed before; null
// removes it.
GSErrCode ACAPI_Notify_InstallElementObserver(acapi::ElementEventHandler handler);
// Asks to be told, through the handler, of new elements of the tool's element type and variation (a
// null tool: of every type). The host attaches an observer to every element it reports this way, so
// that its later edits reach the element observer. A second request for the same type replaces the
// first; a null handler withdraws it.
GSErrCode ACAPI_Notify_CatchNewElement(const acapi::ToolBoxItem* tool, acapi::ElementEventHandler handler);
// While an element notification with an element runs (new, edit, delete), the record of the notified
// element: as the project holds it now, or for a deleted element as it was. With a memo, the memo is
// cleared and gets new handles of the element's parts that the mask names, as ACAPI_Element_GetMemo
// hands them out. kErrGeneral outside such a notification (and during the begin and end of a run);
// kErrBadParameter for a null record.
GSErrCode ACAPI_Notify_GetParentElement(API_Element* element, API_ElementMemo* memo, uint32_t memoMask);
