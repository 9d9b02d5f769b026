// The foundation's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

// These names are incomplete types here: enough for a pointer, a reference or a function
// declaration, as HostMemory.h uses String, but a member held by value, a base class, sizeof or a
// call on the object needs the header that defines the class.
class BadAllocation;
class BooleanSetting;
class CodePage;
class DataBufferIn;
class DataBufferOut;
class DataFile;
class DateTime;
class Directory;
class FamilyGuid;
class File;
class FileWalker;
class Guid;
class HostHandle;
class HostPointer;
class IDSetting;
class KeptText;
class Int32Setting;
class Int64Setting;
class LengthSetting;
class MemoryBlock;
class MenuSetting;
class MorIO;
class NamePattern;
class Package;
class PackageStore;
class Platform;
class RealSetting;
class ReplacementFile;
class Setting;
class Shipping;
class ShippingArray;
class ShippingAssembly;
class ShippingContainer;
class ShippingUnit;
class String;
class StringSetting;
class TimeSetting;
class UserDatabaseCollection;
class XMLArray;
class XMLArrayProxy;
class XMLAssembly;
class XMLAssemblyProxy;
class XMLCurrency;
class XMLDateTime;
class XMLDecimal;
class XMLEntities;
class XMLKeptTextProxy;
class XMLLength;
class XMLMap;
class XMLMapProxy;
class XMLNumber;
class XMLPair;
class XMLReader;
class XMLShipping;
class XMLUnit;
class XMLUnitProxy;
class XMLValueText;
class XMLWriter;
// Keep struct or class as in the definition: mixing them is legal C++, but the Microsoft ABI puts
// the keyword into mangled names, so a mismatch can break linking.
struct LineBreak;
struct LineRange;
struct UnitFactor;
struct UnitPreferences;
struct XMLReadResult;

// The owning sequences (List.h, Vector.h).
template <typename T, typename Items>
class OwningSequence;
// The parameter list must match the template's definition, and a default argument may appear only
// once per translation unit.
template <typename T>
class OwningList;
template <typename T>
class List;
template <typename T>
class Vector;

// The proxies that ship a value or a container through XML.
template <typename Target>
class XMLContainerProxy;
template <typename T>
class XMLTypeProxy;
template <typename T>
class XMLUnitKey;

}  // namespace morvaine
