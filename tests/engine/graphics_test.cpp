// What graphics do with no renderer.
#include "engine/base/content_error.h"
#include "engine/base/random.h"
#include "engine/debug/debug_overlay.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class Graphics : public EngineTest {
 protected:
  template <class T>
  static Ref<T> Make(std::string_view xml) {
    return Template::Parse(xml, "workshop/test.xml")
        .Instantiate(Engine::Canvas())
        ->GetInChildren<T>();
  }
};

TEST_F(Graphics, AnImageTakesFromItsPictureWhatContentLeavesOpen) {
  // The post is 80 by 200. One given dimension scales the other, so width 40 gives height 100,
  // unless the image is tiled, where the other keeps its natural 200. An anchor that stretches
  // sets only the axis it spans.
  const std::pair<const char*, Vec2> cases[]{
      {R"(<Image art="post"/>)", {80, 200}},
      {R"(<Image art="post" width="40"/>)", {40, 100}},
      {R"(<Image art="post" height="400"/>)", {160, 400}},
      {R"(<Image art="post" size="10 20"/>)", {10, 20}},
      {R"(<Image art="post" width="900" tiled="true"/>)", {900, 200}},
      {R"(<Image art="post" anchor="fill"/>)", {1080, 1920}},
      {R"(<Image art="post" anchor="0 0 1 0"/>)", {1080, 200}},
  };
  for (const auto& [xml, size] : cases) EXPECT_EQ(Make<Image>(xml)->Size(), size) << xml;
  // The picture's origin lies 20 in from its left edge and on its bottom edge, so the 80 units of
  // width run from -20 to 60.
  EXPECT_EQ(Make<Image>(R"(<Image art="post" fromOrigin="true"/>)")->LocalRect(),
            (Rect{{-20, 0}, {60, 200}}));
}

TEST_F(Graphics, ANewPictureKeepsTheScaleOrTheGivenSize) {
  const Sprite square = Sprite::Find("swatches/quarters");
  const auto halved = Make<Image>(R"(<Image art="post" width="40"/>)");
  const auto fixed = Make<Image>(R"(<Image art="post" size="10 20"/>)");
  halved->SetSprite(square);
  fixed->SetSprite(square);
  // Only the width was given, so the height follows the new square picture, from 100 to 40. With
  // both given, neither changes.
  EXPECT_EQ(halved->Size(), Vec2(40, 40));
  EXPECT_EQ(fixed->Size(), Vec2(10, 20));
}

TEST_F(Graphics, BadGraphicsAreContentErrors) {
  for (const char* xml : {R"(<Mask/>)", R"(<Image art="post" tileScale="0"/>)",
                          R"(<Image art="panel" dye="papre=#f00"/>)",
                          R"(<ParticleEffect art="disc" dye="papre=#f00"/>)",
                          R"(<ParticleEffect/>)", R"(<ParticleEffect art="disc" life="0 1"/>)"}) {
    EXPECT_THROW(Make<Graphic>(xml), ContentError) << xml;
  }
}

TEST_F(Graphics, TextWrapsThenShrinksThenOverflows) {
  const auto label =
      Make<Label>(R"(<Label text="Send the ghosts away" fontSize="60" minFontSize="30"/>)");
  const float width = label->PreferredSize().x;
  EXPECT_EQ(label->Layout().LineCount(), 1);

  label->SetSize(label->PreferredSize());
  EXPECT_EQ(label->Layout().FontSize(), 60);

  label->SetSize({width * 0.7f, 200});
  EXPECT_EQ(label->Layout().LineCount(), 2);
  EXPECT_EQ(label->Layout().FontSize(), 60);
  EXPECT_NEAR(label->PreferredSize(width * 0.7f).y, label->Layout().Bounds().Height(), 0.01f);

  // Two lines no longer fit at 60, so the font shrinks, still above the minimum of 30, and nothing
  // overflows.
  label->SetSize({width * 0.7f, 60});
  EXPECT_NEAR(label->Layout().FontSize(), 41, 2);
  EXPECT_FALSE(label->Overflows());

  // A word is shrunk rather than cut, for as long as it can be.
  label->SetText("Abracadabra");
  // One word has nowhere to wrap, so at 0.7 of its width it shrinks to about 42 and stays on one
  // line.
  label->SetSize({label->PreferredSize().x * 0.7f, 500});
  EXPECT_EQ(label->Layout().LineCount(), 1);
  label->SetSize({5, 500});
  EXPECT_TRUE(label->Overflows());
}

TEST_F(Graphics, TextIsUtf8WithAFewTags) {
  // Known tags vanish or, like br, turn into a character; unknown or malformed ones stay as text.
  // A stray byte and a cut-off sequence each become one question mark.
  const std::pair<const char*, std::u32string> cases[]{
      {"¿Año<br><b>é</b>", U"¿Año\né"},
      {"<color=#f00>a</color> < b <i>", U"a < b <i>"},
      {"<color=nonsense>", U"<color=nonsense>"},
      {"\x80x\xe2\x82", U"?x?"},
  };
  std::vector<StyledCharacter> characters;
  for (const auto& [text, expected] : cases) {
    // The vector is reused, so the parse has to replace what the previous case left in it.
    ParseRichText(text, characters);
    std::u32string read;
    for (const StyledCharacter& letter : characters) read += letter.character;
    EXPECT_TRUE(read == expected) << text;
  }
  for (const char32_t letter : std::u32string(U"áéíóúüñÁÉÍÓÚÑ¿¡…’")) EXPECT_TRUE(Font::Has(letter));
}

