/*
 * Drives a list of steps, one at a time. Begin enters the first step, Update gives the current one
 * a pass, and Next ends a completed step and begins the one at stepIndex_, until none is left and
 * End closes the run. current_ is the step being run, or -1 for none. Operation callbacks may call
 * Skip, Back or End while these methods are still on the stack, so stepRun_ counts step starts and
 * a caller that sees it changed backs out. The remaining methods look up typed parameters and
 * collect faults in the authored data.
 */
#include "stepflow/StepFlowchart.h"

#include <algorithm>
#include <functional>

#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "stepflow/BindParameterBase.h"

namespace Kel {

ENG_REGISTER(StepFlowchart) {
  b.Field("IsAutoStartUp", &StepFlowchart::IsAutoStartUp)
      .Field("Parameters", &StepFlowchart::Parameters)
      .Field("Contents", &StepFlowchart::Contents)
      .Field("EditorStepIndex", &StepFlowchart::EditorStepIndex)
      .Field("EditorOperationIndex", &StepFlowchart::EditorOperationIndex);
}

namespace {

using Type = StepParameter::ParameterType;

void LogMissingParameter(std::string_view name) { Log::Error("未获取到参数[" + std::string(name) + "]！"); }

// Walks every binding held by an operation, however deep in its fields; stops when the
// visitor answers false.
using BindingVisitor = std::function<bool(const BindParameterBase&, const std::string& field)>;

bool VisitFields(eng::Serializable& object, const std::string& path, const BindingVisitor& visit);

// The path grows on the way down so that a fault can name the exact spot: a binding Speed in the
// third struct of a list Items is reported as Items[2].Speed.
bool VisitValue(void* value, const eng::ValueType& type, const std::string& path, const BindingVisitor& visit) {
  switch (type.kind) {
    case eng::FieldKind::Struct: {
      const eng::TypeInfo& structType = *type.structType();
      // A binding is handed over whole and not searched further. The cast from void* needs
      // BindParameterBase at the start of the object, so it must stay a binding's first base.
      if (structType.IsA(BindParameterBase::StaticType()))
        return visit(*static_cast<const BindParameterBase*>(value), path);
      for (const eng::FieldInfo* f : structType.AllFields())
        if (!VisitValue(f->address(value), f->type, path + "." + f->name, visit)) return false;
      return true;
    }
    case eng::FieldKind::List:
      for (size_t i = 0; i < type.listSize(value); ++i)
        if (!VisitValue(type.listAt(value, i), *type.element, path + "[" + std::to_string(i) + "]", visit)) return false;
      return true;
    case eng::FieldKind::Poly:
      if (eng::Serializable* object = type.getPoly(value)) return VisitFields(*object, path, visit);
      return true;
    default:
      return true;
  }
}

bool VisitFields(eng::Serializable& object, const std::string& path, const BindingVisitor& visit) {
  for (const eng::FieldInfo* f : object.GetType().AllFields())
    if (!VisitValue(f->address(&object), f->type, path.empty() ? f->name : path + "." + f->name, visit)) return false;
  return true;
}

}  // namespace

// Null between steps and after the end. The pointer goes into Contents, so do not keep it across a
// change to that list. The type is written Kel::StepContent because this method hides the name
// inside the class.
Kel::StepContent* StepFlowchart::StepContent() {
  if (current_ < 0 || current_ >= static_cast<int>(Contents.size())) return nullptr;
  return &Contents[current_];
}

void StepFlowchart::SetCurrent(int index) {
  current_ = index >= 0 && index < static_cast<int>(Contents.size()) ? index : -1;
}

void StepFlowchart::Start() {
  if (IsAutoStartUp) Begin();
}

void StepFlowchart::Update() {
  if (!isBegan_ || isCompleted_ || pause_) return;
  if (pendingBack_ > 0) {
    const int count = pendingBack_;
    // Cleared first, since Back may store a new request while it restarts the step.
    pendingBack_ = 0;
    // A request belongs to the step run it was made in; once the flow has moved on, it is dropped.
    if (pendingBackRun_ == stepRun_) {
      Back(count);  // runs this frame's pass of the restarted step
      return;
    }
  }
  Excute();
}

void StepFlowchart::Init() {
  if (init_) return;
  init_ = true;
  // Loading refuses these (StepFlowchartLoader); a flowchart made some other way runs as
  // far as it can: empty entries and stray wires are skipped, a mistyped binding reads
  // its unbound value.
  const std::string where = gameObject() ? gameObject()->transform()->GetPath() : std::string("(detached)");
  for (const std::string& fault : Faults())
    eng::Console::Error("StepFlowchart " + where + ": " + fault + "; skipped when it runs");
  for (Kel::StepContent& step : Contents) step.Init(this);
}

void StepFlowchart::Begin() {
  if (isBegan_) return;
  Init();
  isBegan_ = true;
  stepIndex_ = 0;
  Next(false);
}

void StepFlowchart::Excute() {
  if (pause_) return;
  Kel::StepContent* step = StepContent();
  if (!step) return;
  step->Update();
  // A callback may have paused the run; a step that completed in that pass then waits for a later
  // Excute to move on.
  if (pause_) return;
  // Read again: the pass may have moved the run to another step.
  step = StepContent();
  if (step && step->IsCompleted()) Next(true);
}

// isMoveIndex is true after a completed step and false when Begin, Skip or Back has already set
// stepIndex_. With 3 steps, finishing step 2 moves stepIndex_ from 2 to 3, and End takes over.
void StepFlowchart::Next(bool isMoveIndex) {
  if (isCompleted_ || ending_) return;
  if (Kel::StepContent* step = StepContent()) {
    const uint64_t run = stepRun_;
    step->End(false);
    if (isCompleted_ || stepRun_ != run) return;  // a callback moved the run on itself
    // Without this, End would find the finished step again and call Skip on operations its wires
    // never reached.
    current_ = -1;
  }
  if (isMoveIndex) ++stepIndex_;
  if (stepIndex_ >= static_cast<int>(Contents.size())) {
    End(false);
    return;
  }
  SetCurrent(stepIndex_);
  const uint64_t run = ++stepRun_;
  Contents[current_].Begin();
  // A Skip, Back or End from an OnBegin has already begun (and passed over) what follows.
  if (isCompleted_ || stepRun_ != run) return;
  // The new step gets its first pass at once, so a row of steps that complete immediately runs
  // through within one call, each nested in the one before.
  Excute();
}

void StepFlowchart::End(bool broken) {
  if (!isBegan_ || isCompleted_ || ending_) return;
  // While this is set, Next, Skip, Back and a nested End return at once, so callbacks of the
  // skipped steps cannot move the run under this loop.
  ending_ = true;
  while (Kel::StepContent* step = StepContent()) {
    step->Skip(broken);
    ++stepIndex_;
    SetCurrent(stepIndex_);
  }
  ending_ = false;
  isCompleted_ = true;
  pendingBack_ = 0;
  eng::Console::Info("步骤流程：所有步骤已完成 ");
}

// Skip(2) at step 1 of 5 skips steps 1 and 2, leaves stepIndex_ at 3 and begins step 3. A count
// past the last step runs out of steps, and Next then ends the flowchart.
void StepFlowchart::Skip(int count) {
  if (!isBegan_ || count <= 0 || isCompleted_ || ending_) return;
  const uint64_t run = stepRun_;
  for (int i = 0; i < count; ++i) {
    Kel::StepContent* step = StepContent();
    if (!step) break;
    step->Skip(false);
    if (isCompleted_ || stepRun_ != run) return;
    ++stepIndex_;
    SetCurrent(stepIndex_);
  }
  Next(false);
}

// Back(1) restarts the current step; Back(3) at step 3 resets steps 3, 2 and 1 and begins step 1.
// A larger count stops at step 0.
void StepFlowchart::Back(int count) {
  if (!isBegan_ || count <= 0 || isCompleted_ || ending_) return;
  if (backRestarting_) {
    // Keep the furthest rewind asked for from the same step run.
    if (pendingBack_ > 0 && pendingBackRun_ == stepRun_) {
      pendingBack_ = std::max(pendingBack_, count);
    } else {
      pendingBack_ = count;
      pendingBackRun_ = stepRun_;
    }
    return;
  }
  // Held until Next returns: an operation that calls Back whenever it begins would otherwise
  // restart itself without end inside one call. Its request waits for a later Update.
  backRestarting_ = true;
  const uint64_t run = stepRun_;
  if (Kel::StepContent* step = StepContent()) step->Reset();
  // Callbacks fired by Reset may move the run themselves; the loop and the Next after it then
  // leave it alone.
  for (int i = 1; i < count && stepIndex_ > 0 && !isCompleted_ && stepRun_ == run; ++i) {
    --stepIndex_;
    SetCurrent(stepIndex_);
    Contents[current_].Reset();
  }
  if (!isCompleted_ && stepRun_ == run) Next(false);
  backRestarting_ = false;
}

bool StepFlowchart::Validate(std::string& error) const {
  std::vector<std::string> faults;
  CollectFaults(faults, true);
  if (faults.empty()) return true;
  // Written only on failure, so a caller's string keeps its content when the flowchart passes.
  error = faults.front();
  return false;
}

std::vector<std::string> StepFlowchart::Faults() const {
  std::vector<std::string> faults;
  CollectFaults(faults, false);
  return faults;
}

// Goes step by step: empty operations, then wires, then bindings. With firstOnly, the loops stop
// at the first fault, which is all Validate needs.
void StepFlowchart::CollectFaults(std::vector<std::string>& faults, bool firstOnly) const {
  auto full = [&] { return firstOnly && !faults.empty(); };
  for (size_t s = 0; s < Contents.size() && !full(); ++s) {
    const Kel::StepContent& step = Contents[s];
    const std::string where = "step " + std::to_string(s) + " \"" + step.Name + "\": ";
    const int count = static_cast<int>(step.Operations.size());
    for (int i = 0; i < count && !full(); ++i)
      if (!step.Operations[i]) faults.push_back(where + "operation " + std::to_string(i) + " is empty");
    for (size_t w = 0; w < step.Wireds.size() && !full(); ++w) {
      const StepWired& wire = step.Wireds[w];
      const std::string wireName = "wire " + std::to_string(w);
      const int option = static_cast<int>(wire.Option);
      // The first test that fails picks the message, so a wire adds one fault at most. Left may be
      // -1, the step's start, but Right may not: with 3 operations, Left runs from -1 to 2 and
      // Right from 0 to 2.
      if (option < 0 || option > 2) {
        faults.push_back(where + wireName + " has an unknown option " + std::to_string(option));
      } else if (wire.Left < -1 || wire.Left >= count) {
        faults.push_back(where + wireName + " starts at operation " + std::to_string(wire.Left) + ", outside its " +
                         std::to_string(count) + " operations");
      } else if (wire.Right < 0 || wire.Right >= count) {
        faults.push_back(where + wireName + " leads to operation " + std::to_string(wire.Right) + ", outside its " +
                         std::to_string(count) + " operations");
      }
    }
    for (int i = 0; i < count && !full(); ++i) {
      if (!step.Operations[i]) continue;
      StepOperation& op = *step.Operations[i];
      // A name without any parameter is no authoring fault the loader can judge: it reads
      // the unbound value and logs at start-up. A name that exists only with another type is.
      auto check = [&](const BindParameterBase& binding, const std::string& field) {
        if (binding.IsCustomize || !binding.NamesParameter()) return true;
        const Type wanted = binding.ParameterType();
        // One name may exist under several types, so the wanted type is tried first; another type
        // is a fault only when that fails.
        if (FindParameter(binding.ParameterName, &wanted)) return true;
        const StepParameter* other = FindParameter(binding.ParameterName, nullptr);
        if (!other) return true;
        faults.push_back(where + "operation " + std::to_string(i) + " \"" + op.Name + "\": binding " + field +
                         " wants " + std::string(StepParameter::TypeName(wanted)) + ", but parameter \"" +
                         binding.ParameterName + "\" is " + std::string(StepParameter::TypeName(other->Type)));
        return !firstOnly;
      };
      VisitFields(op, "", check);
    }
  }
}

// The first match in list order wins, so a later duplicate of the same name and type is not found
// here. A null type accepts any type.
const StepParameter* StepFlowchart::FindParameter(std::string_view name, const Type* type) const {
  for (const StepParameter& p : Parameters)
    if (p.Name == name && (!type || p.Type == *type)) return &p;
  return nullptr;
}

// Bindings keep this pointer into Parameters, so that list must not grow or shrink while they hold
// it.
StepParameter* StepFlowchart::GetParameter(std::string_view parameterName, Type parameterType) {
  auto* found = const_cast<StepParameter*>(FindParameter(parameterName, &parameterType));
  if (!found) LogMissingParameter(parameterName);
  return found;
}

// The record may be of any type, so check its Type before reading a value.
StepParameter* StepFlowchart::GetParameter(std::string_view parameterName) {
  auto* found = const_cast<StepParameter*>(FindParameter(parameterName, nullptr));
  if (!found) LogMissingParameter(parameterName);
  return found;
}

// Unlike GetParameter, a miss here is not logged, which suits a test made before reading.
bool StepFlowchart::IsExistParameter(std::string_view parameterName, Type parameterType) const {
  return FindParameter(parameterName, &parameterType) != nullptr;
}

bool StepFlowchart::IsExistParameter(std::string_view parameterName) const {
  return FindParameter(parameterName, nullptr) != nullptr;
}

std::vector<StepParameter*> StepFlowchart::GetParameters(Type parameterType) {
  std::vector<StepParameter*> out;
  for (StepParameter& p : Parameters)
    if (p.Type == parameterType) out.push_back(&p);
  return out;
}

// The typed getters share this pattern: a name that is missing, or present only under another
// type, is logged and gives a fallback, here an empty string.
std::string StepFlowchart::GetStringParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::String);
  return p ? p->StringValue : std::string();
}

