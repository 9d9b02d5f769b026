// The annotation palette over the started product: the tree in update and find mode, the targets its
// selection gives the buttons, the resize, View, Update, Replace and Ignore with their questions, undoable
// steps and locked or hidden layers, and the project changes that empty it.
#include "product/AnnotationPalette.h"

#include "tests/product/ExchangeTesting.h"
#include "tests/product/RecordTesting.h"
#include "tests/product/ToolTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/ActionQuery.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/ProductResources.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/Label.h"
#include "framework/element/Text.h"
#include "framework/project/Element.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Storey.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Input.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Texts.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace annotationpalettetest {
namespace {

using morvaine::Guid;
using recordtest::Clause;
using standin::DialogAction;
using zexlink::ActionQueryDialog;
using zexlink::Annotation;
using zexlink::AnnotationList;
using zexlink::AnnotationPalette;
using zexlink::AnnotationStatus;
using zexlink::ZEXVuvePrefs;

constexpr int32_t kPalette = zexlink::kPaletteDialog;
constexpr int16_t kNotesLayer = 2;
constexpr const char* kFailed =
    "One or more annotations failed to update. Please ensure that the annotations are in your workspace and "
    "editable.";
constexpr const char* kSelectFirst = "Please select a drawing from the list above first. When you click this button "
                                     "again, the annotation in that drawing will be selected";

class Palettes : public tooltest::TitledProject {
protected:
    void SetUp() override
    {
        TitledProject::SetUp();
        API_Attribute layer = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Notes", 0);
        layer.header.index = kNotesLayer;
        host_.Attributes().Put(layer);
        palette_ = AnnotationPalette::GetInstance();
        // The add-on's tool list owns the palette once the product lists it; until then the test does.
        const auto& tools = Addon().GetTools();
        if (std::find(tools.begin(), tools.end(), static_cast<morvaine::Subscriber*>(palette_)) == tools.end())
            owned_.reset(palette_);
    }
    void TearDown() override
    {
        owned_.reset();
        TitledProject::TearDown();
    }

    sim::Element& HostElement(const Guid& guid) { return *host_.Elements().Find(guid.GetHostGuid()); }

