// Test controls of the stand-in Geometry library: count its calls, make one fail on demand, or have it
// answer with records a test makes, so that the module's handling of every answer can be exercised.
#pragma once

#include "host/geometry/Polygon2DData.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>

namespace standin {

enum class GeometryCall : uint8_t {
    InitPolygon2DData,
    GetPolygon2DDataBoundBox,
    OrientPolygon2DData,
    OffsetPolygon2DDataEdge,
    ResizePolygon2DDataContour,
    UnifyPolygon2DData,
};

// Fills the results of an operation in place of the library and answers its code.
using GeometryAnswer = std::function<GSErrCode(GS::VAArray<Geometry::Polygon2DData>& results)>;

// The next `times` calls (-1: every call) answer code without doing anything.
void FailGeometryCall(GeometryCall call, GSErrCode code, int32_t times = 1);
// The next call of an operation (offset, resize or unify) answers through answer instead.
void AnswerGeometryCall(GeometryCall call, GeometryAnswer answer);
// Forgets the faults and answers and sets every count back to 0.
void ResetGeometryControl();
int64_t CountGeometryCalls(GeometryCall call);

// For the library itself: counts the call, and answers whether a fault takes its place (and which).
bool TakeGeometryFault(GeometryCall call, GSErrCode* code);
// The answer set for the call, taken (empty when there is none).
GeometryAnswer TakeGeometryAnswer(GeometryCall call);

}  // namespace standin
