/*
 * Runs the popup that offers special levels until a remotely configured day begins. Init has to
 * come before the popup is shown: it unlocks the first level, makes the tiles and reads the last
 * day into _lastDayEvent. Activation then starts CountDown, which rewrites the remaining time each
 * frame and closes the popup when the day arrives. A click on a locked tile is passed on to the
 * book menu.
 */
#include "shell/book/popup_golden_week_level.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"
#include "shell/book/menu.h"

namespace quandrel {
namespace {

using namespace std::chrono;

// The shape fixes the length and the place of each digit, so the ParseInt results can be used
// unchecked. A day without its leading zero is refused here; a 30th of February fits the shape and
// is refused by ok().
std::optional<sys_days> ParseDay(std::string_view text) {
  constexpr std::string_view kShape = "00/00/0000";
  const auto fits = [](char given, char shape) {
    return shape == '0' ? given >= '0' && given <= '9' : given == shape;
  };
  if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;
  const auto number = [text](size_t at, size_t digits) {
    return *ParseInt(text.substr(at, digits));
  };
  const year_month_day date = year(number(6, 4)) / number(0, 2) / number(3, 2);
  return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

// 90061 seconds give "1D 01:01:01"; below one day the day part is left out.
std::string FormatTimeLeft(seconds left) {
  const days wholeDays = floor<days>(left);
  const hh_mm_ss time(left - wholeDays);
  return fmt::format("{}{:02}:{:02}:{:02}",
                     wholeDays.count() > 0 ? fmt::format("{}D ", wholeDays.count()) : "",
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

REGISTER_COMPONENT(SpecialLevelUI);
REGISTER_COMPONENT(PopupGoldenWeekLevel);

std::optional<sys_days> SpecialEventLastDay() {
  const std::string text =
      GameServiceManager::RemoteConfigValue().Get("specialEvent_LastDay").StringValue();
  LogDebug("special event last day : {}", text);
  if (text.empty()) return sys_days(Clock::Today().time_since_epoch() - days(1));
  const std::optional<sys_days> day = ParseDay(text);
  if (!day) LogError("specialEvent_LastDay is '{}', which is not a date written MM/dd/yyyy", text);
  return day;
}

void SpecialLevelUI::Init(const LevelData& data, int index) {
  SetLevel(data, index);
  Refresh();
}

void SpecialLevelUI::Refresh() {
  if (Data()) RefreshLock();
}

void PopupGoldenWeekLevel::Init() {
  GameDataManager& data = *GameDataManager::Instance();
  const std::vector<const LevelData*>& levels = data.SpecialLevelData().Data;
  if (!levels.empty() && !data.IsLevelUnlock(levels.front()->ID))
    data.UnlockLevelByAd(levels.front()->ID);

  // Tiles from an earlier Init are used again, so each gets its click handler only once.
  while (_levelList.size() < levels.size()) {
    _levelList.push_back(Clone(_tilePattern, _tilePattern->Parent()));
    _levelList.back()->onLockedClick.Add(this, [](const LevelData& level, int index) {
      Menu::Instance()->UnlockLevel(level, index);
    });
  }
  for (int i = 0; i < std::ssize(levels); ++i) _levelList[i]->Init(*levels[i], i);
  // An unreadable date keeps the day from the last Init. Before any was read that is the epoch, so
  // the countdown ends at once.
  _lastDayEvent = SpecialEventLastDay().value_or(_lastDayEvent);
}

void PopupGoldenWeekLevel::Refresh() {
  for (const Ref<SpecialLevelUI>& tile : _levelList) tile->Refresh();
}

Routine PopupGoldenWeekLevel::CountDown() {
  // At least one frame passes, so that Show has finished before Close begins.
  do {
    // Held at zero, since the first pass also runs when the day has already begun.
    _remainTxt->SetText(FormatTimeLeft(std::max(floor<seconds>(_lastDayEvent - Clock::Now()), 0s)));
    co_await NextFrame();
  } while (Clock::Now() < _lastDayEvent);
  Close();
}

}  // namespace quandrel