    // A text of the record's clause on the storey, on the notes layer, in two style runs (the first five
    // characters bold), carrying the record.
    Guid Place(const Annotation& record, int16_t storey = 0, double x = 0.0)
    {
        morvaine::Text text(record.originalDisplayTitle);
        text.SetStorey(*Plan().GetStorey(storey), true);
        text.SetReferencePoint(morvaine::MorPoint(x, 2.0 * x, 0.0));
        EXPECT_TRUE(Plan().StoreElement(text, false, true));
        EXPECT_TRUE(record.StoreOn(text, false));
        sim::Element& element = HostElement(text.GetGuid());
        element.layer = kNotesLayer;
        sim::Paragraphs paragraphs = *element.memo.GetParagraphs();
        API_RunType bold = paragraphs.front().runs->front();
        bold.range = 5;
        bold.faceBits = 1;
        API_RunType plain = paragraphs.front().runs->front();
        plain.from = 5;
        plain.range = static_cast<int32_t>(record.originalDisplayTitle.GetLength()) - 5;
        paragraphs.front().runs = std::vector<API_RunType>{bold, plain};
        element.memo.SetParagraphs(paragraphs);
        return text.GetGuid();
    }
    // A text label of the record's clause on the floor plan, its leader from (x, 0) to (x + 2, 1) and its
    // text 20 by 10 mm, carrying the record.
    Guid PlaceLabel(const Annotation& record, double x)
    {
        morvaine::Label label(record.originalDisplayTitle);
        label.SetLabelClass(morvaine::Label::kTextClass);
        label.SetReferencePoint(morvaine::MorPoint(x, 0.0, 0.0));
        label.SetMiddlePoint(morvaine::MorPoint(x + 1.0, 0.0, 0.0));
        label.SetEndPoint(morvaine::MorPoint(x + 2.0, 1.0, 0.0));
        label.SetTextWidth(20.0);
        label.SetTextHeight(10.0);
        EXPECT_TRUE(Plan().StoreElement(label, false, true));
        EXPECT_TRUE(record.StoreOn(label, false));
        return label.GetGuid();
    }
    // A text of the record's clause in the view, carrying the record.
    Guid PlaceIn(morvaine::Drawing& view, const Annotation& record)
    {
        morvaine::Text text(record.originalDisplayTitle);
        EXPECT_TRUE(view.StoreElement(text, false, true));
        EXPECT_TRUE(record.StoreOn(text, false));
        return text.GetGuid();
    }
    // The person places the clause the program picks ("Block wall") with Place Annotation, clicking two
    // corners; the number of texts the command added to the floor plan.
    size_t PlaceAnnotationOnPlan()
    {
        const size_t before = host_.Elements().GetIn(GS::Guid()).size();
        AnswerWith(kBlockWallPicked);
        User().Add(standin::PointInput::Give(standin::PointInput::Kind::Point, {{0.0, 0.0, 0.0}}));
        User().Add(standin::PointInput::Give(standin::PointInput::Kind::Point, {{5.0, 2.0, 0.0}}));
        Run(zexlink::kPlaceAnnotationCommand);
        return host_.Elements().GetIn(GS::Guid()).size() - before;
    }
    // The places in the host's log of the first call of the request from the position on; the log's
    // size when there is none.
    size_t FindCall(sim::Family family, uint32_t selector, size_t from = 0)
    {
        const std::vector<sim::Call>& log = host_.GetLog();
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].family == family && log[i].selector == selector)
                return i;
        return log.size();
    }

    // The program's answer that the person picked the clause "Block wall" (H7).
    static inline const std::string kBlockWallPicked = exchangetest::ResultText(
        "<selectAnnotation commandID=\"1\" status=\"noError\" code=\"0\"><annotation><section>F30</section>"
        "<code>C4</code><number>210</number><hiddenNumber>H7</hiddenNumber>"
        "<originalDisplayTitle>Block wall</originalDisplayTitle></annotation></selectAnnotation>");

    // The union of the elements' boxes.
    morvaine::Cube Bounds(const std::vector<Guid>& elements)
    {
        std::optional<morvaine::Cube> box;
        for (const Guid& guid : elements) {
            const std::unique_ptr<morvaine::Cube> own =
                Plan().GetElement(morvaine::ElementVuve(guid, &Plan()))->GetBounds();
            EXPECT_NE(own, nullptr);
            if (own == nullptr)
                continue;
            if (box)
                box->Include(*own);
            else
                box = *own;
        }
        return box.value_or(morvaine::Cube());
    }
    // The user writes other characters into the text, its style runs kept.
    void EditText(const Guid& guid, const std::string& text)
    {
        const standin::ElementEdit edit{standin::ElementEdit::Kind::Text, HostElement(guid).guid, {}, text};
        ASSERT_EQ(host_.Elements().Edit(edit), acapi::kNoError);
    }
    std::string Characters(const Guid& guid) { return sim::QuotedCharacters(&HostElement(guid).memo); }
    size_t Runs(const Guid& guid) { return HostElement(guid).memo.GetParagraphs()->front().runs->size(); }
    // Whether the text's first five characters make one bold run, as placed.
    bool StartsBold(const Guid& guid)
    {
        const API_RunType& first = HostElement(guid).memo.GetParagraphs()->front().runs->front();
        return first.from == 0 && first.range == 5 && first.faceBits == 1;
    }
    void SetNotesLayer(uint16_t flags)
    {
        API_Attribute layer = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Notes", flags);
        layer.header.index = kNotesLayer;
        host_.Attributes().Put(layer);
    }
    uint16_t NotesLayer() { return host_.Attributes().Find(acapi::kAttrLayer, kNotesLayer)->header.flags; }

    // Gathers the project, compares it with the clauses (as the specification returned them) and shows the
    // list in the open palette.
    void ShowProject(bool updateMode, const std::vector<Annotation>& clauses)
    {
        auto list = std::make_unique<AnnotationList>();
        list->GatherProject(nullptr);
        AnnotationList retrieved;
        for (const Annotation& clause : clauses)
            retrieved.push_back(clause);
        list->MergeRetrieved(retrieved);
        palette_->Show(std::move(list), updateMode);
        palette_->Open(true);
    }
    std::string Tree() const { return standin::FindTreeView(palette_->GetDialogId(), AnnotationPalette::kTreeItem)->Describe(); }
    const standin::TreeItem& TreeItem(const std::string& path) const
    {
        standin::TreeViewState* tree = standin::FindTreeView(palette_->GetDialogId(), AnnotationPalette::kTreeItem);
        return *tree->Find(tree->FindByPath(path));
    }
    // Grey: 0.7 of each component.
    bool IsGrey(const std::string& path) const
    {
        const standin::TreeItem& item = TreeItem(path);
        return item.red == item.green && item.green == item.blue && item.red > 45000 && item.red < 46000;
    }
    static void Act(const DialogAction& action) { ASSERT_TRUE(standin::ActOnModelessDialog(action)); }
    static void Select(std::vector<std::string> paths)
    {
        Act(DialogAction::SelectTreeItems(AnnotationPalette::kTreeItem, std::move(paths), kPalette));
    }
    static void Click(uint16_t item) { Act(DialogAction::ClickItem(static_cast<int16_t>(item), kPalette)); }
    bool IsEnabled(uint16_t item)
    {
        return standin::GetDialogStore().FindItem(palette_->GetDialogId(), static_cast<int16_t>(item))->enabled;
    }
    // The person answers the next action query: OK with or without the box ticked, or Cancel.
    void WillConfirm(bool dontAsk)
    {
        if (dontAsk)
            User().Add(DialogAction::ClickItem(ActionQueryDialog::kDontAskItem, zexlink::kActionQueryDialog));
        User().Add(DialogAction::ClickItem(ActionQueryDialog::kOKItem, zexlink::kActionQueryDialog));
    }
    std::vector<std::string> StepNames()
    {
        std::vector<std::string> names;
        for (const sim::UndoStep& step : host_.Undo().GetSteps())
            names.push_back(step.name);
        return names;
    }

    AnnotationPalette* palette_ = nullptr;

private:
    std::unique_ptr<AnnotationPalette> owned_;
};

// In update mode the tree shows the annotations that differ and, under each, the views with elements that
// are not current and their number; in find mode every annotation and every element. A revised clause
// makes every element of it Changed; a storey without a name shows its number.
TEST_F(Palettes, TheTreeShowsWhatDiffersInUpdateModeAndEverythingInFindMode)
{
    const Guid first = Place(Clause());
    const Guid second = Place(Clause());
    Place(Clause());
    Place(Clause("Cavity trays", "H2"));
    EditText(first, "Brick wall 2");
    EditText(second, "Brick");
    const Annotation trays = Clause("Cavity trays", "H2");

    ShowProject(true, {Clause(), trays});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Ground Floor [2]]]");
    EXPECT_FALSE(IsEnabled(AnnotationPalette::kViewItem));
    EXPECT_FALSE(IsEnabled(AnnotationPalette::kReplaceItem));
    EXPECT_FALSE(IsEnabled(AnnotationPalette::kIgnoreItem));
    EXPECT_TRUE(IsEnabled(AnnotationPalette::kUpdateItem));

    ShowProject(true, {Clause("Brick wall, 215 mm"), trays});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall, 215 mm (Changed) [Floor Plan : Ground Floor [3]]]");

    ShowProject(false, {Clause(), trays});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Ground Floor [3]], Cavity trays [Floor Plan : "
                      "Ground Floor [1]]]");

    ASSERT_EQ(host_.Storeys().Set(0, "", 0.0, 3.0), acapi::kNoError);
    TheProject().Reset();
    ShowProject(true, {Clause(), trays});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Storey 0 [2]]]");

    // A hidden palette shows the new list when it opens again, not the items of the former one.
    palette_->Hide();
    ShowProject(false, {Clause(), trays});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Storey 0 [3]], Cavity trays [Floor Plan : "
                      "Storey 0 [1]]]");

    // Clauses the specification no longer returns leave their annotations Deleted, every element counted.
    ShowProject(true, {});
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Deleted) [Floor Plan : Storey 0 [3]], Cavity trays (Deleted) [Floor "
                      "Plan : Storey 0 [1]]]");
}

