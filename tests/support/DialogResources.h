// Dialog resources ("GSDG") of a test's own, in the layout the resource compiler writes
// (standin/libs/DialogResource.h), registered under a module handle of the test's choosing while the
// object lives.
#pragma once

#include "standin/libs/Dialogs.h"
#include "standin/libs/Resources.h"
#include "host/acapi/FourCC.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One item of a dialog. Encode writes the items in list order, and no item number is stored with
// them.
struct DialogItemData {
    standin::ItemKind kind;
    standin::ItemRect rect;
    std::string text;
    int32_t value = 0;
};

struct DialogData {
    int32_t id = 0;
    std::string title;
    int16_t width = 300;
    int16_t height = 120;
    int16_t minWidth = 0;  // 0: the size
    int16_t minHeight = 0;
    int16_t growType = 0;  // DG::kGrowNone ...
    std::vector<DialogItemData> items;
};

// Dialogs are collected with Add or AddRaw, published together by Register and withdrawn by the
// destructor. The registered table points into this object's own vectors, so the object must
// neither move nor change between Register and its destruction.
class DialogResources {
public:
    using Bytes = std::vector<unsigned char>;

    // The dialog's data with the length in front.
    static Bytes Encode(const DialogData& dialog)
    {
        Bytes body;
        Put(body, 1, 2);
        Put(body, static_cast<uint16_t>(dialog.width), 2);
        Put(body, static_cast<uint16_t>(dialog.height), 2);
        // A minimum of 0 is written as the full size: with width 300 and minWidth 0 the field
        // holds 300.
        Put(body, static_cast<uint16_t>(dialog.minWidth != 0 ? dialog.minWidth : dialog.width), 2);
        Put(body, static_cast<uint16_t>(dialog.minHeight != 0 ? dialog.minHeight : dialog.height), 2);
        Put(body, static_cast<uint16_t>(dialog.growType), 2);
        PutText(body, dialog.title);
        Put(body, dialog.items.size(), 2);
        for (const DialogItemData& item : dialog.items) {
            Bytes record;
            record.push_back(static_cast<unsigned char>(item.kind));
            record.push_back(0);
            for (int16_t side : {item.rect.left, item.rect.top, item.rect.right, item.rect.bottom})
                Put(record, static_cast<uint16_t>(side), 2);
            Put(record, static_cast<uint32_t>(item.value), 4);
            PutText(record, item.text);
            // The two-byte size counts the record without itself: 18 fixed bytes plus the text, so
            // 20 for the text OK. It is known only once the record is complete, hence the separate
            // buffer.
            Put(body, record.size(), 2);
            body.insert(body.end(), record.begin(), record.end());
        }
        Bytes data;
        Put(data, body.size(), 4);
        data.insert(data.end(), body.begin(), body.end());
        return data;
    }

    // The id travels beside the data, as Encode does not write it.
    DialogResources& Add(const DialogData& dialog) { return AddRaw(dialog.id, Encode(dialog)); }
    // Any bytes as the data of a dialog resource.
    DialogResources& AddRaw(int32_t id, Bytes data)
    {
        data_.emplace_back(id, std::move(data));
        return *this;
    }

    // Makes them the resources of the module (the table it had before comes back afterwards).
    void Register(HMODULE module)
    {
        resources_.clear();
        // The loop binds by reference so that each Resource points at the bytes held in data_, not
        // at a copy that dies with the iteration.
        for (const auto& [id, bytes] : data_)
            resources_.push_back(standin::Resource{acapi::FourCC("GSDG"), id, bytes.data(),
                                                   static_cast<uint32_t>(bytes.size())});
        table_ = standin::ResourceTable{resources_.data(), static_cast<uint32_t>(resources_.size())};
        module_ = module;
        previous_ = standin::RegisterResources(module, &table_);
        registered_ = true;
    }

    ~DialogResources()
    {
        // Without a Register there is no earlier table to put back, and module_ is still null.
        if (registered_)
            standin::RegisterResources(module_, previous_);
    }

private:
    // Writes the lowest byte first and drops what does not fit the width: 300 in two bytes becomes
    // 2C 01.
    static void Put(Bytes& bytes, uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    static void PutText(Bytes& bytes, const std::string& text)
    {
        Put(bytes, text.size(), 4);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<std::pair<int32_t, Bytes>> data_;
    std::vector<standin::Resource> resources_;
    standin::ResourceTable table_{};
    HMODULE module_ = nullptr;
    const standin::ResourceTable* previous_ = nullptr;
    bool registered_ = false;
};

}  // namespace testsupport
