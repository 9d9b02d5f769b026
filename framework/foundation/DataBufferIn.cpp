#include "framework/foundation/DataBufferIn.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/Numbers.h"
#include "host/gs/Characters.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace morvaine {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
// ReadUntil refills when fewer bytes than this are buffered, so that a whole character is always there.
constexpr uint32_t kCharacterReserve = 6;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

DataBufferIn::DataBufferIn() = default;

DataBufferIn::DataBufferIn(DataFile& file, GSCharCode code) { SetSource(file, code); }

DataBufferIn::DataBufferIn(GSPtr block, GSCharCode code) { SetSource(block, code); }

DataBufferIn::DataBufferIn(const void* bytes, uint32_t n, GSCharCode code) { SetSource(bytes, n, code); }

DataBufferIn::DataBufferIn(const MemoryBlock& block, GSCharCode code) { SetSource(block, code); }

DataBufferIn::DataBufferIn(const String& text, GSCharCode code) { SetSource(text, code); }

DataBufferIn::~DataBufferIn()
{
    if (ownsBuffer_)
        KillPtr(&buffer_);
}

void DataBufferIn::Reset(GSCharCode code)
{
    if (ownsBuffer_)
        KillPtr(&buffer_);
    buffer_ = nullptr;
    ownsBuffer_ = false;
    file_ = nullptr;
    bufferSize_ = 0;
    code_ = code;
    status_ = 0;
    position_ = 0;
    available_ = 0;
    remaining_ = 0;
    line_ = 1;
    column_ = 0;
    encoding_ = 0;
    textMode_ = false;
    lastWasCR_ = false;
    bigEndian_ = false;
    pendingUnit_ = 0;
}

void DataBufferIn::BindMemory(const char* bytes, uint32_t n)
{
    if (bytes == nullptr || n == 0)
        return;
    // Memory is read in place and never written: the buffer pointer is only non-const because a file
    // source's buffer is the stream's own.
    buffer_ = const_cast<char*>(bytes);
    bufferSize_ = n;
    available_ = n;
}

void DataBufferIn::SetSource(DataFile& file, GSCharCode code)
{
    Reset(code);
    file_ = &file;
    // The source is the whole file, whatever was done with it before.
    file.SetPosition(0);
    const uint64_t size = file.GetSize();
    bufferSize_ = static_cast<uint32_t>(std::min<uint64_t>(size, kBufferSize));
    if (bufferSize_ > 0) {
        buffer_ = AllocatePtr(static_cast<GSSize>(bufferSize_));
        ownsBuffer_ = true;
    }
    uint32_t markLength = 0;
    encoding_ = DetectByteOrderMark(file, true, &markLength);
    if (encoding_ == kEncodingUtf16) {
        // The mark tells the byte order: FF FE little-endian, FE FF big-endian.
        char mark[2] = {};
        uint32_t count = 2;
        if (file.SetPosition(0) && file.ReadBytes(mark, &count) && count == 2)
            bigEndian_ = static_cast<unsigned char>(mark[0]) == 0xFE;
        file.SetPosition(markLength);
    }
    remaining_ = static_cast<uint32_t>(std::min<uint64_t>(size - std::min<uint64_t>(size, markLength), 0xFFFFFFFF));
    if (encoding_ != 0)
        code_ = 0;
}

void DataBufferIn::SetSource(GSPtr block, GSCharCode code)
{
    Reset(code);
    BindMemory(block, static_cast<uint32_t>(GetPtrSize(block)));
}

void DataBufferIn::SetSource(const void* bytes, uint32_t n, GSCharCode code)
{
    Reset(code);
    BindMemory(static_cast<const char*>(bytes), n);
}

void DataBufferIn::SetSource(const MemoryBlock& block, GSCharCode code)
{
    Reset(code);
    GSHandle handle = block.GetHandle();
    if (handle != nullptr && *handle != nullptr)
        BindMemory(*handle, static_cast<uint32_t>(block.GetSize()));
}

void DataBufferIn::SetSource(const String& text, GSCharCode code)
{
    Reset(code);
    BindMemory(text.GetCString(), text.GetByteLength());
}

