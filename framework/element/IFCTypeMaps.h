// The shared values of IFC data: texts and settings held once per process in two pools, and the value
// types with the table from IFC measure-type names to the kind of setting that holds their values.
//
// Names, type names, property-set names and descriptions are shared, immutable texts: an empty text is
// held as a null pointer. Keys of enumerations and tables are shared settings, never changed after they
// are made. The pools keep what they hold until ClearIFCTypeMaps; an entry made before stays alive
// through its own shared pointers, so clearing a pool never touches IFC data that exists.
//
// The host gives IFC texts whole (UTF-16); the framework's texts are in the system code page, which may
// lack some of their characters. A text of IFC data keeps the host's text, which is what goes back to
// the host and what texts and keys are told apart by, and shows its form in the page.
#pragma once

#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

#include <memory>

namespace morvaine {

// A text of IFC data: the host's text whole, and its form in the system code page ('?' where the page
// lacks a character).
class IFCText {
public:
    IFCText() = default;
    // The host's text.
    explicit IFCText(const GS::UniString& host) : host_(host), page_(host) {}
    // A text of the framework's, which the page holds whole.
    explicit IFCText(const String& page) : host_(page.ToUniString()), page_(page) {}

    const GS::UniString& GetHostText() const { return host_; }
    const String& GetPageText() const { return page_; }
    bool IsEmpty() const { return host_.IsEmpty(); }

private:
    GS::UniString host_;
    String page_;
};

using SharedText = std::shared_ptr<const IFCText>;
using SharedSetting = std::shared_ptr<const Setting>;

// No kind of setting: a value type whose values have no setting.
constexpr SettingKind kNoSettingKind = static_cast<SettingKind>(0);

// The type of the values of an IFC entry: the IFC measure-type name and the kind of setting that holds
// such values.
struct IFCValueType {
    SharedText typeName;
    SettingKind kind = kNoSettingKind;
};

// The text a shared text holds in the system page; the empty text for null.
const String& TextOf(const SharedText& text);
// The host's text a shared text holds; the empty text for null.
const GS::UniString& HostTextOf(const SharedText& text);
// The host's text of a setting: an IFC text's whole text while its value is unchanged (IFCTextSetting),
// otherwise the setting's text.
GS::UniString HostTextOf(const Setting& setting);

// The order of settings as keys: a null setting first; then by kind, and within a kind by value
// (Setting::IsLess; real and length values exactly, without the settings' tolerance, so that distinct
// values stay distinct keys; texts the page shows alike by the host's texts, so that "α" and "β" stay
// two keys where the page shows both as "?"). Settings of different kinds never count as equal, so a
// text value is never taken for a number that some other entry holds.
struct SettingOrder {
    bool operator()(const SharedSetting& a, const SharedSetting& b) const;
};

// The shared text of the text: null for the empty text; the pool's text when it holds one of the same
// host's text, else a new text that the pool keeps from now on. The first takes a text of the page, the
// second the host's text.
SharedText MakeSharedText(const String& text);
SharedText ShareHostText(const GS::UniString& text);
// The pool's setting equal to the setting (same kind, neither less than the other in SettingOrder; two
// nulls are equal) when it holds one; else the setting, which the pool keeps from now on.
SharedSetting ShareSetting(const SharedSetting& setting);
// The value type of an IFC measure-type name: the name as a shared text and the kind the table gives
// it. A name the table lacks (and the empty name) gives the text kind when textDefault is set, else no
// kind. "IfcIdentifier" is held as text: identifiers such as W-01 are not Guids.
IFCValueType MakeValueType(const String& typeName, bool textDefault);
// As MakeValueType, for the host's text of a type name.
IFCValueType MakeHostValueType(const GS::UniString& typeName, bool textDefault);
// Empties the text and setting pools; they fill again on next use. The project calls it at every reset.
void ClearIFCTypeMaps();
// ClearIFCTypeMaps, then drops the measure-type table as well (it is built again when next needed).
void ClearAllIFCTypeMaps();

}  // namespace morvaine
