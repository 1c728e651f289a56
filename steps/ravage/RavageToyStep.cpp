/*
 * Beginning the step looks up scene objects, loads the soft body for the toy index, colours it and
 * only then subscribes to events, because loading reads the place, index and hand controller found
 * just before. After that, touches polled per frame and item selections meet in three shared
 * values: the current action name, the touch flag and the hand's lowering tween. An action starts
 * when a touch is held and that tween is gone, whichever comes last. An empty action name means
 * the fingers work the toy directly and the hand stays hidden. The end of the step removes the
 * listeners and kills the tweens whose callbacks capture this object.
 */
#include "steps/ravage/RavageToyStep.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"  // SoftBody.h needs it complete
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "paint/haptics/GameShakeMgr.h"
#include "paint/level/CrossConst.h"
#include "paint/level/LvMgr.h"
#include "paint/picker/ParticleFingerDragger.h"
#include "paint/picker/ParticleFingerPicker.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/FallToyCtrl.h"
#include "paint/toys/TriggerGround.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/StepFlowchart.h"
#include "steps/GameTutorialType.h"
#include "steps/ToyStepParameters.h"
#include "steps/ravage/StepInitRavage.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/level/LevelMgr.h"
#include "world/saves/PlayerData.h"
#include "world/saves/SaveMgr.h"

namespace Kel {

ENG_REGISTER(RavageToyStep) {
  b.Field("HandGo", &RavageToyStep::HandGo)
      .Field("ColliderBall", &RavageToyStep::ColliderBall)
      .Field("HandMoveTime", &RavageToyStep::HandMoveTime);
}

namespace {

// Both ends are inclusive for the caller, hence the + 1 on the upper bound: RandomIn(1, 5) asks
// the generator for Range(1, 6).
int RandomIn(int first, int last) { return eng::Engine::Current().random().Range(first, last + 1); }

// A renderer on the object itself wins over one on a child. Null in gives null out, so a missing
// model can be passed unchecked.
eng::Renderer* RendererOf(eng::GameObject* go) {
  if (!go) return nullptr;
  if (auto* own = go->GetComponent<eng::Renderer>()) return own;
  return go->GetComponentInChildren<eng::Renderer>(true);
}

}  // namespace

// Pads to at least three digits, so 7 gives "softbody_007" and 1234 gives "softbody_1234". The
// nine-letter prefix, the longest 32-bit int (11 characters) and the terminator take 21 bytes,
// which fits the buffer.
std::string RavageToyStep::SoftBodyName(int toyType) {
  char name[32];
  std::snprintf(name, sizeof name, "softbody_%03d", toyType);
  return name;
}

void RavageToyStep::Play(const std::string& clip, bool loop) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(clip, 1, loop);
}

void RavageToyStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  m_curAniName.clear();
  // Index 0 counts as already selected, so choosing item 0 before any other returns early in
  // OnItemSelected.
  m_aniIndex = 0;
  m_isTouch = false;
  isOpenFinish = false;
  m_isPlayVoice = false;
  eng::GameObject* ravagePos = flowchart->GetGameObjectParameter("RavageToyPos");
  m_ravagePos = eng::Ref<eng::Transform>(ravagePos ? ravagePos->transform() : nullptr);
  m_toyIndex = flowchart->GetIntegerParameter(ToyStepParameters::ToyType);
  eng::GameObject* pool = flowchart->GetGameObjectParameter("ColliderPool");
  m_colliderPoolTf = eng::Ref<eng::Transform>(pool ? pool->transform() : nullptr);
  eng::GameObject* hand = HandGo.get();
  m_handAni = eng::Ref<eng::Animator>(hand ? hand->GetComponent<eng::Animator>() : nullptr);
  // Must be set before LoadSoftBody, which takes the left and right pull points from this
  // controller.
  m_fallToyCtrl = eng::Ref<FallToyCtrl>(hand ? hand->GetComponent<FallToyCtrl>() : nullptr);
  // The rest place of the hand, so the first action chosen starts from where it stands.
  if (hand) m_handInitPos = hand->transform()->localPosition();

  LoadSoftBody(*flowchart);
  // Three outcomes: a loaded body is coloured, a toy without a loaded body is reported here, and a
  // missing toy stays silent because LoadSoftBody has already logged it.
  if (m_body && m_body->isLoaded()) {
    ColourToy(*flowchart);
  } else if (m_softBody) {
    Log::Error("RavageToyStep: " + m_softBody->name() + " 的软体没有加载成功，不上色也不能捏");
  }

  // The grab sound loops, so it has to be stopped explicitly before the step ends.
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->StopAudio(GRAB_SOUND);
    End(false);
  });
  Listen(CrossConst::ITEM_SELECTED, [this](const std::any& payload) { OnItemSelected(payload); });
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_RAVAGE_TIP, std::any(true));
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kRavageIcon);
  // LoadSoftBody leaves the dragger disabled. The step starts in finger mode, so it is switched on
  // here, provided there is a loaded body to pick from.
  if (m_dragger && m_body && m_body->isLoaded()) m_dragger->SetEnabled(true);
  if (hand) ShowTaggedColliders(hand->transform());
  if (FallToyCtrl* ctrl = m_fallToyCtrl.get()) {
    // The listener id is kept together with the controller it belongs to, so OnStepEnd removes it
    // from the same object.
    hitListener_ = ctrl->HitEvent.AddListener([this](int kind) { OnHit(kind); });
    hitSource_ = m_fallToyCtrl;
  }
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance())
    tutorials->ShowTutorial(GameTutorialType::DragRavage, ETutorialHideType::MouseMoved, true,
                            GameTutorialType::kWaitSeconds);
}

