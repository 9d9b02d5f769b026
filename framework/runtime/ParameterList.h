// An owning, ordered list of named parameters: the parameters of an add-on command call and of library
// parts and their elements. Names are found without regard to letter case. The list converts itself to
// and from the host's two parameter handles: command parameter lists and library-part parameter
// handles.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Parameter.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// The parameters of a list, owned; a copy clones every parameter.
using ParameterVector = Vector<Parameter>;

class ParameterList {
public:
    // An empty list with room for `reserve` parameters.
    explicit ParameterList(uint32_t reserve = 0);
    ParameterList(const ParameterList& other);
    ParameterList& operator=(const ParameterList& other);
    virtual ~ParameterList();

    virtual uint32_t GetCount() const;
    // The position of the first parameter of that name; kNone when there is none.
    virtual uint32_t FindIndex(const String& name) const;
    // Null past the end.
    virtual const Parameter* GetAt(uint32_t position) const;
    virtual Parameter* GetAt(uint32_t position);
    virtual const Parameter* Find(const String& name) const;
    virtual Parameter* Find(const String& name);
    // A new setting holding the cell of the named parameter; null when there is no such parameter.
    virtual std::unique_ptr<Setting> GetValue(const String& name, uint64_t row, uint64_t column) const;
    // Deletes the parameter and closes the gap; nothing past the end.
    virtual void RemoveAt(uint32_t position);
    virtual void RemoveAll();
    // Takes the parameter: it replaces (and deletes) the one at the position; appended past the end.
    virtual void SetAt(std::unique_ptr<Parameter> parameter, uint32_t position);
    // Takes the parameter: inserted before the position; appended past the end.
    virtual void InsertAt(std::unique_ptr<Parameter> parameter, uint32_t position);
    virtual void Add(std::unique_ptr<Parameter> parameter);
    // Sets the cell of the named parameter from the setting, growing the parameter to hold it; false
    // when there is no such parameter.
    virtual bool SetValue(const Setting& setting, const String& name, uint64_t row, uint64_t column);
    // When both lists have the named parameter and both flags are set: the own parameter takes the
    // other's shape and, with the column marker kNone, its values (all rows for the row count kNone,
    // else that many rows, rows beyond the other's read as empty). Any other marker copies no values.
    virtual void CopyParameterFrom(const ParameterList& other, const String& name, uint32_t rowCount,
                                   uint32_t columnMarker, bool rowsMayDiffer, bool columnsMayDiffer);
    // Every own parameter, last to first, takes the values of the other's parameter of its name.
    // With skipSizes the size parameters "A", "B" and "ZZYZX" keep theirs.
    virtual void CopyValuesFrom(const ParameterList& other, bool skipSizes, bool rowsMayDiffer,
                                bool columnsMayDiffer);
    // Every parameter's values become zero; the shapes stay.
    virtual void ResetValues();
    virtual void ClearValues();

    // By the name when it is not empty; else null for index 0 and the parameter at the index otherwise.
    Parameter* FindParameter(const String& name, uint16_t index);
    // The parameter at the position (the list keeps it); std::out_of_range ("invalid vector<T>
    // subscript") past the end.
    Parameter* ParameterAt(uint32_t position) const;

    // Empties the list and reads the parameters of a command parameter list, last to first: the list
    // holds them in the reverse of the host's order. A null handle: true and empty. A host error on the
    // count: false. A parameter the host refuses is skipped; one that makes no parameter empties the
    // list and answers false.
    bool ReadFromCommandParameters(GSHandle parameters);
    // With `create` a new command parameter list in the slot first. Adds every parameter in list order
    // and, when commandId is not 0, the parameters "command_id" and "command_version". On any failure
    // the list is freed, the slot set to null and the answer false.
    bool WriteToCommandParameters(GSHandle* parameters, bool create, uint32_t commandId, uint32_t commandVersion) const;
    // Empties the list and reads a handle of library-part parameter records; a null handle or one
    // shorter than a record: true and empty. A record that makes no parameter empties the list and
    // answers false.
    bool ReadFromHostHandle(GSHandle parameters);
    // A new handle of one library-part parameter record per parameter, in list order; when one cannot
    // be filled, no handle (the slot null) and false. The caller frees the handle (and the value handles
    // of array records).
    bool WriteToHostHandle(GSHandle* parameters) const;

private:
    ParameterVector parameters_;
};

}  // namespace morvaine
