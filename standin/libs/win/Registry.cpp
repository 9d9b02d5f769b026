/*
 * Implements the registry calls, and direct access by root, view and path, over one text file. An
 * operation that needs keys or values loads the file into a local store, and one that changes them
 * saves it again, so only the open handles live in memory between calls. A handle is the address
 * of a heap OpenKey, and the set in OpenKeys decides which addresses are valid. Opening or
 * creating a key resolves the parent, selects the view and joins the path before the store is
 * consulted.
 */
#include "host/win/Registry.h"

#include "standin/libs/Registry.h"
#include "standin/libs/RootFolder.h"
#include "standin/libs/WindowsFaults.h"
#include "standin/libs/win/RegistryStore.h"

#include <cstring>
#include <set>
#include <string>

namespace standin {
namespace {

// What a handle stands for: a key of one root and view, opened with some access.
struct OpenKey {
    RegistryRoot root;
    RegistryView view;
    // Relative to the root; empty means the root itself.
    std::string path;
    // The requested rights without the two WOW64 bits, whose effect is already held in the view.
    REGSAM access;
};

// The live handles. NewHandle adds an entry and RegCloseKey removes and deletes it.
std::set<OpenKey*>& OpenKeys()
{
    static std::set<OpenKey*> keys;
    return keys;
}

// A predefined root or an open handle, as one key; false for an unknown handle.
bool Resolve(HKEY key, OpenKey& resolved)
{
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        resolved.root = key == HKEY_CURRENT_USER ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine;
        resolved.view = RegistryView::View64;
        resolved.path.clear();
        resolved.access = KEY_ALL_ACCESS;
        return true;
    }
    // The handle is only compared as an address until the set confirms it; reading through it
    // earlier could touch memory that is not an OpenKey.
    auto* open = reinterpret_cast<OpenKey*>(key);
    if (OpenKeys().count(open) == 0)
        return false;
    resolved = *open;
    return true;
}

bool IsPredefined(HKEY key) { return key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE; }

// The view an access mask asks for below the given key; false when it asks for both.
bool SelectView(HKEY parent, const OpenKey& resolved, REGSAM access, RegistryView& view)
{
    // An explicit flag wins, a predefined root defaults to the 64-bit view, and an open handle
    // passes on its own view. So a key opened with KEY_WOW64_32KEY under HKEY_LOCAL_MACHINE gives
    // its sub-keys the 32-bit view without repeating the flag.
    bool want64 = (access & KEY_WOW64_64KEY) != 0;
    bool want32 = (access & KEY_WOW64_32KEY) != 0;
    if (want64 && want32)
        return false;
    if (want32)
        view = RegistryView::View32;
    else if (want64 || IsPredefined(parent))
        view = RegistryView::View64;
    else
        view = resolved.view;
    // The current user's keys are shared by both views.
    if (resolved.root == RegistryRoot::CurrentUser)
        view = RegistryView::View64;
    return true;
}

// The parent's path joined with the sub-key's; false for a path with empty names in it.
bool JoinPath(const std::string& parent, const char* subKey, std::string& path)
{
    // A null sub-key counts as empty and names the parent itself. One trailing backslash is
    // dropped: below Software, "Fonts\" gives "Software\Fonts", while "\Fonts" is refused.
    std::string sub = subKey != nullptr ? subKey : "";
    if (!sub.empty() && sub.back() == '\\')
        sub.pop_back();
    if (!sub.empty() && (sub.front() == '\\' || sub.find("\\\\") != std::string::npos))
        return false;
    if (sub.empty())
        path = parent;
    else if (parent.empty())
        path = sub;
    else
        path = parent + "\\" + sub;
    return true;
}

// The copy belongs to the handle until RegCloseKey deletes it, and it counts in OpenRegistryKeys
// until then.
HKEY NewHandle(const OpenKey& key)
{
    auto* open = new OpenKey(key);
    OpenKeys().insert(open);
    return reinterpret_cast<HKEY>(open);
}

bool LoadStore(RegistryStore& store) { return store.Load(GetRegistryFile()); }

}  // namespace

