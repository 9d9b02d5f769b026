// The transcript's wording and the reports: what the module's calls and the host's notices say, the
// user's and the Annotator's lines in the one order they happened, and the problems, each with its line
// in the session.

#include "standin/annotator/Annotator.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/FileWrites.h"
#include "standin/libs/RootFolder.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/libs/Shell.h"
#include "standin/sim/Host.h"
#include "standin/sim/Menus.h"
#include "standin/sim/NumberTexts.h"
#include "standin/zexhost/Player.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Input.h"
#include "host/acapi/Library.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/acapi/ObjectSettings.h"
#include "host/acapi/ProcessWindow.h"
#include "host/gs/Types.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace zexhost {
namespace {

// ---- Interactive input ---------------------------------------------------------------------------

// The inputs the module asked for, with what the user gave, and the rubber lines it drew; empty for
// any other call.
std::string DescribeInput(const sim::Call& call)
{
    // An empty answer sends Describe on to its own switch, which is how the other interface calls,
    // such as the tool settings or the progress window, still get their lines.
    if (call.family != sim::Family::Interface)
        return "";
    switch (call.selector) {
    case acapi::kInputPoint:
    case acapi::kInputLine:
    case acapi::kInputArc:
    case acapi::kInputPolygon:
        // A request refused before the user saw it has no detail.
        if (call.detail.empty())
            return "asked for input '" + sim::SelectorText(call.selector) + "' (refused: " + CodeText(call.result) +
                   ")";
        // A request with a detail is told without its result code; what the user gave is in the
        // detail itself.
        return "asked for a " + call.detail;
    case acapi::kDrawRubberLine:
        // A line refused before the host read it has no detail either.
        if (call.detail.empty())
            return "asked to draw a rubber line (refused: " + CodeText(call.result) + ")";
        // A rubber line with a detail may still have been refused, so a result other than 0 is
        // added at the end.
        return "drew the rubber line " + call.detail +
               (call.result != 0 ? " (refused: " + CodeText(call.result) + ")" : "");
    default:
        return "";
    }
}

// What a call on the project's module data, the elements' attachments or the notifications says in the
// transcript; empty for the calls not worth telling.
std::string DescribeAttached(const sim::Call& call)
{
    // The ending is empty on success, so the lines below can add it without asking again how the
    // call went.
    const std::string failed = call.result != 0 ? " (refused: " + CodeText(call.result) + ")" : "";
    // A call on elements refused before the host found them has no detail.
    auto told = [&](const std::string& done, const std::string& asked) {
        // The detail decides the form: with one, the line says what was done and to what, with any
        // refusal after it; without one, it can only say what was asked, with the reason spelt out
        // by Refusal.
        return call.detail.empty() ? "asked to " + asked + " (refused: " + Refusal(call.result) + ")"
                                   : done + call.detail + failed;
    };
    switch (call.family) {
    case sim::Family::ModuleData:
        // The two special results must be tested before the plain read below, which would
        // otherwise say "read" of data the module never got. A project without module data is told
        // as an answer, not as a refusal.
        if (call.selector == acapi::kGetModuleData && call.result == acapi::kErrNoModuleData)
            return "asked for the module data " + call.detail + ": the project has none";
        if (call.selector == acapi::kGetModuleData && call.result == acapi::kErrNoProject)
            return "asked for the module data " + call.detail + " (refused: " + Refusal(call.result) + ")";
        // A store with no project open gets the wording "asked to store", so it is not taken for
        // one that was done. Other failures keep "stored" with the code behind it.
        if (call.selector == acapi::kStoreModuleData && call.result == acapi::kErrNoProject)
            return "asked to store the module data " + call.detail + " (refused: " + Refusal(call.result) + ")";
        if (call.selector == acapi::kGetModuleData)
            return "read the module data " + call.detail + failed;
        if (call.selector == acapi::kStoreModuleData)
            return "stored the module data " + call.detail + failed;
        return "";
    // ---- What the module attached to elements, and the tools' defaults ----
    case sim::Family::Element:
        // Each of these goes through told, so a call refused before its element was found does not
        // end in a dangling "stored user data on".
        if (call.selector == acapi::kElementSetUserData)
            return told("stored user data on ", "store user data on an element");
        if (call.selector == acapi::kElementDeleteUserData)
            return told("deleted the user data of ", "delete the user data of an element");
        if (call.selector == acapi::kElementAttachObserver)
            return told("attached the element observer to ", "observe an element");
        if (call.selector == acapi::kElementDetachObserver)
            return told("detached the element observer from ", "stop observing an element");
        if (call.selector == acapi::kElementChangeDefaults)
            return told("changed the defaults of the tool of ", "change the defaults of a tool");
        return "";
    case sim::Family::ElementVuve:
        if (call.selector == acapi::kElementVuveVuve)
            return told("linked ", "link two elements");
        if (call.selector == acapi::kElementVuveUnlink)
            return told("unlinked ", "unlink two elements");
        return "";
    case sim::Family::Notify:
        // These lines add the refusal straight to the detail without testing for an empty one,
        // unlike the element calls above.
        if (call.selector == acapi::kCatchProjectEvent)
            return "asked for the project notifications " + call.detail + failed;
        if (call.selector == acapi::kInstallElementObserver)
            return "element observer " + call.detail + failed;
        if (call.selector == acapi::kCatchNewElement)
            return "asked for new elements of " + call.detail + failed;
        return "";
    default:
        return "";
    }
}

// What a call the module made says in the transcript; empty for the calls not worth telling.
std::string Describe(const sim::Call& call)
{
    // The input lines are tried first. Only an empty text goes on to the switch, so a call
    // described there is never told twice.
    if (std::string input = DescribeInput(call); !input.empty())
        return input;
    const std::string failed = call.result != 0 ? " (refused: " + CodeText(call.result) + ")" : "";
    switch (call.family) {
    case sim::Family::Registration:
        if (call.selector == acapi::kRegisterSupportedService)
            return "registered the supported service " + call.detail + failed;
        if (call.selector == acapi::kInstallCommandHandler)
            return "installed the command handler of " + call.detail + failed;
        if (call.selector == acapi::kRegisterExtra)
            return "made the extra registration" + failed;
        if (call.selector == acapi::kRegisterMenu)
            return "registered the menu " + call.detail + failed;
        if (call.selector == acapi::kInstallMenuHandler)
            return "installed the menu handler of " + call.detail + failed;
        if (call.selector == acapi::kRegisterModuleDataHandler)
            return "registered the module-data handler" + failed;
        if (call.selector == acapi::kInstallModuleDataMergeHandler)
            return "installed the module-data merge handler" + failed;
        return "";
    case sim::Family::Command:
        // A command shows its result on success too, as "called X: 0", because the code is the
        // answer the module got.
        return "called " + call.detail + ": " + CodeText(call.result);
    case sim::Family::Interface:
        // The settings of a tool and of an object differ on a cancel: here any result other than 0
        // is shown as refused, while the object's dialog below leaves kErrCancel out.
        if (call.selector == acapi::kOpenToolSettings)
            return "opened the settings of the tool of " + call.detail + failed;
        // The user's answer is the detail: a cancel is no refusal.
        if (call.selector == acapi::kObjectSettingsDialog)
            return "opened the settings dialog of the " + call.detail +
                   (call.result != 0 && call.result != acapi::kErrCancel ? failed : "");
        // The progress window's title and phases; its values and cancel queries come with the time it
        // takes, which a transcript never shows.
        if (call.selector == acapi::kOpenProcessWindow)
            return "opened the progress window " + call.detail + failed;
        if (call.selector == acapi::kStartProcessPhase)
            return "started the progress phase " + call.detail + failed;
        if (call.selector == acapi::kCloseProcessWindow)
            return "closed the progress window" + failed;
        return "";
    // The module's undoable steps: what the user could undo in one go. A close with no step open has
    // nothing to tell.
    case sim::Family::Function:
        if (call.selector == sim::kOpenUndoableSession)
            return "opened the undoable step " + call.detail + failed;
        // The empty detail marks a close with no open step. It returns no text, and Report then
        // moves past the call without a line.
        if (call.selector == sim::kCloseUndoableSession && !call.detail.empty())
            return "closed the undoable step " + call.detail;
        return "";
    case sim::Family::LibPart:
        // Registering adds its detail without a test, while saving and updating below first ask
        // whether there is one and choose between "asked to" and the deed.
        if (call.selector == acapi::kRegisterLibPart)
            return "registered the library part " + call.detail + failed;
        // A save or an update refused before the host found the part has no detail.
        if (call.selector == acapi::kSaveLibPart)
            return call.detail.empty() ? "asked to save a new library part (refused: " + CodeText(call.result) + ")"
                                       : "made the library " + call.detail + failed;
        if (call.selector == acapi::kUpdateLibPartSection)
            return call.detail.empty() ? "asked to update a library part (refused: " + CodeText(call.result) + ")"
                                       : "updated the section " + call.detail + failed;
        return "";
    case sim::Family::ModuleData:
    case sim::Family::Element:
    case sim::Family::ElementVuve:
    case sim::Family::Notify:
        // The four families listed here are the ones DescribeAttached has cases for. A new family
        // needs a case in both switches, or it falls to a default and goes untold.
        return DescribeAttached(call);
    default:
        return "";
    }
}

}  // namespace