// References are cleared first, so an early return leaves nulls that the other methods test for.
// The failure can be partial: a toy without the body path sets m_softBody but not m_body, and too
// few attachments still leave a body that fingers can drag.
void RavageToyStep::LoadSoftBody(StepFlowchart& flowchart) {
  m_softBody.Reset();
  m_body.Reset();
  m_solver.Reset();
  m_dragger.Reset();
  m_picker.Reset();
  m_pullAttach.clear();
  const std::string name = SoftBodyName(m_toyIndex);
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(SOFT_BODY_FOLDER, name);
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  eng::GameObject* toy = prefab ? eng::GameObject::Instantiate(prefab, m_ravagePos.get(), false) : nullptr;
  if (!toy) {
    // No toy exists to tie the asset to, so the handle is given back at once. On success its
    // release is bound to the flowchart's object instead.
    if (handle) handle->Release();
    Log::Error("======== TexAsset is null");
    return;
  }
  AssetBundleManager::AutoReleaseOnDestroy(flowchart.gameObject(), handle);
  m_softBody = eng::Ref<eng::GameObject>(toy);
  eng::Transform* bodyTf = toy->transform()->Find(SOFT_BODY_PATH);
  eng::GameObject* body = bodyTf ? bodyTf->gameObject() : nullptr;
  if (!body) {
    Log::Error("RavageToyStep: " + name + " 没有 " + SOFT_BODY_PATH);
    return;
  }
  m_body = eng::Ref<pkg::softbody::SoftBody>(body->GetComponent<pkg::softbody::SoftBody>());
  eng::Transform* solverTf = bodyTf->parent();
  m_solver = eng::Ref<pkg::softbody::ParticleSolver>(
      solverTf ? solverTf->gameObject()->GetComponent<pkg::softbody::ParticleSolver>() : nullptr);
  m_dragger = eng::Ref<ParticleFingerDragger>(body->GetComponent<ParticleFingerDragger>());
  m_picker = eng::Ref<ParticleFingerPicker>(body->GetComponent<ParticleFingerPicker>());
  // A solver already assigned in the prefab is kept; the parent's solver just fills the gap.
  if (m_picker && !m_picker->solver) m_picker->solver = m_solver;
  if (ParticleFingerDragger* dragger = m_dragger.get()) {
    // Stays off until OnBegin has seen that the body is loaded.
    dragger->SetEnabled(false);
    tagListener_ = dragger->OnPickTag.AddListener(
        [this](const eng::Vector3& point, const eng::Vector3& direction) { OnTag(point, direction); });
    tagSource_ = m_dragger;
  }

  const std::vector<pkg::softbody::ParticleAttachment*> attachments =
      body->GetComponents<pkg::softbody::ParticleAttachment>();
  // The order of the attachments on the body is a contract: 0 holds the toy at its place, 1
  // follows the right pull point and 2 the left. The holding one is set up even when the two
  // others are missing.
  if (!attachments.empty()) {
    eng::Transform* hold = m_ravagePos ? m_ravagePos->Find(HOLD_POINT) : nullptr;
    attachments[0]->SetTarget(hold);
    attachments[0]->SetEnabled(true);
  }
  // With fewer than three attachments m_pullAttach stays empty, so the "pull" action plays its
  // animation without pulling the body.
  if (attachments.size() < 3) {
    Log::Error(body->name() + " 没设置 groups");
    return;
  }
  FallToyCtrl* ctrl = m_fallToyCtrl.get();
  attachments[1]->SetTarget(ctrl ? ctrl->rightPullPoint.get() : nullptr);
  attachments[2]->SetTarget(ctrl ? ctrl->leftPullPoint.get() : nullptr);
  // Both pulls start disabled and are switched on by StartAction; otherwise the hand would tug at
  // the toy before "pull" is chosen.
  for (size_t i = 1; i < 3; ++i) {
    attachments[i]->SetEnabled(false);
    m_pullAttach.emplace_back(attachments[i]);
  }
}

