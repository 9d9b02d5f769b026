/*
 * Turns host values into settings and back, for entries that share a name, a value type and a flag
 * byte. The kind of the value type drives all three conversions: it picks the class of setting to
 * make, the host field to read and the host field to write. An explicit type argument replaces the
 * entry's own type for that call, so a setting must be read and written with the type it was made
 * for. A kind outside the three switches has no setting and is reported by null or false.
 */
#include "framework/element/IFCData.h"

#include "framework/element/IFCTextSetting.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/IDSetting.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Int64Setting.h"
#include "framework/foundation/LengthSetting.h"
#include "framework/foundation/RealSetting.h"
#include "host/acapi/IFC.h"

namespace morvaine {

IFCData::IFCData(const String& name, const String& typeName, uint8_t flag)
    : name_(MakeSharedText(name)), valueType_(MakeValueType(typeName, true)), flag_(flag)
{
}

IFCData::IFCData(const GS::UniString& name, const GS::UniString& typeName, uint8_t flag)
    : name_(ShareHostText(name)), valueType_(MakeHostValueType(typeName, true)), flag_(flag)
{
}

IFCData::~IFCData() = default;

std::unique_ptr<Setting> IFCData::CreateSetting(const Setting* source, const IFCValueType* type) const
{
    // Without an explicit type the entry's own one decides, as in the two methods below.
    const IFCValueType& valueType = type != nullptr ? *type : valueType_;
    std::unique_ptr<Setting> made;
    switch (valueType.kind) {
    case SettingKind::Boolean: made = std::make_unique<BooleanSetting>(false); break;
    case SettingKind::Int32: made = std::make_unique<Int32Setting>(0); break;
    case SettingKind::Int64: made = std::make_unique<Int64Setting>(0); break;
    case SettingKind::Real: made = std::make_unique<RealSetting>(0.0); break;
    case SettingKind::Length: made = std::make_unique<LengthSetting>(0.0); break;
    // A text keeps the host's text whole.
    case SettingKind::String: made = std::make_unique<IFCTextSetting>(); break;
    case SettingKind::ID: made = std::make_unique<IDSetting>(String()); break;
    default: return nullptr;
    }
    // The source gives only its value, never its kind: a Real source with an Int32 type still
    // yields an Int32Setting. Without a source the setting keeps the start value given above, such
    // as 0 or false.
    if (source != nullptr)
        made->Assign(*source);
    return made;
}

bool IFCData::ReadHostValue(Setting& target, const API_IFCPropertyValue& value, const IFCValueType* type) const
{
    const IFCValueType& valueType = type != nullptr ? *type : valueType_;
    switch (valueType.kind) {
    case SettingKind::Boolean: target.SetInt32(value.boolValue ? 1 : 0); return true;
    // Both integer kinds read the same 64-bit host field, so an Int32 target is also set through
    // SetInt64.
    case SettingKind::Int32:
    case SettingKind::Int64: target.SetInt64(value.intValue); return true;
    case SettingKind::Real:
    case SettingKind::Length: target.SetDouble(value.doubleValue); return true;
    case SettingKind::String:
    case SettingKind::ID:
        // The target is the caller's and need not be an IFCTextSetting; an IDSetting, for one,
        // takes its text through String instead.
        if (auto* text = dynamic_cast<IFCTextSetting*>(&target))
            text->SetHostText(value.stringValue);
        else
            target.SetText(String(value.stringValue));
        return true;
    default: return false;
    }
}

bool IFCData::WriteHostValue(API_IFCPropertyValue& value, const Setting& source, const IFCValueType* type) const
{
    const IFCValueType& valueType = type != nullptr ? *type : valueType_;
    const bool named = valueType.typeName != nullptr;
    // The name is written before the kind is checked, so a false result does not mean the record
    // is untouched. A Real type without a name still writes 2.5 into doubleValue, yet the result
    // is false.
    if (named)
        value.valueType = valueType.typeName->GetHostText();
    switch (valueType.kind) {
    case SettingKind::Boolean: value.boolValue = !source.IsEmpty(); break;
    case SettingKind::Int32: {
        // GetInt32 needs a 32-bit variable, while the host field is wider. Starting at 0 means
        // that a source which leaves the variable alone writes 0.
        int32_t number = 0;
        source.GetInt32(number);
        value.intValue = number;
        break;
    }
    case SettingKind::Int64: source.GetInt64(value.intValue); break;
    case SettingKind::Real:
    case SettingKind::Length: source.GetDouble(value.doubleValue); break;
    case SettingKind::String: value.stringValue = HostTextOf(source); break;
    case SettingKind::ID: {
        // The identifier in the form it was read in: the compact or the standard text.
        IDSetting identifier;
        identifier.Assign(source);
        String text;
        identifier.GetText(text);
        value.stringValue = text.ToUniString();
        break;
    }
    default: return false;
    }
    return named;
}

}  // namespace morvaine
