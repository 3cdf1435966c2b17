#include "UiService.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace
{

QWidget* activeParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// Message boxes with Turkish button texts.
QMessageBox::StandardButton box(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox mb(icon, kUygulamaBasligi, text, buttons, activeParent());
    mb.setDefaultButton(defaultButton);
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {{QMessageBox::Ok, "Tamam"},
                                                                         {QMessageBox::Yes, "Evet"},
                                                                         {QMessageBox::No, "Hayır"},
                                                                         {QMessageBox::Cancel, "İptal"}};
    for (const auto& [button, name] : names)
        if (auto* b = mb.button(button)) b->setText(QString::fromUtf8(name));
    return QMessageBox::StandardButton(mb.exec());
}

} // namespace

void UiService::information(const QString& text)
{
    box(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void UiService::error(const QString& text)
{
    box(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton UiService::question(const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return box(QMessageBox::Question, text, buttons, defaultButton);
}

int UiService::showModal(QDialog* dialog)
{
    return dialog->exec();
}
