/*
 * Supplies the copy of a picture part, which the caller owns.
 */
#include "framework/library/PictureSource.h"

namespace morvaine {

PictureSource::~PictureSource() = default;

PictureSource* PictureSource::Clone() const { return new PictureSource(*this); }

}  // namespace morvaine
