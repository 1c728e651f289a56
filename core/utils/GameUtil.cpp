/*
 * Gathers static helpers for number and colour text, random draws, badges and loaded objects, ray
 * casts, polygon tests and UI hierarchy work. The public functions share the helpers of the
 * unnamed namespace: currency texts go through FixedText and ShortDecimals, objects from bundles
 * through PlaceLoaded, and height queries through HeightPoint. Two pieces of state outlive a call:
 * the generator behind GetRandomNumber, and worldRay, which HeightPoint and IsTouch overwrite with
 * the ray they cast. A missing camera, parent or template ends in a zero point, null or false
 * instead of an exception.
 */
#include "core/utils/GameUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "core/data/BigInteger.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"  // MeshCollider.h uses it inline
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/DragRelayer.h"
#include "ui/view/UIRoot2d.h"

namespace Kel {
namespace {

// Indexed by the power of 1000, so 1 is K and 2 is M; the empty first entry stands for values
// below 1000.
constexpr std::array<std::string_view, 6> kDigits = {"", "K", "M", "B", "T", "Qa"};

// Seeded once, on first use, from the system's random device; SeedRandomNumbers replaces that
// state.
std::mt19937_64& RandomNumbers() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

// The float rounded to seven significant digits, then to `decimals` places with a half
// going away from zero, written with that many decimals.
std::string FixedText(float value, int decimals) {
  // Infinity and NaN print without digits or an exponent, so the parsing below could not read
  // them.
  if (!std::isfinite(value)) return std::to_string(value);
  char buffer[32];
  // Working on the decimal text keeps binary noise out of the rounding: 12.345 as a float is
  // slightly above 12.345, but here it becomes exactly 1.234500e+01, mantissa 1234500 and exponent
  // 1.
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  // buffer: [-]d.dddddde[+-]xx
  const std::string text = buffer;
  const bool negative = text[0] == '-';
  const size_t start = negative ? 1 : 0;
  const size_t e = text.find('e');
  int64_t mantissa = 0;
  for (size_t i = start; i < e; ++i)
    if (text[i] != '.') mantissa = mantissa * 10 + (text[i] - '0');
  const int exponent = std::stoi(text.substr(e + 1));
  // value = mantissa × 10^(exponent − 6); scaled = value × 10^decimals, rounded half up.
  int shift = exponent - 6 + decimals;
  int64_t scaled = mantissa;
  if (shift >= 0) {
    // The seven-digit mantissa leaves int64_t room for a shift of up to 11. The callers here pass
    // values of at most 1000 with at most two decimals, so they take the dividing branch below.
    for (; shift > 0; --shift) scaled *= 10;
  } else if (shift < -8) {
    // A mantissa below 10^7 divided by 10^9 or more rounds to 0, and stopping here also keeps the
    // divisor within int64_t.
    scaled = 0;
  } else {
    int64_t divisor = 1;
    for (; shift < 0; ++shift) divisor *= 10;
    // 12.345 with two decimals has shift -3 and divisor 1000: 1234 remainder 500, and since 500 *
    // 2 reaches 1000 the result is 1235, later written "12.35". With one decimal the remainder
    // 4500 of 10000 is too small, which gives "12.3".
    scaled = mantissa / divisor + ((mantissa % divisor) * 2 >= divisor ? 1 : 0);
  }
  std::string digits = std::to_string(scaled);
  if (decimals > 0) {
    // Guarantees a digit before the point: 0.05 with two decimals has the digits "5", padded to
    // "005" and then split into "0.05".
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  // The sign is dropped when rounding leaves nothing, so -0.001 with two decimals reads "0.00".
  return (negative && scaled != 0 ? "-" : "") + digits;
}

// At most seven significant digits, no trailing zeros.
std::string PlainText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

// Gives two digits only for 0 to 255, with 5 written as "05"; a larger value comes out longer.
std::string Hex2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(value));
  return buffer;
}

// The two hexadecimal digits at `at` as a channel; false when they are not there.
bool ReadChannel(std::string_view hex, size_t at, float& out) {
  if (hex.size() < at + 2) return false;
  int value = 0;
  const char* first = hex.data() + at;
  const auto result = std::from_chars(first, first + 2, value, 16);
  // from_chars stops at the first character it cannot use, so "1G" would read as 1 without the
  // check that both characters were consumed.
  if (result.ec != std::errc() || result.ptr != first + 2) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

// The text must start with the red digits; a leading "#" makes it fail. "FF8000" gives 1, 128/255
// and 0 with alpha 1. Characters after the last channel read are ignored, and a failure is logged
// and gives black with alpha 0.
eng::Color ReadColor(std::string_view hex, bool withAlpha) {
  eng::Color c(0, 0, 0, 1);
  if (ReadChannel(hex, 0, c.r) && ReadChannel(hex, 2, c.g) && ReadChannel(hex, 4, c.b) &&
      (!withAlpha || ReadChannel(hex, 6, c.a)))
    return c;
  Log::Error("颜色格式错误: ", std::string(hex));
  return eng::Color(0, 0, 0, 0);
}

// Looks at direct children only and returns the first match; parent must not be null.
eng::Transform* DirectChild(eng::Transform* parent, std::string_view name) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (eng::Transform* child = parent->GetChild(i); child->gameObject()->name() == name) return child;
  return nullptr;
}

eng::Vector3 HeightPoint(const eng::Vector3& screenPoint, float height) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) {
    eng::Console::Error("GameUtil: there is no main camera to cast from");
    return eng::Vector3(0, 0, 0);
  }
  // Stored in the shared worldRay, so the ray of this query stays readable until the next cast.
  GameUtil::worldRay = camera->ScreenPointToRay(screenPoint);
  const eng::Vector3 o = GameUtil::worldRay.origin();
  eng::Vector3 d = GameUtil::worldRay.direction();
  const float length = d.magnitude();
  d = length > 1e-5f ? d / length : eng::Vector3(0, 0, 0);
  const eng::Vector3 down(0, -1, 0);
  // Intersects the ray with the level plane y = height. From y = 10 down to height 0 along (0,
  // -0.8, 0.6), t is 10 / 0.8 = 12.5 and the point lies 7.5 further along z. The divisor is the
  // downward part of the direction, so the ray must not run level.
  const float t = eng::Vector3::Dot(eng::Vector3(0, height, 0) - o, down) / eng::Vector3::Dot(d, down);
  return o + d * t;
}

