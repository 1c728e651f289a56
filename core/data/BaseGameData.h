#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/Currency.h"
#include "core/data/ECurrencyType.h"
#include "core/data/LocalPreferenceData.h"
#include "core/data/UnlockShape.h"

namespace Kel {

// The base player record: level, loop, currency, shapes, preferences and the ad switch.
// Each value lives in memory and is written through to the local preferences at once;
// most changes are announced on the game-context bus. The game's player data derives from
// it and runs Init once before anything reads it.
class BaseGameData {
 public:
  static constexpr const char* LV_CHANGE_NOTIFY = "lvChangeNotify";
  static constexpr const char* SLV_CHANGE_NOTIFY = "slvChangeNotify";
  static constexpr const char* CURRENCY_CHANGE_NOTIFY = "currencyChangeNotify";
  static constexpr const char* SHAPE_CHANGE_NOTIFY = "shapeChangeNotify";
  static constexpr const char* UNLOCK_SHAPE_NOTIFY = "unlockShapeNotify";
  static constexpr const char* LOCAL_PREFERENCE_NOTIFY = "localPreferenceNotify";

  static constexpr const char* kCurLvKey = "curLv";
  static constexpr const char* kLoopKey = "loop";
  static constexpr const char* kCurCurrencyKey = "curCurrency";
  static constexpr const char* kCurShapeKey = "curShape";
  static constexpr const char* kUnlockShapesKey = "unlockShapes";
  static constexpr const char* kLocalPreferenceKey = "localPreference";
  static constexpr const char* kAdSwitchKey = "adSwitch";

  BaseGameData() = default;
  virtual ~BaseGameData() = default;

  int GetCurrLv() const { return _curLv; }
  // Publishes "lvChangeNotify" with the level (int).
  void SetCurrLv(int lv);
  int GetLoop() const { return _loop; }
  void SetLoop(int loop);

  bool CheckCurrencyEnough(ECurrencyType kCurrencyType, int cnt) const;
  // Replaces the held record by held + currency (held inside the 32-bit range), stores it
  // and publishes "currencyChangeNotify" with the new record (Currency).
  Currency AddCurrency(Currency currency);
  Currency GetCurCurrency() const { return _curCurrency; }

  // Publishes "shapeChangeNotify" with the record (std::shared_ptr<UnlockShape>).
  void SetCurrencyShape(std::shared_ptr<UnlockShape> unlockShape);
  const std::shared_ptr<UnlockShape>& GetCurrentShape() const { return _curShape; }
  // False when this very record is held already; else appended, stored, and
  // "unlockShapeNotify" published with the list (std::shared_ptr<UnlockShapeList>).
  bool AddUnlockShape(std::shared_ptr<UnlockShape> unlockShape);
  const std::shared_ptr<UnlockShapeList>& GetUnlockShapeList() const { return _unlockShapes; }

  const std::shared_ptr<LocalPreferenceData>& GetLocalPreference() const { return _localPreferenceData; }
  // Holds and stores the record; publishes "localPreferenceNotify" with it
  // (std::shared_ptr<LocalPreferenceData>).
  void SaveLocalPreference(std::shared_ptr<LocalPreferenceData> localPreferenceData);

  int GetAdSwitch() const { return _adSwitch; }
  void SetAdSwitch(int adSwitchValue);

 protected:
  // Reads the seven keys; a missing one, or a stored text that does not parse (logged),
  // reads as its default. Always writes "localPreference" back (and publishes it once).
  virtual void Init();

 private:
  int32_t _curLv = 1;
  int32_t _loop = 0;
  Currency _curCurrency;
  std::shared_ptr<UnlockShapeList> _unlockShapes = std::make_shared<UnlockShapeList>();
  std::shared_ptr<UnlockShape> _curShape = std::make_shared<UnlockShape>();
  std::shared_ptr<LocalPreferenceData> _localPreferenceData;
  int32_t _adSwitch = 1;
};

}  // namespace Kel
