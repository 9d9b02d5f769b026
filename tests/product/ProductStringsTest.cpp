// Every text of the product read through the resource calls, item by item, exactly as the product shows
// it (its misspellings included).
#include "tests/product/ProductTesting.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace productstringstest {
namespace {

// Compares a table of expected texts with what HostEnvironment::GetResourceString gives while the
// module is attached to the simulated host. A StringList pairs a resource id with its texts, and a
// text's place in the vector is its item number, so order and gaps count as much as wording. The
// test walks each list item by item, then asks for one item more to see that the list ends there.
// It never calls the fixture's Start, so the texts are read with the module attached but not
// initialised.
struct StringList {
    int16_t id;
    // From item 1; nullptr for an item the product does not have.
    std::vector<const char*> items;
};

// Ends two of the messages below, so the address is written once; the angle brackets are part of
// the text compared.
const char* const kSupport = "<support@qor-ltd.example>";

using ProductStrings = producttest::StartedProduct;

TEST_F(ProductStrings, EveryTextReadsAsTheProductShowsIt)
{
    // Held in a named string because the table keeps bare pointers: a temporary built inside the
    // table would be gone before the loop reads its c_str().
    const std::string internalError =
        std::string("An internal error has ocurred in the ZEX Rara addon. Please e-mail the steps leading to this "
                    "situation to ") + kSupport;
    // Has to outlive the table in the same way; it is item 7 of list 32524, where internalError is
    // item 1.
    const std::string faultyAnswer =
        std::string("The ZEX Annotator has either failed to respond or delivered faulty data. Please take note of "
                    "the actions leading to this problem and report them to ") + kSupport;
    // Neighbouring literals join into one item, so a comma lost between two items merges them and
    // shifts the later ones down by one. A nullptr keeps a place: the two that open list 32522
    // make "Click to select the label origin" item 3. The "-" entries count too, at items 5, 10
    // and 14 of both 32500 and 32510, whose items match one to one. RestoreIgnoredTest spells out
    // some of these texts again, so a change of wording has to be made there as well.
    const StringList lists[] = {
        {32500,
         {"ZEX Annotation", "Select Specification...^E3^ED^ES^EE^EL^EI^EW^ET^32509",
          "Label Element...^E3^ED^ES^EE^EL^EI^EW^ET^R^32503", "Place Annotation...^E3^ED^ES^EE^EL^EI^EW^ET^R^32506",
          "-", "Review Annotation...^E3^ED^ES^EE^EL^EI^EW^ET^32508", "Find Annotation...^E3^ED^ES^EE^EL^EI^EW^ET^32501",
          "Update Annotation...^E3^ED^ES^EE^EL^EI^EW^ET^32510",
          "Restore Ignored Clauses...^E3^ED^ES^EE^EL^EI^EW^ET^32507", "-",
          "View Clause...^E3^ED^ES^EE^EL^EI^EW^ET^S^R^32511", "Guidance Notes...^E3^ED^ES^EE^EL^EI^EW^ET^R^32502",
          "Manufacturer Info...^E3^ED^ES^EE^EL^EI^EW^ET^R^32504", "-",
          "About ZEX Rara...^E3^ED^ES^EE^EL^EI^EW^ET^32505"}},
        {32510,
         {"ZEX Annotation", "Select the ZEX specification to be applied to this project",
          "Add annotation from the specification (optionally linked to one or more selected ArchiCAD elements) "
          "using a standard label",
          "Add annotation from the specification as a simple text block", "-",
          "Compare annotation placed in this project with the latest specification text",
          "Find annotation placed in this project",
          "Update annotation placed in this project with the latest specification text",
          "Restored ignored clauses so they can be found and updated again", "-",
          "View the full specification clause for the selected annotation", "View the ZEX Guidance Notes",
          "View the ZEX Manufacturer Information", "-", "About the ZEX Rara add-on"}},
        {32520,
         {"ZEX Annotator", "Processing request...", "Update Annotation", "Review Annotation", "Finding annotations...",
          "Gathering annotations...", "Find Annotation"}},
        {32521, {"Unknown", "Current", "Changed", "Deleted", "Ignored", "Storey"}},
        {32522,
         {nullptr, nullptr, "Click to select the label origin", "Click to select the text origin",
          "Click to set the text bounds", "There aren't any ZEX annotations in this project yet",
          "All the ZEX annotations in this project are up-to-date",
          "No ZEX annotations matching the specified text were found in this project. Try reducing the number of "
          "words to be found (if possible)",
          "Enter a portion of the annotation to find", "No clauses are ignored in this project",
          "Number of clauses restored for updates: ",
          "This project has not been saved yet. Please save it before reviewing its annotation.",
          "Some characters of the clause text cannot be shown on this system and were replaced by \"?\".",
          "The clause could not be found in the specification.", "The specification could not be found.",
          "The path of the specification chosen cannot be used on this system. Please choose a specification whose "
          "folder and name it can show.",
          "The project's path holds characters that cannot be shown on this system; the ZEX Annotator is given it "
          "with \"?\" in their place.",
          "The annotation could not be placed at the points given.",
          "ZEX Rara could not read every view of this project, so nothing was done."}},
        {32523,
         {"A specification has not been selected for this project. Click OK to select one now",
          "The specification selected for this project cannot be found. Click OK to locate the specification now",
          "Please select a drawing from the list above first. When you click this button again, the annotation in "
          "that drawing will be selected",
          "The selected annotations will be deleted if the linked clause has been removed from the specification. "
          "The other selected annotations will be updated with the latest text. Do you wish to proceed?",
          "The listed annotations will be deleted if the linked clause has been removed from the specification. "
          "The other listed annotations will be updated with the latest text. Do you wish to proceed?",
          "The selected annotations will be updated to display the text from the chosen clause. Do you wish to "
          "proceed?",
          "The listed annotations will be updated to display the text from the chosen clause. Do you wish to "
          "proceed?",
          "The selected annotations will no longer appear in this palette even though they differ from the "
          "specification. Do you wish to proceed?",
          "The listed annotations will no longer appear in this palette even though they differ from the "
          "specification. Do you wish to proceed?",
          "One or more annotations failed to update. Please ensure that the annotations are in your workspace and "
          "editable.",
          "If any annotations in this project are set to ignore updates, this tool will allow them to be updated "
          "again. Do you with to proceed?"}},
        {32524,
         {internalError.c_str(), nullptr, nullptr,
          "The ZEX Annotator could not be found - please check if the software has been installed",
          "Please select a clause to be displayed first",
          "The selected clause is empty - please check the specification", faultyAnswer.c_str(),
          "The annotation could not be placed - please check that the drawing and its layer can be edited",
          "The ZEX Rara data folder could not be created: ", "The ZEX Rara command file could not be written: ",
          "The ZEX Rara result file could not be removed: ", "The ZEX Rara report could not be written: "}},
        {32525, {"ZEXFlag", "ZEXCommand", "ZEXResult", "ZEX Rara"}},
        {32526, {"Place Annotation", "Annotate Element", "Ignore Changes", "Replace Annotation", "Update Annotation"}},
        {32528, {nullptr, "ZEX Rara", "An add-on linking ArchiCAD with ZEX"}},
    };
    morvaine::HostEnvironment& environment = morvaine::HostEnvironment::Get();
    for (const StringList& list : lists) {
        for (size_t index = 0; index < list.items.size(); ++index) {
            // Index 0 is item 1. The 16 bits are enough for the ids too, as the highest, 32528,
            // lies below the limit of 32767.
            const int16_t item = static_cast<int16_t>(index + 1);
            // A failure is labelled with its place, such as "32521 item 3" for "Changed".
            SCOPED_TRACE(std::to_string(list.id) + " item " + std::to_string(item));
            // Filled beforehand to catch a call that leaves the string alone: for a nullptr item
            // the old content has to be cleared, which a string that began empty could not show.
            morvaine::String text("left as it was");
            environment.GetResourceString(text, list.id, item);
            // A nullptr stands for the empty text here, since a std::string cannot be compared
            // with a null pointer. The std::string on the left makes this a comparison of
            // characters, not of addresses.
            EXPECT_EQ(std::string(text.GetCString()), list.items[index] != nullptr ? list.items[index] : "");
        }
        // Nothing beyond the last item.
        morvaine::String beyond;
        // List 32521 has six items, so item 7 is asked for. A text added at the end of a resource
        // but not to the table shows up here.
        environment.GetResourceString(beyond, list.id, static_cast<int16_t>(list.items.size() + 1));
        // The id is printed by hand because the trace ended with the inner loop.
        EXPECT_TRUE(beyond.IsEmpty()) << list.id;
    }
}

}  // namespace
}  // namespace productstringstest
