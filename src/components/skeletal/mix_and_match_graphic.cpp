/*
 * Works out the list of skins a figure should wear and hands it over whole. ApplySkin builds the
 * list afresh, the two adding methods start from what is worn, and both ways end in Wear, which
 * marks the figure as dressed.
 */
#include "components/skeletal/mix_and_match_graphic.h"

namespace quandrel {
namespace {

std::string_view CategoryOf(std::string_view skin) { return skin.substr(0, 4); }

}  // namespace

REGISTER_COMPONENT(MixAndMatchGraphic);

void MixAndMatchGraphic::OnLoaded() {
  if (!GetSkeletonGraphic()) throw FieldError("it needs a SkeletonGraphic on its object");
  GetSkeletonGraphic()->RequireSkins(defaultSkinNames);
}

void MixAndMatchGraphic::OnStart() {
  // A level may dress a figure before it first shows it; the defaults must not undo that.
  if (_applyOnStart && !_dressed && GetSkeletonGraphic()->Worn().empty()) ApplySkin();
}

void MixAndMatchGraphic::ApplySkin(const SkinNames& skinNames, bool setToSetupPose) {
  SkinNames skins = skinNames;
  if (useBaseSkin && GetSkeletonGraphic()->HasSkin(baseSkinName))
    skins.insert(skins.begin(), baseSkinName);
  Wear(skins, setToSetupPose);
}

void MixAndMatchGraphic::AddSkin(const SkinNames& skinNames) {
  AddTo(GetSkeletonGraphic()->Worn(), skinNames);
}

void MixAndMatchGraphic::AddSkinSkeletonAnimation(const SkinNames& skinNames) {
  SkinNames worn = GetSkeletonGraphic()->Worn();
  for (const std::string& name : skinNames) {
    // An unknown name must not take off a skin that it cannot replace.
    if (!GetSkeletonGraphic()->HasSkin(name)) continue;
    // With "hair-a" and "face-b" worn, adding "hair-c" leaves "face-b" and "hair-c". New skins go
    // on only after this loop, so two of one category can be added together.
    std::erase_if(worn,
                  [&](const std::string& old) { return CategoryOf(old) == CategoryOf(name); });
  }
  AddTo(std::move(worn), skinNames);
}

bool MixAndMatchGraphic::IsSkinAddedToCustomSkin(std::string_view skinToCheck) const {
  return std::ranges::count(GetSkeletonGraphic()->Worn(), skinToCheck) > 0;
}

void MixAndMatchGraphic::AddTo(SkinNames worn, const SkinNames& skinNames) {
  for (const std::string& name : skinNames) {
    if (!GetSkeletonGraphic()->HasSkin(name)) continue;
    // A skin already worn moves to the end instead of appearing twice.
    std::erase(worn, name);
    worn.push_back(name);
  }
  Wear(worn, true);
}

void MixAndMatchGraphic::Wear(const SkinNames& skins, bool setToSetupPose) {
  _dressed = true;
  GetSkeletonGraphic()->Wear(skins);
  if (setToSetupPose) GetSkeletonGraphic()->SkipCrossFade();
}

}  // namespace quandrel
