// The product's settings of one project, kept in the project as the package 'ZEXP': the specification
// chosen for the project and the six answers to the palette's "ask before" questions. It also carries,
// unsaved, where the Annotator program was found. Users find the project's copy at the moment of use
// (Find) and change its members in place; the add-on stores it with the project.
#pragma once

#include "framework/foundation/Package.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLKeptText.h"
#include "host/acapi/FourCC.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class ZEXVuvePrefs : public morvaine::Package {
public:
    static constexpr uint32_t kType = acapi::FourCC("ZEXP");
    static constexpr const char* kTagName = "zexlinkPrefs";
    // The items in the order they are written, by item number.
    enum Item : uint32_t {
        kIsSpecification,
        kSpecificationPath,
        kIsUpdateSelectedWarned,
        kIsUpdateAllWarned,
        kIsReplaceSelectedWarned,
        kIsReplaceAllWarned,
        kIsAcceptSelectedWarned,
        kIsAcceptAllWarned,
        kItemCount,
    };

    // The defaults: no specification, no Annotator found, every confirmation asked.
    ZEXVuvePrefs();
    ZEXVuvePrefs(const ZEXVuvePrefs& other);
    ZEXVuvePrefs& operator=(const ZEXVuvePrefs& other);
    ~ZEXVuvePrefs() override;

    // The open project's preferences; null when the project has no package 'ZEXP' or one of another
    // class. Valid until the project's package store changes (a project is read, reset or merged).
    static ZEXVuvePrefs* Find();

    // ---- Package ----
    // A copy of every member, the unsaved ones included.
    std::unique_ptr<morvaine::Package> Clone() const override;
    uint32_t GetType() const override;
    // False: the settings belong to one project, so a closed project's go back to the defaults, and a
    // new project (which has no module data to read them from) does not take over the last one's.
    bool SurvivesReset() const override;
    const char* GetTagName() const override;
    uint32_t GetItemCount() const override;
    // A proxy bound to the member of the item; null from kItemCount on.
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    // The item of the first tag name that matches in item order; for the package's own tag a proxy on
    // the package itself; null for any other name.
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // Back to the defaults, the unsaved members included (the Annotator is looked up again).
    void SetDefault() override;

    // The stored specification path holds characters the system code page cannot hold, and
    // specificationPath, which shows them as '?', still reads as it was stored: the file cannot be named
    // on this system, and the path is stored again as it was.
    bool IsSpecificationPathUnshown() const { return storedPath_.For(specificationPath) != nullptr; }

    // Saved: the full path of the specification file chosen for the project.
    morvaine::String specificationPath;
    // Not saved: the full path of the Annotator program, cached by its lookup.
    morvaine::String annotatorPath;
    // Saved: a specification was chosen and its file was found at the last test.
    bool isSpecification = false;
    // Not saved: annotatorPath names a program that was found.
    bool annotatorFound = false;
    // Saved: whether the palette asks before updating, replacing or ignoring the changes of the selected
    // or of all listed annotations.
    bool isUpdateSelectedWarned = true;
    bool isUpdateAllWarned = true;
    bool isReplaceSelectedWarned = true;
    bool isReplaceAllWarned = true;
    bool isAcceptSelectedWarned = true;
    bool isAcceptAllWarned = true;

private:
    // The specification path as the package held it, when the system code page could not hold it whole.
    morvaine::KeptText storedPath_;
};

}  // namespace zexlink
