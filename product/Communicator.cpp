#include "product/Communicator.h"

#include "product/Annotation.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/ExchangeFiles.h"
#include "product/PathCommand.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ResultKinds.h"
#include "product/ResultList.h"
#include "product/ResultReceiver.h"
#include "product/Status.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ConfirmAlert.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/Platform.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <memory>
#include <utility>

namespace zexlink {

using morvaine::String;

namespace {

// Where the installer of the specification program names the program, in the 32-bit view of the local
// machine's registry.
constexpr const char* kAnnotatorCompany = "QOR Ltd.";
constexpr const char* kAnnotatorKey = "ZEX Tools\\ZEX Annotator";
constexpr const char* kAnnotatorValue = "WinAPIInstallPath";

// The confirmations of the specification check.
constexpr int16_t kNoSpecificationQuestion = 1;
constexpr int16_t kSpecificationGoneQuestion = 2;
// The progress window's title and the phase of the wait.
constexpr int16_t kProgressTitle = 1;
constexpr int16_t kProgressPhase = 2;

void ShowExchangeError(int32_t item)
{
    morvaine::ErrorAlert().Show(morvaine::ResourceText(kErrorStrings, static_cast<int16_t>(item)));
}

// An answer that says the program could not find what it was asked for is an answer, not faulty data:
// the person learns what was missing, and the sender, which gets nothing, gives up quietly.
void TellWhatWasNotFound(const ResultList& results)
{
    for (ResultList::size_type i = 0; i < results.size(); ++i) {
        const Result* result = results[i];
        if (result == nullptr)
            continue;
        if (result->GetStatus() == Status::kClauseNotFound) {
            morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, Communicator::kNoClauseNote));
            return;
        }
        if (result->GetStatus() == Status::kSpecificationNotFound) {
            morvaine::NotifyAlert().Show(
                morvaine::ResourceText(kNoteStrings, Communicator::kNoSpecificationNote));
            return;
        }
    }
}

bool IsExistingFile(const String& path)
{
    return !path.IsEmpty() && morvaine::DataFile(path, morvaine::DataFile::kReadMode, false).Exists();
}

// A project whose path the system page cannot hold still sends its commands, with '?' where the page
// lacks a character; the person is told once for the list.
void TellUnshownModelPath(const CommandList& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* command = dynamic_cast<const PathCommand*>(list[i]);
        if (command != nullptr && !command->IsModelPathShown()) {
            morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, PathCommand::kUnshownPathNote));
            return;
        }
    }
}

// Writes the list into the command file, replacing what an earlier exchange left there. True only when
// every byte reached the file: the program must never be started on half a command.
bool WriteCommandFile(morvaine::DataFile& file, CommandList& list)
{
    if (!file.Open(morvaine::DataFile::kDefaultMode) || !file.SetSize(0))
        return false;
    bool written;
    {
        morvaine::DataBufferOut output(file);
        morvaine::XMLWriter writer(&output);
        written = writer.Write(list, true, true, true, true);
        output.Flush();
        written = written && output.GetStatus() == 0 && output.GetError() == acapi::kNoError;
    }
    return file.Close() && written;
}

// A result list that notes whether its own element was read to its end. The reader passes over text
// and elements that no item asks for, so a file that is no XML, or a document of another kind, reads
// without an error and without an answer in it: that too is a faulty answer, not an empty one.
class AnswerList : public ResultList {
public:
    bool IsValid() const override
    {
        complete_ = true;
        return ResultList::IsValid();
    }
    bool IsComplete() const { return complete_; }

private:
    mutable bool complete_ = false;
};

// Reads the answer into a new list; null when the reader rejects it or finds no answer in it.
std::shared_ptr<ResultList> ReadResultFile(morvaine::DataFile& file)
{
    if (!file.Open(morvaine::DataFile::kReadMode))
        return nullptr;
    auto results = std::make_shared<AnswerList>();
    bool read;
    {
        morvaine::DataBufferIn input(file, 0);
        morvaine::XMLReader reader(&input);
        read = reader.Read(*results);
    }
    file.Close();
    if (!read || !results->IsComplete())
        return nullptr;
    return results;
}

enum class WaitEnd : uint8_t { Answered, Cancelled, TimedOut };