std::filesystem::path GetRegistryFile() { return GetRootFolder().GetPath() / "registry.txt"; }

bool SetRegistryValue(RegistryRoot root, RegistryView view, const std::string& path, const std::string& name,
                      const RegistryValue& value)
{
    // Matches SelectView, which puts the current user's keys in the 64-bit view. Without this, a
    // value written here for the 32-bit view would not be found through a handle.
    if (root == RegistryRoot::CurrentUser)
        view = RegistryView::View64;
    RegistryStore store;
    if (!LoadStore(store))
        return false;
    // SetValue refuses a missing key, so the whole chain of keys is made first. The result is
    // ignored because false also means that the key was there already.
    store.CreateKey(root, view, path);
    return store.SetValue(root, view, path, name, value) && store.Save(GetRegistryFile());
}

std::optional<RegistryValue> FindRegistryValue(RegistryRoot root, RegistryView view, const std::string& path,
                                               const std::string& name)
{
    if (root == RegistryRoot::CurrentUser)
        view = RegistryView::View64;
    RegistryStore store;
    if (!LoadStore(store))
        return std::nullopt;
    const RegistryValue* value = store.FindValue(root, view, path, name);
    if (value == nullptr)
        return std::nullopt;
    // Copied out, since the pointer leads into the local store, which ends with this function.
    return *value;
}

bool HasRegistryKey(RegistryRoot root, RegistryView view, const std::string& path)
{
    if (root == RegistryRoot::CurrentUser)
        view = RegistryView::View64;
    RegistryStore store;
    // A file that cannot be loaded gives the same answer as a missing key.
    return LoadStore(store) && store.HasKey(root, view, path);
}

int64_t OpenRegistryKeys() { return static_cast<int64_t>(OpenKeys().size()); }

}  // namespace standin

using standin::OpenKey;
using standin::RegistryStore;

int32_t RegCreateKeyExA(HKEY key, const char* subKey, uint32_t reserved, const char*, uint32_t options, REGSAM access,
                        const void*, HKEY* result, uint32_t* disposition)
{
    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::RegCreateKeyEx, &fault))
        return fault;
    if (result == nullptr || reserved != 0 || options != 0)
        return ERROR_INVALID_PARAMETER;
    OpenKey parent{};
    if (!standin::Resolve(key, parent))
        return ERROR_INVALID_HANDLE;
    // The parent's view only fills the field until SelectView sets the final one.
    OpenKey created{parent.root, parent.view, {}, access & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY)};
    if (!standin::SelectView(key, parent, access, created.view))
        return ERROR_INVALID_PARAMETER;
    if (!standin::JoinPath(parent.path, subKey, created.path))
        return ERROR_BAD_PATHNAME;
    RegistryStore store;
    if (!standin::LoadStore(store))
        return ERROR_BADDB;
    // True for an empty path, so reopening the parent itself needs no right to create.
    bool exists = store.HasKey(created.root, created.view, created.path);
    if (!exists) {
        // The right is checked on the parent handle, and only when a key has to be made. The
        // handle is allocated after a successful save, so a failure leaves nothing for the caller
        // to close.
        if ((parent.access & KEY_CREATE_SUB_KEY) == 0)
            return ERROR_ACCESS_DENIED;
        store.CreateKey(created.root, created.view, created.path);
        if (!store.Save(standin::GetRegistryFile()))
            return ERROR_ACCESS_DENIED;
    }
    *result = standin::NewHandle(created);
    if (disposition != nullptr)
        *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    return ERROR_SUCCESS;
}

