// The palette's tree: filled from the shown list, its items resolved to records and views, and the
// targets of the buttons collected from its selection.
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/ProductResources.h"
#include "framework/project/Drawing.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/Button.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/TreeViewControl.h"
#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Numbers.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zexlink {

using morvaine::String;

namespace {

// The word before a storey's number, after the states' names.
constexpr int16_t kStoreyWord = 6;

// States and the storey word share one string list: a state's item is its value plus 1, so value 0
// reads item 1, and a state with value 5 would read item 6, the storey word.
String TreeText(int16_t item) { return morvaine::ResourceText(kStateStrings, item); }

// Where the elements of a view lie: the storey's name on the floor plan (or the word "Storey" and its
// number when it has no name), and the view's title anywhere else.
String PlaceOf(morvaine::Drawing& drawing, const morvaine::DatabaseKey& key)
{
    if (!key.IsModel())
        return drawing.GetTitle();
    morvaine::Storey* storey = key.GetStorey();
    // Without a storey the place stays empty, and the row still shows the view's type and count.
    if (storey == nullptr)
        return String();
    String name = storey->GetName();
    if (!name.IsEmpty())
        return name;
    // The index passes through int16_t first, so its low 16 bits are read as signed: 0xFFFF shows
    // as -1, not 65535.
    return TreeText(kStoreyWord) + " " +
           morvaine::NumberToString(static_cast<int32_t>(static_cast<int16_t>(storey->GetIndex().GetIndex())));
}

}  // namespace

// ---- The tree ------------------------------------------------------------------------------------------------

String AnnotationPalette::GetProjectTitle()
{
    // The pointer form of dynamic_cast yields null for another kind of project, which gives an
    // empty title instead of an exception.
    auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
    if (project == nullptr)
        return String();
    if (std::unique_ptr<morvaine::DataFile> file = project->GetProjectFile())
        return file->GetName();
    return project->GetProjectName();
}

// Builds up to three levels: the project title, one item per annotation, one per view. The user
// data written here is what ResolveItem decodes, so the order of the list and of each record's
// links must stay the same until the next fill.
void AnnotationPalette::Fill()
{
    if (tree_ == nullptr)
        return;
    // Drawing stays off until the rows are built. The loops below leave by break or flag, never by
    // return, so that it is switched on again.
    tree_->EnableDraw(false);
    tree_->DeleteTrackedItem();
    morvaine::TreeViewControl::iterator top = tree_->Begin(0);
    if (!top.IsEnd()) {
        top->SetText(GetProjectTitle());
        auto* project = dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject());
        if (list_ != nullptr && project != nullptr && (!updateMode_ || list_->hasDifferences)) {
            // Set when the tree takes no more items. The break in the group loop ends only that
            // loop; this flag then stops the outer one.
            bool full = false;
            for (size_t i = 0; i < list_->size() && !full; ++i) {
                Annotation& record = (*list_)[i];
                // A skipped record still uses up its index: if records 0 and 2 are shown, their
                // items carry 1 and 3.
                if (updateMode_ && !record.IsDifferent())
                    continue;
                morvaine::TreeViewControl::iterator annotation = top->AppendChild();
                if (annotation.IsEnd()) {
                    full = true;
                    break;
                }
                // One is added so that user data of 0 decodes to -1, which ResolveItem rejects.
                annotation->SetUserData(static_cast<intptr_t>(i + 1));
                // The clause text whole, so that two clauses the system page shows alike read apart.
                const std::string* whole = record.GetWholeText(record.originalDisplayTitle);
                GS::UniString text = whole != nullptr ? GS::UniString(whole->c_str(), morvaine::CodePage::kUTF8)
                                                      : record.originalDisplayTitle.ToUniString();
                const AnnotationStatus status = record.GetStatus();
                if (status != AnnotationStatus::kCurrent)
                    text += (" (" + TreeText(static_cast<int16_t>(static_cast<uint32_t>(status) + 1)) + ")").ToUniString();
                annotation->SetText(text);

                intptr_t group = 0;
                for (const auto& [key, entries] : record.GetLinks()) {
                    // Counted before the skips below, because ResolveItem steps through all links
                    // from the beginning. If the first group has nothing to show, the second still
                    // carries 2, which decodes to offset 1.
                    ++group;
                    int32_t count = 0;
                    // In update mode only entries that are not current count, so the number in
                    // brackets can be smaller than the group.
                    for (const LinkedElement& entry : entries)
                        if (!updateMode_ || entry.status != AnnotationStatus::kCurrent)
                            ++count;
                    if (count == 0)
                        continue;
                    morvaine::Drawing* drawing = project->GetDatabase(key);
                    if (drawing == nullptr)
                        continue;
                    morvaine::TreeViewControl::iterator item = annotation->AppendChild();
                    if (item.IsEnd()) {
                        full = true;
                        break;
                    }
                    item->SetUserData(group);
                    item->SetText(drawing->GetTypeName() + " : " + PlaceOf(*drawing, key) + " [" +
                                  morvaine::NumberToString(count) + "]");
                }
            }
        }
        top->Expand(true);
    }
    tree_->EnableDraw(true);
    tree_->Redraw(0);
    if (!tree_->Begin(morvaine::kSelectedOnly).IsEnd()) {
        if (view_ != nullptr)
            view_->Enable(false, 0);
        if (replace_ != nullptr)
            replace_->Enable(false, 0);
    }
}

