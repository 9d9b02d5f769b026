// A classification reference of an element: a name, three texts of the reference, each with a flag
// byte the host keeps beside it, and the classification system it refers to. The texts are carried in
// the host record's order, as the host gave them, and written back to the same places.
#pragma once

#include "framework/element/IFCData.h"
#include "framework/element/IFCTypeMaps.h"
#include "framework/foundation/String.h"

#include <array>
#include <cstdint>
#include <memory>

struct API_IFCClassification;
struct API_IFCClassificationReference;

namespace morvaine {

// A classification system: the host record's source, edition and name. The edition's date is not
// carried (no classification is written to the host).
class IFCClassification {
public:
    IFCClassification() = default;
    IFCClassification(const String& source, const String& edition, const String& name);
    explicit IFCClassification(const API_IFCClassification& record);
    IFCClassification(const IFCClassification& other) = default;
    IFCClassification& operator=(const IFCClassification& other) = default;
    virtual ~IFCClassification();

    // Writes the three texts into their places in the record; true.
    bool ToHostRecord(API_IFCClassification& record) const;

    // The texts as the system page shows them.
    const String& GetSource() const { return source_.GetPageText(); }
    const String& GetEdition() const { return edition_.GetPageText(); }
    const String& GetName() const { return name_.GetPageText(); }

private:
    IFCText source_;
    IFCText edition_;
    IFCText name_;
};

class IFCClassificationReference : public IFCData {
public:
    // The reference's texts after its name, in the record's order.
    enum class Text : uint8_t { kLocation, kItemReference, kDescription };

    IFCClassificationReference(const IFCClassificationReference& other) = default;
    ~IFCClassificationReference() override;

    // The reference of the host record, whatever it holds.
    static std::unique_ptr<IFCClassificationReference> Create(const API_IFCClassificationReference& record);

    IFCClassificationReference* Clone() const override;
    int32_t GetKind() const override;
    // Writes the name, the texts with their flags and the classification back into their places; true.
    virtual bool ToHostRecord(API_IFCClassificationReference& record) const;

    const IFCClassification& GetClassification() const { return classification_; }
    // The text as the system page shows it.
    const String& GetText(Text which) const { return texts_[static_cast<size_t>(which)].GetPageText(); }
    uint8_t GetTextFlag(Text which) const { return textFlags_[static_cast<size_t>(which)]; }

private:
    explicit IFCClassificationReference(const API_IFCClassificationReference& record);

    IFCClassification classification_;
    std::array<IFCText, 3> texts_;
    std::array<uint8_t, 3> textFlags_{};
};

}  // namespace morvaine
