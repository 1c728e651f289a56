/*
 * Gives all listed images one colour per pointer event, with no memory of earlier events or
 * colours.
 */
#include "ui/widgets/feedback/QvColorButton.h"

#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvColorButton) {
  b.Field("hoverColor", &QvColorButton::hoverColor)
      .Field("pressColor", &QvColorButton::pressColor)
      .Field("disableColor", &QvColorButton::disableColor)
      .Field("imgs", &QvColorButton::imgs);
}

void QvColorButton::Tint(const eng::Color& color) {
  // Entries that are unset or whose image has been destroyed are skipped.
  for (const auto& ref : imgs)
    if (eng::Image* image = ref.get()) image->SetColor(color);
}

void QvColorButton::OnPointerEnter(eng::PointerEventData&) { Tint(hoverColor); }
void QvColorButton::OnPointerExit(eng::PointerEventData&) { Tint(eng::Color::white()); }
void QvColorButton::OnPointerDown(eng::PointerEventData&) { Tint(pressColor); }
// Releasing over the button gives white rather than hoverColor; the hover tint returns only with
// the next enter event.
void QvColorButton::OnPointerUp(eng::PointerEventData&) { Tint(eng::Color::white()); }

}  // namespace Kel
