// The steps of the project's life: a new, opened, saved or closed project, the changes of a shared
// project, the libraries, the elements, texts and markers the user places, the views, the front window,
// the selection, the scale, the notes, the list of the project, and quitting. What the host did goes to
// the transcript; a refusal is a problem, after the host's reason.

#include "standin/sim/Attributes.h"
#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Labels.h"
#include "standin/sim/LayerCombinations.h"
#include "standin/sim/Library.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectDetails.h"
#include "standin/sim/Selection.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Texts.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/zexhost/Player.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Guid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zexhost {
namespace {

// Gives nothing both for text that does not convert and for the null Guid, so a value returned is
// never null. PlayPlace and PlaySelect take the result without a test, as they pass the guid of an
// element the host has just found. PlayView tests it, because its text comes straight from the
// session.
std::optional<GS::Guid> ParseGuid(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError || guid.IsNull())
        return std::nullopt;
    return guid;
}

// Where `list` says an element stands: a text at its location and a label where its leader begins, which
// their records keep, a model element where its record puts it; any other element where it was placed,
// moved by the edits it had.
API_Coord ListedPosition(const sim::Element& element)
{
    if (element.type == acapi::kTextElementType || element.type == acapi::kLabelElementType) {
        API_Element record;
        element.GetRecord(record);
        return element.type == acapi::kTextElementType ? record.text.loc : record.label.begC;
    }
    // A model element without a position of its own in its record falls through to the position it
    // was placed at.
    if (const std::optional<API_Coord> own = sim::ModelPositionOf(element))
        return *own;
    return API_Coord{element.position.x, element.position.y};
}

// What `list` tells of an element of the database: its Guid, type and position, then what it has of its
// layer and storey, group, lock, box, links, user data and memo, and what its kind adds.
std::string ListedElement(sim::Host& host, const sim::Database& database, const sim::Element& element)
{
    std::ostringstream out;
    const API_Coord at = ListedPosition(element);
    out << "element " << element.guid << " type " << element.type << " at (" << sim::NumberText(at.x) << ", "
        << sim::NumberText(at.y) << ")";
    // The parent is looked up by its Guid at the time of listing; when the host finds no such
    // element, the clause is left out and the line goes on.
    if (element.type == acapi::kSectionElementType)
        if (const sim::Element* parent = host.Elements().Find(element.GetParentGuid()))
            out << " for " << parent->guid;
    // The first layer and the ground storey go without saying.
    if (element.layer != 1)
        out << " on layer " << element.layer;
    // The place steps set a storey only for elements on the floor plan, so the number is told for
    // that database alone.
    if (database.type == acapi::kDatabaseFloorPlan && element.floor != 0)
        out << " in storey " << element.floor;
    if (!element.group.IsNull())
        out << " grouped";
    if (element.lockId != 0)
        out << " locked";
    if (element.box)
        out << " box " << sim::BoxText(*element.box);
    if (const size_t links = element.links.size(); links > 0)
        out << " with " << links << (links == 1 ? " link" : " links");
    if (element.userData)
        out << " with user data ("
            << sim::CountText(static_cast<int64_t>(element.userData->bytes.size()), "byte", "bytes") << ")";
    if (const size_t parts = element.memo.GetCount(); parts > 0)
        out << " with " << parts << (parts == 1 ? " memo part" : " memo parts");
    if (element.type == acapi::kTextElementType) {
        API_Element record;
        element.GetRecord(record);
        out << ", text " << sim::DescribeText(record.text, &element.memo);
    }
    if (element.type == acapi::kLabelElementType) {
        API_Element record;
        element.GetRecord(record);
        out << ", label " << sim::DescribeLabel(record.label, &element.memo, host.Library());
    }
    if (sim::IsCutPlaneMarker(element.type))
        out << ", " << sim::DescribeCutPlaneMarker(element);
    // An empty description means there is nothing to add; testing it first keeps a stray comma off
    // the end of the line.
    if (const std::string model = sim::DescribeModel(element); !model.empty())
        out << ", " << model;
    return out.str();
}

}  // namespace

