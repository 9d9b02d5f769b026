#include "framework/presets/LegacyPresetImport.h"

#include "framework/presets/LegacyBinaryIn.h"
#include "framework/presets/Preset.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetRecord.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/File.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/RealSetting.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/StringSetting.h"
#include "host/gs/Time.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

constexpr const char* kLegacySignature = "MorvainePresetFile";
// The framework's string list that holds the import's progress texts.
constexpr int16_t kLegacyStrings = 32707;
constexpr int16_t kMigrationTitle = 10;
constexpr int16_t kImportingPhase = 11;

constexpr uint32_t kBigEndianPlatform = 1;

// The deepest a group may lie, the top-level group at depth 1. The framework's own files nest a few
// levels; the bound keeps what a damaged or hostile file can make the reader hold.
constexpr size_t kMaxGroupDepth = 256;

// The old parameter names of the framework and the field names they became.
constexpr std::array<std::pair<const char*, const char*>, 12> kLegacyNames{{
    {"morvViewPen", "viewPen"},
    {"morvViewFillPen", "viewFillPen"},
    {"morvViewBkgdPen", "viewFillBkgdPen"},
    {"morvViewFill", "viewFillType"},
    {"morvViewLineType", "viewLineType"},
    {"morvSectionPen", "sectionPen"},
    {"morvSectionFillPen", "sectionFillPen"},
    {"morvSectionBkgdPen", "sectionFillBkgdPen"},
    {"morvSectionFill", "sectionFillType"},
    {"morvSectionLineType", "sectionLineType"},
    {"morvLineType", "lineType"},
    {"morvLinePen", "linePen"},
}};

String LegacyText(int16_t item) { return ResourceText(kLegacyStrings, item); }

// One pass over a file: the reader, the database the records go into, and the file's version.
class LegacyFileReader {
public:
    LegacyFileReader(PresetDatabase& database, DataBufferIn& source)
        : database_(database), in_(&source, LegacyBinaryIn::kLittleEndian)
    {
    }

    FileImport Import();

private:
    // Whether the user pressed Cancel in the import's window; once pressed, it stays pressed.
    bool IsCancelled()
    {
        cancelled_ = cancelled_ || (progress_ != nullptr && progress_->IsCancelled());
        return cancelled_;
    }
    bool ReadHeader(int32_t& groupCount);
    // A group still open while its sub-groups are read: the record type its records take, and how many
    // of its sub-groups are still to come.
    struct OpenGroup {
        String type;
        int32_t subGroupsLeft = 0;
    };

    // Reads a top-level group with every sub-group it holds, at any depth up to kMaxGroupDepth.
    bool ReadGroup(const String& outerType);
    // Reads a group's name, its note and its sub-group count into the group.
    bool ReadGroupHead(const String& outerType, OpenGroup& group);
    bool ReadRecord(const String& type);
    // A count of the file: a failed read or a negative count fails.
    bool ReadCount(int32_t& count);
    // A value with the given kind; null when the kind is unknown or the read failed.
    std::unique_ptr<Setting> ReadValue(int32_t kind);
    // Hands the value of the old name at the index to the record (null: read and dropped). A name of no
    // field of the framework's own goes through the preset that maps it, looked up once per block of
    // values (preset is the block's lookup: looked is set once it was made).
    void StoreValue(PresetRecord* record, const String& name, const Setting& value, uint32_t index,
                    const Preset*& preset, bool& looked);

    PresetDatabase& database_;
    LegacyBinaryIn in_;
    int32_t version_ = 0;
    // The import's window, whose Cancel is seen between groups and between any two records.
    std::shared_ptr<ProgressWindow> progress_;
    uint32_t recordsRead_ = 0;
    bool cancelled_ = false;
};

bool LegacyFileReader::ReadCount(int32_t& count)
{
    count = 0;
    in_ >> count;
    return in_.IsGood() && count >= 0;
}

