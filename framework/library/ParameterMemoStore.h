// The element memo store that the library layer makes for a part's parameters: its parameter field goes
// back through the disposal of parameter handles, which frees the value handles of array records too.
#pragma once

#include "framework/project/MemoStore.h"

namespace morvaine {

class ParameterMemoStore : public ElementMemoStore {
public:
    ParameterMemoStore() = default;
    // Unless kept, gives the parameter handle back before the other fields go.
    ~ParameterMemoStore() override;
};

}  // namespace morvaine
