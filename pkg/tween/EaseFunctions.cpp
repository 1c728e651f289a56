/*
 * Turns a time fraction into eased progress and translates between eases and their names. Evaluate
 * is one switch over closed formulas; Bounce and Elastic are written once as their Out curve, from
 * which the In and InOut forms are mirrored. FromName and Name both search kNames, so an ease
 * needs a row there to be found in either direction.
 */
#include "pkg/tween/EaseFunctions.h"

#include <cctype>
#include <cmath>
#include <string>

namespace pkg::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

struct Named {
  Ease ease;
  const char* name;
};
constexpr Named kNames[] = {
    {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},   {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},     {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::Custom, "Custom"},
};

// Four parabolas of equal steepness, each shifted so that neighbours meet at height 1. At x =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 7.5625 × (0.5/2.75)² + 0.75 =
// 1. Changing one constant alone makes the curve jump.
float OutBounce(float x) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (x < 1 / d) return n * x * x;
  if (x < 2 / d) {
    x -= 1.5f / d;
    return n * x * x + 0.75f;
  }
  if (x < 2.5f / d) {
    x -= 2.25f / d;
    return n * x * x + 0.9375f;
  }
  x -= 2.625f / d;
  return n * x * x + 0.984375f;
}

// Elastic in its general form: a decaying sine of the given amplitude and period.
float OutElastic(float x, float amplitude, float period) {
  // The ends are returned exactly, because the decay at x = 1 is still 2^-10 and would leave the
  // result slightly off.
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // Below 1, 1 / a would leave the range of asin and give NaN.
  const float a = std::max(amplitude, 1.0f);
  // Phase shift that makes the curve start at 0: with a = 1 and period 0.3 it is 0.075, a quarter
  // period, so the sine begins at -1 and the sum is -1 + 1.
  const float s = period / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2.0f, -10 * x) * std::sin((x - s) * 2 * kPi / period) + 1;
}

// Reduces a name to lower case without whitespace or prefix: "Ease.OutQuad" and "easeOutQuad" both
// end as "outquad". The size test keeps a bare "ease" from becoming an empty string.
std::string Normalise(std::string_view name) {
  std::string out;
  for (char c : name)
    if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (out.rfind("ease.", 0) == 0) out.erase(0, 5);
  if (out.rfind("ease", 0) == 0 && out.size() > 4) out.erase(0, 4);
  return out;
}

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float x, float overshoot, float amplitude, float period) {
  // c3 is one more than c1 so that InBack ends at c3 - c1 = 1. With the default overshoot, InBack
  // at x = 0.5 is about -0.088, the pull backwards.
  const float c1 = overshoot, c2 = overshoot * 1.525f, c3 = overshoot + 1;
  switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear: return x;
    case Ease::InSine: return 1 - std::cos(x * kPi / 2);
    case Ease::OutSine: return std::sin(x * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * x) - 1) / 2;
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return 1 - (1 - x) * (1 - x);
    case Ease::InOutQuad: return x < 0.5f ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2.0f) / 2;
    case Ease::InCubic: return x * x * x;
    case Ease::OutCubic: return 1 - std::pow(1 - x, 3.0f);
    case Ease::InOutCubic: return x < 0.5f ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3.0f) / 2;
    case Ease::InQuart: return x * x * x * x;
    case Ease::OutQuart: return 1 - std::pow(1 - x, 4.0f);
    case Ease::InOutQuart: return x < 0.5f ? 8 * std::pow(x, 4.0f) : 1 - std::pow(-2 * x + 2, 4.0f) / 2;
    case Ease::InQuint: return std::pow(x, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(1 - x, 5.0f);
    case Ease::InOutQuint: return x < 0.5f ? 16 * std::pow(x, 5.0f) : 1 - std::pow(-2 * x + 2, 5.0f) / 2;
    // Without the test the curve would start at 2^-10 instead of 0; OutExpo and InOutExpo pin
    // their ends for the same reason.
    case Ease::InExpo: return x <= 0 ? 0 : std::pow(2.0f, 10 * x - 10);
    case Ease::OutExpo: return x >= 1 ? 1 : 1 - std::pow(2.0f, -10 * x);
    case Ease::InOutExpo:
      if (x <= 0) return 0;
      if (x >= 1) return 1;
      return x < 0.5f ? std::pow(2.0f, 20 * x - 10) / 2 : (2 - std::pow(2.0f, -20 * x + 10)) / 2;
    // The max keeps an x just past 1 from taking the root of a negative number, which would be
    // NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - x * x));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (x - 1) * (x - 1)));
    case Ease::InOutCirc:
      return x < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * x * x))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * x + 2, 2.0f))) + 1) / 2;
    // In is Out turned about the centre: 1 - Out(1 - x). A period of 0 or less selects the ease's
    // own.
    case Ease::InElastic: return 1 - OutElastic(1 - x, amplitude, period > 0 ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(x, amplitude, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
      const float p = period > 0 ? period : 0.45f;
      return x < 0.5f ? (1 - OutElastic(1 - 2 * x, amplitude, p)) / 2 : (1 + OutElastic(2 * x - 1, amplitude, p)) / 2;
    }
    case Ease::InBack: return c3 * x * x * x - c1 * x * x;
    case Ease::OutBack: return 1 + c3 * std::pow(x - 1, 3.0f) + c1 * std::pow(x - 1, 2.0f);
    case Ease::InOutBack:
      return x < 0.5f ? (std::pow(2 * x, 2.0f) * ((c2 + 1) * 2 * x - c2)) / 2
                      : (std::pow(2 * x - 2, 2.0f) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - x);
    case Ease::OutBounce: return OutBounce(x);
    // Each half runs the whole Out curve at half height, the first one mirrored. At x = 0.25,
    // OutBounce(0.5) = 0.765625, so the result is (1 - 0.765625) / 2, about 0.117.
    case Ease::InOutBounce: return x < 0.5f ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2;
  }
  // Reached only by a value that is no enumerator, such as one cast from a number; it runs
  // linearly.
  return x;
}

Ease EaseFunctions::FromName(std::string_view name, bool* found) {
  const std::string wanted = Normalise(name);
  for (const Named& n : kNames)
    if (Normalise(n.name) == wanted) {
      // "Unset" is itself in the table and sets found to true, so only found tells it from an
      // unknown name.
      if (found) *found = true;
      return n.ease;
    }
  if (found) *found = false;
  return Ease::Unset;
}

const char* EaseFunctions::Name(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "Unset";
}

}  // namespace pkg::tween
