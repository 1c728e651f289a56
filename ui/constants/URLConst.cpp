/*
 * Keeps one changeable base address for the whole program, starting from KEL_SERVER_BASE_URL on
 * first use.
 */
#include "ui/constants/URLConst.h"

namespace Kel::Game {
namespace {
std::string& Address() {
  static std::string address = KEL_SERVER_BASE_URL;
  return address;
}
}  // namespace

const std::string& URLConst::BaseAddress() { return Address(); }
void URLConst::SetBaseAddress(std::string address) { Address() = std::move(address); }

}  // namespace Kel::Game
