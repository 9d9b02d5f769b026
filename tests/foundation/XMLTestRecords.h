// Small records built the way every record of the system is built (a name table and proxies), for the
// tests of the writer, the reader and the packages: a note with attribute fields, a clause with one
// field of every unit kind and a list of notes, a map of notes by key, and a preferences package.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLCurrency.h"
#include "framework/foundation/XMLDateTime.h"
#include "framework/foundation/XMLDecimal.h"
#include "framework/foundation/XMLLength.h"
#include "framework/foundation/XMLMap.h"
#include "framework/foundation/XMLPair.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLUnitKey.h"
#include "framework/foundation/XMLUnitProxy.h"
#include "host/acapi/FourCC.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace morvaine {

// Test messages show a String as its text.
inline void PrintTo(const String& text, std::ostream* stream) { *stream << '"' << text.GetCString() << '"'; }

}  // namespace morvaine

namespace xmltest {

using morvaine::DateTime;
using morvaine::Guid;
using morvaine::Shipping;
using morvaine::String;

// Two attribute fields and two element fields.
class Note : public morvaine::XMLAssembly {
public:
    // Position in this table is the index GetItem switches on, and the table's size is the item
    // count. A new field takes a name here, a case with the same index and a line in SetDefault;
    // without the case, GetItem answers null for an index below the count.
    static constexpr const char* kNames[] = {"id", "isAccepted", "title", "body"};

    Note() = default;
    Note(uint32_t id, bool accepted, const char* title, const char* body)
        : id(id), accepted(accepted), title(title), body(body)
    {
    }

    const char* GetTagName() const override { return "note"; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(std::size(kNames)); }
    // The proxies point at the fields of this note, so reading through one changes the note at
    // once and the note must outlive it. The pass flag is ignored: the true given to the first two
    // units is what marks them as attributes.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        switch (index) {
        case 0: return std::make_unique<morvaine::XMLTypeProxy<uint32_t>>(&id, kNames[0], true);
        case 1: return std::make_unique<morvaine::XMLTypeProxy<bool>>(&accepted, kNames[1], true);
        case 2: return std::make_unique<morvaine::XMLTypeProxy<String>>(&title, kNames[2]);
        case 3: return std::make_unique<morvaine::XMLTypeProxy<String>>(&body, kNames[3]);
        default: return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override
    {
        id = 0;
        accepted = false;
        title.Clear();
        body.Clear();
    }

    uint32_t id = 0;
    bool accepted = false;
    String title;
    String body;
};

// The notes of a clause, each written as "note".
class NoteList : public morvaine::XMLArray {
public:
    const char* GetTagName() const override { return "notes"; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(notes.size()); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override
    {
        if (attributePass || index >= notes.size())
            return nullptr;
        return std::make_unique<morvaine::XMLAssemblyProxy>(*notes[index]);
    }
    // The note joins the list before any of it is read, and the caller gets a proxy on it to fill.
    // Any name but "note" gives null and leaves the list as it was.
    std::unique_ptr<Shipping> NewItem(const String& name, const String&) override
    {
        if (name != "note")
            return nullptr;
        notes.push_back(std::make_unique<Note>());
        // The new note is the last one, so the third note has index 2. The flag must be false,
        // because GetItem answers null in the attribute pass.
        return GetItem(static_cast<uint32_t>(notes.size() - 1), false);
    }
    void SetDefault() override { notes.clear(); }

    // Held by pointer, so a vector that grows moves the pointers and not the notes; a reference to
    // a note stays good when NewItem adds another.
    std::vector<std::unique_ptr<Note>> notes;
};

// One field of every unit kind, written without attributes as the system's annotation records are.
class Clause : public morvaine::XMLAssembly {
public:
    static constexpr const char* kNames[] = {"section", "number", "revision", "price",  "width",  "ratio",
                                             "factor",  "size",   "guid",     "issued", "isOpen", "notes"};