// Writes no line of its own, and neither does PlayClose: what the host and the module do here
// waits for the next Report.
void Player::PlayNew(const SessionStep&) { host_.Project().New(); }

void Player::PlayOpen(const SessionStep& line)
{
    // The type asked of Get has to be the one the step's parser stores. The step table pairs
    // PathLine, which makes a PathStep, with this method and with PlaySave; changing a parser's
    // step type means changing its player too.
    const PathStep& step = line.Get<PathStep>();
    if (host_.Project().Open(step.path) != acapi::kNoError)
        Refused("the project " + step.path + " was not opened");
}

void Player::PlaySave(const SessionStep& line)
{
    const PathStep& step = line.Get<PathStep>();
    sim::Project& project = host_.Project();
    if (project.Save(step.path) == acapi::kNoError) {
        // Reporting first puts what happened during the save ahead of the "saved" line. PlayPlace
        // does it the other way round.
        Report();
        // The path comes from the project's state and not from the step, since a bare "save"
        // carries no path.
        out_ << "  saved " << project.GetState().path << '\n';
    } else {
        Refused("the project was not saved");
    }
}

void Player::PlayClose(const SessionStep&) { host_.Project().Close(); }

// Success writes nothing here; only a refusal is told, with the host's code and its meaning.
// PlayReceive and PlayLibraries follow the same pattern.
void Player::PlaySend(const SessionStep&)
{
    if (GSErrCode answer = host_.Project().SendChanges(); answer != acapi::kNoError)
        Refused("the changes were not sent (" + Refusal(answer) + ")");
}

void Player::PlayReceive(const SessionStep& line)
{
    const ReceiveStep& step = line.Get<ReceiveStep>();
    // The step's text becomes the record's bytes one for one, with no conversion and no closing
    // zero: "abc" gives the three bytes 97, 98, 99.
    const sim::ModuleDataRecord record{1, acapi::kPlatformWindows,
                                       std::vector<uint8_t>(step.data.begin(), step.data.end())};
    // The mode is the line's number when it has three words ("receive 2 \"abc\"" passes 2); with
    // two words it stays at the step's default.
    if (GSErrCode answer = host_.Project().ReceiveChanges({{std::string(), record}}, step.mode);
        answer != acapi::kNoError)
        Refused("the changes were not received (" + Refusal(answer) + ")");
}

void Player::PlayLibraries(const SessionStep&)
{
    if (GSErrCode answer = host_.Project().ChangeLibraries(); answer != acapi::kNoError)
        Refused("the libraries were not changed (" + Refusal(answer) + ")");
}

