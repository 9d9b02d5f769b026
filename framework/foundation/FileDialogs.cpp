/*
 * Lets the user pick a file and turns the chosen location into a DataFile. The save and open forms
 * that take lists both run through ShowFileDialog and differ only in the dialog type; the forms
 * with one type wrap their values in lists of one and call those. RequestFileFromHost takes
 * another path and leaves the whole dialog to a host request.
 */
#include "framework/foundation/FileDialogs.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "host/acapi/Api.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Requests.h"
#include "host/dg/FileDialog.h"
#include "host/io/FileTypeManager.h"

#include <algorithm>
#include <map>

namespace morvaine {
namespace {

constexpr const char* kFileTypeManagerName = "morvaineManager";
constexpr uint32_t kAnyType = acapi::FourCC("????");
constexpr uint32_t kTextCreator = acapi::FourCC("TEXT");

DataFile* ShowFileDialog(DG::FileDialog::Type type, const String& title, const std::vector<String>& labels,
                         uint32_t& selectedIndex, const Directory* startFolder, const std::vector<String>& extensions,
                         int32_t mode)
{
    DG::FileDialog dialog(type);
    dialog.SetTitle(title.ToUniString());
    if (startFolder != nullptr)
        dialog.SetFolder(startFolder->GetLocation());

    // Created once, outside the loop, so that one manager receives the types of all filters and is
    // still alive while the dialog runs.
    FTM::FileTypeManager manager(kFileTypeManagerName);
    // Maps the number the host gives each filter back to its position in the lists, since the
    // dialog reports the selection by that number.
    std::map<int32_t, uint32_t> indexOfFilter;
    int32_t remembered = 0;
    // A label without an extension, or the reverse, gets no filter: 3 labels and 2 extensions make
    // 2 filters.
    const size_t count = std::min(labels.size(), extensions.size());
    for (size_t i = 0; i < count; ++i) {
        FTM::FileType fileType(nullptr, extensions[i].GetCString(), kAnyType, kTextCreator, 0, nullptr, nullptr, true);
        // Looked up first so that a type the host already knows is reused; only an unknown one is
        // added to the manager.
        FTM::TypeID id = FTM::FileTypeManager::SearchForType(fileType);
        if (id == FTM::kUnknownType)
            id = manager.AddType(fileType);
        const int32_t filter = dialog.AddFilter(id, DG::FileDialog::kAddExtension);
        dialog.SetFilterText(filter, (labels[i] + " (*." + extensions[i] + ")").ToUniString());
        indexOfFilter[filter] = static_cast<uint32_t>(i);
        if (i == selectedIndex)
            remembered = filter;
    }
    // Reached with 0 when selectedIndex names no filter, for example 5 with 2 filters. The map is
    // ordered by key, so the filter with the lowest number is shown instead.
    if (remembered == 0 && !indexOfFilter.empty())
        remembered = indexOfFilter.begin()->first;
    dialog.SelectFilter(remembered);
    if (!dialog.Invoke())
        return nullptr;

    DataFile* file = DataFile::Create(dialog.GetSelectedFile(0), mode);
    // Done only after OK, and only for a filter added above; otherwise selectedIndex keeps the
    // caller's value.
    if (auto chosen = indexOfFilter.find(dialog.GetSelectedFilter()); chosen != indexOfFilter.end())
        selectedIndex = chosen->second;
    return file;
}

}  // namespace

DataFile* ShowSaveFileDialog(const String& title, const std::vector<String>& labels, uint32_t& selectedIndex,
                             const Directory* startFolder, const std::vector<String>& extensions,
                             const std::vector<uint32_t>&, int32_t mode)
{
    return ShowFileDialog(DG::FileDialog::Type::Save, title, labels, selectedIndex, startFolder, extensions, mode);
}

DataFile* ShowOpenFileDialog(const String& title, const std::vector<String>& labels, uint32_t& selectedIndex,
                             const Directory* startFolder, const std::vector<String>& extensions,
                             const std::vector<uint32_t>&, int32_t mode)
{
    return ShowFileDialog(DG::FileDialog::Type::OpenFile, title, labels, selectedIndex, startFolder, extensions,
                          mode);
}

DataFile* ShowSaveFileDialog(const String& title, const String& label, const Directory* startFolder,
                             const String& extension, uint32_t code, int32_t mode)
{
    // With a single filter there is no choice to report, so the index stays local; 0 preselects
    // that filter.
    uint32_t selectedIndex = 0;
    return ShowSaveFileDialog(title, {label}, selectedIndex, startFolder, {extension}, {code}, mode);
}

DataFile* ShowOpenFileDialog(const String& title, const String& label, const Directory* startFolder,
                             const String& extension, uint32_t code, int32_t mode)
{
    uint32_t selectedIndex = 0;
    return ShowOpenFileDialog(title, {label}, selectedIndex, startFolder, {extension}, {code}, mode);
}

DataFile* RequestFileFromHost(IO::Location* location, bool forSaving, int32_t mode)
{
    IO::Location empty;
    // The host is always given a location to fill: the caller's, which then receives the result
    // directly, or a local one when the caller passed null.
    IO::Location& target = location != nullptr ? *location : empty;
    bool chosen = false;
    bool toOpen = !forSaving;
    // The request asks the opposite question to forSaving, hence toOpen. A failed request and a
    // cancelled dialog both give null.
    if (ACAPI_Interface(acapi::kSelectFile, &chosen, &target, &toOpen) != 0 || !chosen)
        return nullptr;
    return DataFile::Create(target, mode);
}

}  // namespace morvaine
