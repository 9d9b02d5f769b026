/*
 * Plays the specification program for one run: it reads the command file named by its only
 * argument, answers the commands in order and leaves a result file and then a flag file beside the
 * command file. What a person would choose comes from a script, whose lines are used up from the
 * top and written back without those taken. Clauses come from a catalogue, loaded from the
 * specification the commands name and revised first as the script says. What happens is noted in a
 * log. Windows paths are mapped to folders below a given root, which also holds script and log.
 */
#include "standin/annotator/Annotator.h"

#include "standin/annotator/Catalogue.h"
#include "standin/libs/SessionWords.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <system_error>
#include <utility>

namespace annotator {
namespace {

namespace fs = std::filesystem;

// Gives the lines that are not empty. A file that cannot be opened gives an empty list, just as an
// empty file does, so callers cannot tell the two apart.
std::vector<std::string> ReadLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode keeps the '\r' of a Windows line end. It goes before the test for emptiness,
        // so a line of "\r" alone is dropped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The file written whole beside its place, then put there.
bool WriteLines(const fs::path& file, const std::vector<std::string>& lines)
{
    // The error is not looked at here: if the folder is still missing, the stream below fails to
    // open and the function returns false.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::path written = file;
    // "script.txt" is first written as "script.txt.writing" in the same folder, so the rename need
    // not cross file systems and the old file stays whole until then.
    written += ".writing";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Flushed before the test, since a failed write may show only when the buffer is emptied.
        out.flush();
        if (!out) {
            out.close();
            std::remove(written.c_str());
            return false;
        }
    }
    fs::rename(written, file, error);
    if (error) {
        std::remove(written.c_str());
        return false;
    }
    return true;
}

// Writes the log of a run. The file is opened to append and closed again for each line, so the log
// objects of Run and CommandRun can write to the same file in turn without holding lines back from
// each other.
class RunLog {
public:
    explicit RunLog(const fs::path& root) : file_(GetLogFile(root))
    {
        std::error_code error;
        fs::create_directories(file_.parent_path(), error);
    }

    void Line(const std::string& text)
    {
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        // A text of several lines stays one line of the log.
        for (char c : text)
            out << (c == '\n' ? ' ' : c);
        out << '\n';
    }
    // The mark at the start of the line is what sets a problem apart from an ordinary entry.
    void Problem(const std::string& text) { Line(kProblemMark + text); }

private:
    fs::path file_;
};

// The script as one run sees it: lines are taken from the top and the rest written back at the end.
class RunScript {
public:
    explicit RunScript(const fs::path& root) : root_(root), lines_(ReadScript(root)) {}

    // The revision lines at the top, taken.
    std::vector<Answer> TakeRevisions()
    {
        std::vector<Answer> revisions;
        // Stops at the first line that is no revision, and a line that cannot be parsed counts as
        // such. Of revision, revision, pick, revision, the first two are taken and the last waits
        // behind the pick.
        while (!lines_.empty()) {
            std::string ignored;
            std::optional<Answer> answer = ParseAnswerLine(lines_.front(), ignored);
            if (!answer || !answer->IsRevision())
                break;
            revisions.push_back(*answer);
            Take(0);
        }
        return revisions;
    }

    // The first line that is no revision (revisions wait for a run that names a catalogue), or -1.
    int FindAnswer() const
    {
        // A line that cannot be parsed is found as well, so that the command which asks for an
        // answer meets it and can report it instead of passing over it.
        for (size_t i = 0; i < lines_.size(); ++i) {
            std::string ignored;
            std::optional<Answer> answer = ParseAnswerLine(lines_[i], ignored);
            if (!answer || !answer->IsRevision())
                return static_cast<int>(i);
        }
        return -1;
    }
    const std::string& GetLine(int index) const { return lines_[static_cast<size_t>(index)]; }
    void Take(int index)
    {
        // The index must be one FindAnswer has just given and not -1. Taking a line moves the
        // later ones up, so an index found earlier no longer fits afterwards.
        lines_.erase(lines_.begin() + index);
        changed_ = true;
    }

