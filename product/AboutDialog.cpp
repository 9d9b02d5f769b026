/*
 * Opens a modal dialog when the product command it registers for arrives, and completes the
 * dialog's version item from the string given at construction.
 */
#include "product/AboutDialog.h"

#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/StaticText.h"

namespace zexlink {

AboutDialog::AboutDialog(const morvaine::String& version)
    : Dialog(kAboutDialog, true, true, false), version_(version)
{
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kAboutCommand);
}

bool AboutDialog::Receive(morvaine::Event&)
{
    Open(true);
    return true;
}

void AboutDialog::OnInitialize()
{
    // The dialog owns the control and deletes it when it closes.
    auto* version = new morvaine::StaticText(morvaine::ControlVuve(kVersionItem, this));
    // Appends to what the item already reads: "Version " and "1.14" give "Version 1.14". Setting
    // version_ alone would lose the prefix.
    version->SetText(version->GetText() + version_);
}

}  // namespace zexlink
