#pragma once

#include "engine/skeleton/skeleton_graphic.h"

namespace quandrel {

// One stage of a dressing-up sequence.
struct ListSkeletalSkin {
  FIELD(SkinNames, strings);
};

// Changes what the figure on its object wears over its own `skins`.
class MixAndMatchGraphic : public Component {
 public:
  // Wears the base skin and these, and nothing applied before. An unknown name is a logged error.
  // With `setToSetupPose`, an animation set along with the new look does not fade from the old.
  void ApplySkin(const SkinNames& skinNames, bool setToSetupPose = true);
  void ApplySkin() { ApplySkin(defaultSkinNames); }
  // These two keep what is worn and skip unknown names. The second first takes off the worn skins
  // of the same category, which is the first four letters of a name: "hair", "face", "hat-".
  void AddSkin(const SkinNames& skinNames);
  void AddSkinSkeletonAnimation(const SkinNames& skinNames);
  bool IsSkinAddedToCustomSkin(std::string_view skinToCheck) const;

  const SkinNames& DefaultSkinNames() const { return defaultSkinNames; }
  Ref<SkeletonGraphic> GetSkeletonGraphic() const { return Get<SkeletonGraphic>(); }

  OPERATION(Test) { ApplySkin(); }

  FIELD(bool, useBaseSkin, true);
  FIELD(std::string, baseSkinName);
  FIELD(SkinNames, defaultSkinNames);

 protected:
  void OnLoaded() override;
  void OnStart() override;

 private:
  void Wear(const SkinNames& skins, bool setToSetupPose);
  void AddTo(SkinNames worn, const SkinNames& skinNames);

  FIELD(bool, _applyOnStart, true);

  bool _dressed = false;
};

}  // namespace quandrel