    // A run that took nothing does not write, so the script file keeps its blank lines and
    // comments; that counts as success.
    bool Save() const { return !changed_ || WriteLines(GetScriptFile(root_), lines_); }

private:
    fs::path root_;
    std::vector<std::string> lines_;
    bool changed_ = false;
};

// A status text the module's reader knows none of, so that the answer is rejected.
constexpr const char* kFaultyStatus = "garbled";

// One run over a command file. AnswerAll drives it: the catalogue is opened, each command adds its
// result to answer_, the script is saved and the answer written. The commands share the script,
// the catalogue and fault_, which once set ends the answering for the rest of the run.
class CommandRun {
public:
    CommandRun(const fs::path& root, const fs::path& commandFile) : root_(root), commandFile_(commandFile), log_(root), script_(root) {}

    int AnswerAll(const pugi::xml_node& commands)
    {
        // Comes before the first command, because the clauses must be looked up in the revised
        // catalogue.
        OpenCatalogue(commands);
        pugi::xml_node declaration = answer_.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node results = answer_.append_child("zexResult");
        results.append_attribute("parent") = "ZEX Annotator";
        results.append_attribute("version") = "1";
        bool answers = false;
        for (pugi::xml_node command : commands.children()) {
            if (command.type() != pugi::node_element)
                continue;
            // Once a command has taken a fault, the later ones are only logged. Of three commands
            // with the fault on the second, the third neither gets a result nor uses up a script
            // line.
            if (fault_ != Fault::None) {
                log_.Line(Describe(command) + ": not answered");
                continue;
            }
            // The call stands left of the "||" so that it runs for each command; the other way
            // round, the first result would keep later commands from being answered.
            answers = AnswerCommand(command, results) || answers;
        }
        // Saved before the answer is written, so the lines taken are normally gone from the script
        // by the time the flag file appears. A failure is logged but does not hold back the
        // answer.
        if (!script_.Save())
            log_.Problem("the script cannot be written back");
        // Neither result nor flag file is written, yet the run counts as a success. This is also
        // the way out for a file of display commands alone, which give no results.
        if (fault_ == Fault::Nothing || !answers)
            return 0;
        // The faulty status replaces that of each result, also of those answered before the fault
        // was taken. AnswerCommand gives each result its "error" attribute at once, so there is
        // one to replace.
        if (fault_ == Fault::Bad) {
            for (pugi::xml_node result : results.children())
                result.attribute("error").set_value(kFaultyStatus);
        }
        return WriteAnswer() ? 0 : 2;
    }

private:
    // None lets the run answer normally, Nothing makes it end without any answer file, and Bad has
    // the answer written with a status no reader knows.
    enum class Fault : uint8_t { None, Nothing, Bad };

    // The catalogue is the specification the commands name (the first that names one); the revisions
    // at the top of the script are carried out on it first.
    void OpenCatalogue(const pugi::xml_node& commands)
    {
        // One catalogue serves the whole run: a later command that names another specification is
        // still answered from the first one.
        for (pugi::xml_node command : commands.children()) {
            std::string path = command.child("zexPath").text().get();
            if (!path.empty()) {
                catalogueName_ = path;
                break;
            }
        }
        // Without a named specification the revisions are left in the script, where FindAnswer
        // passes over them until a run can apply them.
        if (catalogueName_.empty())
            return;
        catalogueFile_ = MapWindowsPath(root_, catalogueName_);
        if (catalogueFile_.empty())
            catalogueError_ = "no Windows path";
        else
            haveCatalogue_ = catalogue_.Load(catalogueFile_, catalogueError_);
        // Taken even when the catalogue could not be loaded: Revise then logs each as a problem,
        // and they do not come back in the next run.
        const std::vector<annotator::Answer> revisions = script_.TakeRevisions();
        for (const annotator::Answer& revision : revisions)
            Revise(revision);
        // Saved once after all revisions, and only if there were any, so a plain run leaves the
        // specification file untouched.
        if (!revisions.empty() && haveCatalogue_ && !catalogue_.Save(catalogueFile_))
            log_.Problem("the specification " + catalogueName_ + " cannot be written back");
    }

