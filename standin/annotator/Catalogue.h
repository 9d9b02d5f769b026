// The clause catalogue of the stand-in Annotator: the specification file a command names, an XML file
// of sections and clauses.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <specification name="Office block">
//     <section name="F10">
//       <clause code="F10" number="110" revision="A" hiddenNumber="1001">
//         <title>Clay facing brickwork</title>
//         <text>Facing bricks to BS EN 771-1, laid in stretcher bond.</text>
//       </clause>
//     </section>
//   </specification>
//
// A clause's section is the name of the section it stands in; its hidden number is its identity and is
// unique in the file. Texts are taken exactly as written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace annotator {

struct Clause {
    std::string section;
    std::string code;
    std::string number;
    std::string revision;
    std::string title;
    std::string hiddenNumber;
    std::string text;
};

class Catalogue {
public:
    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Reads the file; false, with the reason, for a file that cannot be read, is no XML, or is no
    // catalogue (another root element, a clause without a hidden number or with one met before).
    bool Load(const std::filesystem::path& file, std::string& error);
    // Writes the catalogue back whole: to a file beside it first, which then takes its place.
    bool Save(const std::filesystem::path& file) const;

    // The clause of that hidden number, or null.
    const Clause* Find(const std::string& hiddenNumber) const;
    // The clause gets the text; false when there is no such clause.
    bool Revise(const std::string& hiddenNumber, const std::string& text);
    // The clause leaves the catalogue; false when there is no such clause.
    bool Remove(const std::string& hiddenNumber);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace annotator
