/*
 * Shows the program's messages, questions and dialogs as blocking windows over whatever window is
 * in front. The information, error and question methods all go through one helper, which builds
 * the box with mesajKutusu, runs it and returns the pressed button. Building is separate from
 * running, so a box can also be obtained without being shown.
 */
#include "UiService.h"

#include "platform/widgets/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace
{

// A modal window comes first, so that a message raised from a dialog lies above that dialog. The
// result is null when the program has neither a modal nor an active window, and the box then has
// no parent.
QWidget* activeParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

QMessageBox::StandardButton box(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    // The unique_ptr destroys the box on return, even though it may also have a parent.
    auto mb = UiService::mesajKutusu(icon, text, buttons, defaultButton, activeParent());
    return QMessageBox::StandardButton(mb->exec());
}

} // namespace

std::unique_ptr<QMessageBox> UiService::mesajKutusu(QMessageBox::Icon icon, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    QWidget* parent)
{
    auto mb = std::make_unique<QMessageBox>(icon, kUygulamaBasligi, text, buttons, parent);
    mb->setDefaultButton(defaultButton);
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {{QMessageBox::Ok, "Tamam"},
                                                                         {QMessageBox::Yes, "Evet"},
                                                                         {QMessageBox::No, "Hayır"},
                                                                         {QMessageBox::Cancel, "İptal"}};
    // The lookup gives null for a button that was not requested, so those names are skipped.
    // Buttons outside the table keep the text Qt gave them.
    for (const auto& [button, name] : names)
        if (auto* b = mb->button(button)) b->setText(QString::fromUtf8(name));
    // A short text must not cut the title: the box is at least as wide as the title with the caption
    // bar's buttons beside it.
    QFont baslikFontu = mb->font();
    baslikFontu.setBold(true);
    const int genislik = QFontMetrics(baslikFontu).horizontalAdvance(kUygulamaBasligi) + 140;
    // The message box sizes itself from its layout, so the width is imposed by a spacer of zero
    // height in a new last row across all columns. The layout takes ownership of it.
    if (auto* grid = qobject_cast<QGridLayout*>(mb->layout()))
        grid->addItem(new QSpacerItem(genislik, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return mb;
}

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

// The dialog is neither deleted nor kept here; it still belongs to the caller after the result is
// returned.
int UiService::showModal(QDialog* dialog)
{
    // The program's windows fit themselves on show; other dialogs are fitted here.
    if (!dialog->inherits("KivraForm")) kivra::widgets::fitToScreen(dialog);
    return dialog->exec();
}