// Polls for the flag file until it is there, the person cancels or the poll limit is reached.
WaitEnd WaitForFlag(const ExchangeFiles& files, morvaine::ProgressWindow& monitor)
{
    morvaine::HostEnvironment& host = morvaine::HostEnvironment::Get();
    if (monitor.IsCancelled())
        return WaitEnd::Cancelled;
    for (uint32_t poll = 0; poll < Communicator::kPollLimit; ++poll) {
        host.Sleep(Communicator::kPollMilliseconds);
        if (files.GetFlagFile()->Exists())
            return WaitEnd::Answered;
        // The wait may last up to the poll limit, far beyond the phase's steps: the bar fills once per
        // round of steps and starts again, so that it shows the wait going on, never a wait nearly done.
        monitor.SetValue(static_cast<int32_t>(poll % Communicator::kProgressSteps) + 1);
        if (monitor.IsCancelled())
            return WaitEnd::Cancelled;
    }
    return WaitEnd::TimedOut;
}

// What came of sending a command list: nothing was sent, or the program was started (or could not be)
// with no answer to wait for, or it was started and its sender waits for the answer.
enum class Sending : uint8_t { kNotTaken, kNoAnswerAwaited, kAnswerAwaited };

// Writes the command file and starts the program on it.
Sending SendCommands(CommandList& list, const ExchangeFiles& files, const String& program)
{
    // An answer left by an earlier exchange must never end this one's wait or be taken as its answer: one
    // that cannot be deleted would answer every later command, so none is sent while it stays.
    String remaining;
    if (!files.DeleteAnswer(remaining)) {
        ShowFileError(Communicator::kAnswerNotRemovedAlert, remaining);
        return Sending::kNotTaken;
    }
    std::unique_ptr<morvaine::DataFile> commandFile = files.NewCommandFile();
    if (commandFile == nullptr || !WriteCommandFile(*commandFile, list)) {
        ShowFileError(Communicator::kNoCommandFileAlert, files.GetCommandPath());
        return Sending::kNotTaken;
    }
    TellUnshownModelPath(list);

    // The program gets the command file's path as its one argument, never through a command interpreter;
    // a program that does not start can send no answer, so none is awaited.
    if (!morvaine::platform.OpenDocument(QuoteArgument(program), QuoteArgument(commandFile->GetPath()))) {
        ShowExchangeError(Communicator::kNoAnnotatorAlert);
        return Sending::kNoAnswerAwaited;
    }
    if (list.GetSource() == nullptr)
        return Sending::kNoAnswerAwaited;
    return Sending::kAnswerAwaited;
}

// Waits for the program's answer behind the progress window and hands the sender an answer that answers
// its command.
void TakeAnswer(CommandList& list, const ExchangeFiles& files)
{
    std::shared_ptr<morvaine::ProgressWindow> monitor = list.GetProgressMonitor();
    if (monitor == nullptr)
        monitor = morvaine::ProgressWindow::Create(morvaine::ResourceText(kProgressStrings, kProgressTitle), 1);
    if (monitor == nullptr)
        return;
    monitor->NextPhase(morvaine::ResourceText(kProgressStrings, kProgressPhase), Communicator::kProgressSteps);

    switch (WaitForFlag(files, *monitor)) {
    case WaitEnd::Cancelled:
        return;
    case WaitEnd::TimedOut:
        ShowExchangeError(Communicator::kFaultyAnswerAlert);
        return;
    case WaitEnd::Answered:
        break;
    }

    // A flag without its result file, a file the reader rejects and an answer that does not answer the
    // command are all faulty answers: the person is told once, and the sender gets nothing to act on.
    std::unique_ptr<morvaine::DataFile> resultFile = files.GetResultFile();
    std::shared_ptr<ResultList> results;
    if (resultFile->Exists()) {
        results = ReadResultFile(*resultFile);
        resultFile->Delete();
    }
    files.GetFlagFile()->Delete();
    switch (results != nullptr ? JudgeAnswer(list, *results) : AnswerVerdict::kFaulty) {
    case AnswerVerdict::kAnswered:
        list.Reply(std::move(results));
        break;
    case AnswerVerdict::kNotFound:
        TellWhatWasNotFound(*results);
        break;
    case AnswerVerdict::kCancelled:
        break;
    case AnswerVerdict::kFaulty:
        ShowExchangeError(Communicator::kFaultyAnswerAlert);
        break;
    }
}

}  // namespace

void ShowFileError(int32_t item, const String& path)
{
    morvaine::ErrorAlert().Show(morvaine::ResourceText(kErrorStrings, static_cast<int16_t>(item)) + path);
}

Communicator::Communicator(String dataFolderPath) : dataFolderPath_(std::move(dataFolderPath)) {}

Communicator::~Communicator() { ResultList::DeleteIndex(); }

void Communicator::GetEventKeys(std::vector<morvaine::EventKey>& keys) const { keys.push_back(CommandList::kEventKey); }

