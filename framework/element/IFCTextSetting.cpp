/*
 * Keeps the host's text beside the page text held by the base setting. The base value can change
 * alone, so reading compares both before the kept text is returned.
 */
#include "framework/element/IFCTextSetting.h"

#include "framework/foundation/String.h"

namespace morvaine {

IFCTextSetting::IFCTextSetting(const GS::UniString& host) { SetHostText(host); }

IFCTextSetting* IFCTextSetting::Clone() const { return new IFCTextSetting(*this); }

Setting& IFCTextSetting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    if (const auto* text = dynamic_cast<const IFCTextSetting*>(&source)) {
        SetHostText(text->GetHostText());
        return *this;
    }
    // Emptied first: a kept "Ω" would otherwise answer for a newly assigned plain "?".
    host_ = GS::UniString();
    return StringSetting::Assign(source);
}

void IFCTextSetting::SetHostText(const GS::UniString& host)
{
    host_ = host;
    SetText(String(host));
}

GS::UniString IFCTextSetting::GetHostText() const
{
    String value;
    GetText(value);
    if (!host_.IsEmpty() && value == String(host_))
        return host_;
    return value.ToUniString();
}

}  // namespace morvaine
