// The main window's one-letter buttons ("w", "c", "a", "x"): flat buttons
// whose key cap the skin paints, and which paint only their letter on it,
// with the pressed, hovered and focused looks. A style's push button keeps
// margins for its frame and focus ring that the 12 x 13 pixel cap has no room
// for, so its letter came out clipped; here the letter is fitted to the cap
// and centred by its own ink, at whatever scale the screen has.
//
// It declares no Q_OBJECT: to the window, its tests and the accessibility
// tools it is the QPushButton it stands for.
#pragma once

#include <QPushButton>

namespace vocora {

class LetterButton : public QPushButton {
public:
    explicit LetterButton(QWidget* parent = nullptr);

    // Where the skin's cap lies, in the button's own coordinates.
    QRectF Cap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vocora