// Under Windows-1252, which lacks Greek letters, two clauses the page shows alike ("grade ?") are two
// items of their whole texts, the status word after one as ever; a clause revised only in such a letter
// shows its new text.
TEST_F(Palettes, ClausesThePageShowsAlikeAreItemsOfTheirWholeTexts)
{
    auto clause = [](const char* hiddenNumber, const char* letter) {
        Annotation read;
        EXPECT_TRUE(xmltest::Read(read, std::string("<annotation><section>F10</section><number>110</number>"
                                                    "<hiddenNumber>") +
                                            hiddenNumber + "</hiddenNumber><originalDisplayTitle>Use timber of grade " +
                                            letter + "</originalDisplayTitle></annotation>"));
        return read;
    };
    Place(clause("H1", "α"));
    Place(clause("H2", "β"), 0, 5.0);
    ShowProject(false, {clause("H1", "α"), clause("H2", "β")});
    EXPECT_EQ(Tree(), "+House.pln [Use timber of grade α [Floor Plan : Ground Floor [1]], Use timber of grade β "
                      "[Floor Plan : Ground Floor [1]]]");
    ShowProject(false, {clause("H1", "α"), clause("H2", "γ")});
    EXPECT_EQ(Tree(), "+House.pln [Use timber of grade α [Floor Plan : Ground Floor [1]], Use timber of grade γ "
                      "(Changed) [Floor Plan : Ground Floor [1]]]");
}

// The buttons act on the selected drawing items and on every drawing item of a selected annotation;
// with nothing selected, or the project alone, on everything. The selection enables the buttons.
TEST_F(Palettes, TheSelectionGivesTheTargetsAndEnablesTheButtons)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    TheProject().Reset();
    Place(Clause("Brick wall"), 0);
    Place(Clause("Brick wall"), 1);
    Place(Clause("Cavity trays", "H2"), 0);
    ShowProject(false, {});
    ASSERT_EQ(Tree(), "+House.pln [Brick wall (Deleted) [Floor Plan : Ground Floor [1], Floor Plan : First Floor [1]], "
                      "Cavity trays (Deleted) [Floor Plan : Ground Floor [1]]]");
    const uint32_t wallGround = standin::FindTreeView(palette_->GetDialogId(), 7)->FindByPath("Brick wall (Deleted)/Floor Plan : Ground Floor [1]");
    const uint32_t wallFirst = standin::FindTreeView(palette_->GetDialogId(), 7)->FindByPath("Brick wall (Deleted)/Floor Plan : First Floor [1]");
    const uint32_t trays = standin::FindTreeView(palette_->GetDialogId(), 7)->FindByPath("Cavity trays (Deleted)/Floor Plan : Ground Floor [1]");

    struct Case {
        const char* name;
        std::vector<std::string> selected;
        std::vector<uint32_t> targets;
        bool all;
        bool view;
        bool replace;
    };
    const Case cases[] = {
        {"nothing", {}, {wallGround, wallFirst, trays}, true, false, false},
        {"the project", {"House.pln"}, {wallGround, wallFirst, trays}, true, false, false},
        {"an annotation", {"Cavity trays (Deleted)"}, {trays}, false, false, true},
        {"a drawing item", {"Brick wall (Deleted)/Floor Plan : First Floor [1]"}, {wallFirst}, false, true, true},
        {"both", {"Cavity trays (Deleted)", "Brick wall (Deleted)/Floor Plan : Ground Floor [1]"},
         {wallGround, trays}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        std::vector<uint32_t> targets;
        bool all = false;
        EXPECT_TRUE(palette_->CollectTargets(targets, all));
        EXPECT_EQ(targets, c.targets);
        EXPECT_EQ(all, c.all);
        EXPECT_EQ(IsEnabled(AnnotationPalette::kViewItem), c.view);
        EXPECT_EQ(IsEnabled(AnnotationPalette::kReplaceItem), c.replace);
        EXPECT_EQ(IsEnabled(AnnotationPalette::kIgnoreItem), c.replace);
    }

    AnnotationPalette::Resolved resolved;
    EXPECT_TRUE(palette_->ResolveItem(wallFirst, true, resolved));
    ASSERT_NE(resolved.record, nullptr);
    EXPECT_EQ(resolved.record->hiddenNumber, "H1");
    ASSERT_NE(resolved.view, nullptr);
    EXPECT_EQ(resolved.view->GetStorey()->GetName(), "First Floor");
    const uint32_t wall = standin::FindTreeView(palette_->GetDialogId(), 7)->FindByPath("Brick wall (Deleted)");
    EXPECT_FALSE(palette_->ResolveItem(wall, true, resolved)) << "an annotation item is no drawing item";
    EXPECT_TRUE(palette_->ResolveItem(wall, false, resolved));
    EXPECT_EQ(resolved.entries, nullptr);
}

