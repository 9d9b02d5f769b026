// Reads every include line of the source tree and checks it against the layering: the module's side
// (framework/, product/) and the stand-in's side (standin/) never include each other; host/ includes only
// host/; a layer includes only itself, the layers it stands on (as CMake declares them) and host/; and
// every layer stands only on layers that come before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order in which the layers link, lowest first.
const std::vector<std::string> kLayerOrder = {
    "framework/foundation", "framework/geometry", "framework/runtime", "framework/project", "framework/library",
    "framework/element",    "framework/elements", "framework/presets", "product",
};

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string target;
};

bool IsSource(const fs::path& path)
{
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return kExtensions.count(path.extension().string()) != 0;
}

std::vector<Include> ReadIncludes(const std::string& folder)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    fs::path root(SOURCE_ROOT);
    if (!fs::exists(root / folder))
        return includes;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, kInclude))
                includes.push_back({fs::relative(entry.path(), root).string(), number, match[1]});
        }
    }
    return includes;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The layer folder an include target or a file belongs to, or "" when it is no layer's.
std::string LayerOf(const std::string& path)
{
    for (const std::string& layer : kLayerOrder)
        if (StartsWith(path, layer + "/"))
            return layer;
    return "";
}

// Layer folder -> the folders it declares in CMake.
std::map<std::string, std::vector<std::string>> ReadLayerTable()
{
    std::map<std::string, std::vector<std::string>> table;
    std::ifstream in(LAYER_TABLE);
    std::string line;
    while (std::getline(in, line)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::vector<std::string> dependencies;
        std::istringstream rest(line.substr(colon + 1));
        for (std::string dependency; rest >> dependency;)
            dependencies.push_back(dependency);
        table[line.substr(0, colon)] = dependencies;
    }
    return table;
}

std::set<std::string> Closure(const std::map<std::string, std::vector<std::string>>& table, const std::string& layer)
{
    std::set<std::string> reached;
    std::vector<std::string> pending = {layer};
    while (!pending.empty()) {
        std::string current = pending.back();
        pending.pop_back();
        if (!reached.insert(current).second)
            continue;
        auto found = table.find(current);
        if (found != table.end())
            pending.insert(pending.end(), found->second.begin(), found->second.end());
    }
    return reached;
}

std::string Describe(const Include& include)
{
    return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

TEST(Layering, TheModuleAndTheStandInNeverIncludeEachOther)
{
    std::vector<std::string> faults;
    for (const char* side : {"framework", "product"})
        for (const Include& include : ReadIncludes(side))
            if (StartsWith(include.target, "standin/") || StartsWith(include.target, "tests/"))
                faults.push_back(Describe(include));
    for (const Include& include : ReadIncludes("standin"))
        if (StartsWith(include.target, "framework/") || StartsWith(include.target, "product/"))
            faults.push_back(Describe(include));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(Layering, HostDeclarationsIncludeOnlyHostDeclarations)
{
    std::vector<std::string> faults;
    for (const Include& include : ReadIncludes("host"))
        if (!StartsWith(include.target, "host/"))
            faults.push_back(Describe(include));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(Layering, LayersIncludeOnlyWhatTheyStandOn)
{
    auto table = ReadLayerTable();
    std::vector<std::string> faults;
    for (const char* side : {"framework", "product"}) {
        for (const Include& include : ReadIncludes(side)) {
            if (StartsWith(include.target, "host/"))
                continue;
            std::string from = LayerOf(include.file);
            std::string to = LayerOf(include.target);
            if (to.empty() || from.empty() || !Closure(table, from).count(to))
                faults.push_back(Describe(include));
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(Layering, LayersStandOnlyOnEarlierLayers)
{
    auto table = ReadLayerTable();
    auto position = [](const std::string& layer) {
        return std::find(kLayerOrder.begin(), kLayerOrder.end(), layer) - kLayerOrder.begin();
    };
    for (const auto& [layer, dependencies] : table) {
        SCOPED_TRACE(layer);
        ASSERT_LT(position(layer), static_cast<long>(kLayerOrder.size())) << "not a known layer";
        for (const std::string& dependency : dependencies)
            EXPECT_LT(position(dependency), position(layer)) << dependency;
    }
}

TEST(Layering, TheTableNamesEveryLayerThatIsBuilt)
{
    auto table = ReadLayerTable();
    for (const std::string& layer : kLayerOrder) {
        bool present = fs::exists(fs::path(SOURCE_ROOT) / layer / "CMakeLists.txt");
        EXPECT_EQ(present, table.count(layer) == 1) << layer;
    }
}

}  // namespace