// Builds the element in a local variable and hands it to the host only at Place, so every return
// before that leaves the project as it was. The front window decides which database receives the
// element.
void Player::PlayPlace(const SessionStep& line)
{
    const PlaceStep& step = line.Get<PlaceStep>();
    sim::Databases& databases = host_.Databases();
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element;
    if (!step.parent.empty() && step.type != acapi::kSectionElementType) {
        Problem("only a section element (type 29) stands for another element");
        return;
    }
    if (!step.parent.empty()) {
        const sim::Element* parent = host_.Elements().Find(step.parent);
        if (parent == nullptr) {
            Problem("the project has no element " + step.parent);
            return;
        }
        // Starts from an element made for the parent, using the parent's type and the guid the
        // host holds, not the spelling in the session.
        element = sim::Element::SectionElementFor(parent->type, *ParseGuid(parent->guid));
    }
    // The kinds whose records the host knows by name start from their tool's defaults and take the
    // fields given.
    if (!sim::NamedFieldsOf(step.type).empty()) {
        API_Element record;
        // Reads back what the element already holds, so for a section element with a parent the
        // fields given are laid over what SectionElementFor set up.
        element.GetRecord(record);
        record.header.typeID = step.type;
        // The tool's defaults go only into a record without a parent; otherwise they would be
        // applied over the one made for it.
        if (step.parent.empty())
            sim::ApplyModelDefaults(record);
        std::string problem;
        // Fields are applied in the order written, and the first one refused ends the loop. Those
        // set before it are dropped with the local record.
        for (const auto& [name, value] : step.fields)
            if (!sim::SetNamedField(record, name, value, problem))
                break;
        // The loop's outcome is judged by this text alone, so SetNamedField must fill it whenever
        // it answers false.
        if (!problem.empty()) {
            Problem(problem);
            return;
        }
        // Set before the type, guid, database, layer and storey below, so those assignments have
        // the last word over anything the record brings with it.
        element.SetRecord(record);
    } else if (!step.fields.empty()) {
        // A type without named fields can still be placed, as long as the line gives no
        // NAME=VALUE.
        Problem("the host names no fields of an element of type " + std::to_string(step.type));
        return;
    }
    element.type = step.type;
    element.guid = step.guid;
    element.database = target.guid;
    // The six numbers are two corners in the order written: "box 0 0 0 5 4 3" gives (0, 0, 0) and
    // (5, 4, 3).
    if (step.box) {
        const std::array<double, 6>& box = *step.box;
        element.SetBox(API_Coord3D{box[0], box[1], box[2]}, API_Coord3D{box[3], box[4], box[5]});
    }
    // The tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(step.type);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no element was placed (" + Refusal(answer) + ")");
        return;
    }
    // The element the user placed comes first, then what the module did on hearing of it.
    out_ << "  placed an element of type " << step.type;
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    if (!step.parent.empty())
        out_ << " for " << host_.Elements().Find(step.parent)->guid;
    out_ << ": " << element.guid;
    if (element.box)
        out_ << " with the box " << sim::BoxText(*element.box);
    if (const std::string model = sim::DescribeModel(element); !model.empty())
        out_ << ", " << model;
    out_ << '\n';
    Report();
}

// Follows the same path as PlayPlace, from the front window's database through default layer and
// storey to Place, but the content and location go in through MakeUserText instead of named
// fields.
void Player::PlayPlaceText(const SessionStep& line)
{
    const PlaceTextStep& step = line.Get<PlaceTextStep>();
    sim::Databases& databases = host_.Databases();
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element;
    element.type = acapi::kTextElementType;
    element.database = target.guid;
    // The text tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(acapi::kTextElementType);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    sim::MakeUserText(element, step.location[0], step.location[1], step.content);
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no text was placed (" + Refusal(answer) + ")");
        return;
    }
    // Read after Place, so the transcript describes the text as the element holds it and not as
    // the step worded it.
    API_Element record;
    element.GetRecord(record);
    out_ << "  placed a text";
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    out_ << ": " << element.guid << " " << sim::DescribeText(record.text, &element.memo) << '\n';
    Report();
}

// Two databases take part: the section or elevation the marker stands for, found by kind and name,
// and the front window's database, which the marker is put into. The first must already exist.
void Player::PlayPlaceMarker(const SessionStep& line)
{
    const PlaceMarkerStep& step = line.Get<PlaceMarkerStep>();
    sim::Databases& databases = host_.Databases();
    const sim::Database* view = databases.FindByName(step.kind, step.name);
    if (view == nullptr) {
        Problem("the project has no " + std::string(sim::DatabaseKindName(step.kind)) + " \"" + step.name + "\"");
        return;
    }
    // Two outcomes are enough, because PlaceMarkerLine refuses any kind but section and elevation.
    const int32_t type =
        step.kind == acapi::kDatabaseSection ? acapi::kSectionMarkerType : acapi::kElevationMarkerType;
    // The parser lets through only whole pairs, and at least two of them: "0 0 10 0" becomes the
    // points (0, 0) and (10, 0).
    std::vector<API_Coord> points;
    for (const std::array<double, 2>& point : step.line)
        points.push_back(API_Coord{point[0], point[1]});
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element = sim::MakeCutPlaneMarker(type, view->guid, points, step.levels[0], step.levels[1]);
    element.database = target.guid;
    // The tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(type);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no marker was placed (" + Refusal(answer) + ")");
        return;
    }
    out_ << "  placed the marker of " << sim::Databases::Describe(*view);
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    out_ << ": " << element.guid << " type " << type << ", " << sim::DescribeCutPlaneMarker(element) << '\n';
    Report();
}

