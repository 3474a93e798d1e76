#pragma once

namespace quandrel {

// Puts DebugPanelOptions on the screen, for the rest of the run.
void OpenDebugPanel();

}  // namespace quandrel
