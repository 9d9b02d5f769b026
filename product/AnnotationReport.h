// The review report: every annotation record of the project, as gathered from its labels and texts,
// written into a file beside the specification file for the specification program to show. The file
// holds the element "zexReport", which names the specification file and holds the element "model" with
// the project file's path and the records.
#pragma once

#include "product/AnnotationList.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zexlink {

// The project's file and the records of its annotations.
class AnnotatedModel : public morvaine::XMLAssembly {
public:
    static constexpr const char* kTagName = "model";

    AnnotatedModel();
    ~AnnotatedModel() override;

    // ---- The XML form: "modelPath", then the list as "annotations" ----
    const char* GetTagName() const override { return kTagName; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override { return 2; }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // Empties the path and the list.
    void SetDefault() override;

    // Takes the project file's path and gathers the whole project into the list, reporting to the
    // window (none: null). False, with an empty path, when no project is open or it has no file yet;
    // false when the gathering did not read every view (GatheredEveryView, which tells the person of
    // views that could not be read), so that no report is written of part of the project.
    bool Fill(morvaine::ProgressWindow* window);

    morvaine::String modelPath;
    AnnotationList annotations;
};

// The report's root: the specification file chosen for the project and the model.
class AnnotationReport : public morvaine::XMLAssembly {
public:
    static constexpr const char* kTagName = "zexReport";
    // The report file's extension, after the specification file's whole name.
    static constexpr const char* kExtension = "zexrpt";

    AnnotationReport();
    ~AnnotationReport() override;

    // ---- The XML form: "zexPath", then "model" ----
    const char* GetTagName() const override { return kTagName; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override { return 2; }
    std::unique_ptr<morvaine::Shipping> GetItem(uint32_t index, bool attributePass) override;
    std::unique_ptr<morvaine::Shipping> GetItemByName(const morvaine::String& name,
                                                      const morvaine::String& prefix) override;
    // Empties the path and resets the model.
    void SetDefault() override;

    // Takes the specification path of the project's preferences and fills the model. False, with an
    // empty path, when the project has no preferences; otherwise the model's answer.
    bool Fill(morvaine::ProgressWindow* window);

    // Writes the report, with its XML declaration, as the file of that name in the folder: the whole
    // text reaches the file, or the file keeps what it held before. True when the file was replaced.
    bool WriteTo(const morvaine::Directory& folder, const morvaine::String& name);

    morvaine::String zexPath;
    AnnotatedModel model;
};

// The command that writes the report of the project beside its specification file and has the
// specification program show it. It answers the product command 'RVWA'.
class ReviewAnnotation : public virtual morvaine::Subscriber {
public:
    // The title of this command's progress window, an item of the product's progress strings.
    static constexpr int16_t kProgressTitle = 4;

    ReviewAnnotation();
    ~ReviewAnnotation() override;

    // ('ZEXL', 'RVWA').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Runs the whole command; the database current before it is current again afterwards. True for
    // every event.
    bool Receive(morvaine::Event& event) override;
};

}  // namespace zexlink
