/*
 * Keeps a host gable record by value, so Clone and CopyRecord hand out separate heap copies.
 */
#include "framework/element/Gable.h"

namespace morvaine {

Gable::Gable() : record_{} {}

Gable::Gable(const API_Gable& record) : record_(record) {}

Gable::~Gable() = default;

Gable* Gable::Clone() const { return new Gable(*this); }

std::unique_ptr<API_Gable> Gable::CopyRecord() const { return std::make_unique<API_Gable>(record_); }

}  // namespace morvaine
