#include "product/ExchangeFiles.h"

#include "product/ProductResources.h"
#include "framework/runtime/ResourceText.h"
#include "host/acapi/FourCC.h"
#include "host/gs/UniString.h"

#include <string>
#include <utility>

namespace zexlink {

using morvaine::String;

namespace {

// The command file is made as a text file of the host's own editor.
constexpr uint32_t kCommandFileType = acapi::FourCC("TEXT");
constexpr uint32_t kCommandFileCreator = acapi::FourCC("CWIE");

String ExchangeFileName(int16_t item) { return morvaine::ResourceText(kFileStrings, item); }

}  // namespace

ExchangeFiles::ExchangeFiles(const morvaine::Directory& folder) : folder_(folder) {}

std::unique_ptr<morvaine::DataFile> ExchangeFiles::NewCommandFile() const
{
    return std::unique_ptr<morvaine::DataFile>(folder_.NewDataFile(ExchangeFileName(kCommandName),
                                                                   morvaine::DataFile::kDefaultMode, nullptr, "xml",
                                                                   kCommandFileCreator, kCommandFileType));
}

String ExchangeFiles::GetCommandPath() const { return folder_.GetPath() + ExchangeFileName(kCommandName) + ".xml"; }

std::unique_ptr<morvaine::DataFile> ExchangeFiles::GetResultFile() const { return GetFile(kResultName, ".xml"); }

std::unique_ptr<morvaine::DataFile> ExchangeFiles::GetFlagFile() const { return GetFile(kFlagName, ".txt"); }

bool ExchangeFiles::DeleteAnswer(String& remaining) const
{
    for (const auto& [item, extension] : {std::pair{kFlagName, ".txt"}, std::pair{kResultName, ".xml"}}) {
        const String name = ExchangeFileName(item) + extension;
        const std::unique_ptr<morvaine::DataFile> file = GetFile(item, extension);
        // A folder of the file's name is no file to the file calls, but it keeps the program from
        // answering there all the same; it is the person's to remove, never the exchange's.
        const bool left = file->Exists() ? !file->Delete() : morvaine::Directory(folder_, name, false).Exists();
        if (left) {
            remaining = folder_.GetPath() + name;
            return false;
        }
    }
    return true;
}

std::unique_ptr<morvaine::DataFile> ExchangeFiles::GetFile(int16_t nameItem, const char* extension) const
{
    return std::make_unique<morvaine::DataFile>(folder_, ExchangeFileName(nameItem) + extension,
                                                morvaine::DataFile::kReadMode, false);
}

String QuoteArgument(const String& text)
{
    // Quoted in the wide form, so that a trail byte of a double-byte character is never taken for a
    // backslash.
    const std::u16string wide = text.ToUniString().GetText();
    std::u16string quoted = u"\"";
    size_t backslashes = 0;
    for (char16_t c : wide) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand for themselves.
        quoted.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    // Backslashes before the closing quote are doubled, so that it stays a closing quote.
    quoted.append(2 * backslashes, u'\\');
    quoted += u'"';
    return String(GS::UniString(std::move(quoted)));
}

}  // namespace zexlink
