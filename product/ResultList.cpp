/*
 * Builds the list of answers while a result file is read: NewItem finds the prototype whose tag
 * equals the element's name, appends a clone of it and returns a proxy through which the clone is
 * filled. GetItem gives the same results back by index, behind the two attributes. The prototypes
 * are shared by all lists and stay until DeleteIndex.
 */
#include "product/ResultList.h"

#include "product/ResultKinds.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <cstring>

namespace zexlink {

using morvaine::String;

namespace {

constexpr const char* kResultParentName = "parent";
constexpr const char* kResultVersionName = "version";

std::unique_ptr<ResultList::Index>& ResultIndexSlot()
{
    static std::unique_ptr<ResultList::Index> index;
    return index;
}

// A result under its own element: an array through an array proxy, a record through a record proxy;
// null for a result that is neither.
std::unique_ptr<morvaine::Shipping> ResultListItem(Result& result)
{
    // The array form is tried first, so a result that had both forms would go out as an array.
    if (auto* array = dynamic_cast<morvaine::XMLArray*>(&result))
        return std::make_unique<morvaine::XMLArrayProxy>(*array);
    if (auto* record = dynamic_cast<morvaine::XMLAssembly*>(&result))
        return std::make_unique<morvaine::XMLAssemblyProxy>(*record);
    return nullptr;
}

}  // namespace

ResultList::Index& ResultList::GetIndex()
{
    std::unique_ptr<Index>& index = ResultIndexSlot();
    if (index == nullptr) {
        auto made = std::make_unique<Index>();
        made->push_back(new RetrieveAnnotationResult());
        made->push_back(new SelectAnnotationResult());
        made->push_back(new SelectSpecificationResult());
        // Stored only when complete: if making a prototype throws, the slot stays empty and the
        // next call starts again.
        index = std::move(made);
    }
    return *index;
}

bool ResultList::HasIndex() { return ResultIndexSlot() != nullptr; }

void ResultList::DeleteIndex() { ResultIndexSlot().reset(); }

ResultList::ResultList() = default;

ResultList::ResultList(const ResultList& other) = default;

ResultList& ResultList::operator=(const ResultList& other) = default;

ResultList::~ResultList() = default;

ResultList* ResultList::Clone() const { return new ResultList(*this); }

uint32_t ResultList::GetItemCount() const { return size() + 2; }

std::unique_ptr<morvaine::Shipping> ResultList::GetItem(uint32_t index, bool attributesOnly)
{
    if (index == 0)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&parent, kResultParentName, true);
    if (index == 1)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&version, kResultVersionName, true);
    // The index is at least 2 here, so the subtraction cannot wrap. With 3 results, index 4 gives
    // the last one and index 5 gives null.
    if (attributesOnly || index - 2 >= size())
        return nullptr;
    Result* result = (*this)[index - 2];
    return result != nullptr ? ResultListItem(*result) : nullptr;
}

std::unique_ptr<morvaine::Shipping> ResultList::NewItem(const String& name, const String&)
{
    if (name == kResultParentName)
        return GetItem(0, true);
    if (name == kResultVersionName)
        return GetItem(1, true);
    for (const Result* prototype : GetIndex()) {
        // The whole name must match, case included.
        if (prototype == nullptr || std::strcmp(prototype->GetTagName(), name.GetCString()) != 0)
            continue;
        push_back(prototype->Clone());
        // Bound to the clone in the list, not to the prototype, which stays at its defaults for
        // the next element.
        return ResultListItem(*back());
    }
    return nullptr;
}

// As the results stay, elements read afterwards are appended behind them.
void ResultList::SetDefault()
{
    parent.Clear();
    version.Clear();
}

}  // namespace zexlink
