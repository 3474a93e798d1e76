/*
 * Builds the update prompt from a template, shows one of its two button groups and opens the store
 * from ButtonUpdate. UpdateUI takes its words from a second template, a list with an entry per
 * language, which is instantiated hidden just for the lookup. The store address comes from
 * ForceUpdateConfig, with the app's own market page as the fallback.
 */
#include "publisher_sdk/update/zorvin_popup_force_update.h"

#include "engine/content/template.h"
#include "platform/device.h"
#include "publisher_sdk/update/force_update_config.h"

namespace quandrel::publisher {
namespace {

struct LocalizeInfo {
  FIELD(std::string, language);
  FIELD(std::string, cancel);
  FIELD(std::string, update);
  FIELD(std::string, title);
};

class ZorvinPopupForceUpdateLanguage : public Component {
 public:
  FIELD(std::vector<LocalizeInfo>, localizeInfos);
};

REGISTER_COMPONENT(ZorvinPopupForceUpdate);
REGISTER_COMPONENT(ZorvinPopupForceUpdateLanguage);

std::string StoreLink() {
  const std::string link =
      ZorvinConfig::Instance<ForceUpdateConfig>()->z_core_popupUpdate_url_store_android;
  const std::string lower = ToLower(link);
  if (lower.starts_with("https://") || lower.starts_with("market://")) return link;
  if (!link.empty()) LogWarning("ignored the store link {}: it is neither https nor market", link);
  return "market://details?id=" + Device::AppIdentifier();
}

}  // namespace

Ref<ZorvinPopupForceUpdate> ZorvinPopupForceUpdate::Create(Ref<Node> parent) {
  return Template::Load("publisher/ZorvinPopupForceUpdate.xml")
      .Instantiate(parent)
      ->Get<ZorvinPopupForceUpdate>();
}

void ZorvinPopupForceUpdate::ShowGroups(bool canCancel) {
  _groupOkCancel->SetActive(canCancel);
  _groupOk->SetActive(!canCancel);
}

void ZorvinPopupForceUpdate::UpdateUI() {
  const Ref<Object> asset =
      Template::Load("publisher/ZorvinPopupForceUpdateLanguage.xml").InstantiateHidden(this);
  const auto& infos = asset->Get<ZorvinPopupForceUpdateLanguage>()->localizeInfos;
  // The language must match exactly. Without a match the labels keep the texts they had.
  const auto info = std::ranges::find(infos, Device::Facts().language, &LocalizeInfo::language);
  if (info != infos.end()) {
    _textTitle->SetText(info->title);
    _textUpdate->SetText(info->update);
    _textUpdate1->SetText(info->update);
    _textCancel->SetText(info->cancel);
  }
  // `info` points into the list this object holds, so the texts are read before it is destroyed.
  asset->DestroyObject();
}

void ZorvinPopupForceUpdate::ButtonUpdate() { Device::OpenUrl(StoreLink()); }

}  // namespace quandrel::publisher
