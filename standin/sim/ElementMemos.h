// Element memos as the host keeps them: the bytes of each handle of a memo by field number, taken from
// the memos the module hands over and handed out again as new handles; which fields a memo mask names;
// and the disposal of a memo's handles. The elements and the tools' defaults keep their memos so.
#pragma once

#include "standin/sim/Texts.h"
#include "host/acapi/ElementMemo.h"
#include "host/gs/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// The memo's fields are numbered from 1 as host/acapi/ElementMemo.h declares them.
constexpr int kMemoFields = 62;
constexpr int kContourField = 33;
constexpr int kSectionLineField = 21;
// A spline's directions, with its coordinates (field 1).
constexpr int kSplineDirectionsField = 17;
// A placed drawing's data: a pointer block, where the other fields but 33 hold handles.
constexpr int kDrawingDataField = 19;
// The windows and the doors of a wall, which the host lists itself (standin/sim/ModelElements.h).
constexpr int kWallWindowsField = 22;
constexpr int kWallDoorsField = 23;
// A mesh's level coordinates and level ends (host/acapi/ElementMemo.h).
constexpr int kMeshLevelCoordsField = 24;
constexpr int kMeshLevelEndsField = 25;
// The per-edge data of a slab's or a roof's contour, and a polygonal roof's pivot polygon (fields 26 to
// 29 as fields 1 to 4, and its pivot edges).
constexpr int kEdgeTrimsField = 9;
constexpr int kRoofEdgeTypesField = 11;
constexpr int kSideSurfacesField = 12;
constexpr int kPivotCoordsField = 26;
constexpr int kPivotEdgesField = 30;
// A curtain wall's segments, frames, panels, junctions and accessories (a segment's frames too):
// pointer blocks of their records, as field 19 is a pointer block.
constexpr int kCWSegmentsField = 34;
constexpr int kCWFramesField = 35;
constexpr int kCWPanelsField = 36;
constexpr int kCWJunctionsField = 37;
constexpr int kCWAccessoriesField = 38;
// The fields that hold a pointer block rather than a handle (field 33 aside, which holds a record).
bool IsPointerBlockField(int field);
// Every bit a mask may hold: a memo handed out whole.
constexpr uint32_t kWholeMemo = 0xFFFFFFFF;

// The memo mask bits of a field (host/acapi/ElementMemo.h), any of which names it; 0 for a field no bit
// names, which a mask names only when it holds every bit of acapi::kMemoEveryPart.
uint32_t MemoMaskOf(int field);
bool MaskNamesField(uint32_t mask, int field);

class MemoParts {
public:
    // The contour record of field 33: its counts, and the bytes of its four handles (coordinates,
    // ends, arcs, vertex ids), none for a null handle.
    struct Contour {
        API_Polygon counts{};
        std::array<std::optional<std::vector<uint8_t>>, 4> handles;

        friend bool operator==(const Contour& a, const Contour& b)
        {
            return a.counts.nCoords == b.counts.nCoords && a.counts.nSubPolys == b.counts.nSubPolys &&
                   a.counts.nArcs == b.counts.nArcs && a.handles == b.handles;
        }
    };

    // Copies of the parts of a memo: every field that holds a handle (a handle of size 0 is a part with no
    // bytes), the pointer blocks of fields 19 and 34 to 38, field 33's contour record, and field 20's paragraphs with their
    // blocks. None when field 19 or 34 to 38 holds no pointer block of the host's, field 33 points to a block smaller
    // than a contour record, or a paragraph names a block that is none.
    static std::optional<MemoParts> Take(const API_ElementMemo& memo);

    // Clears the memo, then writes new handles of the parts the mask names into it (fields 19 and 34 to
    // 38 as new pointer blocks, field 33 as a new contour record with new handles, field 20 as new paragraphs with
    // new blocks), and the number of parts written to *count. False, with the memo
    // cleared and nothing left allocated, when memory runs out.
    bool HandOut(API_ElementMemo& memo, uint32_t mask, size_t* count = nullptr) const;

    // Each part the mask names is replaced by the given memo's: a part the given memo has replaces this
    // one's, a part it lacks is removed with withDelete and kept without. Parts the mask does not name stay.
    void Replace(const MemoParts& given, uint32_t mask, bool withDelete);
    // Each part of the given memo replaces this one's; the others stay.
    void Merge(const MemoParts& given);

    bool IsEmpty() const { return handles_.empty() && contour_ == nullptr && paragraphs_ == nullptr; }
    // The number of parts (field 33 counts as one, and so does field 20).
    size_t GetCount() const
    {
        return handles_.size() + (contour_ != nullptr ? 1 : 0) + (paragraphs_ != nullptr ? 1 : 0);
    }
    bool Has(int field) const;
    // The bytes of a field's handle; null when the memo has none, and for fields 33 (GetContour) and 20
    // (GetParagraphs).
    const std::vector<uint8_t>* Get(int field) const;
    const Contour* GetContour() const { return contour_.get(); }
    const Paragraphs* GetParagraphs() const { return paragraphs_.get(); }
    // A test, a file or a tool sets or removes a part. Field numbers outside 1 to 62 are ignored, and so
    // are fields 33 and 20 in Set (SetContour, SetParagraphs).
    void Set(int field, std::vector<uint8_t> bytes);
    void SetContour(Contour contour);
    void SetParagraphs(Paragraphs paragraphs);
    void Remove(int field);

    // {"1": "<base64>", ..., "15": {"text": "<UTF-8>"}, "20": [paragraphs], "33": {"counts": [coordinates,
    // contours, arcs], "1": "<base64>", ...}}: each part by field number, the text's characters in UTF-8
    // whatever the system code page (the base64 of their bytes in the page of the run that wrote them is
    // read as before), the paragraphs as standin/sim/Texts.h writes them, the contour record's handles by
    // their number in the record (1 to 4). The text is held in the system code page, and one read from
    // the file is written back as it was read while it still reads the same in the page: characters the
    // page cannot hold are lost only when the text changes. Reading throws std::exception for anything
    // else.
    nlohmann::json Save() const;
    static MemoParts Load(const nlohmann::json& json);

    friend bool operator==(const MemoParts& a, const MemoParts& b);

private:
    // The handles by field number, ascending; fields 33 and 20 are never among them.
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> handles_;
    // Shared between copies, never changed: a change puts a new one in place.
    std::shared_ptr<const Contour> contour_;
    std::shared_ptr<const Paragraphs> paragraphs_;
    // The text's characters as the project file held them (UTF-8), when it was read from one.
    std::optional<std::string> textAsRead_;
};

// Field 7, library-part parameters, is kept with the values of its arrays (standin/sim/PartParameters.h)
// when it is a handle of parameter records, and handed out with new value handles; other bytes there
// are kept as they are.
//
// The host's disposal of a memo: frees every handle (the pointer blocks of fields 19 and 34 to 38; of field 33 the contour
// record's handles, then the record; of field 20 each paragraph's blocks, then the handle; of field 7 the value handles of its
// arrays, then the handle) and sets the fields null.
void DisposeMemo(API_ElementMemo& memo);

}  // namespace sim
