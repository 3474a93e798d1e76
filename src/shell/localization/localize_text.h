#pragma once

#include "engine/render/label.h"
#include "shell/localization/text_key.h"

namespace quandrel {

// Keeps the label on its object showing a text in the player's language.
class LocalizeText : public Component {
 public:
  const TextKey& Key() const { return _key; }
  Ref<Label> GetLabel() const { return _txText; }

  // Also shows the object. With no parameters, the last ones stay.
  void SetLanguageId(TextKey key, TextParams params);
  template <class... Args>
  void SetLanguageId(TextKey key, const Args&... args) {
    SetLanguageId(std::move(key), MakeTextParams(args...));
  }

  void UpdateParam(TextParams params);
  template <class... Args>
  void UpdateParam(const Args&... args) {
    UpdateParam(MakeTextParams(args...));
  }

  // Words that are the same in every language.
  void SetPlainText(std::string_view text);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void SetText();

  FIELD(Ref<Label>, _txText);
  OPTIONAL_FIELD(TextKey, _key);  // with none, the label keeps its own text
  FIELD(TextParams, _param);
};

}  // namespace quandrel