// The source of the colours depends on the scene: in the squeeze scene it is the saved photo of
// the worker, elsewhere the materials of the model just made, which the soft body then replaces.
void RavageToyStep::ColourToy(StepFlowchart& flowchart) {
  // Shown first: the body makes its particles (and its own mesh) as it appears.
  if (m_ravagePos) m_ravagePos->gameObject()->SetActive(true);
  eng::Renderer* renderer = m_body ? m_body->gameObject()->GetComponent<eng::Renderer>() : nullptr;
  if (!renderer) return;
  LevelMgr* level = LevelMgr::Instance();
  if (level && level->CurSceneState() == EGameSceneState::KRavage) {
    const PlayerData* record = StepInitRavage::RecordOf(level->RavagePlayer());
    eng::Texture2D* photo = nullptr;
    int id = 0;
    if (record) {
      const std::string& text = record->analyseData;
      auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
      // The whole text must be one decimal number: "12" loads photo 12, while "12a" and an empty
      // text leave the photo null.
      if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty())
        photo = SaveMgr::Instance().LoadPhoto(id).get();
    }
    if (!photo) Log::Warn("RavageToyStep: 没有找到玩具的照片，软体不贴图");
    for (eng::Material* material : renderer->materials())
      if (material) material->SetTexture("_MainTex", photo);
    return;
  }
  eng::GameObject* model = flowchart.GetGameObjectParameter(ToyStepParameters::GoModel);
  if (eng::Renderer* made = RendererOf(model)) {
    const std::vector<eng::Material*> own = renderer->materials();
    const std::vector<eng::Material*> from = made->sharedMaterials();
    // Slots are paired by index up to the shorter list: with three own materials and two made
    // ones, slots 0 and 1 change and slot 2 keeps its look.
    for (size_t i = 0; i < own.size() && i < from.size(); ++i) {
      if (!own[i] || !from[i]) continue;
      // The shader is switched first, so the copied properties meet the shader they were set for.
      own[i]->SetShader(from[i]->shader());
      own[i]->CopyPropertiesFromMaterial(*from[i]);
    }
  }
  if (model) model->SetActive(false);
  // From here on, whoever reads the GoModel parameter gets the soft body instead of the hidden
  // model.
  flowchart.SetGameObjectParameter(ToyStepParameters::GoModel, m_softBody.get());
}

// Depth-first search that stops at a tagged child: it is activated and its own children are not
// visited. The starting parent itself is not tested.
void RavageToyStep::ShowTaggedColliders(eng::Transform* parent) {
  for (int i = 0; i < parent->childCount(); ++i) {
    eng::Transform* child = parent->GetChild(i);
    if (child->gameObject()->CompareTag(TriggerGround::kGroundTag))
      child->gameObject()->SetActive(true);
    else
      ShowTaggedColliders(child);
  }
}

void RavageToyStep::SetPullAttachments(bool enabled) {
  for (const auto& attachment : m_pullAttach)
    if (attachment) attachment->SetEnabled(enabled);
}

