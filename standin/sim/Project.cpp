// The project's life: new, open, save, close, quit, the changes of a shared project and the libraries,
// each told to the module through its project handler from inside the host's own operation; and the
// project file as JSON.
//
// The project file:
//   {
//     "zexhostProject": 1,
//     "moduleData": [{"name": "", "version": 1, "platform": "WW", "text": "<zexlinkPrefs .../>"}],
//     "elements": [{"type": 1, "variation": 0, "guid": "...", "position": [0, 0, 0], "observed": true,
//                   "userData": {"version": 1, "platform": "WW", "base64": "..."}}]
//   }
// Data are kept as "text" when they are UTF-8 without zero bytes (module data of XML stay readable),
// else as "base64". A platform sign of two printable characters is kept as that text, any other as a
// number.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/FileSystem.h"
#include "host/io/Folder.h"
#include "host/io/Name.h"
#include "host/io/Location.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"

namespace sim {
namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

const char* ProjectNotificationName(uint32_t notification)
{
    switch (notification) {
    case acapi::kNotifyNewProject:
        return "new project";
    case acapi::kNotifyProjectOpened:
        return "project opened";
    case acapi::kNotifyBeforeSave:
        return "before saving";
    case acapi::kNotifyProjectSaved:
        return "project saved";
    case acapi::kNotifyProjectClosed:
        return "project closed";
    case acapi::kNotifyQuit:
        return "quit";
    case acapi::kNotifyChangesSent:
        return "changes sent";
    case acapi::kNotifyChangesReceived:
        return "changes received";
    case acapi::kNotifyLibrariesChanged:
        return "libraries changed";
    default:
        return "other";
    }
}

bool IsUtf8Text(const std::vector<uint8_t>& bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (lead == 0 || length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string Base64(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= bytes[i + 2];
        text += kBase64Digits[(group >> 18) & 63];
        text += kBase64Digits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kBase64Digits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kBase64Digits[group & 63] : '=';
    }
    return text;
}

std::vector<uint8_t> FromBase64(const std::string& text)
{
    std::vector<uint8_t> bytes;
    uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const char* digit = std::char_traits<char>::find(kBase64Digits, 64, c);
        if (digit == nullptr)
            throw std::runtime_error("a character that is no base64 digit");
        group = (group << 6) | static_cast<uint32_t>(digit - kBase64Digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

Json PlatformToJson(uint16_t platform)
{
    const char first = static_cast<char>(platform >> 8);
    const char second = static_cast<char>(platform & 0xFF);
    if (first >= 0x21 && first <= 0x7E && second >= 0x21 && second <= 0x7E)
        return std::string{first, second};
    return platform;
}

uint16_t PlatformFromJson(const Json& value)
{
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.size() != 2)
            throw std::runtime_error("a platform sign of other than two characters");
        return static_cast<uint16_t>(static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]));
    }
    return value.get<uint16_t>();
}

Json RecordToJson(const ModuleDataRecord& record)
{
    Json json = {{"version", record.version}, {"platform", PlatformToJson(record.platform)}};
    if (IsUtf8Text(record.bytes))
        json["text"] = std::string(record.bytes.begin(), record.bytes.end());
    else
        json["base64"] = Base64(record.bytes);
    return json;
}

ModuleDataRecord RecordFromJson(const Json& json)
{
    ModuleDataRecord record;
    record.version = json.at("version").get<int32_t>();
    record.platform = PlatformFromJson(json.at("platform"));
    if (json.contains("text")) {
        const std::string text = json.at("text").get<std::string>();
        record.bytes.assign(text.begin(), text.end());
    } else if (json.contains("base64")) {
        record.bytes = FromBase64(json.at("base64").get<std::string>());
    }
    return record;
}

Json ToJson(const ProjectContents& contents)
{
    Json moduleData = Json::array();
    for (const auto& [name, record] : contents.moduleData) {
        Json entry = RecordToJson(record);
        entry["name"] = name;
        moduleData.push_back(std::move(entry));
    }
    Json elements = Json::array();
    for (const Element& element : contents.elements) {
        Json entry = {{"type", element.type},
                      {"variation", element.variation},
                      {"guid", element.guid},
                      {"position", {element.position.x, element.position.y, element.position.z}},
                      {"observed", element.observed}};
        if (element.userData)
            entry["userData"] = RecordToJson(*element.userData);
        elements.push_back(std::move(entry));
    }
    return Json{{"zexhostProject", kFormatVersion}, {"moduleData", moduleData}, {"elements", elements}};
}

ProjectContents FromJson(const Json& json)
{
    if (!json.is_object() || json.value("zexhostProject", 0) != kFormatVersion)
        throw std::runtime_error("no project of this host");
    ProjectContents contents;
    for (const Json& entry : json.value("moduleData", Json::array()))
        contents.moduleData[entry.at("name").get<std::string>()] = RecordFromJson(entry);
    for (const Json& entry : json.value("elements", Json::array())) {
        Element element;
        element.type = entry.at("type").get<int32_t>();
        element.variation = entry.value("variation", 0u);
        element.guid = entry.at("guid").get<std::string>();
        const Json& position = entry.value("position", Json::array({0.0, 0.0, 0.0}));
        element.position = standin::Coord{position.at(0).get<double>(), position.at(1).get<double>(),
                                          position.at(2).get<double>()};
        element.observed = entry.value("observed", false);
        if (entry.contains("userData"))
            element.userData = RecordFromJson(entry.at("userData"));
        contents.elements.push_back(std::move(element));
    }
    return contents;
}

}  // namespace

