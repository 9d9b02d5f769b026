// What the element layer's tests share: the runs of a styled text as the tests compare them, a ruler of
// a justification, and the number of whole records in a host pointer block.
#pragma once

#include "framework/element/StyledString.h"
#include "framework/element/TextRuler.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/HostMemory.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace elementtest {

// A run: start, length and the style's face bits (the ruler's justification), -1 for a run without an
// object.
using Run = std::tuple<uint32_t, uint32_t, int>;
using Runs = std::vector<Run>;

inline Runs StyleRuns(const morvaine::StyledString& text)
{
    Runs runs;
    for (uint32_t i = 0; i < text.GetStyleCount(); ++i) {
        const morvaine::StyledString::StyleRun run = text.GetStyleRun(i);
        runs.emplace_back(run.start, run.length, run.object != nullptr ? run.object->GetFaceBits() : -1);
    }
    return runs;
}

inline Runs RulerRuns(const morvaine::StyledString& text)
{
    Runs runs;
    for (uint32_t i = 0; i < text.GetRulerCount(); ++i) {
        const morvaine::StyledString::RulerRun run = text.GetRulerRun(i);
        runs.emplace_back(run.start, run.length,
                          run.object != nullptr ? static_cast<int>(run.object->GetJustification()) : -1);
    }
    return runs;
}

// The face bits of each character's style, -1 for a character without one.
inline std::vector<int> FaceBits(const morvaine::StyledString& text)
{
    std::vector<int> bits;
    for (uint32_t i = 0; i < text.GetLength(); ++i) {
        const morvaine::TextStyle* style = text.GetStyleAt(i).object;
        bits.push_back(style != nullptr ? style->GetFaceBits() : -1);
    }
    return bits;
}

inline morvaine::TextRuler Ruler(uint32_t justification)
{
    morvaine::TextRuler ruler;
    ruler.SetJustification(justification);
    return ruler;
}

template <typename Record>
size_t BlockCount(const Record* block)
{
    return static_cast<size_t>(morvaine::GetPtrSize(reinterpret_cast<GSConstPtr>(block))) / sizeof(Record);
}

}  // namespace elementtest
