#pragma once

class QWidget;

namespace kivra::widgets
{

// Keeps a top-level window within the available area of its screen, frame included. A window
// designed larger than the area shrinks to it; where its content cannot shrink, `body` (a direct
// widget of the window's layout) goes into a scroll area. A toolbar of the window gets the width
// that shows all its buttons, or drops its button texts to icons where the screen is too narrow for
// them. A frame that lies outside the area is moved inside it.
void fitToScreen(QWidget* window, QWidget* body = nullptr);

} // namespace kivra::widgets
