// The Windows resource functions over the registered resource tables.

#include "host/win/Resources.h"

#include "standin/libs/Resources.h"
#include "standin/libs/gs/CodePage.h"
#include "host/acapi/FourCC.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace standin {
namespace {

// Maps each module to its table by pointer only; the tables belong to whoever registered them.
std::map<HMODULE, const ResourceTable*>& Tables()
{
    static auto* tables = new std::map<HMODULE, const ResourceTable*>;  // asked until the end
    return *tables;
}

// A linear search in which the first match wins. The result points into the registered table.
const Resource* Find(HMODULE module, uint32_t type, int32_t id)
{
    auto found = Tables().find(module);
    if (found == Tables().end() || found->second == nullptr)
        return nullptr;
    const ResourceTable& table = *found->second;
    for (uint32_t i = 0; i < table.count; ++i)
        if (table.resources[i].type == type && table.resources[i].id == id)
            return &table.resources[i];
    return nullptr;
}

bool ReadWord(const Resource& resource, uint32_t offset, uint32_t& value)
{
    // The size is tested first because size - 4 would wrap around for a shorter resource.
    if (resource.size < 4 || offset > resource.size - 4)
        return false;
    const unsigned char* p = resource.data + offset;
    // Built byte by byte, low byte first, so neither alignment nor the host's byte order matters:
    // 01 02 00 00 reads as 513.
    value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
            static_cast<uint32_t>(p[3]) << 24;
    return true;
}

// The UTF-8 text of the item, or false when the list has no such item (or is malformed).
bool FindItem(const Resource& list, int32_t item, std::string& text)
{
    uint32_t count = 0;
    if (item < 1 || !ReadWord(list, 0, count) || static_cast<uint32_t>(item) > count)
        return false;
    // After the count, each item is a length word followed by its bytes without padding, so an
    // item is reached only by walking those before it. With lengths 3 and 5, the first text starts
    // at 8, the second length at 11 and its text at 15.
    uint32_t offset = 4;
    for (int32_t i = 1;; ++i) {
        uint32_t length = 0;
        if (!ReadWord(list, offset, length))
            return false;
        offset += 4;
        // A missing item has a length word but no bytes, yet still takes up a number.
        if (length == kMissingStringItem) {
            if (i == item)
                return false;
            continue;
        }
        // ReadWord has shown that offset is within the list, so this subtraction cannot wrap.
        if (length > list.size - offset)
            return false;
        if (i == item) {
            text.assign(reinterpret_cast<const char*>(list.data + offset), length);
            return true;
        }
        offset += length;
    }
}

std::string ToSystemPage(const std::string& utf8)
{
    const CodePage* source = FindCodePage(GS::kCharCodeUTF8);
    const CodePage* target = FindCodePage(GS::kCharCodeSystem);
    // If either code page is not found, the text goes through unchanged, still in UTF-8.
    if (source == nullptr || target == nullptr)
        return utf8;
    std::u16string wide;
    source->Decode(utf8.data(), static_cast<int32_t>(utf8.size()), wide);
    std::string result;
    target->Encode(wide.data(), static_cast<int32_t>(wide.size()), result);
    return result;
}

}  // namespace

// Keeps the pointer without copying, so the table must outlive its registration. Null removes the
// entry, and the previous table is returned so that a caller can restore it.
const ResourceTable* RegisterResources(HMODULE module, const ResourceTable* table)
{
    auto found = Tables().find(module);
    const ResourceTable* previous = found == Tables().end() ? nullptr : found->second;
    if (table == nullptr)
        Tables().erase(module);
    else
        Tables()[module] = table;
    return previous;
}

}  // namespace standin

HRSRC FindResourceA(HMODULE module, const char* name, const char* type)
{
    // The name carries a number in place of a pointer; values above 0xFFFF are refused as real
    // strings. The type is a real string of exactly four characters.
    auto id = reinterpret_cast<uintptr_t>(name);
    if (type == nullptr || id > 0xFFFF || std::strlen(type) != 4)
        return nullptr;
    char code[5] = {type[0], type[1], type[2], type[3], '\0'};
    const standin::Resource* resource = standin::Find(module, acapi::FourCC(code), static_cast<int32_t>(id));
    return reinterpret_cast<HRSRC>(const_cast<standin::Resource*>(resource));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return nullptr;
    return const_cast<unsigned char*>(reinterpret_cast<const standin::Resource*>(resource)->data);
}

uint32_t SizeofResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return 0;
    return reinterpret_cast<const standin::Resource*>(resource)->size;
}

// LoadResource already returns the address of the bytes.
void* LockResource(HGLOBAL data) { return data; }

int32_t LoadIndexedStringA(HMODULE module, int32_t listId, int32_t item, char* buffer, int32_t bufferSize)
{
    const standin::Resource* list = standin::Find(module, acapi::FourCC("STR#"), listId);
    std::string text;
    if (list == nullptr || !standin::FindItem(*list, item, text))
        return -1;
    // Converted before measuring, so both the cut and the returned length count bytes of the
    // system code page.
    text = standin::ToSystemPage(text);
    if (buffer != nullptr && bufferSize > 0) {
        // Leaves room for the terminator. A 10-byte text in a buffer of 4 is cut to 3 bytes, but
        // 10 is returned, which lets the caller notice the cut.
        size_t n = std::min(text.size(), static_cast<size_t>(bufferSize) - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int32_t>(text.size());
}
