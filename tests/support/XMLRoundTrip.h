// The generic round trip of every serialisable record: written to its exact text in the option set of
// files, and in every option set read back into a fresh record that writes the very same text again.
// Each layer's tests give one row per record type.
#pragma once

#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace xmltest {

using morvaine::DataBufferIn;
using morvaine::DataBufferOut;
using morvaine::String;
using morvaine::XMLReader;
using morvaine::XMLShipping;
using morvaine::XMLWriter;

enum class Options { kFile, kRecord, kModuleData };

inline std::string Write(XMLShipping& root, Options options)
{
    String text;
    {
        DataBufferOut output(text);
        XMLWriter writer(&output);
        const bool layout = options != Options::kModuleData;
        EXPECT_TRUE(writer.Write(root, options == Options::kFile, layout, layout, layout));
    }
    return text.GetCString();
}

inline bool Read(XMLShipping& target, const std::string& text)
{
    String source(text.c_str());
    DataBufferIn input(source, 0);
    XMLReader reader(&input);
    return reader.Read(target);
}

struct RoundTrip {
    const char* name;
    // A record holding values, and a fresh record of the same type to read into.
    std::function<std::unique_ptr<XMLShipping>()> makeFilled;
    std::function<std::unique_ptr<XMLShipping>()> makeFresh;
    // The text in the option set of files.
    std::string text;
};

// Writes the filled record in all three option sets: in the file set it must give exactly the text,
// in the record set the same without the declaration line, and what each set wrote must read into a
// fresh record that then writes the very same text again.
inline void ExpectRoundTrip(const RoundTrip& row)
{
    SCOPED_TRACE(row.name);
    std::unique_ptr<XMLShipping> filled = row.makeFilled();
    EXPECT_EQ(Write(*filled, Options::kFile), row.text);
    const std::string declaration = std::string(XMLWriter::kDeclaration) + "\n";
    ASSERT_EQ(row.text.substr(0, declaration.size()), declaration);
    EXPECT_EQ(Write(*filled, Options::kRecord), row.text.substr(declaration.size()));

    for (Options options : {Options::kFile, Options::kRecord, Options::kModuleData}) {
        SCOPED_TRACE(static_cast<int>(options));
        const std::string written = Write(*filled, options);
        std::unique_ptr<XMLShipping> fresh = row.makeFresh();
        ASSERT_TRUE(Read(*fresh, written)) << written;
        EXPECT_EQ(Write(*fresh, options), written);
        EXPECT_EQ(Write(*fresh, Options::kFile), row.text);
    }
}

}  // namespace xmltest