// The payload must hold a std::string with a whole, non-negative decimal number. Another type
// gives a null pointer instead of an exception, and "2x", "-3" or an empty text end in the error
// branch without touching the current action.
void RavageToyStep::OnItemSelected(const std::any& payload) {
  const std::string* text = std::any_cast<std::string>(&payload);
  int index = -1;
  if (text) {
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), index);
    if (ec != std::errc() || ptr != text->data() + text->size()) index = -1;
  }
  if (index < 0) {
    Log::Error("RavageToyStep: 选中的手势不是序号");
    return;
  }
  // Choosing the current item again leaves a running action or a descending hand undisturbed.
  if (index == m_aniIndex) return;
  m_aniIndex = index;
  eng::GameObject* hand = HandGo.get();
  // The old descent has to go before the hand is put back, or it would keep moving the hand and
  // its completion could start the new action too early.
  if (m_aniTween) m_aniTween->Kill(false);
  m_aniTween = nullptr;
  if (hand) hand->transform()->SetLocalPosition(m_handInitPos);
  ColorMgr* colours = ColorMgr::Instance();
  // An index beyond the list, like a missing ColorMgr, gives the empty name and so falls back to
  // finger mode.
  m_curAniName = colours && size_t(index) < colours->RavageName.size() ? colours->RavageName[size_t(index)] : "";
  SetPullAttachments(false);

  if (m_curAniName.empty()) {
    if (m_dragger && m_body && m_body->isLoaded()) m_dragger->SetEnabled(true);
    if (hand) hand->SetActive(false);
    return;
  }
  // While the hand works the toy, a touch drives the animation and must not pick particles as
  // well.
  if (m_dragger) m_dragger->SetEnabled(false);
  if (!hand) return;
  hand->SetActive(true);
  if (eng::Animator* animator = m_handAni.get()) {
    // Starting at time 0 with speed 0 freezes the clip on its first frame, which shows while the
    // hand comes down; StartAction sets the speed back to 1.
    animator->Play(m_curAniName, -1, 0);
    animator->SetSpeed(0);
  }
  eng::Transform* tf = hand->transform();
  // The hand starts kHandRaise above its rest place: with a rest height of 1.2 it begins at 1.7
  // and sinks to 1.2 within HandMoveTime seconds.
  tf->SetLocalPosition(m_handInitPos + eng::Vector3(0, kHandRaise, 0));
  m_aniTween = pkg::tween::DOLocalMove(tf, m_handInitPos, HandMoveTime);
  // The tween is cleared first because OnUpdate reads null as "the hand has arrived". A finger
  // already held down during the descent starts the action here.
  m_aniTween->OnComplete([this] {
    m_aniTween = nullptr;
    if (m_isTouch) StartAction();
  });
}

// Reached from a touch once the hand is down, or from the end of the descent with a touch held.
// Names other than "pull" and "grab" just run their animation. The pull attachments stay enabled
// after the finger lifts, until another item is selected.
void RavageToyStep::StartAction() {
  if (eng::Animator* animator = m_handAni.get()) animator->SetSpeed(1);
  if (m_curAniName == "pull") {
    SetPullAttachments(true);
  } else if (m_curAniName == "grab") {
    Play(GRAB_SOUND, true);
    if (GameShakeMgr* shake = GameShakeMgr::Instance()) shake->Shake(2, false);
  }
}

void RavageToyStep::OnUpdate() {
  // A touch that begins on the interface is ignored, so pressing a button doesn't work the toy.
  // While the hand is still descending, the flag alone is set and the tween's completion does the
  // rest.
  if (GameInputManager::IsTouchBegin() && !GameInputManager::IsTouchedUI()) {
    m_isTouch = true;
    if (!m_aniTween) StartAction();
  }
  // Requires an accepted touch, so releasing a button press changes nothing. The animation is
  // paused rather than reset and goes on from that frame at the next touch.
  if (GameInputManager::IsTouchEnd() && m_isTouch) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->StopAudio(GRAB_SOUND);
    m_isTouch = false;
    if (eng::Animator* animator = m_handAni.get()) animator->SetSpeed(0);
  }
  // isOpenFinish lets the event out once per run of the step. The check comes after the release,
  // so a touch ending in this frame no longer counts, and a tap without movement doesn't show the
  // button.
  if (m_isTouch && !isOpenFinish && GameInputManager::IsTouchMoveing()) {
    isOpenFinish = true;
    CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
  }
}