bool DataBufferIn::Fill()
{
    if (file_ != nullptr && remaining_ > 0) {
        const uint32_t kept = Buffered();
        if (kept > 0 && position_ > 0)
            std::memmove(buffer_, buffer_ + position_, kept);
        position_ = 0;
        available_ = kept;
        if (!(textMode_ && encoding_ == kEncodingUtf16 ? FillUnicode(kept) : FillBytes(kept)))
            return false;
    }
    // The data has ended only when the source is used up and no unread byte is left: a line or token
    // reader refills with bytes still buffered, and those stay for the next read.
    if ((file_ == nullptr || remaining_ == 0) && Buffered() == 0)
        AddStatus(kEndOfData);
    return true;
}

bool DataBufferIn::FillBytes(uint32_t kept)
{
    uint32_t count = std::min(bufferSize_ - kept, remaining_);
    if (count == 0)
        return true;
    if (!file_->ReadBytes(buffer_ + kept, &count)) {
        AddStatus(kFailure);
        remaining_ = 0;
        return false;
    }
    remaining_ -= std::min(count, remaining_);
    available_ = kept + count;
    return true;
}

bool DataBufferIn::FillUnicode(uint32_t kept)
{
    // Converted text can take more bytes than it had units (a double-byte system page), so read only
    // as many units as are sure to fit after the kept bytes.
    const auto widest = static_cast<uint32_t>(std::max<int32_t>(1, CHGetMaxCharBytes(code_)));
    const uint32_t pending = pendingUnit_ != 0 ? 1 : 0;
    const uint32_t room = (bufferSize_ - kept) / widest;
    if (room <= pending)
        return true;
    uint32_t count = std::min((room - pending) * 2, remaining_ & ~1u);
    if (count == 0) {
        // A last odd byte is no character.
        remaining_ = 0;
        if (pending == 0)
            return true;
    }
    std::vector<char> bytes(count);
    if (count > 0 && !file_->ReadBytes(bytes.data(), &count)) {
        AddStatus(kFailure);
        remaining_ = 0;
        return false;
    }
    remaining_ -= std::min(count, remaining_);
    std::u16string units;
    units.reserve(count / 2 + 1);
    if (pendingUnit_ != 0)
        units += pendingUnit_;
    pendingUnit_ = 0;
    for (uint32_t i = 0; i + 1 < count; i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first);
    }
    // A surrogate pair split by the refill waits for its second half.
    if (remaining_ > 1 && !units.empty() && IsHighSurrogate(units.back())) {
        pendingUnit_ = units.back();
        units.pop_back();
    }
    if (units.empty())
        return true;
    const int32_t converted = CHUnicode2ANSI(units.data(), static_cast<int32_t>(units.size()), buffer_ + kept,
                                             static_cast<int32_t>(bufferSize_ - kept), code_, kCHReplaceUnknown);
    available_ = kept + static_cast<uint32_t>(std::max(0, converted));
    return true;
}

DataBufferIn& DataBufferIn::operator>>(char& byte)
{
    if (status_ != 0)
        return *this;
    if (Buffered() == 0) {
        if (!Fill() || status_ != 0 || Buffered() == 0)
            return *this;
    }
    byte = buffer_[position_++];
    return *this;
}

int32_t DataBufferIn::CharacterBytes() const
{
    // The character functions read up to a terminator; the buffer has none, so measure a copy.
    char probe[kCharacterReserve + 1] = {};
    std::memcpy(probe, buffer_ + position_, std::min(Buffered(), kCharacterReserve));
    return CHCharBytes(probe, code_);
}

void DataBufferIn::Consume(uint32_t bytes)
{
    if (bytes == 1) {
        const char c = buffer_[position_];
        if (c == kCR) {
            ++line_;
            column_ = 0;
        } else if (c == kLF) {
            if (!lastWasCR_) {
                ++line_;
                column_ = 0;
            }
        } else {
            ++column_;
        }
        lastWasCR_ = c == kCR;
    } else {
        ++column_;
        lastWasCR_ = false;
    }
    position_ += bytes;
}

