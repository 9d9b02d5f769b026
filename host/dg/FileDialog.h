// DG's file dialogs: the user picks a file to open or to save, among filters made from file types.
#pragma once

#include "host/gs/UniString.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Location.h"

#include <cstdint>
#include <map>
#include <vector>

namespace DG {

class FileDialog {
public:
    enum class Type : int32_t { OpenFile = 0, Save = 4 };

    // Extension options of AddFilter: keep the chosen name as it is (0), or add the filter's
    // extension to a chosen name that has none (1).
    static constexpr int32_t kKeepName = 0;
    static constexpr int32_t kAddExtension = 1;

    explicit FileDialog(Type type);

    void SetTitle(const GS::UniString& title);
    // The folder the dialog starts in; a name the user gives without a folder lies in it.
    void SetFolder(const IO::Location& folder);

    // A filter for the registered type, its text the type's description; answers the filter's id
    // (1, 2, ... in the order added), or 0 for a type the host does not know.
    int32_t AddFilter(FTM::TypeID type, int32_t extensionOption = kAddExtension);
    void SetFilterText(int32_t filterId, const GS::UniString& text);
    // The filter shown when the dialog opens (and given back when the user picks no other); the first
    // one when never called.
    void SelectFilter(int32_t filterId);

    // Runs the dialog: true when the user picked a file (OK), false when cancelled. The open dialog
    // gives only files that exist.
    bool Invoke();

    uint32_t GetSelectionCount() const { return static_cast<uint32_t>(selection_.size()); }
    // The chosen file; the empty location for an index without one.
    const IO::Location& GetSelectedFile(uint32_t index) const;
    // The id of the filter the user left selected, 0 when the dialog has none.
    int32_t GetSelectedFilter() const { return selectedFilter_; }

private:
    struct Filter {
        FTM::TypeID type;
        int32_t extensionOption;
        GS::UniString text;
    };

    Type type_;
    GS::UniString title_;
    IO::Location folder_;
    std::vector<Filter> filters_;
    int32_t selectedFilter_ = 0;
    std::vector<IO::Location> selection_;
};

}  // namespace DG
