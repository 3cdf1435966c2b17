#pragma once
#include "shell/UiService.h"

#include <QHash>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

// The answering side of the tests: records every text shown, answers questions from a queue
// (Yes when it is empty) and hands modal windows to a handler registered for their class.
class TestUi : public UiService
{
public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    int showModal(QDialog* dialog) override;

    // What was shown, in order: "bilgi: ...", "hata: ...", "soru: ...", "pencere: <class>", "mesaj:
    // l1|l2|l3".
    QStringList gosterilenler;
    std::deque<QMessageBox::StandardButton> cevaplar;
    // Handler for the modal showing of a class; returns the window's result. Without one the window is
    // shown and closed at once (its show and close handlers run).
    QHash<QString, std::function<int(QDialog*)>> pencereler;

    // A handler that shows the window, lets the test act in it as a user would, and closes it
    // unless it closed itself.
    void ekran(const QString& className, std::function<void(QDialog*)> act);

    QStringList hatalar() const;
    void temizle() { gosterilenler.clear(); }
};