std::unique_ptr<Setting> LegacyFileReader::ReadValue(int32_t kind)
{
    std::unique_ptr<Setting> value;
    // The kind is compared as an unsigned number, so a negative kind is as unknown as 3.
    switch (static_cast<uint32_t>(kind)) {
    case 0: {
        int32_t number = 0;
        in_ >> number;
        value = std::make_unique<Int32Setting>(number);
        break;
    }
    case 1: {
        double number = 0.0;
        in_ >> number;
        value = std::make_unique<RealSetting>(number);
        break;
    }
    case 2: {
        String text;
        in_ >> text;
        value = std::make_unique<StringSetting>(text);
        break;
    }
    default:
        return nullptr;
    }
    return in_.IsGood() ? std::move(value) : nullptr;
}

void LegacyFileReader::StoreValue(PresetRecord* record, const String& name, const Setting& value, uint32_t index,
                                  const Preset*& preset, bool& looked)
{
    if (record == nullptr)
        return;
    const String field = TranslateLegacyParameterName(name);
    if (field != name) {
        record->SetFieldValue(field, value, 0);
        return;
    }
    // Any other name belongs to a preset of the library configuration, which maps it onto the record;
    // without one the value is dropped.
    if (!looked) {
        looked = true;
        Addon* addon = GetAddon();
        preset = addon != nullptr ? addon->GetLibraryConfiguration().FindPresetForParameter(name, *record, database_)
                                  : nullptr;
    }
    if (preset != nullptr)
        preset->SetFieldFromParameter(*record, name, value, index, database_);
}

bool LegacyFileReader::ReadRecord(const String& type)
{
    String name;
    String keyText;
    in_ >> name >> keyText;
    if (version_ < 3) {
        DateTime unused;
        in_ >> unused;
    } else {
        int32_t time = 0;
        int32_t number = 0;
        String text;
        in_ >> time;
        if (!in_.IsGood())
            return false;
        GSTimeRecord record{};
        if (TIGetTimeRecord(GSLegacyTime{time}, &record) != 0)
            return false;
        in_ >> number >> text;
    }
    char unused = 0;
    if (version_ >= 4)
        in_ >> unused;
    if (version_ >= 6)
        in_ >> unused;
    if (!in_.IsGood())
        return false;

    // A record of a type without a legacy registration is still read to its end, and then dropped.
    const PresetDatabase::RecordPointer record = database_.CreateRecordForLegacyType(type, name);

    int32_t valueCount = 0;
    if (!ReadCount(valueCount))
        return false;
    // The named values share one preset lookup, made at the first value that needs it.
    const Preset* namedPreset = nullptr;
    bool namedLooked = false;
    for (int32_t i = 0; i < valueCount; ++i) {
        String valueName;
        int32_t kind = 0;
        in_ >> valueName >> kind;
        if (!in_.IsGood())
            return false;
        const std::unique_ptr<Setting> value = ReadValue(kind);
        if (value == nullptr)
            return false;
        StoreValue(record.get(), valueName, *value, 0, namedPreset, namedLooked);
    }

    int32_t parameterCount = 0;
    if (!ReadCount(parameterCount))
        return false;
    for (int32_t i = 0; i < parameterCount; ++i) {
        String parameterName;
        int32_t kind = 0;
        int32_t rows = 0;
        int32_t columns = 0;
        in_ >> parameterName >> kind;
        if (!ReadCount(rows) || !ReadCount(columns))
            return false;
        // Both counts come from the file: their product is taken in 64 bits, and the values are read
        // one by one, so a count the file cannot hold ends at its end with a failed read.
        const int64_t values = static_cast<int64_t>(rows) * columns;
        const Preset* preset = nullptr;
        bool looked = false;
        for (int64_t at = 0; at < values; ++at) {
            const std::unique_ptr<Setting> value = ReadValue(kind);
            if (value == nullptr)
                return false;
            StoreValue(record.get(), parameterName, *value, static_cast<uint32_t>(at), preset, looked);
        }
    }

    if (record != nullptr) {
        record->SetLegacyImport(true);
        if (record->IsValid()) {
            record->SetLegacyImport(false);
            database_.MergeEntry(PresetDatabase::Entry{Guid(keyText), record});
        }
    }
    return true;
}

