#include "product/ZEXVuveAddon.h"

#include "product/AboutDialog.h"
#include "product/AnnotationMenu.h"
#include "product/AnnotationPalette.h"
#include "product/AnnotationReport.h"
#include "product/Communicator.h"
#include "product/DisplayTools.h"
#include "product/FindUpdate.h"
#include "product/PlaceAnnotation.h"
#include "product/PlaceLabel.h"
#include "product/ProductResources.h"
#include "product/RestoreIgnored.h"
#include "product/SelectSpecification.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/elements/ElementClasses.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/File.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/Platform.h"

#include <cmath>

namespace zexlink {

using morvaine::Directory;
using morvaine::String;

ZEXVuveAddon::ZEXVuveAddon() : tools_(std::make_unique<ToolList>()) {}

ZEXVuveAddon::~ZEXVuveAddon()
{
    // The publisher never owns its subscribers: each tool leaves it before the list deletes it.
    for (morvaine::Subscriber* tool : *tools_)
        Unsubscribe(tool);
    tools_.reset();
}

void ZEXVuveAddon::HandleUnexpectedException() { morvaine::ShowInternalErrorAlert(); }

String ZEXVuveAddon::GetVersionText() const { return FormatVersion(kVersion); }

String ZEXVuveAddon::GetBuildText() const { return morvaine::NumberToString(kBuild); }

namespace {

// The name of the product's data folder, after the exchange's file names.
constexpr int16_t kDataFolderName = 4;

String DataFolderName() { return morvaine::ResourceText(kFileStrings, kDataFolderName); }

}  // namespace

std::unique_ptr<Directory> ZEXVuveAddon::GetUserSettingsFolder() const
{
    std::unique_ptr<Directory> parent(morvaine::platform.GetUserDataFolder());
    if (parent == nullptr)
        return nullptr;
    const String name = DataFolderName();
    auto folder = std::make_unique<Directory>(*parent, name, false);
    if (folder->Exists())
        return folder;
    folder.reset(parent->MakeSubdirectory(name));
    return folder != nullptr && folder->Exists() ? std::move(folder) : nullptr;
}

String ZEXVuveAddon::GetUserSettingsPath()
{
    std::unique_ptr<Directory> parent(morvaine::platform.GetUserDataFolder());
    String path = parent != nullptr ? parent->GetPath() : String();
    if (!path.IsEmpty() && !morvaine::File::EndsWithSeparator(path))
        path += "\\";
    return path + DataFolderName();
}

String ZEXVuveAddon::GetName() const { return kName; }

void ZEXVuveAddon::CreateTools()
{
    // The tools are made in this order, each appended to the tool list as soon as it exists; the steps
    // still to come are named in their places.
    // 1. The element kinds' creators (registered already by the elements layer's start step: this adds
    //    none, but the tools below may rely on them whoever started the framework).
    morvaine::RegisterElementClasses();
    // 2. The menu and 3. the About box.
    tools_->push_back(new AnnotationMenu);
    tools_->push_back(new AboutDialog(GetVersionText()));
    // 4. The communicator, which carries every exchange with the specification program.
    tools_->push_back(new Communicator(GetUserSettingsPath()));
    // 5. to 7. The tools that have the program show a clause, its guidance notes and its manufacturer
    // information.
    tools_->push_back(new DisplayClause);
    tools_->push_back(new DisplayGuidance);
    tools_->push_back(new DisplayManufacturer);
    // 8. The search for annotations by their text;
    tools_->push_back(new FindAnnotation);
    // 9. the placing of a clause as a text;
    tools_->push_back(new PlaceAnnotation);
    // 10. the placing of a clause as labels, which keeps the labels with their elements;
    tools_->push_back(new PlaceLabel);
    // 11. the restoring of ignored clauses; 12. the review report;
    tools_->push_back(new RestoreIgnored);
    tools_->push_back(new ReviewAnnotation);
    // 13. the choice of the specification;
    tools_->push_back(new SelectSpecification);
    // 14. the comparison of every annotation with the specification;
    tools_->push_back(new UpdateAnnotation);
    // 15. The annotation palette, made here for the add-on's life: the list owns it through its
    // subscriber part and deletes it with the other tools.
    tools_->push_back(AnnotationPalette::GetInstance());

    // 16. The preferences with their defaults, as a project package: the add-on keeps the copies.
    RegisterPackage(ZEXVuvePrefs(), kProjectStorage);

    // 17. Every tool is subscribed, front to back.
    for (morvaine::Subscriber* tool : *tools_)
        Subscribe(tool);
}

String ZEXVuveAddon::FormatVersion(double version)
{
    double whole = std::floor(version);
    auto hundredths = static_cast<int32_t>(std::floor((version - whole) * 100.0 + 0.5));
    // A fraction that rounds up to a whole hundred carries into the integer part (1.996 is "2.00").
    if (hundredths >= 100) {
        whole += 1.0;
        hundredths -= 100;
    }
    String text = morvaine::NumberToString(static_cast<int32_t>(whole));
    text += ".";
    if (hundredths < 10)
        text += "0";
    text += morvaine::NumberToString(hundredths);
    return text;
}

}  // namespace zexlink
