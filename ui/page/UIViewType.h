#pragma once

namespace Kel {

// What kind of page it is; descriptive, the page manager does not consult it.
enum class UIViewType { FullView = 0, Window = 1, Fix = 2, Alter = 3, Tip = 4 };

}  // namespace Kel