bool ReadProjectFile(const std::string& path, ProjectContents& contents, std::string& error)
{
    IO::File file(IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8)));
    uint64_t length = 0;
    if (file.GetStatus() != 0 || file.Open(IO::File::kReadMode) != 0 || file.GetDataLength(&length) != 0) {
        error = "the file cannot be read";
        return false;
    }
    std::string text(static_cast<size_t>(length), '\0');
    if (length > 0 && file.ReadBin(text.data(), static_cast<uint32_t>(length)) != 0) {
        error = "the file cannot be read";
        return false;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        contents = ProjectContents{};
        return true;
    }
    try {
        contents = FromJson(Json::parse(text));
        return true;
    } catch (const std::exception& problem) {
        error = std::string("the file holds no project: ") + problem.what();
        return false;
    }
}

bool WriteProjectFile(const std::string& path, const ProjectContents& contents, std::string& error)
{
    std::string text;
    try {
        text = ToJson(contents).dump(2) + "\n";
    } catch (const std::exception& problem) {
        error = problem.what();
        return false;
    }
    const IO::Location target(GS::UniString(path.c_str(), GS::kCharCodeUTF8));
    IO::Location folder = target;
    IO::Name name;
    if (target.GetLastLocalName(&name) != 0 || folder.DeleteLastLocalName() != 0) {
        error = "the path names no file";
        return false;
    }
    // The user saves where they like: missing folders are made. The project is written beside its file
    // and takes the file's place only when it was written whole.
    IO::Folder made(folder, IO::Folder::OnNotFound::Create);
    const IO::Location temporary(GS::UniString((path + ".saving").c_str(), GS::kCharCodeUTF8));
    IO::File file(temporary, IO::File::OnNotFound::Create);
    const bool written = made.GetStatus() == 0 && file.GetStatus() == 0 && file.Open(IO::File::kReadWriteMode) == 0 &&
                         file.SetDataLength(0) == 0 &&
                         file.WriteBin(text.data(), static_cast<uint32_t>(text.size())) == 0 && file.Close() == 0;
    if (!written || IO::fileSystem.Rename(temporary, name) != 0) {
        file.Close();
        IO::fileSystem.Delete(temporary);
        error = "the file cannot be written";
        return false;
    }
    return true;
}

void Host::NotifyProject(uint32_t notification, int32_t parameter)
{
    // Copied first: the handler may ask for other notifications while it runs.
    const acapi::ProjectEventHandler handler = notifications_.projectHandler;
    if (handler == nullptr || (notifications_.projectMask & notification) == 0)
        return;
    Notice("project notification " + Hex(notification) + " (" + ProjectNotificationName(notification) + ")");
    handler(notification, parameter);
}

void Host::NewProject()
{
    CloseProject();
    project_ = ProjectState{};
    NotifyProject(acapi::kNotifyNewProject);
}

GSErrCode Host::OpenProject(const std::string& path)
{
    ProjectContents contents;
    std::string error;
    if (!ReadProjectFile(path, contents, error)) {
        Notice("cannot open " + path + ": " + error);
        return acapi::kErrGeneral;
    }
    CloseProject();
    project_ = ProjectState{};
    project_.untitled = false;
    project_.path = path;
    project_.contents = std::move(contents);
    NotifyProject(acapi::kNotifyProjectOpened);
    return acapi::kNoError;
}

GSErrCode Host::SaveProject(const std::string& path)
{
    if (!project_.open || (path.empty() && project_.untitled))
        return acapi::kErrGeneral;
    NotifyProject(acapi::kNotifyBeforeSave);
    // The project may have been closed from inside the notification.
    if (!project_.open)
        return acapi::kErrGeneral;
    const std::string target = path.empty() ? project_.path : path;
    std::string error;
    if (!WriteProjectFile(target, project_.contents, error)) {
        Notice("cannot save " + target + ": " + error);
        return acapi::kErrGeneral;
    }
    project_.untitled = false;
    project_.path = target;
    ++project_.saves;
    NotifyProject(acapi::kNotifyProjectSaved);
    return acapi::kNoError;
}

void Host::CloseProject()
{
    if (!project_.open)
        return;
    NotifyProject(acapi::kNotifyProjectClosed);
    project_ = ProjectState{};
    project_.open = false;
}

void Host::Quit() { NotifyProject(acapi::kNotifyQuit); }

void Host::SendChanges() { NotifyProject(acapi::kNotifyChangesSent); }

void Host::ReceiveChanges(const std::map<std::string, ModuleDataRecord>& incoming, int32_t mode)
{
    for (const auto& [name, record] : incoming)
        MergeModuleData(mode, name, record);
    NotifyProject(acapi::kNotifyChangesReceived);
}

void Host::ChangeLibraries() { NotifyProject(acapi::kNotifyLibrariesChanged); }

}  // namespace sim