    void Revise(const annotator::Answer& revision)
    {
        const std::string what = revision.kind == annotator::Answer::Kind::Revise ? "revise" : "remove";
        // Tested for each revision, so the log names every clause whose change was lost, with the
        // reason the catalogue could not be read.
        if (!haveCatalogue_) {
            log_.Problem("cannot " + what + " clause " + revision.hiddenNumber + ": the specification " +
                         catalogueName_ + " cannot be read (" + catalogueError_ + ")");
            return;
        }
        if (revision.kind == annotator::Answer::Kind::Revise) {
            if (catalogue_.Revise(revision.hiddenNumber, revision.text))
                log_.Line("revised clause " + revision.hiddenNumber + ": \"" + revision.text + "\"");
            else
                log_.Problem("cannot revise clause " + revision.hiddenNumber + ": " + catalogueName_ + " has none");
        } else {
            if (catalogue_.Remove(revision.hiddenNumber))
                log_.Line("removed clause " + revision.hiddenNumber);
            else
                log_.Problem("cannot remove clause " + revision.hiddenNumber + ": " + catalogueName_ + " has none");
        }
    }

    // Gives the start of a command's log lines, such as "retrieveClause 1 in C:\Specs\Hall".
    // Without a "zexPath" the part from " in" on is left out; a missing id leaves just the space
    // after the name.
    static std::string Describe(const pugi::xml_node& command)
    {
        std::string text = std::string(command.name()) + " " + command.attribute("commandID").value();
        std::string path = command.child("zexPath").text().get();
        if (!path.empty())
            text += " in " + path;
        return text;
    }

    // Answers one command; true when it gave a result.
    bool AnswerCommand(const pugi::xml_node& command, pugi::xml_node& results)
    {
        const std::string tag = command.name();
        const std::string described = Describe(command);
        // These commands only show something, so they are logged and give no result; false tells
        // AnswerAll that there is nothing to send back for them.
        if (tag == "displayClause" || tag == "displayGuidance" || tag == "displayManufacturerInfo") {
            const pugi::xml_node record = command.child("annotation");
            log_.Line(described + (record ? ": clause " + std::string(record.child("hiddenNumber").text().get())
                                          : std::string(": no clause")));
            return false;
        }
        if (tag == "displayReport") {
            ShowReport(command, described);
            return false;
        }
        // Made before the command is known to be supported, so that an unknown one also gets a
        // result under its own name and id, with the status "noCommand".
        pugi::xml_node result = results.append_child(tag.c_str());
        result.append_attribute("commandID") = command.attribute("commandID").value();
        // The attribute is a handle into the result, so the methods it is passed to change the
        // status in place. What they leave alone stays "noError".
        pugi::xml_attribute status = result.append_attribute("error");
        status = "noError";
        if (tag == "selectSpecification" || tag == "selectAnnotation") {
            SelectFromPerson(tag, described, result, status);
            return true;
        }
        if (tag == "retrieveClause") {
            Retrieve(command, described, result, status);
            return true;
        }
        log_.Problem(described + ": no command the Annotator knows; answered noCommand");
        status = "noCommand";
        return true;
    }

    // The report the module wrote beside the specification the command names (its file name and
    // ".zexrpt"), as the Annotator shows it: which project it reports on and how many annotations. A
    // report that is missing or no report is a problem.
    void ShowReport(const pugi::xml_node& command, const std::string& described)
    {
        const std::string model = command.child("modelPath").text().get();
        std::string name = command.child("zexPath").text().get();
        // Dots at the end are dropped before the extension is added: "C:\Specs\Hall." leads to
        // "C:\Specs\Hall.zexrpt", with a single dot.
        while (!name.empty() && name.back() == '.')
            name.pop_back();
        const std::string report = name + ".zexrpt";
        const fs::path file = MapWindowsPath(root_, report);
        pugi::xml_document document;
        if (name.empty() || file.empty() || !document.load_file(file.c_str())) {
            log_.Problem(described + ": no report " + report + " of " + model + " can be read");
            return;
        }
        // Asking a null pugixml node for a child gives another null node, so the chain can be
        // followed first and tested afterwards.
        const pugi::xml_node root = document.child("zexReport");
        const pugi::xml_node annotations = root.child("model").child("annotations");
        if (!root || !annotations) {
            log_.Problem(described + ": " + report + " is no report of annotations");
            return;
        }
        size_t count = 0;
        for (pugi::xml_node annotation = annotations.child("annotation"); annotation;
             annotation = annotation.next_sibling("annotation"))
            ++count;
        log_.Line(described + ": report " + report + " of " + root.child("model").child("modelPath").text().get() +
                  ", " + std::to_string(count) + (count == 1 ? " annotation" : " annotations"));
    }