eng::Vector3 MouseScreenPoint() {
  const eng::ScreenPoint p = eng::Engine::Current().input().mousePosition();
  return eng::Vector3(p.x, p.y, 0);
}

// A copy of a loaded template under `parent`, its handle given back when the copy goes.
eng::GameObject* PlaceLoaded(const std::string& firstName, const std::string& secondName, eng::Transform* parent) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(firstName, secondName);
  auto* original = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  if (!original) {
    // The load may succeed with an asset that is no GameObject. No copy will then carry the
    // handle, so it is given back here.
    if (handle) handle->Release();
    return nullptr;
  }
  eng::GameObject* copy = eng::GameObject::Instantiate(original, parent, false);
  ReleaseAssetOnDestroy::Instance()->Register(copy, handle);
  return copy;
}

// Counts the edges that cross the horizontal line through the point to its right; an odd number
// means inside. With useZ the polygon's z takes the place of y, and the caller passes the point's
// z as py.
bool InPolygon(float px, float py, const std::vector<eng::Vector3>& polygon, bool useZ) {
  bool inside = false;
  const size_t n = polygon.size();
  // j is the vertex before i and starts at the last one, which closes the polygon without
  // repeating its first point.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = polygon[i].x, yi = useZ ? polygon[i].z : polygon[i].y;
    const float xj = polygon[j].x, yj = useZ ? polygon[j].z : polygon[j].y;
    const float d = (py - yi) * (xj - xi);
    const float e = (px - xi) * (yj - yi);
    // Each edge includes its lower end and excludes its upper one, so a line through a shared
    // vertex is not counted twice, and level edges never count.
    if (py < yj && yi <= py) {
      // Compares the crossing's x with px without dividing. For the point (1, 2) in a square from
      // 0 to 4, the edge at x = 4 flips the flag and the edge at x = 0 does not, so it is inside.
      if (d > e) inside = !inside;
    } else if (py >= yj && py < yi) {
      if (d < e) inside = !inside;
    }
  }
  return inside;
}