// The palette keeps whole rows of its tree and no more than its widest; the tree and the buttons follow.
// At its minimum height, or dragged below it, it takes the first whole row above the minimum rather than
// the one below, which would leave the tree and buttons short of the palette.
TEST_F(Palettes, AResizeKeepsWholeRowsAndMovesTheTreeAndTheButtons)
{
    ShowProject(false, {});
    const int16_t id = palette_->GetDialogId();
    standin::DialogStore& store = standin::GetDialogStore();
    struct Case {
        int16_t width, height;
        int16_t fitWidth, fitHeight;
    };
    for (const Case& c : {Case{900, 400, 837, 391}, Case{600, 300, 600, 289}, Case{500, 442, 500, 442},
                          Case{470, 202, 470, 204}, Case{300, 150, 470, 204}, Case{520, 221, 520, 221}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Act(DialogAction::Resize(c.width, c.height, kPalette));
        EXPECT_EQ(store.FindDialog(id)->rect.width, c.fitWidth);
        EXPECT_EQ(store.FindDialog(id)->rect.height, c.fitHeight);
        const standin::ItemRect tree = store.FindItem(id, AnnotationPalette::kTreeItem)->rect;
        EXPECT_EQ(tree.right - tree.left, c.fitWidth - 7);
        EXPECT_EQ(tree.bottom - tree.top, c.fitHeight - 51);
        for (int16_t button = AnnotationPalette::kViewItem; button <= AnnotationPalette::kCloseItem; ++button)
            EXPECT_EQ(store.FindItem(id, button)->rect.top, c.fitHeight - 24) << "button " << button;
    }
}

// View goes to the group's storey and view, zooms to its elements' boxes grown by 0.5 and selects them;
// a hidden layer is shown. Without a drawing item selected it warns.
TEST_F(Palettes, ViewZoomsToTheGroupsElementsAndSelectsThem)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    TheProject().Reset();
    const Guid a = Place(Clause(), 1);
    const Guid b = Place(Clause(), 1, 6.0);
    Place(Clause(), 0);
    SetNotesLayer(acapi::kLayerHidden);
    ShowProject(false, {Clause()});

    // A new list leaves View enabled with nothing selected.
    Select({"Brick wall/Floor Plan : Ground Floor [1]"});
    ShowProject(false, {Clause()});
    WillSeeAlerts(1);
    Click(AnnotationPalette::kViewItem);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kSelectFirst});

    morvaine::Cube expected = *Plan().GetElement(morvaine::ElementVuve(a, &Plan()))->GetBounds();
    expected.Include(*Plan().GetElement(morvaine::ElementVuve(b, &Plan()))->GetBounds());
    Select({"Brick wall/Floor Plan : First Floor [2]"});
    Click(AnnotationPalette::kViewItem);
    EXPECT_EQ(host_.Storeys().GetCurrent(), 1);
    EXPECT_EQ(NotesLayer(), 0) << "the hidden layer is shown for good";
    const sim::Database& plan = host_.Databases().GetCurrent();
    EXPECT_EQ(plan.type, acapi::kDatabaseFloorPlan);
    EXPECT_DOUBLE_EQ(plan.zoomBox.xMin, expected.GetMin().GetX() - 0.5);
    EXPECT_DOUBLE_EQ(plan.zoomBox.xMax, expected.GetMax().GetX() + 0.5);
    EXPECT_DOUBLE_EQ(plan.zoomBox.yMin, expected.GetMin().GetY() - 0.5);
    EXPECT_DOUBLE_EQ(plan.zoomBox.yMax, expected.GetMax().GetY() + 0.5);
    ASSERT_EQ(plan.selection.size(), 2u);
    EXPECT_EQ(plan.selection[0].guid, a.GetHostGuid());
    EXPECT_EQ(plan.selection[1].guid, b.GetHostGuid());
}

