#include "framework/project/MemoStore.h"

#include "host/acapi/ElementMemo.h"

namespace morvaine {

MemoStore::~MemoStore() = default;

void ElementMemoDeleter::operator()(API_ElementMemo* memo) const
{
    if (memo == nullptr)
        return;
    ACAPI_DisposeElemMemoHdls(memo);
    delete memo;
}

}  // namespace morvaine
