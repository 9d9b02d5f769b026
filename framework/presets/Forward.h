// The preset layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class PresetDatabase;
class Preset;
class PresetField;
class PresetKeyFilter;
class PresetRecord;

template <typename Record, typename Database, typename Collection, typename Key>
class UserDatabase;

}  // namespace morvaine