// The ball flies through the picked point: with a unit direction it starts 0.3 before it and stops
// 0.5 behind it, covering 0.8 in kBallSeconds. For a point at z = 2 and a direction along +z that
// is from 1.7 to 2.5.
void RavageToyStep::OnTag(const eng::Vector3& point, const eng::Vector3& direction) {
  Play("qqq_" + std::to_string(RandomIn(1, 5)));
  eng::GameObject* ball = nullptr;
  // Idle balls may have been destroyed in the meantime, so dead references are dropped until a
  // live one turns up; a new ball is made when none is left.
  while (!ball && !m_colliderPool.empty()) {
    ball = m_colliderPool.back().get();
    m_colliderPool.pop_back();
  }
  if (!ball && ColliderBall) ball = eng::GameObject::Instantiate(ColliderBall.get(), m_colliderPoolTf.get(), false);
  if (!ball) return;
  ball->SetActive(true);
  eng::Transform* tf = ball->transform();
  tf->SetPosition(point - direction * 0.3f);
  eng::Ref<eng::GameObject> kept(ball);
  pkg::tween::TweenPtr flight = pkg::tween::DOMove(tf, point + direction * 0.5f, kBallSeconds);
  flights_.push_back(flight);
  // The callback is stored in the tween itself, so a strong pointer captured there would make the
  // tween keep itself alive.
  std::weak_ptr<pkg::tween::Tween> self = flight;
  flight->OnComplete([this, kept, self] {
    std::erase_if(flights_, [&](const pkg::tween::TweenPtr& t) { return t == self.lock(); });
    eng::GameObject* done = kept.get();
    if (!done) return;
    done->transform()->SetLocalPosition(eng::Vector3::zero());
    done->SetActive(false);
    m_colliderPool.push_back(kept);
  });
}

// Kind 4 plays damage8, kind 2 one of damage4 to damage6, kind 1 one of damage1 to damage3; other
// kinds are silent. damage7 is left out because it is the grab loop.
void RavageToyStep::OnHit(int kind) {
  int sound = 0;
  if (kind == 4) sound = 8;
  else if (kind == 2) sound = RandomIn(4, 6);
  else if (kind == 1) sound = RandomIn(1, 3);
  if (sound > 0) {
    Play("damage" + std::to_string(sound));
    if (GameShakeMgr* shake = GameShakeMgr::Instance()) shake->Shake(2, false);
  }
  // About one hit in five adds a voice, including hits of a silent kind. After a voice, further
  // ones are blocked for kVoiceLockSeconds.
  if (RandomIn(1, 5) != 1 || m_isPlayVoice) return;
  Play(m_toyIndex == 1 ? "pig" : "randomdamage");
  m_isPlayVoice = true;
  voiceLock_ = pkg::tween::Tweens::DelayedCall(kVoiceLockSeconds, [this] { m_isPlayVoice = false; }, true);
}

// Undoes what the step set up, but leaves the toy and its holding attachment in place; just the
// two pull attachments are destroyed.
void RavageToyStep::OnStepEnd() {
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_RAVAGE_TIP, std::any(false));
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance())
    tutorials->HideTutorial(GameTutorialType::DragRavage, false, -1, false);
  for (const auto& attachment : m_pullAttach)
    if (attachment) eng::Object::Destroy(attachment.get());
  m_pullAttach.clear();
  // Uses the stored sources, which read as null if the controller or dragger is already gone, so
  // nothing is removed from a dead object.
  if (FallToyCtrl* ctrl = hitSource_.get()) ctrl->HitEvent.RemoveListener(hitListener_);
  if (ParticleFingerDragger* dragger = tagSource_.get()) dragger->OnPickTag.RemoveListener(tagListener_);
  hitSource_.Reset();
  tagSource_.Reset();
  if (m_dragger) m_dragger->SetEnabled(false);
  if (m_aniTween) m_aniTween->Kill(false);
  m_aniTween = nullptr;
  // Relies on Kill(false) not running the completion callbacks, since those erase from flights_
  // while this loop walks it.
  for (const auto& flight : flights_) flight->Kill(false);
  flights_.clear();
  if (voiceLock_) voiceLock_->Kill(false);
  voiceLock_ = nullptr;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->StopAudio(GRAB_SOUND);
  if (HandGo) HandGo->SetActive(false);
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kNone);
}

}  // namespace Kel
