/*
 * Fills the debug overlay with switches, numbers and buttons, each bound to a member function of
 * the current DebugPanelOptions.
 */
#include "services/debug_panel.h"

#include "core/debug_panel_options.h"
#include "engine/debug/debug_overlay.h"

namespace quandrel {

void OpenDebugPanel() {
  using Options = DebugPanelOptions;
  constexpr int kPositionStep = 10;
  // Ties a member function to the options object that is current at this moment. Only its address
  // is stored, so the object must live as long as the panel can call it.
  const auto bound = [](auto member) { return std::bind_front(member, &Options::Current()); };
  const Ref<DebugOverlay> panel = DebugOverlay::Open();

  panel->AddHeading("Level");
  panel->AddSwitch("Top bar", bound(&Options::Top), bound(&Options::SetTop));
  panel->AddSwitch("Bottom bar", bound(&Options::Bottom), bound(&Options::SetBottom));
  panel->AddSwitch("Only clock and title", bound(&Options::OnlyClockAndTitle),
                   bound(&Options::SetOnlyClockAndTitle));

  panel->AddHeading("Medium rectangle");
  // X and Y share one step, so both coordinates are adjusted equally.
  panel->AddNumber("X", bound(&Options::XPosition), bound(&Options::SetXPosition), kPositionStep);
  panel->AddNumber("Y", bound(&Options::YPosition), bound(&Options::SetYPosition), kPositionStep);
  panel->AddAction("Show", bound(&Options::ShowMREC));
  panel->AddAction("Move", bound(&Options::SetPos));
  panel->AddAction("Hide", bound(&Options::HideMREC));

  panel->AddHeading("Mediation");
  panel->AddAction("Test suite", bound(&Options::ShowCreativeDebug));
}

}  // namespace quandrel
