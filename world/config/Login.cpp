/*
 * Links the login columns to a row's members and copies a row, numbers and texts unchanged, into a
 * new object that can outlive the row it came from.
 */
#include "world/config/Login.h"

namespace Kel {

ENG_REGISTER(Login) { Login::DescribeFields(b); }

void Login::DescribeFields(eng::TypeBuilder<Login>& b) {
  b.Field("id", &Login::id_)
      .Field("levelId", &Login::levelId_)
      .Field("mother", &Login::mother_)
      .Field("baby", &Login::baby_)
      .Field("picture", &Login::picture_);
}

std::shared_ptr<LoginDefine> Login::parse() const {
  auto d = std::make_shared<LoginDefine>();
  d->id = id_;
  d->levelId = levelId_;
  d->mother = mother_;
  d->baby = baby_;
  d->picture = picture_;
  return d;
}

}  // namespace Kel
