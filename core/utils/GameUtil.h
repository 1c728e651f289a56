#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/SwitchType.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/time/Engine.h"
#include "engine/ui/EventTrigger.h"
#include "ui/page/UILayer.h"

namespace eng {
class Animator;
class BaseEventData;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace Kel {

class BigInteger;
class DragRelayer;

// The game's static toolbox: short currency texts, angle rounding, colours as hexadecimal
// text, random level numbers and shuffling, badges ("red dots") on UI elements, rays from
// the screen into the world, point-in-polygon tests, axis copying, and a few scene and UI
// conveniences. Main thread only.
class GameUtil {
 public:
  enum class RedDotPos { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3, Center = 4 };

  static constexpr char splitChar = '|';
  static const std::array<std::string, 5>& RedDotNames();
  // The last ray one of the screen-ray helpers built.
  static inline eng::Ray worldRay;

  // Number texts: 999, 1.0K, 1.23K, 12K, 123K, 2.15B (suffixes K M B T Qa, none beyond).
  static std::string FormatCurrencyNum(int value);
  // The same for any size, from the leading group of three digits and the next one (so
  // 123999 gives 124K here, where the 32-bit form floors to 123K).
  static std::string FormatCurrencyNum(const BigInteger& value);

  // An angle above 180 loses one turn (negative angles stay), then keeps two decimals,
  // halves going to the even neighbour.
  static float StandardRot(float value);
  // 1 when maxNum is below 2; otherwise a uniform draw from 1..maxNum other than lastRangeNum.
  static int RandomLevelNum(int lastRangeNum, int maxNum);
  // In place, from the last index down, with the engine's random numbers.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    eng::Random& random = eng::Engine::Current().random();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      const int j = random.Range(0, i + 1);
      std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i)]);
    }
  }
  // minimum + (maximum - minimum) * u, u in [0, 1) from the class's own generator.
  static double GetRandomNumber(double minimum, double maximum);
  static void SeedRandomNumbers(uint64_t seed);
  // Rows needed for dataCount items at constraintCount a row; 0 for a constraint of 0.
  static int GetLineCount(int dataCount, int constraintCount);
  // "3|1|4" -> {3, 1, 4}. A part that is not a whole number (empty ones included) gives
  // an error line and an empty list.
  static std::vector<int> SplitToIntArray(std::string_view str);

  // "RRGGBBAA", upper case, no '#'; each channel × 255 rounded half to even.
  static std::string ColorToHex(const eng::Color& color);
  // Eight (RGBA) or six (RGB, alpha 1) hexadecimal digits, either case, no '#'. A text that
  // is too short or not hexadecimal gives an error line and the colour (0, 0, 0, 0).
  static eng::Color HexRGBAToColor(std::string_view hex);
  static eng::Color HexRGBToColor(std::string_view hex);

  // A copy of the badge template under `target`, named after its place and set in that
  // corner of the target's rectangle (plus `offset`). True when the badge is there
  // afterwards (also when it was already); false without a target, or without a template
  // for a badge still to make.
  static bool AddRedDot(eng::GameObject* redDotTemplate, eng::GameObject* target, RedDotPos type,
                        const eng::Vector3& offset = eng::Vector3(0, 0, 0));
  static bool RemoveRedDot(eng::GameObject* target, RedDotPos type);
  // A copy of the template `name` of the bundle `source`, named `name`, under the scene
  // object named parentPoint, unless it has such a child already. The loaded template is
  // given back when the copy is destroyed.
  static void Add3dUiRedDot(const std::string& source, const std::string& parentPoint, const std::string& name);
  // The same without the duplicate check or the naming; `flag` has no effect.
  static void Add2dUiRedDot(const std::string& source, eng::GameObject* parentPoint, const std::string& name, bool flag);
  // Destroys the child named `name` of the scene object named parentPoint.
  static void RemoveRedDot(const std::string& parentPoint, const std::string& name);

  // Where the main camera's ray through the mouse position (the screen centre, lower-left
  // or lower-right corner) meets the plane y = height. Without a main camera: an error line
  // and the zero vector.
  static eng::Vector3 GetWorldPositionByHeight(float height);
  static eng::Vector3 GetWorldPositionByHeightCenter(float height);
  static eng::Vector3 GetWorldPositionByHeightLB(float height);
  static eng::Vector3 GetWorldPositionByHeightRB(float height);
  // Whether the main camera's ray through the mouse position hits the named layer.
  static bool IsTouch(const std::string& layer);
  // The nearest object along the ray whose mesh collider (without a rigid body) shows a
  // texel with alpha above 0 of its renderer's readable main texture; null when none does.
  static eng::GameObject* RayFitterTransparency(const eng::Ray& ray, int layerMask, float distance);
  // The world point under the pointer at the screen depth of `tran`.
  static eng::Vector3 GetCurMousePos(eng::Transform* tran);
  static bool IsPointerOverUIObject();
  // Even-odd test against the polygon on the x-y (x-z) plane; points on a left or lower
  // edge are inside, on a right or upper edge outside.
  static bool IsInPolygonXY(const eng::Vector3& check, const std::vector<eng::Vector3>& polygon);
  static bool IsInPolygonXZ(const eng::Vector3& check, const std::vector<eng::Vector3>& polygon);
  static eng::Vector3 SwitchPosition(const eng::Vector3& source, const eng::Vector3& target, SwitchType type);
  static eng::Vector3 SwitchX(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 SwitchY(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 SwitchZ(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 SwitchXY(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 SwitchXZ(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 SwitchYZ(const eng::Vector3& source, const eng::Vector3& target);
  static eng::Vector3 GetBezierPoint(float t, const eng::Vector3& start, const eng::Vector3& center,
                                     const eng::Vector3& end);
  // Whether both have a collider and the colliders' world bounds meet.
  static bool ImpactGameObject(eng::GameObject* object1, eng::GameObject* object2);

  // A copy of a loaded template under the 2D UI root's layer (zero position, unit scale).
  // The names go to the loader in this order: assetName as its first, bundleName as its
  // second. Null when nothing loads.
  static eng::GameObject* ShowInUIRoot(const std::string& assetName, const std::string& bundleName, UILayer layer);
  // Resizes around the pivot.
  static void SetRectTransformSize(eng::RectTransform* trans, const eng::Vector2& newSize);
  // The direct path first, then the first of `parent` and its descendants (inactive ones
  // too, depth first) so named.
  static eng::Transform* FindChild(eng::Transform* parent, std::string_view childname);
  static void RemoveAllChild(eng::Transform* parent);
  // A new event-trigger component with one entry: pointer click, or `type`.
  static eng::EventTrigger* AddEventTrigger(eng::GameObject* obj, std::function<void(eng::BaseEventData&)> callback);
  static eng::EventTrigger* AddEventTrigger(eng::GameObject* obj, eng::EventTriggerType type,
                                            std::function<void(eng::BaseEventData&)> callback);
  // The length of the controller's first clip of that name; 0 when there is none.
  static float GetAnimationLength(eng::Animator* animator, std::string_view name);
  // A new object with a drag relay calling `callback` on an upward drag.
  static DragRelayer* Relayer(std::function<void()> callback);

  static bool IsMobile();
  static void ApplicationQuit();
  static int GetCurrentPlatform() { return 4; }
  static void SendDataToServer(const std::string& url, const std::map<std::string, std::string>& paramDic);
  // tag, "->", then the value as JSON, on the engine console.
  static void LogObject(const nlohmann::json& value, std::string_view tag);

 private:
  static std::string GetDigits(int index);
};

}  // namespace Kel