// Setters do not create parameters: without a record of this name and type, the value is dropped
// after the log line.
void StepFlowchart::SetStringParameter(std::string_view name, std::string value) {
  if (StepParameter* p = GetParameter(name, Type::String)) p->StringValue = std::move(value);
}

int StepFlowchart::GetIntegerParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Integer);
  return p ? p->IntegerValue : 0;
}

// Bindings point at the same record, so an IntParameter bound to it returns the new value at its
// next GetParameterValue.
void StepFlowchart::SetIntegerParameter(std::string_view name, int value) {
  if (StepParameter* p = GetParameter(name, Type::Integer)) p->IntegerValue = value;
}

float StepFlowchart::GetFloatParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Float);
  return p ? p->FloatValue : 0.0f;
}

void StepFlowchart::SetFloatParameter(std::string_view name, float value) {
  if (StepParameter* p = GetParameter(name, Type::Float)) p->FloatValue = value;
}

bool StepFlowchart::GetBooleanParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Boolean);
  return p ? p->BooleanValue : false;
}

void StepFlowchart::SetBooleanParameter(std::string_view name, bool value) {
  if (StepParameter* p = GetParameter(name, Type::Boolean)) p->BooleanValue = value;
}

eng::Vector2 StepFlowchart::GetVector2Parameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Vector2);
  return p ? p->Vector2Value : eng::Vector2();
}

