// DG's item functions: the items of an open dialog, addressed by the dialog's id and the item's number
// (from 1). Rectangles are in the dialog's co-ordinates, in pixels: left and top inclusive, right and
// bottom exclusive. A call for a dialog or an item that is not there does nothing and reads as zero,
// false or empty.
#pragma once

#include "host/dg/Image.h"
#include "host/gs/UniString.h"

#include <cstdint>

void DGGetItemRect(int16_t dialogId, int16_t item, int16_t* left, int16_t* top, int16_t* right, int16_t* bottom);
// Moves the item by (hMove, vMove) and changes its size by (hGrow, vGrow): its right and bottom edges
// move by the move and the growth together.
void DGMoveGrowItem(int16_t dialogId, int16_t item, int16_t hMove, int16_t vMove, int16_t hGrow, int16_t vGrow);
void DGMoveItem(int16_t dialogId, int16_t item, int16_t hMove, int16_t vMove);
// Moves the right and bottom edges.
void DGGrowItem(int16_t dialogId, int16_t item, int16_t hGrow, int16_t vGrow);
// Between these two the host gathers the moves and growths of the dialog's items and redraws once at
// the end; they nest.
void DGBeginMoveGrowItems(int16_t dialogId);
void DGEndMoveGrowItems(int16_t dialogId);

void DGShowItem(int16_t dialogId, int16_t item);
void DGHideItem(int16_t dialogId, int16_t item);
bool DGIsItemVisible(int16_t dialogId, int16_t item);
void DGEnableItem(int16_t dialogId, int16_t item);
void DGDisableItem(int16_t dialogId, int16_t item);
bool DGIsItemEnabled(int16_t dialogId, int16_t item);
// The item receives the keyboard focus.
void DGSetFocus(int16_t dialogId, int16_t item);
void DGRedrawItem(int16_t dialogId, int16_t item);
// The item's font: one of the host's dialog font codes.
void DGSetItemFont(int16_t dialogId, int16_t item, int16_t font);

GS::UniString DGGetItemText(int16_t dialogId, int16_t item);
void DGSetItemText(int16_t dialogId, int16_t item, const GS::UniString& text);
// The item's whole-number value: a check box's state (0 or 1), an edit's number.
int32_t DGGetItemValLong(int16_t dialogId, int16_t item);
void DGSetItemValLong(int16_t dialogId, int16_t item, int32_t value);
// The image a button or a picture item shows.
DG::Image DGGetItemImage(int16_t dialogId, int16_t item);
void DGSetItemImage(int16_t dialogId, int16_t item, const DG::Image& image);