void Player::PlayView(const SessionStep& line)
{
    const ViewStep& step = line.Get<ViewStep>();
    sim::Project& project = host_.Project();
    // Three cases: no Guid in the line gives a null Guid to pass on, a readable one gives its
    // value, and an unreadable one gives nothing. A null Guid written out in the session counts as
    // unreadable, since ParseGuid turns it down.
    std::optional<GS::Guid> guid = step.guid.empty() ? GS::Guid() : ParseGuid(step.guid);
    // Make is called only with a project open and a usable Guid, so a refusal for either reason
    // creates nothing. A null answer from Make itself ends in the same branch below.
    sim::Database* made = !project.IsOpen() || !guid ? nullptr
                                                      : host_.Databases().Make(step.kind, step.name, *guid);
    if (made == nullptr) {
        Refused(!project.IsOpen() ? "no view was made (" + Refusal(acapi::kErrNoProject) + ")"
                                  : "no view was made: " + step.guid + " is no Guid the project can take");
        return;
    }
    Report();
    out_ << "  made " << sim::Databases::Describe(*made) << '\n';
}

void Player::PlayWindow(const SessionStep& line)
{
    const WindowStep& step = line.Get<WindowStep>();
    sim::Database* window = host_.Databases().FindByName(step.kind, step.name);
    if (window == nullptr) {
        Problem(std::string("the project has no ") + sim::DatabaseKindName(step.kind) + " \"" + step.name + "\"");
        return;
    }
    // Later steps depend on this: place, select and scale all work from the front window, so the
    // order of window steps in a session decides where their effects land.
    host_.Databases().BringToFront(*window);
    Report();
    out_ << "  front window: " << sim::Databases::Describe(*window) << '\n';
}

// Finds all the elements before touching the selection, so one unknown Guid leaves the old
// selection standing. "select none" arrives as an empty list and goes to Select like any other.
void Player::PlaySelect(const SessionStep& line)
{
    const SelectStep& step = line.Get<SelectStep>();
    std::vector<GS::Guid> guids;
    for (const std::string& text : step.guids) {
        const sim::Element* element = host_.Elements().Find(text);
        if (element == nullptr) {
            guids.clear();
            Problem("the project has no element " + text);
            return;
        }
        guids.push_back(*ParseGuid(element->guid));
    }
    // The selection may belong to another database than the front window itself, so this one is
    // used for both the refusal and the report.
    sim::Database& window = host_.Selection().GetSelectionDatabase(host_.Databases().GetFront());
    if (host_.Selection().Select(guids, step.marquee) != acapi::kNoError) {
        Problem("the front window, " + sim::Databases::Describe(window) + ", does not show every element named");
        return;
    }
    Report();
    out_ << "  selected in " << sim::Databases::Describe(window) << ": " << sim::Selection::Describe(window)
         << '\n';
}

void Player::PlayScale(const SessionStep& line)
{
    const ScaleStep& step = line.Get<ScaleStep>();
    sim::Database& window = host_.Databases().GetFront();
    // Written straight into the front window's database, with no call that could refuse. ScaleLine
    // has already turned away zero, negative and non-finite numbers.
    window.scale = step.scale;
    out_ << "  the drawing scale of " << sim::Databases::Describe(window) << " is 1:" << sim::NumberText(step.scale)
         << '\n';
}