// Gives the one form in which codes stand in the transcript: 0 as "0", any other in upper-case
// hexadecimal without leading zeros, so 255 reads 0xFF.
std::string CodeText(GSErrCode code)
{
    if (code == 0)
        return "0";
    std::ostringstream text;
    // The cast takes the code as 32 unsigned bits, so a negative one has a fixed form: -1 reads
    // 0xFFFFFFFF.
    text << "0x" << std::hex << std::uppercase << static_cast<uint32_t>(code);
    return text.str();
}

// Puts the indent after each line break and not before the first line, which the caller starts
// itself: "a\nb" with two spaces becomes "a\n  b". A text that ends in a line break ends in the
// indent.
std::string Indented(const std::string& text, const std::string& indent)
{
    std::string result;
    for (char c : text) {
        result += c;
        if (c == '\n')
            result += indent;
    }
    return result;
}

// Adds words to the two codes that have them here; any other code stands alone, as CodeText writes
// it. The text has no brackets, so callers put them around it.
std::string Refusal(GSErrCode code)
{
    switch (code) {
    case acapi::kErrNoProject:
        return CodeText(code) + ": no project is open";
    case acapi::kErrBadParameter:
        return CodeText(code) + ": the host cannot use what it was given";
    default:
        return CodeText(code);
    }
}