void StepFlowchart::SetVector2Parameter(std::string_view name, eng::Vector2 value) {
  if (StepParameter* p = GetParameter(name, Type::Vector2)) p->Vector2Value = value;
}

eng::Vector3 StepFlowchart::GetVector3Parameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Vector3);
  return p ? p->Vector3Value : eng::Vector3();
}

void StepFlowchart::SetVector3Parameter(std::string_view name, eng::Vector3 value) {
  if (StepParameter* p = GetParameter(name, Type::Vector3)) p->Vector3Value = value;
}

// The fallback is white, not a default-constructed value as for the vectors.
eng::Color StepFlowchart::GetColorParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Color);
  return p ? p->ColorValue : eng::Color::white();
}

void StepFlowchart::SetColorParameter(std::string_view name, eng::Color value) {
  if (StepParameter* p = GetParameter(name, Type::Color)) p->ColorValue = value;
}

// Null has two causes: no such parameter, which is logged, or a record whose reference is empty,
// which is not.
eng::GameObject* StepFlowchart::GetGameObjectParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::GameObject);
  return p ? p->GameObjectValue.get() : nullptr;
}

void StepFlowchart::SetGameObjectParameter(std::string_view name, eng::GameObject* value) {
  if (StepParameter* p = GetParameter(name, Type::GameObject)) p->GameObjectValue = eng::Ref<eng::GameObject>(value);
}

