// The user-data dialog's files: importing a file into the working copy and exporting the working copy.
// Included by the file that instantiates the dialog.
#pragma once

#include "framework/presets/UserDataDialog.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/UserDataStatusMenu.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/FileDialogs.h"
#include "framework/foundation/ReplacementFile.h"
#include "framework/foundation/StringUtilities.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/Errors.h"

#include <memory>
#include <vector>

namespace morvaine {

namespace userdatadialog {

// Shows the framework's text of the user-data dialogs under the default error title.
inline void ShowFileError(int16_t listId, int16_t item) { ErrorAlert().Show(ResourceText(listId, item)); }

// The collection as an import reads a file into it, noting whether the file was one of its own: the
// document's root must be the collection's element and hold the element of one of its items (a
// database). A root of another name, or a collection element that holds no item's element, reads
// without error and brings nothing, which the import must not take for a file read.
class ImportRoot : public XMLArrayProxy {
public:
    // Stands under a tag name no element can have, so that the reader hands the root to NewItem.
    explicit ImportRoot(XMLArray& collection) : XMLArrayProxy(collection, ""), collection_(collection) {}

    std::unique_ptr<Shipping> NewItem(const String& name, const String&) override
    {
        if (rootRead_ || name != collection_.GetTagName())
            return nullptr;
        rootRead_ = true;
        return std::make_unique<NotingProxy>(collection_, heldItem_);
    }
    // The root was the collection's element, and it held an item's element.
    bool IsOwnFile() const { return rootRead_ && heldItem_; }

private:
    // The collection's element: notes each of its items' elements that it reads.
    class NotingProxy : public XMLArrayProxy {
    public:
        NotingProxy(XMLArray& collection, bool& held) : XMLArrayProxy(collection), held_(held) {}
        std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override
        {
            std::unique_ptr<Shipping> item = XMLArrayProxy::NewItem(name, prefix);
            if (item != nullptr)
                held_ = true;
            return item;
        }

    private:
        bool& held_;
    };

    XMLArray& collection_;
    bool rootRead_ = false;
    bool heldItem_ = false;
};

}  // namespace userdatadialog

template <typename Database, typename Collection, typename DialogClass, typename View>
String UserDataDialog<Database, Collection, DialogClass, View>::GetOwnFileTypeName() const
{
    return ResourceText(GetStringListId(), GetFileTypeItem());
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::IsOwnFileType(const String& typeName,
                                                                            const String& extension) const
{
    return typeName == GetOwnFileTypeName() && extension == GetFileExtension();
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::Import()
{
    FilterList filters;
    if (!GetImportFilters(filters))
        return;
    String title = ResourceText(kStrings, kImportTitleText);
    ReplaceAll(title, "$1", recordName_);
    std::vector<String> names;
    std::vector<String> extensions;
    GetFileTypes(names, extensions, false);
    if (names.empty() || names.size() != extensions.size())
        return;
    uint32_t chosen = 0;
    const std::vector<uint32_t> codes(names.size(), 0);
    std::unique_ptr<DataFile> file(
        ShowOpenFileDialog(title, names, chosen, nullptr, extensions, codes, DataFile::kReadMode));
    if (file == nullptr || chosen >= names.size())
        return;

    OnBeforeChange();
    // The file merges into a copy, which replaces the working copy only when the whole import worked.
    Collection collection;
    AppendToCollection(collection, true, filters);
    const FileImport imported = ImportFile(collection, *file, names[chosen], extensions[chosen]);
    // A Cancel is the user's own, not a file that could not be read: the working copy stays as it was,
    // and nothing is said.
    if (imported == FileImport::kCancelled)
        return;
    if (imported == FileImport::kImported && TakeDatabase(collection)) {
        if (list_ != nullptr)
            list_->DeselectAll();
        Refresh(Key(), iterator());
        return;
    }
    userdatadialog::ShowFileError(kStrings, kReadFailedText);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::Export()
{
    FilterList filters;
    if (!GetExportFilters(filters))
        return;
    String title = ResourceText(kStrings, kExportTitleText);
    ReplaceAll(title, "$1", recordName_);
    std::vector<String> names;
    std::vector<String> extensions;
    GetFileTypes(names, extensions, true);
    if (names.empty() || names.size() != extensions.size())
        return;
    uint32_t chosen = 0;
    const std::vector<uint32_t> codes(names.size(), 0);
    std::unique_ptr<DataFile> file(
        ShowSaveFileDialog(title, names, chosen, nullptr, extensions, codes, DataFile::kDefaultMode));
    if (file == nullptr || chosen >= names.size())
        return;
    if (Addon* addon = GetAddon())
        addon->OnPackagesLoaded();

    // The collection writes the working copy itself, deleted records included.
    Collection collection;
    AppendToCollection(collection, false, filters);
    if (!ExportFile(collection, *file, names[chosen], extensions[chosen]))
        userdatadialog::ShowFileError(kStrings, kWriteFailedText);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
FileImport UserDataDialog<Database, Collection, DialogClass, View>::ImportFile(Collection& collection,
                                                                               DataFile& file,
                                                                               const String& typeName,
                                                                               const String& extension)
{
    if (!IsOwnFileType(typeName, extension) || !file.Open(DataFile::kReadMode))
        return FileImport::kUnreadable;
    DataBufferIn input(file, 0);
    XMLReader reader(&input);
    userdatadialog::ImportRoot root(collection);
    return reader.Read(root) && root.IsOwnFile() ? FileImport::kImported : FileImport::kUnreadable;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ExportFile(Collection& collection, DataFile& file,
                                                                         const String& typeName,
                                                                         const String& extension)
{
    if (!IsOwnFileType(typeName, extension))
        return false;
    // Written beside the file and put in its place only when complete: a write that fails must not
    // cost the user the file that was there.
    const std::unique_ptr<Directory> folder(file.GetParent());
    const String name = file.GetName();
    file.Close();
    if (folder == nullptr)
        return false;
    ReplacementFile replacement(*folder, name);
    DataFile* temporary = replacement.GetFile();
    if (temporary == nullptr)
        return false;
    bool written;
    {
        DataBufferOut output(*temporary);
        XMLWriter writer(&output);
        written = writer.Write(collection, true, true, true, true);
        output.Flush();
        written = written && output.GetStatus() == 0 && output.GetError() == acapi::kNoError;
    }
    return written && replacement.Commit();
}

}  // namespace morvaine