bool LegacyFileReader::ReadGroupHead(const String& outerType, OpenGroup& group)
{
    String name;
    in_ >> name;
    group.type = outerType.IsEmpty() ? name : outerType;
    if (version_ >= 3) {
        String unused;
        in_ >> unused;
    }
    return ReadCount(group.subGroupsLeft);
}

bool LegacyFileReader::ReadGroup(const String& outerType)
{
    // The file is one the user picked, and a group's sub-groups may nest as deep as its bytes allow: the
    // groups still open are kept on a stack of their own rather than in calls, and a file nested deeper
    // than any the framework wrote is refused as unreadable.
    std::vector<OpenGroup> open(1);
    if (!ReadGroupHead(outerType, open.back()))
        return false;
    while (!open.empty()) {
        OpenGroup& group = open.back();
        if (group.subGroupsLeft > 0) {
            --group.subGroupsLeft;
            if (open.size() == kMaxGroupDepth)
                return false;
            // The sub-group takes its outer group's type; the reference to the outer one ends here, as
            // the stack may move.
            const String type = group.type;
            open.emplace_back();
            if (!ReadGroupHead(type, open.back()))
                return false;
            continue;
        }
        int32_t recordCount = 0;
        if (!ReadCount(recordCount))
            return false;
        for (int32_t i = 0; i < recordCount; ++i) {
            // A group may hold thousands of records: the user's Cancel ends the import between two.
            if (recordsRead_ > 0 && IsCancelled())
                return false;
            if (!ReadRecord(group.type))
                return false;
            ++recordsRead_;
        }
        open.pop_back();
    }
    return true;
}

bool LegacyFileReader::ReadHeader(int32_t& groupCount)
{
    String signature;
    String platform;
    String versionText;
    in_ >> signature >> platform >> versionText;
    if (!in_.IsGood() || signature != kLegacySignature)
        return false;
    if (platform == "Win" || platform == "Mtl")
        in_.SetPlatform(LegacyBinaryIn::kLittleEndian);
    else if (platform == "Mac")
        in_.SetPlatform(kBigEndianPlatform);
    else
        return false;

    const uint32_t colon = versionText.Find(':');
    if (colon != kNone)
        versionText = versionText.GetSubString(colon + 1);
    if (versionText.IsEmpty())
        return false;
    const ParsedNumber<int32_t> version = ParseInt32(versionText);
    if (!version.ok)
        return false;
    version_ = version.value;
    if (version_ >= 5) {
        char unused = 0;
        in_ >> unused;
    }
    return ReadCount(groupCount);
}

FileImport LegacyFileReader::Import()
{
    int32_t groupCount = 0;
    if (!ReadHeader(groupCount))
        return FileImport::kUnreadable;

    progress_ = ProgressWindow::Create(LegacyText(kMigrationTitle), 1);
    progress_->NextPhase(LegacyText(kImportingPhase), static_cast<int16_t>(groupCount));
    // Every record merged looks its name up: through the index, so that a large file takes time in
    // proportion to its records.
    const PresetDatabase::NameIndexHold names(database_);
    for (int32_t i = 0; i < groupCount; ++i) {
        if (IsCancelled())
            return FileImport::kCancelled;
        // A group ends early for a Cancel as for bytes that do not read.
        if (!ReadGroup(String()))
            return cancelled_ ? FileImport::kCancelled : FileImport::kUnreadable;
        progress_->Step();
    }
    return IsCancelled() ? FileImport::kCancelled : FileImport::kImported;
}

}  // namespace

FileImport ImportLegacyPresets(PresetDatabase& database, DataBufferIn& source)
{
    LegacyFileReader reader(database, source);
    return reader.Import();
}

FileImport ImportLegacyPresetFile(PresetDatabase& database, const File& file)
{
    DataFile data(file.GetLocation(), DataFile::kReadMode, false);
    DataBufferIn source(data, 0);
    return ImportLegacyPresets(database, source);
}

String TranslateLegacyParameterName(const String& name)
{
    for (const auto& [legacy, field] : kLegacyNames) {
        if (name == legacy)
            return field;
    }
    return name;
}

}  // namespace morvaine