eng::Texture* StepFlowchart::GetTextureParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Texture);
  return p ? p->TextureValue.get() : nullptr;
}

void StepFlowchart::SetTextureParameter(std::string_view name, eng::Texture* value) {
  if (StepParameter* p = GetParameter(name, Type::Texture)) p->TextureValue = eng::Ref<eng::Texture>(value);
}

// If the name exists only as a Texture parameter, this finds nothing: it logs and returns null.
eng::AudioClip* StepFlowchart::GetAudioClipParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::AudioClip);
  return p ? p->AudioClipValue.get() : nullptr;
}

void StepFlowchart::SetAudioClipParameter(std::string_view name, eng::AudioClip* value) {
  if (StepParameter* p = GetParameter(name, Type::AudioClip)) p->AudioClipValue = eng::Ref<eng::AudioClip>(value);
}

eng::Material* StepFlowchart::GetMaterialParameter(std::string_view name) {
  const StepParameter* p = GetParameter(name, Type::Material);
  return p ? p->MaterialValue.get() : nullptr;
}

// Takes a raw pointer but stores an eng::Ref, like the other object setters.
void StepFlowchart::SetMaterialParameter(std::string_view name, eng::Material* value) {
  if (StepParameter* p = GetParameter(name, Type::Material)) p->MaterialValue = eng::Ref<eng::Material>(value);
}

}  // namespace Kel
