// A path the user enters point by point in the drawing: its vertices are the answers of the host's
// input requests (a point, the end of a line, the end of an arc, a polygon), so that a tool can build a
// path of straight and curved segments one input at a time.
//
// Only one path is in input at a time: the host's callbacks during an input (the rubber band at every
// cursor move, the points of a polygon) reach the path through the one global "path in input". While
// the host waits, the path turns each cursor position into a candidate point (on the tangent arc or the
// arc's circle in those modes), lets its PathGuide choose among the candidate's alternatives, has its
// RubberBander draw the feedback, and moves the host's cursor to the position chosen.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/PathGuide.h"
#include "framework/runtime/RubberBander.h"
#include "framework/runtime/UserPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Input.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

namespace morvaine {

class UserPath : public MorPolygon {
public:
    // The vertex index that names the last vertex.
    static constexpr int32_t kLastVertex = std::numeric_limits<int32_t>::max();

    // Takes ownership of each object; a null one is replaced by the base kind (draws nothing, accepts
    // everything, a plain user point). Empty prompts, no cursors; a closed polygon without vertices.
    explicit UserPath(std::unique_ptr<RubberBander> rubberBander = nullptr, std::unique_ptr<PathGuide> guide = nullptr,
                      std::unique_ptr<UserPoint> prototype = nullptr);
    UserPath(const UserPath&) = delete;
    UserPath& operator=(const UserPath&) = delete;
    // A path destroyed while it is the one in input first cancels that input; any other path in input
    // is left alone.
    ~UserPath() override;

    // Null: a path is not copied. Its vertices belong to the inputs that made them, and a copy could
    // not stand in for it as the one path in input.
    MorPolygon* Clone() const override;

    // The prompts a tool sets before it starts an input: of single-point input (also of the first point
    // that line, arc and polygon input ask for on an empty path, and of a tangent's direction), of line
    // and polygon input, and of arc input. The next prompt may change between inputs.
    const String& GetFirstPrompt() const { return firstPrompt_; }
    void SetFirstPrompt(const String& prompt) { firstPrompt_ = prompt; }
    const String& GetNextPrompt() const { return nextPrompt_; }
    void SetNextPrompt(const String& prompt) { nextPrompt_ = prompt; }
    const String& GetArcPrompt() const { return arcPrompt_; }
    void SetArcPrompt(const String& prompt) { arcPrompt_ = prompt; }

    // Each deletes the object it replaces; null installs the base kind.
    void SetRubberBander(std::unique_ptr<RubberBander> rubberBander);
    void SetPathGuide(std::unique_ptr<PathGuide> guide);
    void SetPrototype(std::unique_ptr<UserPoint> prototype);
    RubberBander& GetRubberBander() const { return *rubberBander_; }
    PathGuide& GetPathGuide() const { return *guide_; }
    const UserPoint& GetPrototype() const { return *prototype_; }

    // Cursor forms by context (the host's situations under the cursor, 1 to 14). Context 0 names the
    // default form, used for every context without a form of its own.
    void SetCursor(uint32_t form, uint32_t context);
    // Context 0 forgets every context's own form (the default stays); another forgets that context's.
    void ClearCursor(int32_t context);
    uint32_t GetCursor(int32_t context) const;
    // Some context has a form of its own, or the default form is not 0.
    bool HasCursors() const;

    // Makes the path the one in input unless another is; answers whether it now is.
    static bool BeginInput(UserPath* path);
    // Ends the path's input when it is the one in input; answers the path still in input (another one,
    // or null).
    static UserPath* EndInput(UserPath* path);
    // Null when no input runs.
    static UserPath* GetPathInInput();

    // The element the last single-point input snapped to (an empty link when none).
    const ElementVuve& GetPickedElement() const { return pickedElement_; }
    // During input: the tangent's reference point (the arc runs on from the arc start in the direction
    // from it) or the arc's centre.
    const MorPoint& GetReferencePoint() const { return referencePoint_; }
    // During a tangent or arc input the vertex where the new segment starts; null otherwise.
    const PolyPoint* GetArcStart() const { return arcStart_; }
    const PolyPoint& GetCurrentPoint() const { return currentPoint_; }
    int32_t GetInputStart() const { return inputStart_; }
    // The modes of the running input, or of the last one after it ended.
    bool IsTangentMode() const { return tangentMode_; }
    bool IsArcMode() const { return arcMode_; }

