#include "levels/kit/hidden_object_level.h"

#include <algorithm>

#include "core/ui_extensions.h"
#include "engine/content/template.h"

namespace quandrel {

Routine HiddenObjectLevel::WaitForWin() {
  co_await Until([this] { return AllFound(); });
  _win = true;
}

void HiddenObjectLevel::Seek(Ref<ObjectTappable> target) {
  target->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable> found) {
    if (!AllFound()) OnTargetObjFound(found);
  });
  const Ref<TargetObjectUI> card = Clone(_targetObjectUITemplate, _scrollContent);
  card->Show();
  _targetObjectUI.push_back(card);
}

Ref<TargetObjectUI> HiddenObjectLevel::TakeNextCard() {
  const Ref<TargetObjectUI> card = _targetObjectUI.at(_indexTarget++);
  UIExtensions::ScrollToCenter(_scrollRect, card);
  return card;
}

std::string WithoutTappableMarker(std::string_view name) {
  constexpr std::string_view kMarker = "[tappable]";
  std::string rest(name);
  for (size_t at; (at = ToLower(rest).find(kMarker)) != rest.npos;) rest.erase(at, kMarker.size());
  return rest;
}

std::string SnakeCaseStep(std::string_view name) {
  std::string step = ToLower(WithoutTappableMarker(name));
  std::ranges::replace(step, ' ', '_');
  return step;
}

}  // namespace quandrel
