#pragma once
#include <any>
#include <string>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/content/data/ConfigDatabase.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/BusProbe.h"

namespace screens_test {

// A game page opened from the built package, with a configuration database of the packaged
// tables (plus a test's own statements), sound effects that are written down by clip name,
// and taps on the page's elements.
class PageTest : public ScreensTest {
 protected:
  void SetUp() override {
    OpenPackage();
    UseConfig();
    Kel::SoundAssets sounds;
    sounds.bundleAsset = [](const std::string& name) -> eng::Ref<eng::Object> {
      // A minute long, so every effect of a test is still listed when it looks.
      auto clip = eng::AudioClip::Create(name, 60 * 100, 1, 100);
      clips().push_back(clip);
      return eng::Ref<eng::Object>(clip.get());
    };
    effect = eng::GameObject::CreateDetached("soundEffect");
    effect->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    sounds.effectTemplate = [this] { return eng::Ref<eng::GameObject>(effect.get()); };
    Kel::SoundMgr::SetAssets(sounds);
    Kel::SoundMgr::SetEffectPool({[](eng::GameObject* t) { return eng::GameObject::Instantiate(t); },
                                  [](eng::GameObject* g) { eng::Object::Destroy(g); }});
    Kel::SoundMgr::Instance()->SetSoundEffect(true);
  }
  void TearDown() override {
    Kel::SoundMgr::ResetProviders();
    clips().clear();
  }

  // The packaged tables, then `extra` SQL (to change rows), as the open database.
  void UseConfig(const std::string& extra = "") {
    Kel::ConfigPool::ClearCache();
    Kel::SqliteHelper::Reset();
    const std::string path = (folder / "config.db").string();
    config_test::BuildDatabase(path, config_test::PackagedSql() + "\n" + extra);
    Kel::DataSqlite::Init(path);
  }

  // The clips of the sound effects played so far, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& fx : Kel::SoundMgr::Instance()->soundEffects())
      if (fx)
        if (auto* source = fx->GetComponent<eng::AudioSource>(); source && source->clip())
          names.push_back(source->clip()->name());
    return names;
  }

  // A press and release at a screen point (pixels from the bottom left).
  void TapAt(eng::Vector2 point) {
    engine->input().Feed(eng::InputEvent::MouseMove(point.x, point.y));
    engine->input().Feed(eng::InputEvent::MouseButtonDown(0));
    engine->RunFrame(0.02);
    engine->input().Feed(eng::InputEvent::MouseButtonUp(0));
    engine->RunFrame(0.02);
  }
  // The centre of an element on the screen.
  static eng::Vector2 CentreOf(const eng::Component* element) {
    eng::Canvas::ForceUpdateCanvases();
    const auto* rect = element->gameObject()->GetComponent<eng::RectTransform>();
    return eng::RectTransformUtility::ScreenBounds(rect).center();
  }
  void Tap(const eng::Component* element) { TapAt(CentreOf(element)); }

  static std::vector<std::shared_ptr<eng::AudioClip>>& clips() {
    static std::vector<std::shared_ptr<eng::AudioClip>> kept;
    return kept;
  }
  std::shared_ptr<eng::GameObject> effect;
};

using CrossRecord = test_support::BusProbe<Kel::CrossCtxEvtManager>;
using GameRecord = test_support::BusProbe<Kel::GameCtxEvtManager>;

}  // namespace screens_test
