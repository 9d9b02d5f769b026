// A module's dialog resource ("GSDG") as the host's dialog functions read it to make a dialog.
//
// The data (after the 32-bit length that every resource but a string list begins with), little-endian:
// a 16-bit format version (1); the content's width and height, the minimum width and height and the
// grow type, each 16-bit; the title (a 32-bit byte length and its UTF-8 bytes); the 16-bit item count;
// then for each item a 16-bit length of the rest of its record, the item kind (a byte, in the order of
// ItemKind) and a byte 0, the rectangle (left, top, right, bottom, 16-bit each), the 32-bit value and
// the text (a 32-bit byte length and its UTF-8 bytes). A record may hold more than that; the reader
// skips what it does not know. The resource compiler (standin/rescomp) writes this from the "GSDG" form
// of the resource files.
//
// A dialog's help texts are the resource "DLGH" of the dialog's id, in the layout of a string list
// (standin/libs/Resources.h): item n's text is the help of dialog item n. The host gives each item its
// help text when it makes the dialog; an item the list leaves out has none.
#pragma once

#include "standin/libs/Dialogs.h"
#include "host/win/Resources.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct DialogResourceItem {
    ItemKind kind = ItemKind::StaticText;
    ItemRect rect;
    int32_t value = 0;
    std::string text;  // UTF-8
    std::string help;  // UTF-8; empty when the dialog's help texts give it none
};

struct DialogResource {
    int32_t id = 0;
    std::string title;  // UTF-8
    int16_t width = 0;
    int16_t height = 0;
    int16_t minWidth = 0;
    int16_t minHeight = 0;
    int16_t growType = 0;
    std::vector<DialogResourceItem> items;  // item n is items[n - 1]
};

// The module's dialog resource of that id; nullopt when the module has none or its data are not a
// dialog's.
std::optional<DialogResource> ReadDialogResource(HMODULE module, int32_t id);

}  // namespace standin