// Turns a tree item back into pointers into the list, which hold only while the list and the
// record's links are unchanged. An annotation item gives the record alone, and succeeds only if no
// drawing is required. The record may already be set when the result is false, so callers must go
// by the return value.
bool AnnotationPalette::ResolveItem(uint32_t treeItem, bool drawingRequired, Resolved& resolved) const
{
    resolved = Resolved();
    if (tree_ == nullptr || list_ == nullptr || treeItem == morvaine::TreeViewControl::kNoItem)
        return false;
    const morvaine::TreeViewControl::const_iterator top = tree_->Begin(0);
    if (top.IsEnd() || top->GetTreeItem() == treeItem)
        return false;
    const morvaine::TreeViewControl::const_iterator item = tree_->MakeIterator(treeItem, 1);
    if (item.IsEnd())
        return false;
    morvaine::TreeViewControl::const_iterator annotation = item->GetParent();
    if (annotation.IsEnd())
        return false;
    intptr_t group = -1;
    // The parent tells the level: below the top item lies an annotation, anything deeper is a view
    // whose parent holds the record's index.
    if (annotation->GetTreeItem() != top->GetTreeItem()) {
        group = item->GetUserData() - 1;
    } else {
        if (drawingRequired)
            return false;
        annotation = item;
    }
    // Checked against the present list: user data 3 gives index 2, which fails when only two
    // records are left.
    const intptr_t index = annotation->GetUserData() - 1;
    if (index < 0 || static_cast<size_t>(index) >= list_->size())
        return false;
    Annotation& record = (*list_)[static_cast<size_t>(index)];
    resolved.record = &record;
    if (group < 0)
        return !drawingRequired;
    // Must precede std::next, since advancing past the end of the links is undefined.
    if (group >= static_cast<intptr_t>(record.GetGroupCount()))
        return false;
    auto entry = std::next(record.GetLinks().begin(), group);
    resolved.view = &entry->first;
    resolved.entries = &entry->second;
    return true;
}

// Appends to the items without clearing them, and returns whether this call added any. Only view
// items are collected, so each can be resolved with a drawing required.
bool AnnotationPalette::CollectTargets(std::vector<uint32_t>& items, bool& all) const
{
    all = true;
    if (tree_ == nullptr)
        return false;
    const morvaine::TreeViewControl::const_iterator top = tree_->Begin(0);
    if (top.IsEnd())
        return false;
    const morvaine::TreeViewControl::const_iterator first = tree_->Begin(morvaine::kSelectedOnly);
    // No selection, or one that starts with the top item, means the whole tree.
    all = first.IsEnd() || first->GetTreeItem() == top->GetTreeItem();
    const size_t before = items.size();
    for (auto annotation = top->BeginChildren(); !annotation.IsEnd(); ++annotation) {
        // A selected annotation brings in all its views. Each view is visited once, so selecting
        // both an annotation and its view does not add the view twice.
        const bool whole = all || annotation->IsSelected();
        for (auto drawing = annotation->BeginChildren(); !drawing.IsEnd(); ++drawing)
            if (whole || drawing->IsSelected())
                items.push_back(drawing->GetTreeItem());
    }
    return items.size() > before;
}

void AnnotationPalette::UpdateButtons()
{
    if (tree_ == nullptr)
        return;
    const morvaine::TreeViewControl::iterator top = tree_->Begin(0);
    const uint32_t topItem = top.IsEnd() ? morvaine::TreeViewControl::kNoItem : top->GetTreeItem();
    bool belowTop = false;
    bool drawingItem = false;
    for (auto item = tree_->Begin(morvaine::kSelectedOnly); !item.IsEnd(); ++item) {
        // The top item stands for no record, so selecting it alone enables none of the three
        // buttons.
        if (item->GetTreeItem() == topItem)
            continue;
        belowTop = true;
        Resolved resolved;
        // One resolvable view is enough, so later items are not resolved. ViewSelection applies
        // the same test and takes the first item that passes.
        if (!drawingItem && ResolveItem(item->GetTreeItem(), true, resolved))
            drawingItem = true;
    }
    if (replace_ != nullptr)
        replace_->Enable(belowTop, 0);
    if (ignore_ != nullptr)
        ignore_->Enable(belowTop, 0);
    if (view_ != nullptr)
        view_->Enable(drawingItem, 0);
}

}  // namespace zexlink
