#pragma once
#include <QMessageBox>
#include <QString>
#include <memory>

class QDialog;

// The program's title, shown on message boxes.
inline const QString kUygulamaBasligi = QStringLiteral("Kivra Kalite Yönetim Sistemi");

// How the program speaks to the user: information and error boxes, questions and modal windows.
// Everything the user is shown goes through here, so tests can put an answering side in its place.
class UiService
{
public:
    virtual ~UiService() = default;
    virtual void information(const QString& text);
    virtual void error(const QString& text);
    // Returns the button pressed (QMessageBox::Yes, No, Cancel...).
    virtual QMessageBox::StandardButton
    question(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::Yes);
    // Shows a window modally and returns its result code.
    virtual int showModal(QDialog* dialog);

    // The program's message box: its title, Turkish buttons, wide enough for the whole title.
    static std::unique_ptr<QMessageBox> mesajKutusu(QMessageBox::Icon icon, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    QWidget* parent = nullptr);
};