// A value below 100 as a currency text shows it: one decimal from 10 on, two below, and a
// trailing zero dropped ("12.0" → "12", "1.50" → "1.5").
std::string ShortDecimals(float value) {
  std::string text;
  if (value >= 10.0f) {
    text = FixedText(value, 1);
    // With one decimal a trailing zero means ".0", so the point goes too.
    if (text.back() == '0') text.resize(text.size() - 2);
  } else {
    text = FixedText(value, 2);
    // Only one zero is removed: "1.00" becomes "1.0", and 1000 therefore reads "1.0K".
    if (text.back() == '0') text.pop_back();
  }
  return text;
}

}  // namespace

// AddRedDot and RemoveRedDot index this by the RedDotPos value, so the order must follow that
// enum. The texts also serve as the badges' object names, by which they are found again.
const std::array<std::string, 5>& GameUtil::RedDotNames() {
  static const std::array<std::string, 5> names = {"TopRight", "TopLeft", "BottomRight", "BottomLeft", "Center"};
  return names;
}

// An index outside the table gives an empty text.
std::string GameUtil::GetDigits(int index) {
  if (index < 0 || index >= static_cast<int>(kDigits.size())) return {};
  return std::string(kDigits[static_cast<size_t>(index)]);
}

std::string GameUtil::FormatCurrencyNum(int value) {
  float a = static_cast<float>(value);
  int k = 0;
  if (value >= 1000) {
    // 1234567 becomes 1234.567 and then 1.234567 with k = 2, which reads "1.23M".
    while (a >= 1000.0f) {
      a /= 1000.0f;
      ++k;
    }
  }
  // Below 1000 (negative values too) the text is the value itself.
  if (k == 0) return std::to_string(value);
  // Floored first, so 999999 reads "999K" and is not rounded up to 1000.
  if (a >= 100.0f) return FixedText(std::floor(a), 0) + GetDigits(k);
  return ShortDecimals(a) + GetDigits(k);
}

std::string GameUtil::FormatCurrencyNum(const BigInteger& value) {
  // value / 1000^k and the group of three digits below it, read off the decimal text.
  const std::string digits = value.ToString();
  int k = 0;
  float e = 0;
  if (value.isNegative() || digits.size() <= 3) {
    e = std::stof(digits);
  } else {
    // For 12345 k is (5 - 1) / 3 = 1 and the leading group has 5 - 3 = 2 digits, giving 12 + 345 /
    // 1000 = 12.345 and "12.3K". Digits below the second group are cut off, which keeps numbers of
    // any length within stoi and float.
    k = static_cast<int>((digits.size() - 1) / 3);
    const size_t lead = digits.size() - 3 * static_cast<size_t>(k);
    e = static_cast<float>(std::stoi(digits.substr(0, lead))) +
        static_cast<float>(std::stoi(digits.substr(lead, 3))) / 1000.0f;
  }
  if (k == 0) return PlainText(e);
  // Rounds where the int overload floors: 123500 gives "124K" here and "123K" there.
  if (e >= 100.0f) return FixedText(e, 0) + GetDigits(k);
  return ShortDecimals(e) + GetDigits(k);
}

// Brings an angle between 0 and 360 into the range above -180 up to 180, with two decimals: 270
// becomes -90, 350.256 becomes -9.74 and 180 stays. Only one turn is taken off, so larger angles
// must be reduced by the caller.
float GameUtil::StandardRot(float value) {
  double angle = value;
  if (angle > 180.0) angle -= 360.0;
  // nearbyint rounds half to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(angle * 100.0) / 100.0);
}

int GameUtil::RandomLevelNum(int lastRangeNum, int maxNum) {
  // With a single level there may be no number other than lastRangeNum, and the loop below would
  // not end.
  if (maxNum < 2) return 1;
  eng::Random& random = eng::Engine::Current().random();
  // Starting at the excluded number forces at least one draw. The draws come from the engine's
  // generator, so SeedRandomNumbers has no influence on them.
  int drawn = lastRangeNum;
  while (drawn == lastRangeNum) drawn = random.Range(1, maxNum + 1);
  return drawn;
}

double GameUtil::GetRandomNumber(double minimum, double maximum) {
  // u runs from 0 up to, but not including, 1; with u = 0.25 the range 2 to 6 gives 3.
  const double u = std::uniform_real_distribution<double>(0.0, 1.0)(RandomNumbers());
  return minimum + (maximum - minimum) * u;
}

void GameUtil::SeedRandomNumbers(uint64_t seed) { RandomNumbers().seed(seed); }