    // A fault line next in the script makes the whole run answer wrongly; true when one was taken.
    bool TakeFault(const std::string& described)
    {
        // Only looks at the line at first. One that is no fault, such as a person's choice, stays
        // in the script for a later command that asks the person.
        const int index = script_.FindAnswer();
        if (index < 0)
            return false;
        std::string ignored;
        std::optional<annotator::Answer> answer = ParseAnswerLine(script_.GetLine(index), ignored);
        if (!answer || !answer->IsFault())
            return false;
        script_.Take(index);
        fault_ = answer->kind == annotator::Answer::Kind::Nothing ? Fault::Nothing : Fault::Bad;
        log_.Line(described + (fault_ == Fault::Nothing ? ": answered nothing" : ": answered badly"));
        return true;
    }

    void SelectFromPerson(const std::string& tag, const std::string& described, pugi::xml_node& result,
                          pugi::xml_attribute& status)
    {
        // Answers with the next script line that is no revision. Without a usable line the person
        // counts as having cancelled, and the log tells whether the line was missing, unreadable
        // or meant for another command.
        const int index = script_.FindAnswer();
        if (index < 0) {
            log_.Problem(described + ": nobody scripted the person's answer; answered userCancelled");
            status = "userCancelled";
            return;
        }
        // A copy, because Take erases the line from the script while the messages below still
        // quote it. It is taken before it is parsed, so an unreadable line is used up and does not
        // block the following runs.
        const std::string line = script_.GetLine(index);
        script_.Take(index);
        std::string error;
        std::optional<annotator::Answer> answer = ParseAnswerLine(line, error);
        if (!answer) {
            log_.Problem(described + ": the script's line \"" + line + "\" is no answer (" + error +
                         "); answered userCancelled");
            status = "userCancelled";
            return;
        }
        using Kind = annotator::Answer::Kind;
        // The result keeps "noError" here; AnswerAll acts on the fault at the end, either by
        // overwriting the statuses or by writing no file.
        if (answer->IsFault()) {
            fault_ = answer->kind == Kind::Nothing ? Fault::Nothing : Fault::Bad;
            log_.Line(described + (fault_ == Fault::Nothing ? ": answered nothing" : ": answered badly"));
            return;
        }
        if (answer->kind == Kind::Cancel) {
            log_.Line(described + ": cancelled");
            status = "userCancelled";
            return;
        }
        // The path goes into the result as the script gives it; whether such a file exists is not
        // tested.
        if (tag == "selectSpecification" && answer->kind == Kind::Choose) {
            result.append_child("zexPath").text().set(answer->path.c_str());
            log_.Line(described + ": chose " + answer->path);
            return;
        }
        if (tag == "selectAnnotation" && answer->kind == Kind::Pick) {
            Pick(answer->hiddenNumber, described, result, status);
            return;
        }
        // Reached when the line is a valid answer of the wrong kind, such as a pick while a
        // specification is asked for. It has been used up all the same.
        log_.Problem(described + ": \"" + line + "\" does not answer it; answered userCancelled");
        status = "userCancelled";
    }

