#pragma once

#include "engine/render/label.h"

namespace quandrel::publisher {

// The prompt that sends the player to the store for a newer version.
class ZorvinPopupForceUpdate : public Component {
 public:
  static Ref<ZorvinPopupForceUpdate> Create(Ref<Node> parent);

  void ShowOkOnly() { ShowGroups(false); }
  void ShowOkCancel() { ShowGroups(true); }
  // Puts the labels into the system's language, if there are words for it.
  void UpdateUI();

  OPERATION(ButtonUpdate);
  OPERATION(ButtonCancel) { Hide(); }

 private:
  void ShowGroups(bool canCancel);

  FIELD(Ref<Object>, _groupOkCancel);
  FIELD(Ref<Object>, _groupOk);
  FIELD(Ref<Label>, _textTitle);
  FIELD(Ref<Label>, _textUpdate);
  FIELD(Ref<Label>, _textUpdate1);
  FIELD(Ref<Label>, _textCancel);
};

}  // namespace quandrel::publisher
