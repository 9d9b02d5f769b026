// The list of a user database in a list box: the records in name order under a status filter, the look
// of deleted and highlighted records, where the selection lands after a refill, and how the columns
// share the list's width.
#include "framework/presets/UserDataListView.h"

#include "tests/presets/PresetTesting.h"
#include "tests/support/DialogTesting.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/UserDataStatusFilter.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/ViewIterator.h"
#include "standin/libs/Dialogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace userdatalistviewtest {
namespace {

using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::UserDataListView;
using presettest::Key;
using StatusFilter = morvaine::UserDataStatusFilter<PresetDatabase>;
using View = UserDataListView<PresetDatabase>;

constexpr int16_t kListItem = 4;

class ListViews : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        presettest::RegisterType(presettest::kWallType, "Walls");
        // A list 430 wide; the text edit (3) comes before it and can be put on a column.
        AddItem(kListItem, standin::ItemKind::ListBox, standin::ItemRect{10, 110, 440, 300});
        Open(panel_);
    }
    void TearDown() override
    {
        PresetDatabase::ReleaseRecordTypes();
        DialogFixture::TearDown();
    }

    presettest::TestPreset& Insert(int key, const char* name)
    {
        database_.InsertRecord(Guid(), name, Key(key));
        return *presettest::AsTest(database_.FindRecord(Key(key), false));
    }
    // The view on the list item; the panel owns it.
    View& MakeView(uint16_t columns = 1)
    {
        return *new View(morvaine::ControlVuve(kListItem, &panel_), 0, columns);
    }
    standin::ListBoxState& HostList() { return Item(kListItem).listBox; }
    std::vector<std::string> Rows() { return HostList().GetColumnTexts(1); }
    std::vector<int16_t> Selected() { return HostList().GetSelected(); }
    // Fills the view with the key and the position given as a row number (-1: none).
    View::iterator Fill(View& view, const Guid& key, int position)
    {
        View::iterator at = position < 0 ? view.End()
                                         : View::iterator(new View::iterator::NodeType(&view, static_cast<uint16_t>(position)),
                                                          morvaine::kAllRows);
        View::iterator selected;
        view.Fill(selected, database_, key, at);
        return selected;
    }

    testsupport::TestPanel panel_;
    PresetDatabase database_;
};

// Under each status the records it shows, in name order without regard to letter case (equal names in
// key order), deleted ones in italics (item style 32) and highlighted ones in red.
TEST_F(ListViews, AFillShowsTheRecordsOfTheStatusInNameOrder)
{
    Insert(4, "beta");
    Insert(3, "Alpha");
    Insert(1, "Gamma").deleted = true;
    Insert(2, "delta").highlighted = true;
    // Equal names are possible in a database read from elsewhere.
    database_.InsertRecord(Guid(), "x", Key(5));
    presettest::AsTest(database_.FindRecord(Key(5), false))->name = "ALPHA";
    View& view = MakeView();
    struct Case {
        const char* name;
        uint32_t status;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"all", StatusFilter::kAll, {"Alpha", "ALPHA", "beta", "delta", "Gamma"}},
        {"current", StatusFilter::kCurrent, {"Alpha", "ALPHA", "beta", "delta"}},
        {"deleted", StatusFilter::kDeleted, {"Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.ClearFilters();
        view.AddFilter(std::make_shared<StatusFilter>(nullptr, c.status));
        EXPECT_TRUE(Fill(view, Guid(), -1).IsEnd()) << "nothing asked to be selected";
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(Selected().empty());
        for (size_t row = 0; row < c.rows.size(); ++row) {
            const standin::ListRow& host = HostList().rows[row];
            EXPECT_EQ(host.style, c.rows[row] == "Gamma" ? 32 : 0) << c.rows[row];
            const standin::ListColour red{65535, 0, 0};
            EXPECT_EQ(host.colour == red, c.rows[row] == "delta") << c.rows[row];
            EXPECT_EQ(host.userData, static_cast<DGUserData>(row + 1)) << "the row count after it was added";
        }
    }
    EXPECT_EQ(view.GetRowKey(view.Begin(morvaine::kAllRows)), Key(1)) << "Gamma's";
}

// A refill selects the key's row; when a filter hides the key, the row at the old position, else the
// last row; without a key, the row at the position while there is one, else nothing.
TEST_F(ListViews, ARefillSelectsTheKeyOrThePosition)
{
    Insert(1, "A");
    Insert(2, "B");
    Insert(3, "C");
    Insert(4, "D").deleted = true;
    View& view = MakeView();
    view.AddFilter(std::make_shared<StatusFilter>(nullptr, StatusFilter::kCurrent));
    struct Case {
        const char* name;
        Guid key;
        int position;
        std::vector<int16_t> selected;  // host rows, from 1
    };
    const Case cases[] = {
        {"a shown key", Key(2), 0, {2}},
        {"a hidden key at a position", Key(4), 0, {1}},
        {"a hidden key without position", Key(4), -1, {3}},
        {"a position without key", Guid(), 1, {2}},
        {"a position past the rows", Guid(), 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(view, Guid(), -1);
        const View::iterator selected = Fill(view, c.key, c.position);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(selected.IsEnd(), c.selected.empty());
        EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "C"}));
    }
    // The target is shown when asked, whatever the filters say.
    view.SetShowTarget(true);
    Fill(view, Key(4), -1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Selected(), (std::vector<int16_t>{4}));
}

// The list's width less its frame (26) and a gap of 4 per column goes to the columns: proportional ones
// share what the fixed ones leave; a column's control takes its width.
TEST_F(ListViews, TheColumnsShareTheListsWidth)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, uint16_t>> shares;  // ratio, fixed width
        std::vector<int16_t> widths;
    };
    const Case cases[] = {
        {"two halves", {{0.5, 0}, {0.5, 0}}, {198, 198}},
        {"a fixed column", {{0.0, 100}, {1.0, 0}}, {100, 296}},
        {"ratios over the whole", {{0.75, 0}, {0.75, 0}}, {297, 99}},
        {"fixed columns wider than the list", {{0.0, 500}, {0.5, 0}}, {500, 0}},
    };
    auto* edit = new morvaine::EditText(morvaine::ControlVuve(3, &panel_));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View& view = MakeView(static_cast<uint16_t>(c.shares.size()));
        for (size_t column = 0; column < c.shares.size(); ++column)
            view.SetColumnShare(static_cast<uint16_t>(column), c.shares[column].first, c.shares[column].second);
        view.AttachColumnControl(edit);
        view.ShareColumnWidths();
        EXPECT_EQ(Item(3).rect.right - Item(3).rect.left, c.widths[0]) << "the name column's control";
        std::vector<int16_t> widths;
        for (const DGListTabData& tab : HostList().tabs)
            widths.push_back(static_cast<int16_t>(tab.endPos - tab.begPos));
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(HostList().tabs[1].begPos, HostList().tabs[0].endPos + 4) << "a gap of 4";
        panel_.RemoveControl(kListItem);
    }
}

}  // namespace
}  // namespace userdatalistviewtest
