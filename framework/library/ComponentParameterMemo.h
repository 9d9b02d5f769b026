// The parameter memo of an owner based on a library part (a placed library-part element, or the part's
// own source): the size parameters "A", "B" and "zzyzx", the part's default A and B sizes, reloading the
// list from the part's definition, and parameter links, which push values through the host's parameter
// editing so that the part's parameter script runs and the values that depend on them come back.
#pragma once

#include "framework/library/ComponentVuve.h"
#include "framework/library/ParameterMemo.h"
#include "framework/library/ParameterVuve.h"
#include "framework/runtime/HostRead.h"

#include <cstdint>

struct API_ParamOwnerType;

namespace morvaine {

class LengthParameter;

class ComponentParameterMemo : public ParameterMemo {
public:
    // Default sizes of 1.0, not loaded from the part yet.
    ComponentParameterMemo();
    // The list, both default sizes and whether they were loaded.
    ComponentParameterMemo(const ComponentParameterMemo& other);
    ~ComponentParameterMemo() override;

    // Reads the part's default sizes and default parameters: the parameter handle goes into the store's
    // parameter field (the store owns it from then on). Answers kRead when the part gave its parameters;
    // kNone when there is nothing to read: the owner's link names no library (the defaults stay not
    // loaded), or the part has no parameters (the defaults are loaded and the store's field is left
    // empty); kRefused when the host refuses the read (the defaults stay as they were, not loaded, and
    // the store receives nothing). Nothing to do when the defaults are loaded and `useCache` is set:
    // kRead, and the store receives nothing.
    HostRead LoadDefaults(MemoStore& store, bool useCache);

    // The part's default sizes, read from the part once; 0.0 while they cannot be read (the next call
    // asks again).
    virtual double GetDefaultA();
    virtual double GetDefaultB();
    // Value [0,0] of the length parameter "A", "B" or "zzyzx"; 0.0 when the list has no length parameter
    // of that name.
    virtual double GetA() const;
    virtual double GetB() const;
    virtual double GetZzyzx() const;
    // The library part of the owner.
    virtual ComponentVuve GetLibraryPart() const = 0;
    virtual void SetDefaultA(double value);
    virtual void SetDefaultB(double value);
    // Sets value [0,0] of the length parameter of that name; nothing when there is none.
    virtual void SetA(double value);
    virtual void SetB(double value);
    virtual void SetZzyzx(double value);
    // Pushes the cells the links name through the host's parameter editing of the owner, and takes back
    // the values the host gives afterwards, so that values the part's script derives come with them. A
    // refused cell does not stop the others; the answer is true only when the owner was opened, every
    // cell changed, the values came back and the owner closed. No links: true at once.
    virtual bool ApplyParameterVuve(const ParameterVuve& link, bool isDefault, bool storeDefaults);
    virtual bool ApplyParameterLinks(const ParameterVuveList& links, bool isDefault, bool storeDefaults);
    // Reads the part's definition again (nothing when neither of the first two flags is set): with
    // resetDefaults the default sizes are read anew; with reloadParameters the list follows the part's
    // parameters. With fromDefaults every parameter takes its default value, the size parameters ("A",
    // "B", "ZZYZX") only with resetDefaults. Otherwise the list becomes the part's list, in which each
    // parameter the part still has keeps its value and a new one has its default; the size parameters
    // keep theirs only with resetDefaults, else they take the part's.
    //
    // The part's parameters are read whole before the list changes: when they cannot be read (the host
    // refuses, or a parameter is of a kind the framework does not know), or the memo's own list cannot
    // be loaded, the list stays as it was, with every value edited, and the answer is false.
    virtual bool Reload(bool resetDefaults, bool reloadParameters, bool fromDefaults);
    // Writes the owner as the host's defaults before its defaults are edited; true when done.
    virtual bool StoreAsDefaults() = 0;
    // Fills the owner part of the host's parameter-owner record, and sets `isDefault` when the parameters
    // to edit are defaults rather than those of a placed element.
    virtual void FillParameterOwner(API_ParamOwnerType& owner, bool& isDefault) = 0;

    // The list's values, and unless skipSizes the sizes through SetA, SetB and SetZzyzx when the other is
    // a component memo as well (so that an owner's own setters run).
    void CopyValuesFrom(const ParameterMemo& other, bool skipSizes, bool rowsMayDiffer,
                        bool columnsMayDiffer) override;
    using ParameterMemo::CopyValuesFrom;

    // The default sizes held now and whether they were read from the part, without reading them.
    double GetHeldDefaultA() const { return defaultA_; }
    double GetHeldDefaultB() const { return defaultB_; }
    bool AreDefaultsLoaded() const { return defaultsLoaded_; }

private:
    LengthParameter* FindLength(const char* name) const;
    double GetLength(const char* name) const;
    void SetLength(const char* name, double value);
    // Loads the defaults once into a store that is dropped at once.
    bool LoadDefaultsOnce();

    double defaultA_ = 1.0;
    double defaultB_ = 1.0;
    bool defaultsLoaded_ = false;
};

}  // namespace morvaine
