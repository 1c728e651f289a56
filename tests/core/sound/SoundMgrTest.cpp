/*
 * Runs the sound manager against a fake clip source and a fake effect pool, so that tests can
 * count what it asks for, borrows and gives back. SetUp installs both before the first Instance()
 * call. PlayAudio and PlayAudioOnly then borrow copies of a template, which go back when the clip
 * ends, when they are stopped or removed, or when everything is cleared. Time passes through
 * engine frames of 0.1 s, so a test picks a clip by its length to place the end. Effects start
 * switched off, so tests turn them on before playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/config/CommonConst.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/sound/SoundMgr.h"
#include "core/timer/QvTimer.h"
#include "engine/console/Console.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/data/DataTestSupport.h"

namespace Kel {
namespace {

// A pool of effect copies: idle ones are reused, the count of copies and of give-backs
// shows what the sound manager borrowed and returned.
class EffectPool {
 public:
  // The loop does not stop at the first hit, so the last usable idle copy wins: after giving back
  // A and then B, the next call lends B. Tests rely on reuse to get the same pointer for a later
  // effect.
  eng::GameObject* Spawn(eng::GameObject* effectTemplate) {
    eng::GameObject* copy = nullptr;
    for (const auto& idle : idle_)
      if (idle) copy = idle.get();
    if (copy) {
      // The copy leaves the idle list before it joins the lent one, so it is never in both.
      std::erase_if(idle_, [copy](const eng::Ref<eng::GameObject>& r) { return r.raw() == copy; });
    } else {
      copy = eng::GameObject::Instantiate(effectTemplate);
      // Counts new copies, not loans; reusing an idle copy leaves it unchanged.
      ++copies;
    }
    copy->SetActive(true);
    out_.emplace_back(copy);
    return copy;
  }
  void Release(eng::GameObject* instance) {
    // Counted before the check, so a wrong give-back shows up in the total too. A failed
    // ASSERT_TRUE returns from this function, which keeps the copy from entering the idle list
    // twice.
    ++releases;
    ASSERT_TRUE(std::any_of(out_.begin(), out_.end(), [instance](auto& r) { return r.raw() == instance; }))
        << "given back twice or never lent";
    std::erase_if(out_, [instance](const eng::Ref<eng::GameObject>& r) { return r.raw() == instance; });
    instance->SetActive(false);
    idle_.emplace_back(instance);
  }
  size_t inUse() const { return out_.size(); }
  // Compares addresses, so it can also be asked about a copy that has already gone back. It cannot
  // tell an old loan of a copy from a new one.
  bool IsOut(eng::GameObject* go) const {
    return std::any_of(out_.begin(), out_.end(), [go](auto& r) { return r.raw() == go; });
  }

  int copies = 0;
  int releases = 0;

 private:
  std::vector<eng::Ref<eng::GameObject>> out_;
  std::vector<eng::Ref<eng::GameObject>> idle_;
};

class SoundMgrTest : public data_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->scenes().RegisterScene("start", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("start");
    effectTemplate = eng::GameObject::CreateDetached("soundEffect");
    // Keeps a copy from starting by itself when the pool activates it; the manager sets the clip
    // and starts it.
    effectTemplate->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    AddClip("two", 2.0f);
    AddClip("one", 1.0f);
    AddClip("theme", 10.0f);
    AddClip("jingle", 3.0f);

    SoundAssets assets;
    assets.bundleAsset = [this](const std::string& name) -> eng::Ref<eng::Object> {
      // Counted before the lookup, so misses are recorded as well. The caching test depends on
      // that.
      ++bundleAsks[name];
      // A real asset of the wrong type, to see how the lookup treats something that is not a clip.
      if (name == "notAClip") return eng::Ref<eng::Object>(effectTemplate);
      auto it = clips.find(name);
      return it == clips.end() ? nullptr : eng::Ref<eng::Object>(it->second);
    };
    assets.resourceClip = [this](const std::string& path) -> eng::Ref<eng::AudioClip> {
      ++resourceAsks[path];
      // Matches the full path, so a hit also shows that the manager puts "Audio/" in front of the
      // clip name.
      return path == "Audio/packaged" ? eng::Ref<eng::AudioClip>(packaged) : nullptr;
    };
    assets.effectTemplate = [this] { return eng::Ref<eng::GameObject>(effectTemplate); };
    SoundMgr::SetAssets(assets);
    // The pool lives in the fixture and the lambdas capture this, so the callbacks must not be
    // used once the test object is gone.
    SoundMgr::SetEffectPool({[this](eng::GameObject* t) { return pool.Spawn(t); },
                             [this](eng::GameObject* g) { pool.Release(g); }});
    sound = SoundMgr::Instance();
    ASSERT_TRUE(sound);
  }
  void TearDown() override {
    SoundMgr::ResetForTests();
    // The providers are static and hold lambdas over this fixture. They are dropped here, while it
    // still exists, and the engine goes last.
    SoundMgr::ResetProviders();
    QvTimer::ResetForTests();
    SingletonGameObject::ResetForTests();
    MainCtxEvtManager::ResetForTests();
    EngineTest::TearDown();
  }
  void AddClip(const std::string& name, float seconds) {
    // Length is samples divided by rate: 2.0 s gives 200 samples in one channel at 100 per second.
    // By the same sum, the packaged clip of 50 samples lasts half a second.
    clips[name] = eng::AudioClip::Create(name, static_cast<int>(seconds * 100), 1, 100);
  }
  static eng::AudioSource* Source(eng::GameObject* go) { return go->GetComponent<eng::AudioSource>(); }
  void Run(double seconds) {
    // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1.0, so
    // without it Run(1.0) would run eleven frames instead of ten.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) engine->RunFrame(0.1);
  }

  std::shared_ptr<eng::GameObject> effectTemplate;
  std::map<std::string, std::shared_ptr<eng::AudioClip>> clips;
  std::shared_ptr<eng::AudioClip> packaged = eng::AudioClip::Create("packaged", 50, 1, 100);
  // The first is keyed by the bare clip name, the second by the full resource path.
  std::map<std::string, int> bundleAsks, resourceAsks;
  EffectPool pool;
  SoundMgr* sound = nullptr;
};

TEST_F(SoundMgrTest, EffectsWaitForTheSwitch) {
  EXPECT_EQ(sound->PlayAudio("two", 1.0f, false), nullptr);
  // The switch is checked before anything is borrowed, so the refused call has not touched the
  // pool.
  EXPECT_EQ(pool.copies, 0);
  sound->SetSoundEffect(true);
  eng::GameObject* effect = sound->PlayAudio("two", 0.6f, false);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->transform()->parent(), sound->transform());
  EXPECT_EQ(effect->transform()->localPosition(), (eng::Vector3{0, 0, 0}));
  eng::AudioSource* source = Source(effect);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip().get(), clips["two"].get());
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);
  EXPECT_FALSE(source->loop());
  EXPECT_EQ(sound->PlayAudio("", 1.0f, false), nullptr);
}

TEST_F(SoundMgrTest, AnEffectGoesBackWhenItsClipEnds) {
  sound->SetSoundEffect(true);
  eng::GameObject* effect = sound->PlayAudio("two", 1.0f, false);
  // The clip lasts 2 s: at 1.9 s the copy is still lent, at 2.1 s it is back. One release in total
  // shows that the end ran once.
  Run(1.9);
  EXPECT_TRUE(pool.IsOut(effect));
  EXPECT_EQ(sound->soundEffects().size(), 1u);
  Run(0.2);
  EXPECT_FALSE(pool.IsOut(effect));
  EXPECT_TRUE(sound->soundEffects().empty());
  EXPECT_EQ(sound->pendingEnds(), 0u);
  EXPECT_EQ(pool.releases, 1);
}

TEST_F(SoundMgrTest, StoppingEarlyCancelsTheEndSoItCannotEndTheNextEffect) {
  sound->SetSoundEffect(true);
  eng::GameObject* first = sound->PlayAudio("two", 1.0f, false);
  Run(0.5);
  // Gives the copy back at 0.5 s and must also cancel its pending end, because the pool lends this
  // very copy again on the next line.
  sound->StopAudio("two");
  EXPECT_FALSE(pool.IsOut(first));
  EXPECT_EQ(sound->pendingEnds(), 0u);

  eng::GameObject* second = sound->PlayAudio("one", 1.0f, false);  // the same pooled copy again
  EXPECT_EQ(second, first);
  Run(0.9);  // 1.4 s: past nothing; the first effect's end (2.0) was cancelled
  EXPECT_TRUE(pool.IsOut(second));
  // The second effect began at 0.5 s with a 1 s clip, so it is due at 1.5 s: still out at 1.4,
  // back at 1.6.
  Run(0.2);
  EXPECT_FALSE(pool.IsOut(second));
  // Goes on to 2.6 s, past the cancelled end at 2.0. A stray give-back there would raise the count
  // to 3 and trip the pool's own check.
  Run(1.0);
  EXPECT_EQ(pool.releases, 2);
}

TEST_F(SoundMgrTest, StopAudioEndsEveryEffectOfTheClip) {
  sound->SetSoundEffect(true);
  for (int i = 0; i < 3; ++i) sound->PlayAudio("two", 1.0f, false);
  eng::GameObject* other = sound->PlayAudio("one", 1.0f, true);
  eng::GameObject* only = sound->PlayAudioOnly(1, "two", 1.0f, true);
  // Three "two" effects, one looping "one" and one held under an id. Stopping "two" takes away the
  // three, leaving 2, although the effect under the id plays the same clip.
  EXPECT_EQ(pool.inUse(), 5u);
  sound->StopAudio("two");
  EXPECT_EQ(pool.inUse(), 2u);
  EXPECT_TRUE(pool.IsOut(other));
  EXPECT_TRUE(pool.IsOut(only));  // per-id effects are left alone
  sound->RemoveSoundObj(other);
  EXPECT_FALSE(pool.IsOut(other));
}

TEST_F(SoundMgrTest, AMissingClipWarnsAndHandsOutNothing) {
  sound->SetSoundEffect(true);
  eng::ConsoleCapture capture;
  EXPECT_EQ(sound->PlayAudio("nope", 1.0f, false), nullptr);
  EXPECT_TRUE(capture.Contains("声音文件 nope 未找到"));
  EXPECT_EQ(pool.inUse(), 0u);
  // The copy is borrowed before the clip is looked up, so a miss has to hand it back. One release
  // with nothing in use shows that it does.
  EXPECT_EQ(pool.releases, 1);
  EXPECT_TRUE(sound->soundEffects().empty());
  EXPECT_EQ(sound->PlayAudioOnly(3, "nope", 1.0f, true), nullptr);
  EXPECT_EQ(pool.inUse(), 0u);
  // The cast selects the overload that takes a clip instead of a name.
  EXPECT_EQ(sound->PlayAudio(static_cast<eng::AudioClip*>(nullptr), 1.0f, false), nullptr);
}

TEST_F(SoundMgrTest, OneLoopingEffectPerId) {
  sound->SetSoundEffect(true);
  eng::GameObject* first = sound->PlayAudioOnly(7, "jingle", 1.0f, true);
  ASSERT_TRUE(first);
  eng::ConsoleCapture capture;
  eng::GameObject* second = sound->PlayAudioOnly(7, "jingle", 1.0f, true);
  ASSERT_TRUE(second);
  EXPECT_EQ(pool.inUse(), 1u);  // the first went back before the second started
  EXPECT_EQ(pool.releases, 1);
  // Well past the 3 s length of "jingle", so an end wrongly set for a looping effect would have
  // fired by now.
  Run(5.0);
  EXPECT_TRUE(pool.IsOut(second));  // looping: no end of its own
  sound->RemoveAudioByid(7);
  EXPECT_FALSE(pool.IsOut(second));
  // Removing an id that holds nothing has no effect. The 2 releases are the replacement and the
  // first removal.
  sound->RemoveAudioByid(7);
  EXPECT_EQ(pool.releases, 2);
}

// A one-shot started with an id is not replaced by the next call for that id, so two can play
// together. It must still be reachable by pause, mute and clear, or it would play on through them.
TEST_F(SoundMgrTest, AOneShotPerIdEffectIsReachedByClearPauseAndSwitch) {
  sound->SetSoundEffect(true);
  eng::GameObject* once = sound->PlayAudioOnly(4, "jingle", 0.5f, false);
  ASSERT_TRUE(once);
  sound->Pause();
  EXPECT_EQ(Source(once)->volume(), 0.0f);
  sound->Resume();
  EXPECT_EQ(Source(once)->volume(), 1.0f);
  sound->SetSoundEffect(false);
  EXPECT_TRUE(Source(once)->mute());
  sound->SetSoundEffect(true);

  eng::GameObject* again = sound->PlayAudioOnly(4, "one", 1.0f, false);  // not replaced: two play
  EXPECT_NE(again, once);
  EXPECT_EQ(pool.inUse(), 2u);
  Run(1.1);
  EXPECT_FALSE(pool.IsOut(again));  // back on time

  // At 1.1 s the 3 s "jingle" is still out and goes back now. The run that follows passes its old
  // end at 3.0 s, and the count stays at 2.
  sound->ClearSoundEffect();  // back early, and its end cannot act twice later
  EXPECT_FALSE(pool.IsOut(once));
  Run(3.0);
  EXPECT_EQ(pool.releases, 2);
}

TEST_F(SoundMgrTest, ClearSoundEffectGivesBackEverything) {
  sound->SetSoundEffect(true);
  sound->PlayAudio("two", 1.0f, false);
  sound->PlayAudio("one", 1.0f, true);
  sound->PlayAudioOnly(2, "jingle", 1.0f, true);
  sound->PlayAudioOnly(3, "jingle", 1.0f, false);
  // Covers the four kinds of loan: one-shot and looping, each with and without an id.
  EXPECT_EQ(pool.inUse(), 4u);
  sound->ClearSoundEffect();
  EXPECT_EQ(pool.inUse(), 0u);
  EXPECT_EQ(sound->pendingEnds(), 0u);
  // Longer than the longest clip used here, so an end left behind by the clear would fire and
  // raise the count above 4.
  Run(4.0);
  EXPECT_EQ(pool.releases, 4);
}

// With pools that keep no handle on what they lent, the manager's lists are the last
// holders of an effect destroyed elsewhere: clearing must not read it after letting go.
TEST_F(SoundMgrTest, ClearSoundEffectSkipsEffectsDestroyedElsewhere) {
  int releases = 0;
  SoundMgr::SetEffectPool({[](eng::GameObject* t) { return eng::GameObject::Instantiate(t); },
                           [&releases](eng::GameObject* g) {
                             ++releases;
                             eng::Object::DestroyImmediate(g);
                           }});
  sound->SetSoundEffect(true);
  eng::GameObject* listed = sound->PlayAudio("one", 1.0f, true);
  eng::GameObject* held = sound->PlayAudioOnly(4, "jingle", 1.0f, true);
  eng::GameObject* once = sound->PlayAudioOnly(5, "two", 1.0f, false);
  eng::GameObject* removed = sound->PlayAudio("one", 1.0f, true);
  ASSERT_TRUE(listed && held && once && removed);
  // Destroyed while the manager still lists it. The call below must drop the entry without passing
  // the dead object to the pool.
  eng::Object::DestroyImmediate(removed);
  sound->RemoveSoundObj(removed);
  eng::Object::DestroyImmediate(listed);
  eng::Object::DestroyImmediate(held);
  eng::Object::DestroyImmediate(once);
  engine->RunFrame(0.1);  // whatever the engine kept of the dead objects goes now
  sound->ClearSoundEffect();
  // None of the four is given back: each was already destroyed, and this pool's give-back would
  // destroy it a second time.
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(sound->BorrowedEffects().empty());
}

TEST_F(SoundMgrTest, PauseSilencesAndResumePlaysAtFullVolume) {
  sound->SetSoundEffect(true);
  sound->PlayBackgroundMusic(true, "theme");
  eng::GameObject* effect = sound->PlayAudio("two", 0.3f, true);
  // Published as an event instead of calling Pause(), which shows that the manager listens for it.
  // While paused, both ways of starting an effect return null.
  MainCtxEvtManager::PubEvt(CommonConst::PAUSE_SOUND);
  EXPECT_TRUE(sound->IsPause());
  EXPECT_EQ(Source(effect)->volume(), 0.0f);
  EXPECT_EQ(sound->musicChannel()->volume(), 0.0f);
  EXPECT_EQ(sound->PlayAudio("one", 1.0f, false), nullptr);
  EXPECT_EQ(sound->PlayAudioOnly(1, "one", 1.0f, true), nullptr);
  MainCtxEvtManager::PubEvt(CommonConst::RESUME_SOUND);
  EXPECT_FALSE(sound->IsPause());
  EXPECT_EQ(Source(effect)->volume(), 1.0f);  // not the 0.3 it started with
  EXPECT_EQ(sound->musicChannel()->volume(), 1.0f);
}

// The end follows elapsed time, not audibility: pausing sets the volume to 0, and the 1 s effect
// still goes back by 1.1 s.
TEST_F(SoundMgrTest, APauseDoesNotHoldBackTheEnd) {
  sound->SetSoundEffect(true);
  eng::GameObject* effect = sound->PlayAudio("one", 1.0f, false);
  sound->Pause();
  Run(1.1);
  EXPECT_FALSE(pool.IsOut(effect));
}

TEST_F(SoundMgrTest, MusicChannelAndItsSwitches) {
  sound->PlayBackgroundMusic(true, "theme");
  eng::AudioSource* music = sound->musicChannel();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->gameObject(), sound->gameObject());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  Run(1.0);
  // With the same clip playing, the whole call is ignored, including its loop argument: the
  // position stays near 1.0 s and looping stays on.
  sound->PlayBackgroundMusic(false, "theme");  // already playing: not restarted
  EXPECT_NEAR(music->time(), 1.0f, 1e-4);
  EXPECT_TRUE(music->loop());

  sound->PlayBackgroundMusic(false, "jingle");
  EXPECT_EQ(music->clip()->name(), "jingle");
  EXPECT_EQ(music->time(), 0.0f);
  EXPECT_FALSE(music->loop());

  // The two switches have opposite senses: true mutes here, while true unmutes in
  // SetBackgroundEffect. Both act on the same mute flag, so the latest call wins.
  sound->TurnBgAudio(true);
  EXPECT_TRUE(music->mute());
  sound->SetBackgroundEffect(true);
  EXPECT_FALSE(music->mute());
  sound->SetBackgroundEffect(false);
  EXPECT_TRUE(music->mute());
  sound->TurnBgAudio(false);
  EXPECT_FALSE(music->mute());

  sound->StopBackgroundMusic();
  EXPECT_FALSE(music->isPlaying());
  sound->PlayBackgroundMusic(true, "jingle");  // stopped: the same name starts again
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundMgrTest, EffectSwitchMutesPlayingEffectsAndNewOnesPlayAudibly) {
  sound->SetSoundEffect(true);
  eng::GameObject* effect = sound->PlayAudio("one", 1.0f, false);
  sound->SetSoundEffect(false);
  EXPECT_TRUE(Source(effect)->mute());
  EXPECT_FALSE(sound->effectsOn());
  // The copy returns to the pool still muted, before effects are switched on again. Unmuting the
  // playing effects would miss it, so the flag has to be cleared when the copy is next played.
  Run(1.1);  // ends muted and goes back
  sound->SetSoundEffect(true);
  eng::GameObject* reused = sound->PlayAudio("one", 1.0f, false);
  EXPECT_EQ(reused, effect);
  EXPECT_FALSE(Source(reused)->mute());
}

// Since the returned pointers look alike either way, the ask counters are what tells a cached
// answer from a repeated lookup.
TEST_F(SoundMgrTest, ClipLookupCachesWhatTheBundleAnswers) {
  EXPECT_EQ(sound->GetClip("two"), clips["two"].get());
  EXPECT_EQ(sound->GetClip("two"), clips["two"].get());
  EXPECT_EQ(bundleAsks["two"], 1);

  EXPECT_EQ(sound->GetClip("notAClip"), nullptr);  // an asset, but not a clip: cached as none
  EXPECT_EQ(sound->GetClip("notAClip"), nullptr);
  EXPECT_EQ(bundleAsks["notAClip"], 1);

  // The bundle does not know this name, so the lookup falls through to the packaged resources, and
  // that answer is cached too.
  EXPECT_EQ(sound->GetClip("packaged"), packaged.get());  // from the packaged resources
  EXPECT_EQ(sound->GetClip("packaged"), packaged.get());
  EXPECT_EQ(resourceAsks["Audio/packaged"], 1);

  EXPECT_EQ(sound->GetClip("nowhere"), nullptr);  // missing: asked again next time
  EXPECT_EQ(sound->GetClip("nowhere"), nullptr);
  EXPECT_EQ(resourceAsks["Audio/nowhere"], 2);

  // Contrast with "nowhere": there each GetClip asks again, here the single ask comes from the
  // preload and GetClip reuses its empty answer.
  sound->PreloadMusic("absent");  // preloading caches a miss
  EXPECT_EQ(sound->GetClip("absent"), nullptr);
  EXPECT_EQ(resourceAsks["Audio/absent"], 1);
}

TEST_F(SoundMgrTest, RemovingAnEffectThatAlreadyEndedTouchesNothing) {
  sound->SetSoundEffect(true);
  eng::GameObject* first = sound->PlayAudio("one", 1.0f, false);
  Run(1.1);
  eng::GameObject* reused = sound->PlayAudioOnly(5, "jingle", 1.0f, true);
  ASSERT_EQ(reused, first);
  // Removal goes by the list of effects started without an id, not by whether the copy is lent
  // out. Checking the loan alone would cut off the effect under id 5.
  sound->RemoveSoundObj(first);  // a stale handle on the copy now held under id 5
  EXPECT_TRUE(pool.IsOut(reused));
}

TEST_F(SoundMgrTest, WithoutATemplateNothingPlays) {
  // SetUp has already built a manager with full providers, so it is destroyed and the static
  // fields cleared before a bare one is made. From here on the fixture's sound pointer is dead and
  // must not be used.
  eng::Object::DestroyImmediate(sound->gameObject());
  SoundMgr::ResetForTests();
  SingletonGameObject::ResetForTests();
  // Its callbacks are left unset, so the manager has to cope with having no template source at
  // all.
  SoundAssets noTemplate;
  SoundMgr::SetAssets(noTemplate);
  SoundMgr* bare = SoundMgr::Instance();
  ASSERT_TRUE(bare);
  bare->SetSoundEffect(true);
  eng::ConsoleCapture capture;
  EXPECT_EQ(bare->PlayAudio("two", 1.0f, false), nullptr);
  EXPECT_TRUE(capture.Contains("no effect template"));
}

}  // namespace
}  // namespace Kel