int GameUtil::GetLineCount(int dataCount, int constraintCount) {
  if (constraintCount == 0) return 0;
  // Rounds up: 10 items with 4 per line need 3 lines, 8 items need 2.
  return dataCount / constraintCount + (dataCount % constraintCount != 0 ? 1 : 0);
}

// All or nothing: one bad part logs the whole text and returns an empty list. An empty text, a
// doubled separator and a trailing one all produce an empty part and so count as errors.
std::vector<int> GameUtil::SplitToIntArray(std::string_view str) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    const size_t bar = str.find(splitChar, start);
    const std::string_view part = str.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    int value = 0;
    const char* first = part.data();
    const char* last = part.data() + part.size();
    if (!part.empty() && *first == '+') ++first;  // a leading plus sign reads as a number too
    const auto result = std::from_chars(first, last, value);
    // The last test refuses trailing characters such as in "12a", and ec also reports a number too
    // large for int.
    if (part.empty() || result.ec != std::errc() || result.ptr != last) {
      Log::Error("数字格式错误: ", std::string(str));
      return {};
    }
    out.push_back(value);
    if (bar == std::string_view::npos) return out;
    start = bar + 1;
  }
}

std::string GameUtil::ColorToHex(const eng::Color& color) {
  // Exact halves go to the even number: 0.5 * 255 = 127.5 becomes 128, written "80". Channels are
  // expected between 0 and 1, which keeps each at two digits.
  auto channel = [](float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v) * 255.0)); };
  return Hex2(channel(color.r)) + Hex2(channel(color.g)) + Hex2(channel(color.b)) + Hex2(channel(color.a));
}

// Needs all eight digits; a six-digit text fails and gives the transparent error colour.
eng::Color GameUtil::HexRGBAToColor(std::string_view hex) { return ReadColor(hex, true); }

eng::Color GameUtil::HexRGBToColor(std::string_view hex) { return ReadColor(hex, false); }

bool GameUtil::AddRedDot(eng::GameObject* redDotTemplate, eng::GameObject* target, RedDotPos type,
                         const eng::Vector3& offset) {
  if (!target) return false;
  const std::string& name = RedDotNames()[static_cast<size_t>(type)];
  // A badge already in this place counts as success. It keeps its position, so a new offset has no
  // effect, and the template may be null in this case.
  if (DirectChild(target->transform(), name)) return true;
  if (!redDotTemplate) return false;
  eng::GameObject* badge = eng::GameObject::Instantiate(redDotTemplate, target->transform(), false);
  badge->transform()->SetLocalScale(eng::Vector3(1, 1, 1));
  badge->SetName(name);
  eng::Vector3 position(0, 0, 0);
  if (type != RedDotPos::Center) {
    auto* targetRect = target->GetComponent<eng::RectTransform>();
    auto* badgeRect = badge->GetComponent<eng::RectTransform>();
    const eng::Vector2 targetSize = targetRect ? targetRect->size() : eng::Vector2(0, 0);
    const eng::Vector2 badgeSize = badgeRect ? badgeRect->size() : eng::Vector2(0, 0);
    const float fx = type == RedDotPos::TopRight || type == RedDotPos::BottomRight ? 0.5f : -0.5f;
    const float fy = type == RedDotPos::TopRight || type == RedDotPos::TopLeft ? 0.5f : -0.5f;
    // Puts the badge inside the corner when both pivots are centred: a 20 x 20 badge on a 100 x 60
    // target at TopRight goes to (40, 20), so its edges meet the target's at 50 and 30. An object
    // without a RectTransform counts as size 0.
    position = eng::Vector3((targetSize.x - badgeSize.x) * fx, (targetSize.y - badgeSize.y) * fy, 0);
  }
  if (offset != eng::Vector3(0, 0, 0)) position = position + offset;
  badge->transform()->SetLocalPosition(position);
  return true;
}

// Returns true whether or not a badge was there; only a null target gives false.
bool GameUtil::RemoveRedDot(eng::GameObject* target, RedDotPos type) {
  if (!target) return false;
  if (eng::Transform* badge = DirectChild(target->transform(), RedDotNames()[static_cast<size_t>(type)]))
    eng::Object::Destroy(badge->gameObject());
  return true;
}

