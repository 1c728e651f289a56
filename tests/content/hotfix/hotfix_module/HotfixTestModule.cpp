// A code module for the hot-update host's tests. CMake builds it as a shared object; the
// content builder enciphers, signs and packs it into the bundle "hotfix".
#include <cstdint>
#include <stdexcept>
#include <string>

#include "content/hotfix/HotfixTypeBuilder.h"
#include "tests/content/hotfix/hotfix_module/Greeter.h"

namespace {

class Counter {
 public:
  Counter() = default;
  explicit Counter(int64_t start) : total(start) {}
  virtual ~Counter() = default;

  int64_t Add(int64_t amount) { return total += amount * step; }
  int64_t Total() const { return total; }
  std::string Secret() const { return "only by reflection"; }
  void Fail() { throw std::runtime_error("the counter broke"); }

  static int64_t Twice(int64_t value) { return 2 * value; }
  static std::string Hidden() { return "hidden"; }
  // The form HotfixObject::InvokeStatic calls: none, then the caller's whole argument list.
  static int64_t CountArgs(std::any none, std::any args) {
    return none.has_value() ? -1 : static_cast<int64_t>(std::any_cast<Kel::HotfixArgs>(args).size());
  }

  int64_t total = 0;
  int64_t step = 1;
};

class LoudCounter : public Counter {
 public:
  std::string Shout() const { return std::to_string(Total()) + "!"; }
};

class Greeter : public hotfix_test::IGreeter {
 public:
  std::string Greet(const std::string& who) const override { return "你好, " + who; }
};

}  // namespace

KEL_HOTFIX_MODULE("HotfixTest", registry) {
  Kel::HotfixTypeBuilder<Counter>(registry, "Game.Counter")
      .Constructor<>()
      .Constructor<int64_t>()
      .Method("Add", &Counter::Add)
      .Method("Total", &Counter::Total)
      .Method("Secret", &Counter::Secret, false)
      .Method("Fail", &Counter::Fail)
      .Static("Twice", &Counter::Twice)
      .Static("Hidden", &Counter::Hidden, false)
      .Static("CountArgs", &Counter::CountArgs)
      .Field("step", &Counter::step);
  Kel::HotfixTypeBuilder<LoudCounter>(registry, "Game.LoudCounter", "Game.Counter")
      .Constructor<>()
      .Base<Counter>()
      .Method("Shout", &LoudCounter::Shout);
  Kel::HotfixTypeBuilder<Greeter>(registry, "Game.Greeter").Constructor<>().Base<hotfix_test::IGreeter>();
}
