#pragma once

#include "engine/render/image.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// The hint that the level chose: a text, or a picture with a caption.
class PopupHint : public BasePopup {
 public:
  // A picture with no key keeps the caption that it has.
  void Init(const TextKey& hintLocalizeKey, const Sprite& sprite = {}, bool textOnly = true,
            TextParams param = {});

 private:
  void OnCreate() override;

  FIELD(Ref<LocalizeText>, _hintOnlyText);
  FIELD(Ref<LocalizeText>, _hintText);
  FIELD(Ref<Image>, _hintImg);
  FIELD(Ref<Object>, _textPanel);
  FIELD(Ref<Object>, _imagePanel);
  FIELD(Ref<Button>, _textHintContinueBtn);
  FIELD(Ref<Button>, _imageHintContinueBtn);
  Vec2 _backupPos;
};

}  // namespace quandrel
