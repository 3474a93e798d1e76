/*
 * Fills the hint popup in one of two layouts. Init picks the text or the picture panel, and with
 * it whether an advert follows the opening, while OnCreate wires what both share.
 */
#include "shell/popups/popup_hint.h"

#include "services/game_service_manager.h"
#include "shell/popups/popup_support.h"

namespace quandrel {

REGISTER_COMPONENT(PopupHint);

void PopupHint::Init(const TextKey& hintLocalizeKey, const Sprite& sprite, bool textOnly,
                     TextParams param) {
  _textPanel->SetActive(textOnly);
  _imagePanel->SetActive(!textOnly);
  if (textOnly) {
    _hintOnlyText->SetLanguageId(hintLocalizeKey, std::move(param));
    openCompleteAction = [this] { ShowMrec(); };
  } else {
    // The picture takes the advert's room.
    openCompleteAction = nullptr;
    ShowThumbnail(*_hintImg, sprite);
    if (hintLocalizeKey) _hintText->SetLanguageId(hintLocalizeKey, std::move(param));
  }
}

void PopupHint::OnCreate() {
  // Read once, before an opening can have moved the panel.
  _backupPos = _panel->LocalPosition();
  openAction = [this] {
    // Undoes the shift of an earlier opening, which would otherwise remain when the advert's
    // layout is wanted again.
    _panel->SetLocalPosition(_backupPos);
    UseNoAdLayoutIf(GameServiceManager::IsCheat());
  };
  closeAction = GameServiceManager::HideMrec;
  CloseOnClick(_textHintContinueBtn);
  CloseOnClick(_imageHintContinueBtn);
}

}  // namespace quandrel
