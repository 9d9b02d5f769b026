// The stand-in's resource compiler: reads the module's resource files (UTF-8 text) and writes one C++
// source holding them as a table (standin/libs/Resources.h gives the data layouts), which the build
// compiles into the module's resource library.
//
//   rescomp OUTPUT.cpp DEPFILE BASE-FOLDER RESOURCE-FILE...
//
// A resource file holds resources one after the other; a line whose first character that is not a
// blank is '#' is a comment, and blank lines are ignored:
//
//   STR# 32700            a string list: the type, the id
//     1 "Notification"    items by number (from 1, ascending; a number left out is a missing item)
//   end
//
//   MDID 32500            any other type: fields written one after the other
//     uint32 0x4D4F5256   uint8, int8, uint16, int16, uint32, int32: a number (decimal or 0x...)
//     text "abc"          the UTF-8 bytes of the text; cstring: the same followed by a zero byte
//     file "icons/a.png"  the bytes of a file, relative to the base folder
//   end
//
// A dialog's help texts ("DLGH", of the id of its dialog) are written as a string list is, one item per
// dialog item that has a help text, by the item's number:
//
//   DLGH 32600
//     1 "Click to accept the name"
//   end
//
// Texts are in double quotes; \" \\ \n \t and \r are the escapes. The resource's 32-bit length is put
// in front of the fields of every type but "STR#" and "DLGH".
//
// Images ("GBMP") and icons ("GICN") hold one image file each, PNG or BMP, and nothing else:
//
//   GICN 32501
//     file "icons/place.png"
//   end
//
// Dialogs ("GSDG") have a form of their own: a title, the size of the content (width, height), an
// optional minimum size (the size when left out) and grow type (none, horizontal, vertical, both; none
// when left out), then the items, numbered from 1 in the order written, each with its kind, its
// rectangle (left, top, right, bottom) and its text, and optionally its whole-number value:
//
//   GSDG 32600
//     title "Name Request"
//     size 300 118
//     minimum 300 118
//     grow horizontal
//     item button 208 84 288 106 "OK"
//     item checkbox 12 84 120 104 "Remember" value 1
//   end
//
// Item kinds: button, checkbox, radio, static, edit, picture, listbox, popup, treeview, user,
// separator. standin/libs/DialogResource.h describes the data written for a dialog.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CompileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<unsigned char>;

struct ResourceKey {
    std::string type;
    int32_t id;
    bool operator<(const ResourceKey& other) const
    {
        return type != other.type ? type < other.type : id < other.id;
    }
};

void AppendWord(Bytes& bytes, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

class Line {
public:
    Line(std::string text, std::string where) : text_(std::move(text)), where_(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& what) const { throw CompileError(where_ + ": " + what); }

    bool AtEnd()
    {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    std::string Word()
    {
        SkipBlanks();
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t')
            ++pos_;
        if (start == pos_)
            Fail("a word is missing");
        return text_.substr(start, pos_ - start);
    }

    int64_t Number(int64_t low, int64_t high)
    {
        std::string word = Word();
        errno = 0;
        char* end = nullptr;
        long long value = std::strtoll(word.c_str(), &end, 0);
        if (errno != 0 || end == word.c_str() || *end != '\0')
            Fail("\"" + word + "\" is no number");
        if (value < low || value > high)
            Fail(word + " is out of range");
        return value;
    }

    std::string Quoted()
    {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"')
            Fail("a text in double quotes is missing");
        std::string result;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return result;
            }
            if (c == '\\') {
                if (++pos_ >= text_.size())
                    break;
                switch (text_[pos_]) {
                case 'n':
                    result += '\n';
                    break;
                case 't':
                    result += '\t';
                    break;
                case 'r':
                    result += '\r';
                    break;
                case '"':
                case '\\':
                    result += text_[pos_];
                    break;
                default:
                    Fail(std::string("unknown escape \\") + text_[pos_]);
                }
            } else {
                result += c;
            }
        }
        Fail("the text is not closed");
    }

    void ExpectEnd()
    {
        if (!AtEnd())
            Fail("unexpected \"" + text_.substr(pos_) + "\"");
    }

private:
    void SkipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r'))
            ++pos_;
    }

    std::string text_;
    std::string where_;
    size_t pos_ = 0;
};

