// The floor plan's storeys: the storey settings ('GSTO'), the storey command that goes to a storey
// ('CSTO'), the user's storey settings, and the project file's "storeys" section.
//
// Storey indexes run without gaps from the lowest storey to the highest, and levels rise with them. A
// storey's height is the distance to the next storey's level; the top storey has a height of its own.
// So the storey settings report one record per storey, lowest first, and a closing record at the top of
// the highest storey, from which the module takes every storey's height. A new project has one storey.
// The requests need an open project. Every storey change the module asks for is told in the host's
// notices.

#include "standin/sim/Storeys.h"

#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Project.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Storeys.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// The name (UTF-8) in the system code page, or nullopt when it does not fit the storey record.
std::optional<std::string> SystemName(const std::string& name)
{
    std::string system = GS::UniString(name.c_str(), GS::kCharCodeUTF8).ToCStr(0, GS::UniString::kToEnd,
                                                                               GS::kCharCodeSystem);
    if (system.size() >= sizeof(API_StoryType::name))
        return std::nullopt;
    return system;
}

std::string Named(const Storey& storey) { return std::to_string(storey.index) + " \"" + storey.name + "\""; }

}  // namespace

std::string Storeys::Describe(const Storey& storey)
{
    return "storey " + std::to_string(storey.index) + " \"" + storey.name + "\" (id " + std::to_string(storey.floorId) +
           ") at " + NumberText(storey.level) + ", " + NumberText(storey.height) + " high";
}

Storeys::Storeys(Host& host) : host_(host)
{
    Clear();
    SetHandlers(host);
}

void Storeys::Clear()
{
    storeys_ = {Kept{0, 0, kFirstStoreyName, 0.0}};
    topHeight_ = kFirstStoreyHeight;
    current_ = 0;
}

std::vector<Storey> Storeys::GetAll() const
{
    std::vector<Storey> all;
    for (size_t i = 0; i < storeys_.size(); ++i) {
        const Kept& kept = storeys_[i];
        const double height = i + 1 < storeys_.size() ? storeys_[i + 1].level - kept.level : topHeight_;
        all.push_back(Storey{kept.index, kept.floorId, SystemToUtf8(kept.name.c_str()), kept.level, height});
    }
    return all;
}

std::optional<Storey> Storeys::Find(int16_t index) const
{
    for (const Storey& storey : GetAll())
        if (storey.index == index)
            return storey;
    return std::nullopt;
}

GSErrCode Storeys::Refuse(const std::string& what, const std::string& why)
{
    host_.Notice("cannot " + what + ": " + why);
    return acapi::kErrBadParameter;
}

GSErrCode Storeys::Set(int16_t index, const std::string& name, double level, double height,
                       std::optional<int16_t> floorId)
{
    const std::string what = "set the storey " + std::to_string(index);
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot " + what + ": no project is open");
        return acapi::kErrNoProject;
    }
    const std::optional<std::string> system = SystemName(name);
    if (!system)
        return Refuse(what, "its name is longer than the host keeps");
    if (!(height > 0.0))
        return Refuse(what, "its height is not above 0");
    const int16_t lowest = storeys_.front().index;
    const int16_t highest = storeys_.back().index;
    size_t position = 0;
    if (index >= lowest && index <= highest) {
        position = static_cast<size_t>(index - lowest);
    } else if (index == highest + 1) {
        position = storeys_.size();
    } else if (index == lowest - 1) {
        position = 0;
    } else {
        return Refuse(what, "the storeys run from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                                " and a new one goes next to them");
    }
    const bool isNew = index < lowest || index > highest;
    // The storey below keeps its level, so the new level must be above it.
    const size_t below = isNew && index < lowest ? storeys_.size() : position - 1;
    if (position > 0 && below < storeys_.size() && !(level > storeys_[below].level))
        return Refuse(what, "its level is not above the storey below");

    const Kept kept{index, floorId.value_or(index), *system, level, name};
    if (isNew && index < lowest)
        storeys_.insert(storeys_.begin(), kept);
    else if (isNew)
        storeys_.push_back(kept);
    else
        storeys_[position] = kept;
    // The storeys above move with it.
    if (position + 1 < storeys_.size()) {
        const double shift = level + height - storeys_[position + 1].level;
        for (size_t i = position + 1; i < storeys_.size(); ++i)
            storeys_[i].level += shift;
    } else {
        topHeight_ = height;
    }
    return acapi::kNoError;
}