// Nothing is printed here. The write becomes a host notice, and Report prints it later at the
// place its sequence number gives it among the calls, alerts and other records.
void Player::FileWrites::FileWritten(const standin::FileWrite& write)
{
    switch (write.kind) {
    case standin::FileWrite::Kind::Written:
        // CountText is given both the singular and the plural, so that the size reads as a phrase.
        // A rename tells the two paths and no size.
        host_.Notice("wrote the file \"" + write.path + "\": " +
                     sim::CountText(static_cast<int64_t>(write.size), "byte", "bytes"));
        break;
    case standin::FileWrite::Kind::Renamed:
        host_.Notice(std::string("renamed the ") + (write.folder ? "folder" : "file") + " \"" + write.path +
                     "\" to \"" + write.newPath + '"');
        break;
    }
}

// Words the launch as a host notice and, when a program did start, collects what the Annotator
// logged. The result is shown only with the failures.
void Player::Launches::Launched(const standin::Launch& launch)
{
    std::string text;
    const std::string code = " (" + std::to_string(launch.result) + ")";
    switch (launch.kind) {
    case standin::Launch::Kind::Program:
        // A result up to 32 counts as a failed start and 33 or more as a start. The test near the
        // end of the method draws the same line, and the two must stay alike.
        if (launch.result <= 32) {
            text = "could not start the program \"" + launch.file + '"' + code;
            break;
        }
        text = "started the program \"" + launch.file + '"';
        // Only the first argument brings the word "with": the arguments a and b give ' with "a"
        // "b"', and an empty list adds nothing.
        for (size_t i = 0; i < launch.arguments.size(); ++i)
            text += (i == 0 ? " with \"" : " \"") + launch.arguments[i] + '"';
        break;
    case standin::Launch::Kind::Document:
        text = "opened the document \"" + launch.file + '"';
        break;
    case standin::Launch::Kind::Url:
        text = "opened \"" + launch.file + '"';
        break;
    case standin::Launch::Kind::Refused:
        text = "could not open \"" + launch.file + '"' + code;
        break;
    }
    // The notice must come before the Annotator's lines are taken. Report sorts by sequence
    // number, and lines numbered first would stand above the start of the program that wrote them.
    host_.Notice(text);
    // Only a program that started can have logged anything, so documents, addresses and failed
    // starts skip the wait inside TakeAnnotatorLines.
    if (launch.kind == standin::Launch::Kind::Program && launch.result > 32)
        player_.TakeAnnotatorLines();
}

