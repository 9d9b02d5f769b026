// What the tests of attribute parameters and GDL output share: a pen of an index, and the text a writer
// leaves in a buffer.
#pragma once

#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <string>
#include <utility>

namespace librarytest {

// The pen of the index, unloaded (of the current project when the index is not 0).
inline morvaine::Pen PenOf(int16_t index)
{
    return morvaine::Pen(morvaine::AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr));
}

// The text that write leaves in a buffer over a String.
template <typename Write>
std::string Written(Write&& write)
{
    morvaine::String text;
    {
        morvaine::DataBufferOut out(text);
        std::forward<Write>(write)(out);
    }
    return text.GetCString();
}

}  // namespace librarytest