bool Communicator::Initialize()
{
    ResultList::GetIndex();
    return true;
}

bool Communicator::Receive(morvaine::Event& event)
{
    auto* list = dynamic_cast<CommandList*>(&event);
    if (list == nullptr || ZEXVuvePrefs::Find() == nullptr)
        return true;
    String program;
    if (!FindAnnotator(program, false))
        return true;
    morvaine::Addon* addon = morvaine::GetAddon();
    if (addon == nullptr)
        return true;
    // Without its folder or its command file the exchange cannot take place: the person is told where it
    // failed, and the sender hears that the command was not taken.
    std::unique_ptr<morvaine::Directory> folder = addon->GetUserSettingsFolder();
    if (folder == nullptr) {
        ShowFileError(kNoDataFolderAlert, dataFolderPath_);
        return false;
    }
    ExchangeFiles files(*folder);
    switch (SendCommands(*list, files, program)) {
    case Sending::kNotTaken:
        return false;
    case Sending::kNoAnswerAwaited:
        return true;
    case Sending::kAnswerAwaited:
        break;
    }
    TakeAnswer(*list, files);
    return true;
}

bool FindAnnotator(String& path, bool quiet)
{
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    if (prefs == nullptr)
        return false;
    if (prefs->annotatorFound && !IsExistingFile(prefs->annotatorPath))
        prefs->annotatorFound = false;
    if (!prefs->annotatorFound) {
        // The registry's text is only a claim of the installer's: it counts when the file there is a
        // program. Any other file could never answer, and its wait would last the whole poll limit.
        String registered;
        if (morvaine::platform.ReadRegistryString(kAnnotatorCompany, kAnnotatorKey, kAnnotatorValue, registered, false,
                                                  morvaine::Platform::kRegistryView32) &&
            morvaine::platform.IsProgram(registered)) {
            prefs->annotatorPath = registered;
            prefs->annotatorFound = true;
        } else if (!quiet) {
            ShowExchangeError(Communicator::kNoAnnotatorAlert);
        }
    }
    path = prefs->annotatorPath;
    return prefs->annotatorFound;
}

bool CheckSpecification(String& path, bool quiet)
{
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    if (prefs == nullptr)
        return false;
    const bool wasChosen = prefs->isSpecification;
    // A path stored where the system page could hold it, and read where it cannot, names no file here;
    // the file is not gone, so the choice stays for a system that can name it.
    if (prefs->isSpecification && prefs->IsSpecificationPathUnshown()) {
        if (!quiet)
            morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kUnusablePathNote));
        path = prefs->specificationPath;
        return false;
    }
    if (prefs->isSpecification && !IsExistingFile(prefs->specificationPath))
        prefs->isSpecification = false;
    if (!prefs->isSpecification && !quiet) {
        const int16_t question = wasChosen ? kSpecificationGoneQuestion : kNoSpecificationQuestion;
        if (morvaine::ConfirmAlert().Ask(morvaine::ResourceText(kQuestionStrings, question)) == 1) {
            morvaine::Addon* addon = morvaine::GetAddon();
            morvaine::Event choose(morvaine::EventKey(kProductFamily, kSelectSpecificationCommand));
            if (addon != nullptr)
                addon->Publish(choose);
            // The choice may have replaced the project's preferences object: look again.
            prefs = ZEXVuvePrefs::Find();
            if (prefs == nullptr)
                return false;
        }
    }
    path = prefs->specificationPath;
    return prefs->isSpecification;
}

bool CheckReady(String& annotatorPath, String& specificationPath, bool quiet)
{
    return FindAnnotator(annotatorPath, quiet) && CheckSpecification(specificationPath, quiet);
}

bool CheckReady(bool quiet)
{
    String annotatorPath;
    String specificationPath;
    return CheckReady(annotatorPath, specificationPath, quiet);
}

bool SelectAnnotation(Annotation& annotation)
{
    morvaine::Addon* addon = morvaine::GetAddon();
    if (addon == nullptr)
        return false;
    ResultReceiver receiver;
    CommandList list(&receiver);
    list.push_back(new SelectAnnotationCommand(ResultReceiver::kCommandID));
    if (!addon->Publish(list))
        return false;
    const auto* result = receiver.GetOnlyResult<SelectAnnotationResult>();
    if (result == nullptr || !result->hasAnnotation)
        return false;
    annotation = result->annotation;
    if (annotation.originalDisplayTitle.IsEmpty()) {
        ShowExchangeError(Communicator::kEmptyClauseAlert);
        return false;
    }
    return true;
}

}  // namespace zexlink
