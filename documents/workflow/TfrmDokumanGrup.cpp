/*
 * Sets the shared code list up for the document types and adds the template actions. The base
 * class chooses the mode and opens the list on show; this class closes it and hands out the picked
 * type.
 */
#include "TfrmDokumanGrup.h"

#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QDialog>

TfrmDokumanGrup::TfrmDokumanGrup(QWidget* parent)
    : DokumanKodListesi(FormKodu, QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi"), parent)
{
    setObjectName(QStringLiteral("frmDokumanGrup"));
    setWindowTitle(QStringLiteral("Dokuman Tipleri"));
    // Kept in the base class's pointer, which gosterilirken() tests before it applies the rights
    // to the menu.
    raporMenusu_ = raporMenusuEkle({liste()});
    auto* yazici = dugmeEkle(QStringLiteral("Yazıcı"));
    yazici->setEnabled(false);
    connect(dugmeEkle(QStringLiteral("Dokuman Şablonu")), &QAction::triggered, this,
            &TfrmDokumanGrup::dokumanSablonu);
    dugmeEkle(QStringLiteral("Dokuman Şablonları Kontrolü")); // does nothing
}

void TfrmDokumanGrup::dokumanSablonu()
{
    if (!Dmo->formlar().contains(QStringLiteral("TfrmSablon"))) return;
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmSablon"))))
        yetkiyleAc(w);
}

void TfrmDokumanGrup::kapanirken()
{
    liste()->close();
}

void TfrmDokumanGrup::secimiAl()
{
    DokumanTipi = sabit(liste()->value(QStringLiteral("DOKUMANTIPI")), 20);
}