    void Pick(const std::string& hiddenNumber, const std::string& described, pugi::xml_node& result,
              pugi::xml_attribute& status)
    {
        // Tested before the clause, so that an unreadable specification is told apart from one
        // that merely lacks the clause.
        if (!haveCatalogue_) {
            log_.Line(described + ": cannot pick " + hiddenNumber + ", the specification cannot be read (" +
                      catalogueError_ + "); answered specificationNotFound");
            status = "specificationNotFound";
            return;
        }
        const Clause* clause = catalogue_.Find(hiddenNumber);
        if (clause == nullptr) {
            log_.Line(described + ": the specification has no clause " + hiddenNumber + "; answered clauseNotFound");
            status = "clauseNotFound";
            return;
        }
        // The record stands directly below the result, whereas Retrieve puts its records into an
        // "annotations" list.
        AppendRecord(result, *clause);
        log_.Line(described + ": picked " + hiddenNumber);
    }

    void Retrieve(const pugi::xml_node& command, const std::string& described, pugi::xml_node& result,
                  pugi::xml_attribute& status)
    {
        // Comes before the catalogue test, so a scripted fault takes effect even when the
        // specification cannot be read.
        if (TakeFault(described))
            return;
        if (!haveCatalogue_) {
            log_.Line(described + ": the specification cannot be read (" + catalogueError_ +
                      "); answered specificationNotFound");
            status = "specificationNotFound";
            return;
        }
        // Clauses the catalogue lacks are left out and the status stays "noError". Asked for 1, 2
        // and 3 with only 1 and 3 present, the answer lists 1 and 3; with none present the list is
        // empty. A number asked for twice is answered twice.
        pugi::xml_node list = result.append_child("annotations");
        std::string asked;
        std::string answered;
        for (pugi::xml_node record : command.child("annotations").children("annotation")) {
            const std::string hiddenNumber = record.child("hiddenNumber").text().get();
            asked += (asked.empty() ? "" : " ") + hiddenNumber;
            if (const Clause* clause = catalogue_.Find(hiddenNumber)) {
                AppendRecord(list, *clause);
                answered += (answered.empty() ? "" : " ") + hiddenNumber;
            }
        }
        log_.Line(described + ": asked for " + (asked.empty() ? "nothing" : asked) + ", answered " +
                  (answered.empty() ? "nothing" : answered));
    }

    // The clause as an annotation record: its texts in the record's order, without the model's text.
    static void AppendRecord(pugi::xml_node& parent, const Clause& clause)
    {
        pugi::xml_node record = parent.append_child("annotation");
        const std::pair<const char*, const std::string*> fields[] = {
            {"section", &clause.section},         {"code", &clause.code},
            {"number", &clause.number},           {"revision", &clause.revision},
            {"zexTitle", &clause.title},          {"hiddenNumber", &clause.hiddenNumber},
            {"originalDisplayTitle", &clause.text},
        };
        // An empty text still gets its element, so each record has the same children in the same
        // order.
        for (const auto& [tag, text] : fields)
            record.append_child(tag).text().set(text->c_str());
        record.append_child("hasBeenReassigned").text().set("0");
    }

