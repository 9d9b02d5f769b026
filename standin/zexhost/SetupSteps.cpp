// The steps that set the project up: layers, storeys, the tools' default layers, layer combinations,
// the elements' locks and the library. What the host made or changed goes to the transcript; a refusal
// is a problem, after the host's reason.

#include "standin/sim/Attributes.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/LayerCombinations.h"
#include "standin/sim/Library.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/zexhost/Player.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <ostream>
#include <string>
#include <vector>

namespace zexhost {

// Whether the name is taken is asked before SetLayer, because afterwards the layer is there either
// way and "made" could no longer be told from "changed".
void Player::PlayLayer(const SessionStep& line)
{
    const LayerStep& step = line.Get<LayerStep>();
    sim::Attributes& attributes = host_.Attributes();
    const bool existed = attributes.FindByName(acapi::kAttrLayer, step.name) != nullptr;
    int16_t index = 0;
    // On a refusal the step stops here: index still holds its starting 0, and the look-up below is
    // good only for the index a successful SetLayer wrote.
    if (GSErrCode answer = attributes.SetLayer(step.name, step.flags, &index); answer != acapi::kNoError) {
        Refused("the layer \"" + step.name + "\" was not set (" + Refusal(answer) + ")");
        return;
    }
    Report();
    // The layer is described from the host's own table by the index it gave back, so the line
    // shows what the project now holds and not what the step asked for.
    out_ << "  " << (existed ? "changed" : "made") << " the "
         << sim::Attributes::Describe(*attributes.Find(acapi::kAttrLayer, index)) << '\n';
}

void Player::PlayStorey(const SessionStep& line)
{
    // A storey is known by its index, not by its name: a step with an index in use changes that
    // storey, name, level and height included. The index is therefore looked up before Set.
    const StoreyStep& step = line.Get<StoreyStep>();
    sim::Storeys& storeys = host_.Storeys();
    const bool existed = storeys.Find(step.index).has_value();
    if (GSErrCode answer = storeys.Set(step.index, step.name, step.level, step.height, step.floorId);
        answer != acapi::kNoError) {
        Refused("the storey " + std::to_string(step.index) + " was not set (" + Refusal(answer) + ")");
        return;
    }
    Report();
    // The storey is read back after Set, and the loop below lists each one with a higher index:
    // after a change to storey 1 of 0 to 3, storeys 2 and 3 follow, indented further.
    out_ << "  " << (existed ? "changed" : "made") << " the " << sim::Storeys::Describe(*storeys.Find(step.index))
         << '\n';
    // The storeys above it moved with it.
    for (const sim::Storey& storey : storeys.GetAll())
        if (storey.index > step.index)
            out_ << "    " << sim::Storeys::Describe(storey) << '\n';
}

void Player::PlayGoToStorey(const SessionStep& line)
{
    const GoToStoreyStep& step = line.Get<GoToStoreyStep>();
    // After a refusal nothing is looked up. Past this check the storey is taken to exist, as the
    // line below dereferences what Find returns.
    if (GSErrCode answer = host_.Storeys().GoTo(step.index); answer != acapi::kNoError) {
        Refused("the project did not go to the storey " + std::to_string(step.index) + " (" + Refusal(answer) + ")");
        return;
    }
    Report();
    out_ << "  went to the " << sim::Storeys::Describe(*host_.Storeys().Find(step.index)) << '\n';
}

void Player::PlayToolLayer(const SessionStep& line)
{
    const ToolLayerStep& step = line.Get<ToolLayerStep>();
    const API_Attribute* layer = host_.Attributes().FindByName(acapi::kAttrLayer, step.layer);
    // The tool's default holds a layer index, so the name must lead to a layer first. A missing
    // one is told with Problem, not Refused, as there is no error code of the host to quote.
    if (layer == nullptr) {
        Problem("the project has no layer \"" + step.layer + "\" for the tool of type " + std::to_string(step.type));
        return;
    }
    host_.ToolDefaults().SetLayer(step.type, 0, layer->header.index);
    out_ << "  the tool of type " << step.type << " puts new elements on the " << sim::Attributes::Describe(*layer)
         << '\n';
}

void Player::PlayCombination(const SessionStep& line)
{
    const CombinationStep& step = line.Get<CombinationStep>();
    const bool existed = host_.Attributes().FindByName(acapi::kAttrLayerCombination, step.name) != nullptr;
    std::vector<sim::LayerCombinations::NamedLayer> layers;
    // The session's layers are copied into the type the host takes, in the order of the step. A
    // step that lists none hands over an empty list.
    for (const CombinationStep::Layer& layer : step.layers)
        layers.push_back(sim::LayerCombinations::NamedLayer{layer.name, layer.flags});
    int16_t index = 0;
    if (GSErrCode answer = host_.LayerCombinations().Set(step.name, step.current, layers, &index);
        answer != acapi::kNoError) {
        Refused("the layer combination \"" + step.name + "\" was not set (" + Refusal(answer) + ")");
        return;
    }
    Report();
    out_ << "  " << (existed ? "changed" : "made") << " the " << host_.LayerCombinations().Describe(index) << '\n';
}

void Player::PlayLock(const SessionStep& line) { SetLocked(line.Get<LockStep>().guid, true); }

void Player::PlayUnlock(const SessionStep& line) { SetLocked(line.Get<LockStep>().guid, false); }

// The lock and unlock steps share this, and lock picks both the action and the wording. Describing
// the element dereferences what Find returns, which rests on SetLocked having found the same guid
// just before.
void Player::SetLocked(const std::string& guid, bool lock)
{
    if (host_.Elements().SetLocked(guid, lock) != acapi::kNoError) {
        Problem("the project has no element " + guid + " to " + (lock ? "lock" : "unlock"));
        return;
    }
    Report();
    out_ << "  " << (lock ? "locked" : "unlocked") << " the " << sim::Elements::Describe(*host_.Elements().Find(guid))
         << '\n';
}

void Player::PlayLibrary(const SessionStep& line)
{
    const LibraryStep& step = line.Get<LibraryStep>();
    // The project is checked before the folder is touched, so a step refused for want of an open
    // project leaves no new folder behind. The code is put in by hand, as no call has answered
    // yet.
    if (!host_.Project().IsOpen()) {
        Refused("the library " + step.folder + " was not added (" + Refusal(acapi::kErrNoProject) + ")");
        return;
    }
    // The folder is made when missing, as the user would make it to hold the library.
    const IO::Location folder(GS::UniString(step.folder.c_str(), GS::kCharCodeUTF8));
    if (IO::Folder(folder, IO::Folder::OnNotFound::Create).GetStatus() != acapi::kNoError) {
        Problem("the folder " + step.folder + " cannot be made");
        return;
    }
    // The line about the library is written before ChangeLibraries, and Report comes last, so what
    // the module does in answer to the change stands below the line that caused it.
    host_.Library().AddFolder(step.folder, step.embedded);
    out_ << "  added the " << (step.embedded ? "embedded library " : "library ") << step.folder << '\n';
    host_.Project().ChangeLibraries();
    Report();
}

void Player::PlayPart(const SessionStep& line)
{
    const PartStep& step = line.Get<PartStep>();
    int32_t index = 0;
    // PutPart writes the part's index only for use after success; the description below is looked
    // up by it.
    if (GSErrCode answer = host_.Library().PutPart(step.type, step.path, step.ownId, step.parentId, &index);
        answer != acapi::kNoError) {
        Refused("the part " + step.path + " was not put in the library (" + Refusal(answer) + ")");
        return;
    }
    Report();
    out_ << "  put the " << host_.Library().Describe(index) << " in the library\n";
}

}  // namespace zexhost
