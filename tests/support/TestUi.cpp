/*
 * Stands in for message boxes and modal windows in the tests. Each call first appends a prefixed
 * line to gosterilenler, then takes its answer from cevaplar or from the handler in pencereler, so
 * nothing waits for a user.
 */
#include "TestUi.h"

#include "shell/TfrmMessages.h"

#include <QDialog>

void TestUi::information(const QString& text)
{
    gosterilenler << QStringLiteral("bilgi: ") + text;
}

void TestUi::error(const QString& text)
{
    gosterilenler << QStringLiteral("hata: ") + text;
}

QMessageBox::StandardButton TestUi::question(const QString& text, QMessageBox::StandardButtons,
                                             QMessageBox::StandardButton)
{
    gosterilenler << QStringLiteral("soru: ") + text;
    if (cevaplar.empty()) return QMessageBox::Yes;
    const auto answer = cevaplar.front();
    cevaplar.pop_front();
    return answer;
}

int TestUi::showModal(QDialog* dialog)
{
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    if (auto* messages = qobject_cast<TfrmMessages*>(dialog))
        gosterilenler << QStringLiteral("mesaj: ") + messages->metinler().join(QLatin1Char('|'));
    else
        gosterilenler << QStringLiteral("pencere: ") + name;
    // The key is the dialog's exact class name, so a handler registered for a base class does not
    // serve a derived one.
    if (const auto handler = pencereler.constFind(name); handler != pencereler.constEnd())
        return (*handler)(dialog);
    dialog->show();
    dialog->close();
    return dialog->result();
}

void TestUi::ekran(const QString& className, std::function<void(QDialog*)> act)
{
    pencereler[className] = [act](QDialog* dialog) {
        // The same window object may be shown again, so the result of an earlier showing is
        // cleared first.
        dialog->setResult(0);
        dialog->show();
        act(dialog);
        if (dialog->isVisible()) dialog->close();
        return dialog->result();
    };
}

QStringList TestUi::hatalar() const
{
    // Six is the length of "hata: ", so only the message text is returned.
    QStringList errors;
    for (const QString& s : gosterilenler)
        if (s.startsWith(QLatin1String("hata: "))) errors << s.mid(6);
    return errors;
}
