// The exchange with the specification program, which runs as a separate desktop program and is reached
// only through files in the product's data folder. A tool publishes a CommandList; the communicator,
// its one subscriber, writes the list into the command file, starts the program with that file's path
// as its one argument and, when the sender waits for an answer, polls for the flag file that says the
// result file can be read, reads it and hands the ResultList to the sender's ResultReceiver. Beside it
// stand the lookup of the program, the check that the project has a specification, and the exchange by
// which a placing tool lets the person pick a clause.
#pragma once

#include "product/Forward.h"
#include "product/ResultReceiver.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <vector>

namespace zexlink {

class Communicator : public virtual morvaine::Subscriber {
public:
    // The wait for an answer looks for the flag file once every poll interval, for at most the poll
    // limit (about ten minutes), so an answer that cannot come never holds the host for good.
    static constexpr uint32_t kPollMilliseconds = 100;
    static constexpr uint32_t kPollLimit = 6000;
    // Steps of the progress phase; each poll without an answer advances it by one, and after the last
    // step the phase starts over.
    static constexpr int32_t kProgressSteps = 10;

    // The alerts of the exchange, as items of the product's error messages (kErrorStrings); the last three
    // are followed by the path.
    static constexpr int32_t kNoAnnotatorAlert = 4;
    static constexpr int32_t kEmptyClauseAlert = 6;
    static constexpr int32_t kFaultyAnswerAlert = 7;
    static constexpr int32_t kNoDataFolderAlert = 9;
    static constexpr int32_t kNoCommandFileAlert = 10;
    static constexpr int32_t kAnswerNotRemovedAlert = 11;
    // The notes on an answer that says what the program could not find, as items of the product's notes
    // (kNoteStrings).
    static constexpr int16_t kNoClauseNote = 14;
    static constexpr int16_t kNoSpecificationNote = 15;

    // The exchange in the data folder the add-on gives; the folder's path, whether or not it exists, is
    // the one the person is told of when the folder cannot be made.
    explicit Communicator(morvaine::String dataFolderPath);
    // Deletes the result prototypes.
    ~Communicator() override;

    // ('ZEXL', 'TZEX'), the key of a command list.
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Runs the whole exchange of a command list inside the call. True for every event but a command list
    // whose data folder or command file could not be made, or whose folder keeps an earlier answer that
    // cannot be deleted: nothing is started then, the person is told which folder or file failed, and the
    // sender hears that its command was not taken. The sender's receiver is handed only an answer that
    // answers the command (JudgeAnswer); any other answer, a flag without its result file and a result
    // file the reader rejects are told once as a faulty answer, and an answer that says what the program
    // could not find is told as a note.
    bool Receive(morvaine::Event& event) override;
    // Makes the result prototypes by which the answers are read; true.
    bool Initialize() override;

private:
    morvaine::String dataFolderPath_;
};

// Shows the error message (an item of kErrorStrings) followed by the path of the folder or file that
// could not be made, written or removed.
void ShowFileError(int32_t item, const morvaine::String& path);

// Whether the program is known: the cached path while a file is there, else the registry's, which
// counts only when it names a file the system can run. The path receives the cached path (empty when
// none was found). Unless quiet, a program that cannot be found shows its alert.
bool FindAnnotator(morvaine::String& path, bool quiet);

// Whether a specification is chosen for the project and its file exists; the path receives the chosen
// path. Unless quiet, a missing specification asks whether to choose one now and, on OK, runs the choice
// inside the call, so a caller can go on with the specification just chosen. A chosen path that holds
// characters the system code page cannot hold answers false and stays chosen, told unless quiet.
bool CheckSpecification(morvaine::String& path, bool quiet);

// FindAnnotator and, only when it succeeds, CheckSpecification, both with the same quiet flag. Every tool
// that talks to the program calls it first, not quiet.
bool CheckReady(morvaine::String& annotatorPath, morvaine::String& specificationPath, bool quiet);
// The same for a tool that needs neither path.
bool CheckReady(bool quiet);

// Lets the person pick a clause in the program and copies it into the annotation. False when no answer
// counts (none, cancelled, not found, faulty: the exchange has told the person what there was to tell);
// an empty clause text shows its alert and answers false.
bool SelectAnnotation(Annotation& annotation);

}  // namespace zexlink