void Player::PlayNotes(const SessionStep& line)
{
    const NotesStep& step = line.Get<NotesStep>();
    // The note serves as an index. NotesLine only ever sets the name or the city constant, which
    // also makes the two-way choice of word below complete.
    host_.ProjectDetails().GetNotes()[static_cast<size_t>(step.note)] = step.text;
    out_ << "  the project's " << (step.note == acapi::kProjectNoteName ? "name" : "city") << " is \""
         << step.text << "\"\n";
}

void Player::PlayList(const SessionStep&)
{
    // Without a project the host has no views, storeys or layers to tell, whatever it kept of the last one.
    if (!host_.Project().IsOpen()) {
        out_ << "  no project is open\n";
        return;
    }
    // List makes no test for an open project itself, so a new caller needs the guard above as
    // well.
    List();
}

void Player::PlayQuit(const SessionStep&)
{
    // The order matters: quitting comes first, Report then tells what it caused, and only after
    // that is the module freed.
    host_.Project().Quit();
    Report();
    Free();
}

// Only reads the project and writes to the transcript. Elements appear under their database in the
// order GetIn gives them, indented two spaces deeper.
void Player::List()
{
    for (const std::unique_ptr<sim::Database>& database : host_.Databases().GetAll()) {
        out_ << "  " << sim::Databases::Describe(*database);
        if (!database->reference.empty())
            out_ << " reference \"" << database->reference << '"';
        if (database->type == acapi::kDatabaseLayout) {
            // The number is shown only when the layout has a custom one, and the master only when
            // its Guid leads to a database.
            if (database->customNumber)
                out_ << " number \"" << database->layoutNumber << '"';
            if (const sim::Database* master = host_.Databases().FindByGuid(database->masterLayout))
                out_ << " on " << sim::Databases::Describe(*master);
        }
        out_ << " scale 1:" << sim::NumberText(database->scale) << '\n';
        // The 3D window keeps its own line but gets no element lines beneath it.
        if (database->type == acapi::kDatabase3D)
            continue;
        for (const sim::Element* element : host_.Elements().GetIn(database->guid))
            out_ << "    " << ListedElement(host_, *database, *element) << '\n';
    }
    // Then the floor plan's storeys, lowest first, and the layers.
    const sim::Storeys& storeys = host_.Storeys();
    for (const sim::Storey& storey : storeys.GetAll())
        out_ << "  " << sim::Storeys::Describe(storey) << (storey.index == storeys.GetCurrent() ? ", current" : "")
             << '\n';
    // Find's answer is used without a test because each index has just come from GetIndexes for
    // the same kind of attribute.
    for (int16_t index : host_.Attributes().GetIndexes(acapi::kAttrLayer))
        out_ << "  " << sim::Attributes::Describe(*host_.Attributes().Find(acapi::kAttrLayer, index)) << '\n';
    for (int16_t index : host_.Attributes().GetIndexes(acapi::kAttrLayerCombination))
        out_ << "  " << host_.LayerCombinations().Describe(index) << '\n';
    // Then the library list and the library's parts.
    sim::Library& library = host_.Library();
    // The embedded folder is matched by its position from 0: an embedded index of 1 marks the
    // second folder listed. The cast keeps the comparison between signed numbers.
    for (size_t i = 0; i < library.GetFolders().size(); ++i)
        out_ << "  library " << library.GetFolders()[i]
             << (static_cast<int32_t>(i) == library.GetEmbeddedIndex() ? ", embedded" : "") << '\n';
    for (size_t i = 0; i < library.GetParts().size(); ++i) {
        const sim::LibraryPart& part = library.GetParts()[i];
        // Library::Describe counts parts from 1 while the vector counts from 0, so the part at
        // position 0 is asked for as 1. Dropping the + 1 would pair each description with the id
        // of the next part.
        out_ << "  " << library.Describe(static_cast<int32_t>(i + 1)) << ", id " << part.ownId;
        if (!part.parentId.empty())
            out_ << ", parent " << part.parentId;
        out_ << '\n';
    }
}

}  // namespace zexhost
