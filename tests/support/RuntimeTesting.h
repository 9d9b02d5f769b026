// What the tests of the runtime and of the layers above it share: the simulated-host fixture that
// installs the runtime layer and lets the module's host environment go at the end, a package of one
// number, and resources of a test's own in place of the module's.
#pragma once

#include "tests/support/HostFixture.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "standin/libs/Resources.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Module.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class RuntimeFixture : public HostFixture {
protected:
    // What the product installs of the runtime before anything else: the package stores publish
    // through the add-on publisher.
    void SetUp() override;
    void TearDown() override;
};

// While the object lives, the host environment's project is one that counts how often it is told that
// the host has had a say (and must ask for the current database again); the project made before goes.
class ForgetfulProject {
public:
    ForgetfulProject();
    ~ForgetfulProject();
    static int Forgotten();

private:
    morvaine::ProjectFactory previous_;
};

// A package holding one number; it does not survive the project's reset.
class Count : public morvaine::Package {
public:
    static constexpr uint32_t kType = acapi::FourCC("CNTR");
    static constexpr const char* kNames[] = {"count"};

    explicit Count(uint32_t count = 0) : count(count) {}
    const char* GetTagName() const override { return "count"; }
    uint32_t GetType() const override { return kType; }
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<Count>(*this); }
    bool SurvivesReset() const override { return false; }
    uint32_t GetItemCount() const override { return 1; }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool) override
    {
        return index == 0 ? std::make_unique<morvaine::XMLTypeProxy<uint32_t>>(&count, kNames[0], true) : nullptr;
    }
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name, const morvaine::String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override { count = 0; }

    uint32_t count;
};

// Resources registered under the module's own handle while the object lives, in place of the module's
// table, which comes back afterwards.
class TestResources {
public:
    using Bytes = std::vector<unsigned char>;

    // The item text that stands for an item the list leaves out.
    static constexpr const char* kMissing = "\x01";

    // Data with a length word in front, as the resource compiler writes every type but string lists.
    static Bytes WithLength(uint32_t length, const Bytes& bytes)
    {
        Bytes data(4 + bytes.size(), 0);
        for (size_t i = 0; i < 4; ++i)
            data[i] = static_cast<unsigned char>(length >> (8 * i));
        std::copy(bytes.begin(), bytes.end(), data.begin() + 4);
        return data;
    }

    static Bytes StringList(const std::vector<std::string>& items)
    {
        Bytes data;
        AppendWord(data, static_cast<uint32_t>(items.size()));
        for (const std::string& item : items) {
            if (item == kMissing) {
                AppendWord(data, standin::kMissingStringItem);
                continue;
            }
            AppendWord(data, static_cast<uint32_t>(item.size()));
            data.insert(data.end(), item.begin(), item.end());
        }
        return data;
    }

    TestResources& Add(uint32_t type, int32_t id, Bytes data)
    {
        entries_.emplace_back(std::make_pair(type, id), std::move(data));
        return *this;
    }

    void Register()
    {
        resources_.clear();
        for (const auto& [key, data] : entries_)
            resources_.push_back(
                standin::Resource{key.first, key.second, data.data(), static_cast<uint32_t>(data.size())});
        table_ = standin::ResourceTable{resources_.data(), static_cast<uint32_t>(resources_.size())};
        previous_ = standin::RegisterResources(ACAPI_GetOwnResModule(), &table_);
        registered_ = true;
    }

    ~TestResources()
    {
        if (registered_)
            standin::RegisterResources(ACAPI_GetOwnResModule(), previous_);
    }

private:
    static void AppendWord(Bytes& data, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }

    std::vector<std::pair<std::pair<uint32_t, int32_t>, Bytes>> entries_;
    std::vector<standin::Resource> resources_;
    standin::ResourceTable table_{};
    const standin::ResourceTable* previous_ = nullptr;
    bool registered_ = false;
};

}  // namespace testsupport