Bytes ReadFile(const std::string& path, const Line& line)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        line.Fail("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A dialog resource as its lines give it, and the data written for it: a 16-bit format version (1), the
// content's width and height, the minimum width and height, the grow type (all 16-bit), the title (a
// 32-bit length and its UTF-8 bytes), the 16-bit item count, then per item a 16-bit length of the rest
// of its record, the kind and a zero byte, the rectangle (four 16-bit values), the 32-bit value and the
// text (a 32-bit length and its bytes). A reader skips what a record holds beyond what it knows.
class DialogForm {
public:
    void Read(Line& line)
    {
        std::string what = line.Word();
        if (what == "title") {
            title_ = line.Quoted();
            hasTitle_ = true;
        } else if (what == "size") {
            width_ = static_cast<int16_t>(line.Number(1, 32767));
            height_ = static_cast<int16_t>(line.Number(1, 32767));
            hasSize_ = true;
        } else if (what == "minimum") {
            minWidth_ = static_cast<int16_t>(line.Number(1, 32767));
            minHeight_ = static_cast<int16_t>(line.Number(1, 32767));
            hasMinimum_ = true;
        } else if (what == "grow") {
            static const std::map<std::string, int16_t> kGrowTypes = {
                {"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"both", 3}};
            std::string grow = line.Word();
            auto found = kGrowTypes.find(grow);
            if (found == kGrowTypes.end())
                line.Fail("\"" + grow + "\" is no grow type (none, horizontal, vertical, both)");
            grow_ = found->second;
        } else if (what == "item") {
            items_.push_back(Item(line));
            return;
        } else {
            line.Fail("unknown dialog line \"" + what + "\" (title, size, minimum, grow, item)");
        }
        line.ExpectEnd();
    }

    Bytes Finish(const ResourceKey& key, const Line& line) const
    {
        std::string name = key.type + " " + std::to_string(key.id);
        if (!hasTitle_ || !hasSize_)
            line.Fail(name + " needs a title and a size");
        if (items_.size() > 32767)
            line.Fail(name + " has too many items");
        Bytes bytes;
        AppendWord(bytes, 1, 2);
        AppendWord(bytes, static_cast<uint16_t>(width_), 2);
        AppendWord(bytes, static_cast<uint16_t>(height_), 2);
        AppendWord(bytes, static_cast<uint16_t>(hasMinimum_ ? minWidth_ : width_), 2);
        AppendWord(bytes, static_cast<uint16_t>(hasMinimum_ ? minHeight_ : height_), 2);
        AppendWord(bytes, static_cast<uint16_t>(grow_), 2);
        AppendText(bytes, title_);
        AppendWord(bytes, items_.size(), 2);
        for (const Bytes& item : items_) {
            AppendWord(bytes, item.size(), 2);
            bytes.insert(bytes.end(), item.begin(), item.end());
        }
        return bytes;
    }

private:
    static void AppendText(Bytes& bytes, const std::string& text)
    {
        AppendWord(bytes, text.size(), 4);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // The item's record without its length.
    static Bytes Item(Line& line)
    {
        // In the order of the host's item kinds (standin::ItemKind).
        static const std::vector<std::string> kKinds = {"button", "checkbox", "radio", "static",
                                                        "edit", "picture", "listbox", "popup",
                                                        "treeview", "user", "separator"};
        std::string kind = line.Word();
        auto found = std::find(kKinds.begin(), kKinds.end(), kind);
        if (found == kKinds.end())
            line.Fail("\"" + kind + "\" is no item kind");
        Bytes record;
        record.push_back(static_cast<unsigned char>(found - kKinds.begin()));
        record.push_back(0);
        for (int i = 0; i < 4; ++i)
            AppendWord(record, static_cast<uint16_t>(line.Number(-32768, 32767)), 2);
        std::string text = line.Quoted();
        int64_t value = 0;
        if (!line.AtEnd()) {
            std::string option = line.Word();
            if (option != "value")
                line.Fail("unknown item option \"" + option + "\" (value)");
            value = line.Number(INT32_MIN, INT32_MAX);
        }
        line.ExpectEnd();
        AppendWord(record, static_cast<uint32_t>(static_cast<int32_t>(value)), 4);
        AppendText(record, text);
        if (record.size() > 65535)
            line.Fail("the item's text is too long");
        return record;
    }

    std::string title_;
    int16_t width_ = 0;
    int16_t height_ = 0;
    int16_t minWidth_ = 0;
    int16_t minHeight_ = 0;
    int16_t grow_ = 0;
    bool hasTitle_ = false;
    bool hasSize_ = false;
    bool hasMinimum_ = false;
    std::vector<Bytes> items_;
};

class Compiler {
public:
    explicit Compiler(std::string base) : base_(std::move(base)) {}

    void CompileFile(const std::string& path)
    {
        std::ifstream in(path);
        if (!in)
            throw CompileError("cannot read " + path);
        inputs_.push_back(path);
        std::string text;
        int number = 0;
        bool inResource = false;
        ResourceKey key;
        Bytes fields;
        std::vector<std::string> fieldKinds;
        std::vector<std::pair<int64_t, std::string>> items;
        DialogForm dialog;
        while (std::getline(in, text)) {
            Line line(text, path + ":" + std::to_string(++number));
            if (line.AtEnd())
                continue;
            Line peek = line;
            if (peek.Word()[0] == '#')
                continue;
            if (!inResource) {
                key.type = line.Word();
                if (key.type.size() != 4)
                    line.Fail("a resource type has four characters: \"" + key.type + "\"");
                key.id = static_cast<int32_t>(line.Number(-32768, 32767));
                line.ExpectEnd();
                if (resources_.count(key) != 0)
                    line.Fail(key.type + " " + std::to_string(key.id) + " is defined twice");
                inResource = true;
                fields.clear();
                fieldKinds.clear();
                items.clear();
                dialog = DialogForm{};
                continue;
            }
            Line probe = line;
            if (probe.Word() == "end") {
                probe.ExpectEnd();
                if (IsImageType(key.type))
                    CheckImage(key, fieldKinds, fields, line);
                if (key.type == "GSDG")
                    resources_[key] = WithLength(dialog.Finish(key, line));
                else
                    resources_[key] = IsTextList(key.type) ? StringList(items) : WithLength(fields);
                inResource = false;
                continue;
            }
            if (IsTextList(key.type)) {
                int64_t item = line.Number(1, 32767);
                if (!items.empty() && item <= items.back().first)
                    line.Fail(key.type == "STR#" ? "string list items must ascend" : "help texts must ascend");
                items.emplace_back(item, line.Quoted());
                line.ExpectEnd();
            } else if (key.type == "GSDG") {
                dialog.Read(line);
            } else {
                fieldKinds.push_back(Field(line, fields));
            }
        }
        if (inResource)
            throw CompileError(path + ": " + key.type + " " + std::to_string(key.id) + " has no \"end\"");
    }

    void Write(std::ostream& out) const
    {
        out << "// Generated by the stand-in's resource compiler from the files of resources/; do not edit.\n\n"
               "#include \"standin/stub/ModuleResources.h\"\n\nnamespace {\n\n";
        int index = 0;
        for (const auto& [key, bytes] : resources_) {
            out << "// " << key.type << " " << key.id << "\nconst unsigned char kData" << index++ << "[] = {";
            for (size_t i = 0; i < bytes.size(); ++i)
                out << (i % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(bytes[i]) << ",";
            if (bytes.empty())
                out << "0";
            out << "\n};\n\n";
        }
        out << "const standin::Resource kResources[] = {\n";
        index = 0;
        for (const auto& [key, bytes] : resources_) {
            uint32_t code = 0;
            for (char c : key.type)
                code = code << 8 | static_cast<unsigned char>(c);
            out << "    {0x" << std::hex << code << std::dec << "u, " << key.id << ", kData" << index << ", "
                << bytes.size() << "u},\n";
            ++index;
        }
        if (resources_.empty())
            out << "    {0, 0, nullptr, 0},\n";
        out << "};\n\nconst standin::ResourceTable kTable = {kResources, " << resources_.size()
            << "u};\n\n}  // namespace\n\nconst standin::ResourceTable& ModuleResources() { return kTable; }\n";
    }

    void WriteDependencies(std::ostream& out, const std::string& target) const
    {
        out << target << ":";
        for (const std::string& input : inputs_)
            out << " \\\n  " << input;
        out << "\n";
    }

private:
    static Bytes StringList(const std::vector<std::pair<int64_t, std::string>>& items)
    {
        Bytes bytes;
        int64_t count = items.empty() ? 0 : items.back().first;
        AppendWord(bytes, static_cast<uint64_t>(count), 4);
        size_t next = 0;
        for (int64_t item = 1; item <= count; ++item) {
            if (items[next].first != item) {
                AppendWord(bytes, 0xFFFFFFFF, 4);
                continue;
            }
            const std::string& text = items[next++].second;
            AppendWord(bytes, text.size(), 4);
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
        return bytes;
    }

    static Bytes WithLength(const Bytes& fields)
    {
        Bytes bytes(4 + fields.size());
        for (size_t i = 0; i < 4; ++i)
            bytes[i] = static_cast<unsigned char>((fields.size() >> (8 * i)) & 0xFF);
        std::copy(fields.begin(), fields.end(), bytes.begin() + 4);
        return bytes;
    }

    static bool IsImageType(const std::string& type) { return type == "GBMP" || type == "GICN"; }
    // String lists and dialogs' help texts: numbered texts in the layout of a string list.
    static bool IsTextList(const std::string& type) { return type == "STR#" || type == "DLGH"; }

    // An image or icon is exactly one file field whose bytes begin as a PNG or a BMP file does, so that
    // a wrong path or a file of another kind fails the build and not the dialog that shows it.
    static void CheckImage(const ResourceKey& key, const std::vector<std::string>& fieldKinds, const Bytes& fields,
                           const Line& line)
    {
        static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::string name = key.type + " " + std::to_string(key.id);
        if (fieldKinds.size() != 1 || fieldKinds[0] != "file")
            line.Fail(name + " must hold exactly one file field");
        bool png = fields.size() >= sizeof(kPng) && std::equal(kPng, kPng + sizeof(kPng), fields.begin());
        bool bmp = fields.size() >= 18 && fields[0] == 'B' && fields[1] == 'M';
        if (!png && !bmp)
            line.Fail(name + " is neither a PNG nor a BMP file");
    }

    // Appends the field's bytes and answers its kind.
    std::string Field(Line& line, Bytes& fields)
    {
        static const std::map<std::string, std::pair<int, bool>> kNumbers = {
            {"uint8", {1, false}},  {"int8", {1, true}},  {"uint16", {2, false}},
            {"int16", {2, true}},   {"uint32", {4, false}}, {"int32", {4, true}},
        };
        std::string kind = line.Word();
        if (auto number = kNumbers.find(kind); number != kNumbers.end()) {
            int bits = 8 * number->second.first;
            int64_t low = number->second.second ? -(int64_t{1} << (bits - 1)) : 0;
            int64_t high = number->second.second ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1;
            AppendWord(fields, static_cast<uint64_t>(line.Number(low, high)), number->second.first);
        } else if (kind == "text" || kind == "cstring") {
            std::string text = line.Quoted();
            fields.insert(fields.end(), text.begin(), text.end());
            if (kind == "cstring")
                fields.push_back(0);
        } else if (kind == "file") {
            std::string path = base_ + "/" + line.Quoted();
            Bytes bytes = ReadFile(path, line);
            fields.insert(fields.end(), bytes.begin(), bytes.end());
            inputs_.push_back(path);
        } else {
            line.Fail("unknown field \"" + kind + "\"");
        }
        line.ExpectEnd();
        return kind;
    }

    std::string base_;
    std::map<ResourceKey, Bytes> resources_;
    std::vector<std::string> inputs_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: rescomp OUTPUT.cpp DEPFILE BASE-FOLDER RESOURCE-FILE...\n";
        return 2;
    }
    try {
        Compiler compiler(argv[3]);
        for (int i = 4; i < argc; ++i)
            compiler.CompileFile(argv[i]);
        std::ostringstream source;
        compiler.Write(source);
        std::ofstream out(argv[1], std::ios::binary);
        out << source.str();
        if (!out)
            throw CompileError(std::string("cannot write ") + argv[1]);
        std::ofstream dependencies(argv[2]);
        compiler.WriteDependencies(dependencies, argv[1]);
    } catch (const CompileError& error) {
        std::cerr << "rescomp: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
