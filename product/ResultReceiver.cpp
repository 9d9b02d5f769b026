#include "product/ResultReceiver.h"

#include <utility>

namespace zexlink {

void ResultReceiver::Receive(std::shared_ptr<morvaine::Message> message)
{
    if (auto results = std::dynamic_pointer_cast<ResultList>(message))
        results_ = std::move(results);
}

ResultReceiver::~ResultReceiver() = default;

}  // namespace zexlink
