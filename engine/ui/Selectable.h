/*
 * Declares the state shared by widgets that can be hovered, pressed and selected. Setters that
 * affect the look store the value and then call ApplyState, so the tint follows at once. A derived
 * class that overrides a pointer handler or OnEnable has to call the base version, as Slider does,
 * or the private flags and the tint fall out of step with the input.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

// Base of the interactive widgets: tracks hover, press and selection and tints its
// target graphic by state. Not interactable when its own flag is off or a canvas group
// above it forbids interaction.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  ENG_TYPE(Selectable, Behaviour)

 public:
  // ApplyState touches the graphic for ColorTint alone; with the other values it returns early and
  // starts no fade.
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    // Scales the colour of the current state before the fade starts, so one factor brightens or
    // dims all five colours together.
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; ApplyState(); }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; ApplyState(); }
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<Selectable>& b);

 protected:
  // Must run after a change to anything the tint depends on. It does nothing when there is no
  // target graphic.
  void ApplyState();

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;

 private:
  // Several of these can be true together, for example inside and down during a press;
  // currentSelectionState reduces them to one state.
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace eng