void GameUtil::Add3dUiRedDot(const std::string& source, const std::string& parentPoint, const std::string& name) {
  eng::GameObject* parent = eng::GameObject::Find(parentPoint);
  if (!parent) {
    Log::Error("找不到节点: " + parentPoint);
    return;
  }
  // Keeps repeated calls from stacking badges of the same name under one parent.
  if (DirectChild(parent->transform(), name)) return;
  // Named after the badge, so that the check above and RemoveRedDot find it again.
  if (eng::GameObject* copy = PlaceLoaded(source, name, parent->transform())) copy->SetName(name);
}

void GameUtil::Add2dUiRedDot(const std::string& source, eng::GameObject* parentPoint, const std::string& name, bool) {
  if (parentPoint) PlaceLoaded(source, name, parentPoint->transform());
}

void GameUtil::RemoveRedDot(const std::string& parentPoint, const std::string& name) {
  eng::GameObject* parent = eng::GameObject::Find(parentPoint);
  if (!parent) {
    Log::Error("找不到节点: " + parentPoint);
    return;
  }
  if (eng::Transform* badge = DirectChild(parent->transform(), name)) eng::Object::Destroy(badge->gameObject());
}

eng::Vector3 GameUtil::GetWorldPositionByHeight(float height) { return HeightPoint(MouseScreenPoint(), height); }

eng::Vector3 GameUtil::GetWorldPositionByHeightCenter(float height) {
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  // Whole-pixel halves: a width of 1081 gives 540.
  return HeightPoint(eng::Vector3(static_cast<float>(screen.width() / 2), static_cast<float>(screen.height() / 2), 0),
                     height);
}

eng::Vector3 GameUtil::GetWorldPositionByHeightLB(float height) { return HeightPoint(eng::Vector3(0, 0, 0), height); }

eng::Vector3 GameUtil::GetWorldPositionByHeightRB(float height) {
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  return HeightPoint(eng::Vector3(static_cast<float>(screen.width()), 0, 0), height);
}

bool GameUtil::IsTouch(const std::string& layer) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) {
    eng::Console::Error("GameUtil: there is no main camera to cast from");
    return false;
  }
  // Replaces the ray left in worldRay by the height queries, so read that one before calling this.
  worldRay = camera->ScreenPointToRay(MouseScreenPoint());
  return eng::Physics::Raycast(worldRay, eng::Physics::kInfinity, eng::LayerMask::GetMask({layer}));
}

// Finds the nearest object whose texture is not fully transparent where the ray meets it, so the
// ray passes through the empty parts of cut-out pictures.
eng::GameObject* GameUtil::RayFitterTransparency(const eng::Ray& ray, int layerMask, float distance) {
  std::vector<eng::RaycastHit> hits = eng::Physics::RaycastAll(ray, distance, layerMask);
  // A plain ordering: ties keep their order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const eng::RaycastHit& a, const eng::RaycastHit& b) { return a.distance < b.distance; });
  for (const eng::RaycastHit& hit : hits) {
    auto* collider = dynamic_cast<eng::MeshCollider*>(hit.collider.get());
    // Objects with another collider type or an attached rigidbody are passed over and do not stop
    // the ray.
    if (!collider || collider->attachedRigidbody()) continue;
    eng::GameObject* object = collider->gameObject();
    auto* renderer = object->GetComponent<eng::Renderer>();
    eng::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    auto* texture = material ? dynamic_cast<eng::Texture2D*>(material->mainTexture()) : nullptr;
    // GetPixel needs a readable texture. An object without one is skipped, so it neither is
    // returned nor hides what lies behind it.
    if (!texture || !texture->isReadable() || texture->width() <= 0 || texture->height() <= 0) continue;
    // u or v of exactly 1 (or a little outside) still reads an edge texel.
    const int x = std::clamp(static_cast<int>(std::floor(hit.textureCoord.x * texture->width())), 0, texture->width() - 1);
    const int y =
        std::clamp(static_cast<int>(std::floor(hit.textureCoord.y * texture->height())), 0, texture->height() - 1);
    if (texture->GetPixel(x, y).a > 0) return object;
  }
  return nullptr;
}