// View takes labels as it takes texts: a group of labels alone, and a group of a text and a label, is
// zoomed to with all of their boxes and selected whole.
TEST_F(Palettes, ViewZoomsToLabelsAsToTexts)
{
    const Annotation trays = Clause("Cavity trays", "H2");
    const Guid firstTray = PlaceLabel(trays, 0.0);
    const Guid secondTray = PlaceLabel(trays, 10.0);
    const Guid brickText = Place(Clause(), 0, 4.0);
    const Guid brickLabel = PlaceLabel(Clause(), -6.0);
    ShowProject(false, {Clause(), trays});

    struct Case {
        const char* name;
        const char* group;
        std::vector<Guid> elements;
    };
    const Case cases[] = {
        {"labels alone", "Cavity trays/Floor Plan : Ground Floor [2]", {firstTray, secondTray}},
        {"a text and a label", "Brick wall/Floor Plan : Ground Floor [2]", {brickText, brickLabel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const morvaine::Cube expected = Bounds(c.elements);
        Select({c.group});
        Click(AnnotationPalette::kViewItem);
        const sim::Database& plan = host_.Databases().GetCurrent();
        EXPECT_DOUBLE_EQ(plan.zoomBox.xMin, expected.GetMin().GetX() - 0.5);
        EXPECT_DOUBLE_EQ(plan.zoomBox.xMax, expected.GetMax().GetX() + 0.5);
        EXPECT_DOUBLE_EQ(plan.zoomBox.yMin, expected.GetMin().GetY() - 0.5);
        EXPECT_DOUBLE_EQ(plan.zoomBox.yMax, expected.GetMax().GetY() + 0.5);
        // The group's elements in the order the gathering met them.
        ASSERT_EQ(plan.selection.size(), c.elements.size());
        for (const Guid& element : c.elements) {
            EXPECT_TRUE(std::any_of(plan.selection.begin(), plan.selection.end(),
                                    [&](const sim::SelectedElement& s) { return s.guid == element.GetHostGuid(); }));
        }
    }
}

// Elements whose box is not finite, or whose boxes lie too far apart to be held together, leave the window
// where it was; they are selected all the same.
TEST_F(Palettes, ViewNeverSetsAWindowThatIsNotFinite)
{
    // A text at the edge of the numbers, wider than what is left beyond it.
    morvaine::Text edge(morvaine::String("Brick wall"));
    edge.SetReferencePoint(morvaine::MorPoint(1.7e308, 0.0, 0.0));
    edge.SetWidth(1e308);
    ASSERT_TRUE(Plan().StoreElement(edge, false, true));
    ASSERT_TRUE(Clause().StoreOn(edge, false));
    // Two texts, each at a finite place, with 3.2e308 between them upwards.
    const Guid far = Place(Clause("Cavity trays", "H2"), 0, -8e307);
    const Guid near = Place(Clause("Cavity trays", "H2"), 0, 8e307);
    ASSERT_FALSE(std::isfinite(Bounds({edge.GetGuid()}).GetMax().GetX()));
    ASSERT_TRUE(std::isfinite(Bounds({far}).GetMin().GetY()));
    ShowProject(false, {Clause(), Clause("Cavity trays", "H2")});

    struct Case {
        const char* name;
        const char* group;
        std::vector<Guid> elements;
    };
    const Case cases[] = {
        {"a box that is not finite", "Brick wall/Floor Plan : Ground Floor [1]", {edge.GetGuid()}},
        {"boxes too far apart", "Cavity trays/Floor Plan : Ground Floor [2]", {far, near}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const API_Box before = host_.Databases().GetCurrent().zoomBox;
        Select({c.group});
        Click(AnnotationPalette::kViewItem);
        const sim::Database& plan = host_.Databases().GetCurrent();
        EXPECT_EQ(plan.zoomBox.xMin, before.xMin);
        EXPECT_EQ(plan.zoomBox.xMax, before.xMax);
        EXPECT_EQ(plan.zoomBox.yMin, before.yMin);
        EXPECT_EQ(plan.zoomBox.yMax, before.yMax);
        ASSERT_EQ(plan.selection.size(), c.elements.size());
        for (const Guid& element : c.elements) {
            EXPECT_TRUE(std::any_of(plan.selection.begin(), plan.selection.end(),
                                    [&](const sim::SelectedElement& s) { return s.guid == element.GetHostGuid(); }));
        }
    }
}

// View of a group whose elements were all deleted since the palette was filled changes no storey and no
// window: the group leaves the tree, which is filled again, so that the next click does not fall on it.
TEST_F(Palettes, ViewOfAGroupWhoseElementsAreGoneDropsItAndLeavesThePersonWhereTheyWere)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    TheProject().Reset();
    const Guid gone = Place(Clause(), 1);
    Place(Clause("Cavity trays", "H2"), 0);
    ShowProject(false, {Clause(), Clause("Cavity trays", "H2")});
    const standin::ElementEdit remove{standin::ElementEdit::Kind::Delete, HostElement(gone).guid, {}};
    ASSERT_EQ(host_.Elements().Edit(remove), acapi::kNoError);
    const API_Box before = host_.Databases().GetCurrent().zoomBox;

    Select({"Brick wall/Floor Plan : First Floor [1]"});
    Click(AnnotationPalette::kViewItem);
    EXPECT_EQ(host_.Storeys().GetCurrent(), 0);
    EXPECT_EQ(host_.Databases().GetCurrent().zoomBox.xMax, before.xMax);
    EXPECT_TRUE(TakeAlerts().empty());
    EXPECT_EQ(Tree(), "+House.pln [Cavity trays [Floor Plan : Ground Floor [1]]]");
}

// Update, Replace and Ignore read and write the elements of every view of their targets and then give
// back the database the person was in: a Place Annotation that follows puts its text in the floor plan,
// not in the last view an action touched.
TEST_F(Palettes, TheActionsGiveBackTheDatabaseThePersonWasIn)
{
    InstallProgram();
    ChooseSpecification();
    ASSERT_NE(host_.Databases().Make(acapi::kDatabaseSection, "Section 1"), nullptr);
    ASSERT_NE(host_.Databases().Make(acapi::kDatabaseLayout, "Sheet 1"), nullptr);
    TheProject().Reset();
    struct Case {
        const char* name;
        uint16_t button;
        const char* text;
        const char* hiddenNumber;
        const char* revised;  // the clause's text the specification returns in update mode; none: find mode
        const char* item;  // the annotation item the person selects
    };
    const Case cases[] = {
        {"Ignore", AnnotationPalette::kIgnoreItem, "Wall ties", "H5", nullptr, "Wall ties"},
        {"Update after a revision", AnnotationPalette::kUpdateItem, "Steel lintel", "H3", "Steel lintel, galvanised",
         "Steel lintel, galvanised (Changed)"},
        {"Replace", AnnotationPalette::kReplaceItem, "Damp course", "H4", nullptr, "Damp course"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Annotation clause = Clause(c.text, c.hiddenNumber);
        Place(clause);
        PlaceIn(*TheProject().GetSection(0), clause);
        PlaceIn(*TheProject().GetLayout(0), clause);
        ShowProject(c.revised != nullptr, {c.revised != nullptr ? Clause(c.revised, c.hiddenNumber) : clause});
        // The person works in the floor plan.
        morvaine::HostEnvironment::Get().SetCurrentDatabase(&Plan());
        ASSERT_EQ(host_.Databases().GetCurrent().type, acapi::kDatabaseFloorPlan);
        Select({c.item});
        if (c.button == AnnotationPalette::kReplaceItem)
            AnswerWith(kBlockWallPicked);
        WillConfirm(false);
        Click(c.button);
        EXPECT_TRUE(TakeAlerts().empty());
        EXPECT_TRUE(IsGrey(std::string(c.item) + "/Layout : Sheet 1 [1]")) << "the action reached the layout";
        EXPECT_EQ(host_.Databases().GetCurrent().type, acapi::kDatabaseFloorPlan);
        EXPECT_EQ(PlaceAnnotationOnPlan(), 1u);
    }
}

// Ignore opens its step before it makes an element editable: the unlock of a locked layer and the lock
// again afterwards both lie inside "Ignore Changes".
TEST_F(Palettes, IgnoreUnlocksAndLocksAgainInsideItsStep)
{
    const Guid changed = Place(Clause());
    EditText(changed, "Brick");
    ShowProject(true, {Clause()});
    SetNotesLayer(acapi::kLayerLocked);
    host_.ClearLog();
    Select({"Brick wall (Changed)"});
    WillConfirm(false);
    Click(AnnotationPalette::kIgnoreItem);
    ASSERT_TRUE(StoredRecord(changed).isAccepted);
    EXPECT_EQ(NotesLayer(), acapi::kLayerLocked);

    const size_t open = FindCall(sim::Family::Function, sim::kOpenUndoableSession);
    const size_t close = FindCall(sim::Family::Function, sim::kCloseUndoableSession);
    const size_t unlock = FindCall(sim::Family::Attribute, acapi::kAttributeModify);
    const size_t lock = FindCall(sim::Family::Attribute, acapi::kAttributeModify, unlock + 1);
    ASSERT_LT(close, host_.GetLog().size());
    ASSERT_LT(lock, host_.GetLog().size()) << "the layer was unlocked and locked again";
    EXPECT_LT(open, unlock);
    EXPECT_LT(lock, close);
}

// An Update whose text's content the host refuses to read keeps nothing half done: the styles to keep
// cannot be read, so the text keeps its words and its record, the person is warned, and the group stays
// to be updated.
TEST_F(Palettes, AnUpdateWhoseTextCannotBeReadRewritesNothing)
{
    const Guid changed = Place(Clause());
    EditText(changed, "Brick");
    ShowProject(true, {Clause("Brick wall, 215 mm")});
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    WillConfirm(false);
    WillSeeAlerts(1);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFailed});
    EXPECT_EQ(Characters(changed), "\"Brick\"");
    EXPECT_EQ(StoredRecord(changed).originalDisplayTitle, "Brick wall");
    EXPECT_FALSE(IsGrey("Brick wall, 215 mm (Changed)/Floor Plan : Ground Floor [1]"));

    // Read again at the next Update, the text takes the clause's words in its own style runs.
    WillConfirm(false);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(Characters(changed), "\"Brick wall, 215 mm\"");
    EXPECT_TRUE(StartsBold(changed));
    EXPECT_EQ(StoredRecord(changed).originalDisplayTitle, "Brick wall, 215 mm");
}

// Update rewrites changed texts with the clause's text in their own style runs and deletes the texts of a
// clause gone from the specification, in one undoable step; the handled groups turn grey and the entries
// current, so a second Update leaves them alone. OK with the box ticked stops only that question.
TEST_F(Palettes, UpdateRewritesChangedTextsKeepingTheirStylesAndDeletesRemovedClauses)
{
    const Guid changed = Place(Clause());
    const Guid current = Place(Clause());
    const Guid removed = Place(Clause("Cavity trays", "H2"));
    EditText(changed, "Brick");
    ShowProject(true, {Clause("Brick wall, 215 mm")});
    ASSERT_EQ(Tree(), "+House.pln [Brick wall, 215 mm (Changed) [Floor Plan : Ground Floor [2]], Cavity trays "
                      "(Deleted) [Floor Plan : Ground Floor [1]]]");

    WillConfirm(true);
    Click(AnnotationPalette::kUpdateItem);
    for (const Guid& guid : {changed, current}) {
        EXPECT_EQ(Characters(guid), "\"Brick wall, 215 mm\"");
        EXPECT_TRUE(StartsBold(guid)) << "the style runs are kept";
        const Annotation stored = StoredRecord(guid);
        EXPECT_EQ(stored.originalDisplayTitle, "Brick wall, 215 mm");
        EXPECT_FALSE(stored.isAccepted);
    }
    EXPECT_EQ(host_.Elements().Find(removed.GetHostGuid()), nullptr);
    EXPECT_EQ(StepNames(), std::vector<std::string>{"Update Annotation"});
    EXPECT_TRUE(IsGrey("Brick wall, 215 mm (Changed)/Floor Plan : Ground Floor [2]"));
    EXPECT_TRUE(IsGrey("Cavity trays (Deleted)/Floor Plan : Ground Floor [1]"));
    for (const Annotation& record : *palette_->GetList())
        for (const auto& [key, entries] : record.GetLinks())
            for (const zexlink::LinkedElement& entry : entries)
                EXPECT_EQ(entry.status, AnnotationStatus::kCurrent);

    // No question this time, and nothing left to do.
    const ZEXVuvePrefs& prefs = *ZEXVuvePrefs::Find();
    EXPECT_FALSE(prefs.isUpdateAllWarned);
    EXPECT_TRUE(prefs.isUpdateSelectedWarned && prefs.isReplaceAllWarned && prefs.isReplaceSelectedWarned &&
                prefs.isAcceptAllWarned && prefs.isAcceptSelectedWarned);
    const size_t changes = host_.CountCalls(sim::Family::Element, acapi::kElementChange);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementChange), changes);
    EXPECT_EQ(StepNames().size(), 1u);

    // The cleared question stays cleared in the saved project.
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\House.pln"), acapi::kNoError);
    EXPECT_FALSE(ZEXVuvePrefs::Find()->isUpdateAllWarned);
    EXPECT_TRUE(ZEXVuvePrefs::Find()->isUpdateSelectedWarned);
}

