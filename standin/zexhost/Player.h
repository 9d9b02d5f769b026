// Plays a session with the loaded module: starts it as the host does (CheckEnvironment,
// RegisterInterface, Initialize), plays the session's steps block by block, and ends it (FreeData),
// writing a transcript of what the module gave, registered and showed.
#pragma once

#include "standin/libs/FileWrites.h"
#include "standin/libs/Shell.h"
#include "standin/libs/User.h"
#include "standin/zexhost/Session.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace sim {
class Host;
class Module;
}  // namespace sim

namespace zexhost {

// An error code as the transcript writes it: 0, or in hexadecimals ("0x81060001").
std::string CodeText(GSErrCode code);
// A refusal's code with its meaning, for the codes the host's own operations answer
// ("0x810600CC: no project is open").
std::string Refusal(GSErrCode code);
// A text of several lines, its later lines indented under the first.
std::string Indented(const std::string& text, const std::string& indent);

class Player {
public:
    Player(sim::Host& host, sim::Module& module, std::ostream& out);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The whole session; false when the module refused to start or a step went wrong (a problem).
    bool Play(const Session& session);
    int GetProblems() const { return problems_; }

private:
    // CheckEnvironment, RegisterInterface and Initialize; false when the module refuses.
    bool Start();
    void Free();
    void RunUserAction(const standin::Step& action);

    // ---- The steps: each row of the step table plays one of these (standin/zexhost/Session.cpp) ----
    friend const std::vector<StepRow>& GetStepTable();
    void PlayCommand(const SessionStep& step);
    void PlayFree(const SessionStep& step);
    // A menu choice or an element edit: the first of the user's actions in the block.
    void PlayUserAction(const SessionStep& step);
    // The outside world: the Annotator's script, files put on the virtual drives.
    void PlayAnnotator(const SessionStep& step);
    void PlayCopy(const SessionStep& step);
    // The project's life (standin/zexhost/ProjectSteps.cpp).
    void PlayNew(const SessionStep& step);
    void PlayOpen(const SessionStep& step);
    void PlaySave(const SessionStep& step);
    void PlayClose(const SessionStep& step);
    void PlaySend(const SessionStep& step);
    void PlayReceive(const SessionStep& step);
    void PlayLibraries(const SessionStep& step);
    void PlayPlace(const SessionStep& step);
    void PlayPlaceText(const SessionStep& step);
    void PlayPlaceMarker(const SessionStep& step);
    void PlayView(const SessionStep& step);
    void PlayWindow(const SessionStep& step);
    void PlaySelect(const SessionStep& step);
    void PlayScale(const SessionStep& step);
    void PlayNotes(const SessionStep& step);
    void PlayList(const SessionStep& step);
    void PlayQuit(const SessionStep& step);
    // The project's views, each with the elements it holds in the order made, then the floor plan's
    // storeys, the layers and the layer combinations (the `list` step).
    void List();
    // The project's set-up (standin/zexhost/SetupSteps.cpp).
    void PlayLayer(const SessionStep& step);
    void PlayStorey(const SessionStep& step);
    void PlayGoToStorey(const SessionStep& step);
    void PlayToolLayer(const SessionStep& step);
    void PlayCombination(const SessionStep& step);
    void PlayLock(const SessionStep& step);
    void PlayUnlock(const SessionStep& step);
    void SetLocked(const std::string& guid, bool lock);
    void PlayLibrary(const SessionStep& step);
    void PlayPart(const SessionStep& step);

    // ---- The transcript's reports (standin/zexhost/Transcript.cpp) ----
    // Waits for the programs the module started, then tells each line the Annotator logged since the
    // last report (one per command it was given); what it logged as a problem is one.
    void ReportAnnotator();
    // Waits for the programs the module started, then takes the lines the Annotator logged since, to be
    // told in their place: after the start of the run that logged them.
    void TakeAnnotatorLines();
    // The Annotator's script lines that no run took are problems.
    void CheckAnnotatorScript();
    // What happened since the last report, in the one order it happened: the module's calls worth
    // telling, what the host did to the module, the alerts and dialogs the user saw, and what the module
    // filled the dialogs' lists and trees with (told first, as the module has handed control back).
    void Report();
    // The entries of the menu registered next after those listed before: each with its text, its
    // control codes and its prompt.
    void ListMenu();
    // Ends a block: reports, then every unscripted interaction and every answer left over is a problem.
    void EndBlock();
    // A problem of the step played, told with its line in the session.
    void Problem(const std::string& text);
    // Tells a problem as it stands, and counts it.
    void TellProblem(const std::string& text);
    // A step the host refused: what the host said of it, then the problem.
    void Refused(const std::string& text);

    // Tells each program the module starts (and each document it opens) as a notice of the host, in its
    // place among the module's calls; the lines the Annotator logged in the run follow it.
    class Launches : public standin::LaunchObserver {
    public:
        Launches(sim::Host& host, Player& player) : host_(host), player_(player) {}
        void Launched(const standin::Launch& launch) override;

    private:
        sim::Host& host_;
        Player& player_;
    };

    // A line the Annotator logged, with its place in the one order of what happened.
    struct AnnotatorLine {
        uint64_t sequence = 0;
        std::string text;
    };

    // Tells each file the module writes on a virtual drive, with its size once closed, and each file it
    // renames (a file written whole beside its target takes its place so), as a notice of the host in
    // its place among the module's calls.
    class FileWrites : public standin::FileWriteObserver {
    public:
        explicit FileWrites(sim::Host& host) : host_(host) {}
        void FileWritten(const standin::FileWrite& write) override;

    private:
        sim::Host& host_;
    };

    sim::Host& host_;
    sim::Module& module_;
    std::ostream& out_;
    Launches launches_;
    FileWrites fileWrites_;
    standin::LaunchObserver* previousObserver_ = nullptr;
    standin::FileWriteObserver* previousFileObserver_ = nullptr;
    size_t annotatorLines_ = 0;  // the lines of the Annotator's log taken so far
    std::vector<AnnotatorLine> takenAnnotatorLines_;
    size_t toldAnnotatorLines_ = 0;
    size_t toldUserProblems_ = 0;  // of the block's problems the user found
    size_t loggedCalls_ = 0;
    size_t hostNotices_ = 0;
    size_t shownAlerts_ = 0;
    size_t shownDialogNotes_ = 0;
    size_t listedMenus_ = 0;
    int problems_ = 0;
    bool started_ = false;
    bool freed_ = false;
};

}  // namespace zexhost
