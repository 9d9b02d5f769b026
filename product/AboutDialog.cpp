#include "product/AboutDialog.h"

#include "product/ProductCommands.h"
#include "product/ZEXVuveAddon.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/StaticText.h"

namespace zexlink {

AboutDialog::AboutDialog() : Dialog(kDialogResource, true, true, false) {}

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
    version->SetText(version->GetText() + ZEXVuveAddon::FormatVersion(ZEXVuveAddon::kVersion));
}

}  // namespace zexlink