// Cancel at the question, or closing it, changes nothing, whatever the box shows.
TEST_F(Palettes, CancellingTheQuestionChangesNothing)
{
    const Guid changed = Place(Clause());
    EditText(changed, "Brick");
    ShowProject(true, {Clause()});
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "cancelled");
        User().Add(DialogAction::ClickItem(ActionQueryDialog::kDontAskItem, zexlink::kActionQueryDialog));
        User().Add(close ? DialogAction::Close(zexlink::kActionQueryDialog)
                         : DialogAction::ClickItem(ActionQueryDialog::kCancelItem, zexlink::kActionQueryDialog));
        Click(AnnotationPalette::kUpdateItem);
        EXPECT_EQ(Characters(changed), "\"Brick\"");
        EXPECT_TRUE(StepNames().empty());
        EXPECT_TRUE(ZEXVuvePrefs::Find()->isUpdateAllWarned);
    }
}

// Replace puts the clause the person picks on the selected group's texts, without their style runs; the
// other annotations stay as they are.
TEST_F(Palettes, ReplacePutsThePickedClauseOnTheTargetsWithoutTheirStyles)
{
    InstallProgram();
    ChooseSpecification();
    const Guid wall = Place(Clause());
    const Guid trays = Place(Clause("Cavity trays", "H2"));
    EditText(wall, "Brick");
    EditText(trays, "Cavity");
    ShowProject(true, {Clause(), Clause("Cavity trays", "H2")});
    AnswerWith(exchangetest::ResultText(
        "<selectAnnotation commandID=\"1\" status=\"noError\" code=\"0\"><annotation><section>F30</section>"
        "<code>C4</code><number>210</number><hiddenNumber>H7</hiddenNumber>"
        "<originalDisplayTitle>Block wall</originalDisplayTitle></annotation></selectAnnotation>"));

    Select({"Brick wall (Changed)"});
    WillConfirm(false);
    Click(AnnotationPalette::kReplaceItem);
    EXPECT_EQ(Characters(wall), "\"Block wall\"");
    EXPECT_EQ(Runs(wall), 1u) << "the style runs go";
    EXPECT_FALSE(StartsBold(wall));
    EXPECT_EQ(StoredRecord(wall).hiddenNumber, "H7");
    EXPECT_EQ(Characters(trays), "\"Cavity\"");
    EXPECT_EQ(StoredRecord(trays).hiddenNumber, "H2");
    EXPECT_EQ(StepNames(), std::vector<std::string>{"Replace Annotation"});
    EXPECT_TRUE(IsGrey("Brick wall (Changed)/Floor Plan : Ground Floor [1]"));
    EXPECT_FALSE(IsGrey("Cavity trays (Changed)/Floor Plan : Ground Floor [1]"));
    EXPECT_TRUE(ZEXVuvePrefs::Find()->isReplaceSelectedWarned);
}

