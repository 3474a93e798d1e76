/*
 * Runs a Dear ImGui panel inside the engine's own scene. Each row is a closure that shows one
 * control and returns an action if the tester used it. LateTick feeds the input, shows the rows,
 * closes ImGui's frame and then runs the chosen action; Draw later turns the finished frame into
 * meshes. ImGui's y grows downwards and the engine's upwards, so positions pass through ToLocal.
 */
#include "engine/debug/debug_overlay.h"

#include <imgui.h>

#include <climits>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

// The panel is laid out in canvas units, from the top left of the screen.
constexpr const char* kTitle = "Debug";
constexpr float kFontSize = 39;
constexpr float kControlScale = 4;
constexpr float kNumberWidth = 320;
constexpr float kStartFromTop = 300;

Bitmap BuildFont() {
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  config.SizePixels = kFontSize;
  fonts.AddFontDefault(&config);
  unsigned char* coverage = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) {
    const uint8_t alpha = *coverage++;
    // White already multiplied by its alpha. The rows stay in ImGui's order, top first, and Draw
    // turns v over to match.
    pixel = {alpha, alpha, alpha, alpha};
  }
  return bitmap;
}

}  // namespace

Ref<DebugOverlay> DebugOverlay::Open() {
  const Ref<Object> object = Engine::Canvas().AddChild("debugOverlay");
  object->SetAnchors({{0, 0}, {1, 1}});
  object->SetSorting({SortingLayer::System, INT_MAX});
  object->SetRunsWhileSuspended(true);
  return object->Add<DebugOverlay>();
}

DebugOverlay::DebugOverlay() : _context(ImGui::CreateContext()) {
  // A new context becomes current by itself only if there was none, so without this a second panel
  // would set up the first one's.
  ImGui::SetCurrentContext(_context);
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetStyle().ScaleAllSizes(kControlScale);
  _font.Edit() = BuildFont();
}

DebugOverlay::~DebugOverlay() { ImGui::DestroyContext(_context); }

void DebugOverlay::AddHeading(std::string text) {
  _rows.push_back({std::move(text), [](const char* name) {
                     // The name goes through "%s" so that a '%' in it is not read as a format.
                     ImGui::TextDisabled("%s", name);
                     return Action();
                   }});
}

void DebugOverlay::AddSwitch(std::string name, std::function<bool()> get,
                             std::function<void(bool)> set) {
  // The value is read anew each time the row is shown, so the panel follows changes made
  // elsewhere. A new value is handed back as an action, not set here. ImGui tells controls apart
  // by their labels, so the names of rows must differ.
  _rows.push_back({std::move(name), [get, set](const char* label) -> Action {
                     bool value = get();
                     if (!ImGui::Checkbox(label, &value)) return nullptr;
                     return [set, value] { set(value); };
                   }});
}

void DebugOverlay::AddNumber(std::string name, std::function<int()> get,
                             std::function<void(int)> set, int step) {
  _rows.push_back({std::move(name), [get, set, step](const char* label) -> Action {
                     int value = get();
                     ImGui::SetNextItemWidth(kNumberWidth);
                     if (!ImGui::InputInt(label, &value, step)) return nullptr;
                     return [set, value] { set(value); };
                   }});
}

void DebugOverlay::AddAction(std::string name, Action action) {
  _rows.push_back({std::move(name), [action](const char* label) -> Action {
                     return ImGui::Button(label) ? action : nullptr;
                   }});
}

void DebugOverlay::LateTick() {
  ImGui::SetCurrentContext(_context);
  FeedInput();
  ImGui::NewFrame();
  const Action chosen = ShowPanel();
  ImGui::Render();
  // Run last and from a local variable, when the loop over the rows and ImGui's frame are both
  // finished, so that the action may add rows or destroy this panel.
  if (chosen) chosen();
}

void DebugOverlay::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Size().x, Size().y};
  // ImGui demands a step above zero after its first frame.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-3f);
  const Vec2 pointer = WorldToLocal(Input::PointerWorldPosition()) - LocalRect().min;
  io.MousePos = {pointer.x, Size().y - pointer.y};
  // A press and release between two ticks leaves _held false, but _justPressed still gives ImGui
  // one frame with the button down. The exchange stands first so that the flag is cleared even
  // while the button is held.
  io.MouseDown[0] = std::exchange(_justPressed, false) || _held;

  for (const auto& [ours, theirs] :
       {std::pair(Key::Backspace, ImGuiKey_Backspace), std::pair(Key::Enter, ImGuiKey_Enter)}) {
    io.KeyMap[theirs] = theirs;
    io.KeysDown[theirs] = Input::KeyPressed(ours);
  }
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

Action DebugOverlay::ShowPanel() {
  ImGui::SetNextWindowPos({0, kStartFromTop}, ImGuiCond_Once);
  ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once);
  const bool unfolded = ImGui::Begin(kTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  const ImVec2 corner = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  _panel = {ToLocal(corner.x, corner.y + size.y), ToLocal(corner.x + size.x, corner.y)};

  Action chosen;
  for (Row& row : _rows) {
    // Cleared even when folded up, so that ScreenPointOf gives nothing for a row that is not
    // shown.
    row.place.reset();
    if (!unfolded) continue;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    row.place = ToLocal(start.x + kFontSize / 2, start.y + kFontSize / 2);
    Guarded([&] {
      if (Action action = row.show(row.name.c_str())) chosen = std::move(action);
    });
  }
  // ImGui wants End even when Begin returned false.
  ImGui::End();
  return chosen;
}

Vec2 DebugOverlay::ToLocal(float x, float y) const { return LocalRect().At({0, 1}) + Vec2{x, -y}; }

std::optional<Vec2> DebugOverlay::ScreenPointOf(std::string_view name) const {
  std::optional<Vec2> place;
  if (name == kTitle) place = _panel.At({0, 1}) + Vec2{1, -1} * kFontSize * 0.8f;
  for (const Row& row : _rows) {
    if (row.name == name) place = row.place;
  }
  return place ? std::optional(Screen::FromWorld(LocalToWorld() * *place)) : std::nullopt;
}

void DebugOverlay::Draw(Painter& painter) const {
  ImGui::SetCurrentContext(_context);
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; data && i < data->CmdListsCount; ++i) {
    const ImDrawList& list = *data->CmdLists[i];
    _vertices.clear();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
      const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
      _vertices.push_back({ToLocal(vertex.pos.x, vertex.pos.y),
                           {vertex.uv.x, 1 - vertex.uv.y},
                           {tint.x, tint.y, tint.z, tint.w}});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // ImGui's clip holds left, top, right and bottom. With y turned over, its bottom gives the
      // lower corner here.
      painter.ClipTo({ToLocal(clip.x, clip.w), ToLocal(clip.z, clip.y)});
      painter.DrawMesh(_font, _vertices,
                       {list.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
    }
  }
}

}  // namespace quandrel
