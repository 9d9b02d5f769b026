// The parameter list of an element or a library part held as a memo part: read from the host's parameter
// handle when first needed and written back into a memo store when the owner stores itself. The list is
// the memo's private base: every list operation made through the memo loads the list first, so an owner
// that cannot be loaded shows the empty list.
#pragma once

#include "framework/project/Memo.h"
#include "framework/runtime/ParameterList.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Parameter;

class ParameterMemo : public Memo, private ParameterList {
public:
    // The memo mask bit of the parameter part.
    static constexpr uint32_t kMemoMask = 4;

    // Not loaded; an empty list.
    ParameterMemo();
    // The loaded flag and a deep copy of the list.
    ParameterMemo(const ParameterMemo& other);
    ParameterMemo& operator=(const ParameterMemo&) = delete;
    ~ParameterMemo() override;

    // Always true: an empty list is a list.
    bool IsLoaded() const override;
    // Writes the list as a new host parameter handle into the store's parameter field (a handle there
    // before goes back first); true when that handle exists. An empty list writes nothing: true.
    bool WriteTo(MemoStore& store) override;
    // Rebuilds the list from the store's parameter handle; the memo counts as loaded only when that
    // succeeds (false leaves the empty list and the flag clear, so the next operation reads again). The
    // host holds the part when the store has a parameter handle.
    bool ReadFrom(MemoStore& store) override;

    virtual uint32_t GetParameterCount();
    // The list itself; operations on it load first as well.
    virtual ParameterList& GetParameters();
    virtual const ParameterList& GetParameters() const;
    // Replaces the list by a deep copy of the other, which counts as loaded from then on: a list given
    // whole is not to be read over by the next operation. The part is held from then on, so that an
    // empty list given makes the host drop its parameters at the next store.
    virtual void SetParameters(const ParameterList& list);
    // Every parameter takes the values of the other's parameter of its name; with skipSizes the sizes
    // "A", "B" and "ZZYZX" keep theirs; the flags allow another row count and another column count.
    virtual void CopyValuesFrom(const ParameterMemo& other, bool skipSizes, bool rowsMayDiffer,
                                bool columnsMayDiffer);
    void CopyValuesFrom(const ParameterList& other, bool skipSizes, bool rowsMayDiffer,
                        bool columnsMayDiffer) override;
    void CopyParameterFrom(const ParameterList& other, const String& name, uint32_t rowCount, uint32_t columnMarker,
                           bool rowsMayDiffer, bool columnsMayDiffer) override;
    void ResetValues() override;
    void ClearValues() override;
    // kMemoMask.
    virtual uint32_t GetMemoMask() const;

    // The list's lookups and changes, loading first (ParameterList says what each does). Its count and
    // its value getter and setter are its own: the setter and the getter reach these lookups. A change
    // of a list that cannot be loaded (the host refused its read) changes nothing, so that what the host
    // holds is neither read over nor dropped; RemoveAll needs no read: the list is empty and held.
    uint32_t FindIndex(const String& name) const override;
    const Parameter* GetAt(uint32_t position) const override;
    Parameter* GetAt(uint32_t position) override;
    const Parameter* Find(const String& name) const override;
    Parameter* Find(const String& name) override;
    void RemoveAt(uint32_t position) override;
    void RemoveAll() override;
    void SetAt(std::unique_ptr<Parameter> parameter, uint32_t position) override;
    void InsertAt(std::unique_ptr<Parameter> parameter, uint32_t position) override;
    void Add(std::unique_ptr<Parameter> parameter) override;

private:
    // Loads the list when it is not loaded (a const operation loads as well: loading is no change of the
    // list's value as the owner sees it); answers whether it is loaded.
    bool LoadList() const;
};

}  // namespace morvaine
