// Reads every include line of the source tree and checks it against the layering: the module's side
// (framework/, product/) and the stand-in's side (standin/) never include each other; host/ includes only
// host/; a layer includes only itself, the layers it stands on (as CMake declares them) and host/; and
// every layer stands only on layers that come before it in the layer table, which lists the layers in
// the order CMake declares them. The include lines also stand in the order scripts/sort-includes.sh puts
// them in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line of the layer table: a layer folder and the folders of the layers it stands on.
struct Layer {
    std::string folder;
    std::vector<std::string> dependencies;
};

// The layers in the order they link, lowest first.
const std::vector<Layer>& LayerTable()
{
    static const std::vector<Layer> table = [] {
        std::vector<Layer> layers;
        std::ifstream in(LAYER_TABLE);
        std::string line;
        while (std::getline(in, line)) {
            size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            Layer layer{line.substr(0, colon), {}};
            std::istringstream rest(line.substr(colon + 1));
            for (std::string dependency; rest >> dependency;)
                layer.dependencies.push_back(dependency);
            layers.push_back(std::move(layer));
        }
        return layers;
    }();
    return table;
}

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

// The quoted name of an include line ("#include", blanks allowed around the "#"), or "" when the line
// is none.
std::string IncludedName(const std::string& text)
{
    const char* kBlanks = " \t";
    size_t at = text.find_first_not_of(kBlanks);
    if (at == std::string::npos || text[at] != '#')
        return "";
    at = text.find_first_not_of(kBlanks, at + 1);
    if (at == std::string::npos || text.compare(at, 7, "include") != 0)
        return "";
    at = text.find_first_not_of(kBlanks, at + 7);
    if (at == std::string::npos || text[at] != '"')
        return "";
    size_t end = text.find('"', at + 1);
    return end == std::string::npos ? "" : text.substr(at + 1, end - at - 1);
}

std::vector<Include> ReadIncludes(const std::string& folder)
{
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
            std::string name = IncludedName(text);
            if (!name.empty())
                includes.push_back({fs::relative(entry.path(), root).string(), number, name});
        }
    }
    return includes;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The layer folder an include target or a file belongs to, or "" when it is no layer's.
std::string LayerOf(const std::string& path)
{
    for (const Layer& layer : LayerTable())
        if (StartsWith(path, layer.folder + "/"))
            return layer.folder;
    return "";
}

// The layer and every layer it stands on, directly or not.
std::set<std::string> Closure(const std::string& layer)
{
    std::set<std::string> reached;
    std::vector<std::string> pending = {layer};
    while (!pending.empty()) {
        std::string current = pending.back();
        pending.pop_back();
        if (!reached.insert(current).second)
            continue;
        for (const Layer& entry : LayerTable())
            if (entry.folder == current)
                pending.insert(pending.end(), entry.dependencies.begin(), entry.dependencies.end());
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
    std::vector<std::string> faults;
    for (const char* side : {"framework", "product"}) {
        for (const Include& include : ReadIncludes(side)) {
            if (StartsWith(include.target, "host/"))
                continue;
            std::string from = LayerOf(include.file);
            std::string to = LayerOf(include.target);
            if (to.empty() || from.empty() || !Closure(from).count(to))
                faults.push_back(Describe(include));
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(Layering, LayersStandOnlyOnEarlierLayers)
{
    const std::vector<Layer>& table = LayerTable();
    ASSERT_FALSE(table.empty());
    std::set<std::string> earlier;
    for (const Layer& layer : table) {
        SCOPED_TRACE(layer.folder);
        EXPECT_FALSE(earlier.count(layer.folder)) << "declared twice";
        for (const std::string& dependency : layer.dependencies)
            EXPECT_TRUE(earlier.count(dependency)) << dependency << " is not an earlier layer";
        earlier.insert(layer.folder);
    }
}

// The layers link in one order, each standing only on those before it; a layer that is built comes in
// its place.
TEST(Layering, TheLayersComeInTheirOrder)
{
    const std::vector<std::string> order = {
        "framework/foundation", "framework/geometry", "framework/runtime", "framework/project",
        "framework/library",    "framework/element",  "framework/elements", "framework/presets", "product"};
    std::vector<std::string> built;
    for (const Layer& layer : LayerTable())
        built.push_back(layer.folder);
    EXPECT_EQ(built, order);
}

// A folder of framework/ with a build file, and product/, is a layer: the table names each of them.
TEST(Layering, TheTableNamesEveryLayerThatIsBuilt)
{
    fs::path root(SOURCE_ROOT);
    std::vector<std::string> built;
    for (const auto& entry : fs::directory_iterator(root / "framework"))
        if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt"))
            built.push_back(fs::relative(entry.path(), root).string());
    built.push_back("product");
    for (const std::string& folder : built) {
        bool named = std::any_of(LayerTable().begin(), LayerTable().end(),
                                 [&](const Layer& layer) { return layer.folder == folder; });
        EXPECT_TRUE(named) << folder;
    }
}

// The include lines stand in the order .clang-format states: the script that puts them so, asked only to
// check, names no file it would change (.inl files among them).
TEST(Layering, IncludesStandInTheOrderTheScriptPutsThem)
{
    const std::string command = "bash '" + std::string(SOURCE_ROOT) + "/scripts/sort-includes.sh' --check 2>&1";
    FILE* check = popen(command.c_str(), "r");
    ASSERT_NE(check, nullptr) << command;
    std::string named;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, check)) > 0;)
        named.append(buffer, read);
    const int status = pclose(check);
    EXPECT_EQ(status, 0) << "./scripts/sort-includes.sh would change the includes of:\n" << named;
}

}  // namespace
