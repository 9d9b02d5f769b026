#include "framework/element/IFCTypeMaps.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace morvaine {

namespace {

struct SharedTextOrder {
    bool operator()(const SharedText& a, const SharedText& b) const { return TextOf(a) < TextOf(b); }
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
    static const String empty;
    return text != nullptr ? *text : empty;
}

bool SettingOrder::operator()(const SharedSetting& a, const SharedSetting& b) const
{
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
        if (std::isnan(valueA) || std::isnan(valueB))
            return !std::isnan(valueA) && std::isnan(valueB);
        return valueA < valueB;
    }
    return a->IsLess(*b);
}

SharedText MakeSharedText(const String& text)
{
    if (text.IsEmpty())
        return nullptr;
    auto made = std::make_shared<const String>(text);
    if (gIFCTextPool == nullptr)
        gIFCTextPool = std::make_unique<IFCTextPool>();
    return *gIFCTextPool->insert(std::move(made)).first;
}

SharedSetting ShareSetting(const SharedSetting& setting)
{
    if (gIFCSettingPool == nullptr)
        gIFCSettingPool = std::make_unique<IFCSettingPool>();
    return *gIFCSettingPool->insert(setting).first;
}

IFCValueType MakeValueType(const String& typeName, bool textDefault)
{
    IFCValueType type;
    type.typeName = MakeSharedText(typeName);
    const IFCMeasureTable& table = MeasureTable();
    const auto found = table.find(typeName);
    if (found != table.end())
        type.kind = found->second;
    else
        type.kind = textDefault ? SettingKind::String : kNoSettingKind;
    return type;
}

void ClearIFCTypeMaps()
{
    gIFCTextPool.reset();
    gIFCSettingPool.reset();
}

void ClearAllIFCTypeMaps()
{
    ClearIFCTypeMaps();
    gIFCMeasureTable.reset();
}

}  // namespace morvaine
