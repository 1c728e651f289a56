/*
 * Keeps one shared list of conditions, which Add extends and FindOwn scans by class and name.
 */
#include "stepflow/ops/OperationConditions.h"

namespace Kel {

std::vector<OperationConditions::Entry>& OperationConditions::Entries() {
  // Built on first use, so registrations from static initialisers find it ready in whatever order
  // they run.
  static std::vector<Entry> entries;
  return entries;
}

void OperationConditions::Add(const eng::TypeInfo& type, std::string name, Fn fn) {
  Entries().push_back({&type, std::move(name), std::move(fn)});
}

const OperationConditions::Fn* OperationConditions::FindOwn(const eng::TypeInfo& type, std::string_view name) {
  // Types are compared by address, and the first of two equal entries wins.
  for (const Entry& e : Entries())
    if (e.type == &type && e.name == name) return &e.fn;
  return nullptr;
}

}  // namespace Kel