// For steps the host turned down. Report prints what is still pending, then the problem follows;
// calling Problem alone would put it above the records that explain it.
void Player::Refused(const std::string& text)
{
    // The host's reason comes first.
    Report();
    Problem(text);
}

// Merges six lists of records into one by their sequence numbers. Each list has a member that
// counts what was told from it, kept between calls, so a second Report prints only what is new.
// The merge looks at the head of each list alone, so each must be in rising order and grow at its
// end.
void Player::Report()
{
    // The module has handed control back to the host: what its lists and trees hold now is what the user
    // sees.
    standin::GetDialogStore().NoteFilledItems();
    const std::vector<sim::Call>& calls = host_.GetLog();
    const std::vector<sim::Host::HostNotice>& notices = host_.GetNotices();
    const std::vector<standin::ShownAlert>& alerts = standin::GetShownAlerts();
    const std::vector<standin::DialogNote>& notes = standin::GetDialogStore().GetNotes();
    const std::vector<std::string>& missteps = host_.GetUser().GetProblems();
    const std::vector<uint64_t>& misstepOrder = host_.GetUser().GetProblemSequences();
    // All in the one order in which they happened, so that a click comes before what the module did in
    // answer to it, and a problem stands where it arose.
    constexpr uint64_t kNone = UINT64_MAX;
    // Each round prints one record, the one with the lowest number. With calls at 3 and 9 and a
    // notice at 5, the rounds take 3, 5 and 9, and a fourth finds nothing and leaves the loop.
    for (;;) {
        // A list told to its end offers kNone, the largest number there is, so it can never win
        // against a real record. When all six offer it, the lowest is kNone too.
        const uint64_t call = loggedCalls_ < calls.size() ? calls[loggedCalls_].sequence : kNone;
        const uint64_t notice = hostNotices_ < notices.size() ? notices[hostNotices_].sequence : kNone;
        const uint64_t alert = shownAlerts_ < alerts.size() ? alerts[shownAlerts_].sequence : kNone;
        const uint64_t note = shownDialogNotes_ < notes.size() ? notes[shownDialogNotes_].sequence : kNone;
        // The user's problems come as two lists, texts and sequence numbers, read with the same
        // counter. They must stay in step, as only the length of the numbers is checked.
        const uint64_t misstep = toldUserProblems_ < misstepOrder.size() ? misstepOrder[toldUserProblems_] : kNone;
        const uint64_t logged = toldAnnotatorLines_ < takenAnnotatorLines_.size()
                                    ? takenAnnotatorLines_[toldAnnotatorLines_].sequence
                                    : kNone;
        const uint64_t next = std::min({call, notice, alert, note, misstep, logged});
        if (next == kNone)
            break;
        // The branches find out which list gave the lowest number. The last one tests nothing and
        // takes the alert, so a seventh kind of record needs its own branch above it.
        if (next == notice) {
            out_ << "  host: " << notices[hostNotices_++].text << '\n';
        } else if (next == call) {
            // The counter moves on even when Describe has nothing to say; otherwise the loop would
            // meet the same call again and never end.
            const sim::Call& logged = calls[loggedCalls_++];
            if (std::string line = Describe(logged); !line.empty())
                out_ << "  " << line << '\n';
            // A menu's items are listed right under its registration. A refused registration is
            // left out, since ListMenu moves one menu on at each call and would get ahead of the
            // host's list.
            if (logged.family == sim::Family::Registration && logged.selector == acapi::kRegisterMenu &&
                logged.result == 0)
                ListMenu();
        } else if (next == note) {
            const standin::DialogNote& shown = notes[shownDialogNotes_++];
            // A note can run over several lines; Indented keeps the later ones under the first, so
            // they do not pass for lines of the transcript's own.
            out_ << "  dialog " << shown.resourceId << ": " << Indented(shown.text, "  ") << '\n';
        } else if (next == misstep) {
            // TellProblem prints the text as it was recorded. Problem would put the user's present
            // line before it, which may be a later one than where the problem arose.
            TellProblem(missteps[toldUserProblems_++]);
        } else if (next == logged) {
            const std::string& line = takenAnnotatorLines_[toldAnnotatorLines_++].text;
            const std::string mark = annotator::kProblemMark;
            // The mark counts only at the very start of the line, and is cut off before the rest
            // is told as a problem. A line with the mark further in is printed as plain text.
            if (line.rfind(mark, 0) == 0)
                Problem("annotator: " + line.substr(mark.size()));
            else
                out_ << "  annotator: " << line << '\n';
        } else {
            out_ << "  " << standin::DescribeShownAlert(alerts[shownAlerts_++]) << '\n';
        }
    }
    // The menus' problems carry no sequence number and cannot be merged, so they come after all
    // the records.
    for (const std::string& problem : host_.Menus().TakeProblems())
        Problem(problem);
}

