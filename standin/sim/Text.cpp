// 'GTLL': the width of a text set in one line, measured as host/acapi/Requests.h documents.

#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/gs/Characters.h"
#include "standin/sim/Host.h"

namespace sim {

// Answers the width request for a line of text with an estimate that needs no font data: the
// handler counts the line's characters and gives each the same advance, derived from size, face
// and font.
void RegisterTextRequests(Host& host)
{
    host.SetHandler(Family::Goodies, acapi::kGetTextLineLength, [](void* par1, void* par2, void*, void*) {
        auto* record = static_cast<const acapi::TextLineLengthRecord*>(par1);
        auto* width = static_cast<double*>(par2);
        if (record == nullptr || width == nullptr || record->text == nullptr)
            return acapi::kErrBadParameter;
        int32_t characters = 0;
        for (const char* p = record->text; *p != '\0'; p = CHGetNextCharPtr(p))
            ++characters;
        // Five plain characters of size 3 in font 1: 5 * 0.6 * 3 * 1.1 = 9.9.
        double advance = 0.6 * record->size * ((record->face & 1) != 0 ? 1.1 : 1.0) *
                         (1.0 + 0.1 * (record->font % 4));
        *width = characters * advance;
        return acapi::kNoError;
    });
}

}  // namespace sim
