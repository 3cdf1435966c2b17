/*
 * Edits three small code tables, one on each tab. Every tab pairs a data set with a panel that
 * izgaraPaneli builds over it, and the window keeps the grids for later use. The lists stay closed
 * while the window is built, are opened together on show and closed together at the end. The type
 * tab alone has a further action, which leads to the template window.
 */
#include "TfrmDokumanServisi1.h"
#include "DokumanIzgara.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QTabWidget>
#include <QToolBar>

TfrmDokumanServisi1::TfrmDokumanServisi1(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDokumanServisi1"));
    setWindowTitle(QStringLiteral("Dokuman Tanım Servisi"));
    konumSaklanmaz();
    araCubugu(); // "Yardım..." and "Çıkış..."
    // The window is the parent of each data set, so the three live as long as it does and are
    // deleted with it.
    auto veri = [this](const QString& sql, const QString& tablo) {
        auto* ds = new kivra::db::DataSet(this);
        ds->setSelectSql(sql);
        ds->setUpdateTable(tablo);
        return ds;
    };
    dtTip = veri(QStringLiteral("SELECT DOKUMANTIPI, ACIKLAMA FROM DOKUMANTIPI ORDER BY DOKUMANTIPI"),
                 QStringLiteral("DOKUMANTIPI"));
    // The group column is DOKUMANGRUP in this table, while the document tables call it
    // DOKUMANGRUBU; statements that join the two must use both spellings.
    dtGrup = veri(QStringLiteral("SELECT DOKUMANGRUP, ACIKLAMA FROM DOKUMANGRUP ORDER BY DOKUMANGRUP"),
                  QStringLiteral("DOKUMANGRUP"));
    dtSurecTanim = veri(QStringLiteral("SELECT SURECTANIMI FROM DOKUMANSURECTANIMLARI ORDER BY SURECTANIMI"),
                        QStringLiteral("DOKUMANSURECTANIMLARI"));

    sayfalar = new QTabWidget(this);
    auto tip = izgaraPaneli(sayfalar, dtTip,
                            {{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Dokuman Tip Açıklaması")}});
    izgaraTip = tip.grid;
    connect(tip.dugmeler->addAction(QStringLiteral("Dokuman Tip Şablonu Ayarla")), &QAction::triggered, this,
            &TfrmDokumanServisi1::tipSablonu);
    sayfalar->addTab(tip.panel, QStringLiteral("Dokuman Tipleri"));
    auto grup = izgaraPaneli(sayfalar, dtGrup,
                             {{QStringLiteral("DOKUMANGRUP"), QStringLiteral("Dokuman Grubu")},
                              {QStringLiteral("ACIKLAMA"), QStringLiteral("Dokuman Grup Tanımı")}});
    izgaraGrup = grup.grid;
    sayfalar->addTab(grup.panel, QStringLiteral("Dokuman Grupları"));
    auto surec = izgaraPaneli(sayfalar, dtSurecTanim,
                              {{QStringLiteral("SURECTANIMI"), QStringLiteral("Süreç Tanımları")}});
    izgaraSurecTanim = surec.grid;
    sayfalar->addTab(surec.panel, QStringLiteral("Dokuman Akış Sürevi"));
    govde()->addWidget(sayfalar, 1);
    resize(760, 520);
}

void TfrmDokumanServisi1::gosterilirken()
{
    dtTip->open();
    dtGrup->open();
    dtSurecTanim->open();
}

void TfrmDokumanServisi1::kapanirken()
{
    dtTip->close();
    dtGrup->close();
    dtSurecTanim->close();
}

void TfrmDokumanServisi1::tipSablonu()
{
    // A type still being edited is posted first. If that fails, the template window stays shut, so
    // it does not open beside an unsaved type.
    if (!kivra::db::postAlone(dtTip)) return;
    // Asked before instance(), so a program that has not registered this window ends here quietly,
    // with the type already posted.
    if (!Dmo->formlar().contains(QStringLiteral("TfrmSablonU"))) return;
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmSablonU"))))
        yetkiyleAc(w);
}