// Tells the next menu not yet listed, in the order the host holds them. The counter ties the menu
// to the registration being reported, even when several were registered before this Report.
void Player::ListMenu()
{
    const std::vector<sim::Menu>& menus = host_.Menus().GetAll();
    if (listedMenus_ >= menus.size())
        return;
    const sim::Menu& menu = menus[listedMenus_++];
    // Items are numbered from 1, so the last one is itemCount itself. A number with no item is
    // passed over and the later ones keep theirs.
    for (int32_t index = 1; index <= menu.itemCount; ++index) {
        const sim::MenuItem* item = host_.Menus().FindItem(menu.menuId, index);
        if (item == nullptr)
            continue;
        out_ << "    item " << index;
        // A separator has neither text nor prompt to show, so its line ends here.
        if (item->separator) {
            out_ << " separator\n";
            continue;
        }
        out_ << " \"" << item->text << '"';
        if (!item->control.empty())
            out_ << " ^" << item->control;
        out_ << ": " << item->prompt << '\n';
    }
}

// Closes a block in a fixed order: the pending records, then what the Annotator still logged, and
// last the answers nobody took. Finish comes after both reports, because either may still tell
// problems and move toldUserProblems_ on.
void Player::EndBlock()
{
    Report();
    ReportAnnotator();
    // The user's problems told so far stood where they arose; those left are the answers left over.
    const std::vector<std::string> problems = host_.GetUser().Finish();
    // Starts behind the problems Report has told: with 2 told and 3 returned by Finish, only the
    // third is printed here.
    for (size_t i = toldUserProblems_; i < problems.size(); ++i)
        TellProblem(problems[i]);
    // The count begins again at 0, so the next block reads the user's problems from the front of
    // the list.
    toldUserProblems_ = 0;
}

// Taking the lines only numbers and stores them; the Report after it is what prints them, together
// with any other record still pending.
void Player::ReportAnnotator()
{
    TakeAnnotatorLines();
    Report();
}

// Collects the new lines of the Annotator's log for Report to print. Two counters are at work:
// annotatorLines_ counts what was taken from the log, toldAnnotatorLines_ what Report has printed
// of that.
void Player::TakeAnnotatorLines()
{
    // The wait must come before the read, or lines a program has yet to write would be missed now
    // and numbered later than they belong.
    standin::WaitForPrograms();
    const std::vector<std::string> lines = annotator::ReadLog(standin::GetRootFolder().GetPath());
    // The log is read whole each time and the lines already taken are skipped: with 4 taken and 6
    // in the log, the fifth and sixth are added. Each gets a sequence number of its own at this
    // moment, which keeps them in order.
    for (; annotatorLines_ < lines.size(); ++annotatorLines_)
        takenAnnotatorLines_.push_back(AnnotatorLine{standin::TakeShownSequence(), lines[annotatorLines_]});
}

// Each script line still there becomes a problem of its own. It belongs after the last run of the
// Annotator, as an earlier check would also tell lines a later run was to take.
void Player::CheckAnnotatorScript()
{
    for (const std::string& line : annotator::ReadScript(standin::GetRootFolder().GetPath()))
        Problem("the Annotator's script has a line no run took: " + line);
}

void Player::Problem(const std::string& text)
{
    const int line = host_.GetUser().GetLine();
    TellProblem(line > 0 ? "line " + std::to_string(line) + ": " + text : text);
}

// Problem and the user's recorded problems both end here, so the count that main prints matches
// the problem lines in the transcript. Writing such a line elsewhere would leave it uncounted.
void Player::TellProblem(const std::string& text)
{
    ++problems_;
    out_ << "  problem: " << Indented(text, "  ") << '\n';
}

}  // namespace zexhost