TEST_F(Graphics, TypingIsEvenAndANewTextEndsIt) {
  const auto label = Make<Label>("<Label/>");
  label->TypeText("<b>0123</b>456789", 1);
  EXPECT_EQ(label->visibleCharacters, 0);
  // Ten characters over one second make five at the half. The tags don't count as characters.
  RunFor(0.5f);
  EXPECT_EQ(label->visibleCharacters, 5);
  label->SetText("Something longer than that");
  RunFor(1);
  EXPECT_GE(label->visibleCharacters, label->CharacterCount());
}

TEST_F(Graphics, AnEffectPlaysWithThoseUnderItAndLeavesTheGamesRandomNumbersAlone) {
  Random::Seed(5);
  // The first value that seed 5 gives. Drawn again at the very end, it shows that no particle took
  // a number from the game's generator.
  const float next = Random::Float();
  Random::Seed(5);
  const auto burst = Make<ParticleEffect>(R"(
      <ParticleEffect art="disc" burst="7" life="0.2 0.3">
        <ParticleEffect name="stream" art="disc" rate="20" delay="0.5" life="2"/>
      </ParticleEffect>)");
  const auto stream = Find<ParticleEffect>("stream");
  Step();
  EXPECT_FALSE(burst->IsPlaying());

  burst->Play();
  Step();
  EXPECT_EQ(burst->ParticleCount(), 7);
  EXPECT_EQ(stream->ParticleCount(), 0);
  RunFor(1.5f);
  EXPECT_EQ(burst->ParticleCount(), 0);
  // The delay leaves about one second of emission at 20 a second. With a life of 2 s none of these
  // has died yet, while the burst's particles lived 0.3 s at most.
  EXPECT_NEAR(stream->ParticleCount(), 21, 1);

  burst->Stop();
  RunFor(1.9f);
  // Stopping ends emission but lets living particles finish. The parent counts as playing until
  // the last particle of its child, which lives 2 s, is gone.
  EXPECT_TRUE(burst->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(burst->IsPlaying());

  burst->Emit(1'000'000);
  EXPECT_EQ(burst->ParticleCount(), 1000);
  burst->Hide();
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(Random::Float(), next);
}

// Idle effects step a few times a second: still between steps, and as many as every frame would
// give.
TEST_F(Graphics, AnEffectOfFewStepsASecondStaysStillBetweenThemAndKeepsItsPace) {
  const auto steady = Make<ParticleEffect>(R"(<ParticleEffect art="disc" rate="20" life="5"/>)");
  const auto stepped =
      Make<ParticleEffect>(R"(<ParticleEffect art="disc" rate="20" life="5" fps="10"/>)");
  steady->Play();
  stepped->Play();
  // The stepped effect moves every 0.1 s. From about 1.02 s four frames reach about 1.09 s, short
  // of its next step, while the steady one gains at least one particle.
  RunFor(1.02f);
  EXPECT_NEAR(stepped->ParticleCount(), steady->ParticleCount(), 2);
  const size_t steadyBefore = steady->ParticleCount();
  const size_t stepBefore = stepped->ParticleCount();
  Step(4);
  EXPECT_GT(steady->ParticleCount(), steadyBefore);
  EXPECT_EQ(stepped->ParticleCount(), stepBefore);
}

TEST_F(Graphics, ParticlesFallDownTheScreenOntoObstaclesAndATrailStaysBehind) {
  for (const bool trail : {true, false}) {
    const auto drip = Make<ParticleEffect>(fmt::format(R"(
        <Object>
          <ParticleEffect art="disc" rotation="90" gravity="0 -1000" trail="{}" obstacles="cup"/>
          <Object name="cup" at="0 -200" size="100"/>
        </Object>)",
                                                       trail));
    int caught = 0;
    drip->onCollision.Add(drip.Pointer(), [&] { ++caught; });
    drip->Emit(3);
    // Moved after emitting: with a trail the three particles stay over the cup, without one they
    // go along and miss it.
    drip->SetLocalPosition({400, 0});
    RunFor(1.1f);
    EXPECT_EQ(caught, trail ? 3 : 0);
  }
}

TEST_F(Graphics, TheDebugOverlayIsWorkedByPointer) {
  bool shown = true;
  int presses = 0;
  const Ref<DebugOverlay> overlay = DebugOverlay::Open();
  overlay->AddSwitch("Top", [&] { return shown; }, [&](bool value) { shown = value; });
  overlay->AddAction("Boo", [&] { ++presses; });
  Step(3);
  // Controls have no place on screen until the panel is open, so "Debug" has to come first in the
  // loop below; value() throws for a control that isn't shown.
  EXPECT_FALSE(overlay->ScreenPointOf("Top"));

  for (const char* name : {"Debug", "Top", "Boo"}) {
    const Vec2 point = overlay->ScreenPointOf(name).value();
    Input::Press(0, point);
    Input::Release(0, point);
    Step(30);
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(Hit({500, 100}));
}

}  // namespace
}  // namespace quandrel
