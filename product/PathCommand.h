// A command that names the project's specification file and the project's own file, as they are at
// the moment the command is made.
#pragma once

#include "product/Command.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class PathCommand : public Command, public morvaine::XMLAssembly {
public:
    static constexpr const char* kZexPathName = "zexPath";
    static constexpr const char* kModelPathName = "modelPath";
    // The note that the project's path holds characters the system code page cannot hold, as an item of
    // the product's notes (kNoteStrings).
    static constexpr int16_t kUnshownPathNote = 17;

    // The paths of this moment (see SetDefault).
    explicit PathCommand(uint32_t commandID);
    PathCommand(const PathCommand& other);
    PathCommand& operator=(const PathCommand& other);
    ~PathCommand() override;

    // The command id, "zexPath" and "modelPath".
    uint32_t GetItemCount() const override;
    // Command id 0; zexPath the specification the project's preferences name (empty without them),
    // modelPath the project's file (empty for an untitled project).
    void SetDefault() override;
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributesOnly) override;
    std::unique_ptr<morvaine::Shipping> GetItemForTag(const morvaine::String& tag) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;

    // Whether the system code page holds every character of the project file's path (else modelPath has
    // '?' in their place).
    bool IsModelPathShown() const { return modelPathShown_; }

    morvaine::String zexPath;
    morvaine::String modelPath;

private:
    void TakePaths();

    bool modelPathShown_ = true;
};

}  // namespace zexlink
