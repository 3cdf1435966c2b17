/*
 * Edits the type-group variations in an upper grid and, below, the people to inform about the
 * current one. dtBilgi is a detail of dtVaryasyon, so the variation must be saved and selected
 * before a person can be added; islemeIzinVar() sees to that for typed rows and for the transfer
 * from another variation alike. Cells with a code open a picking window whose result goes into the
 * row and back to the cell.
 */
#include "TfrmDokumanYetki.h"
#include "DokumanIzgara.h"
#include "TfrmDokumanGrup.h"
#include "TfrmDokumanTip.h"
#include "TfrmDokumanTipGrupVaryasyon.h"

#include "documents/workflow/rules/VaryasyonAktarma.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

using kivra::db::DataSet;
using kivra::widgets::EllipsisDelegate;

TfrmDokumanYetki::TfrmDokumanYetki(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDokumanYetki"));
    setWindowTitle(QStringLiteral("Dokuman Yetkilendirme"));
    dtVaryasyon = varyasyonVeriKumesi(this);
    dtBilgi = new DataSet(this);
    // Both queries below share these columns, so a row read again by its ID brings the person's
    // name as well. The LEFT JOIN keeps rows whose SICILNO has no PERSONEL record.
    const QString select =
        QStringLiteral("SELECT X.ID, X.DOKUMANTIPI, X.DOKUMANGRUP, X.SICILNO, P.ADI, P.SOYADI "
                       "FROM DOKUMANBILGILENDIRME X LEFT JOIN PERSONEL P ON P.SICILNO = X.SICILNO ");
    dtBilgi->setSelectSql(
        select +
        QStringLiteral("WHERE X.DOKUMANTIPI = :DOKUMANTIPI AND X.DOKUMANGRUP = :DOKUMANGRUBU ORDER BY X.ID"));
    dtBilgi->setRefreshSql(select + QStringLiteral("WHERE X.ID = :ID"));
    dtBilgi->setUpdateTable(QStringLiteral("DOKUMANBILGILENDIRME"));
    dtBilgi->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANBILGILENDIRME_ID"));
    // This table names its group column DOKUMANGRUP while the variation has DOKUMANGRUBU, hence
    // the name passed here.
    varyasyonDetayiYap(dtBilgi, dtVaryasyon, QStringLiteral("DOKUMANGRUP"));

    raporMenusu = new RaporMenusu(FormKodu, this);
    raporMenusu->setVeriKumeleri({dtVaryasyon, dtBilgi});
    raporMenusu->baglan(dugmeEkle(QStringLiteral("Yazıcı")));

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto v = izgaraPaneli(bolme, dtVaryasyon,
                          {{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                           {QStringLiteral("TIPTANIM"), QStringLiteral("Dokuman Tip Tanımı")},
                           {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                           {QStringLiteral("GRUPTANIM"), QStringLiteral("Dokuman Grup Tanımı")}},
                          QStringLiteral("Dokuman Tip-Grup Varyasyonu"));
    izgaraVaryasyon = v.grid;
    v.grid->setReadOnlyFields({QStringLiteral("TIPTANIM"), QStringLiteral("GRUPTANIM")});
    v.grid->setFieldDelegate(QStringLiteral("DOKUMANTIPI"),
                             new EllipsisDelegate([this](const QModelIndex&) { return tipSec(); }, v.grid));
    v.grid->setFieldDelegate(QStringLiteral("DOKUMANGRUBU"),
                             new EllipsisDelegate([this](const QModelIndex&) { return grupSec(); }, v.grid));
    bolme->addWidget(v.panel);
    auto* sayfalar = new QTabWidget(bolme);
    auto b = izgaraPaneli(sayfalar, dtBilgi,
                          {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                           {QStringLiteral("ADI"), QStringLiteral("Adı")},
                           {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                          QStringLiteral("Dokuman Bilgilendirilecek Personel"));
    izgaraBilgi = b.grid;
    b.grid->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    b.grid->setFieldDelegate(QStringLiteral("SICILNO"),
                             new EllipsisDelegate([this](const QModelIndex&) { return kisiSec(); }, b.grid));
    connect(b.dugmeler->addAction(QStringLiteral("Diğer Tip-Grup Varyasyonlarından Aktar")),
            &QAction::triggered, this, &TfrmDokumanYetki::varyasyondanAktar);
    sayfalar->addTab(b.panel, QStringLiteral("Bilgilendirme"));
    bolme->addWidget(sayfalar);
    govde()->addWidget(bolme, 1);
    resize(900, 640);
}

void TfrmDokumanYetki::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The variations open first because the detail takes its type and group from their current
    // row; kapanirken() closes in the opposite order.
    dtVaryasyon->open();
    detayiAc(dtBilgi);
}

void TfrmDokumanYetki::kapanirken()
{
    dtBilgi->close();
    dtVaryasyon->close();
}

bool TfrmDokumanYetki::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtBilgi && operation == DataSet::Operation::Insert) {
        // The new person's row takes its type and group from the variation, so one still being
        // written is saved first and a failed save refuses the insert.
        if (!kivra::db::postAlone(dtVaryasyon)) return false;
        // No current row means there is no type and group to attach the person to.
        if (dtVaryasyon->currentRow() < 0) {
            Dmo->ui().information(QStringLiteral("Lütfen Önce Bir Dokuman Tip-Grup Varyasyonu Seçiniz..."));
            return false;
        }
    }
    return true;
}

// The class names run crosswise: TfrmDokumanGrup delivers the type and TfrmDokumanTip, used in
// grupSec(), the group.
QString TfrmDokumanYetki::tipSec()
{
    auto* liste = Dmo->form<TfrmDokumanGrup>();
    liste->GirisModu = TfrmDokumanGrup::Secim;
    yetkiyleAc(liste);
    // edit() comes last, so a cancelled pick does not put the variation into edit.
    if (liste->SecimOK != 1 || !dtVaryasyon->edit()) return {};
    dtVaryasyon->setValue(QStringLiteral("DOKUMANTIPI"), liste->DokumanTipi);
    return liste->DokumanTipi;
}

QString TfrmDokumanYetki::grupSec()
{
    auto* liste = Dmo->form<TfrmDokumanTip>();
    liste->GirisModu = TfrmDokumanTip::Secim;
    yetkiyleAc(liste);
    if (liste->SecimOK != 1 || !dtVaryasyon->edit()) return {};
    dtVaryasyon->setValue(QStringLiteral("DOKUMANGRUBU"), liste->DokumanGrup);
    return liste->DokumanGrup;
}

QString TfrmDokumanYetki::kisiSec()
{
    return personelSec(dtBilgi);
}

void TfrmDokumanYetki::varyasyondanAktar()
{
    auto* secici = Dmo->form<TfrmDokumanTipGrupVaryasyon>();
    yetkiyleAc(secici);
    if (secici->SecimOK != 1) return;
    // Copied rows count as inserts: the same call checks the permission, saves the variation and
    // makes sure one is selected, which the target read below depends on.
    if (!islemeIzinVar(dtBilgi, DataSet::Operation::Insert)) return;
    // A person row still being written is saved before the copy and the refresh.
    if (!kivra::db::postAlone(dtBilgi)) return;
    dokuman::Varyasyon hedef{dtVaryasyon->text(QStringLiteral("DOKUMANTIPI")).trimmed(),
                             dtVaryasyon->text(QStringLiteral("DOKUMANGRUBU")).trimmed()};
    QString hata;
    if (dokuman::varyasyondanAktar(dokuman::VaryasyonDetayi::Bilgilendirme,
                                   {secici->DokumanTipi, secici->DokumanGrubu}, hedef, &hata) < 0)
        Dmo->ui().error(hata);
    // The copy is not given dtBilgi, so its rows appear only after this refresh, which also runs
    // after an error.
    dtBilgi->refresh();
}
