// The variable-length parts of an element (its element memo), and the tools' default settings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

union API_Element;

// An element's memo: sixty-two fields, numbered from 1 in declaration order, each a handle (field 33 a
// pointer block) or null. The fields the module names so far carry their names; the others keep their
// numbers until a kind of element uses them. The host hands out new handles, which the receiver frees
// with ACAPI_DisposeElemMemoHdls.
struct API_ElementMemo {
    GSHandle coords;  // 1: the polygon's coordinates
    GSHandle pends;  // 2: the ends of its sub-polygons
    GSHandle parcs;  // 3: its arcs
    GSHandle vertexIDs;  // 4: its vertex ids
    GSHandle field5;
    GSHandle field6;
    GSHandle params;  // 7: library-part parameters
    GSHandle gables;  // 8: gables
    GSHandle field9;
    GSHandle heights;  // 10: a height per polygon coordinate
    GSHandle field11;
    GSHandle field12;
    GSHandle field13;
    GSHandle field14;
    GSHandle textContent;  // 15: text content
    GSHandle textLineStarts;  // 16: the starts of the text's lines
    GSHandle field17;
    GSHandle field18;
    GSHandle field19;
    GSHandle paragraphs;  // 20: paragraph records
    GSHandle field21;
    GSHandle field22;
    GSHandle field23;
    GSHandle field24;
    GSHandle field25;
    GSHandle field26;
    GSHandle field27;
    GSHandle field28;
    GSHandle field29;
    GSHandle field30;
    GSHandle field31;
    GSHandle field32;
    GSPtr field33;  // 33: a pointer block holding one record of its own kind
    GSHandle field34;
    GSHandle field35;
    GSHandle field36;
    GSHandle field37;
    GSHandle field38;
    GSHandle field39;
    GSHandle field40;
    GSHandle field41;
    GSHandle field42;
    GSHandle field43;
    GSHandle field44;
    GSHandle field45;
    GSHandle field46;
    GSHandle field47;
    GSHandle field48;
    GSHandle field49;
    GSHandle field50;
    GSHandle field51;
    GSHandle field52;
    GSHandle field53;
    GSHandle field54;
    GSHandle field55;
    GSHandle field56;
    GSHandle field57;
    GSHandle field58;
    GSHandle field59;
    GSHandle field60;
    GSHandle field61;
    GSHandle field62;
};
static_assert(sizeof(API_ElementMemo) == 62 * 8);
static_assert(offsetof(API_ElementMemo, params) == 6 * 8 && offsetof(API_ElementMemo, heights) == 9 * 8 &&
              offsetof(API_ElementMemo, textContent) == 14 * 8 && offsetof(API_ElementMemo, paragraphs) == 19 * 8 &&
              offsetof(API_ElementMemo, field33) == 32 * 8 && offsetof(API_ElementMemo, field62) == 61 * 8);

namespace acapi {

// ---- Of the element family (FunctionTable::element) -------------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kElementGetDefaults = FourCC("ELDF");
constexpr uint32_t kElementChangeDefaults = FourCC("ELCD");
constexpr uint32_t kElementDisposeMemo = FourCC("ELMD");

// The value of a field's first byte in a change mask that makes the host take the field.
constexpr uint8_t kMaskTakeField = 0xFF;

}  // namespace acapi

// The default settings of the tool of header.typeID and header.variationID (a variation the host has no
// defaults of takes those of the type's variation 0): the host writes the tool's default layer into
// the header and leaves its type, variation, Guid and floor index as the caller wrote them; the other
// settings ACAPI_Element_ChangeDefaults gave the tool are written too, and the fields it was not given
// stay as the caller wrote them. The memo, when given, is cleared and filled with the tool's default
// memo parts (new handles, which the caller frees; none until they were changed). kErrBadParameter for
// a null record or a type outside 1 to 255.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// Makes settings of the record the defaults of the tool of header.typeID and header.variationID (a
// variation's own from then on). The mask is a record of the element's shape: the host takes exactly
// the fields of the record whose first byte in the mask is acapi::kMaskTakeField. Of the header, the
// settings are the layer, renovation status, memo flag, drawing order and the lock fields (the type,
// variation and floor index name the tool and the place, the Guid, stamp, group and hotlink belong to
// one element); of the kind's part, the fields the kind gives (each byte is a field of its own until a
// kind gives its fields). The memo, when given, becomes the tool's default memo: the host keeps copies
// of its handles (and of field 33's pointer block), and the caller keeps the memo. The defaults belong
// to the running host: they outlive every project. kErrBadParameter, with nothing changed, for a null
// record or mask, or a type outside 1 to 255.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// Frees every handle of the memo (and the pointer block of field 33) and sets its fields null.
// kErrBadParameter for a null memo.
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
