/*
 * Supplies the neutral defaults of a subscriber: a stored priority, and start-up passes that
 * succeed without doing anything.
 */
#include "framework/runtime/Subscriber.h"

namespace morvaine {

Subscriber::~Subscriber() = default;

void Subscriber::SetPriority(uint16_t priority) { priority_ = priority; }

uint16_t Subscriber::GetPriority() const { return priority_; }

bool Subscriber::CheckEnvironment() { return true; }

bool Subscriber::RegisterInterface() { return true; }

bool Subscriber::Initialize() { return true; }

}  // namespace morvaine
