#pragma once

class QApplication;

// What the program sets once at start, before any window: names, title, Turkish locale and the Turkish
// texts of Qt's own dialogs, and the icon theme of the ribbon.
void uygulamayiHazirla(QApplication& app);

// The icon theme shipped with the program (a freedesktop theme installed from the distribution).
const char* simgeTemasi();
