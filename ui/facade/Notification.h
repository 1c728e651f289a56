#pragma once
#include <any>
#include <string>

namespace Kel {

// Notification bodies carry no type: each handler states the body it expects and reads
// it with std::any_cast. The notification type is a string passed through untouched.
using NotificationBody = std::any;

}  // namespace Kel
