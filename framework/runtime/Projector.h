// The one subscriber that closes every panel of the add-on when the project closes or the host quits.
// A panel's making subscribes it to the add-on once; the framework's stop forgets that it was, so that
// the next start subscribes it again.
#pragma once

namespace morvaine {

// Subscribes the projector to the add-on unless it is subscribed; nothing while there is no add-on.
void SubscribeProjector();
// Clears the projector's subscribed flag.
void ForgetProjector();
// Whether the projector has been subscribed since the last ForgetProjector.
bool IsProjectorSubscribed();

}  // namespace morvaine
