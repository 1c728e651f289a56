#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "stepflow/StepContent.h"
#include "stepflow/StepParameter.h"

namespace eng {
class GameObject;
class Material;
class Texture;
class AudioClip;
}

namespace Kel {

// Runs a hands-on chain: an ordered list of steps of which exactly one runs at a time, and
// the named, typed parameters through which the operations share data. Begins by itself
// when the component starts if IsAutoStartUp; advances the current step every frame.
//
// Skip, Back and End may be called from inside an operation's callbacks: they take effect
// at once and the interrupted pass stops. A Back asked for while a Back is still restarting
// a step is carried out on the next frame instead, so a step that rewinds itself as it
// begins restarts once per frame rather than recursing.
class StepFlowchart : public eng::Behaviour {
  ENG_TYPE(StepFlowchart, eng::Behaviour)

 public:
  bool IsAutoStartUp = false;
  std::vector<StepParameter> Parameters;
  std::vector<Kel::StepContent> Contents;
  int EditorStepIndex = -1;       // editor only
  int EditorOperationIndex = -1;  // editor only

  int StepIndex() const { return stepIndex_; }
  // The current step, or null.
  Kel::StepContent* StepContent();
  bool IsBegan() const { return isBegan_; }
  bool IsCompleted() const { return isCompleted_; }
  // While true nothing of the flowchart runs.
  bool Pause() const { return pause_; }
  void SetPause(bool pause) { pause_ = pause; }

  // Starts the run; nothing once begun. Faults of the authored data (see Validate) are
  // logged at the first begin and skipped while it runs.
  void Begin();
  // Ends the run, skipping the current and every later step.
  void End(bool broken);
  // Skips `count` steps from the current one and begins the step after them.
  void Skip(int count);
  // Rewinds `count` steps, the current one included, and begins the earliest again.
  void Back(int count);

  // Checks what loading cannot: empty operations, wires outside their step's operations,
  // unknown wire options, and bindings whose parameter exists only with another type.
  // The error names the step.
  bool Validate(std::string& error) const;
  // Every such fault.
  std::vector<std::string> Faults() const;

  // The first parameter of that name (and type); null, with an error line, when none.
  StepParameter* GetParameter(std::string_view parameterName, StepParameter::ParameterType parameterType);
  StepParameter* GetParameter(std::string_view parameterName);
  bool IsExistParameter(std::string_view parameterName, StepParameter::ParameterType parameterType) const;
  bool IsExistParameter(std::string_view parameterName) const;
  std::vector<StepParameter*> GetParameters(StepParameter::ParameterType parameterType);

  // Typed access. A getter of a missing name answers the default (Color: opaque white) and
  // logs; a setter of a missing name writes nothing and logs.
  std::string GetStringParameter(std::string_view name);
  void SetStringParameter(std::string_view name, std::string value);
  int GetIntegerParameter(std::string_view name);
  void SetIntegerParameter(std::string_view name, int value);
  float GetFloatParameter(std::string_view name);
  void SetFloatParameter(std::string_view name, float value);
  bool GetBooleanParameter(std::string_view name);
  void SetBooleanParameter(std::string_view name, bool value);
  eng::Vector2 GetVector2Parameter(std::string_view name);
  void SetVector2Parameter(std::string_view name, eng::Vector2 value);
  eng::Vector3 GetVector3Parameter(std::string_view name);
  void SetVector3Parameter(std::string_view name, eng::Vector3 value);
  eng::Color GetColorParameter(std::string_view name);
  void SetColorParameter(std::string_view name, eng::Color value);
  eng::GameObject* GetGameObjectParameter(std::string_view name);
  void SetGameObjectParameter(std::string_view name, eng::GameObject* value);
  eng::Texture* GetTextureParameter(std::string_view name);
  void SetTextureParameter(std::string_view name, eng::Texture* value);
  eng::AudioClip* GetAudioClipParameter(std::string_view name);
  void SetAudioClipParameter(std::string_view name, eng::AudioClip* value);
  eng::Material* GetMaterialParameter(std::string_view name);
  void SetMaterialParameter(std::string_view name, eng::Material* value);

  void Start() override;
  void Update() override;

 private:
  void Init();
  void CollectFaults(std::vector<std::string>& faults, bool firstOnly) const;
  void Excute();
  void Next(bool isMoveIndex);
  const StepParameter* FindParameter(std::string_view name, const StepParameter::ParameterType* type) const;
  void SetCurrent(int index);

  int stepIndex_ = 0;
  int current_ = -1;  // index in Contents of the current step, -1 for none
  bool isBegan_ = false;
  bool isCompleted_ = false;
  bool init_ = false;
  bool pause_ = false;
  bool ending_ = false;
  bool backRestarting_ = false;
  int pendingBack_ = 0;
  uint64_t pendingBackRun_ = 0;
  // Counts step beginnings, so a call can tell that a callback moved the run on.
  uint64_t stepRun_ = 0;
};

}  // namespace Kel