int32_t DataBufferIn::ReadUntil(const String& delimiters, String* output, bool consume, bool keep, bool sequence)
{
    textMode_ = true;
    std::vector<std::string> marks;
    for (const char* d = delimiters.GetCString(); *d != '\0';) {
        const int32_t n = std::max(1, CHCharBytes(d, code_));
        marks.emplace_back(d, static_cast<size_t>(n));
        d += n;
    }
    std::vector<bool> met(marks.size(), false);
    bool inSequence = false;
    std::string collected;
    int32_t result = kDelimiterFound;
    while (true) {
        if (Buffered() < kCharacterReserve) {
            if (!Fill()) {
                result = kReadFailed;
                break;
            }
            if (Buffered() == 0) {
                result = kDataEnded;
                break;
            }
        }
        const int32_t n = CharacterBytes();
        if (n == 0) {
            result = kReadFailed;
            break;
        }
        const char* c = buffer_ + position_;
        const auto bytes = static_cast<uint32_t>(n);
        size_t mark = marks.size();
        for (size_t i = 0; i < marks.size(); ++i) {
            if ((!sequence || !met[i]) && marks[i].size() == bytes && std::memcmp(marks[i].data(), c, bytes) == 0) {
                mark = i;
                break;
            }
        }
        if (mark == marks.size()) {
            if (inSequence)
                break;  // the line end is complete; this character stays unread
            collected.append(c, bytes);
            Consume(bytes);
            continue;
        }
        bool last = true;
        if (sequence) {
            inSequence = true;
            met[mark] = true;
            last = std::find(met.begin(), met.end(), false) == met.end();
        }
        if (keep)
            collected.append(c, bytes);
        if (!last) {
            Consume(bytes);
            continue;
        }
        if (consume)
            Consume(bytes);
        break;
    }
    if (output != nullptr && !collected.empty())
        output->Append(collected.c_str());
    return result;
}

int32_t DataBufferIn::ReadUntil(char delimiter, String* output, bool consume)
{
    const auto wanted = static_cast<unsigned char>(delimiter);
    if (wanted == 0 || wanted >= 0x80) {
        const char text[2] = {delimiter, 0};
        return ReadUntil(String(text), output, consume, false, false);
    }
    if (output == nullptr)
        return ScanUntil(wanted, nullptr, consume);
    std::string collected;
    const int32_t result = ScanUntil(wanted, &collected, consume);
    if (!collected.empty())
        output->Append(collected.c_str());
    return result;
}

int32_t DataBufferIn::AppendUntil(char delimiter, std::string& output, bool consume)
{
    const auto wanted = static_cast<unsigned char>(delimiter);
    if (wanted != 0 && wanted < 0x80)
        return ScanUntil(wanted, &output, consume);
    const char text[2] = {delimiter, 0};
    String collected;
    const int32_t result = ReadUntil(String(text), &collected, consume, false, false);
    output.append(collected.GetCString(), collected.GetByteLength());
    return result;
}

int32_t DataBufferIn::ScanUntil(unsigned char wanted, std::string* output, bool consume)
{
    // A byte below 0x80 at a character boundary is a character of its own in every page the stream
    // steps through, and such a delimiter never hides inside a longer character; so runs of them are
    // taken without asking the host about each one. Refills happen exactly where they would character
    // by character, so text, position, line, column and status come out the same.
    textMode_ = true;
    while (true) {
        if (Buffered() < kCharacterReserve) {
            if (!Fill())
                return kReadFailed;
            if (Buffered() == 0)
                return kDataEnded;
        }
        const char* run = buffer_ + position_;
        const auto byte = static_cast<unsigned char>(*run);
        if (byte == wanted) {
            if (consume)
                Consume(1);
            return kDelimiterFound;
        }
        if (byte == 0 || byte >= 0x80) {
            const int32_t n = CharacterBytes();
            if (n == 0)
                return kReadFailed;
            if (output != nullptr)
                output->append(run, static_cast<size_t>(n));
            Consume(static_cast<uint32_t>(n));
            continue;
        }
        // The run stops short of the last bytes, where a character may not be whole before a refill.
        const char* limit = buffer_ + available_ - std::min(Buffered(), kCharacterReserve - 1);
        const char* end = ConsumePlainRun(limit, wanted);
        if (output != nullptr)
            output->append(run, static_cast<size_t>(end - run));
    }
}