// Ignore marks the records so that the next comparison gathers them as Ignored and no longer lists them;
// the mark is written only by Ignore.
TEST_F(Palettes, IgnoreMarksTheRecordsSoThatTheyNoLongerDiffer)
{
    const Guid changed = Place(Clause());
    EditText(changed, "Brick");
    ShowProject(true, {Clause()});
    Select({"Brick wall (Changed)"});
    WillConfirm(false);
    Click(AnnotationPalette::kIgnoreItem);
    EXPECT_TRUE(StoredRecord(changed).isAccepted);
    EXPECT_FALSE(Annotation::writeAccepted);
    EXPECT_EQ(Characters(changed), "\"Brick\"");
    EXPECT_EQ(StepNames(), std::vector<std::string>{"Ignore Changes"});

    AnnotationList list;
    list.GatherProject(nullptr);
    AnnotationList clauses;
    clauses.push_back(Clause());
    EXPECT_TRUE(list.MergeRetrieved(clauses));
    EXPECT_EQ(list.front().GetStatus(), AnnotationStatus::kIgnored);
}

// An Ignore that ends by an exception leaves nothing behind: the mark is no longer written, the layer is
// locked again and the step closed.
TEST_F(Palettes, AnIgnoreThatThrowsLeavesTheMarkOffAndTheLayersAsTheyWere)
{
    const Guid changed = Place(Clause());
    EditText(changed, "Brick");
    ShowProject(true, {Clause()});
    SetNotesLayer(acapi::kLayerLocked);
    host_.SetHandler(sim::Family::Element, acapi::kElementSetUserData,
                     [](void*, void*, void*, void*) -> GSErrCode { throw std::runtime_error("the host fell over"); });
    Select({"Brick wall (Changed)"});
    WillConfirm(false);
    WillSeeAlerts(1);
    Click(AnnotationPalette::kIgnoreItem);
    EXPECT_EQ(TakeAlerts().size(), 1u) << "the internal error";
    EXPECT_FALSE(Annotation::writeAccepted);
    EXPECT_EQ(NotesLayer(), acapi::kLayerLocked);
    EXPECT_FALSE(host_.Undo().IsStepOpen());
    EXPECT_FALSE(StoredRecord(changed).isAccepted);
}

