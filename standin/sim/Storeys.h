// The floor plan's storeys as the host keeps them: the storeys with their levels and heights, the current
// storey, the storey requests ('GSTO', 'CSTO') and the project file's "storeys" section.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct API_StoryCmdType;
struct API_StoryInfo;

namespace sim {

class Host;

struct Storey {
    int16_t index = 0;
    int16_t floorId = 0;  // the number the user sees
    std::string name;  // UTF-8; kept in the system code page
    double level = 0.0;
    double height = 0.0;

    friend bool operator==(const Storey&, const Storey&) = default;
};

class Storeys : public ProjectSection {
public:
    // The storey of a new project.
    static constexpr const char* kFirstStoreyName = "Ground Floor";
    static constexpr double kFirstStoreyHeight = 3.0;

    // "storey 1 \"First Floor\" (id 1) at 3, 3 high": the index, name (UTF-8), floor id, level and height.
    static std::string Describe(const Storey& storey);

    explicit Storeys(Host& host);
    Storeys(const Storeys&) = delete;
    Storeys& operator=(const Storeys&) = delete;

    // The storeys, lowest first, each with its height: the distance to the next storey's level, or the
    // top storey's own.
    std::vector<Storey> GetAll() const;
    std::optional<Storey> Find(int16_t index) const;
    int16_t GetCurrent() const { return current_; }

    // The user makes the storey of the index (next to the highest or the lowest) or changes it: its
    // floor id (the index when none is given), name, level and height. As in the host's storey settings,
    // the storeys above move with it, so that the next one starts at its top. kErrNoProject when no
    // project is open; kErrBadParameter (told in the host's notices) for an index that is neither a
    // storey nor next to one, a height not above 0, a level not above the storey below, or a name that
    // does not fit the host's record.
    GSErrCode Set(int16_t index, const std::string& name, double level, double height,
                  std::optional<int16_t> floorId = std::nullopt);
    // The storey of the index becomes the current one. kErrNoProject when no project is open;
    // kErrBadParameter for an index that is no storey; each refusal is told in the host's notices.
    GSErrCode GoTo(int16_t index);

    // The section "storeys" of the project file: {"current": 0, "storeys": [{"index": 0, "floorId": 0,
    // "name": "Ground Floor", "level": 0.0, "height": 3.0}, ...]}. A file without it has the storey of a
    // new project.
    const char* GetKey() const override { return "storeys"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    // The storey of a new project, current.
    void Clear() override;

private:
    // One storey as kept: its height is that of the top storey only; a lower storey's height is the
    // distance to the next level.
    struct Kept {
        int16_t index;
        int16_t floorId;
        std::string name;
        double level;
        // The name in UTF-8 as the user gave it or the project file held it, written back while the name
        // still reads so in the system page: the page may hold it only in part.
        std::string fullName = {};
    };

    void SetHandlers(Host& host);
    GSErrCode GetStoryInfo(API_StoryInfo& info) const;
    GSErrCode ChangeStory(const API_StoryCmdType& command);
    GSErrCode Refuse(const std::string& what, const std::string& why);

    Host& host_;
    std::vector<Kept> storeys_;  // lowest first, indexes without gaps
    double topHeight_ = kFirstStoreyHeight;
    int16_t current_ = 0;
};

}  // namespace sim