    // The vertex at index (kLastVertex: the last), where it stands when next follows it: a user point
    // resolves its position (next, or when that is null the vertex after it, if any) and gives a
    // straight vertex without id; any other vertex is copied. Throws std::out_of_range (empty message)
    // for an index that names no vertex.
    virtual PolyPoint GetResolvedVertex(int32_t index, const PolyPoint* next) const;
    // Moves the start of the running input: its host call is made again from there once it returns.
    virtual void SetCurrentPoint(const PolyPoint& point);

    // The inputs. Each answers false, changing nothing, while another path is in input; otherwise the
    // path is in input until it returns. An input the user cancels removes the vertices it added and
    // answers false.
    //
    // One point with the first prompt ('IPOI'), appended; the picked element is where it snapped.
    virtual bool GetPoint();
    // The end of a line from the last vertex with the next prompt ('ILIN'); an empty path is first given
    // a point. With tangent the new vertex ends an arc that leaves the last vertex along the tangent:
    // the direction of the path's last edge, or on a path of one vertex a direction the user gives first.
    virtual bool GetNextPoint(bool tangent);
    // The end of an arc about the vertex before the last, from the last, with the arc prompt ('IARC'); a
    // path of fewer than two vertices is first given them by GetNextPoint(false).
    virtual bool GetArc();
    // The vertices of a polygon from the last vertex with the next prompt ('IPOL'); an empty path is first
    // given a point. Interactively the host's callbacks add and take back each point as the user clicks;
    // in host-polygon mode the host answers the whole polygon (closed or open), which replaces the start
    // vertex, and a cancel removes nothing.
    virtual bool GetPolygon(bool hostPolygon, bool closed);

    // A copy of the prototype at the point (position, arc angle and id).
    virtual std::unique_ptr<UserPoint> MakeUserPoint(const PolyPoint& point);
    // Turns the host's cursor into the point a click would add, has it guided and drawn, and gives the
    // cursor the chosen position, arc angle and id.
    virtual void Track(PolyPoint& cursor, bool changed);
    // Shows the candidate to the guide and replaces it by the first of its alternatives the guide
    // accepts. False when it has alternatives and the guide refused them all; true without vertices.
    virtual bool ApplyGuide(std::unique_ptr<UserPoint>& candidate);
    // Guides the point, then appends it (or the alternative the guide chose).
    virtual void AddPoint(std::unique_ptr<UserPoint> point);
    // Deletes the last vertex, when there is one.
    virtual void RemoveLastPoint();
    // Runs after an input appended its vertex; nothing in the base.
    virtual void OnPointAdded();
    // Removes the vertices added since the input started.
    virtual void CancelInput();
    virtual void SetInputStart(int32_t vertexCount);

private:
    class InputScope;

    // Fills a record's cursor set with the forms of the host's contexts in the host's order; answers
    // whether the path has any (the set stays zero otherwise).
    bool FillCursorSet(uint32_t (&cursors)[acapi::kCursorSetSize]) const;
    // Starts an input from the path's present end, tracking in the mode given, with no current point.
    void BeginInput(bool tangent, bool arc);
    // Gives a host input record the prompt and the path's cursor set.
    template <typename Record>
    void PreparePrompt(Record& record, const String& prompt) const;
    // The start of an input's host call: the last vertex resolved from the current point when one was
    // set.
    PolyPoint GetInputStartPoint() const;
    // The first point of an empty path ('IPOI' with the first prompt, no rubber band); false when the
    // user gave none.
    bool AskFirstPoint();
    // Before each host call of an input loop.
    void PrepareHostCall();

    String firstPrompt_;
    String nextPrompt_;
    String arcPrompt_;
    std::unique_ptr<PathGuide> guide_;
    std::unique_ptr<RubberBander> rubberBander_;
    std::unique_ptr<std::map<int32_t, uint32_t>> cursors_;  // null until a context gets a form
    uint32_t defaultCursor_ = 0;
    MorPoint referencePoint_;
    PolyPoint currentPoint_;
    ElementVuve pickedElement_;
    const PolyPoint* arcStart_ = nullptr;  // one of the path's own vertices; null outside input
    std::unique_ptr<UserPoint> prototype_;
    int32_t inputStart_ = 0;
    bool tangentMode_ = false;
    bool currentPointSet_ = false;
    bool arcMode_ = false;
};

}  // namespace morvaine
