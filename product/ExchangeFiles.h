// The three files of the exchange with the specification program, all in the product's data folder: the
// command file the communicator writes (and never deletes), the result file the program answers with,
// and the flag file the program makes once the result file can be read. Their names come from the
// product's file strings.
#pragma once

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class ExchangeFiles {
public:
    // Items of the product's file strings (kFileStrings).
    static constexpr int16_t kFlagName = 1;
    static constexpr int16_t kCommandName = 2;
    static constexpr int16_t kResultName = 3;

    // The files in the folder, which must outlive this object.
    explicit ExchangeFiles(const morvaine::Directory& folder);

    // Makes (or opens) the command file "ZEXCommand.xml" as a text file, closed; null when it cannot be
    // made.
    std::unique_ptr<morvaine::DataFile> NewCommandFile() const;
    // The command file's path, whether or not it could be made.
    morvaine::String GetCommandPath() const;
    // "ZEXResult.xml" and "ZEXFlag.txt", whether or not they exist.
    std::unique_ptr<morvaine::DataFile> GetResultFile() const;
    std::unique_ptr<morvaine::DataFile> GetFlagFile() const;
    // Deletes the flag file and then the result file, where they exist, so that what an earlier exchange
    // left can be taken neither as the end of a wait nor as its answer. True when neither is left; false
    // when one cannot be deleted or a folder stands in its place, with its Windows path in remaining.
    bool DeleteAnswer(morvaine::String& remaining) const;

private:
    std::unique_ptr<morvaine::DataFile> GetFile(int16_t nameItem, const char* extension) const;

    const morvaine::Directory& folder_;
};

// The text as one argument of a Windows command line: in double quotes, with each double quote and the
// backslashes before it or before the closing quote escaped, so that the program receives exactly the
// text whatever it holds. A path without quotes and without a trailing backslash is just enclosed.
morvaine::String QuoteArgument(const morvaine::String& text);

}  // namespace zexlink