// An element on a locked layer of the user's workspace is changed (or deleted) and the layer locked again
// afterwards, as a locked element is; a layer outside the workspace fails its element and warns once.
TEST_F(Palettes, LockedLayersInTheWorkspaceAreUnlockedForTheActionAndOthersFail)
{
    const Guid changed = Place(Clause());
    const Guid removed = Place(Clause("Cavity trays", "H2"));
    EditText(changed, "Brick");
    HostElement(changed).lockId = 1;
    HostElement(removed).lockId = 1;
    ShowProject(true, {Clause()});
    const uint16_t lockedHidden = acapi::kLayerLocked | acapi::kLayerHidden;
    SetNotesLayer(lockedHidden);
    WillConfirm(false);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(Characters(changed), "\"Brick wall\"");
    EXPECT_EQ(host_.Elements().Find(removed.GetHostGuid()), nullptr);
    EXPECT_EQ(NotesLayer(), lockedHidden);
    EXPECT_NE(HostElement(changed).lockId, 0);
    EXPECT_TRUE(TakeAlerts().empty());

    const Guid away = Place(Clause());
    EditText(away, "Brick");
    const Guid gone = Place(Clause("Cavity trays", "H2"));
    ShowProject(true, {Clause()});
    const uint16_t outside = acapi::kLayerLocked | acapi::kLayerOutsideWorkspace;
    SetNotesLayer(outside);
    WillConfirm(false);
    WillSeeAlerts(1);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFailed});
    EXPECT_EQ(Characters(away), "\"Brick\"");
    EXPECT_NE(host_.Elements().Find(gone.GetHostGuid()), nullptr);
    EXPECT_EQ(NotesLayer(), outside);
    EXPECT_FALSE(IsGrey("Cavity trays (Deleted)/Floor Plan : Ground Floor [1]"));
}

// Elements deleted after the palette was filled are passed over without the workspace warning: the
// action does the rest, and the palette is filled again without the elements it found gone, an
// annotation left with no elements going too. Groups handled before stay grey.
TEST_F(Palettes, ActionsPassOverElementsThatAreGoneAndFillThePaletteAgain)
{
    const Guid kept = Place(Clause());
    const Guid deleted = Place(Clause());
    const Guid traysKept = Place(Clause("Cavity trays", "H2"));
    const Guid traysDeleted = Place(Clause("Cavity trays", "H2"));
    const Guid lintel = Place(Clause("Steel lintel", "H3"));
    for (const Guid& guid : {kept, deleted, traysKept, traysDeleted, lintel})
        EditText(guid, "Edited");
    ShowProject(true, {Clause(), Clause("Cavity trays", "H2"), Clause("Steel lintel", "H3")});
    ASSERT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Ground Floor [2]], Cavity trays (Changed) "
                      "[Floor Plan : Ground Floor [2]], Steel lintel (Changed) [Floor Plan : Ground Floor [1]]]");
    Select({"Cavity trays (Changed)"});
    WillConfirm(false);
    Click(AnnotationPalette::kIgnoreItem);
    ASSERT_TRUE(IsGrey("Cavity trays (Changed)/Floor Plan : Ground Floor [2]"));

    auto remove = [this](const Guid& guid) {
        const standin::ElementEdit edit{standin::ElementEdit::Kind::Delete, HostElement(guid).guid, {}};
        ASSERT_EQ(host_.Elements().Edit(edit), acapi::kNoError);
    };
    remove(deleted);
    remove(lintel);
    remove(traysDeleted);
    Select({"Brick wall (Changed)", "Steel lintel (Changed)"});
    WillConfirm(false);
    Click(AnnotationPalette::kIgnoreItem);

    EXPECT_TRUE(TakeAlerts().empty());
    EXPECT_TRUE(StoredRecord(kept).isAccepted);
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Ground Floor [1]], Cavity trays (Changed) "
                      "[Floor Plan : Ground Floor [2]]]")
        << "only the elements the action met are known to be gone";
    EXPECT_TRUE(IsGrey("Brick wall (Changed)/Floor Plan : Ground Floor [1]"));
    EXPECT_TRUE(IsGrey("Cavity trays (Changed)/Floor Plan : Ground Floor [2]")) << "handled before";
    EXPECT_FALSE(IsEnabled(AnnotationPalette::kIgnoreItem)) << "nothing is selected in the new tree";
    ASSERT_EQ(palette_->GetList()->size(), 2u);
    EXPECT_EQ(palette_->GetList()->back().hiddenNumber, "H2");

    // An element that exists but cannot be made editable still fails with the warning.
    SetNotesLayer(acapi::kLayerLocked | acapi::kLayerOutsideWorkspace);
    Select({});
    WillConfirm(false);
    WillSeeAlerts(1);
    Click(AnnotationPalette::kUpdateItem);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFailed});
}

// A new, opened or closed project, quitting and changes received from a shared project empty the list;
// other notifications leave it.
TEST_F(Palettes, ProjectChangesEmptyTheList)
{
    Place(Clause());
    struct Case {
        uint32_t code;
        bool empties;
    };
    for (const Case& c : {Case{0x1, true}, Case{0x2, true}, Case{0x4, true}, Case{0x20, true}, Case{0x40, true},
                          Case{0x10000, true}, Case{0x8, false}, Case{0x8000, false}}) {
        SCOPED_TRACE(c.code);
        ShowProject(false, {});
        morvaine::ProjectEvent event(c.code);
        morvaine::GetAddon()->Publish(event);
        ASSERT_NE(palette_->GetList(), nullptr);
        EXPECT_EQ(palette_->GetList()->empty(), c.empties);
        if (c.empties && palette_->IsOpen()) {
            EXPECT_FALSE(palette_->IsVisible());
            EXPECT_EQ(Tree(), "+House.pln");
        }
    }
}

}  // namespace
}  // namespace annotationpalettetest
