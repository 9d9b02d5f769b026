/*
 * Gathers written bytes in a fixed-size stage and passes them on in pieces to one target at a
 * time: a data file, a memory block, a String or a host pointer block. The text and number
 * operators end in Write, which calls Flush when more bytes come than the stage can take. Targets
 * are held by address and not owned, so each must outlive its use here, and its last bytes arrive
 * only with Flush, a change of target or destruction. While a status bit is set, writes are
 * ignored; binding a new target clears it.
 */
#include "framework/foundation/DataBufferOut.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace morvaine {

DataBufferOut::DataBufferOut() { Initialise(nullptr, nullptr, nullptr, nullptr, true); }

DataBufferOut::DataBufferOut(DataFile& file) { Initialise(nullptr, &file, nullptr, nullptr, true); }

DataBufferOut::DataBufferOut(MemoryBlock& block) { Initialise(&block, nullptr, nullptr, nullptr, true); }

DataBufferOut::DataBufferOut(String& text) { Initialise(nullptr, nullptr, &text, nullptr, true); }

DataBufferOut::DataBufferOut(GSPtr& block) { Initialise(nullptr, nullptr, nullptr, &block, true); }

DataBufferOut::~DataBufferOut()
{
    try {
        Flush();
    } catch (...) {
        // A destructor cannot report a failed allocation; the staged bytes are lost.
    }
    KillPtr(&stage_);
}

void DataBufferOut::Initialise(MemoryBlock* block, DataFile* file, String* text, GSPtr* pointerBlock,
                               bool allocateStage)
{
    status_ = 0;
    if (allocateStage || stage_ == nullptr) {
        KillPtr(&stage_);
        stage_ = AllocatePtr(static_cast<GSSize>(kStageSize));
    }
    block_ = block;
    file_ = file;
    text_ = text;
    pointer_ = pointerBlock;
    staged_ = 0;
    written_ = 0;
    // Output goes after what the file already holds.
    if (file_ != nullptr)
        file_->SetPosition(file_->GetSize());
}

void DataBufferOut::ClearTargets()
{
    // Must come before the pointers are cleared, so that staged bytes still reach the old target.
    Flush();
    status_ = 0;
    file_ = nullptr;
    block_ = nullptr;
    text_ = nullptr;
    pointer_ = nullptr;
    staged_ = 0;
    written_ = 0;
}

void DataBufferOut::SetFile(DataFile& file)
{
    ClearTargets();
    file_ = &file;
    file_->SetPosition(file_->GetSize());
}

void DataBufferOut::SetMemoryBlock(MemoryBlock& block)
{
    ClearTargets();
    block_ = &block;
}

void DataBufferOut::SetString(String& text)
{
    ClearTargets();
    text_ = &text;
}

void DataBufferOut::SetPointer(GSPtr& block)
{
    ClearTargets();
    pointer_ = &block;
}

void DataBufferOut::Flush()
{
    if (status_ != 0 || staged_ == 0)
        return;
    if (file_ != nullptr) {
        if (!file_->WriteBytes(stage_, staged_))
            AddStatus(kFailure);
    } else if (block_ != nullptr) {
        block_->Append(stage_, static_cast<GSSize>(staged_));
    } else if (text_ != nullptr) {
        // The stage has no terminator, so the piece is cut by length, or at the first zero byte: a
        // stage of "ab", 0, "cd" appends only "ab".
        const char* end = static_cast<const char*>(std::memchr(stage_, 0, staged_));
        const std::string piece(stage_, end != nullptr ? static_cast<size_t>(end - stage_) : staged_);
        text_->Append(piece.c_str());
    } else if (pointer_ != nullptr) {
        FlushToPointerBlock();
    }
    // Emptied after a failed file write too, so those bytes are not sent again.
    staged_ = 0;
}

// written_ counts from the start of the block, so a block passed in with content is overwritten
// from its first byte.
void DataBufferOut::FlushToPointerBlock()
{
    GSPtr& block = *pointer_;
    if (block == nullptr) {
        // A caller that let go of its block starts a new one.
        written_ = 0;
        block = AllocatePtr(static_cast<GSSize>(staged_));
    } else {
        const auto size = static_cast<uint32_t>(GetPtrSize(block));
        // With 8 bytes written, 5 staged and a block of 10, 13 exceeds 10: a 13-byte block takes
        // over the 8 and the 5 follow at offset 8. The sum is 64-bit so that it cannot wrap.
        if (static_cast<uint64_t>(written_) + staged_ > size) {
            GSPtr grown = AllocatePtr(static_cast<GSSize>(written_ + staged_));
            // Never copy more than the old block holds, should the caller have replaced it.
            const uint32_t kept = std::min(written_, size);
            if (kept > 0)
                CopyBytes(grown, block, static_cast<GSSize>(kept));
            KillPtr(&block);
            // Stored through the reference, so the caller's variable follows the move; other
            // copies of the old pointer are dead.
            block = grown;
        }
    }
    CopyBytes(block + written_, stage_, static_cast<GSSize>(staged_));
    written_ += staged_;
}

void DataBufferOut::Write(const void* bytes, int32_t n)
{
    if (status_ != 0 || n < 1 || bytes == nullptr)
        return;
    const char* next = static_cast<const char*>(bytes);
    auto left = static_cast<uint32_t>(n);
    while (true) {
        const uint32_t chunk = std::min(left, kStageSize - staged_);
        std::memcpy(stage_ + staged_, next, chunk);
        staged_ += chunk;
        next += chunk;
        left -= chunk;
        // Leaving before the flush lets an exactly full stage wait for the next write.
        if (left == 0)
            break;
        Flush();
        // A stage that stayed full would give chunks of 0 and an endless loop.
        if (HasFailed() || staged_ == kStageSize)
            break;
    }
}

void DataBufferOut::StageByte(char byte)
{
    if (status_ != 0)
        return;
    if (staged_ == kStageSize) {
        Flush();
        if (status_ != 0)
            return;
    }
    stage_[staged_++] = byte;
}

DataBufferOut& DataBufferOut::operator<<(char byte)
{
    StageByte(byte);
    return *this;
}

DataBufferOut& DataBufferOut::operator<<(const String& text)
{
    Write(text.GetCString(), static_cast<int32_t>(text.GetByteLength()));
    return *this;
}

DataBufferOut& DataBufferOut::operator<<(const char* text)
{
    if (text != nullptr)
        Write(text, static_cast<int32_t>(std::strlen(text)));
    return *this;
}

DataBufferOut& DataBufferOut::operator<<(double value) { return *this << NumberToString(value, 0.0); }

// No separator is added: the reader's tokens end at white space, which the caller must write.
DataBufferOut& DataBufferOut::operator<<(int32_t value) { return *this << NumberToString(value); }

DataBufferOut& DataBufferOut::operator<<(uint32_t value) { return *this << NumberToString(value); }

DataBufferOut& DataBufferOut::operator<<(int16_t value) { return *this << NumberToString(value); }

DataBufferOut& DataBufferOut::operator<<(uint16_t value) { return *this << NumberToString(value); }

DataBufferOut& DataBufferOut::operator<<(bool value)
{
    // These are the spellings DataBufferIn accepts under the same option.
    if ((options_ & kBooleanWords) != 0)
        return *this << (value ? "true" : "false");
    return *this << (value ? "1" : "0");
}

GSErrCode DataBufferOut::GetError() const
{
    if (file_ != nullptr)
        return file_->GetStatus();
    if (block_ != nullptr)
        return GetMemoryError();
    return 0;
}

}  // namespace morvaine
