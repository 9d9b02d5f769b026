/*
 * Hands each reported file write to the one installed observer, and drops it when none is
 * installed or while a HostFileWork object is alive. Those objects are counted, so they may nest.
 */
#include "standin/libs/FileWrites.h"

namespace standin {
namespace {

FileWriteObserver* gFileWriteObserver = nullptr;
int gHostFileWork = 0;  // the HostFileWork scopes alive

}  // namespace

// The displaced observer is returned so that the caller can put it back later; null switches
// reporting off.
FileWriteObserver* InstallFileWriteObserver(FileWriteObserver* observer)
{
    FileWriteObserver* previous = gFileWriteObserver;
    gFileWriteObserver = observer;
    return previous;
}

void TellFileWrite(const FileWrite& write)
{
    if (gFileWriteObserver != nullptr && gHostFileWork == 0)
        gFileWriteObserver->FileWritten(write);
}

HostFileWork::HostFileWork() { ++gHostFileWork; }

HostFileWork::~HostFileWork() { --gHostFileWork; }

}  // namespace standin
