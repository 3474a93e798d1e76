/*
 * Checks how templates in XML become objects: how fields are bound to attributes and to other
 * objects, how pieces and repeats are expanded, and what is reported when the content is wrong.
 * Lamp and Room are small components that use each kind of field. The last test covers the step
 * from one scene to the next.
 */
#include "engine/base/content_error.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

NAMED_ENUM(Mood, Calm, Cross);

class Lamp : public Component {
 public:
  // The attribute is written without the underscore, as brightness. The 1 is the value when it is
  // absent; a field without such a value, such as the lamp of Room, is an error if nothing binds
  // it.
  FIELD(float, _brightness, 1);
  FIELD(Event<>, onLit);
  int flickers = 0;
  // Makes the method callable by name, so that an attribute such as onLit="Flicker" can refer to
  // it.
  OPERATION(Flicker) { ++flickers; }
};

class Room : public Singleton<Room> {
 public:
  struct Guest {
    FIELD(Mood, mood);
    FIELD(Ref<Object>, seat);
  };

  FIELD(Ref<Lamp>, _lamp);
  // A list takes the children of the object that has its name; being optional, it may also find
  // none.
  OPTIONAL_FIELD(Refs<Object>, chairs);
  FIELD(std::vector<Guest>, guests);
  float brightnessAtCreation = 0;

 private:
  void OnCreate() override {
    Singleton::OnCreate();
    // Reads through a bound field on purpose: this works only if binding is finished before
    // OnCreate is called.
    brightnessAtCreation = _lamp->_brightness;
  }
};

// The element names <Lamp> and <Room> are known to templates only through these lines.
REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(Room);

using Content = EngineTest;

TEST_F(Content, BindsFieldsBeforeCreationToTheNearestObjectOfTheirName) {
  Load(R"(
    <Object>
      <Piece id="Row" needs="seats" gap="10">
        <Object>
          <Repeat count="{seats}"><Object name="chair{i}" at="{i * gap - gap / 2} 0"/></Repeat>
        </Object>
      </Piece>
      <Lamp name="lamp" brightness="9"/>
      <Room name="room">
        <guests mood="cross" seat="chairs/chair1"/>
        <Row name="chairs" seats="2" gap="40" scale="3"/>
        <Object><Lamp name="lamp" brightness="0.5" onLit="Flicker chair0.Hide"/></Object>
      </Room>
    </Object>)");
  const auto room = Room::Instance();
  // The lamp inside the room is nearer than the one beside it with brightness 9.
  EXPECT_EQ(room->brightnessAtCreation, 0.5f);
  EXPECT_THAT(room->chairs, testing::ElementsAre(Find("chair0"), Find("chair1")));
  EXPECT_EQ(room->guests.at(0).mood, Mood::Cross);
  // The use of the piece gives a gap of 40 in place of its own 10: for chair1, 1 * 40 - 40 / 2 =
  // 20. The scale is no parameter of the piece and goes to its outermost object.
  EXPECT_EQ(room->guests.at(0).seat->LocalPosition(), (Vec2{20, 0}));
  EXPECT_EQ(Find("chairs")->Scale().x, 3);

  // The copy's Flicker is called on the copy itself, while chair0 lies outside what was copied, so
  // its Hide still reaches the first chair0.
  const auto copy = Clone(room->_lamp, room);
  copy->onLit.Raise();
  EXPECT_EQ(copy->flickers, 1);
  EXPECT_EQ(room->_lamp->flickers, 0);
  EXPECT_FALSE(Find("chair0")->IsActiveSelf());
}

TEST_F(Content, BadContentIsAnErrorWithItsLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Object>\n<Lamp name=", "inline.xml:2: "},
      {"", "inline.xml:1: "},
      {"<Object/>\n\ntrailing", "inline.xml:3: there is text outside"},
      {"<Object/>\n<Object/>", "inline.xml:2: a file has only one root"},
      {"<Object>\n<Text text='caf\xe9'/></Object>", "inline.xml:2: the text is not UTF-8"},
      {"<Object name='\xed\xa0\x80'/>", "inline.xml:1: the text is not UTF-8"},
      {"<Lamp\n colour='red'/>", ":2: <Lamp> has no attribute 'colour'"},
      {"<Lamp brightness='dim'/>", "'dim' is not a number"},
      {"<Object>\n\n<Lantern/></Object>", ":3: 'Lantern' is neither"},
      {"<Room/>", "Room.lamp: it is not bound"},
      {"<Room lamp='torch'/>", "there is no object 'torch'"},
      {"<Room><Object name='lamp'/></Room>", "'lamp' has no Lamp"},
      {"<Room><Lamp name='lamp'/><Lamp name='lamp'/></Room>", "'lamp' could be"},
      {"<Room with='Lamp'>\n<guests mood='sad' seat='.'/></Room>", ":2: mood: 'sad' is none of"},
      {"<Lamp onLit='Explode'/>", "no operation 'Explode'"},
      {"<Object><Piece id='A'><Object>\n<A/></Object></Piece><A/></Object>",
       ":2: the piece 'A' includes itself"},
      {"<Object><Piece id='A' needs='x'><Object/></Piece>\n<A/></Object>", ":2: <A> needs 'x'"},
      {"<Object><Piece id='A' x='1'><Object at='{x}'/></Piece>\n<A x='?'/></Object>", ":2: at:"},
      {"<Object at='{1 / 0}'/>", "is not one number or two"},
      {"<Object><Repeat count='2000000000'/></Object>", "too many elements"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Load(xml); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
        << xml;
  }
  // What was built before an error is gone after a step at the latest, so nothing may be left on
  // the canvas.
  Step();
  EXPECT_TRUE(Engine::Canvas().Children().empty());
}

TEST_F(Content, ASceneHeldBackReplacesAllButWhatIsKept) {
  Scenes::Load("workshop/lasting.xml");
  Step();
  // These references turn false when their objects are destroyed, which tells the old `passing`
  // from the one of the same name in the new scene.
  const auto kept = Find("kept"), passing = Find("passing");

  const auto load = Scenes::Load("workshop/lasting.xml");
  // The load may get ready, but the old scene stays until activation is allowed.
  load->allowActivation = false;
  Step(3);
  EXPECT_TRUE(passing);
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->done && kept);
  EXPECT_FALSE(passing);

  EXPECT_TRUE(Scenes::Load("NoSuchScene")->failed);
  EXPECT_EQ(errors.Take().size(), 1u);
  // A load that fails leaves the current scene as it was.
  EXPECT_TRUE(Find("passing"));
}

}  // namespace
}  // namespace quandrel
