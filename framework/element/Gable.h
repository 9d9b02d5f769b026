// One gable of an element: a plane that cuts it, kept as a copy of the host's gable record.
#pragma once

#include "host/acapi/ElementMemo.h"

#include <memory>

namespace morvaine {

class Gable {
public:
    // A cleared record.
    Gable();
    explicit Gable(const API_Gable& record);
    Gable(const Gable& other) = default;
    Gable& operator=(const Gable& other) = default;
    virtual ~Gable();

    // A new gable with a copy of the record, owned by the caller.
    virtual Gable* Clone() const;
    // A bare copy of the record, owned by the caller.
    std::unique_ptr<API_Gable> CopyRecord() const;

    const API_Gable& GetRecord() const { return record_; }
    API_Gable& GetRecord() { return record_; }

private:
    API_Gable record_;
};

}  // namespace morvaine
