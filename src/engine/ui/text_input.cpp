#include "engine/ui/text_input.h"

#include "engine/input/input.h"

namespace quandrel {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetText(std::string text) {
  _value.clear();
  Append(text);
  ShowText();
}

void TextInput::OnPointerDown(const PointerEvent&) {
  _focused = true;
  _pressFrame = Time::Frame();
}

void TextInput::Tick() {
  if (Input::PointerPressed() && _pressFrame != Time::Frame()) _focused = false;
  if (_focused) {
    Append(Input::TypedText());
    if (Input::KeyPressed(Key::Backspace)) EraseLastCharacter();
    const bool entered = Input::KeyPressed(Key::Enter);
    if (entered && _multiline) Append("\n");
    // Escape only gives up the keyboard, as Back does on a phone.
    if ((entered && !_multiline) || Input::TakeKey(Key::Escape)) _focused = false;
  }
  ShowText();
}

void TextInput::Append(std::string_view typed) {
  _value += typed;
  while (std::ranges::count_if(_value, StartsCharacter) > _maxLength) EraseLastCharacter();
}

void TextInput::EraseLastCharacter() {
  while (!_value.empty()) {
    const char erased = _value.back();
    _value.pop_back();
    if (StartsCharacter(erased)) return;
  }
}

void TextInput::ShowText() {
  if (_placeholder) _placeholder->SetActive(_value.empty() && !_focused);
  std::string shown;
  // A look-alike, so that the label does not read what was typed as a tag.
  for (const char byte : _value) shown += byte == '<' ? "‹" : std::string(1, byte);
  // The caret keeps its room while it blinks, or the words would jump between lines.
  if (_focused) shown += std::fmod(Time::UnscaledNow(), 1) < 0.5 ? "|" : "<color=#0000>|";
  if (shown != _typedText->Text()) _typedText->SetText(shown);
}

}  // namespace quandrel
