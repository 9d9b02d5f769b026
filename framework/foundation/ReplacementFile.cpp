/*
 * The constructor prepares the temporary file, the caller fills it, and Commit flushes, closes and
 * renames it, with the destructor cleaning up whatever did not get that far.
 */
#include "framework/foundation/ReplacementFile.h"

namespace morvaine {

ReplacementFile::ReplacementFile(const Directory& folder, const String& name) : targetName_(name)
{
    String folderPath = folder.GetPath();
    if (folderPath.IsEmpty() || !folder.Exists())
        return;
    if (!File::EndsWithSeparator(folderPath))
        folderPath += "\\";
    targetPath_ = folderPath + name;
    auto file = std::make_unique<DataFile>(folder, name + ".tmp", DataFile::kDefaultMode, true);
    if (!file->Exists() || !file->SetSize(0) || !file->SetPosition(0))
        return;
    // Stored only once every step has succeeded, so a non-null pointer means an emptied file ready
    // for writing.
    temporary_ = std::move(file);
}

ReplacementFile::~ReplacementFile()
{
    if (temporary_ != nullptr && !committed_)
        temporary_->Delete();
}

bool ReplacementFile::Commit()
{
    if (temporary_ == nullptr || committed_)
        return false;
    temporary_->Flush();
    if (!temporary_->Close() || !temporary_->Rename(targetName_))
        return false;
    committed_ = true;
    return true;
}

}  // namespace morvaine
