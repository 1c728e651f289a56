/*
 * Moves a simulated pointer over the button widgets and checks what they do to colour, sprite,
 * scale, angle, position, sound and material. Most tests create a widget asleep, set its fields,
 * and then wake it, so that it starts with those values. Tweens advance with the frames a test
 * runs. A frame lasts 1/64 s, so times such as 0.125 s are a whole number of frames and a leg can
 * be checked exactly at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/bundles/ShaderMgr.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/feedback/QvAudio.h"
#include "ui/widgets/feedback/QvBgImgButton.h"
#include "ui/widgets/feedback/QvButtonMoveEffect.h"
#include "ui/widgets/feedback/QvButtonRotateEffect.h"
#include "ui/widgets/feedback/QvButtonScaleEffect.h"
#include "ui/widgets/feedback/QvColorButton.h"
#include "ui/widgets/feedback/QvGrey.h"
#include "ui/widgets/feedback/QvScaleButton.h"

namespace widgettest {
namespace {

using eng::Color;

// Euler angles come back between 0 and 360, so a swing to -2 reads as 358. Angles above 180 are
// shifted down to give a signed value.
float Z(const eng::Transform* t) {
  float z = t->localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

class ButtonFeedbackTest : public WidgetTest {};

TEST_F(ButtonFeedbackTest, ColorButtonShowsWhiteAfterLeavingOrReleasingWhateverTheImagesWere) {
  auto* button = Sleeping<Kel::QvColorButton>("Button");
  eng::Image* own = button->GetComponent<eng::Image>();
  eng::Image* icon = Box("Icon", {50, 50}, {40, 40}, button->gameObject());
  // Both images start in a colour other than white, so that going back to white can't be mistaken
  // for restoring the original.
  own->SetColor({1, 0, 0, 1});
  icon->SetColor({0, 0, 1, 0.5f});
  button->imgs = {own, icon};
  button->hoverColor = {1, 1, 0, 1};
  Wake(button);
  // Hovering is worked out when a frame runs, so each move is followed by one.
  auto over = [this] { Move(375, 667); Frame(); };
  auto away = [this] { Move(10, 10); Frame(); };
  over();
  EXPECT_EQ(icon->color(), Color(1, 1, 0, 1)) << "hover";
  Down();
  Frame();
  EXPECT_EQ(own->color(), button->pressColor) << "press";
  Release();
  // The pointer is still over the button, yet the colour is white and not the hover colour.
  EXPECT_EQ(own->color(), Color::white()) << "release";
  EXPECT_EQ(icon->color(), Color::white());
  Down();
  Frame();
  away();
  EXPECT_EQ(icon->color(), Color::white()) << "leave while pressed";
}

TEST_F(ButtonFeedbackTest, BgImgButtonShowsItsSpritePerPointerState) {
  // The sprites have no texture because the test just compares pointers. The local handles keep
  // them alive while the button uses the raw pointers.
  auto sprite = [](const char* name) {
    auto s = eng::Sprite::Create(nullptr, eng::Rect(0, 0, 10, 10));
    s->SetName(name);
    return s;
  };
  auto hover = sprite("hover"), press = sprite("press"), up = sprite("up"), normal = sprite("normal");
  eng::GameObject* go = Rect("Button", {375, 667}, {100, 100}, nullptr, false)->gameObject();
  auto* button = go->AddComponent<Kel::QvBgImgButton>();
  button->hoverSprite = hover.get();
  button->pressSprite = press.get();
  button->upSprite = up.get();
  button->btnSprite = normal.get();
  Wake(button);
  eng::Image* image = go->GetComponent<eng::Image>();
  ASSERT_TRUE(image) << "the image is added when missing";
  EXPECT_EQ(image->sprite(), normal.get());
  Move(375, 667);
  Frame();
  EXPECT_EQ(image->sprite(), hover.get());
  Down();
  Frame();
  EXPECT_EQ(image->sprite(), press.get());
  Release();
  // After a release over the button the up sprite stays until the pointer leaves; only then does
  // the normal one return.
  EXPECT_EQ(image->sprite(), up.get());
  Move(10, 10);
  Frame();
  EXPECT_EQ(image->sprite(), normal.get());
}

TEST_F(ButtonFeedbackTest, ScaleButtonRestoresAtOnceOnLeavingAndBouncesOnRelease) {
  auto* button = Sleeping<Kel::QvScaleButton>("Button");
  // An own scale of 2 shows that the factors are relative: the press gives 0.9 × 2 = 1.8, the top
  // of the bounce 1.05 × 2 = 2.1.
  button->transform()->SetLocalScale({2, 2, 1});
  // Eight frames for the first leg and four for the second.
  button->upTime = 0.125f;
  button->finalTime = 0.0625f;
  Wake(button);
  Frame();  // Start takes the scale
  eng::Transform* t = button->transform();
  Press(375, 667);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.8f);
  Move(10, 10);
  Frame();
  EXPECT_FLOAT_EQ(t->localScale().x, 2) << "leaving without releasing";
  Release();  // the pressed object gets the release wherever the finger is
  Frames(7);
  EXPECT_NEAR(t->localScale().x, 2.1, 1e-4) << "first leg: past the own scale";
  Frames(4);
  EXPECT_NEAR(t->localScale().x, 2, 1e-4) << "second leg: back";
}

TEST_F(ButtonFeedbackTest, ScaleButtonDestroyedMidBounceStopsBothLegs) {
  auto* button = Sleeping<Kel::QvScaleButton>("Button");
  Wake(button);
  Frame();
  eng::Transform* t = button->transform();
  Tap(375, 667);
  // Far enough for the first leg to be over: the scale is on its way down from 1.05 to 1, as the
  // two assertions confirm.
  Seconds(0.1);
  Frame();  // in the second leg
  const float held = t->localScale().x;
  ASSERT_GT(held, 1.0f);
  ASSERT_LT(held, 1.05f);
  // Destroys the component and not its object, so the transform can still be read. The scale has
  // to stay where it was, neither finishing the bounce nor jumping back.
  eng::Object::DestroyImmediate(button);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(t->localScale().x, held);
}

TEST_F(ButtonFeedbackTest, ScaleButtonIsFreedOnceDestroyedWhetherItsBounceEndedOrNot) {
  struct Case {
    const char* what;
    double bounce;  // seconds between the release and the destruction
  };
  // The three delays put the destruction after the bounce, in its first leg and in its second. A
  // tween that still held the button in any of these would keep it in memory.
  for (const Case& c : {Case{"bounce over", 0.5}, Case{"first leg", 0.05}, Case{"second leg", 0.14}}) {
    SCOPED_TRACE(c.what);
    auto* button = Sleeping<Kel::QvScaleButton>("Button");
    Wake(button);
    Frame();
    Tap(375, 667);
    Seconds(c.bounce);
    // A weak pointer watches the button without keeping it alive, and expires when the last owner
    // lets go.
    std::weak_ptr<eng::Object> memory = button->weak_from_this();
    // Destroy is carried out later, unlike DestroyImmediate, so frames have to run before the
    // check.
    eng::Object::Destroy(button->gameObject());
    Frames(2);
    EXPECT_TRUE(memory.expired()) << "the bounce's tweens and the button keep each other";
  }
}

TEST_F(ButtonFeedbackTest, RotateEffectSwingsFiveTimesThenRestsFromTheStartOfTheLastLeg) {
  auto* effect = Sleeping<Kel::QvButtonRotateEffect>("Wiggle");
  effect->time = 0.125f;  // eight frames a leg
  Wake(effect);
  eng::Transform* t = effect->transform();
  std::vector<float> ends;
  // Five swings of four legs make 20 legs. Sampling after every eight frames catches the end of
  // each one: 2, 0, -2, 0 and over again.
  for (int leg = 0; leg < 20; ++leg) {
    Frames(8);
    ends.push_back(Z(t));
  }
  const std::vector<float> series = {2, 0, -2, 0};
  for (int leg = 0; leg < 20; ++leg) EXPECT_NEAR(ends[leg], series[leg % 4], 1e-3) << "leg " << leg;
  // The pause began with the last leg, 0.125 s ago: the next series starts 3 s after that.
  Seconds(3 - 0.125 - 0.0625);
  EXPECT_NEAR(Z(t), 0, 1e-4);
  Seconds(0.125);
  EXPECT_GT(Z(t), 0.5f);
  EXPECT_LE(effect->m_tweenList.size(), 2u) << "finished legs leave the list";
}

TEST_F(ButtonFeedbackTest, RotateEffectDestroyedStartsNoFurtherLegNorTimer) {
  auto* effect = Sleeping<Kel::QvButtonRotateEffect>("Wiggle");
  effect->time = 0.125f;
  Wake(effect);
  eng::Transform* t = effect->transform();
  Frames(4);  // halfway to +2
  eng::Object::DestroyImmediate(effect);
  // No frame has run since the destruction, so the angle jumps to the end of the leg at once.
  EXPECT_NEAR(Z(t), 2, 1e-3) << "the running leg completes";
  Seconds(1);
  EXPECT_NEAR(Z(t), 2, 1e-3) << "and nothing follows it";

  auto* resting = Sleeping<Kel::QvButtonRotateEffect>("Resting");
  resting->time = 0.125f;
  resting->delay = 0.5f;
  Wake(resting);
  eng::Transform* r = resting->transform();
  // 160 frames finish the series and two more lead into the pause. With a delay of 0.5 s counted
  // from the start of the last leg, the timer is still about 0.34 s away, and the second that
  // follows runs well past it.
  Frames(20 * 8 + 2);  // into the pause, its timer pending
  eng::Object::DestroyImmediate(resting);
  Seconds(1);
  EXPECT_NEAR(Z(r), 0, 1e-4);
}

TEST_F(ButtonFeedbackTest, ScaleEffectPulsesUntilDestroyed) {
  auto* effect = Sleeping<Kel::QvButtonScaleEffect>("Pulse");
  effect->time = 0.5f;
  Wake(effect);
  eng::Transform* t = effect->transform();
  Seconds(0.5);
  EXPECT_NEAR(t->localScale().x, 1.1, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(t->localScale().x, 1, 1e-3);
  // Half of the next way up, so the scale is between its two ends when the effect goes. Unlike the
  // rotation, it freezes there instead of completing the leg.
  Seconds(0.25);
  const float held = t->localScale().x;
  eng::Object::DestroyImmediate(effect);
  Seconds(1);
  EXPECT_FLOAT_EQ(t->localScale().x, held);
}

TEST_F(ButtonFeedbackTest, MoveEffectSlidesOnceAfterItsDelayUnlessItGoesFirst) {
  auto* effect = Sleeping<Kel::QvButtonMoveEffect>("Slide");
  effect->x = 100;
  effect->y = 50;
  effect->time = 0.5f;
  Wake(effect);
  eng::Transform* t = effect->transform();
  const eng::Vector3 start = t->localPosition();
  // Nothing has moved after 0.9 s and the slide of 0.5 s is over after 1.6 s, so the default delay
  // lies between 0.9 and 1.1 s.
  Seconds(0.9);
  EXPECT_EQ(t->localPosition(), start);
  Seconds(0.7);
  EXPECT_NEAR(t->localPosition().x, 100, 1e-3);
  EXPECT_NEAR(t->localPosition().y, 50, 1e-3);

  auto* gone = Sleeping<Kel::QvButtonMoveEffect>("Gone");
  gone->x = 100;
  Wake(gone);
  eng::Transform* g = gone->transform();
  const eng::Vector3 before = g->localPosition();
  eng::Object::DestroyImmediate(gone);
  // Long enough for the delay to run out, so a timer left behind would show as a moved object.
  Seconds(4);
  EXPECT_EQ(g->localPosition(), before);
}

TEST_F(ButtonFeedbackTest, AudioPlaysItsClipOnClickOnlyWhileEnabled) {
  auto effectTemplate = eng::GameObject::CreateDetached("soundEffect");
  // With play on awake off, creating the effect object makes no sound by itself.
  effectTemplate->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
  Kel::SoundAssets assets;
  // The provider refers to the local template, so ResetProviders has to run before the test ends.
  assets.effectTemplate = [&] { return eng::Ref<eng::GameObject>(effectTemplate.get()); };
  Kel::SoundMgr::SetAssets(assets);
  // Replaces the pool with plain creation and destruction, so no pool has to be set up.
  Kel::SoundMgr::SetEffectPool({[](eng::GameObject* t) { return eng::GameObject::Instantiate(t); },
                                [](eng::GameObject* g) { eng::Object::Destroy(g); }});
  Kel::SoundMgr::Instance()->SetSoundEffect(true);
  auto clip = eng::AudioClip::Create("click", 100, 1, 100);

  auto* audio = Sleeping<Kel::QvAudio>("Button");
  audio->gameObject()->AddComponent<eng::Button>();
  audio->defalut = clip.get();
  Wake(audio);
  Tap(375, 667);
  // A reference to the live list, so the second size check sees whatever the second tap would have
  // added.
  const auto& effects = Kel::SoundMgr::Instance()->soundEffects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->GetComponent<eng::AudioSource>()->clip().get(), clip.get());
  audio->SetEnabled(false);
  Tap(375, 667);
  EXPECT_EQ(effects.size(), 1u);
  Kel::SoundMgr::ResetProviders();
}

// Adds the shader registry and a small subtree to grey. The grey shader itself is left to the
// test, because one of the tests needs it to be absent.
class GreyTest : public ButtonFeedbackTest {
 protected:
  void SetUp() override {
    ButtonFeedbackTest::SetUp();
    shaders = eng::GameObject::Create("Shaders")->AddComponent<Kel::ShaderMgr>();
    Frame();  // its Start fills the registry
  }
  void TearDown() override {
    // The shader registry outlives the test, so the entry is removed here; otherwise the result of
    // the test without the shader would depend on the order of running.
    eng::Shader::Unregister(Kel::QvGrey::kGreyShader);
    ButtonFeedbackTest::TearDown();
  }
  // The children are added while the widget sleeps, so they are there when it collects its images
  // on waking.
  Kel::QvGrey* Subtree() {
    auto* grey = Sleeping<Kel::QvGrey>("Panel");
    child = Box("Child", {10, 10}, {20, 20}, grey->gameObject());
    hidden = Box("Hidden", {10, 10}, {20, 20}, grey->gameObject());
    hidden->gameObject()->SetActive(false);
    return grey;
  }
  Kel::ShaderMgr* shaders = nullptr;
  eng::Image* child = nullptr;
  eng::Image* hidden = nullptr;
};

TEST_F(GreyTest, GreysTheActiveSubtreeFromTheFirstFrameAndGivesTheDefaultBack) {
  // Registered before Wake, because the widget looks the shader up as it wakes; the other test
  // finds the warning right after that call.
  eng::Shader::Register(std::make_shared<eng::Shader>(Kel::QvGrey::kGreyShader));
  Kel::QvGrey* grey = Subtree();
  Wake(grey);
  eng::Image* own = grey->GetComponent<eng::Image>();
  ASSERT_TRUE(own->material());
  EXPECT_EQ(own->material()->shader()->name(), Kel::QvGrey::kGreyShader);
  // The images share one material instead of getting a copy each.
  EXPECT_EQ(child->material(), own->material());
  EXPECT_EQ(hidden->material(), nullptr) << "inactive children are not collected";
  grey->SetGrey(false);
  // A null material means the default one, so ungreying clears the field.
  EXPECT_EQ(own->material(), nullptr);
  EXPECT_EQ(child->material(), nullptr);
  EXPECT_FALSE(grey->GetIsGrey());
}

TEST_F(GreyTest, WithoutTheShaderItWarnsAndOnlyKeepsTheFlag) {
  Kel::QvGrey* grey = Subtree();
  Wake(grey);
  EXPECT_TRUE(console.Contains("Can't find shader named UI/Default Grey"));
  // The flag still follows the call although no material can be applied, so GetIsGrey tells what
  // was asked for and not what is on screen.
  grey->SetGrey(true);
  EXPECT_TRUE(grey->GetIsGrey());
  EXPECT_EQ(child->material(), nullptr);
}

}  // namespace
}  // namespace widgettest
