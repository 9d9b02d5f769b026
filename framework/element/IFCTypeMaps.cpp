/*
 * Gives equal texts and equal settings one shared object each by inserting them into ordered sets
 * and returning the element the set holds. Value types are built on top: the type name is shared
 * first, then its page text is looked up in the measure table to choose the kind. Pointers stay
 * the same for equal values only until the pools are cleared.
 */
#include "framework/element/IFCTypeMaps.h"

#include "framework/element/IFCTextSetting.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace morvaine {

namespace {

// Compares contents, not addresses, so a text made a moment ago finds the older object with the
// same host text.
struct SharedTextOrder {
    bool operator()(const SharedText& a, const SharedText& b) const { return HostTextOf(a) < HostTextOf(b); }
};

using IFCTextPool = std::set<SharedText, SharedTextOrder>;
using IFCSettingPool = std::set<SharedSetting, SettingOrder>;
using IFCMeasureTable = std::map<String, SettingKind>;

// Made on first use, dropped by ClearIFCTypeMaps (the table by ClearAllIFCTypeMaps).
std::unique_ptr<IFCTextPool> gIFCTextPool;
std::unique_ptr<IFCSettingPool> gIFCSettingPool;
std::unique_ptr<IFCMeasureTable> gIFCMeasureTable;

const IFCMeasureTable& MeasureTable()
{
    if (gIFCMeasureTable == nullptr) {
        gIFCMeasureTable = std::make_unique<IFCMeasureTable>(IFCMeasureTable{
            {"IfcAreaMeasure", SettingKind::Real},
            {"IfcBoolean", SettingKind::Boolean},
            {"IfcCountMeasure", SettingKind::Int64},
            // Identifiers are names such as W-01 as often as Guids; a setting of Guids would lose them.
            {"IfcIdentifier", SettingKind::String},
            {"IfcInteger", SettingKind::Int64},
            {"IfcLabel", SettingKind::String},
            {"IfcLengthMeasure", SettingKind::Length},
            {"IfcLogical", SettingKind::Boolean},
            {"IfcMassMeasure", SettingKind::Real},
            {"IfcMassPerLengthMeasure", SettingKind::Real},
            {"IfcParameterValue", SettingKind::Real},
            {"IfcReal", SettingKind::Real},
            {"IfcText", SettingKind::String},
            {"IfcVolumeMeasure", SettingKind::Real},
        });
    }
    return *gIFCMeasureTable;
}

}  // namespace

const String& TextOf(const SharedText& text)
{
    // Static, because the function returns a reference that must outlive the call.
    static const String empty;
    return text != nullptr ? text->GetPageText() : empty;
}

const GS::UniString& HostTextOf(const SharedText& text)
{
    static const GS::UniString empty;
    return text != nullptr ? text->GetHostText() : empty;
}

GS::UniString HostTextOf(const Setting& setting)
{
    if (const auto* text = dynamic_cast<const IFCTextSetting*>(&setting))
        return text->GetHostText();
    String page;
    setting.GetText(page);
    return page.ToUniString();
}

bool SettingOrder::operator()(const SharedSetting& a, const SharedSetting& b) const
{
    // Two nulls give false both ways and so count as equal; past this line both pointers can be
    // dereferenced.
    if (a == nullptr || b == nullptr)
        return a == nullptr && b != nullptr;
    const SettingKind kindA = a->GetKind();
    const SettingKind kindB = b->GetKind();
    if (kindA != kindB)
        return kindA < kindB;
    if (kindA == SettingKind::Real || kindA == SettingKind::Length) {
        // Real settings compare with a tolerance, which would merge distinct keys (and is no strict
        // order): keys are ordered by their exact values, a NaN after every number.
        double valueA = 0.0;
        double valueB = 0.0;
        a->GetDouble(valueA);
        b->GetDouble(valueB);
        // With a NaN and 2.0, only 2.0 before NaN gives true; two NaNs give false both ways and
        // share one entry.
        if (std::isnan(valueA) || std::isnan(valueB))
            return !std::isnan(valueA) && std::isnan(valueB);
        return valueA < valueB;
    }
    // Both directions are tried, since only a tie may go on to the host's texts; deciding by them
    // earlier would contradict the order of the page texts.
    if (a->IsLess(*b))
        return true;
    if (b->IsLess(*a))
        return false;
    // Texts the page shows alike are told apart by the host's texts.
    return kindA == SettingKind::String && HostTextOf(*a) < HostTextOf(*b);
}

namespace {

SharedText ShareText(SharedText made)
{
    if (gIFCTextPool == nullptr)
        gIFCTextPool = std::make_unique<IFCTextPool>();
    // When an equal text is held, insert leaves the set as it is and returns the held element; the
    // text made for the call is then dropped.
    return *gIFCTextPool->insert(std::move(made)).first;
}

}  // namespace

SharedText MakeSharedText(const String& text)
{
    return text.IsEmpty() ? nullptr : ShareText(std::make_shared<const IFCText>(text));
}

SharedText ShareHostText(const GS::UniString& text)
{
    return text.IsEmpty() ? nullptr : ShareText(std::make_shared<const IFCText>(text));
}

SharedSetting ShareSetting(const SharedSetting& setting)
{
    if (gIFCSettingPool == nullptr)
        gIFCSettingPool = std::make_unique<IFCSettingPool>();
    // With no equal entry, the caller's own object becomes the pooled one. Changing its value
    // later through another pointer would break the set's order.
    return *gIFCSettingPool->insert(setting).first;
}

namespace {

IFCValueType ValueTypeOf(SharedText typeName, bool textDefault)
{
    IFCValueType type;
    type.typeName = std::move(typeName);
    const IFCMeasureTable& table = MeasureTable();
    // A null name is looked up as the empty text, which the table lacks, so textDefault decides
    // its kind.
    const auto found = table.find(TextOf(type.typeName));
    if (found != table.end())
        type.kind = found->second;
    else
        type.kind = textDefault ? SettingKind::String : kNoSettingKind;
    return type;
}

}  // namespace

IFCValueType MakeValueType(const String& typeName, bool textDefault)
{
    return ValueTypeOf(MakeSharedText(typeName), textDefault);
}

IFCValueType MakeHostValueType(const GS::UniString& typeName, bool textDefault)
{
    return ValueTypeOf(ShareHostText(typeName), textDefault);
}

void ClearIFCTypeMaps()
{
    // A text shared again after this gets a new object, so pointers from before and after differ
    // even for equal contents.
    gIFCTextPool.reset();
    gIFCSettingPool.reset();
}

void ClearAllIFCTypeMaps()
{
    ClearIFCTypeMaps();
    // References that MeasureTable returned earlier are invalid from here on.
    gIFCMeasureTable.reset();
}

}  // namespace morvaine
