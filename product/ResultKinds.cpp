/*
 * Gives each kind of answer its payload as item 2 behind the two attributes of Result, and decides
 * whether an answer that was read is usable. A lookup by name goes through FindItem to the kind's
 * GetItemForTag and from there to its GetItem, which binds a proxy to the payload member. In the
 * two annotation kinds that last step also records that the element came, and IsValid later weighs
 * this record against the status. SetDefault clears payload and record together, so that one
 * object can be read into again.
 */
#include "product/ResultKinds.h"

#include "product/Status.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

namespace zexlink {

using morvaine::String;

namespace {

// Follows items 0 and 1 of Result. Each kind's GetItemCount gives 3, this index plus one, so the
// two change together.
constexpr uint32_t kResultPayloadItem = 2;
constexpr const char* kResultPathName = "zexPath";

// The program says it could not find what it was asked for: an answer that needs no payload.
bool SaysNotFound(uint32_t status)
{
    return status == Status::kClauseNotFound || status == Status::kSpecificationNotFound;
}

// The answered path, which notes when the reader had to replace characters of it that the system code
// page cannot hold.
class AnsweredPathProxy final : public morvaine::XMLTypeProxy<String> {
public:
    AnsweredPathProxy(String* target, bool& replaced)
        : XMLTypeProxy<String>(target, kResultPathName), replaced_(replaced)
    {
    }

    void NoteReplacedCharacters(uint32_t) override { replaced_ = true; }

private:
    // Refers to the flag of the result being read, so the proxy must not outlive that result.
    bool& replaced_;
};

}  // namespace

// ---- SelectSpecificationResult ----

SelectSpecificationResult::SelectSpecificationResult(uint32_t commandID) : Result(commandID) {}

SelectSpecificationResult::SelectSpecificationResult(const SelectSpecificationResult& other) = default;

SelectSpecificationResult::~SelectSpecificationResult() = default;

SelectSpecificationResult* SelectSpecificationResult::Clone() const { return new SelectSpecificationResult(*this); }

uint32_t SelectSpecificationResult::GetItemCount() const { return 3; }

void SelectSpecificationResult::SetDefault()
{
    Result::SetDefault();
    path.Clear();
    // The proxy only ever sets the flag, so without this line a path read later would inherit it.
    pathCharactersReplaced = false;
}

std::unique_ptr<morvaine::Shipping> SelectSpecificationResult::GetItem(uint32_t index, bool attributesOnly)
{
    // Indexes past the payload go to Result as well, which answers null for them.
    if (index != kResultPayloadItem)
        return Result::GetItem(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    return std::make_unique<AnsweredPathProxy>(&path, pathCharactersReplaced);
}

std::unique_ptr<morvaine::Shipping> SelectSpecificationResult::GetItemForTag(const String& tag)
{
    if (tag == kResultPathName)
        return GetItem(kResultPayloadItem, false);
    return Result::GetItemForTag(tag);
}

std::unique_ptr<morvaine::Shipping> SelectSpecificationResult::GetItemByName(const String& name, const String&)
{
    return FindItem(name);
}

bool SelectSpecificationResult::IsValid() const
{
    // With no error an empty path is refused. The status itself is not judged beyond this: an
    // unknown code with a path passes here, and JudgeAnswer calls it faulty.
    return status_ == Status::kUserCancelled || SaysNotFound(status_) || !path.IsEmpty();
}

// ---- SelectAnnotationResult ----

SelectAnnotationResult::SelectAnnotationResult(uint32_t commandID) : Result(commandID) {}

SelectAnnotationResult::SelectAnnotationResult(const SelectAnnotationResult& other) = default;

SelectAnnotationResult::~SelectAnnotationResult() = default;

SelectAnnotationResult* SelectAnnotationResult::Clone() const { return new SelectAnnotationResult(*this); }

uint32_t SelectAnnotationResult::GetItemCount() const { return 3; }

void SelectAnnotationResult::SetDefault()
{
    Result::SetDefault();
    annotation.SetDefault();
    hasAnnotation = false;
    // A count left standing would make the next answer fail: one record read before and one now
    // give 2.
    annotationCount_ = 0;
}

std::unique_ptr<morvaine::Shipping> SelectAnnotationResult::GetItem(uint32_t index, bool attributesOnly)
{
    if (index != kResultPayloadItem)
        return Result::GetItem(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    // Every request for item 2 outside the attribute pass counts as one element, whoever makes it.
    // Code that merely looks at the payload therefore changes what IsValid says.
    hasAnnotation = true;
    ++annotationCount_;
    return std::make_unique<morvaine::XMLAssemblyProxy>(annotation);
}

std::unique_ptr<morvaine::Shipping> SelectAnnotationResult::GetItemForTag(const String& tag)
{
    if (tag == Annotation::kTagName)
        return GetItem(kResultPayloadItem, false);
    return Result::GetItemForTag(tag);
}

std::unique_ptr<morvaine::Shipping> SelectAnnotationResult::GetItemByName(const String& name, const String&)
{
    return FindItem(name);
}

bool SelectAnnotationResult::IsValid() const
{
    // Stands before the status test, so that two records spoil even a cancelled answer. Both were
    // given the same member to fill, which cannot show that there were two.
    if (annotationCount_ > 1)
        return false;
    // A "not found" that still carries a record is not excused by its status: the record must then
    // be valid. A cancelled answer passes whatever its record holds.
    return status_ == Status::kUserCancelled || (SaysNotFound(status_) && !hasAnnotation) || annotation.IsValid();
}

// ---- RetrieveAnnotationResult ----

RetrieveAnnotationResult::RetrieveAnnotationResult(uint32_t commandID) : Result(commandID) {}

RetrieveAnnotationResult::RetrieveAnnotationResult(const RetrieveAnnotationResult& other) = default;

RetrieveAnnotationResult::~RetrieveAnnotationResult() = default;

RetrieveAnnotationResult* RetrieveAnnotationResult::Clone() const { return new RetrieveAnnotationResult(*this); }

uint32_t RetrieveAnnotationResult::GetItemCount() const { return 3; }

void RetrieveAnnotationResult::SetDefault()
{
    Result::SetDefault();
    annotations.SetDefault();
    hasAnnotations = false;
}

std::unique_ptr<morvaine::Shipping> RetrieveAnnotationResult::GetItem(uint32_t index, bool attributesOnly)
{
    if (index != kResultPayloadItem)
        return Result::GetItem(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    // Notes that the element came, which the list's length alone cannot tell: a list without
    // clauses and no list at all both have length 0.
    hasAnnotations = true;
    return std::make_unique<morvaine::XMLArrayProxy>(annotations);
}

std::unique_ptr<morvaine::Shipping> RetrieveAnnotationResult::GetItemForTag(const String& tag)
{
    if (tag == AnnotationList::kTagName)
        return GetItem(kResultPayloadItem, false);
    return Result::GetItemForTag(tag);
}

std::unique_ptr<morvaine::Shipping> RetrieveAnnotationResult::GetItemByName(const String& name, const String&)
{
    return FindItem(name);
}

bool RetrieveAnnotationResult::IsValid() const
{
    // A list that did not come is no answer: every clause would read as gone from the specification.
    return status_ == Status::kUserCancelled || (SaysNotFound(status_) && !hasAnnotations) ||
           (hasAnnotations && annotations.IsValid());
}

}  // namespace zexlink