    const char* GetTagName() const override { return "clause"; }
    // With this answer the writer makes no attribute pass and would leave attribute units out, so
    // none of the units below is made with the attribute flag.
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(std::size(kNames)); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        using namespace morvaine;
        switch (index) {
        case 0: return std::make_unique<XMLTypeProxy<String>>(&section, kNames[0]);
        case 1: return std::make_unique<XMLTypeProxy<int16_t>>(&number, kNames[1]);
        case 2: return std::make_unique<XMLTypeProxy<uint32_t>>(&revision, kNames[2]);
        // The unit rounds to the cent on reading: the text "12.345" sets the price to 12.35. A
        // value meant to survive a write and a read must be in whole cents.
        case 3: return std::make_unique<XMLCurrency>(&price, kNames[3]);
        case 4: return std::make_unique<XMLLength>(&width, 2, kNames[4]);
        case 5: return std::make_unique<XMLTypeProxy<double>>(&ratio, kNames[5]);
        case 6: return std::make_unique<XMLDecimal>(&factor, kNames[6]);
        case 7: return std::make_unique<XMLTypeProxy<uint64_t>>(&size, kNames[7]);
        case 8: return std::make_unique<XMLTypeProxy<Guid>>(&guid, kNames[8]);
        // The braces give the local unit its own scope; without them the later case labels would
        // jump past its initialisation, which does not compile.
        case 9: {
            auto unit = std::make_unique<XMLDateTime>(&issued, kNames[9]);
            unit->SetKind(3);
            return unit;
        }
        case 10: return std::make_unique<XMLTypeProxy<bool>>(&open, kNames[10]);
        case 11: return std::make_unique<XMLArrayProxy>(notes, kNames[11]);
        default: return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override
    {
        section.Clear();
        number = 0;
        revision = 0;
        price = 0.0;
        width = 0.0;
        ratio = 0.0;
        factor = 0.0;
        size = 0;
        guid = Guid();
        issued = DateTime();
        open = false;
        notes.SetDefault();
    }

    String section;
    int16_t number = 0;
    uint32_t revision = 0;
    double price = 0.0;
    double width = 0.0;
    double ratio = 0.0;
    double factor = 0.0;
    uint64_t size = 0;
    Guid guid;
    DateTime issued;
    bool open = false;
    NoteList notes;
};

// Notes filed by a key that is written as the attribute "key" of each note element.
class NoteMap : public morvaine::XMLMap {
public:
    const char* GetTagName() const override { return "noteMap"; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(notes.size()); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override
    {
        if (attributePass || index >= notes.size())
            return nullptr;
        // A map has no access by index, so this walks from the first entry in key order: with "b"
        // filed before "a", index 0 is "a". The range check must come first, since stepping past
        // the end is undefined.
        auto entry = std::next(notes.begin(), index);
        // The key unit has its own copy of the key, so reading into it does not rename the entry;
        // the value is a proxy on the note the map holds.
        return std::make_unique<morvaine::XMLPair>(
            std::make_unique<morvaine::XMLUnitKey<String>>(String(entry->first.c_str()), "key", true),
            std::make_unique<morvaine::XMLAssemblyProxy>(*entry->second));
    }
    // The pair owns an empty key and a fresh note, and the map is not touched yet: the key is
    // known only once the attribute has been read. Filing is left to AddItem.
    std::unique_ptr<Shipping> NewItem(const String& name, const String&) override
    {
        if (name != "note")
            return nullptr;
        return std::make_unique<morvaine::XMLPair>(
            std::make_unique<morvaine::XMLUnitKey<String>>(String(), "key", true), std::make_unique<Note>());
    }
    // Files a pair of the kind NewItem makes, once its key is read. It answers false, with the map
    // unchanged and the value still owned by the pair, for an item that is no pair, a key of
    // another type or an empty key.
    bool AddItem(Shipping& item) override
    {
        auto* pair = dynamic_cast<morvaine::XMLPair*>(&item);
        auto* key = pair != nullptr ? dynamic_cast<morvaine::XMLUnitKey<String>*>(pair->GetKey()) : nullptr;
        if (key == nullptr || key->GetKeyValue().IsEmpty())
            return false;
        std::unique_ptr<morvaine::XMLShipping> value = pair->ReleaseValue();
        // The index operator creates the entry or finds the one there, and reset destroys the note
        // it held: filing "a" twice leaves one entry with the second note.
        notes[key->GetKeyValue().GetCString()].reset(dynamic_cast<Note*>(value.release()));
        return true;
    }
    void SetDefault() override { notes.clear(); }

    std::map<std::string, std::unique_ptr<Note>> notes;
};

// The product's preferences as a package: 'ZEXP', "zexlinkPrefs".
class Preferences : public morvaine::Package {
public:
    static constexpr uint32_t kType = acapi::FourCC("ZEXP");
    static constexpr const char* kNames[] = {"specificationPath", "isLinked"};

