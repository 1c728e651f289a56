/*
 * Splits a fighting creature into four narrow interfaces and gives a base class that stores the
 * state they report. Attackers and targets know each other only through IAttackable and IHitable,
 * so neither side needs the other's concrete class. The base has getters, setters and empty life
 * cycle methods but no rules: it stays abstract until a derived class supplies RemoveSelf,
 * HandleDamage, Death, KillSelf and Rec.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "stepflow/deform/MonoLikeEntity.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Kel {

enum class EnumDamageType { KNormal = 0 };

class IAttackable;

class ICreature {
 public:
  virtual ~ICreature() = default;
  virtual eng::GameObject* SelfGo() const = 0;
  virtual eng::Transform* SelfTrans() const = 0;
  virtual void RemoveSelf() = 0;
};

class IHitable {
 public:
  virtual ~IHitable() = default;
  virtual bool IsAlive() const = 0;
  virtual bool IsLaydown() const = 0;
  virtual bool IsInvincible() const = 0;
  virtual bool IsInAir() const = 0;
  virtual float CurFloatTime() const = 0;
  // The attacker is passed as an interface pointer, so the receiver can ask for its targets or
  // cooldown without knowing its class.
  virtual void HandleDamage(double damage, const std::string& desc, IAttackable* attack, EnumDamageType damageType,
                            int skillType) = 0;
  virtual void Death() = 0;
};

class IAttackable {
 public:
  virtual ~IAttackable() = default;
  // Returns a mutable reference, so callers edit the attacker's own list in place.
  virtual std::vector<IHitable*>& TargetsInAtk() = 0;
  virtual IHitable* CurAtkableTarget() const = 0;
  virtual float AtkCdTime() const = 0;
  virtual void KillSelf() = 0;
};

class IRecable {
 public:
  virtual ~IRecable() = default;
  virtual float RecCDTime() const = 0;
  virtual void Rec() = 0;
};

// A base for fighting creatures: the shared state behind the four creature interfaces, the
// life cycle left empty, the fighting itself for the derived class.
class BaseCreature : public MonoLikeEntity, public ICreature, public IAttackable, public IHitable, public IRecable {
 public:
  eng::GameObject* SelfGo() const override { return _selfGo.get(); }
  eng::Transform* SelfTrans() const override { return _selfTrans.get(); }
  std::vector<IHitable*>& TargetsInAtk() override { return _hitableList; }
  IHitable* CurAtkableTarget() const override { return _curAtkableTarget; }
  // Stores the pointer alone; the target is neither added to _hitableList nor looked up in it.
  void SetCurAtkableTarget(IHitable* target) { _curAtkableTarget = target; }
  float AtkCdTime() const override { return _atkCdTime; }
  void SetAtkCdTime(float t) { _atkCdTime = t; }
  bool IsAlive() const override { return _isAlive; }
  // Only sets the flag. Death is not called, so a derived class has to keep the two in step.
  void SetIsAlive(bool v) { _isAlive = v; }
  bool IsLaydown() const override { return _isLaydown; }
  void SetIsLaydown(bool v) { _isLaydown = v; }
  bool IsInvincible() const override { return _isInvincible; }
  void SetIsInvincible(bool v) { _isInvincible = v; }
  bool IsInAir() const override { return _isInAir; }
  void SetIsInAir(bool v) { _isInAir = v; }
  float CurFloatTime() const override { return _curFloatTime; }
  void SetCurFloatTime(float t) { _curFloatTime = t; }
  float RecCDTime() const override { return _recCDTime; }
  void SetRecCDTime(float t) { _recCDTime = t; }

  // Empty bodies let a derived class override only the stages it uses.
  void OnEnable() override {}
  void Start() override {}
  void Update() override {}
  void OnDisable() override {}
  void OnDestroy() override {}
  void LateUpdate() override {}
  void FixedUpdate() override {}

 protected:
  // Nothing in this class assigns these two references; the derived class has to fill them for
  // SelfGo and SelfTrans to be of use.
  eng::Ref<eng::GameObject> _selfGo;
  eng::Ref<eng::Transform> _selfTrans;
  // Plain pointers that do not keep their targets alive, so an entry has to be removed before its
  // creature is destroyed.
  std::vector<IHitable*> _hitableList;
  IHitable* _curAtkableTarget = nullptr;  // one of the creatures in the fight, owned by its scene
  // This and the two times below are bare values: no code here counts them down, as Update is
  // empty.
  float _atkCdTime = 0;
  bool _isAlive = true;
  bool _isLaydown = false;
  bool _isInvincible = false;
  bool _isInAir = false;
  float _curFloatTime = 0;
  float _recCDTime = 0;
};

}  // namespace Kel
