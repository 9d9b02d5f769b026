// The outcome the specification program gives each answer, written as the attribute "error" of a
// result by the name of its code.
#pragma once

#include "framework/foundation/String.h"
#include "framework/foundation/XMLUnit.h"

#include <cstdint>

namespace zexlink {

class Status : public morvaine::XMLUnit {
public:
    static constexpr uint32_t kNoError = 0;
    static constexpr uint32_t kBadXML = 1;
    static constexpr uint32_t kBadParameters = 2;
    static constexpr uint32_t kNoCommand = 3;
    static constexpr uint32_t kNoResponse = 4;
    static constexpr uint32_t kNoZEXExecutable = 5;
    static constexpr uint32_t kGeneralError = 6;
    static constexpr uint32_t kSpecificationNotFound = 7;
    static constexpr uint32_t kClauseNotFound = 8;
    static constexpr uint32_t kUserCancelled = 9;

    static constexpr const char* kTagName = "error";

    // Bound to the code, which must outlive the unit.
    explicit Status(uint32_t* code);

    // The name of a code; null for a code outside 0 to 9.
    static const char* GetName(uint32_t code);

    const char* GetTagName() const override { return kTagName; }
    // The code's name; false for a code that has none.
    bool GetText(morvaine::String& text) const override;
    // The code whose name the text is exactly; false, leaving the code, for any other text.
    bool ReadText(const morvaine::String& text) override;
    // A status written empty is no name either: the answer is refused rather than read as noError.
    bool ReadsEmptyText() const override { return true; }
    // Code 0, no error.
    void SetDefault() override;

private:
    uint32_t* code_;
};

}  // namespace zexlink
