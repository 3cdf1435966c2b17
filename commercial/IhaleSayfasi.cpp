/*
 * Builds one form page in code: a grid with labels in columns 0 and 2, their editors in columns 1
 * and 3 and a button underneath. The editors reach their fields by name through the binding passed
 * in, and the button runs the callback passed in, so the page has no database code of its own.
 */
#include "IhaleSayfasi.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DateBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

QWidget* ihaleSayfasi(QWidget* parent, kivra::widgets::CardBinding* kart, const std::function<void()>& kaydet)
{
    auto* ihale = new QWidget(parent);
    auto* ig = new QGridLayout(ihale);
    // The label goes at the given column and the widget returned by bind one to its right, so
    // callers pass 0 or 2; a label in column 2 has its editor in column 3.
    auto ialan = [&](const char* t, const char* alan, int satir, int sutun, QWidget* w) {
        ig->addWidget(new QLabel(QString::fromUtf8(t), ihale), satir, sutun, Qt::AlignTop);
        ig->addWidget(kart->bind(w, QString::fromLatin1(alan)), satir, sutun + 1);
    };
    ialan("İhale No", "IHALENO", 0, 0, new QLineEdit(ihale));
    ialan("İhale Kayıt No", "IHALEKAYITNO", 0, 2, new QLineEdit(ihale));
    ialan("İhale Tarihi", "IHALETARIHI", 1, 0, new kivra::widgets::DateBox(ihale));
    ialan("Ürün Teslim Son Tarihi", "URUNSONTESLIMTARIHI", 1, 2, new kivra::widgets::DateBox(ihale));
    ialan("İhaleyi Gerçekleştiren Kurum", "IHALEKURUMU", 2, 0, new QLineEdit(ihale));
    ialan("İhale Tanımı", "IHALETANIMI", 2, 2, new QLineEdit(ihale));
    ialan("İhale Sonucu", "IHALESONUCU", 3, 0, new QLineEdit(ihale));
    ialan("Özel Kod I", "OZELKODI", 4, 0, new QLineEdit(ihale));
    ialan("Özel Kod II", "OZELKODII", 4, 2, new QLineEdit(ihale));
    ialan("Açıklama I", "ACIKLAMA_I", 5, 0, new QPlainTextEdit(ihale));
    ialan("Açıklama II", "ACIKLAMA_II", 5, 2, new QPlainTextEdit(ihale));
    auto* dugme = new QPushButton(QStringLiteral("İhale Detaylarını Kaydet.."), ihale);
    // The connection keeps its own copy of `kaydet`, so the caller's reference need not outlive
    // this call; what the callback captures must live as long as the button.
    QObject::connect(dugme, &QPushButton::clicked, dugme, kaydet);
    ig->addWidget(dugme, 6, 3, Qt::AlignRight);
    ig->setColumnStretch(1, 1);
    ig->setColumnStretch(3, 1);
    // Row 5 holds the two multi-line editors, so spare height goes to them.
    ig->setRowStretch(5, 1);
    return ihale;
}
