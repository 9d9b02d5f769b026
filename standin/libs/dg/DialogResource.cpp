/*
 * Decodes a dialog's description from a module's resources: the "GSDG" data gives size, title and
 * items, and an optional "DLGH" of the same id adds help texts to those items by position. Both
 * are read through one bounds-checked cursor whose failure sticks, so a run of fields can be read
 * first and tested once afterwards. A failure in the first resource yields no dialog at all, while
 * one in the second costs only the help texts from there on.
 */
#include "standin/libs/DialogResource.h"

#include "standin/libs/Resources.h"

#include <utility>

namespace standin {
namespace {

// Reads the little-endian values of a resource's data, failing (for good) at the first that runs past
// the end.
class Reader {
public:
    Reader(const unsigned char* data, uint32_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    uint32_t GetOffset() const { return offset_; }

    uint32_t Unsigned(int width)
    {
        if (!Has(static_cast<uint32_t>(width)))
            return 0;
        uint32_t value = 0;
        // The lowest byte comes first: the bytes 0x34 0x12 read with width 2 give 0x1234. The
        // width must not exceed 4, the size of the result.
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(data_[offset_ + static_cast<uint32_t>(i)]) << (8 * i);
        offset_ += static_cast<uint32_t>(width);
        return value;
    }
    int16_t Short() { return static_cast<int16_t>(Unsigned(2)); }
    std::string Text() { return Characters(Unsigned(4)); }
    std::string Characters(uint32_t length)
    {
        if (!Has(length))
            return {};
        std::string text(reinterpret_cast<const char*>(data_ + offset_), length);
        offset_ += length;
        return text;
    }
    void SkipTo(uint32_t offset)
    {
        // Moves forward only, so a record whose fields ran past its stated end fails the reader
        // here.
        if (offset < offset_ || offset > size_)
            ok_ = false;
        else
            offset_ = offset;
    }

private:
    bool Has(uint32_t count)
    {
        // Compares with what is left instead of adding to the offset, since a large length from
        // the data could wrap the sum. The offset never passes the size, so the subtraction cannot
        // wrap.
        if (ok_ && count <= size_ - offset_)
            return true;
        ok_ = false;
        return false;
    }

    const unsigned char* data_;
    uint32_t size_;
    uint32_t offset_ = 0;
    bool ok_ = true;
};

constexpr uint16_t kFormatVersion = 1;
// Relies on Separator being the last enumerator; a kind placed after it would be refused.
constexpr uint32_t kItemKinds = static_cast<uint32_t>(ItemKind::Separator) + 1;

// The help texts of the dialog's items from the module's "DLGH" of the dialog's id, when there is one;
// the texts of damaged data are left out from where they fail.
void ReadHelpTexts(HMODULE module, int32_t id, std::vector<DialogResourceItem>& items)
{
    HRSRC found = FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(id)), "DLGH");
    if (found == nullptr)
        return;
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    Reader reader(data, SizeofResource(module, found));
    const uint32_t count = reader.Unsigned(4);
    for (uint32_t item = 1; item <= count && reader.Ok(); ++item) {
        const uint32_t length = reader.Unsigned(4);
        // The marker stands where the length would and has no characters behind it.
        if (length == kMissingStringItem)
            continue;
        std::string text = reader.Characters(length);
        if (reader.Ok() && item <= items.size())
            items[item - 1].help = std::move(text);
    }
}

}  // namespace

std::optional<DialogResource> ReadDialogResource(HMODULE module, int32_t id)
{
    // The id is cut to 16 bits for the lookup; without this check 65537 would find resource 1.
    if (id < 0 || id > 0xFFFF)
        return std::nullopt;
    HRSRC found = FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(id)), "GSDG");
    if (found == nullptr)
        return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    Reader reader(data, SizeofResource(module, found));
    uint32_t length = reader.Unsigned(4);
    // The stored length leaves out its own four bytes: a resource of 100 bytes must say 96.
    // Testing Ok first keeps a resource shorter than four bytes from wrapping the subtraction.
    if (!reader.Ok() || length != SizeofResource(module, found) - 4 || reader.Unsigned(2) != kFormatVersion)
        return std::nullopt;
    DialogResource dialog;
    dialog.id = id;
    dialog.width = reader.Short();
    dialog.height = reader.Short();
    dialog.minWidth = reader.Short();
    dialog.minHeight = reader.Short();
    dialog.growType = reader.Short();
    dialog.title = reader.Text();
    uint32_t count = reader.Unsigned(2);
    for (uint32_t i = 0; i < count && reader.Ok(); ++i) {
        uint32_t recordLength = reader.Unsigned(2);
        uint32_t end = reader.GetOffset() + recordLength;
        DialogResourceItem item;
        uint32_t kind = reader.Unsigned(1);
        reader.Unsigned(1);
        // A failed read gives 0, which passes here and is caught by the test after the loop.
        if (kind >= kItemKinds)
            return std::nullopt;
        item.kind = static_cast<ItemKind>(kind);
        item.rect.left = reader.Short();
        item.rect.top = reader.Short();
        item.rect.right = reader.Short();
        item.rect.bottom = reader.Short();
        item.value = static_cast<int32_t>(reader.Unsigned(4));
        item.text = reader.Text();
        reader.SkipTo(end);
        dialog.items.push_back(std::move(item));
    }
    if (!reader.Ok())
        return std::nullopt;
    ReadHelpTexts(module, id, dialog.items);
    return dialog;
}

}  // namespace standin