eng::Vector3 GameUtil::GetCurMousePos(eng::Transform* tran) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera || !tran) {
    eng::Console::Error("GameUtil: GetCurMousePos needs a main camera and a transform");
    return eng::Vector3(0, 0, 0);
  }
  // A screen point carries no distance of its own, so the transform's depth is borrowed and the
  // result lies as far from the camera as tran does.
  const float depth = camera->WorldToScreenPoint(tran->position()).z;
  const eng::Vector3 touch = GameInputManager::TouchPostion();
  return camera->ScreenToWorldPoint(eng::Vector3(touch.x, touch.y, depth));
}

bool GameUtil::IsPointerOverUIObject() {
  eng::EventSystem* system = eng::EventSystem::current();
  if (!system) return false;
  eng::PointerEventData data(system);
  const eng::ScreenPoint p = eng::Engine::Current().input().mousePosition();
  data.position = eng::Vector2(p.x, p.y);
  std::vector<eng::RaycastResult> results;
  system->RaycastAll(data, results);
  // Any hit counts, whatever UI object it belongs to.
  return !results.empty();
}

bool GameUtil::IsInPolygonXY(const eng::Vector3& check, const std::vector<eng::Vector3>& polygon) {
  // The z values play no part, and an empty polygon contains nothing.
  return !polygon.empty() && InPolygon(check.x, check.y, polygon, false);
}

bool GameUtil::IsInPolygonXZ(const eng::Vector3& check, const std::vector<eng::Vector3>& polygon) {
  return !polygon.empty() && InPolygon(check.x, check.z, polygon, true);
}

// Starts from source and takes over the flagged axes of target: X and Z with (1, 2, 3) and (7, 8,
// 9) give (7, 2, 9).
eng::Vector3 GameUtil::SwitchPosition(const eng::Vector3& source, const eng::Vector3& target, SwitchType type) {
  eng::Vector3 out = source;
  if (HasFlag(type, SwitchType::X)) out.x = target.x;
  if (HasFlag(type, SwitchType::Y)) out.y = target.y;
  if (HasFlag(type, SwitchType::Z)) out.z = target.z;
  return out;
}

eng::Vector3 GameUtil::SwitchX(const eng::Vector3& s, const eng::Vector3& t) { return SwitchPosition(s, t, SwitchType::X); }
eng::Vector3 GameUtil::SwitchY(const eng::Vector3& s, const eng::Vector3& t) { return SwitchPosition(s, t, SwitchType::Y); }
eng::Vector3 GameUtil::SwitchZ(const eng::Vector3& s, const eng::Vector3& t) { return SwitchPosition(s, t, SwitchType::Z); }
eng::Vector3 GameUtil::SwitchXY(const eng::Vector3& s, const eng::Vector3& t) {
  return SwitchPosition(s, t, SwitchType::X | SwitchType::Y);
}
eng::Vector3 GameUtil::SwitchXZ(const eng::Vector3& s, const eng::Vector3& t) {
  return SwitchPosition(s, t, SwitchType::X | SwitchType::Z);
}
eng::Vector3 GameUtil::SwitchYZ(const eng::Vector3& s, const eng::Vector3& t) {
  return SwitchPosition(s, t, SwitchType::Y | SwitchType::Z);
}

eng::Vector3 GameUtil::GetBezierPoint(float t, const eng::Vector3& start, const eng::Vector3& center,
                                      const eng::Vector3& end) {
  const float u = 1.0f - t;
  // A quadratic curve whose weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. It starts
  // at start and ends at end but generally only bends towards center. t is not clamped, so values
  // outside 0 to 1 run past the ends.
  return start * (u * u) + center * (2.0f * t * u) + end * (t * t);
}

// Compares the colliders' bounds, not their exact shapes; an object without a collider never
// overlaps.
bool GameUtil::ImpactGameObject(eng::GameObject* object1, eng::GameObject* object2) {
  if (!object1 || !object2) return false;
  auto* a = object1->GetComponent<eng::Collider>();
  auto* b = object2->GetComponent<eng::Collider>();
  return a && b && a->bounds().Intersects(b->bounds());
}

eng::GameObject* GameUtil::ShowInUIRoot(const std::string& assetName, const std::string& bundleName, UILayer layer) {
  UIRoot2d* root = UIRoot2d::Instance();
  eng::Transform* parent = root ? root->GetLayerByIndex(static_cast<int>(layer)) : nullptr;
  if (!parent) {
    eng::Console::Error("GameUtil: there is no UI root layer " + std::string(UILayerName(layer)));
    return nullptr;
  }
  eng::GameObject* copy = PlaceLoaded(assetName, bundleName, parent);
  if (!copy) return nullptr;
  // Place and scale are reset, so the copy does not keep those saved in its template.
  copy->transform()->SetLocalPosition(eng::Vector3(0, 0, 0));
  copy->transform()->SetLocalScale(eng::Vector3(1, 1, 1));
  return copy;
}

