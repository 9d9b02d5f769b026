// A buffered writer: bytes and the text forms of values are collected in a 61440-byte stage and handed,
// when the stage is full, on Flush and on destruction, to exactly one target: a data file, a memory
// block, a String or a host pointer block. With no target, flushed bytes are dropped.
//
// Trouble is reported through the status word: a failed file write sets the failure bit for good
// (later writes and flushes do nothing until the stream is given a target anew). Host memory failures
// throw BadAllocation.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/MorIO.h"
#include "host/gs/Types.h"

#include <cstdint>

namespace morvaine {

class DataBufferOut : public virtual MorIO {
public:
    static constexpr uint32_t kStageSize = 0xF000;  // 61440

    // No target: what is written is dropped.
    DataBufferOut();
    // Appends to the file: it is positioned at its end.
    explicit DataBufferOut(DataFile& file);
    // Appends to the block.
    explicit DataBufferOut(MemoryBlock& block);
    // Appends to the text; a zero byte ends what a flush appends.
    explicit DataBufferOut(String& text);
    // Writes into the pointer block held by the caller's variable, which may be null. At each flush
    // the block is replaced by one of exactly the bytes written so far (keeping them at its start), so
    // its address changes as it grows and it is never larger than what was written.
    explicit DataBufferOut(GSPtr& block);
    // Flushes, then frees the stage.
    ~DataBufferOut() override;

    DataBufferOut(const DataBufferOut&) = delete;
    DataBufferOut& operator=(const DataBufferOut&) = delete;

    // Clears the status, allocates the stage when asked (or when there is none yet), stores the
    // targets, zeroes the counts and positions a file target at its end. Pass one target only.
    void Initialise(MemoryBlock* block, DataFile* file, String* text, GSPtr* pointerBlock, bool allocateStage);

    // Each flushes to the old target, clears the status and makes the object the only target.
    void SetFile(DataFile& file);
    void SetMemoryBlock(MemoryBlock& block);
    void SetString(String& text);
    void SetPointer(GSPtr& block);

    // Hands the staged bytes to the target and empties the stage; nothing when the status is not 0 or
    // the stage is empty. A failed file write sets the failure bit and drops the staged bytes.
    void Flush();

    // Nothing when the status is not 0 or n < 1. Full stages are flushed on the way; the last partial
    // stage stays staged until the next flush.
    void Write(const void* bytes, int32_t n);

    // A single byte.
    DataBufferOut& operator<<(char byte);
    // The text's bytes, without terminator or length.
    DataBufferOut& operator<<(const String& text);
    DataBufferOut& operator<<(const char* text);
    // General format, six significant digits.
    DataBufferOut& operator<<(double value);
    DataBufferOut& operator<<(int32_t value);
    DataBufferOut& operator<<(uint32_t value);
    DataBufferOut& operator<<(int16_t value);
    DataBufferOut& operator<<(uint16_t value);
    // "true"/"false" with the option kBooleanWords, else "1"/"0".
    DataBufferOut& operator<<(bool value);

    // The file target's status, else the memory manager's error when a memory block is the target,
    // else 0.
    GSErrCode GetError() const override;

    // Bytes waiting in the stage.
    uint32_t GetStagedCount() const { return staged_; }

private:
    void StageByte(char byte);
    void ClearTargets();
    void FlushToPointerBlock();

    DataFile* file_ = nullptr;
    MemoryBlock* block_ = nullptr;
    String* text_ = nullptr;
    GSPtr* pointer_ = nullptr;
    GSPtr stage_ = nullptr;  // host pointer block of kStageSize bytes, owned
    uint32_t staged_ = 0;
    uint32_t written_ = 0;  // bytes already handed to the pointer-block target
};

}  // namespace morvaine
