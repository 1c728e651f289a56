#pragma once
#include <cstdint>

namespace eng {

// The values an enum field may take when read from a template or scene. An enum declares
// them once, beside its definition, at namespace scope:
//   ENG_ENUM_VALUES(Kel::ELogType, Kel::ELogType::Info, Kel::ELogType::Error)
// or, with gaps, specialises EnumValues with its own Valid. Content holding any other number
// is refused with the field named; an enum that declares nothing takes any number.
template <class E>
struct EnumValues;

}  // namespace eng

#define ENG_ENUM_VALUES(Enum, First, Last)                                              \
  template <>                                                                           \
  struct eng::EnumValues<Enum> {                                                        \
    static constexpr bool Valid(int64_t v) {                                            \
      return v >= static_cast<int64_t>(First) && v <= static_cast<int64_t>(Last);      \
    }                                                                                   \
  };
