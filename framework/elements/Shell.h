// The host's shell (type 43): a thin body made from profiles in one of three ways, told apart by the
// class its record holds after the header: 0 extruded (Extrusion), 1 revolved (Sweep), 2 ruled (Morph).
// The three share everything but their creators, constructors and defaults, which are Profile's. A shell
// keeps a copy of its host record; its two profiles are a memo part that only code fills. The host keeps
// the shell's own shape data in its memo: a store names none of its memo parts, so the host keeps them.
#pragma once

#include "framework/elements/ShapeAttributes.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// A shell's two profiles: the polygon memo's polygon is the first, and the memo holds a second. Neither
// is read from nor written to the host's memo: the memo holds what code sets.
class ProfileMemo : public PolygonMemo {
public:
    // Every part of the host's memo but 0x10000000.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    ProfileMemo();
    // The first profile and a copy of the second of its own.
    ProfileMemo(const ProfileMemo& other);
    ProfileMemo& operator=(const ProfileMemo&) = delete;
    ~ProfileMemo() override;

    // True without a second profile; otherwise whether the second profile is valid.
    bool IsLoaded() const override;
    // Writes nothing; answers IsLoaded.
    bool WriteTo(MemoStore& store) override;
    // Reads nothing: clears the loaded flag and answers false, so the profiles stay as code set them.
    bool ReadFrom(MemoStore& store) override;
    uint32_t GetMemoMask() const override;
    // The memo's own counts: nothing of the host's is read.
    const API_Polygon& GetReadCounts(MemoStore& store) override;

    // Takes the polygon as the second profile (deleting the one held unless it is the same); the memo is
    // loaded.
    virtual void SetProfilePolygon(std::unique_ptr<MorPolygon> polygon);
    // The memo is loaded and holds a copy of the polygon as the second profile.
    virtual void CopyProfilePolygon(const MorPolygon& polygon);

    // The second profile after a load with the memo's mask; null when there is none. The memo keeps it.
    MorPolygon* GetProfilePolygon();
    const MorPolygon* GetProfilePolygon() const;

private:
    std::unique_ptr<MorPolygon> second_;
    API_Polygon counts_{};
};

class Profile : public KindRecord<Element, API_ShellType, &API_Element::shell>, public ProfileMemo {
public:
    static constexpr uint8_t kType = 43;
    // The shell classes, which the link carries as its variation.
    static constexpr int32_t kExtruded = 0;
    static constexpr int32_t kRevolved = 1;
    static constexpr int32_t kRuled = 2;

    // The element part, the profiles (the second copied) and the record.
    Profile(const Profile& other);
    Profile& operator=(const Profile&) = delete;
    ~Profile() override;

    String GetRecordText() const override;
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The area of the face on the reference side (the shell quantities' referenceSurface).
    double GetQuantity14() override;
    // The area of the opposite face.
    double GetQuantity15() override;
    // The area of the edges' faces.
    double GetQuantity16() override;
    // The whole surface: GetQuantity14, GetQuantity15 and GetQuantity16 together.
    double GetQuantity17() override;
    // The shell's volume.
    double GetQuantity18() override;

    // ---- Attributes by part: 0 and 1 the contour, 3 the second line type and the fill, 5, 6 and 7
    // surfaces, 6, 8 and 10 pens, 11 and 12 the cut fill's pens ----
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0, 1 and 6 the first surface, 5 the second, 7 the third, each when it overrides the
    // material's; otherwise (and for any other part) the material's.
    Finish GetFinish(int32_t part) override;
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0: the contour's, the pens of parts 10, 6 and 8 and both cut-fill pens; parts 1, 6, 8, 10,
    // 11 and 12 their own.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // A shell's fill is its material's: nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    // Part 0 both line types; 1 the contour's; 3 the second.
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;

    // ---- Geometry ----
    // The minimum corner of the element's box; the origin without one.
    MorPoint GetReferencePoint() override;
    // The bottom of the shell's bounds as its 3D model or the host gives them, which is absolute;
    // measured from the home storey, less that storey's level. Without bounds, at the storey.
    double GetElevation(bool absolute) override;

    // ---- Host memos ----
    // The host's memo is fetched, but the profiles are never read from it (ProfileMemo::ReadFrom).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // An empty host memo with mask 0, which leaves the host's parts of the shell as they are; null when
    // the second profile is not valid.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The shell's own ----
    virtual bool IsFlagTripleSet(int32_t part) const;
    // The second byte of the part's flag triple, a flag of the host's (part 1: mainTriple, else otherTriple).
    virtual uint8_t GetTripleFlag2(int32_t part) const;
    // The third byte of the part's flag triple.
    virtual uint8_t GetTripleFlag3(int32_t part) const;
    virtual void SetFlagTriple(uint8_t value, int32_t part);
    // Writes the second byte of the part's flag triple (part 1 the main, 6 the other, 0 both).
    virtual void SetTripleFlag2(uint8_t value, int32_t part);
    // Writes the third byte of the part's flag triple, by the same parts.
    virtual void SetTripleFlag3(uint8_t value, int32_t part);
    // The record becomes the host's defaults of the shell tool for the kind's class, with a memo, and
    // holds the kind's class.
    virtual void ApplyDefaults() = 0;

    int32_t GetShellClass() const { return Record().shellClass; }

protected:
    // A shell of the record (copied) and the link, which carries the class.
    Profile(const API_Element& record, const ElementVuve& link);
    // A new shell of the class, not stored yet; the kind applies its defaults.
    explicit Profile(int32_t shellClass);
    // The link of a shell of the class: type 43 with the class as its variation.
    static ElementVuve ShellVuve(const ElementVuve& link, int32_t shellClass);
    // The shell tool's defaults of the class, with a memo and the class written.
    void TakeShellDefaults(int32_t shellClass);
    // The record is a shell's of the class.
    static bool IsShellOfClass(const API_Element& record, int32_t shellClass);

private:
    FlagTriples Triples() const;
};

// What a kind of one shell class is: its creator takes a shell record of its class only and links it
// with the class as the variation; a new one takes the shell tool's defaults of its class.
template <typename Kind, int32_t kShellClass>
class ShellKind : public ElementKind<Kind, Profile> {
public:
    static constexpr int32_t kClass = kShellClass;

    // The creator takes a shell of the kind's class and no other record.
    static bool TakesRecord(const API_Element& record) { return Profile::IsShellOfClass(record, kClass); }

    ShellKind(const API_Element& record, const ElementVuve& link)
        : ElementKind<Kind, Profile>(record, Profile::ShellVuve(link, kClass))
    {
    }
    // A new shell of the class, not stored yet, with the host's defaults.
    ShellKind() : ElementKind<Kind, Profile>(kClass) { ShellKind::ApplyDefaults(); }

    void ApplyDefaults() override { this->TakeShellDefaults(kClass); }
};

// An extruded shell (class 0).
class Extrusion final : public ShellKind<Extrusion, Profile::kExtruded> {
public:
    using ShellKind::ShellKind;
};

// A revolved shell (class 1).
class Sweep final : public ShellKind<Sweep, Profile::kRevolved> {
public:
    using ShellKind::ShellKind;
};

// A ruled shell (class 2).
class Morph final : public ShellKind<Morph, Profile::kRuled> {
public:
    using ShellKind::ShellKind;
};

}  // namespace morvaine