    // The result file whole, then the flag that tells it can be read.
    bool WriteAnswer()
    {
        const fs::path folder = commandFile_.parent_path();
        // The flag is created only after the result file has been saved, so whoever waits for the
        // flag does not meet a half-written result.
        if (!answer_.save_file((folder / kResultFileName).c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
            log_.Problem("the result file cannot be written");
            return false;
        }
        // Nothing is written into the flag; that the file exists is the signal.
        std::ofstream flag(folder / kFlagFileName, std::ios::binary | std::ios::trunc);
        if (!flag) {
            log_.Problem("the flag file cannot be written");
            return false;
        }
        return true;
    }

    fs::path root_;
    fs::path commandFile_;
    RunLog log_;
    RunScript script_;
    std::string catalogueName_;
    fs::path catalogueFile_;
    Catalogue catalogue_;
    bool haveCatalogue_ = false;
    std::string catalogueError_;
    Fault fault_ = Fault::None;
    pugi::xml_document answer_;
};

}  // namespace

// Turns an absolute Windows path into one below the root: "C:\Specs\..\Jobs/Hall" becomes
// drive_c/Jobs/Hall there. The result is empty for anything that does not start with a drive
// letter and a colon, such as "Specs\Hall" or a network path. Whether the file exists is not
// tested.
fs::path MapWindowsPath(const fs::path& root, const std::string& windowsPath)
{
    const std::string& text = windowsPath;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // A null character inside the text is refused because the name would end there once it is
    // passed on as a C string.
    if (text.size() < 2 || !isLetter(text[0]) || text[1] != ':' || text.find('\0') != std::string::npos)
        return {};
    // "C:Hall" is refused: in Windows it depends on the drive's current folder, which is not known
    // here. "C:" alone passes and gives the drive's folder.
    if (text.size() > 2 && !isSeparator(text[2]))
        return {};
    std::vector<std::string> names;
    size_t start = 2;
    while (start < text.size()) {
        // Runs of separators count as one, and one at the end leaves an empty name, which is
        // skipped below.
        while (start < text.size() && isSeparator(text[start]))
            ++start;
        size_t end = start;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string name = text.substr(start, end - start);
        // Resolved on the list of names, so no ".." reaches the mapped path. At the top of the
        // drive it has no effect, as in Windows: "C:\..\Hall" gives drive_c/Hall.
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end;
    }
    // "C:" and "c:" share the folder drive_c. The names after the drive keep their case, so on a
    // file system that tells cases apart they must be spelled as the files are.
    const char drive = text[0] >= 'a' ? text[0] : static_cast<char>(text[0] - 'A' + 'a');
    fs::path path = root / (std::string("drive_") + drive);
    for (const std::string& name : names)
        path /= name;
    return path;
}

fs::path GetScriptFile(const fs::path& root) { return root / "annotator" / "script.txt"; }

fs::path GetLogFile(const fs::path& root) { return root / "annotator" / "log.txt"; }

// Adds the answers behind those still waiting. The script is read and rewritten whole, so its
// blank lines and comments are lost; false means that it could not be written.
bool AppendToScript(const fs::path& root, const std::vector<Answer>& answers)
{
    std::vector<std::string> lines = ReadScript(root);
    for (const Answer& answer : answers)
        lines.push_back(answer.ToLine());
    return WriteLines(GetScriptFile(root), lines);
}

// Deletes the script file. Removing a file that is not there is no error for the file system
// library, so an already empty script gives true too.
bool EmptyScript(const fs::path& root)
{
    std::error_code error;
    fs::remove(GetScriptFile(root), error);
    return !error;
}

std::vector<std::string> ReadScript(const fs::path& root)
{
    // Blank lines and comments are for whoever wrote the script, not answers: no run takes them, and a run
    // that writes the script back leaves them out.
    std::vector<std::string> lines = ReadLines(GetScriptFile(root));
    std::erase_if(lines, standin::IsSessionNote);
    return lines;
}

std::vector<std::string> ReadLog(const fs::path& root) { return ReadLines(GetLogFile(root)); }

// Gives the exit code of a run: 2 when the command file cannot be used or the answer cannot be
// written, otherwise 0, also when there was nothing to answer. Each failure is logged.
int Run(const fs::path& root, const std::vector<std::string>& arguments)
{
    RunLog log(root);
    if (arguments.size() != 1) {
        log.Problem("started with " + std::to_string(arguments.size()) +
                    " arguments instead of the command file's path alone");
        return 2;
    }
    const fs::path commandFile = MapWindowsPath(root, arguments[0]);
    if (commandFile.empty()) {
        log.Problem("started with \"" + arguments[0] + "\", which is no Windows path");
        return 2;
    }
    // The document owns the nodes, and "commands" is only a handle into it, so it must live until
    // AnswerAll has returned.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(commandFile.c_str(), pugi::parse_default);
    if (!parsed) {
        log.Problem("cannot read the command file " + arguments[0] + " (" + parsed.description() + ")");
        return 2;
    }
    const pugi::xml_node commands = document.child("zexCommand");
    if (!commands) {
        log.Problem("the command file " + arguments[0] + " holds no \"zexCommand\"");
        return 2;
    }
    CommandRun run(root, commandFile);
    return run.AnswerAll(commands);
}

}  // namespace annotator
