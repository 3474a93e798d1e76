#pragma once

#include "engine/base/xml.h"

namespace quandrel {

// The tree with every use of a piece, <Repeat>, `if` and `unless` worked out. Pieces come from the
// root's own <Piece> children and from every *.pieces.xml of the content. Throws ContentError.
XmlElement ExpandPieces(const XmlElement& root);

}  // namespace quandrel