int32_t RegOpenKeyExA(HKEY key, const char* subKey, uint32_t options, REGSAM access, HKEY* result)
{
    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::RegOpenKeyEx, &fault))
        return fault;
    if (result == nullptr || options != 0)
        return ERROR_INVALID_PARAMETER;
    OpenKey parent{};
    if (!standin::Resolve(key, parent))
        return ERROR_INVALID_HANDLE;
    OpenKey opened{parent.root, parent.view, {}, access & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY)};
    if (!standin::SelectView(key, parent, access, opened.view))
        return ERROR_INVALID_PARAMETER;
    if (!standin::JoinPath(parent.path, subKey, opened.path))
        return ERROR_BAD_PATHNAME;
    RegistryStore store;
    if (!standin::LoadStore(store))
        return ERROR_BADDB;
    // Unlike RegCreateKeyExA, a missing key is an error here and the file is never written.
    if (!store.HasKey(opened.root, opened.view, opened.path))
        return ERROR_FILE_NOT_FOUND;
    *result = standin::NewHandle(opened);
    return ERROR_SUCCESS;
}

int32_t RegSetValueExA(HKEY key, const char* valueName, uint32_t reserved, uint32_t type, const uint8_t* data,
                       uint32_t size)
{
    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::RegSetValueEx, &fault))
        return fault;
    if (reserved != 0 || (data == nullptr && size != 0))
        return ERROR_INVALID_PARAMETER;
    OpenKey target{};
    if (!standin::Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    if ((target.access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    RegistryStore store;
    if (!standin::LoadStore(store))
        return ERROR_BADDB;
    // A handle does not keep its key alive: the file is read anew, and the key may have gone since
    // it was opened. A root passes this check in any case.
    if (!store.HasKey(target.root, target.view, target.path))
        return ERROR_KEY_DELETED;
    standin::RegistryValue value;
    value.type = type;
    // With size zero the data pointer may be null, and the value is stored with no bytes.
    if (size != 0)
        value.bytes.assign(reinterpret_cast<const char*>(data), size);
    if (!store.SetValue(target.root, target.view, target.path, valueName != nullptr ? valueName : "", value) ||
        !store.Save(standin::GetRegistryFile()))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

int32_t RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type, uint8_t* data,
                         uint32_t* size)
{
    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::RegQueryValueEx, &fault))
        return fault;
    if (reserved != nullptr || (data != nullptr && size == nullptr))
        return ERROR_INVALID_PARAMETER;
    OpenKey target{};
    if (!standin::Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    if ((target.access & KEY_QUERY_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    RegistryStore store;
    if (!standin::LoadStore(store))
        return ERROR_BADDB;
    if (!store.HasKey(target.root, target.view, target.path))
        return ERROR_KEY_DELETED;
    // A null name is looked up as the empty name, which is the key's default value.
    const standin::RegistryValue* value =
        store.FindValue(target.root, target.view, target.path, valueName != nullptr ? valueName : "");
    if (value == nullptr)
        return ERROR_FILE_NOT_FOUND;
    auto needed = static_cast<uint32_t>(value->bytes.size());
    if (type != nullptr)
        *type = value->type;
    // Without a buffer this is a query for the size, the type, or just whether the value exists.
    if (data == nullptr) {
        if (size != nullptr)
            *size = needed;
        return ERROR_SUCCESS;
    }
    // Nothing is copied unless the whole value fits: for 10 bytes and a *size of 4, *size becomes
    // 10 and the caller can retry with a larger buffer. The type has been written by then.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (needed != 0)
        std::memcpy(data, value->bytes.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

int32_t RegCloseKey(HKEY key)
{
    if (standin::IsPredefined(key))
        return ERROR_SUCCESS;
    auto* open = reinterpret_cast<OpenKey*>(key);
    // Erasing by address comes before the delete, so an unknown handle is refused without being
    // read or freed.
    if (standin::OpenKeys().erase(open) == 0)
        return ERROR_INVALID_HANDLE;
    delete open;
    return ERROR_SUCCESS;
}