const char* DataBufferIn::ConsumePlainRun(const char* limit, unsigned char wanted)
{
    // Eight bytes at a time: a byte below 0x0E (the zero byte, TAB and the line ends among them), one of
    // the upper half and the delimiter are marked by the high bit of their byte in the mask. Higher
    // bytes may be marked wrongly after a marked one, never the lowest, so the bytes below the lowest
    // mark are plain, and only the marked byte is looked at on its own.
    static_assert(std::endian::native == std::endian::little, "the mask names bytes in memory order");
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighBits = 0x8080808080808080;
    const uint64_t delimiters = kOnes * wanted;
    auto marks = [delimiters](uint64_t word) {
        const uint64_t low = (word - kOnes * 0x0E) & ~word;
        const uint64_t matched = word ^ delimiters;
        const uint64_t delimiter = (matched - kOnes) & ~matched;
        return (low | delimiter | word) & kHighBits;
    };

    const char* const start = buffer_ + position_;
    limit = std::max(limit, start + 1);
    const char* c = start;
    uint32_t line = line_;
    uint32_t column = column_;
    bool lastWasCR = lastWasCR_;
    while (c < limit) {
        if (limit - c >= 8) {
            uint64_t word;
            std::memcpy(&word, c, sizeof word);
            const uint64_t mask = marks(word);
            const auto plain = static_cast<uint32_t>(mask == 0 ? 8 : std::countr_zero(mask) / 8);
            if (plain > 0) {
                c += plain;
                column += plain;
                lastWasCR = false;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == wanted || byte == 0 || byte >= 0x80)
            break;
        if (byte == '\t') {
            // Indentation: a run of TABs at once.
            const char* tabs = c;
            while (c < limit && *c == '\t')
                ++c;
            column += static_cast<uint32_t>(c - tabs);
            lastWasCR = false;
            continue;
        }
        if (byte == kCR) {
            ++line;
            column = 0;
        } else if (byte == kLF) {
            if (!lastWasCR) {
                ++line;
                column = 0;
            }
        } else {
            ++column;
        }
        lastWasCR = byte == kCR;
        ++c;
    }
    line_ = line;
    column_ = column;
    lastWasCR_ = lastWasCR;
    position_ += static_cast<uint32_t>(c - start);
    return c;
}

int32_t DataBufferIn::ReadUntil(const String& delimiters, String* output, bool consume)
{
    return ReadUntil(delimiters, output, consume, false, false);
}

int32_t DataBufferIn::ReadLine(String* output, bool keepLineEnd)
{
    return ReadUntil(String("\r\n"), output, true, keepLineEnd, true);
}

bool DataBufferIn::ReadToken(String& token)
{
    if (HasFailed())
        return false;
    ReadUntil(String(" \t\r\n"), &token, false, false, false);
    return !HasFailed();
}

DataBufferIn& DataBufferIn::operator>>(double& value)
{
    String token;
    if (!ReadToken(token))
        return *this;
    const ParsedNumber<double> parsed = ParseDouble(token);
    value = parsed.ok ? parsed.value : 0.0;
    if (!parsed.ok)
        AddStatus(kFailure);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(int32_t& value)
{
    String token;
    if (!ReadToken(token))
        return *this;
    const ParsedNumber<int32_t> parsed = ParseInt32(token);
    value = parsed.ok ? parsed.value : 0;
    if (!parsed.ok)
        AddStatus(kFailure);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(uint32_t& value)
{
    if (HasFailed())
        return *this;
    ReadUntil(String("0123456789.-"), nullptr, false, false, false);
    String token;
    if (!ReadToken(token))
        return *this;
    const ParsedNumber<uint32_t> parsed = ParseUInt32(token);
    value = parsed.ok ? parsed.value : 0;
    if (!parsed.ok)
        AddStatus(kFailure);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(int16_t& value)
{
    int32_t wide = 0;
    const bool failedBefore = HasFailed();
    *this >> wide;
    if (!failedBefore)
        value = static_cast<int16_t>(wide & 0xFFFF);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(uint16_t& value)
{
    int32_t wide = 0;
    const bool failedBefore = HasFailed();
    *this >> wide;
    if (!failedBefore)
        value = static_cast<uint16_t>(wide & 0xFFFF);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(bool& value)
{
    String token;
    if (!ReadToken(token))
        return *this;
    const bool words = (options_ & kBooleanWords) != 0;
    if (token == (words ? "true" : "1")) {
        value = true;
    } else if (token == (words ? "false" : "0")) {
        value = false;
    } else {
        value = false;
        AddStatus(kFailure);
    }
    return *this;
}

bool DataBufferIn::IsUnicodeSource() const { return textMode_ && encoding_ == kEncodingUtf16; }

GSErrCode DataBufferIn::GetError() const
{
    if (file_ != nullptr)
        return file_->GetStatus();
    return GetMemoryError();
}

}  // namespace morvaine
