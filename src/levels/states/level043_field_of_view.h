#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_graphic.h"

namespace quandrel::level043 {

struct ViewCastInfo {
  bool hit = false;
  Vec2 point;
  float dst = 0;
  float angle = 0;
};

// Where the last rays on either side of a shadow's edge end.
struct EdgeInfo {
  std::optional<Vec2> pointA;
  std::optional<Vec2> pointB;
};

// A cone of sight: draws what obstacles leave of it, and looks for targets five times a second.
// Lengths are world units; angles are degrees clockwise from straight up.
class FieldOfView : public Component {
 public:
  FIELD(float, viewRadius);
  FIELD(float, viewAngle);
  FIELD(float, fovRotation);
  FIELD(LayerMask, targetMask);
  FIELD(LayerMask, obstacleMask);
  FIELD(float, meshResolution);  // rays a degree
  FIELD(int, edgeResolveIterations);
  FIELD(float, edgeDstThreshold);  // a greater jump between neighbouring rays is an edge
  FIELD(Ref<MeshGraphic>, viewMesh);

  // At each scan: for every target within the radius, and then for it again if it is in plain view.
  Event<Ref<Collider>> onTargetNear;
  Event<Ref<Collider>> onTargetSeen;

 private:
  void OnStart() override;
  // A shut eye's empty fan changes nothing.
  void LateTick() override {
    if (viewRadius <= 0 && viewMesh->vertices.empty()) return HeldStill();
    DrawFieldOfView();
  }

  Routine FindTargetsWithDelay(float delay);
  void FindVisibleTargets();
  bool Sees(Vec2 point) const;

  void DrawFieldOfView();
  std::vector<Vec2> CastFan() const;
  ViewCastInfo ViewCast(float globalAngle) const;
  EdgeInfo FindEdge(const ViewCastInfo& lower, const ViewCastInfo& upper) const;
  bool IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const;
};

}  // namespace quandrel::level043