    const char* GetTagName() const override { return "zexlinkPrefs"; }
    uint32_t GetType() const override { return kType; }
    // Uses the implicit copy constructor, so a new field is copied without a change here, as long
    // as its type can be copied.
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<Preferences>(*this); }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(std::size(kNames)); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        switch (index) {
        case 0: return std::make_unique<morvaine::XMLTypeProxy<String>>(&path, kNames[0]);
        case 1: return std::make_unique<morvaine::XMLTypeProxy<bool>>(&linked, kNames[1]);
        default: return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override
    {
        path.Clear();
        linked = false;
    }

    String path;
    bool linked = false;
};

// A record put together in a test: a name, whether it answers HasAttributes, and its items in order
// (text units made by Text, and further trees), handed out through proxies that carry each item's
// enabled flag.
class Tree : public morvaine::XMLAssembly {
public:
    explicit Tree(const char* name, bool hasAttributes = true) : name_(name), hasAttributes_(hasAttributes) {}

    // Adds a text unit and answers it.
    morvaine::XMLUnitKey<String>& Text(const char* name, const char* text, bool attribute = false)
    {
        auto unit = std::make_unique<morvaine::XMLUnitKey<String>>(String(text), name, attribute);
        // Taken before the unit is moved into the vector, which holds only pointers, so the
        // reference stays good as more items are added.
        auto& added = *unit;
        items_.push_back(std::move(unit));
        return added;
    }
    // Adds a tree and answers it.
    Tree& Child(const char* name, bool hasAttributes = true)
    {
        auto child = std::make_unique<Tree>(name, hasAttributes);
        auto& added = *child;
        items_.push_back(std::move(child));
        return added;
    }

    const char* GetTagName() const override { return name_; }
    bool HasAttributes() const override { return hasAttributes_; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(items_.size()); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        if (index >= items_.size())
            return nullptr;
        // Text adds units and Child adds trees, so whatever is not a unit is a Tree; the reference
        // cast below throws on anything else rather than giving null.
        if (auto* unit = dynamic_cast<morvaine::XMLUnit*>(items_[index].get()))
            return std::make_unique<morvaine::XMLUnitProxy>(*unit);
        auto& tree = dynamic_cast<Tree&>(*items_[index]);
        auto proxy = std::make_unique<morvaine::XMLAssemblyProxy>(tree);
        // The proxy is made anew at each call, so it takes the flag as it is now, including one
        // changed after the child was added.
        proxy->SetEnabled(tree.IsEnabled());
        return proxy;
    }
    // The first item of that name wins, so a second item with the same name is reached only by
    // index.
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        for (uint32_t index = 0; index < items_.size(); ++index) {
            if (name == items_[index]->GetTagName())
                return GetItem(index, false);
        }
        return nullptr;
    }

private:
    // Only the pointer is kept, so the name must outlive the tree, as a string literal does.
    const char* name_;
    bool hasAttributes_;
    std::vector<std::unique_ptr<morvaine::XMLShipping>> items_;
};

}  // namespace xmltest
