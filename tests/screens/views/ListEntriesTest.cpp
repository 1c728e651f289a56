/*
 * Checks how list entries find their elements by path and what happens when one is absent. Entry
 * builds the object tree by hand from a list of paths, so a test can leave out exactly the element
 * it wants to miss. The tree is then bound either through the UI manager, which also puts a
 * ViewBinder on the object, or by calling BindSingleUI on a plain entry. The results are read from
 * the entry's fields and from the console.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/views/ColorItem.h"
#include "screens/views/DefaultItem.h"
#include "screens/views/DefaulticonItem.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/page/UIManager.h"
#include "ui/view/ViewBinder.h"

namespace Kel {
namespace {

// An entry object with the children at the given paths (and their parents), each with an
// image (a text for "lbl_new"), plus a button and a mask on the backgrounds.
eng::GameObject* Entry(const std::string& name, const std::vector<std::string>& paths) {
  eng::GameObject* root = eng::GameObject::Create(name);
  eng::RectTransform::Ensure(root);
  // Walks each path one name at a time from the root. For "img_bg/img_lock" the first turn finds
  // or makes img_bg, and the second makes img_lock beneath it.
  for (const std::string& path : paths) {
    eng::Transform* parent = root->transform();
    size_t start = 0;
    for (bool last = false; !last;) {
      const size_t slash = path.find('/', start);
      last = slash == std::string::npos;
      const std::string part = path.substr(start, last ? std::string::npos : slash - start);
      // On the last part slash is npos and the sum wraps to 0, which does no harm because last
      // ends the loop before start is used again.
      start = slash + 1;
      // Paths that share a beginning share its objects: "img_bg/img_default" after
      // "img_bg/img_bg_lock" reuses img_bg. Components are added only on creation, so a reused
      // object doesn't get a second button or mask.
      if (eng::Transform* existing = parent->Find(part)) {
        parent = existing;
        continue;
      }
      eng::GameObject* go = eng::GameObject::Create(part);
      go->transform()->SetParent(parent, false);
      eng::RectTransform::Ensure(go);
      if (part == "lbl_new") go->AddComponent<eng::Text>();
      else go->AddComponent<eng::Image>();
      if (part == "img_bg" || part == "img_bg_lock") go->AddComponent<eng::Button>();
      if (part == "img_bg") go->AddComponent<eng::Mask>();
      parent = go->transform();
    }
  }
  return root;
}

class ListEntriesTest : public screens_test::ScreensTest {};

TEST_F(ListEntriesTest, AnIconEntryFindsItsElementsByPath) {
  // img_new has no path of its own here; it comes into being as the parent of lbl_new and gets an
  // image like any other part.
  eng::GameObject* obj = Entry("defaulticonItem", {"img_bg/img_bg_lock", "img_bg/img_default", "img_bg/img_default_ck",
                                                   "img_bg/img_lock", "img_new/lbl_new"});
  auto entry = UIManager::Instance().AddItemComponent<DefaulticonItem>(obj);
  EXPECT_EQ(entry->gameObject(), obj);
  ASSERT_NE(entry->vb(), nullptr);
  // The entry must hold the very binder that sits on the object, not another of the same type.
  EXPECT_EQ(entry->vb(), obj->GetComponent<ViewBinder>());
  EXPECT_TRUE(entry->vb()->enabled());
  EXPECT_TRUE(entry->m_img_bg_Button && entry->m_img_bg_Image);
  EXPECT_EQ(entry->m_img_bg_Button->gameObject()->name(), "img_bg");
  EXPECT_EQ(entry->m_img_bg_lock_Button->gameObject()->name(), "img_bg_lock");
  EXPECT_EQ(entry->m_img_bg_lock_Image->gameObject()->name(), "img_bg_lock");
  EXPECT_EQ(entry->m_img_default_Image->gameObject()->name(), "img_default");
  EXPECT_EQ(entry->m_img_default_ck_Image->gameObject()->name(), "img_default_ck");
  EXPECT_EQ(entry->m_img_lock_Image->gameObject()->name(), "img_lock");
  EXPECT_EQ(entry->m_img_new_Image->gameObject()->name(), "img_new");
  EXPECT_EQ(entry->m_lbl_new_Label->gameObject()->name(), "lbl_new");
  EXPECT_FALSE(entry->m_img_bg_ClickEventListener) << "the list's own listener is not on this object";
  EXPECT_FALSE(console.Contains("can't not find"));
}

TEST_F(ListEntriesTest, AMissingElementIsLoggedAndLeftEmpty) {
  // img_bg/img_color is left out on purpose. The elements around it must still be bound, so one
  // gap doesn't stop the binding of the rest.
  eng::GameObject* obj = Entry("colorItem", {"img_bg/img_default", "img_bg/img_default_bg", "img_bg/img_default_ck"});
  ColorItem entry;
  entry.BindSingleUI(obj);
  EXPECT_TRUE(entry.m_img_bg_Mask);
  EXPECT_TRUE(entry.m_img_default_bg_Image);
  EXPECT_FALSE(entry.m_img_color_Image);
  EXPECT_TRUE(console.Contains("can't not find img_bg/img_color"));

  eng::GameObject* picture = Entry("defaultItem", {"img_bg/img_bg_lock", "img_bg/img_default"});
  DefaultItem item;
  item.BindSingleUI(picture);
  EXPECT_TRUE(item.m_img_default_Image);
  EXPECT_FALSE(item.m_img_lock_Image);
  // The message names the full path, which also keeps it apart from the one logged for the colour
  // entry above.
  EXPECT_TRUE(console.Contains("can't not find img_bg/img_lock"));
}

}  // namespace
}  // namespace Kel