GSErrCode Storeys::GoTo(int16_t index)
{
    const std::string what = "go to the storey " + std::to_string(index);
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot " + what + ": no project is open");
        return acapi::kErrNoProject;
    }
    if (!Find(index))
        return Refuse(what, "the project has no such storey");
    current_ = index;
    return acapi::kNoError;
}

void Storeys::SetHandlers(Host& host)
{
    host.On(Family::Environment, acapi::kGetStoryInfo, *this, &Storeys::GetStoryInfo);
    host.On(Family::Environment, acapi::kChangeStory, *this, &Storeys::ChangeStory);
}

GSErrCode Storeys::GetStoryInfo(API_StoryInfo& info) const
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    const std::vector<Storey> all = GetAll();
    const size_t count = all.size() + 1;
    GSHandle data = BMAllocateHandle(static_cast<GSSize>(count * sizeof(API_StoryType)), kBMClear, 0);
    if (data == nullptr)
        return acapi::kErrGeneral;
    auto* records = reinterpret_cast<API_StoryType*>(*data);
    for (size_t i = 0; i < all.size(); ++i) {
        records[i].index = storeys_[i].index;
        records[i].floorId = storeys_[i].floorId;
        records[i].level = storeys_[i].level;
        std::memcpy(records[i].name, storeys_[i].name.data(), storeys_[i].name.size());
    }
    // The closing record, at the top of the highest storey.
    API_StoryType& closing = records[all.size()];
    closing.index = static_cast<int16_t>(all.back().index + 1);
    closing.floorId = static_cast<int16_t>(all.back().floorId + 1);
    closing.level = all.back().level + all.back().height;
    info.firstStory = all.front().index;
    info.lastStory = all.back().index;
    info.actStory = current_;
    info.data = data;
    host_.LogDetail(std::to_string(all.size()) + " storeys, current " + std::to_string(current_));
    return acapi::kNoError;
}

GSErrCode Storeys::ChangeStory(const API_StoryCmdType& command)
{
    host_.LogDetail("action " + std::to_string(command.action) + " storey " + std::to_string(command.index) +
                    (command.dontRebuild != 0 ? " without rebuilding" : ""));
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    if (command.action != acapi::kStoryGoTo)
        return acapi::kErrBadParameter;
    if (GSErrCode refused = GoTo(command.index))
        return refused;
    host_.Notice("went to the storey " + Named(*Find(current_)) +
                 (command.dontRebuild != 0 ? " without rebuilding the view" : ""));
    return acapi::kNoError;
}

// ---- The project file -------------------------------------------------------------------------------

Json Storeys::Save() const
{
    Json list = Json::array();
    const std::vector<Storey> all = GetAll();
    for (size_t i = 0; i < all.size(); ++i) {
        const Storey& storey = all[i];
        // A name the system page cannot hold whole is kept as it was read while it reads the same.
        const Kept& kept = storeys_[i];
        const bool whole = !kept.fullName.empty() && SystemName(kept.fullName) == kept.name;
        list.push_back({{"index", storey.index},
                        {"floorId", storey.floorId},
                        {"name", whole ? kept.fullName : storey.name},
                        {"level", storey.level},
                        {"height", storey.height}});
    }
    return {{"current", current_}, {"storeys", std::move(list)}};
}

std::function<void()> Storeys::Load(const Json& section)
{
    if (section.is_null())
        return [this] { Clear(); };
    std::vector<Kept> read;
    double topHeight = 0.0;
    for (const Json& item : section.at("storeys")) {
        const int16_t index = item.at("index").get<int16_t>();
        const double level = item.at("level").get<double>();
        if (!read.empty() && (index != read.back().index + 1 || !(level > read.back().level)))
            throw std::runtime_error("storeys whose indexes have gaps or whose levels do not rise");
        std::string fullName = item.value("name", std::string());
        const std::optional<std::string> name = SystemName(fullName);
        if (!name)
            throw std::runtime_error("a storey name longer than the host's");
        read.push_back(Kept{index, item.value("floorId", index), *name, level, std::move(fullName)});
        topHeight = item.value("height", kFirstStoreyHeight);
    }
    if (read.empty() || !(topHeight > 0.0))
        throw std::runtime_error("no storeys, or a top storey without height");
    const int16_t current = section.value("current", read.front().index);
    if (current < read.front().index || current > read.back().index)
        throw std::runtime_error("a current storey that is none");
    return [this, read = std::move(read), topHeight, current]() mutable {
        storeys_ = std::move(read);
        topHeight_ = topHeight;
        current_ = current;
    };
}

}  // namespace sim
