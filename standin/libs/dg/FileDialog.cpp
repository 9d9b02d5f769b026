// DG's file dialogs on the stand-in: the dialog shows nothing, and the stand-in's user
// (standin/libs/User.h) answers it.

#include "host/dg/FileDialog.h"

#include "standin/libs/User.h"
#include "standin/libs/io/HostPath.h"
#include "host/io/Name.h"

#include <string>
#include <sys/stat.h>

namespace DG {
namespace {

// Stands in for a file dialog: Invoke hands the title, the folder and the filter texts to the user
// object and turns the answered path into one checked location. The setters only store what Invoke
// later sends. Filter numbers count from 1 in the dialog, with 0 for no filter, but from 0 in the
// request and the choice, so Invoke converts in both directions. The selection holds a location
// only after an Invoke that returned true.
bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// The location of the path the user gave: a full path, or names below the dialog's folder. The empty
// location when it names nothing usable.
IO::Location Resolve(const std::string& path, const IO::Location& folder)
{
    GS::UniString text = standin::FromUtf8(path);
    IO::Location full(text);
    // A path that is a location by itself wins over the folder. Without a folder there is nothing
    // to append names to, so the result goes back as it is, empty or not.
    if (!full.IsEmpty() || folder.IsEmpty())
        return full;
    IO::Location location = folder;
    const std::u16string& units = text.GetText();
    size_t start = 0;
    bool named = false;
    while (start <= units.size()) {
        size_t end = start;
        while (end < units.size() && !IsSeparator(units[end]))
            ++end;
        // Empty runs are skipped, so "a//b/" appends just a and b.
        if (end > start) {
            if (location.AppendToLocal(IO::Name(GS::UniString(units.substr(start, end - start)))) != 0)
                return {};
            named = true;
        }
        start = end + 1;
    }
    // Without this test a path of separators alone would resolve to the folder itself.
    return named ? location : IO::Location();
}

bool IsFolder(const IO::Location& location)
{
    struct stat info {};
    return stat(standin::ToHostPath(location).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const IO::Location& location)
{
    struct stat info {};
    // Not the negation of IsFolder: a missing path fails both tests.
    return stat(standin::ToHostPath(location).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

FileDialog::FileDialog(Type type) : type_(type) {}

void FileDialog::SetTitle(const GS::UniString& title) { title_ = title; }

void FileDialog::SetFolder(const IO::Location& folder) { folder_ = folder; }

int32_t FileDialog::AddFilter(FTM::TypeID type, int32_t extensionOption)
{
    const FTM::FileType* fileType = FTM::FileTypeManager::GetType(type);
    if (fileType == nullptr)
        return 0;
    filters_.push_back(Filter{type, extensionOption, fileType->GetDescription()});
    // The first filter added becomes the selected one; later ones leave the selection alone.
    if (selectedFilter_ == 0)
        selectedFilter_ = 1;
    return static_cast<int32_t>(filters_.size());
}

void FileDialog::SetFilterText(int32_t filterId, const GS::UniString& text)
{
    if (filterId >= 1 && static_cast<size_t>(filterId) <= filters_.size())
        filters_[static_cast<size_t>(filterId) - 1].text = text;
}

void FileDialog::SelectFilter(int32_t filterId)
{
    if (filterId >= 1 && static_cast<size_t>(filterId) <= filters_.size())
        selectedFilter_ = filterId;
}

bool FileDialog::Invoke()
{
    // Cleared first, so a cancelled or refused answer leaves no file from an earlier call.
    selection_.clear();
    standin::FileRequest request;
    request.kind = type_ == Type::Save ? standin::FileRequest::Kind::Save : standin::FileRequest::Kind::Open;
    request.title = standin::ToUtf8(title_);
    GS::UniString folderPath;
    if (folder_.ToPath(&folderPath) == 0)
        request.folder = standin::ToUtf8(folderPath);
    for (const Filter& filter : filters_)
        request.filters.push_back(standin::ToUtf8(filter.text));
    request.selectedFilter = selectedFilter_ > 0 ? selectedFilter_ - 1 : 0;

    standin::User& user = standin::GetUser();
    standin::FileChoice choice = user.ChooseFile(request);
    if (choice.cancel)
        return false;
    // The chosen filter is kept even when the path is refused below; a number out of range leaves
    // the earlier selection.
    if (choice.filter >= 0 && static_cast<size_t>(choice.filter) < filters_.size())
        selectedFilter_ = choice.filter + 1;

    IO::Location location = Resolve(choice.path, folder_);
    IO::Name name;
    if (location.GetLastLocalName(&name) != 0) {
        user.Misstep("\"" + choice.path + "\" names no file");
        return false;
    }
    if (type_ == Type::Save && selectedFilter_ > 0) {
        const Filter& filter = filters_[static_cast<size_t>(selectedFilter_) - 1];
        GS::UniString extension;
        const FTM::FileType* fileType = FTM::FileTypeManager::GetType(filter.type);
        // Only a name without an extension gets the filter's: "plan" becomes "plan.txt" for the
        // extension "txt", while "plan.old" stays. This comes before the checks below, so they
        // test the final name.
        if (filter.extensionOption == kAddExtension && fileType != nullptr && !fileType->GetExtension().IsEmpty() &&
            name.GetExtension(&extension) == 0 && extension.IsEmpty()) {
            GS::UniString extended = name.ToString();
            extended.Append(GS::UniString(u".")).Append(fileType->GetExtension());
            location.DeleteLastLocalName();
            location.AppendToLocal(IO::Name(extended));
        }
    }
    if (type_ == Type::OpenFile && !IsFile(location)) {
        user.Misstep("the open dialog shows no file \"" + choice.path + "\"");
        return false;
    }
    if (type_ == Type::Save) {
        IO::Location parent = location;
        parent.DeleteLastLocalName();
        // The target may be missing or an existing file, but its parent folder must exist and it
        // must not be a folder itself.
        if (!IsFolder(parent) || IsFolder(location)) {
            user.Misstep("the save dialog cannot save as \"" + choice.path + "\"");
            return false;
        }
    }
    selection_.push_back(location);
    return true;
}

const IO::Location& FileDialog::GetSelectedFile(uint32_t index) const
{
    // Static because the method returns a reference, which has to outlive the call.
    static const IO::Location kNone;
    return index < selection_.size() ? selection_[index] : kNone;
}

}  // namespace DG
