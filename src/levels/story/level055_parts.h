// The parts of the hospital that work by themselves once the story sets them going.
#pragma once

#include <fmt/format.h>

#include "engine/particles/particle_effect.h"
#include "engine/render/label.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/kit.h"

namespace quandrel::level055 {

// What every floor has.
class Level055_Floor : public Component {
 public:
  void MonsterPlays(std::string_view animation) {
    monster->SetAnimation(animation, false);
    monster->AddAnimation("idle");
  }

  // The escape button pulses once running is safe; before that it wears its red warning.
  void ShowSafe(bool safe) {
    const Ref<PreparedTween> pulse = escapeButton->Get<PreparedTween>();
    unsafeLook->SetActive(!safe);
    if (safe) {
      pulse->Play();
    } else {
      pulse->Rewind();
    }
  }

  FIELD(Ref<TouchableObject>, escapeButton);
  FIELD(Ref<Object>, unsafeLook);
  FIELD(Ref<SkeletalUIAnimationController>, monster);
  FIELD(Ref<Object>, failWallAnimation);
  FIELD(Ref<Object>, outwittedAnimation);
  FIELD(Ref<Object>, girlRight);
  FIELD(std::string, arrivalLine);
};

// Stretches the gauze from this object, the knot on the hook, to its free end.
class Level055_Rope : public Component {
  void Tick() override {
    const Vec2 rope = gauzeOnHookDraggable->LocalPosition() - LocalPosition();
    gauzeRectTransform->SetLocalRotation(rope.Angle() + 90);
    gauzeRectTransform->SetSize({gauzeRectTransform->Size().x, rope.Length()});
  }

  FIELD(Ref<Object>, gauzeOnHookDraggable);
  FIELD(Ref<Object>, gauzeRectTransform);
};

// Presses three pieces of scrap into a floor panel.
class Level055_MetalMachine : public Component {
 public:
  bool IsFull() const { return metalMaterialsCount == kMetalNeeded; }

  void Feed(Ref<DraggableObject> metal) {
    Play(machineSound);
    metal->SetInteractable(false);
    ScaleTo(metal, 0, 0.5f).OnComplete([metal] { metal->Hide(); });
    if (metalMaterialsCount++ == 0) Fade(machineProgress, 1, 0.25f);

    const float fill = static_cast<float>(metalMaterialsCount) / kMetalNeeded;
    KillTweens(machineProgressImage);
    TweenField(machineProgressImage, &Image::fillAmount, fill, 0.5f);
    machineProgressText->SetText(fmt::format("{}/{}", metalMaterialsCount, kMetalNeeded));
    KillTweens(this, true);
    ShakePosition(this, 1, {5, 5}, {.vibrato = 20});
    machineSparks->Play();
    if (!IsFull()) return;

    metalPanelAnimation->Show();
    Fade(machineProgress, 0, 0.5f).SetDelay(0.5f);
  }

 private:
  static constexpr int kMetalNeeded = 3;

  FIELD(Ref<ParticleEffect>, machineSparks);
  FIELD(Ref<Object>, metalPanelAnimation);
  FIELD(Ref<Object>, machineProgress);
  FIELD(Ref<Image>, machineProgressImage);
  FIELD(Ref<Label>, machineProgressText);
  FIELD(Sound, machineSound);
  int metalMaterialsCount = 0;
};

// The monster's face, its claw marks and its slimy prints, over the whole stage.
class Level055_Scare : public Component {
 public:
  Routine Strike() {
    Show();
    co_await Fade(this, 1, 0.5f);
    for (float i = 0; const Ref<Image>& scratch : scratchImgs) {
      TweenField(scratch, &Image::fillAmount, 1, 0.2f).SetDelay(0.15f * i);
      Fade(scratch, 0, 0.2f).SetDelay(0.5f * i++);
    }
    Play(scratchSound);
    co_await Seconds(0.5f);
    for (const Ref<Image>& print : handBloods) Fade(print, 1, 0.25f);
    Play(screamSound);
  }

 private:
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Image>, handBloods);
  FIELD(Sound, scratchSound);
  FIELD(Sound, screamSound);
};

}  // namespace quandrel::level055
