/*
 * Builds the scene in its constructor and then lets a test play the user: Method wraps a step in a
 * flowchart, Frame moves the engine on, and Finger, Hold and Drag feed touches around those
 * frames. What the step causes is read back through Playing, HintShown, `progress` and `console`.
 * Class-wide services are reset before the engine is made and again before it goes, so one test's
 * state does not reach the next.
 */
#pragma once
// A bare scene for one squishy step at a time: a stepped engine, the sound manager with the
// clips the steps play, the guide "drag", a finger, and a flowchart holding only the step.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "stepflow/StepOperation.h"
#include "steps/GameTutorialType.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace squishy_test {

class SquishyStepTest : public ::testing::Test {
 protected:
  SquishyStepTest() {
    Kel::ResetCoreServicesForTests();
    eng::Engine::Options options;
    // The engine gets a manual clock, so time moves by the seconds a test hands to Frame and not
    // by how long the test really takes.
    options.clock = clock;
    engine = std::make_unique<eng::Engine>(options);
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");

    effectTemplate = eng::GameObject::CreateDetached("soundEffect");
    // Copies of this template must stay silent until a sound is started on them, or Playing could
    // report one that no step asked for.
    effectTemplate->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    for (const char* name : {"break", "water"}) clips.push_back(eng::AudioClip::Create(name, 1000, 1, 100));
    Kel::SoundAssets assets;
    // The lambdas given to the sound manager capture this test object, so the destructor has to
    // reset the providers before the object is gone. A name that is not in `clips` yields null.
    assets.bundleAsset = [this](const std::string& name) -> eng::Ref<eng::Object> {
      for (const auto& clip : clips)
        if (clip->name() == name) return eng::Ref<eng::Object>(clip.get());
      return nullptr;
    };
    assets.effectTemplate = [this] { return eng::Ref<eng::GameObject>(effectTemplate.get()); };
    Kel::SoundMgr::SetAssets(assets);
    // Nothing is pooled here: each request makes a new copy of the template and each return
    // destroys it, so no effect carries state over from an earlier sound.
    Kel::SoundMgr::SetEffectPool({[](eng::GameObject* t) { return eng::GameObject::Instantiate(t); },
                                  [](eng::GameObject* g) { eng::Object::Destroy(g); }});
    Kel::SoundMgr::Instance()->SetSoundEffect(true);

    hint = eng::GameObject::Create("DragHint");
    // Starts hidden, so HintShown turns true only once something has switched the hint on.
    hint->SetActive(false);
    auto item = std::make_shared<Kel::GameTutorialItem>();
    item->gameObject = hint;
    item->TutorialType = Kel::GameTutorialType::Drag;
    item->DefHideType = Kel::ETutorialHideType::MouseMoved;
    Kel::GameTutorialMgr::Instance()->RegisterTutorial(item);
    Kel::CrossCtxEvtManager::AddEvtListener("showProgressEvent", progressListener);
  }
  // The order matters: the hit test and the sound providers may point into the test, so they go
  // first, and the services are reset while the engine still exists.
  ~SquishyStepTest() override {
    Kel::GameInputManager::SetUIHitTest(nullptr);
    Kel::SoundMgr::ResetProviders();
    Kel::ResetCoreServicesForTests();
    engine.reset();
  }

  // A flowchart with the step as its only operation and the given parameters; it begins in
  // the next frame.
  Kel::StepFlowchart* Method(std::shared_ptr<Kel::StepOperation> step, std::vector<Kel::StepParameter> parameters) {
    // The step is shared with the caller, which goes on reading and checking it while the
    // flowchart runs it.
    auto* flowchart = eng::GameObject::Create("Method")->AddComponent<Kel::StepFlowchart>();
    flowchart->IsAutoStartUp = true;
    Kel::StepFlowchartBuilder builder(*flowchart);
    for (auto& p : parameters) builder.Parameter(std::move(p));
    builder.Step("step").Operation(std::move(step)).Wire(-1, 0);
    return flowchart;
  }
  static Kel::StepParameter ObjectParameter(const char* name, eng::GameObject* value) {
    Kel::StepParameter p;
    p.Type = Kel::StepParameter::ParameterType::GameObject;
    p.Name = name;
    p.GameObjectValue = value;
    return p;
  }

  void Frame(double seconds) { engine->RunFrame(seconds); }
  // The finger, one frame per call.
  void Finger(eng::TouchPhase phase, double seconds) {
    // The touch id and the position stay the same for every phase, so a press and its release
    // belong to one finger. The event is fed before the frame, which therefore already sees it.
    engine->input().Feed(eng::InputEvent::TouchEvent(0, phase, 375, 667));
    Frame(seconds);
  }
  // Holds the finger still for `frames` frames after the press.
  void Hold(int frames, double seconds) {
    // Feeds no event, so the finger keeps its last state: after a press it stays down, and after a
    // release these are just idle frames.
    for (int i = 0; i < frames; ++i) Frame(seconds);
  }
  // Moves the finger a little in every frame.
  void Drag(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
      // The position alternates between x = 375 and 376, so the finger sends a move in each frame
      // without leaving its place. The first move repeats the x of the press.
      engine->input().Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Moved, 375.0f + float(i % 2), 667));
      Frame(seconds);
    }
  }

  bool Playing(const std::string& clip) const {
    for (const auto& effect : Kel::SoundMgr::Instance()->soundEffects()) {
      // Entries may be empty, or hold a source that has stopped, so the clip's name alone is not
      // enough and isPlaying decides.
      auto* source = effect ? effect->GetComponent<eng::AudioSource>() : nullptr;
      if (source && source->clip() && source->clip()->name() == clip && source->isPlaying()) return true;
    }
    return false;
  }
  bool HintShown() const { return hint->activeSelf(); }

  // Members with initialisers are ready before the constructor body runs, so the clock exists when
  // the engine options take it, and the listener when it is registered.
  std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
  std::unique_ptr<eng::Engine> engine;
  eng::ConsoleCapture console;
  std::shared_ptr<eng::GameObject> effectTemplate;
  std::vector<std::shared_ptr<eng::AudioClip>> clips;
  eng::GameObject* hint = nullptr;
  std::vector<float> progress;  // "showProgressEvent" as published
  Kel::ObjEvtCallback progressListener{[this](const std::any& value) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // Such a payload is stored as -99, which stands apart from the -1 that hides the bar.
    const auto* f = std::any_cast<float>(&value);
    progress.push_back(f ? *f : -99);
  }};
};

}  // namespace squishy_test
