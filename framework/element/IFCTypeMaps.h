// The shared values of IFC data: texts and settings held once per process in two pools, and the value
// types with the table from IFC measure-type names to the kind of setting that holds their values.
//
// Names, type names, property-set names and descriptions are shared, immutable texts: an empty text is
// held as a null pointer. Keys of enumerations and tables are shared settings, never changed after they
// are made. The pools keep what they hold until ClearIFCTypeMaps; an entry made before stays alive
// through its own shared pointers, so clearing a pool never touches IFC data that exists.
#pragma once

#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"

#include <memory>

namespace morvaine {

using SharedText = std::shared_ptr<const String>;
using SharedSetting = std::shared_ptr<const Setting>;

// No kind of setting: a value type whose values have no setting.
constexpr SettingKind kNoSettingKind = static_cast<SettingKind>(0);

// The type of the values of an IFC entry: the IFC measure-type name and the kind of setting that holds
// such values.
struct IFCValueType {
    SharedText typeName;
    SettingKind kind = kNoSettingKind;
};

// The text a shared text holds; the empty text for null.
const String& TextOf(const SharedText& text);

// The order of settings as keys: a null setting first; then by kind, and within a kind by value
// (Setting::IsLess; real and length values exactly, without the settings' tolerance, so that distinct
// values stay distinct keys). Settings of different kinds never count as equal, so a text value is
// never taken for a number that some other entry holds.
struct SettingOrder {
    bool operator()(const SharedSetting& a, const SharedSetting& b) const;
};

// The shared text of the text: null for the empty text; the pool's text when it holds an equal one,
// else a new text that the pool keeps from now on.
SharedText MakeSharedText(const String& text);
// The pool's setting equal to the setting (same kind, neither less than the other in SettingOrder; two
// nulls are equal) when it holds one; else the setting, which the pool keeps from now on.
SharedSetting ShareSetting(const SharedSetting& setting);
// The value type of an IFC measure-type name: the name as a shared text and the kind the table gives
// it. A name the table lacks (and the empty name) gives the text kind when textDefault is set, else no
// kind. "IfcIdentifier" is held as text: identifiers such as W-01 are not Guids.
IFCValueType MakeValueType(const String& typeName, bool textDefault);
// Empties the text and setting pools; they fill again on next use. The project calls it at every reset.
void ClearIFCTypeMaps();
// ClearIFCTypeMaps, then drops the measure-type table as well (it is built again when next needed).
void ClearAllIFCTypeMaps();

}  // namespace morvaine
