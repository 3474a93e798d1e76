// A level's start and end. The clock is in gameplay_countdown.cpp; buttons and the idle player are
// in gameplay_help.cpp.
#include "core/gameplay_manager.h"

#include "components/area.h"
#include "components/interact_bounder.h"
#include "core/debug_panel_options.h"
#include "core/game_data_manager.h"
#include "core/level_handler_base.h"
#include "core/sound/bgm.h"
#include "core/sound/sound_manager.h"
#include "core/ui_extensions.h"
#include "engine/engine.h"
#include "engine/tween/prepared_tween.h"
#include "services/game_service_manager.h"
#include "shell/back_key.h"
#include "shell/popups/offer_popups.h"
#include "shell/popups/popup_hint.h"
#include "shell/popups/result_popups.h"

namespace quandrel {

REGISTER_COMPONENT(GameplayManager);

GameplayManager::GameplayManager() = default;

void GameplayManager::OnCreate() {
  Singleton::OnCreate();
  // A second instance stops here and connects no buttons. The base call has to come first, as it
  // settles which one is the instance.
  if (!IsTheInstance()) return;
  if (GameServiceManager::IsCheat()) {
    // Registered with this object as the owner, which is the key OnDeactivate uses to remove it.
    DebugPanelOptions::Current().PropertyChanged.Add(
        this, std::bind_front(&GameplayManager::OnHUDChange, this));
  }
  _hintButton->onClick.Add(this, [this] { OnHintButtonClick(); });
  _moreTimeButton->onClick.Add(this, [this] { OnMoreTimeButtonClick(); });
  _skipButton->onClick.Add(this, [this] { OnSkipLevelClick(); });
  _backButton->onClick.Add(this, [this] { OnQuitClick(); });
  BackKey::Answer(_backButton);
  _settingButton->onClick.Add(this, [this] { OnSettingClick(); });
  // Kept before the clock first pulses, because PulseClock turns the text red and then tints it
  // back to this colour.
  _backUpTextColor = _remainTimeText->color;

  const bool inReview = GameServiceManager::IsReviewMode();
  // One of the two buttons is shown at a time: settings in review mode, back otherwise.
  _backButton->SetActive(!inReview);
  _settingButton->SetActive(inReview);
}

void GameplayManager::OnDeactivate() { DebugPanelOptions::Current().PropertyChanged.Remove(this); }

void GameplayManager::OnStart() {
  GameServiceManager::IsCheat() ? GameServiceManager::HideBanner()
                                : GameServiceManager::ShowBanner();
  // Initialize throws when no level can be built. The test of the handler and its data further
  // down decides whether play can begin.
  Guarded([this] { Initialize(); });
  ReadRemoteValues();
  ListAreas = Engine::Canvas().GetAllInChildren<Area>();
  _clickFxPool = UIExtensions::InitObjectPool(_clickFxTemplate, 10, true);
  if (!_levelHandler || !_levelHandler->HasData()) {
    // The error has been logged. Leave the player the way out.
    SetInteractButtons(false);
    // Must follow the call above, which switches the back button off with the rest.
    return _backButton->SetInteractable(true);
  }
  NoteLevelPlayed();
  // Both start equal, so the played time begins at 0. With a duration of 120 and 90 seconds left,
  // it is 30.
  _limitedTime = _remainDuration = static_cast<int>(_levelHandler->Data().Duration);
  ShowRemainingTime();

  if (!_levelHandler->Data().HaveJumpScare) return StartLevel();
  // The level waits until the warning calls StartLevel, which lifts the pause. Until then the
  // state stays NONE, so neither the clock nor an advert break can start.
  _levelHandler->SetPaused(true);
  _popupWarning->Init([this] { StartLevel(); });
  _popupWarning->Show();
}

void GameplayManager::Initialize() {
  const Ref<GameDataManager> store = GameDataManager::Instance();
  // A handler already set in the scene is used as it is; only without one is the current level
  // built.
  if (!_levelHandler) BuildLevel();
  // The class name is qualified because the member function InteractBounder hides it here.
  _interactBounder = _levelHandler->Get<quandrel::InteractBounder>();
  if (!_interactBounder) _interactBounder = _levelHandler->Add<quandrel::InteractBounder>();
  _moreTimeText->SetText(fmt::format("+{}s", _moreTimeSeconds));

  // Data that the level already carries wins over the store's current level.
  if (store && !_levelHandler->HasData()) _levelHandler->SetData(store->CurrentLevelData);
  const LevelData& level = _levelHandler->Data();
  _levelId = level.ID;
  _levelHandler->SetRefPopupHint(_popupHint);
  ObjectiveLocalizeText()->SetLanguageId(level.ObjectiveLocalizeKey);
  // Comes after the data and the hint popup have been handed over, so the level can use both while
  // it initializes.
  _levelHandler->Initialize();
  SoundManager::PlayBGM(level.music);
}

void GameplayManager::BuildLevel() {
  const Ref<GameDataManager> store = GameDataManager::Instance();
  // Thrown before anything is created, which leaves the handler null for OnStart to notice.
  if (!store || !store->LevelPref) throw std::logic_error("no level has been loaded");
  // Created hidden, so the name and anchors are settled before the level is first seen.
  const Ref<Object> root = store->LevelPref.InstantiateHidden(_levelContainer);
  _levelHandler = root->Get<LevelHandlerBase>();
  if (!_levelHandler) throw std::logic_error("the root of a level's template must be its script");
  if (root->Name().empty()) root->SetName("level");
  // A root without a size of its own is stretched over the whole container; one with a size keeps
  // it.
  if (root->Size() == Vec2{}) root->SetAnchors({{0, 0}, {1, 1}});
  root->Show();
}

void GameplayManager::ReadRemoteValues() {
  RemoteConfigValue& remote = GameServiceManager::RemoteConfigValue();
  _enablePopMoreTime = remote.Get("enableMREC_popupMoreTime").BoolValue();
  _enablePopupSkip = remote.Get("enableMREC_popupSkip").BoolValue();
  _enablePopupHint = remote.Get("enableMREC_popupHint").BoolValue();
  // These replace the starting intervals of 90 and 25 seconds set in the class.
  _adbreakInterval = remote.Get("ingameAdInterval").IntValue();
  _afkInterval = remote.Get("afkInterval").IntValue();

  // An icon shows where the button leads straight to an advert, and is hidden where a popup opens
  // first.
  _moreTimeAdIcon->SetActive(!_enablePopMoreTime);
  _skipLevelAdIcon->SetActive(!_enablePopupSkip);
  _hintAdIcon->SetActive(!_enablePopupHint);
}

void GameplayManager::NoteLevelPlayed() {
  const Ref<GameDataManager> store = GameDataManager::Instance();
  // Compares IDs, so the stored value only rises. With 12 stored, playing level 8 changes nothing,
  // while level 13 is stored and reported as "lv_13".
  if (!store || store->UserMaxLevelPlayed() >= _levelId) return;
  store->SetUserMaxLevelPlayed(_levelId);
  GameServiceManager::SetUserProperties("current_level", fmt::format("lv_{}", _levelId));
}

void GameplayManager::StartLevel() {
  _levelHandler->SetPaused(false);
  // Has to be set before StartCountDown, which returns at once while the state is NONE.
  State = GameState::PLAYING;
  StartCountDown();
  // The entrance is optional: a label without a prepared tween just stays as it is.
  if (const Ref<PreparedTween> entrance = _objectiveText->Get<PreparedTween>()) entrance->Play();
  _levelHandler->SetInteractable(true);
  _levelHandler->StartLevel();
}

void GameplayManager::Win() {
  LogDebug("Level Win");
  // The win is recorded, and the next level opened, before the popup appears.
  GameDataManager::Instance()->FinishLevel(_levelId, GetPlayedTime());
  ShowResult(_popupWin);
}

void GameplayManager::Lose() {
  LogDebug("Level Lose");
  ShowResult(_popupLose);
}

void GameplayManager::ShowResult(Ref<ResultPopup> popup) {
  if (const Ref<Bgm> music = Bgm::Instance()) music->Stop();
  // The popup gets its picture before it is shown.
  popup->Init(_levelHandler->Data().ThumbnailSprite);
  popup->Show();
}

Ref<LocalizeText> GameplayManager::ObjectiveLocalizeText() const {
  return _objectiveText->Get<LocalizeText>();
}

void GameplayManager::OnHUDChange(const DebugPanelOptions& options, std::string_view propertyName) {
  // Names are compared in lower case, so their capitals do not matter. A name that matches none of
  // the three changes nothing.
  const std::string option = ToLower(propertyName);
  // The bars are only made transparent and stay active, whereas the back button is deactivated.
  if (option == "top") _topBar->SetAlpha(options.Top() ? 1 : 0);
  if (option == "bottom") _bottomBar->SetAlpha(options.Bottom() ? 1 : 0);
  if (option == "onlyclockandtitle") _backButton->SetActive(!options.OnlyClockAndTitle());
}

}  // namespace quandrel
