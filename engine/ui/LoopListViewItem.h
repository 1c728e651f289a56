#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class LoopListView;

// The root of one entry of a recycling list: which template it was copied from and which
// index it shows while it is in the view. The list adds it to every entry it makes.
class LoopListViewItem : public Behaviour {
  ENG_TYPE(LoopListViewItem, Behaviour)

 public:
  // The index shown, -1 while the entry waits in its template's pool.
  int ItemIndex() const { return itemIndex_; }
  const std::string& ItemPrefabName() const { return prefabName_; }
  LoopListView* ParentListView() const;
  // Counts the entries a list has made, so a test can tell a reused entry from a new one.
  int ItemCreatedCount() const { return createdCount_; }

 private:
  friend class LoopListView;
  int itemIndex_ = -1;
  std::string prefabName_;
  Ref<LoopListView> list_;
  int createdCount_ = 0;
};

}  // namespace eng
