/*
 * Runs particle systems frame by frame in a real engine and checks how many particles live, where
 * they are, what colour they show and which state the system reports. The fixture supplies a quiet
 * system and a clock; a test switches on what it studies, runs for some time and reads the result.
 * Emission timing and simulation space are tables of cases on that fixture, while shapes are
 * sampled directly, without an engine. The last tests load systems from JSON, including refused
 * values, a save and reload, and a live instance. Fixed random seeds make sampled results
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Frames of 1/64 s, so rates and burst times fall exactly on frame edges.
constexpr double kFrame = 1.0 / 64.0;

// GoogleTest builds a new fixture for each test, so the engine, its scene and its clock are never
// carried over from one test to the next.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder adds nothing, so tests begin with an empty scene.
    engine.scenes().RegisterScene("fx", [](Scene&) { return true; });
    engine.scenes().LoadScene("fx");
  }

  // A playing system that keeps its particles for long, emitting nothing of itself.
  ParticleSystem* Make(const std::string& name = "fx") {
    // No Play call is needed: the system starts playing when it is added. The settings below
    // therefore reach a system that already plays but has not run a frame yet.
    ParticleSystem* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->SetRandomSeed(7);
    ps->SetRateOverTime(0);
    // A lifetime of 100 s outlasts every run here, so counts only rise unless a test shortens it
    // or clears. The high limit likewise keeps the cap out of the way.
    ps->SetStartLifetime(FloatRange::Constant(100));
    ps->SetMaxParticles(10000);
    return ps;
  }

  // Adding 0.5 before the cast rounds to the nearest whole frame. Run(0.25) gives 16 frames even
  // if the division lands a hair below 16.
  void Run(double seconds) { engine.RunFrames(int(seconds / kFrame + 0.5), kFrame); }

  Engine engine;
};

struct EmissionCase {
  const char* name;
  std::function<void(ParticleSystem&)> setup;
  // Times count from the start, not from the previous entry, and must rise, because the test runs
  // only the difference between neighbours. Multiples of 1/64 s fall exactly on frames.
  std::vector<std::pair<double, int>> countAt;  // (seconds since play, particles)
  bool emittingAtEnd;
};

class EmissionTest : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(EmissionTest, CountsOverTime) {
  ParticleSystem* ps = Make();
  GetParam().setup(*ps);
  double elapsed = 0;
  for (const auto& [at, count] : GetParam().countAt) {
    // With entries at 0.5, 1 and 3 s this runs 0.5, 0.5 and 2 s.
    Run(at - elapsed);
    elapsed = at;
    EXPECT_EQ(ps->particleCount(), count) << "at " << at << " s";
  }
  EXPECT_EQ(ps->isEmitting(), GetParam().emittingAtEnd);
  // This holds even for cases whose emission has ended: their particles live for 100 s, and a
  // system that still has particles after its duration goes on playing.
  EXPECT_TRUE(ps->isPlaying());
}

// The lambda at the end turns the case name into part of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmissionTest,
    ::testing::Values(
        EmissionCase{"Rate", [](ParticleSystem& p) { p.SetRateOverTime(16); }, {{0.5, 8}, {1, 16}, {3, 48}}, true},
        EmissionCase{"RateRunsOnAcrossLoops",
                     [](ParticleSystem& p) {
                       // One frame at 16 per second is worth a quarter of a particle, so fractions
                       // must carry over from frame to frame. Four loops of 0.5 s then give 4 * 8
                       // = 32.
                       p.SetRateOverTime(16);
                       p.SetDuration(0.5f);
                     },
                     {{2, 32}},
                     true},
        EmissionCase{"Lifetime",
                     [](ParticleSystem& p) {
                       p.SetRateOverTime(16);
                       // Once the first particles expire, births and deaths balance at 16 * 0.5 =
                       // 8, and the count stays there.
                       p.SetStartLifetime(FloatRange::Constant(0.5f));
                     },
                     {{2, 8}, {4, 8}},
                     true},
        EmissionCase{"Burst",
                     [](ParticleSystem& p) { p.SetBursts({{0.5f, 30, 1, 0.01f}}); },
                     {{0.25, 0}, {1, 30}, {4, 30}},
                     true},
        EmissionCase{"BurstCycles",
                     [](ParticleSystem& p) { p.SetBursts({{0.25f, 5, 3, 0.25f}}); },
                     {{0.375, 5}, {0.625, 10}, {2, 15}},
                     true},
        EmissionCase{"BurstEveryLoop",
                     [](ParticleSystem& p) {
                       p.SetDuration(1);
                       // The burst fires at the start of each loop, at 0, 1, 2 and 3 s, which
                       // makes 4 * 4 = 16 by 3.5 s.
                       p.SetBursts({{0, 4, 1, 0.01f}});
                     },
                     {{0.5, 4}, {3.5, 16}},
                     true},
        EmissionCase{"EndlessBurstCyclesStopAtTheCycleEnd",
                     [](ParticleSystem& p) {
                       p.SetDuration(1);
                       p.SetLooping(false);
                       // A cycle count of 0 repeats without a limit of its own, but the duration
                       // still ends it. Bursts at 0, 0.25, 0.5 and 0.75 s give 4; the one that
                       // would fall on 1 s must not fire.
                       p.SetBursts({{0, 1, 0, 0.25f}});
                     },
                     {{2, 4}},
                     false},
        EmissionCase{"DurationWithoutLoop",
                     [](ParticleSystem& p) {
                       p.SetRateOverTime(16);
                       p.SetDuration(1);
                       // Emission ends after 1 s with 16 particles, and the two seconds that
                       // follow add none.
                       p.SetLooping(false);
                     },
                     {{0.5, 8}, {3, 16}},
                     false},
        EmissionCase{"StartDelay",
                     [](ParticleSystem& p) {
                       p.SetRateOverTime(16);
                       // The delay counts although the system was already playing when it was set.
                       // Emission covers only 0.5 to 1.5 s, one second worth 16 particles.
                       p.SetStartDelay(0.5f);
                     },
                     {{0.5, 0}, {1.5, 16}},
                     true},
        EmissionCase{"MaxParticles",
                     [](ParticleSystem& p) {
                       p.SetRateOverTime(100);
                       p.SetMaxParticles(10);
                       // The rate alone fills the ten places within about 0.1 s, so this burst
                       // meets a full system and must add nothing. A full system still counts as
                       // emitting.
                       p.SetBursts({{0.5f, 30, 1, 0.01f}});
                     },
                     {{1, 10}},
                     true},
        EmissionCase{"Prewarm",
                     [](ParticleSystem& p) {
                       p.SetRateOverTime(16);
                       p.SetDuration(2);
                       p.SetStartLifetime(FloatRange::Constant(1));
                       // After a single frame the system must look as if it had been running for a
                       // while: 16 per second with a lifetime of 1 s settles at 16 particles.
                       // Without prewarming, one frame would not yield even one.
                       p.SetPrewarm(true);
                     },
                     {{kFrame, 16}},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, ANonLoopingSystemStopsWhenItsLastParticleDies) {
  ParticleSystem* ps = Make();
  ps->SetLooping(false);
  ps->SetDuration(1);
  ps->SetRateOverTime(16);
  ps->SetStartLifetime(FloatRange::Constant(0.5f));
  // Emission ends at 1 s, but the youngest particles live until about 1.5 s. At 1.25 s the system
  // plays without emitting; at 1.75 s the last particle is gone and it has stopped by itself.
  Run(1.25);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Run(0.5);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  ParticleSystem* ps = Make();
  ps->SetRateOverTime(16);
  ps->SetStartLifetime(FloatRange::Constant(1));
  Run(0.5);
  ASSERT_EQ(ps->particleCount(), 8);

  ps->Stop();
  // Stopping has two stages: isPlaying and isEmitting turn false at once, but isStopped waits
  // until the last particle has died.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isStopped()) << "its particles are still alive";
  // At 0.75 s even the oldest particle is younger than its lifetime of 1 s, so all 8 remain. One
  // second later the youngest, born around 0.5 s, has expired too.
  Run(0.25);
  EXPECT_EQ(ps->particleCount(), 8) << "no new particles after Stop";
  Run(1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  // Playing again after a full stop starts the clock from zero, so the next half second yields 8
  // particles again.
  EXPECT_EQ(ps->time(), 0.0f);
  Run(0.5);
  EXPECT_EQ(ps->particleCount(), 8);

  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop";
  Run(0.25);
  // Emission went on at its old pace after Clear: 16 * 0.25 = 4.
  EXPECT_EQ(ps->particleCount(), 4);

  // This mode skips the stage in which particles live out their time, so the system is stopped at
  // once.
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PlayAndStopReachChildrenUnlessAskedNotTo) {
  ParticleSystem* parent = Make("parent");
  ParticleSystem* child = Make("child");
  child->transform()->SetParent(parent->transform(), false);
  // The child stays inactive from here on, yet calls on the parent must still change its state.
  child->gameObject()->SetActive(false);
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
  // Passing false limits Play to the parent; without an argument, as two lines on, it reaches the
  // child too. Stop follows the same rule.
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying()) << "inactive children too";
  parent->Stop(false);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleTest, TurningTheObjectOffClearsAndOnPlaysAgain) {
  ParticleSystem* ps = Make();
  ps->SetRateOverTime(16);
  Run(0.5);
  // Deactivating drops the particles at once, without the living out that Stop allows.
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());

  // Reactivation starts the system only through this setting; with it off, the system stays
  // stopped after being switched off and on.
  ps->SetPlayOnAwake(false);
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StartColourIsOneColourOrBetweenTwo) {
  ParticleSystem* ps = Make();
  ps->SetStartColor(Color::green());
  ps->Emit(20);
  for (const Particle& p : ps->particles()) EXPECT_EQ(p.startColor, Color::green());

  ps->Clear();
  const Color a(1, 0, 0, 1), b(0, 0, 1, 0.5f);
  ps->SetStartColor(a, b);
  EXPECT_EQ(ps->startColor().min, a);
  EXPECT_EQ(ps->startColor().max, b);
  ps->Emit(200);
  float lowest = 1, highest = 0;
  for (const Particle& p : ps->particles()) {
    // On the line from a to b, all channels at one share.
    const float t = 1.0f - p.startColor.r;
    // One random share t must drive all channels together. At t = 0.25 the colour is red 0.75,
    // blue 0.25 and alpha 0.875; drawing each channel separately would leave the line between a
    // and b.
    EXPECT_NEAR(p.startColor.b, t, 1e-5f);
    EXPECT_NEAR(p.startColor.a, 1.0f - 0.5f * t, 1e-5f);
    EXPECT_EQ(p.startColor.g, 0.0f);
    lowest = std::min(lowest, t);
    highest = std::max(highest, t);
  }
  // The 200 draws must come close to both ends, which rules out a narrow band in the middle. The
  // fixed seed keeps the outcome the same from run to run.
  EXPECT_LT(lowest, 0.05f);
  EXPECT_GT(highest, 0.95f);
}

TEST_F(ParticleTest, ColourOverLifetimeTintsTheStartColour) {
  ParticleSystem* ps = Make();
  ps->SetStartColor(Color(1, 0.5f, 0, 1));
  ps->SetStartLifetime(FloatRange::Constant(1));
  // Keys out of order, as text may give them.
  ps->SetColorOverLifetime(Gradient{{1, Color(0, 0, 1, 0)}, {0, Color(1, 1, 1, 1)}});
  ps->Emit(1);
  Run(0.5);
  ASSERT_EQ(ps->particleCount(), 1);
  // Halfway through its life the gradient, once its keys are in order, stands at (0.5, 0.5, 1,
  // 0.5). Multiplied by the start colour (1, 0.5, 0, 1), that gives (0.5, 0.25, 0, 0.5).
  const Color c = ps->CurrentColor(ps->particles()[0]);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 0.0f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

struct SpaceCase {
  const char* name;
  ParticleSimulationSpace space;
  // The expected outcome of the case: whether particles already born move and turn along with the
  // emitter.
  bool followsEmitter;
};

class SimulationSpaceTest : public ParticleTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SimulationSpaceTest, ParticlesFollowTheEmitterOnlyInLocalSpace) {
  ParticleSystem* ps = Make();
  ps->SetSimulationSpace(GetParam().space);
  // With radius 0 and speed 0 the particles sit exactly on the emitter, so any later movement
  // comes from the simulation space alone.
  ps->SetShape({ParticleShapeType::Sphere, 0, 0, {1, 1, 1}});
  ps->SetStartSpeed(FloatRange::Constant(0));
  ps->transform()->SetPosition({1, 2, 3});
  ps->Emit(3);
  Run(0.25);
  for (const Particle& p : ps->particles()) EXPECT_EQ(ps->WorldPosition(p), Vector3(1, 2, 3));

  ps->transform()->SetPosition({11, 2, 3});
  Run(0.25);
  const Vector3 expected = GetParam().followsEmitter ? Vector3(11, 2, 3) : Vector3(1, 2, 3);
  for (const Particle& p : ps->particles()) EXPECT_EQ(ps->WorldPosition(p), expected);
}

TEST_P(SimulationSpaceTest, FlightKeepsItsWorldDirectionOnlyInWorldSpace) {
  ParticleSystem* ps = Make();
  ps->SetSimulationSpace(GetParam().space);
  ps->SetShape({ParticleShapeType::Cone, 0, 0, {1, 1, 1}});  // a thin jet along +z
  ps->SetStartSpeed(FloatRange::Constant(2));
  ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // +z now points along +x
  ps->Emit(1);
  Run(0.5);
  // Half a second at speed 2 covers one unit along world +x, in either space.
  Vector3 at = ps->WorldPosition(ps->particles()[0]);
  EXPECT_NEAR(at.x, 1, 1e-4f);
  EXPECT_NEAR(at.z, 0, 1e-4f);

  ps->transform()->SetRotation(Quaternion::identity());
  Run(0.5);
  at = ps->WorldPosition(ps->particles()[0]);
  // In local space the particle sits at (0, 0, 1) relative to the emitter, so turning the emitter
  // back swings it onto world +z, and the next half second takes it to z = 2. In world space it
  // flies on along +x to x = 2.
  if (GetParam().followsEmitter) {
    EXPECT_NEAR(at.x, 0, 1e-4f);  // carried round with the emitter, then on along +z
    EXPECT_NEAR(at.z, 2, 1e-4f);
  } else {
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
  }
}

TEST_P(SimulationSpaceTest, GravityPullsDownInTheWorldWhicheverWayTheEmitterTurns) {
  ParticleSystem* ps = Make();
  ps->SetSimulationSpace(GetParam().space);
  ps->SetShape({ParticleShapeType::Sphere, 0, 0, {1, 1, 1}});
  ps->SetStartSpeed(FloatRange::Constant(0));
  ps->SetGravityModifier(1);
  // In local space gravity has to be turned into the emitter's frame; applied unturned, it would
  // push particles of this emitter upwards.
  ps->transform()->SetRotation(Quaternion::Euler(0, 0, 180));  // upside down
  ps->Emit(1);
  Run(1);
  const Vector3 at = ps->WorldPosition(ps->particles()[0]);
  // The exact fall after 1 s is 4.905. The tolerance of 0.1 leaves room for stepping: updating
  // velocity before position in 64 steps would give about 4.98.
  EXPECT_NEAR(at.y, -0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(at.x, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, SimulationSpaceTest,
                         ::testing::Values(SpaceCase{"Local", ParticleSimulationSpace::Local, true},
                                           SpaceCase{"World", ParticleSimulationSpace::World, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, WorldParticlesOfAMovingEmitterStartAlongItsPath) {
  ParticleSystem* ps = Make();
  ps->SetSimulationSpace(ParticleSimulationSpace::World);
  ps->SetShape({ParticleShapeType::Sphere, 0, 0, {1, 1, 1}});
  ps->SetStartSpeed(FloatRange::Constant(0));
  ps->SetRateOverTime(64 * 8);  // eight a frame
  // The first frame gives the emitter a previous position at the origin. Its particles are cleared
  // so that only those born during the move are counted.
  Run(kFrame);
  ps->Clear();
  ps->transform()->SetPosition({8, 0, 0});
  Run(kFrame);
  ASSERT_EQ(ps->particleCount(), 8);
  std::vector<float> xs;
  for (const Particle& p : ps->particles()) xs.push_back(p.position.x);
  // Eight births spread over a move of 8 units in one frame lie one unit apart, the last at the
  // emitter's new place. The eighths are exact in binary, so plain float equality works; the order
  // also shows that older particles come first.
  EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
}

struct ShapeCase {
  const char* name;
  ParticleShape shape;
  // Says whether a sampled start and direction are allowed for the shape; the unit length of the
  // direction is checked by the test itself.
  std::function<bool(const Vector3& position, const Vector3& direction)> holds;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, StartsInsideTheShapeFacingItsWay) {
  Random random(3);
  for (int i = 0; i < 500; ++i) {
    Vector3 position, direction;
    GetParam().shape.Sample(random, position, direction);
    EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-4f);
    // ASSERT ends the test at the first bad sample and prints it, instead of reporting up to 500
    // failures.
    ASSERT_TRUE(GetParam().holds(position, direction)) << position << " " << direction;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Cone",
                  {ParticleShapeType::Cone, 30, 2, {1, 1, 1}},
                  [](const Vector3& p, const Vector3& d) {
                    // The distance of the start from the z axis. Starts lie on the flat disc z = 0
                    // with radius 2, and the cosine of 30 degrees, about 0.866, is the least z a
                    // direction may have.
                    const float rim = std::sqrt(p.x * p.x + p.y * p.y);
                    // Within 30 degrees of +z, leaning the way the start lies from the axis.
                    return p.z == 0 && rim <= 2.0001f && d.z >= std::cos(30 * Mathf::Deg2Rad) - 1e-4f &&
                           d.x * p.x + d.y * p.y >= -1e-5f;
                  }},
        ShapeCase{"Sphere",
                  {ParticleShapeType::Sphere, 0, 2, {1, 1, 1}},
                  [](const Vector3& p, const Vector3& d) {
                    // Starts may lie anywhere in the ball, not only on its surface, and fly
                    // straight outwards; a dot product above 0.999 allows about 2.6 degrees of
                    // error.
                    return p.magnitude() <= 2.0001f && Vector3::Dot(p.normalized(), d) > 0.999f;
                  }},
        ShapeCase{"Box",
                  {ParticleShapeType::Box, 0, 0, {2, 4, 6}},
                  [](const Vector3& p, const Vector3& d) {
                    // The box is given by full edge lengths, so 2, 4 and 6 allow 1, 2 and 3 to
                    // either side of the centre.
                    return std::fabs(p.x) <= 1 && std::fabs(p.y) <= 2 && std::fabs(p.z) <= 3 && d == Vector3::forward();
                  }},
        ShapeCase{"Edge",
                  {ParticleShapeType::Edge, 0, 3, {1, 1, 1}},
                  [](const Vector3& p, const Vector3& d) {
                    // The radius is half the length of the edge: with 3 it runs from -3 to 3 along
                    // x.
                    return std::fabs(p.x) <= 3 && p.y == 0 && p.z == 0 && d == Vector3::up();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the different forms a template may use: a colour as hex text and as an array, enums as
// plain numbers, and a burst that leaves out its cycles and interval. The child Glow lists no
// renderer. The enum numbers are part of the format, so renumbering an enum changes what templates
// mean.
const char* kSparks = R"({
  "name": "Sparks",
  "components": [
    {"$type": "ParticleSystem", "duration": 2, "looping": false, "maxParticles": 50, "randomSeed": 5,
     "startLifetime": {"min": 3, "max": 3}, "startSpeed": {"min": 1, "max": 2},
     "startSize": {"min": 0.5, "max": 0.5}, "startRotation": {"min": 0, "max": 90},
     "startColor": {"min": "#FF0000FF", "max": [0, 0, 1, 1]}, "gravityModifier": 0.5,
     "simulationSpace": 1, "rateOverTime": 0, "bursts": [{"time": 0.25, "count": 12}],
     "shape": {"shapeType": 3, "radius": 2},
     "colorOverLifetime": {"keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0]}]}},
    {"$type": "ParticleSystemRenderer", "sortMode": 1, "sortingOrder": 4}
  ],
  "children": [{"name": "Glow", "components": [{"$type": "ParticleSystem", "playOnAwake": false}]}]
})";

TEST_F(ParticleTest, EnumNumbersOutsideTheirRangeAreRefusedWithTheFieldNamed) {
  const struct {
    const char* component;
    const char* field;
  } cases[] = {
      {R"({"$type": "ParticleSystem", "shape": {"shapeType": 9}})", "shapeType"},
      {R"({"$type": "ParticleSystem", "simulationSpace": 2})", "simulationSpace"},
      {R"({"$type": "ParticleSystemRenderer", "sortMode": -1})", "sortMode"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so a message logged for an earlier one cannot satisfy the
    // check. Loading must fail as a whole, and the console must name the field.
    ConsoleCapture capture;
    EXPECT_FALSE(TemplateLoader::Load(std::string(R"({"name": "Bad", "components": [)") + c.component + "]}", "bad"))
        << c.component;
    EXPECT_TRUE(capture.Contains(c.field)) << c.component;
  }
}

TEST_F(ParticleTest, ATemplateCarriesItsSystemsAndTheyPlayWhenInstantiated) {
  auto tpl = TemplateLoader::Load(kSparks, "sparks");
  ASSERT_TRUE(tpl);
  auto* ps = tpl->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_FALSE(ps->isPlaying()) << "templates are not live";
  EXPECT_EQ(ps->duration(), 2.0f);
  EXPECT_FALSE(ps->looping());
  EXPECT_EQ(ps->maxParticles(), 50);
  EXPECT_EQ(ps->startSpeed(), (FloatRange{1, 2}));
  EXPECT_EQ(ps->startColor(), (ColorRange{Color::red(), Color::blue()}));
  EXPECT_EQ(ps->simulationSpace(), ParticleSimulationSpace::World);
  // The template gives only time and count; one cycle and an interval of 0.01 are the defaults.
  EXPECT_EQ(ps->bursts(), (std::vector<ParticleBurst>{{0.25f, 12, 1, 0.01f}}));
  EXPECT_EQ(ps->shape().shapeType, ParticleShapeType::Edge);
  EXPECT_EQ(ps->shape().radius, 2.0f);
  EXPECT_EQ(ps->colorOverLifetime().keys.size(), 2u);
  EXPECT_EQ(tpl->GetComponent<ParticleSystemRenderer>()->sortMode(), ParticleSortMode::Distance);

  // Saved and loaded again, nothing is lost.
  auto again = TemplateLoader::Load(TemplateLoader::Save(*tpl), "sparks again");
  ASSERT_TRUE(again);
  auto* copy = again->GetComponent<ParticleSystem>();
  EXPECT_EQ(copy->startColor(), ps->startColor());
  EXPECT_EQ(copy->colorOverLifetime(), ps->colorOverLifetime());
  EXPECT_EQ(copy->shape(), ps->shape());
  EXPECT_EQ(copy->bursts(), ps->bursts());

  GameObject* live = GameObject::Instantiate(tpl.get());
  auto* sparks = live->GetComponent<ParticleSystem>();
  EXPECT_TRUE(sparks->isPlaying());
  // The template already names a renderer for this system, so none may be added on top of it.
  EXPECT_EQ(live->GetComponents<ParticleSystemRenderer>().size(), 1u);
  ParticleSystem* glow = live->transform()->Find("Glow")->gameObject()->GetComponent<ParticleSystem>();
  EXPECT_TRUE(glow->isStopped());
  ASSERT_NE(glow->GetComponent<ParticleSystemRenderer>(), nullptr) << "a system gets its renderer";
  Run(0.5);
  // The single burst at 0.25 s has fired, and its 12 particles live for 3 s.
  EXPECT_EQ(sparks->particleCount(), 12);
  EXPECT_EQ(glow->particleCount(), 0);
}

}  // namespace
}  // namespace eng