void GameUtil::SetRectTransformSize(eng::RectTransform* trans, const eng::Vector2& newSize) {
  if (!trans) return;
  const eng::Vector2 size = trans->size();
  const eng::Vector2 pivot = trans->pivot();
  const eng::Vector2 d(newSize.x - size.x, newSize.y - size.y);
  const eng::Vector2 min = trans->offsetMin();
  const eng::Vector2 max = trans->offsetMax();
  // The growth is split by the pivot so that the pivot point stays put: from width 100 to 160 with
  // pivot 0.25, the left side moves by 15 and the right by 45. All values are read before the
  // first setter, so both offsets derive from the old rectangle.
  trans->SetOffsetMin(eng::Vector2(min.x - d.x * pivot.x, min.y - d.y * pivot.y));
  trans->SetOffsetMax(eng::Vector2(max.x + d.x * (1.0f - pivot.x), max.y + d.y * (1.0f - pivot.y)));
}

// Tries the transform's own Find first, then the parent's name, then each child's subtree in turn.
// The search is depth first, so a deep match under an earlier child can win over a shallower one
// under a later child.
eng::Transform* GameUtil::FindChild(eng::Transform* parent, std::string_view childname) {
  if (!parent) return nullptr;
  if (eng::Transform* direct = parent->Find(childname)) return direct;
  if (parent->gameObject()->name() == childname) return parent;
  for (int i = 0; i < parent->childCount(); ++i) {
    eng::Transform* child = parent->GetChild(i);
    if (child->gameObject()->name() == childname) return child;
    if (eng::Transform* deeper = FindChild(child, childname)) return deeper;
  }
  return nullptr;
}

void GameUtil::RemoveAllChild(eng::Transform* parent) {
  if (!parent) return;
  // Counting upwards needs Destroy to leave the child list unchanged until the loop ends; a call
  // that detached children at once would make it skip every second one.
  for (int i = 0; i < parent->childCount(); ++i) eng::Object::Destroy(parent->GetChild(i)->gameObject());
}

eng::EventTrigger* GameUtil::AddEventTrigger(eng::GameObject* obj, std::function<void(eng::BaseEventData&)> callback) {
  return AddEventTrigger(obj, eng::EventTriggerType::PointerClick, std::move(callback));
}

eng::EventTrigger* GameUtil::AddEventTrigger(eng::GameObject* obj, eng::EventTriggerType type,
                                             std::function<void(eng::BaseEventData&)> callback) {
  if (!obj) return nullptr;
  // The component is returned so that the caller can add entries for other event types to it.
  auto* trigger = obj->AddComponent<eng::EventTrigger>();
  trigger->AddEntry(type).AddListener(std::move(callback));
  return trigger;
}

// Returns the length of the first clip with this name. 0 also stands for a missing animator,
// controller or clip, so it cannot be told apart from a clip of no length.
float GameUtil::GetAnimationLength(eng::Animator* animator, std::string_view name) {
  eng::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  if (!controller) return 0.0f;
  for (eng::AnimationClip* clip : controller->animationClips())
    if (clip && clip->name() == name) return clip->length();
  return 0.0f;
}

DragRelayer* GameUtil::Relayer(std::function<void()> callback) {
  eng::GameObject* object = eng::GameObject::Create("DragRelayer");
  auto* relayer = object->AddComponent<DragRelayer>();
  relayer->UseItemEvent = std::move(callback);
  return relayer;
}

bool GameUtil::IsMobile() { return eng::Engine::Current().platform().isMobilePlatform(); }

void GameUtil::ApplicationQuit() { eng::Engine::Current().platform().Quit(); }

void GameUtil::SendDataToServer(const std::string&, const std::map<std::string, std::string>&) {}

void GameUtil::LogObject(const nlohmann::json& value, std::string_view tag) {
  // Written on one line without indentation. The replace handler puts a substitute character in
  // place of invalid UTF-8, where the default handler would throw from a mere log call.
  eng::Console::Info(std::string(tag) + "->" + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Kel
