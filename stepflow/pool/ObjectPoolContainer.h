#pragma once

namespace Kel {

// One pooled item and whether it is handed out.
template <class T>
class ObjectPoolContainer {
 public:
  bool Used() const { return used_; }
  void SetUsed(bool used) { used_ = used; }
  void Consume() { used_ = true; }
  void Release() { used_ = false; }
  const T& Item() const { return m_item; }
  void SetItem(T item) { m_item = std::move(item); }

 private:
  T m_item{};
  bool used_ = false;
};

}  // namespace Kel
