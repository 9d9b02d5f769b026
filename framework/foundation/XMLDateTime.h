// A date and time in the XML Schema (ISO 8601) form, bound to a DateTime that lives elsewhere (or to
// one of its own). The kind chooses the form:
//   0 date and time      "2014-03-07T09:05:00"
//   1 date               "2014-03-07"
//   2 time               "09:05:00"
//   3 date, time, zone   "2014-03-07T09:05:00+01:00" (or "Z")
//   4 time and zone      "09:05:00Z"
// No fractions of a second are written.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/XMLUnit.h"

#include <cstdint>

namespace morvaine {

class XMLDateTime : public XMLUnit {
public:
    // Kind 0, not read, valid. The name and prefix texts must outlive the unit.
    XMLDateTime(DateTime* target, const char* name, bool attribute = false, const char* prefix = nullptr);
    // Bound to a DateTime of its own, set to the current time.
    explicit XMLDateTime(const char* name, bool attribute = false, const char* prefix = nullptr);
    XMLDateTime(const XMLDateTime&) = delete;
    XMLDateTime& operator=(const XMLDateTime&) = delete;

    const char* GetTagName() const override { return name_; }
    const char* GetPrefix() const override { return prefix_; }

    // The zone is "Z" only when the offset is 0; any other offset is written as the sign, the hours and
    // the minutes ("+01:00", "-02:30", "+00:30"), so that an offset under an hour is not lost.
    bool GetText(String& text) const override;
    // Reads the kind's form; characters after it are ignored for kinds 0 to 2. For a zone, a single
    // fraction digit after the seconds is skipped; no zone, "Z" or "z" give offset 0. Fields out of
    // range, a missing separator or a text shorter than the form fail, leaving the unit not valid.
    bool ReadText(const String& text) override;
    // Not read, valid, the current time (kind 1 without its time, kind 2 without its date).
    void SetDefault() override;
    bool IsValid() const override { return valid_; }

    virtual void SetKind(uint32_t kind) { kind_ = kind; }
    virtual DateTime* GetTarget() const { return target_; }
    virtual uint32_t GetKind() const { return kind_; }
    virtual bool WasRead() const { return read_; }

private:
    bool HasDate() const { return kind_ == 0 || kind_ == 1 || kind_ == 3; }
    bool HasTime() const { return kind_ != 1; }
    bool HasZone() const { return kind_ == 3 || kind_ == 4; }

    DateTime* target_;
    DateTime own_;
    const char* name_;
    const char* prefix_;
    uint32_t kind_ = 0;
    bool read_ = false;
    bool valid_ = true;
};

}  // namespace morvaine
