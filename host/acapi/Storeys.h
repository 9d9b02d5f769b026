// The floor plan's storeys: the storey settings the host reports ('GSTO') and the storey command that
// goes to a storey ('CSTO').
//
// Storey indexes run without gaps from the lowest storey to the highest (a basement below index 0 has a
// negative index); levels rise with the index. A new project has one storey, index 0, which is the
// current one.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// One storey as 'GSTO' reports it.
struct API_StoryType {
    int16_t index;
    int16_t floorId;  // the number the user sees for the storey; may differ from the index
    uint8_t flag;  // a flag of the host's, 0 for every storey it makes
    uint8_t filler[3];
    double level;  // the storey's floor elevation
    char name[128];  // 8-bit, system code page, NUL-terminated; empty for a storey without a name
};
static_assert(sizeof(API_StoryType) == 144);
static_assert(offsetof(API_StoryType, floorId) == 2 && offsetof(API_StoryType, flag) == 4 &&
              offsetof(API_StoryType, level) == 8 && offsetof(API_StoryType, name) == 16);

// The storey settings.
struct API_StoryInfo {
    int16_t firstStory;  // the lowest storey's index
    int16_t lastStory;  // the highest storey's index
    int16_t actStory;  // the current storey's index
    int16_t filler;
    // A new handle of API_StoryType records, which the caller frees: one per storey, lowest first, then
    // a closing record (index one above the highest, no name) whose level is the top of the highest
    // storey, so that each storey's height is the next record's level less its own.
    GSHandle data;
    uint8_t reserved[16];
};
static_assert(sizeof(API_StoryInfo) == 32);
static_assert(offsetof(API_StoryInfo, actStory) == 4 && offsetof(API_StoryInfo, data) == 8);

// A storey command.
struct API_StoryCmdType {
    int32_t action;  // acapi::kStoryGoTo
    int16_t index;  // the storey the command is about
    uint8_t flag;  // a flag of other actions; not read by kStoryGoTo
    uint8_t dontRebuild;  // set: the host goes to the storey without rebuilding the view
    uint8_t reserved[56];
};
static_assert(sizeof(API_StoryCmdType) == 64);
static_assert(offsetof(API_StoryCmdType, index) == 4 && offsetof(API_StoryCmdType, dontRebuild) == 7);

namespace acapi {

// Storey command actions.
constexpr int32_t kStoryGoTo = 0;  // make the storey of the index the current one

// 'GSTO': ACAPI_Environment(kGetStoryInfo, API_StoryInfo* info). Fills the record; its handle is new and
// the caller's. kErrBadParameter for a null record; kErrNoProject when no project is open.
constexpr uint32_t kGetStoryInfo = FourCC("GSTO");
// 'CSTO': ACAPI_Environment(kChangeStory, API_StoryCmdType* command). kErrBadParameter for a null
// record, an action other than kStoryGoTo or an index that is no storey; kErrNoProject when no project
// is open.
constexpr uint32_t kChangeStory = FourCC("CSTO");

}  // namespace acapi
