// The Windows shell's special folders, kept on the virtual drive C: the user's application data is
// "C:\Users\User\AppData\Roaming", the common application data "C:\ProgramData". Each is made when it
// is first asked for, whether or not the caller asked for it to be made; any other folder id is refused.

#include "host/win/Folders.h"

#include "standin/libs/WindowsFaults.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <cstring>
#include <string>

HRESULT SHGetFolderPathA(HWND, int32_t folder, void* token, uint32_t flags, char* path)
{
    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::SHGetFolderPath, &fault))
        return fault;
    if (path == nullptr || token != nullptr || flags != 0)
        return E_INVALIDARG;
    const char* text = nullptr;
    switch (folder & ~CSIDL_FLAG_CREATE) {
    case CSIDL_APPDATA:
        text = "C:\\Users\\User\\AppData\\Roaming";
        break;
    case CSIDL_COMMON_APPDATA:
        text = "C:\\ProgramData";
        break;
    default:
        return E_INVALIDARG;
    }
    // These folders exist on every system; the stand-in makes them when first asked for.
    IO::Folder made(IO::Location(text), IO::Folder::OnNotFound::Create);
    if (made.GetStatus() != 0)
        return E_FAIL;
    std::strncpy(path, text, MAX_PATH - 1);
    path[MAX_PATH - 1] = '\0';
    return S_OK;
}
