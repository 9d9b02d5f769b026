/*
 * Keeps a specification file in memory as the XML tree it was read from and as a map from hidden
 * number to clause. Load fills both, Find answers from the map alone, and Revise and Remove change
 * the two together so that they stay in step. Changes reach the disk only when Save writes the
 * tree out.
 */
#include "standin/annotator/Catalogue.h"

#include <cstdio>
#include <pugixml.hpp>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace annotator {

// The document stays as read, so that a revision writes back everything it does not change; beside it
// each clause by hidden number, its node and its texts.
struct Catalogue::Data {
    // The node is a handle into the document below, not a copy, so an entry is good only as long
    // as that document. Load therefore replaces the whole Data at once.
    struct Entry {
        pugi::xml_node node;
        Clause clause;
    };

    pugi::xml_document document;
    std::unordered_map<std::string, Entry> clauses;
};

Catalogue::Catalogue() : data_(std::make_unique<Data>()) {}

Catalogue::~Catalogue() = default;

bool Catalogue::Load(const std::filesystem::path& file, std::string& error)
{
    // Starts from nothing, so that a second Load does not mix two files; each failure below does
    // so again and leaves an empty catalogue, not a half-read one.
    data_ = std::make_unique<Data>();
    const pugi::xml_parse_result parsed = data_->document.load_file(file.c_str(), pugi::parse_default);
    if (!parsed) {
        error = parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error
                    ? std::string("the file cannot be read")
                    : std::string("no XML at byte ") + std::to_string(parsed.offset) + " (" + parsed.description() + ")";
        data_ = std::make_unique<Data>();
        return false;
    }
    const pugi::xml_node root = data_->document.document_element();
    if (std::string(root.name()) != "specification") {
        error = "no specification: its element is \"" + std::string(root.name()) + "\"";
        data_ = std::make_unique<Data>();
        return false;
    }
    for (pugi::xml_node section : root.children("section")) {
        for (pugi::xml_node node : section.children("clause")) {
            Clause clause;
            clause.section = section.attribute("name").value();
            clause.code = node.attribute("code").value();
            clause.number = node.attribute("number").value();
            clause.revision = node.attribute("revision").value();
            clause.hiddenNumber = node.attribute("hiddenNumber").value();
            clause.title = node.child("title").text().get();
            clause.text = node.child("text").text().get();
            if (clause.hiddenNumber.empty()) {
                error = "a clause of section \"" + clause.section + "\" has no hidden number";
                data_ = std::make_unique<Data>();
                return false;
            }
            // Copied before the clause is moved away, since the message needs it too: if 1001
            // comes twice, emplace refuses the second and the error names 1001.
            const std::string key = clause.hiddenNumber;
            if (!data_->clauses.emplace(key, Data::Entry{node, std::move(clause)}).second) {
                error = "two clauses have the hidden number " + key;
                data_ = std::make_unique<Data>();
                return false;
            }
        }
    }
    return true;
}

bool Catalogue::Save(const std::filesystem::path& file) const
{
    // spec.xml is written as spec.xml.saving in the same folder and then renamed over the old
    // file, so a failed write leaves the old one as it was.
    std::filesystem::path written = file;
    written += ".saving";
    if (!data_->document.save_file(written.c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
        std::remove(written.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(written, file, error);
    if (error) {
        std::remove(written.c_str());
        return false;
    }
    return true;
}

// The pointer leads into the map: a Revise shows through it, and a Remove of that clause or a new
// Load ends it.
const Clause* Catalogue::Find(const std::string& hiddenNumber) const
{
    auto found = data_->clauses.find(hiddenNumber);
    return found != data_->clauses.end() ? &found->second.clause : nullptr;
}

bool Catalogue::Revise(const std::string& hiddenNumber, const std::string& text)
{
    auto found = data_->clauses.find(hiddenNumber);
    if (found == data_->clauses.end())
        return false;
    pugi::xml_node node = found->second.node;
    pugi::xml_node textNode = node.child("text");
    // A clause without this element was read with an empty text; it needs the element now to hold
    // the new one.
    if (!textNode)
        textNode = node.append_child("text");
    textNode.text().set(text.c_str());
    found->second.clause.text = text;
    return true;
}

bool Catalogue::Remove(const std::string& hiddenNumber)
{
    auto found = data_->clauses.find(hiddenNumber);
    if (found == data_->clauses.end())
        return false;
    pugi::xml_node node = found->second.node;
    node.parent().remove_child(node);
    data_->clauses.erase(found);
    return true;
}

}  // namespace annotator
